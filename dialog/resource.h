#pragma once

// Resource and control ids of Corvane_demo.

#include <winsys/WinTypes.h>

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDS_ABOUTBOX = 101;
constexpr UINT IDD_CORVANE_DEMO_DIALOG = 102;
constexpr UINT IDR_MAINFRAME = 128;

constexpr int IDC_TEXT_VIEW = 1000;
constexpr int IDC_FROM_HEX = 1002;
constexpr int IDC_FROM_DEC = 1003;
constexpr int IDC_FROM_OCT = 1004;
constexpr int IDC_FROM_BIN = 1005;
constexpr int IDC_TO_HEX = 1006;
constexpr int IDC_TO_DEC = 1007;
constexpr int IDC_TO_OCT = 1008;
constexpr int IDC_TO_BIN = 1009;
constexpr int IDC_SHOW_ORIGINAL = 1010;
constexpr int IDC_SHOW_CONVERTED = 1011;

// The system-menu entries of Open, Save As and the About box. System
// commands keep their low four bits free, so the ids are multiples of 16
// below the system's own.
constexpr UINT IDM_ABOUTBOX = 0x0010;
constexpr UINT IDM_OPEN = 0x0020;
constexpr UINT IDM_SAVE_AS = 0x0030;

// Commands of the edit view's menu and of the keys: Open, Save As, and the
// switch between Original and Converted. The bases and the two views are
// the commands of their radio buttons.
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_SAVE_AS = 0xE103;
constexpr UINT ID_TOGGLE_VIEW = 0x8001;

// The banner's control id inside the main dialog.
constexpr UINT IDC_BANNER = 0xFFF0;
