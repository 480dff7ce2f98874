// The items of a list box: texts in order, each with the number the program keeps with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix {

/// A list box's items, packed: each item is stored as its length, its number and its bytes, one
/// after another in large blocks, so an item costs its bytes and two or three more. The unknown-word
/// list gets a line for every English word of a text, hundreds of thousands of short lines for a
/// long one, and a string object of its own for each would cost more than the text itself.
/// Item k is found from the place of every 32nd item, skipping at most 31 items; walking the list
/// in order reads each item once.
class ItemList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return list_->TextAt(block_, offset_); }
        /// The number kept with this item.
        int data() const { return list_->DataAt(block_, offset_); }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

    private:
        friend class ItemList;
        const_iterator(const ItemList* list, size_t index, size_t block, size_t offset)
            : list_(list), index_(index), block_(block), offset_(offset) {}
        const ItemList* list_ = nullptr;
        size_t index_ = 0;
        size_t block_ = 0;
        size_t offset_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = size_t;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    /// The text of item k (k below `size()`); the view lasts until the list changes.
    std::string_view operator[](size_t k) const;
    /// The number kept with item k (k below `size()`).
    int data(size_t k) const;
    void push_back(std::string_view text, int data = 0);
    void clear();
    const_iterator begin() const;
    const_iterator end() const { return const_iterator(this, count_, 0, 0); }
    std::vector<std::string> to_vector() const;

    friend bool operator==(const ItemList& a, const ItemList& b);
    friend bool operator==(const ItemList& a, const std::vector<std::string>& b);

private:
    struct Place {
        size_t block;
        size_t offset;
    };
    static constexpr size_t kBlockBytes = 64 * 1024;
    static constexpr size_t kStride = 32;

    std::string_view TextAt(size_t block, size_t offset) const;
    int DataAt(size_t block, size_t offset) const;
    /// The place of the item after the one at (block, offset).
    void Step(size_t& block, size_t& offset) const;
    void Find(size_t k, size_t& block, size_t& offset) const;

    std::vector<std::string> blocks_;
    std::vector<Place> marks_; // where items 0, 32, 64, ... start
    size_t count_ = 0;
};

/// The last items pushed onto a list that would otherwise grow with the text: at least `keep` of
/// them (all while there are no more) and at most twice as many, the oldest first. Two packed
/// lists take turns: when the newer one is full it becomes the older one, and the older one's
/// items go.
class RecentItems {
public:
    explicit RecentItems(size_t keep) : keep_(keep) {}
    void push_back(std::string_view text) {
        if (newer_.size() >= keep_) {
            older_ = std::move(newer_);
            newer_.clear();
        }
        newer_.push_back(text);
    }
    size_t size() const { return older_.size() + newer_.size(); }
    bool empty() const { return size() == 0; }
    /// The text of item k (k below `size()`), the oldest kept first; the view lasts until the
    /// list changes.
    std::string_view operator[](size_t k) const {
        return k < older_.size() ? older_[k] : newer_[k - older_.size()];
    }
    void clear() {
        older_.clear();
        newer_.clear();
    }

private:
    size_t keep_;
    ItemList older_;
    ItemList newer_;
};

} // namespace ombrix
