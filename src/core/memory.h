// How the program asks the C library for memory and hands it back.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace ombrix {

/// Large buffers (a text, a copy of it, a data file as read) get pages of their own, which go
/// back to the system as soon as the buffer is freed. The C library would otherwise raise that
/// size to the largest buffer freed so far, and every copy of a long text made after the first
/// would come from the program's own heap, where the pages stay after it is freed. Called once at
/// the start of a program.
void Return_Large_Buffers_To_System();

/// An array of plain values that starts all zero. A large one takes pages of its own, which the
/// system hands out cleared when they are first touched: a table mostly left empty (the headword
/// tables of buckets never searched) costs neither the clearing nor the pages.
template <class T> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ZeroedArray() = default;
    ZeroedArray(const ZeroedArray& other) { Copy(other); }
    ZeroedArray& operator=(const ZeroedArray& other) {
        if (this != &other) {
            ZeroedArray copy(other);
            swap(copy);
        }
        return *this;
    }
    ZeroedArray(ZeroedArray&& other) noexcept { swap(other); }
    ZeroedArray& operator=(ZeroedArray&& other) noexcept {
        swap(other);
        return *this;
    }
    ~ZeroedArray() { std::free(data_); }

    /// `n` values, all zero, in place of the ones held.
    void assign_zero(size_t n) {
        std::free(data_);
        data_ = nullptr;
        size_ = 0;
        if (n == 0) return;
        data_ = static_cast<T*>(std::calloc(n, sizeof(T)));
        if (!data_) throw std::bad_alloc();
        size_ = n;
    }
    T* data() { return data_; }
    const T* data() const { return data_; }
    size_t size() const { return size_; }
    T& operator[](size_t k) { return data_[k]; }
    const T& operator[](size_t k) const { return data_[k]; }

private:
    void Copy(const ZeroedArray& other) {
        assign_zero(other.size_);
        if (size_) std::memcpy(data_, other.data_, size_ * sizeof(T));
    }
    void swap(ZeroedArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }
    T* data_ = nullptr;
    size_t size_ = 0;
};

} // namespace ombrix
