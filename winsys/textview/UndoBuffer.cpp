#include "textview/UndoBuffer.h"

#include <utility>

void UndoBuffer::clear()
{
    // Swapped rather than assigned, since a string assigned a short one
    // keeps the memory it had.
    Step none;
    std::swap(m_last, none);
    m_valid = m_run = false;
    m_kept.reset();
    m_keptEdited = false;
}

void UndoBuffer::keepText(std::unique_ptr<PieceTable> text) noexcept
{
    clear();
    m_kept = std::move(text);
    m_keptEdited = true;
}

bool UndoBuffer::swapText(PieceTable& text, bool edited) noexcept
{
    text.swap(*m_kept);
    std::swap(m_keptEdited, edited);
    return edited;
}

UndoBuffer::Change UndoBuffer::edit(PieceTable& text, std::size_t start, std::size_t removed, std::string&& bytes,
                                    Edit kind)
{
    const std::size_t inserted = bytes.size();
    Record record = prepare(text, start, removed, inserted, kind);
    // A text that cannot take the bytes leaves them alone.
    text.replace(start, removed, std::move(bytes));
    commit(std::move(record));
    return { start, removed, inserted };
}

// An undo is an edit of its own that puts the removed bytes back in place of
// the inserted ones, without a copy when they are many. It merges with
// nothing, so its record leaves those bytes alone until the text has them.
UndoBuffer::Change UndoBuffer::undo(PieceTable& text)
{
    if (!m_valid)
        return {};
    return edit(text, m_last.start, m_last.inserted, std::move(m_last.removed), Edit::Other);
}

UndoBuffer::Record UndoBuffer::prepare(const PieceTable& text, std::size_t start, std::size_t removed,
                                       std::size_t inserted, Edit edit)
{
    Record record;
    record.step = { start, text.copy(start, start + removed), inserted, edit };
    if (!m_valid || !m_run || edit != m_last.edit)
        return record;
    switch (edit) {
    case Edit::Typing:
        // Typing on where the run left off; what the run replaced stays the same.
        record.merge = removed == 0 && start == m_last.start + m_last.inserted;
        break;
    case Edit::Backspace:
        record.merge = inserted == 0 && m_last.inserted == 0 && start + removed == m_last.start;
        break;
    case Edit::Delete:
        record.merge = inserted == 0 && m_last.inserted == 0 && start == m_last.start;
        break;
    case Edit::Other:
        break;
    }
    // The room the merged bytes need is taken now, so that commit cannot fail.
    if (record.merge)
        m_last.removed.reserve(m_last.removed.size() + removed);
    return record;
}

void UndoBuffer::commit(Record&& record) noexcept
{
    Step& step = record.step;
    const Edit kind = step.edit;
    if (record.merge) {
        switch (kind) {
        case Edit::Typing:
            m_last.inserted += step.inserted;
            break;
        case Edit::Backspace:
            m_last.removed.insert(0, step.removed);
            m_last.start = step.start;
            break;
        case Edit::Delete:
            m_last.removed += step.removed;
            break;
        case Edit::Other:
            break;
        }
    } else {
        // The old step goes with the record, and its bytes' memory with it.
        std::swap(m_last, step);
        m_valid = true;
        m_kept.reset();
    }
    m_run = kind != Edit::Other;
}
