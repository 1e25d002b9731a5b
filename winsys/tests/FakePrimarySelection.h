#pragma once

#include "textview/PrimarySelection.h"

#include <QMimeData>

#include <memory>

// A primary selection that a test reads as another program would, and that
// it fills as another program's offer.
class FakePrimarySelection : public PrimarySelection {
public:
    bool isSupported() const override { return supported; }
    void offer(QMimeData* data) override { m_offered.reset(data); }
    void withdraw() override { m_offered.reset(); }
    QString text() const override { return m_offered ? m_offered->text() : QString(); }

    // What is offered now, or null.
    const QMimeData* offered() const { return m_offered.get(); }

    // Offers text as another program does.
    void offerText(const QString& text)
    {
        auto* data = new QMimeData;
        data->setText(text);
        offer(data);
    }

    bool supported = true;

private:
    std::unique_ptr<QMimeData> m_offered;
};
