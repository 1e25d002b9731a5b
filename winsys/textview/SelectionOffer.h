#pragma once

#include "textview/PieceTable.h"

#include <QMimeData>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <string>

// A range of a view's text offered as the primary selection, the way X11
// text boxes offer what is selected in them: the bytes are read only when
// another program asks for them, and kept as they were once the view's text
// is about to change, so that a large selection costs nothing until then.
// The text belongs to the view, and is read only while the view lives.
class SelectionOffer : public QMimeData {
public:
    SelectionOffer(const QObject* view, const PieceTable& text, std::size_t start, std::size_t end);

    // Copies the offered bytes out of the text, before it changes. A copy
    // that cannot get its memory offers the empty text instead.
    void keep();

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QPointer<const QObject> m_view;
    const PieceTable& m_text;
    std::size_t m_start;
    std::size_t m_end;
    std::optional<std::string> m_kept;
};
