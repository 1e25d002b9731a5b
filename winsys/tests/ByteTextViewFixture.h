#pragma once

#include "FakePrimarySelection.h"

#include "textview/ByteTextView.h"

#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

// A shown 300 x 200 view in a known font, counting its textEdited signals,
// with a primary selection that the test reads.
class ByteTextViewTest : public testing::Test {
protected:
    ByteTextViewTest()
    {
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        m_view.setPrimarySelection(m_primary);
        m_view.setFont(font);
        m_view.resize(300, 200);
        m_view.show();
        QObject::connect(&m_view, &ByteTextView::textEdited, [this] { ++m_edits; });
    }

    void press(QKeyCombination key) { QTest::keyClick(&m_view, key.key(), key.keyboardModifiers()); }

    // Types text the way a keyboard does, a character at a time.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&m_view, &event);
        }
    }

    int lineHeight() const { return QFontMetrics(m_view.font()).height(); }

    QImage paintedViewport()
    {
        QImage image(m_view.viewport()->size(), QImage::Format_RGB32);
        m_view.viewport()->render(&image);
        return image;
    }

    // Whether a pixel of the row of text at row differs from the background.
    bool rowHasInk(const QImage& image, int row) const
    {
        const QRgb background = m_view.palette().base().color().rgb();
        for (int y = row * lineHeight(); y < (row + 1) * lineHeight() && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    return true;
        return false;
    }

    // Before the view, which withdraws its offer as it goes.
    FakePrimarySelection m_primary;
    ByteTextView m_view;
    int m_edits = 0;
};
