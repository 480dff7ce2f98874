// The packed item list of the list boxes.
#include "forms/item_list.h"

namespace ombrix {

namespace {

// Writes seven bits a byte, the lowest first, with the high bit set on every byte but the last:
// 300 becomes 0xAC 0x02, and a number below 128 takes one byte.
void PutNumber(std::string& out, uint64_t n) {
    while (n >= 0x80) {
        out += static_cast<char>((n & 0x7F) | 0x80);
        n >>= 7;
    }
    out += static_cast<char>(n);
}

// Reads what `PutNumber` wrote and leaves `at` just past it. `at` must stand on a number's first
// byte, since only a byte below 0x80 ends the loop.
uint64_t GetNumber(const std::string& in, size_t& at) {
    uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(in[at++]);
        n |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return n;
    }
}

// Has to agree with `PutNumber`, because `push_back` measures the room for an item with it.
size_t NumberBytes(uint64_t n) {
    size_t bytes = 1;
    for (; n >= 0x80; n >>= 7)
        ++bytes;
    return bytes;
}

/// Negative numbers stored small: 0, -1, 1, -2, ... as 0, 1, 2, 3, ...
uint64_t Fold(int data) {
    // Widened first so that doubling fits for every int. The sign then flips all bits of a
    // negative number: -3 gives -6 ^ -1 = 5.
    const auto wide = static_cast<int64_t>(data);
    return (static_cast<uint64_t>(wide) << 1) ^ static_cast<uint64_t>(wide >> 63);
}

// The low bit holds the sign: 5 gives 2 ^ -1 = -3, and 4 gives 2.
int Unfold(uint64_t n) { return static_cast<int>(static_cast<int64_t>(n >> 1) ^ -static_cast<int64_t>(n & 1)); }

} // namespace

ItemList::const_iterator& ItemList::const_iterator::operator++() {
    ++index_;
    // Past the last item the place stays as it was; comparing with `end()` looks at the index
    // alone.
    if (index_ < list_->count_) list_->Step(block_, offset_);
    return *this;
}

std::string_view ItemList::TextAt(size_t block, size_t offset) const {
    const std::string& b = blocks_[block];
    const auto length = static_cast<size_t>(GetNumber(b, offset));
    // Read only to move `offset` past the number to the text.
    GetNumber(b, offset);
    return std::string_view(b).substr(offset, length);
}

int ItemList::DataAt(size_t block, size_t offset) const {
    const std::string& b = blocks_[block];
    GetNumber(b, offset);
    return Unfold(GetNumber(b, offset));
}

void ItemList::Step(size_t& block, size_t& offset) const {
    const std::string& b = blocks_[block];
    const auto length = static_cast<size_t>(GetNumber(b, offset));
    GetNumber(b, offset);
    offset += length;
    // An item never runs over the end of its block: the next one starts the next block.
    if (offset == b.size()) {
        ++block;
        offset = 0;
    }
}

void ItemList::Find(size_t k, size_t& block, size_t& offset) const {
    // Item 70 starts from the mark of item 64 (70 / 32 = 2) and takes 6 steps.
    const Place& mark = marks_[k / kStride];
    block = mark.block;
    offset = mark.offset;
    for (size_t skip = k % kStride; skip > 0; --skip)
        Step(block, offset);
}

std::string_view ItemList::operator[](size_t k) const {
    size_t block = 0, offset = 0;
    Find(k, block, offset);
    return TextAt(block, offset);
}

int ItemList::data(size_t k) const {
    size_t block = 0, offset = 0;
    Find(k, block, offset);
    return DataAt(block, offset);
}

void ItemList::push_back(std::string_view text, int data) {
    const uint64_t folded = Fold(data);
    const size_t bytes = NumberBytes(text.size()) + NumberBytes(folded) + text.size();
    // An item that does not fit in the room left starts a new block, so each lies whole in one
    // block, as `TextAt` and `Step` need. Filling only reserved room also keeps a block from being
    // reallocated as it grows.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < bytes) {
        blocks_.emplace_back();
        blocks_.back().reserve(bytes > kBlockBytes ? bytes : kBlockBytes);
    }
    std::string& b = blocks_.back();
    // Taken after the block is chosen and before anything is written, while `b.size()` is still
    // where this item starts.
    if (count_ % kStride == 0) marks_.push_back({blocks_.size() - 1, b.size()});
    PutNumber(b, text.size());
    PutNumber(b, folded);
    b.append(text);
    ++count_;
}

void ItemList::clear() {
    blocks_.clear();
    marks_.clear();
    count_ = 0;
}

ItemList::const_iterator ItemList::begin() const {
    if (count_ == 0) return end();
    return const_iterator(this, 0, 0, 0);
}

std::vector<std::string> ItemList::to_vector() const {
    std::vector<std::string> out;
    out.reserve(count_);
    for (std::string_view item : *this)
        out.emplace_back(item);
    return out;
}

bool operator==(const ItemList& a, const ItemList& b) {
    if (a.size() != b.size()) return false;
    // The sizes are equal here, so the end of `a` is the end of `b` too.
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (*x != *y || x.data() != y.data()) return false;
    return true;
}

bool operator==(const ItemList& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    size_t k = 0;
    for (std::string_view item : a)
        if (item != b[k++]) return false;
    return true;
}

} // namespace ombrix
