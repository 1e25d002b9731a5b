// The text view with the texts of large drops, in the dialog's 470 x 300
// view: setting a text until its first complete paint, a page step in the
// middle and at the end, the jump to the end (which wraps the whole text),
// and typing in the middle. The argument is the text's size in megabytes.

#include "SampleTexts.h"
#include "textview/ByteTextView.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using MakeText = std::function<std::string(std::size_t)>;

std::unique_ptr<ByteTextView> dialogView()
{
    auto view = std::make_unique<ByteTextView>();
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(11);
    view->setFont(font);
    view->resize(470, 300);
    view->show();
    return view;
}

void paint(ByteTextView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void press(ByteTextView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&view, &event);
}

std::size_t megabytes(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(0)) << 20;
}

void finish(benchmark::State& state)
{
    state.counters["peak_MB"] = peakMegabytes();
}

void showText(benchmark::State& state, const MakeText& make)
{
    const std::string text = make(megabytes(state));
    auto view = dialogView();
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = text;
        view->setText({});
        state.ResumeTiming();
        view->setText(std::move(copy));
        paint(*view);
    }
    finish(state);
}

void jumpToEnd(benchmark::State& state, const MakeText& make)
{
    const std::string text = make(megabytes(state));
    auto view = dialogView();
    for (auto _ : state) {
        state.PauseTiming();
        view->setText(text);
        paint(*view);
        state.ResumeTiming();
        press(*view, Qt::Key_End, Qt::ControlModifier);
        paint(*view);
    }
    finish(state);
}

// Steps a page down and up again in turn, so every step paints new lines.
void pageSteps(benchmark::State& state, const MakeText& make, bool atEnd)
{
    auto view = dialogView();
    view->setText(make(megabytes(state)));
    if (atEnd)
        press(*view, Qt::Key_End, Qt::ControlModifier);
    else
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    paint(*view);
    bool down = !atEnd;
    for (auto _ : state) {
        press(*view, down ? Qt::Key_PageDown : Qt::Key_PageUp);
        paint(*view);
        down = !down;
    }
    finish(state);
}

void typeInTheMiddle(benchmark::State& state, const MakeText& make)
{
    auto view = dialogView();
    view->setText(make(megabytes(state)));
    const std::size_t middle = view->textLength() / 2;
    view->setSelection(middle, middle);
    paint(*view);
    for (auto _ : state) {
        press(*view, Qt::Key_7, Qt::NoModifier, "7");
        paint(*view);
    }
    finish(state);
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
}

const MakeText kLine = convertedLine;
const MakeText kLines = shortLines;

}

BENCHMARK_CAPTURE(showText, convertedLine, kLine)->Apply(sizes)->Iterations(5);
BENCHMARK_CAPTURE(showText, shortLines, kLines)->Apply(sizes)->Iterations(5);
BENCHMARK_CAPTURE(pageSteps, convertedLineMiddle, kLine, false)->Apply(sizes)->Iterations(50);
BENCHMARK_CAPTURE(pageSteps, convertedLineEnd, kLine, true)->Apply(sizes)->Iterations(50);
BENCHMARK_CAPTURE(pageSteps, shortLinesMiddle, kLines, false)->Apply(sizes)->Iterations(50);
BENCHMARK_CAPTURE(pageSteps, shortLinesEnd, kLines, true)->Apply(sizes)->Iterations(50);
BENCHMARK_CAPTURE(jumpToEnd, convertedLine, kLine)->Apply(sizes)->Iterations(3);
BENCHMARK_CAPTURE(jumpToEnd, shortLines, kLines)->Apply(sizes)->Iterations(3);
BENCHMARK_CAPTURE(typeInTheMiddle, convertedLine, kLine)->Apply(sizes)->Iterations(50);
BENCHMARK_CAPTURE(typeInTheMiddle, shortLines, kLines)->Apply(sizes)->Iterations(50);
