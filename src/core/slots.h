// Fixed-bound arrays whose out-of-range access faults instead of failing the program.
#pragma once

#include "core/fault.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ombrix {

/// An array with bounds fixed at creation (`lo` to `hi`, both inclusive), as the rules index it.
/// A read out of range raises the fault flag and gives an empty value; a write out of range is
/// simply not made (it lands in a scratch element that is emptied at every access). Reads give
/// references to the element, never copies.
template <class T> class Slots {
public:
    Slots() = default;
    Slots(int lo, int hi) { reset(lo, hi); }

    /// Re-creates the array empty with new bounds. With the bounds it has, only the elements
    /// written since the last emptying are emptied (`clear`): a run's reset of the large token
    /// arrays costs what the run wrote, not their whole length.
    void reset(int lo, int hi) {
        const int new_hi = hi < lo ? lo - 1 : hi;
        if (lo == lo_ && new_hi == hi_) {
            clear();
            return;
        }
        lo_ = lo;
        hi_ = new_hi;
        std::vector<T>().swap(items_);
        items_.reserve(static_cast<size_t>(hi_ - lo_ + 1));
        made_ = 0;
        written_ = 0;
    }
    /// Empties every element, keeping the bounds. Only the elements up to the highest one handed
    /// out for writing since the last emptying can hold anything, so only those are emptied.
    void clear() {
        std::fill(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(written_), T{});
        written_ = 0;
    }

    // An element is made the first time it is asked for, in storage held for all of them from
    // the start: the storage never moves, so a reference to an element stays good while others
    // are made, and the pages of elements never asked for (most of a dictionary's 30,000 bucket
    // slots) are never touched.
    Slots(const Slots& other)
        : lo_(other.lo_), hi_(other.hi_), made_(other.made_), written_(other.written_), scratch_(other.scratch_) {
        items_.reserve(static_cast<size_t>(hi_ - lo_ + 1));
        items_ = other.items_;
    }
    Slots& operator=(const Slots& other) {
        if (this == &other) return *this;
        Slots copy(other);
        *this = std::move(copy);
        return *this;
    }
    Slots(Slots&& other) noexcept
        : lo_(other.lo_), hi_(other.hi_), items_(std::move(other.items_)), made_(std::exchange(other.made_, 0)),
          written_(std::exchange(other.written_, 0)), scratch_(std::move(other.scratch_)) {}
    Slots& operator=(Slots&& other) noexcept {
        lo_ = other.lo_;
        hi_ = other.hi_;
        items_ = std::move(other.items_);
        made_ = std::exchange(other.made_, 0);
        written_ = std::exchange(other.written_, 0);
        scratch_ = std::move(other.scratch_);
        return *this;
    }

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    /// The last element that can hold anything: every element after it is empty (none was
    /// handed out for writing since the array was last emptied). lo() - 1 when all are empty.
    int last_written() const { return lo_ + static_cast<int>(written_) - 1; }
    [[gnu::always_inline]] bool in_range(int k) const { return k >= lo_ && k <= hi_; }

    // The reads and writes of elements already made are always inlined: in the long rule
    // functions the compiler would otherwise call them.
    [[gnu::always_inline]] T& operator[](int k) {
        const size_t index = Index(k);
        if (index < made_) [[likely]] {
            written_ = std::max(written_, index + 1);
            return items_[index];
        }
        return Write_Unmade(k);
    }
    [[gnu::always_inline]] const T& operator[](int k) const {
        const size_t index = Index(k);
        if (index < made_) [[likely]]
            return items_[index];
        return Read_Unmade(k, true);
    }

    /// Reads without raising a fault: an empty value outside the bounds.
    [[gnu::always_inline]] const T& get(int k) const {
        const size_t index = Index(k);
        if (index < made_) [[likely]]
            return items_[index];
        return Read_Unmade(k, false);
    }
    /// Writes only inside the bounds, without raising a fault.
    void set(int k, T value) {
        if (in_range(k)) (*this)[k] = std::move(value);
    }

private:
    /// The place of element `k` in the storage; beyond every element made when `k` is below the
    /// bounds.
    [[gnu::always_inline]] size_t Index(int k) const {
        return static_cast<size_t>(static_cast<long long>(k) - static_cast<long long>(lo_));
    }
    /// Element `k` (in range) made if it is not yet, and its place.
    size_t Made(int k) const {
        const size_t index = Index(k);
        if (index >= made_) {
            items_.resize(index + 1); // within the storage held
            made_ = index + 1;
        }
        return index;
    }
    /// A write of an element not yet made: it is made and noted as written; out of range, the
    /// fault and an emptied element that lands nowhere. Kept out of line so that the reads and
    /// writes of elements made stay small enough to inline.
    [[gnu::noinline]] T& Write_Unmade(int k) {
        if (!in_range(k)) {
            raise_fault();
            scratch_ = T{};
            return scratch_;
        }
        const size_t index = Made(k);
        written_ = std::max(written_, index + 1);
        return items_[index];
    }
    /// A read of an element not yet made: it is made; out of range, the empty value, and with
    /// `faults` the fault. Out of line like `Write_Unmade`.
    [[gnu::noinline]] const T& Read_Unmade(int k, bool faults) const {
        if (in_range(k)) return items_[Made(k)];
        if (faults) raise_fault();
        return Empty();
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    int lo_ = 0;
    int hi_ = -1;
    // The elements made so far, in storage held for every element of the bounds; made on a
    // const read too, so that a reference read before an element is written is that element.
    mutable std::vector<T> items_;
    mutable size_t made_ = 0; // items_.size(), read by every access
    size_t written_ = 0; // elements from the first up to the last handed out for writing
    T scratch_{};
};

using StringSlots = Slots<std::string>;

/// A string array of which an element can show a string held elsewhere (a loaded dictionary
/// bucket) without copying it: the element reads as that string until it is written through
/// `set` or a non-const `[]`, which first makes it the element's own copy. The string shown must
/// outlive the showing, or be taken over with `own` before it goes.
class ShownStringSlots {
public:
    ShownStringSlots() = default;
    ShownStringSlots(int lo, int hi) { reset(lo, hi); }

    void reset(int lo, int hi) {
        items_.reset(lo, hi);
        shown_.assign(static_cast<size_t>(items_.hi() - items_.lo() + 1), nullptr);
    }
    int lo() const { return items_.lo(); }
    int hi() const { return items_.hi(); }
    bool in_range(int k) const { return items_.in_range(k); }

    std::string& operator[](int k) {
        own(k);
        return items_[k];
    }
    const std::string& operator[](int k) const {
        if (const std::string* s = shown(k)) return *s;
        return items_[k];
    }
    const std::string& get(int k) const {
        if (const std::string* s = shown(k)) return *s;
        return items_.get(k);
    }
    void set(int k, std::string value) {
        if (!in_range(k)) return;
        shown_[index(k)] = nullptr;
        items_.set(k, std::move(value));
    }
    /// Makes element `k` read as `text`, which stays where it is.
    void show(int k, const std::string& text) {
        if (!in_range(k)) return;
        shown_[index(k)] = &text;
    }
    /// The string element `k` shows, or null when it holds its own.
    const std::string* shown(int k) const { return in_range(k) ? shown_[index(k)] : nullptr; }
    /// Element `k` takes a copy of the string it shows.
    void own(int k) {
        if (const std::string* s = shown(k)) {
            shown_[index(k)] = nullptr;
            items_.set(k, *s);
        }
    }
    /// Every element takes a copy of the string it shows.
    void own_all() {
        for (int k = lo(); k <= hi(); ++k)
            own(k);
    }

private:
    size_t index(int k) const { return static_cast<size_t>(k - items_.lo()); }
    StringSlots items_;
    std::vector<const std::string*> shown_;
};

} // namespace ombrix
