#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An 8-bit text kept as a sequence of pieces: runs of the original text,
// which is adopted without a copy, and of the bytes added since, which go to
// add buffers that only grow. The pieces form a balanced tree (a treap keyed
// by position, each node knowing the bytes under it), so an edit anywhere
// costs O(log n) in the number of pieces whatever the text's size, and moves
// no byte of the text. A run of typing extends one piece.
class PieceTable {
public:
    // A run of the text that lies together in memory: the piece that holds
    // some offset, and where it starts in the text.
    struct Span {
        std::size_t start = 0;
        std::string_view bytes;
    };

    PieceTable();
    explicit PieceTable(std::string text);
    // The pieces point into the table's own buffers, including the short
    // original text that lives inside the string object.
    PieceTable(const PieceTable&) = delete;
    PieceTable& operator=(const PieceTable&) = delete;
    ~PieceTable();

    // Replaces the whole text by text, taken over as it is, and gives back
    // the memory of the old one.
    void assign(std::string text) noexcept;
    // Exchanges the whole texts of two tables, without moving their bytes.
    void swap(PieceTable& other) noexcept;

    std::size_t size() const { return m_root ? m_root->total : 0; }
    bool empty() const { return size() == 0; }
    std::size_t pieceCount() const { return m_pieces; }
    // The most pieces on a path from the root of the tree, which is what an
    // edit or a lookup walks: a few times log2 of pieceCount().
    std::size_t depth() const { return depthOf(m_root); }

    // The byte at offset, which must be below size().
    char at(std::size_t offset) const;

    // The piece that holds the byte at offset; at or past the end, the
    // empty span at the end.
    Span pieceAt(std::size_t offset) const;

    // Calls visit with each run of the bytes [from, to) in turn.
    template <typename Visit>
    void forEachSpan(std::size_t from, std::size_t to, Visit&& visit) const
    {
        to = std::min(to, size());
        while (from < to) {
            const Span span = pieceAt(from);
            const std::size_t skip = from - span.start;
            const std::size_t take = std::min(span.bytes.size() - skip, to - from);
            visit(span.bytes.substr(skip, take));
            from += take;
        }
    }

    // The bytes [from, to) in one string. Throws std::bad_alloc.
    std::string copy(std::size_t from, std::size_t to) const;

    // Replaces the removed bytes at pos by inserted. Throws std::bad_alloc
    // when there is no memory for the new piece or its bytes, and then
    // changes nothing. A large inserted string given by value becomes an add
    // buffer of its own, without a copy.
    void replace(std::size_t pos, std::size_t removed, std::string_view inserted);
    void replace(std::size_t pos, std::size_t removed, std::string&& inserted);

private:
    struct Node {
        const char* data = nullptr;
        std::size_t length = 0;
        // The bytes of this node and of those below it.
        std::size_t total = 0;
        Node* left = nullptr;
        Node* right = nullptr;
        std::uint32_t priority = 0;
    };
    struct Split {
        Node* left;
        Node* right;
    };

    static std::size_t totalOf(const Node* node) { return node ? node->total : 0; }
    static std::size_t depthOf(const Node* node);
    static void update(Node* node);
    // Points the pieces that lay in the bytes [from, from + size) at to instead.
    static void rebase(Node* node, const char* from, std::size_t size, const char* to) noexcept;
    Split split(Node* node, std::size_t offset) noexcept;
    static Node* merge(Node* left, Node* right) noexcept;
    void release(Node* node) noexcept;
    static bool extendLastPiece(Node* node, const char* data, std::size_t length) noexcept;
    const char* store(std::string_view bytes, bool& appended);
    void splice(std::size_t pos, std::size_t removed, const char* data, std::size_t length, bool appended) noexcept;
    void reserveNodes(std::size_t count);
    Node* newNode(const char* data, std::size_t length) noexcept;
    std::uint32_t nextPriority() noexcept;

    std::string m_original;
    // Add buffers: the last one takes typed bytes while it has room; each
    // large insertion has one of its own. A deque never moves its strings,
    // so the pieces' pointers stay valid.
    std::deque<std::string> m_added;
    Node* m_root = nullptr;
    std::size_t m_pieces = 0;
    // Nodes come from blocks that are never moved; freed ones wait in a list.
    std::vector<std::unique_ptr<Node[]>> m_nodeBlocks;
    Node* m_freeNodes = nullptr;
    std::size_t m_freeCount = 0;
    std::uint32_t m_random = 0x9E3779B9u;
};
