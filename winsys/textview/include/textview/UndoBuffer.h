#pragma once

#include "PieceTable.h"

#include <cstddef>
#include <memory>
#include <string>

// The one level of undo of an edit control: it holds the last edit, which an
// undo takes back; a second undo makes the edit again. A run of typing, of
// backspaces or of deletes at one place counts as one edit, until the caret
// is moved some other way. In place of an edit it may hold a whole text that
// a new text replaced, which an undo exchanges with the text shown.
class UndoBuffer {
public:
    enum class Edit { Typing, Backspace, Delete, Other };

    // Where an edit or an undo changed a text: the removed bytes at start
    // gave way to inserted ones.
    struct Change {
        std::size_t start = 0;
        std::size_t removed = 0;
        std::size_t inserted = 0;
    };

    bool canUndo() const { return m_valid || m_kept; }

    // Forgets the edit or the text and gives back the memory of its bytes.
    void clear();

    // Keeps text, which the user edited and a new text replaces, in place of
    // the last edit; its bytes are not copied.
    void keepText(std::unique_ptr<PieceTable> text) noexcept;
    bool keepsText() const { return m_kept != nullptr; }
    // Exchanges the kept text with text, and the flags that say whether each
    // was edited; returns text's new flag. Only while keepsText().
    bool swapText(PieceTable& text, bool edited) noexcept;

    // Ends the run of edits, so that the next edit is recorded on its own.
    void endRun() { m_run = false; }

    // Replaces the removed bytes at start of text with bytes, and records
    // that as an edit of kind. Throws std::bad_alloc when there is no
    // memory for the edit or its record, and then changes nothing, bytes
    // included.
    Change edit(PieceTable& text, std::size_t start, std::size_t removed, std::string&& bytes, Edit kind);

    // Takes back the last edit in text, or makes it again after an undo; the
    // bytes it put back are the change's inserted ones. Throws std::bad_alloc
    // as edit does.
    Change undo(PieceTable& text);

private:
    // One edit: at start, the removed bytes gave way to inserted ones.
    struct Step {
        std::size_t start = 0;
        std::string removed;
        std::size_t inserted = 0;
        Edit edit = Edit::Other;
    };
    // What recording an edit takes: its step, or what it adds to the run of
    // edits it merges with. Made before the text changes, so that an edit
    // that cannot get the memory for its record leaves everything as it was;
    // committed once the text has changed.
    struct Record {
        Step step;
        bool merge = false;
    };

    Record prepare(const PieceTable& text, std::size_t start, std::size_t removed, std::size_t inserted, Edit edit);
    void commit(Record&& record) noexcept;

    Step m_last;
    bool m_valid = false;
    bool m_run = false;
    std::unique_ptr<PieceTable> m_kept;
    bool m_keptEdited = false;
};
