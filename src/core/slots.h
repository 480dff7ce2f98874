// Fixed-bound arrays whose out-of-range access faults instead of failing the program.
#pragma once

#include "core/fault.h"

#include <string>
#include <vector>

namespace ombrix {

/// An array with bounds fixed at creation (`lo` to `hi`, both inclusive), as the rules index it.
/// A read out of range raises the fault flag and gives an empty value; a write out of range is
/// simply not made (it lands in a scratch element that is emptied at every access).
template <class T> class Slots {
public:
    Slots() = default;
    Slots(int lo, int hi) { reset(lo, hi); }

    /// Re-creates the array empty with new bounds.
    void reset(int lo, int hi) {
        lo_ = lo;
        hi_ = hi < lo ? lo - 1 : hi;
        items_.assign(static_cast<size_t>(hi_ - lo_ + 1), T{});
    }
    /// Empties every element, keeping the bounds.
    void clear() { std::fill(items_.begin(), items_.end(), T{}); }

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    bool in_range(int k) const { return k >= lo_ && k <= hi_; }

    T& operator[](int k) {
        if (in_range(k)) return items_[static_cast<size_t>(k - lo_)];
        raise_fault();
        scratch_ = T{};
        return scratch_;
    }
    const T& operator[](int k) const { return const_cast<Slots&>(*this)[k]; }

    /// Reads without raising a fault: an empty value outside the bounds.
    T get(int k) const { return in_range(k) ? items_[static_cast<size_t>(k - lo_)] : T{}; }
    /// Writes only inside the bounds, without raising a fault.
    void set(int k, T value) {
        if (in_range(k)) items_[static_cast<size_t>(k - lo_)] = std::move(value);
    }

private:
    int lo_ = 0;
    int hi_ = -1;
    std::vector<T> items_;
    T scratch_{};
};

using StringSlots = Slots<std::string>;

} // namespace ombrix
