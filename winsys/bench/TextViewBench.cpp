// The text view with the texts of large drops, in the dialog's 470 x 300
// view: the line layout that a new text needs before its first paint,
// setting a text until its first complete paint, a page step in the
// middle and at the end, the jump to the end (which wraps the whole text),
// typing in the middle, and single keystrokes near the start, in the middle
// and at the end with their paint. The argument is the text's size in
// megabytes.

#include "SampleTexts.h"
#include "textview/ByteTextView.h"
#include "textview/LatinGlyphs.h"
#include "textview/WrapIndex.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using MakeText = std::function<std::string(std::size_t)>;

std::unique_ptr<ByteTextView> dialogView()
{
    auto view = std::make_unique<ByteTextView>();
    QFont font("DejaVu Sans Condensed");
    // A size in pixels keeps the line height, and so the number of lines in view, independent of
    // the screen's resolution.
    font.setPixelSize(11);
    view->setFont(font);
    view->resize(470, 300);
    view->show();
    return view;
}

// Renders the viewport into an image at once instead of waiting for a paint event, so the whole
// cost of the paint falls inside the caller's timed loop. The image is made anew on each call, and
// its allocation counts too.
void paint(ByteTextView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// sendEvent returns only after the view has handled the key, so a paint that follows shows its
// effect. No key release is sent.
void press(ByteTextView& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&view, &event);
}

std::size_t megabytes(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(0)) << 20;
}

// The peak belongs to the whole process and never falls, so it includes what earlier benchmarks of
// the same run needed. For a figure of its own, a benchmark must run alone.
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
        // The copy and the clearing stay outside the timing. Each round then moves its own copy
        // into an empty view, and text stays whole for the next round.
        std::string copy = text;
        view->setText({});
        state.ResumeTiming();
        view->setText(std::move(copy));
        paint(*view);
    }
    finish(state);
}

// The layout of a new text, in a wrap index of the dialog view's font and
// width: the lines of the first page and the caret's at the start, as the
// view asks for them before it paints. The counter gives the bytes wrapped.
void layoutNewText(benchmark::State& state, const MakeText& make)
{
    const PieceTable text(make(megabytes(state)));
    const auto view = dialogView();
    const LatinGlyphs glyphs(view->font());
    // The view leaves a margin of 2 pixels on either side of its lines.
    const LineLayout layout(glyphs.widths(), view->viewport()->width() - 4);
    const auto rows = static_cast<std::size_t>(view->viewport()->height() / glyphs.lineHeight() + 1);
    WrapIndex index;
    for (auto _ : state) {
        index.reset(text, layout);
        index.clampLine(rows);
        for (std::size_t n = 0; n < rows; ++n)
            benchmark::DoNotOptimize(index.line(n));
        benchmark::DoNotOptimize(index.lineOf(0));
    }
    state.counters["wrapped_KB"] = static_cast<double>(index.wrappedBytes()) / 1024;
    finish(state);
}

void jumpToEnd(benchmark::State& state, const MakeText& make)
{
    const std::string text = make(megabytes(state));
    auto view = dialogView();
    for (auto _ : state) {
        state.PauseTiming();
        // Set again in each round, since the last jump left the caret at the end. The paint that
        // follows keeps the first paint of the text out of the jump's time.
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
    // At the end there is no page below, so the first step goes up and the steps run up, down, up.
    // From the middle they run down, up, down.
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
    // Equal ends make an empty selection, which puts the caret at half the text's length without a
    // click. The caret is set only once, so each 7 goes in after the one before and the text grows
    // by one byte a round.
    view->setSelection(middle, middle);
    paint(*view);
    for (auto _ : state) {
        press(*view, Qt::Key_7, Qt::NoModifier, "7");
        paint(*view);
    }
    finish(state);
}

enum class Place { NearStart, Middle, End };

// Mouse events of a scroll area go to its viewport, so the point is in viewport coordinates. The
// release names the left button as its cause but no button as still held, which is the state after
// it.
void click(ByteTextView& view, QPoint point)
{
    const QPointF global = view.viewport()->mapToGlobal(QPointF(point));
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(point), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(point), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &up);
}

// Puts the caret where the user would: a click on the first lines, a click
// after scrolling to the middle, or Ctrl+End, which wraps the whole text.
void placeCaret(ByteTextView& view, Place place)
{
    switch (place) {
    // Counts on the view still being scrolled to the top, as it is right after keystroke has set
    // the text.
    case Place::NearStart:
        click(view, QPoint(200, 20));
        break;
    case Place::Middle:
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        click(view, QPoint(200, 150));
        break;
    case Place::End:
        press(view, Qt::Key_End, Qt::ControlModifier);
        break;
    }
}

// One keystroke and the paint after it, each iteration, right after the text
// was set and the caret placed: besides the mean, the first keystroke and the
// slowest one, in milliseconds.
void keystroke(benchmark::State& state, const MakeText& make, Place place, int key, const char* typed)
{
    auto view = dialogView();
    view->setText(make(megabytes(state)));
    paint(*view);
    placeCaret(*view, place);
    // Painting here as well keeps the cost of scrolling, wrapping and placing the caret out of
    // first_ms.
    paint(*view);
    // A negative value means that no keystroke has been timed yet; a steady clock never gives one.
    // Times of 9, 2 and 3 ms leave first at 9 and slowest at 9.
    double first = -1;
    double slowest = 0;
    for (auto _ : state) {
        // The library reports a mean over the iterations, so single keystrokes need a clock of
        // their own.
        const auto start = std::chrono::steady_clock::now();
        press(*view, key, Qt::NoModifier, QString::fromLatin1(typed));
        paint(*view);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (first < 0)
            first = ms;
        slowest = std::max(slowest, ms);
    }
    state.counters["first_ms"] = first;
    state.counters["max_ms"] = slowest;
    finish(state);
}

// Leaves the number of iterations to each registration, which sets it after Apply. Real time also
// counts work done on other threads and time spent waiting.
void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Fixes the iterations too, so every case makes 200 keystrokes in one text, and a size of 500
// means 500 << 20 bytes.
void keystrokeSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
}

// One long line that has to be wrapped against many short ones; each benchmark below runs on both.
const MakeText kLine = convertedLine;
const MakeText kLines = shortLines;

}

BENCHMARK_CAPTURE(layoutNewText, convertedLine, kLine)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layoutNewText, shortLines, kLines)->Apply(sizes)->Unit(benchmark::kMicrosecond);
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

// The macro turns the case's name into a string, so the slash is only part of the name and lets a
// filter pick one action or one text.
BENCHMARK_CAPTURE(keystroke, typeNearStart/convertedLine, kLine, Place::NearStart, Qt::Key_7, "7")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, typeNearStart/shortLines, kLines, Place::NearStart, Qt::Key_7, "7")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, typeInTheMiddle/convertedLine, kLine, Place::Middle, Qt::Key_7, "7")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, typeInTheMiddle/shortLines, kLines, Place::Middle, Qt::Key_7, "7")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, typeAtEnd/convertedLine, kLine, Place::End, Qt::Key_7, "7")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, typeAtEnd/shortLines, kLines, Place::End, Qt::Key_7, "7")->Apply(keystrokeSizes);
// The last argument becomes the key event's text, here the control character that goes with the
// key.
BENCHMARK_CAPTURE(keystroke, backspaceNearStart/convertedLine, kLine, Place::NearStart, Qt::Key_Backspace, "\b")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, backspaceNearStart/shortLines, kLines, Place::NearStart, Qt::Key_Backspace, "\b")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, backspaceAtEnd/convertedLine, kLine, Place::End, Qt::Key_Backspace, "\b")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, backspaceAtEnd/shortLines, kLines, Place::End, Qt::Key_Backspace, "\b")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, deleteNearStart/convertedLine, kLine, Place::NearStart, Qt::Key_Delete, "\x7f")->Apply(keystrokeSizes);
BENCHMARK_CAPTURE(keystroke, deleteNearStart/shortLines, kLines, Place::NearStart, Qt::Key_Delete, "\x7f")->Apply(keystrokeSizes);
