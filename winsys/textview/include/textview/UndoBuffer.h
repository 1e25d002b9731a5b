#pragma once

#include "PieceTable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

// The one level of undo of an edit control: it holds the last edit, which an
// undo takes back; a second undo makes the edit again. A run of typing, of
// backspaces or of deletes at one place counts as one edit, until the caret
// is moved some other way. In place of an edit it may hold a whole text that
// a new text replaced, which an undo exchanges with the text shown.
class UndoBuffer {
public:
    enum class Edit { Typing, Backspace, Delete, Other };

    // What recording one edit takes. Made before the text changes, so that an
    // edit that cannot get the memory for its record leaves everything as it
    // was; committed once the text has changed.
    class Record {
        friend class UndoBuffer;
        bool m_merge = false;
        std::size_t m_start = 0;
        std::string m_removed;
        std::size_t m_inserted = 0;
        Edit m_edit = Edit::Other;
    };

    bool canUndo() const { return m_valid || m_kept; }

    // Forgets the edit or the text and gives back the memory of its bytes.
    void clear();

    // Keeps text, which a new text replaces, in place of the last edit; its
    // bytes are not copied.
    void keepText(std::unique_ptr<PieceTable> text, bool edited) noexcept;
    bool keepsText() const { return m_kept != nullptr; }
    // Exchanges the kept text with text, and the flags that say whether each
    // was edited; returns text's new flag. Only while keepsText().
    bool swapText(PieceTable& text, bool edited) noexcept;

    // Ends the run of edits, so that the next edit is recorded on its own.
    void endRun() { m_run = false; }

    // The record of replacing the removed bytes at start of text with
    // inserted bytes. Throws std::bad_alloc when there is no memory for it,
    // and changes nothing.
    Record prepare(const PieceTable& text, std::size_t start, std::size_t removed, std::size_t inserted, Edit edit);
    void commit(Record&& record) noexcept;

    // Takes back the last edit in text, or makes it again after an undo, and
    // returns where the bytes it put back lie. Throws std::bad_alloc when
    // there is no memory for it, and changes nothing.
    std::pair<std::size_t, std::size_t> undo(PieceTable& text);

private:
    std::size_t m_start = 0;
    std::string m_removed;
    std::size_t m_inserted = 0;
    Edit m_edit = Edit::Other;
    bool m_valid = false;
    bool m_run = false;
    std::unique_ptr<PieceTable> m_kept;
    bool m_keptEdited = false;
};
