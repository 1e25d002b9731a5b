#include <dialog/CMyEdit.h>

#include "BackgroundJob.h"
#include "FileSave.h"

#include <winsys/CWaitCursor.h>
#include <winsys/DragDrop.h>
#include <winsys/WindowApi.h>

#include <climits>
#include <new>

namespace {
// Posted to the control itself: the time to begin the conversion asked for,
// and the end of the conversion whose serial number wParam carries.
constexpr UINT WM_START_CONVERSION = WM_APP;
constexpr UINT WM_CONVERSION_DONE = WM_APP + 1;

// Writes what the control hands over to the descriptor that cookie points to.
DWORD writeToDescriptor(DWORD_PTR cookie, const BYTE* buffer, LONG count, LONG* written)
{
    const int error = WriteAll(*reinterpret_cast<const int*>(cookie), reinterpret_cast<const char*>(buffer),
                               static_cast<std::size_t>(count));
    *written = error == 0 ? count : 0;
    return static_cast<DWORD>(error);
}
}

IMPLEMENT_DYNAMIC(CMyEdit, CEdit)

BEGIN_MESSAGE_MAP(CMyEdit, CEdit)
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_START_CONVERSION, &CMyEdit::OnStartConversion)
    ON_MESSAGE(WM_CONVERSION_DONE, &CMyEdit::OnConversionDone)
END_MESSAGE_MAP()

CMyEdit::CMyEdit() : m_job(std::make_unique<BackgroundJob>()) { }

CMyEdit::~CMyEdit() = default;

void CMyEdit::SetKinds(RadixKind from, RadixKind to)
{
    m_from = from;
    m_to = to;
}

void CMyEdit::SetConversionObserver(std::function<void(RadixKind, RadixKind)> observer)
{
    Settle();
    m_observer = std::move(observer);
}

// Each view first empties the control, so that the text shown before and
// the new one, both as large as a file may be, are never held together. A
// view that the control cannot get the memory for leaves it empty; the kept
// text stays for the other views.
//
// The conversion begins once the events that came before it are handled,
// so that a run of changes already waiting, such as keys held down on the
// base buttons, is converted once, for the last of them; changes that come
// while it runs are converted when it is done, and its own text is dropped.
//
// A view switch keeps what the user typed for undo: Ctrl+Z brings it back.
void CMyEdit::ShowConverted()
{
    SetText({}, TRUE);
    m_wanted = true;
    if (!m_startPosted)
        m_startPosted = ::PostMessage(GetSafeHwnd(), WM_START_CONVERSION, 0, 0) != FALSE;
    if (!m_startPosted)
        StartConversion();
}

void CMyEdit::ShowOriginal()
{
    Settle();
    SetText({}, TRUE);
    // The control gets a copy up to the first NUL, since the kept text stays
    // for the next conversion; a copy that does not fit leaves it empty.
    std::string copy;
    try {
        copy = OriginalText().c_str();
    } catch (const std::bad_alloc&) {
        return;
    }
    SetText(std::move(copy), TRUE);
}

// Only the control needs the conversion, so it takes the string itself.
void CMyEdit::ShowConversion()
{
    EditViewCore::SetKinds(m_from, m_to);
    SetText(ConvertedText());
}

bool CMyEdit::IsConverting() const
{
    return m_wanted || m_running;
}

LRESULT CMyEdit::OnStartConversion(WPARAM, LPARAM)
{
    m_startPosted = false;
    StartConversion();
    return 0;
}

void CMyEdit::StartConversion()
{
    if (m_running || !m_wanted)
        return;
    m_wanted = false;
    m_running = true;
    const WPARAM serial = ++m_serial;
    const HWND window = GetSafeHwnd();
    const RadixKind from = m_from;
    const RadixKind to = m_to;
    m_job->Start([this, serial, window, from, to] {
        if (m_observer)
            m_observer(from, to);
        EditViewCore::SetKinds(from, to);
        m_result = ConvertedText();
        ::PostMessage(window, WM_CONVERSION_DONE, serial, 0);
    });
}

LRESULT CMyEdit::OnConversionDone(WPARAM serial, LPARAM)
{
    // The end of a conversion that Settle has dropped already.
    if (!m_running || serial != m_serial)
        return 0;
    m_job->Wait();
    m_running = false;
    std::string converted = std::move(m_result);
    if (m_wanted) {
        std::string().swap(converted);
        StartConversion();
    } else {
        SetText(std::move(converted), TRUE);
    }
    return 0;
}

void CMyEdit::FinishConversion()
{
    if (m_wanted && !m_running)
        StartConversion();
    if (m_running)
        OnConversionDone(m_serial, 0);
}

std::string CMyEdit::SaveFile(const std::string& name)
{
    FinishConversion();
    CWaitCursor wait;
    return ::SaveFile(name, [this](int descriptor) {
        EDITSTREAM stream;
        stream.dwCookie = reinterpret_cast<DWORD_PTR>(&descriptor);
        stream.pfnCallback = writeToDescriptor;
        StreamOut(SF_TEXT, stream);
        return static_cast<int>(stream.dwError);
    });
}

void CMyEdit::Settle()
{
    m_wanted = false;
    if (!m_running)
        return;
    m_job->Wait();
    m_running = false;
    std::string().swap(m_result);
}

void CMyEdit::OnDropFiles(HDROP hDropInfo)
{
    if (GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();

    // The buffer holds the longest path the system opens. A longer name is
    // not cut, since the cut name could open another file: it counts as a
    // file that cannot be opened.
    char name[PATH_MAX] = "";
    const UINT length = DragQueryFile(hDropInfo, 0, nullptr, 0);
    if (length >= PATH_MAX || DragQueryFile(hDropInfo, 0, name, PATH_MAX) != length)
        name[0] = '\0';
    DragFinish(hDropInfo);
    Default();
    OpenFile(name);
}

void CMyEdit::OpenFile(const std::string& name)
{
    Settle();
    CWaitCursor wait;
    // The text shown goes before the file is read, which may need all the memory there is.
    SetWindowText("");
    LoadFile(name);
    ShowConversion();
}
