// A drop on the edit view of a dialog, as the user makes it: from the drop
// of a file of hexadecimal values until the converted text has been painted
// completely. The argument is the file's size in megabytes.

#include "SampleTexts.h"
#include "core/Window.h"

#include <CMyEdit.h>
#include <winsys/CDialog.h>
#include <winsys/DialogTemplate.h>
#include <winsys/TestInput.h>

#include <QAbstractScrollArea>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr UINT kHostTemplate = 31001;
constexpr int kEditId = 1000;

// The main dialog's edit view alone, at its size in the main dialog.
class EditHost : public CDialog {
public:
    EditHost() : CDialog(kHostTemplate)
    {
        winsys::DialogTemplate host;
        host.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
        host.cx = 381;
        host.cy = 219;
        winsys::DialogItem edit;
        edit.kind = winsys::DialogItemKind::Edit;
        edit.id = kEditId;
        edit.x = 68;
        edit.y = 5;
        edit.cx = 309;
        edit.cy = 194;
        edit.style = ES_MULTILINE | WS_VSCROLL | WS_TABSTOP;
        edit.exStyle = WS_EX_ACCEPTFILES;
        host.items.push_back(edit);
        winsys::registerDialogTemplate(kHostTemplate, host);
    }

    CMyEdit m_edit;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, kEditId, m_edit);
    }
};

void paint(HWND window)
{
    QWidget* widget = winsys::findWindow(window)->widget;
    auto* view = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* surface = view != nullptr ? view->viewport() : widget;
    QImage image(surface->size(), QImage::Format_RGB32);
    surface->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void dropFile(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string name = "/tmp/corvane-drop-bench.txt";
    std::ofstream(name, std::ios::binary) << hexValues(bytes);

    EditHost host;
    host.Create(kHostTemplate);
    const HWND edit = host.m_edit.GetSafeHwnd();
    for (auto _ : state) {
        winsys::test::dropFiles(edit, POINT { 40, 40 }, { name });
        winsys::test::processEvents();
        paint(edit);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_per_file"] = peakMegabytes() / static_cast<double>(state.range(0));
    state.counters["shown_MB"] = static_cast<double>(host.m_edit.GetWindowTextLength()) / (1 << 20);
    host.DestroyWindow();
    std::remove(name.c_str());
}

}

BENCHMARK(dropFile)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
