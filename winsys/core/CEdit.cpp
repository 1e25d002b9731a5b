#include <winsys/CEdit.h>

IMPLEMENT_DYNAMIC(CEdit, CWnd)
