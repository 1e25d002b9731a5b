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

// The system-menu entry of the About box. System commands keep their low
// four bits free, so the id is a multiple of 16 below the system's own.
constexpr UINT IDM_ABOUTBOX = 0x0010;

// The banner's control id inside the main dialog.
constexpr UINT IDC_BANNER = 0xFFF0;
