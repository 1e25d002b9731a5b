#pragma once

// Accelerator tables: keys that stand for commands. A window that has one
// translates each key press with it in its PreTranslateMessage, so that an
// accelerator works wherever the focus is in the window.

#include <winsys/Messages.h>

struct HACCEL__;
using HACCEL = HACCEL__*;

// Virtual-key codes; a letter or a digit is its upper-case ASCII code.
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F5 = 0x74;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F7 = 0x76;
constexpr WORD VK_F8 = 0x77;
constexpr WORD VK_F9 = 0x78;
constexpr WORD VK_F12 = 0x7B;

// fVirt of an accelerator: key is a virtual-key code, and the modifiers that
// must be held with it; no other modifier may be.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = FVIRTKEY;
    WORD key = 0;
    WORD cmd = 0;
};

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Sends window WM_COMMAND with the command of the key that msg presses, as
// a menu entry does (notification code 0), and returns TRUE; FALSE when msg
// is no key press or its key has no accelerator in table.
BOOL TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);

