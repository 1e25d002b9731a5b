// A storm of base changes on the main dialog: with a file of hexadecimal
// values shown, ten Down presses in the From group and ten in the To group,
// each as its own key press, until the conversion of the last state (from
// base 8 to base 2) is shown. The argument is the file's size in megabytes.
// storm_ms is the time from the first press until that text is shown, and
// longest_press_ms the longest that one press kept the dialog from its
// other events (repaints, menus).

#include "CCorvane_demoDlg.h"
#include "SampleFile.h"

#include <engine/RadixConverter.h>

#include <winsys/TestInput.h>
#include <winsys/WindowApi.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPresses = 10;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The length of the conversion of the sample file's text, as SampleFile writes it.
std::size_t convertedLength(std::size_t megabytes, RadixKind from, RadixKind to)
{
    RadixConverter converter;
    converter.parse(hexValues(megabytes << 20), from, ",; :h");
    return converter.format(to, "; ").size();
}

void baseStorm(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const SampleFile file(megabytes);
    // Ten steps down from Hex and from Dec, round each group of four.
    const std::size_t lastLength = convertedLength(megabytes, Oct, Bin);
    double storm = 0;
    double longest = 0;
    for (auto _ : state) {
        CCorvane_demoDlg dialog;
        dialog.Create(IDD_CORVANE_DEMO_DIALOG);
        const HWND edit = ::GetDlgItem(dialog.m_hWnd, IDC_TEXT_VIEW);
        winsys::test::dropFiles(edit, POINT { 40, 40 }, { file.name() });
        winsys::test::processEvents();

        const Clock::time_point start = Clock::now();
        for (const int group : { IDC_FROM_HEX, IDC_TO_DEC }) {
            dialog.GetDlgItem(group)->SetFocus();
            for (int i = 0; i < kPresses; ++i) {
                const Clock::time_point press = Clock::now();
                winsys::test::pressKey(::GetFocus(), winsys::test::Key::Down);
                winsys::test::processEvents();
                longest = std::max(longest, msSince(press));
            }
        }
        while (static_cast<std::size_t>(CWnd::FromHandle(edit)->GetWindowTextLength()) != lastLength) {
            const Clock::time_point wait = Clock::now();
            winsys::test::processEvents();
            longest = std::max(longest, msSince(wait));
        }
        const double ms = msSince(start);
        storm += ms;
        state.SetIterationTime(ms / 1000);
        dialog.DestroyWindow();
    }
    state.counters["storm_ms"] = benchmark::Counter(storm, benchmark::Counter::kAvgIterations);
    state.counters["longest_press_ms"] = longest;
}

}

BENCHMARK(baseStorm)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
