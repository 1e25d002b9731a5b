// A drop on the edit view of a dialog, as the user makes it: from the drop
// of a file of hexadecimal values until the converted text has been painted
// completely. The argument is the file's size in megabytes. The peak is the
// whole process's while it drops, so it compares with the program's own.

#include "EditHost.h"
#include "PeakMemory.h"
#include "SampleFile.h"

#include <winsys/CGdiObject.h>
#include <winsys/TestInput.h>

#include <benchmark/benchmark.h>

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
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const SampleFile file(megabytes);

    EditHost host;
    host.Create(EditHost::kTemplate);
    const HWND edit = host.m_edit.GetSafeHwnd();
    const double before = residentMegabytes();
    forgetPeakMemory();
    for (auto _ : state) {
        winsys::test::dropFiles(edit, POINT { 40, 40 }, { file.name() });
        winsys::test::processEvents();
        paint(edit);
    }
    const double peak = peakMemoryMegabytes();
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = peak;
    state.counters["peak_per_file"] = peak / static_cast<double>(megabytes);
    state.counters["shown_MB"] = static_cast<double>(host.m_edit.GetWindowTextLength()) / (1 << 20);
    host.DestroyWindow();
}

}

BENCHMARK(dropFile)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
