#pragma once

#include <dialog/EditViewCore.h>

#include <winsys/CEdit.h>
#include <winsys/MessageMap.h>
#include <winsys/RuntimeClass.h>

// The large edit box of the main dialog. A file dropped on it is read into
// the kept text, converted and shown; the dialog switches it between the
// converted text and the file's own text.
class CMyEdit : public CEdit, public EditViewCore {
    DECLARE_DYNAMIC(CMyEdit)
public:
    CMyEdit() = default;
    ~CMyEdit() override;

    void ShowConverted();
    void ShowOriginal();
    // Reads the file called name and shows its conversion, as a drop of it does.
    void OpenFile(const std::string& name);

protected:
    void OnDropFiles(HDROP hDropInfo);

    DECLARE_MESSAGE_MAP()

private:
    // Shows the conversion in the control, which must be empty.
    void ShowConversion();
};
