// Fixed-bound arrays whose out-of-range access faults instead of failing the program.
#pragma once

#include "core/fault.h"

#include <algorithm>
#include <string>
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
        items_.assign(static_cast<size_t>(hi_ - lo_ + 1), T{});
        written_ = 0;
    }
    /// Empties every element, keeping the bounds. Only the elements up to the highest one handed
    /// out for writing since the last emptying can hold anything, so only those are emptied.
    void clear() {
        std::fill(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(written_), T{});
        written_ = 0;
    }

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    /// The last element that can hold anything: every element after it is empty (none was
    /// handed out for writing since the array was last emptied). lo() - 1 when all are empty.
    int last_written() const { return lo_ + static_cast<int>(written_) - 1; }
    [[gnu::always_inline]] bool in_range(int k) const { return k >= lo_ && k <= hi_; }

    // The reads and writes in range are always inlined: in the long rule functions the compiler
    // would otherwise call them.
    [[gnu::always_inline]] T& operator[](int k) {
        if (in_range(k)) [[likely]]
            return items_[Written(k)];
        return Scratch();
    }
    [[gnu::always_inline]] const T& operator[](int k) const {
        if (in_range(k)) [[likely]]
            return items_[static_cast<size_t>(k - lo_)];
        return Missing();
    }

    /// Reads without raising a fault: an empty value outside the bounds.
    [[gnu::always_inline]] const T& get(int k) const { return in_range(k) ? items_[static_cast<size_t>(k - lo_)] : Empty(); }
    /// Writes only inside the bounds, without raising a fault.
    void set(int k, T value) {
        if (in_range(k)) items_[Written(k)] = std::move(value);
    }

private:
    /// A write out of range: the fault, and an emptied element that lands nowhere. Kept out of
    /// line so that the reads and writes in range stay small enough to inline.
    [[gnu::noinline]] T& Scratch() {
        raise_fault();
        scratch_ = T{};
        return scratch_;
    }
    /// The index of element `k` (in range), noted as written.
    [[gnu::always_inline]] size_t Written(int k) {
        const size_t index = static_cast<size_t>(k - lo_);
        written_ = std::max(written_, index + 1);
        return index;
    }
    /// A read out of range: the fault and the empty value, out of line like `Scratch`.
    [[gnu::noinline, gnu::cold]] static const T& Missing() {
        raise_fault();
        return Empty();
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    int lo_ = 0;
    int hi_ = -1;
    std::vector<T> items_;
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
