#pragma once

// The desktop's file chooser, to open a file or to name one to save to.

#include <winsys/CObject.h>
#include <winsys/CString.h>

class CWnd;

// Flags of the chooser.
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // openFileDialog chooses a file to open (it must exist), otherwise a
    // name to save to, which OFN_OVERWRITEPROMPT asks before replacing.
    // filter holds pairs of a name and its patterns, each followed by '|',
    // and ends with a second '|': "Text files (*.txt)|*.txt|All files|*||".
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr);

    // Runs the chooser modally over the parent, or over the program's active
    // window; IDOK once a file is chosen, IDCANCEL when the user cancels.
    INT_PTR DoModal();
    // The chosen file's full path, in the file system's bytes.
    CString GetPathName() const { return m_pathName; }

private:
    bool m_open;
    CString m_defaultExtension;
    CString m_fileName;
    DWORD m_flags;
    CString m_filter;
    CWnd* m_parent;
    CString m_pathName;
};
