/*
 * Routes WM_SIZE to the window's OnSize, which re-fits the banner.
 */
#include "ParentWindow.h"

BEGIN_MESSAGE_MAP(ParentWindow, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()
