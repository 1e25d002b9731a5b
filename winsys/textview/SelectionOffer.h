#pragma once

#include <QMimeData>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <string>

class ByteTextView;

// A range of a view's text offered as the primary selection, the way X11
// text boxes offer what is selected in them: the bytes are read only when
// another program asks for them, and kept as they were once the view's text
// is about to change, so that a large selection costs nothing until then.
class SelectionOffer : public QMimeData {
public:
    SelectionOffer(const ByteTextView* view, std::size_t start, std::size_t end);

    // Copies the offered bytes out of the view, before its text changes. A
    // copy that cannot get its memory offers the empty text instead.
    void keep();

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QPointer<const ByteTextView> m_view;
    std::size_t m_start;
    std::size_t m_end;
    std::optional<std::string> m_kept;
};
