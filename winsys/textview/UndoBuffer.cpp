#include "textview/UndoBuffer.h"

#include <utility>

void UndoBuffer::clear()
{
    std::string().swap(m_removed);
    m_start = m_inserted = 0;
    m_edit = Edit::Other;
    m_valid = m_run = false;
    m_kept.reset();
    m_keptEdited = false;
}

void UndoBuffer::keepText(std::unique_ptr<PieceTable> text, bool edited) noexcept
{
    clear();
    m_kept = std::move(text);
    m_keptEdited = edited;
}

bool UndoBuffer::swapText(PieceTable& text, bool edited) noexcept
{
    text.swap(*m_kept);
    std::swap(m_keptEdited, edited);
    return edited;
}

UndoBuffer::Record UndoBuffer::prepare(const PieceTable& text, std::size_t start, std::size_t removed,
                                       std::size_t inserted, Edit edit)
{
    Record record;
    record.m_start = start;
    record.m_removed = text.copy(start, start + removed);
    record.m_inserted = inserted;
    record.m_edit = edit;
    if (!m_valid || !m_run || edit != m_edit)
        return record;
    switch (edit) {
    case Edit::Typing:
        // Typing on where the run left off; what the run replaced stays the same.
        record.m_merge = removed == 0 && start == m_start + m_inserted;
        break;
    case Edit::Backspace:
        record.m_merge = inserted == 0 && m_inserted == 0 && start + removed == m_start;
        break;
    case Edit::Delete:
        record.m_merge = inserted == 0 && m_inserted == 0 && start == m_start;
        break;
    case Edit::Other:
        break;
    }
    // The room the merged bytes need is taken now, so that commit cannot fail.
    if (record.m_merge)
        m_removed.reserve(m_removed.size() + removed);
    return record;
}

void UndoBuffer::commit(Record&& record) noexcept
{
    if (record.m_merge) {
        switch (record.m_edit) {
        case Edit::Typing:
            m_inserted += record.m_inserted;
            break;
        case Edit::Backspace:
            m_removed.insert(0, record.m_removed);
            m_start = record.m_start;
            break;
        case Edit::Delete:
            m_removed += record.m_removed;
            break;
        case Edit::Other:
            break;
        }
    } else {
        m_start = record.m_start;
        m_removed.swap(record.m_removed);
        m_inserted = record.m_inserted;
        m_edit = record.m_edit;
        m_valid = true;
        m_kept.reset();
    }
    m_run = record.m_edit != Edit::Other;
}

std::pair<std::size_t, std::size_t> UndoBuffer::undo(PieceTable& text)
{
    if (!m_valid)
        return { 0, 0 };
    std::string inserted = text.copy(m_start, m_start + m_inserted);
    // The removed bytes go back into the text without a copy when they are
    // many; the text leaves them alone when it cannot take them.
    const std::size_t restored = m_removed.size();
    text.replace(m_start, m_inserted, std::move(m_removed));
    m_inserted = restored;
    m_removed = std::move(inserted);
    m_edit = Edit::Other;
    m_run = false;
    return { m_start, m_start + m_inserted };
}
