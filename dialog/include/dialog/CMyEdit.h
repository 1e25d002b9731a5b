#pragma once

#include <dialog/EditViewCore.h>

#include <winsys/CEdit.h>
#include <winsys/MessageMap.h>
#include <winsys/RuntimeClass.h>

#include <functional>
#include <memory>

class BackgroundJob;

// The large edit box of the main dialog. A file dropped on it is read into
// the kept text, converted and shown; the dialog switches it between the
// converted text and the file's own text. A switch to the converted text is
// converted on a thread of its own, so the dialog answers its events
// meanwhile, and switches that come quicker than they convert are converted
// only for the last of them. What the user typed is kept through a switch,
// for an undo to bring back.
class CMyEdit : public CEdit, public EditViewCore {
    DECLARE_DYNAMIC(CMyEdit)
public:
    CMyEdit();
    ~CMyEdit() override;

    // Stores the kinds for the next conversion; shows nothing. The kept
    // text's own kinds change only as a conversion begins.
    void SetKinds(RadixKind from, RadixKind to);

    // Empties the control and converts the kept text in the stored kinds;
    // the conversion is shown once it is done, unless another view, file or
    // conversion has been asked for by then.
    void ShowConverted();
    void ShowOriginal();
    // Reads the file called name and shows its conversion, as a drop of it does.
    void OpenFile(const std::string& name);
    // Writes the text shown, byte for byte, to the file called name, after
    // the conversion asked for is shown; the file is replaced whole or not
    // at all. The empty string, or why the file could not be saved.
    std::string SaveFile(const std::string& name);

    // Whether a conversion that ShowConverted asked for is still to be shown.
    bool IsConverting() const;

    // Called with the kinds as each conversion begins, on the thread that
    // converts; lets a test see which conversions run.
    void SetConversionObserver(std::function<void(RadixKind from, RadixKind to)> observer);

protected:
    void OnDropFiles(HDROP hDropInfo);
    LRESULT OnStartConversion(WPARAM, LPARAM);
    LRESULT OnConversionDone(WPARAM serial, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // Shows the conversion in the control, which must be empty.
    void ShowConversion();
    // Hands the conversion asked for to the thread, unless one is running.
    void StartConversion();
    // Runs the conversion asked for, or waits for the one running, and shows it.
    void FinishConversion();
    // Drops the conversion asked for, and waits for and drops the one running,
    // so that the kept text may be used here.
    void Settle();

    RadixKind m_from = Hex;
    RadixKind m_to = Dec;
    // A conversion asked for and not yet begun.
    bool m_wanted = false;
    bool m_startPosted = false;
    // A conversion running on the thread, and its serial number.
    bool m_running = false;
    WPARAM m_serial = 0;
    std::string m_result;
    std::function<void(RadixKind, RadixKind)> m_observer;
    // Last, so that the thread has ended before the rest goes.
    std::unique_ptr<BackgroundJob> m_job;
};
