#pragma once

// The real main dialog, made modeless for a test and driven with the user's
// input: clicks on its radio buttons and files dropped on its windows.

#include "CCorvane_demoDlg.h"
#include "TempDir.h"

#include <winsys/TestInput.h>
#include <winsys/WindowApi.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

class MainDialogTest : public testing::Test {
protected:
    MainDialogTest() { m_dialog.Create(IDD_CORVANE_DEMO_DIALOG); }
    ~MainDialogTest() override { m_dialog.DestroyWindow(); }

    HWND item(int id) const { return ::GetDlgItem(m_dialog.m_hWnd, id); }

    CMyEdit* editView() const { return dynamic_cast<CMyEdit*>(CWnd::FromHandle(item(IDC_TEXT_VIEW))); }

    // Runs the event loop until the conversion asked for is shown.
    void waitForConversion()
    {
        winsys::test::processEvents();
        while (editView() && editView()->IsConverting()) {
            std::this_thread::yield();
            winsys::test::processEvents();
        }
    }

    void click(int id)
    {
        winsys::test::click(item(id));
        waitForConversion();
    }

    // Drops a file holding bytes at point, in the client coordinates of window.
    void dropOn(HWND window, POINT point, const std::string& bytes)
    {
        winsys::test::dropFiles(window, point, { m_dir.write("dropped.txt", bytes) });
        waitForConversion();
    }
    void dropOnEditView(const std::string& bytes) { dropOn(item(IDC_TEXT_VIEW), POINT { 40, 40 }, bytes); }

    std::string shown() const
    {
        CString text;
        CWnd::FromHandle(item(IDC_TEXT_VIEW))->GetWindowText(text);
        return text.str();
    }

    bool checked(int id) const { return m_dialog.IsDlgButtonChecked(id) == BST_CHECKED; }
    bool enabled(int id) const { return CWnd::FromHandle(item(id))->IsWindowEnabled() != FALSE; }

    TempDir m_dir;
    CCorvane_demoDlg m_dialog;
};
