// Save As of the text the edit view shows, from the call until the file has
// replaced its target on the disk: the conversion of a file of hexadecimal
// values of the argument's megabytes, saved beside it in /tmp.

#include "EditHost.h"
#include "SampleFile.h"

#include <winsys/TestInput.h>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void saveShownText(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const SampleFile file(megabytes);
    const std::string target = file.name() + ".saved";

    EditHost host;
    host.Create(EditHost::kTemplate);
    host.m_edit.OpenFile(file.name());
    winsys::test::processEvents();
    for (auto _ : state) {
        if (!host.m_edit.SaveFile(target).empty())
            state.SkipWithError("the save failed");
    }
    state.counters["saved_MB"] = static_cast<double>(host.m_edit.GetWindowTextLength()) / (1 << 20);
    std::remove(target.c_str());
    host.DestroyWindow();
}

}

BENCHMARK(saveShownText)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
