// The stages of a drop on the dialog's edit view, each timed on its own, in
// the order a drop takes them: the file read, the conversion (parse and
// format), handing the converted text to the edit control (which indexes
// its lines), and the first complete paint. Apart from the drop, the time
// that showing the conversion again takes, as a switch of the target base
// does: the values are written again, not read again, so that the parse
// takes the conversion's time less this one. The argument is the file's
// size in megabytes; each counter is a mean time in milliseconds.

#include "EditHost.h"
#include "SampleFile.h"

#include <winsys/CGdiObject.h>
#include <winsys/TestInput.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since start, and start moved on to now.
double lap(Clock::time_point& start)
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
    return ms;
}

void dropStages(benchmark::State& state)
{
    const SampleFile file(static_cast<std::size_t>(state.range(0)));
    EditHost host;
    host.Create(EditHost::kTemplate);
    CMyEdit& edit = host.m_edit;
    double read = 0;
    double convert = 0;
    double show = 0;
    double paint = 0;
    double again = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const Clock::time_point first = start;
        edit.SetWindowText("");
        edit.LoadFile(file.name());
        read += lap(start);
        std::string converted = edit.ConvertedText();
        convert += lap(start);
        edit.SetText(std::move(converted));
        show += lap(start);
        const HBITMAP picture = winsys::test::grabWindow(edit.GetSafeHwnd());
        benchmark::DoNotOptimize(picture);
        paint += lap(start);
        state.SetIterationTime(std::chrono::duration<double>(start - first).count());
        DeleteObject(picture);
        edit.ShowConverted();
        while (edit.IsConverting())
            winsys::test::processEvents();
        again += lap(start);
    }
    const auto mean = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["read_ms"] = mean(read);
    state.counters["convert_ms"] = mean(convert);
    state.counters["show_ms"] = mean(show);
    state.counters["paint_ms"] = mean(paint);
    state.counters["shown_again_ms"] = mean(again);
    host.DestroyWindow();
}

}

BENCHMARK(dropStages)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
