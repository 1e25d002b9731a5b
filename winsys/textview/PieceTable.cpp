#include "textview/PieceTable.h"

#include <functional>
#include <utility>

namespace {

constexpr std::size_t kNodesPerBlock = 512;

// Typed bytes and short insertions share add buffers of this size.
constexpr std::size_t kAddBufferBytes = 64 * 1024;

// An insertion of at least this many bytes gets an add buffer of its own.
constexpr std::size_t kOwnBufferBytes = 4 * 1024;

// An edit splits at most two pieces and adds one.
constexpr std::size_t kNodesPerEdit = 3;

}

PieceTable::PieceTable()
{
    reserveNodes(1);
}

PieceTable::PieceTable(std::string text)
    : PieceTable()
{
    assign(std::move(text));
}

PieceTable::~PieceTable() = default;

void PieceTable::assign(std::string text) noexcept
{
    // Swapping lets the old text's memory go with text; a move assignment
    // of a short text would keep it.
    m_original.swap(text);
    m_added.clear();
    // The first block of nodes stays, so that a new text needs no memory.
    m_nodeBlocks.resize(1);
    Node* block = m_nodeBlocks.front().get();
    for (std::size_t i = 0; i < kNodesPerBlock; ++i)
        block[i].left = i + 1 < kNodesPerBlock ? &block[i + 1] : nullptr;
    m_freeNodes = block;
    m_freeCount = kNodesPerBlock;
    m_pieces = 0;
    m_root = m_original.empty() ? nullptr : newNode(m_original.data(), m_original.size());
}

void PieceTable::swap(PieceTable& other) noexcept
{
    const char* const mine = m_original.data();
    const std::size_t mineSize = m_original.size();
    const char* const theirs = other.m_original.data();
    const std::size_t theirSize = other.m_original.size();
    m_original.swap(other.m_original);
    m_added.swap(other.m_added);
    std::swap(m_root, other.m_root);
    std::swap(m_pieces, other.m_pieces);
    m_nodeBlocks.swap(other.m_nodeBlocks);
    std::swap(m_freeNodes, other.m_freeNodes);
    std::swap(m_freeCount, other.m_freeCount);
    std::swap(m_random, other.m_random);
    // A short original text lives inside its string object, so its bytes
    // changed place with the swap, and so must the pieces that show them.
    if (m_original.data() != theirs)
        rebase(m_root, theirs, theirSize, m_original.data());
    if (other.m_original.data() != mine)
        rebase(other.m_root, mine, mineSize, other.m_original.data());
}

void PieceTable::rebase(Node* node, const char* from, std::size_t size, const char* to) noexcept
{
    for (; node; node = node->right) {
        rebase(node->left, from, size, to);
        if (std::less_equal<>()(from, node->data) && std::less<>()(node->data, from + size))
            node->data = to + (node->data - from);
    }
}

char PieceTable::at(std::size_t offset) const
{
    const Span span = pieceAt(offset);
    return span.bytes[offset - span.start];
}

PieceTable::Span PieceTable::pieceAt(std::size_t offset) const
{
    if (offset >= size())
        return { size(), {} };
    const Node* node = m_root;
    std::size_t base = 0;
    for (;;) {
        const std::size_t leftBytes = totalOf(node->left);
        if (offset < base + leftBytes) {
            node = node->left;
            continue;
        }
        const std::size_t start = base + leftBytes;
        if (offset < start + node->length)
            return { start, { node->data, node->length } };
        base = start + node->length;
        node = node->right;
    }
}

std::string PieceTable::copy(std::size_t from, std::size_t to) const
{
    to = std::min(to, size());
    from = std::min(from, to);
    std::string bytes;
    bytes.reserve(to - from);
    forEachSpan(from, to, [&bytes](std::string_view span) { bytes += span; });
    return bytes;
}

void PieceTable::replace(std::size_t pos, std::size_t removed, std::string_view inserted)
{
    pos = std::min(pos, size());
    removed = std::min(removed, size() - pos);
    if (removed == 0 && inserted.empty())
        return;
    reserveNodes(kNodesPerEdit);
    bool appended = false;
    const char* data = inserted.empty() ? nullptr : store(inserted, appended);
    splice(pos, removed, data, inserted.size(), appended);
}

void PieceTable::replace(std::size_t pos, std::size_t removed, std::string&& inserted)
{
    if (inserted.size() < kOwnBufferBytes) {
        replace(pos, removed, std::string_view(inserted));
        return;
    }
    pos = std::min(pos, size());
    removed = std::min(removed, size() - pos);
    reserveNodes(kNodesPerEdit);
    // A string this long keeps its bytes where they are when it is moved,
    // and a deque that cannot grow leaves it alone.
    m_added.push_back(std::move(inserted));
    const std::string& buffer = m_added.back();
    splice(pos, removed, buffer.data(), buffer.size(), false);
}

// Where bytes are kept from now on: at the end of the last add buffer when
// they fit there (appended), else in a new one.
const char* PieceTable::store(std::string_view bytes, bool& appended)
{
    if (!m_added.empty()) {
        std::string& open = m_added.back();
        if (open.capacity() - open.size() >= bytes.size()) {
            // Within its capacity a string does not move its bytes.
            const std::size_t at = open.size();
            open.append(bytes);
            appended = true;
            return open.data() + at;
        }
    }
    std::string buffer;
    buffer.reserve(std::max(bytes.size(), bytes.size() < kOwnBufferBytes ? kAddBufferBytes : 0));
    buffer.append(bytes);
    m_added.push_back(std::move(buffer));
    appended = false;
    return m_added.back().data();
}

void PieceTable::splice(std::size_t pos, std::size_t removed, const char* data, std::size_t length,
                        bool appended) noexcept
{
    const Split before = split(m_root, pos);
    const Split gone = split(before.right, removed);
    release(gone.left);
    Node* left = before.left;
    // Typing on at the end of the last bytes added makes their piece longer.
    if (length > 0 && !(appended && extendLastPiece(left, data, length)))
        left = merge(left, newNode(data, length));
    m_root = merge(left, gone.right);
}

std::size_t PieceTable::depthOf(const Node* node)
{
    return node ? 1 + std::max(depthOf(node->left), depthOf(node->right)) : 0;
}

void PieceTable::update(Node* node)
{
    node->total = totalOf(node->left) + node->length + totalOf(node->right);
}

// Splits the tree of node into its first offset bytes and the rest; a piece
// that the offset falls inside becomes two.
PieceTable::Split PieceTable::split(Node* node, std::size_t offset) noexcept
{
    if (!node || offset == 0)
        return { nullptr, node };
    if (offset >= node->total)
        return { node, nullptr };
    const std::size_t leftBytes = totalOf(node->left);
    if (offset <= leftBytes) {
        const Split parts = split(node->left, offset);
        node->left = parts.right;
        update(node);
        return { parts.left, node };
    }
    if (offset >= leftBytes + node->length) {
        const Split parts = split(node->right, offset - leftBytes - node->length);
        node->right = parts.left;
        update(node);
        return { node, parts.right };
    }
    // The tail of the piece takes the node's priority, which is above that
    // of everything to its right.
    const std::size_t inside = offset - leftBytes;
    Node* tail = newNode(node->data + inside, node->length - inside);
    tail->priority = node->priority;
    tail->right = node->right;
    node->right = nullptr;
    node->length = inside;
    update(tail);
    update(node);
    return { node, tail };
}

PieceTable::Node* PieceTable::merge(Node* left, Node* right) noexcept
{
    if (!left)
        return right;
    if (!right)
        return left;
    if (left->priority >= right->priority) {
        left->right = merge(left->right, right);
        update(left);
        return left;
    }
    right->left = merge(left, right->left);
    update(right);
    return right;
}

bool PieceTable::extendLastPiece(Node* node, const char* data, std::size_t length) noexcept
{
    if (!node)
        return false;
    if (node->right) {
        if (!extendLastPiece(node->right, data, length))
            return false;
    } else if (node->data + node->length == data) {
        node->length += length;
    } else {
        return false;
    }
    node->total += length;
    return true;
}

void PieceTable::release(Node* node) noexcept
{
    if (!node)
        return;
    release(node->left);
    release(node->right);
    node->right = nullptr;
    node->left = m_freeNodes;
    m_freeNodes = node;
    ++m_freeCount;
    --m_pieces;
}

void PieceTable::reserveNodes(std::size_t count)
{
    while (m_freeCount < count) {
        m_nodeBlocks.reserve(m_nodeBlocks.size() + 1);
        m_nodeBlocks.push_back(std::make_unique<Node[]>(kNodesPerBlock));
        Node* block = m_nodeBlocks.back().get();
        for (std::size_t i = 0; i < kNodesPerBlock; ++i)
            block[i].left = i + 1 < kNodesPerBlock ? &block[i + 1] : m_freeNodes;
        m_freeNodes = block;
        m_freeCount += kNodesPerBlock;
    }
}

PieceTable::Node* PieceTable::newNode(const char* data, std::size_t length) noexcept
{
    Node* node = m_freeNodes;
    m_freeNodes = node->left;
    --m_freeCount;
    ++m_pieces;
    *node = Node { data, length, length, nullptr, nullptr, nextPriority() };
    return node;
}

std::uint32_t PieceTable::nextPriority() noexcept
{
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    return m_random;
}
