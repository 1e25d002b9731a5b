#pragma once

// Every public header of the window-system layer.

#include <winsys/WinTypes.h>
#include <winsys/Messages.h>
#include <winsys/WindowStyles.h>
#include <winsys/WindowPos.h>
#include <winsys/ResourceId.h>

#include <winsys/CString.h>
#include <winsys/StringTable.h>
#include <winsys/RuntimeClass.h>
#include <winsys/CObject.h>
#include <winsys/CException.h>
#include <winsys/MessageMap.h>
#include <winsys/CCmdTarget.h>

#include <winsys/WindowApi.h>
#include <winsys/WindowClass.h>
#include <winsys/CWnd.h>
#include <winsys/CButton.h>
#include <winsys/CEdit.h>
#include <winsys/CMenu.h>
#include <winsys/CDataExchange.h>
#include <winsys/DialogTemplate.h>
#include <winsys/CDialog.h>
#include <winsys/CWinApp.h>
#include <winsys/DragDrop.h>
#include <winsys/CWaitCursor.h>

#include <winsys/GdiTypes.h>
#include <winsys/MulDiv.h>
#include <winsys/SysColors.h>
#include <winsys/SystemMetrics.h>
#include <winsys/CGdiObject.h>
#include <winsys/CPen.h>
#include <winsys/CBrush.h>
#include <winsys/CFont.h>
#include <winsys/CBitmap.h>
#include <winsys/CDC.h>
#include <winsys/CImageDC.h>
#include <winsys/CPaintDC.h>
#include <winsys/Icons.h>
#include <winsys/GradientFill.h>
#include <winsys/Modules.h>
