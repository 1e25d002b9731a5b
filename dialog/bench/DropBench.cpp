// A drop on the edit view of a dialog, as the user makes it: from the drop
// of a file of hexadecimal values until the converted text has been painted
// completely. The argument is the file's size in megabytes.

#include "EditHost.h"
#include "SampleTexts.h"

#include <winsys/CGdiObject.h>
#include <winsys/TestInput.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

namespace {

// Paints the window completely, as the window system shows it.
void paint(HWND window)
{
    const HBITMAP picture = winsys::test::grabWindow(window);
    benchmark::DoNotOptimize(picture);
    DeleteObject(picture);
}

void dropFile(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string name = "/tmp/corvane-drop-bench.txt";
    std::ofstream(name, std::ios::binary) << hexValues(bytes);

    EditHost host;
    host.Create(EditHost::kTemplate);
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
