// File helpers.
#include "core/files.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(out.data(), size)) {
        out.clear();
        return false;
    }
    return true;
}

namespace {
// From this size on a file is read into pages of its own, asked for all at once.
constexpr size_t kOwnPages = 64 * 1024;
// From this size on into the system's large pages where it has them: one large page costs the
// system what one small one does, and a file of megabytes takes thousands of small ones.
constexpr size_t kHugePage = 2 * 1024 * 1024;

size_t Round_Up(size_t n, size_t unit) {
    return (n + unit - 1) / unit * unit;
}

/// `size` bytes (rounded up to whole large pages) at a large page's boundary, asked for as large
/// pages and given all at once; null where the system gives no large pages that way.
void* Huge_Pages(size_t size) {
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    if (size > SIZE_MAX - 2 * kHugePage) return nullptr; // no such mapping; the rounding would wrap
    const size_t length = Round_Up(size, kHugePage);
    // A boundary lies within the first large page of a mapping one large page longer.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = Round_Up(start, kHugePage);
    if (aligned > start) munmap(raw, aligned - start);
    if (const size_t after = start + kHugePage - aligned; after > 0)
        munmap(reinterpret_cast<void*>(aligned + length), after);
    void* pages = reinterpret_cast<void*>(aligned);
    if (madvise(pages, length, MADV_HUGEPAGE) != 0 || madvise(pages, length, MADV_POPULATE_WRITE) != 0) {
        munmap(pages, length);
        return nullptr;
    }
    return pages;
#else
    (void)size;
    return nullptr;
#endif
}
} // namespace

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        clear();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void FileBytes::clear() {
    if (mapped_)
        munmap(data_, mapped_);
    else
        delete[] data_;
    data_ = nullptr;
    size_ = mapped_ = 0;
}

bool FileBytes::Read(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        clear();
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        close(fd);
        clear();
        return false;
    }
    const auto want = static_cast<size_t>(st.st_size);
    // Pages held from an earlier file take this one when they are enough: they are the
    // program's already, where new ones would be found, cleared and handed over one by one.
    if (mapped_ < want || mapped_ == 0) {
        clear();
        if (want >= kHugePage) {
            if (void* pages = Huge_Pages(want)) {
                data_ = static_cast<char*>(pages);
                mapped_ = Round_Up(want, kHugePage);
            }
        }
        if (!data_ && want >= kOwnPages) {
            void* pages = mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (pages != MAP_FAILED) {
                data_ = static_cast<char*>(pages);
                mapped_ = want;
            }
        }
        if (!data_ && want > 0) data_ = new char[want]; // not filled: the read writes every byte kept
    }
    size_ = 0;
    size_t got = 0;
    while (got < want) {
        const ssize_t n = read(fd, data_ + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            clear();
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    // A file cut while it was read is not read, as for ReadWholeFile.
    if (got != want) {
        clear();
        return false;
    }
    size_ = got;
    return true;
}

std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path) {
    std::error_code ec;
    auto n = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return n;
}

namespace {

// A descriptor closed when it goes out of scope (which also releases its lock).
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens `path` with `flags` and takes its exclusive lock, making sure the file locked is still
// the one `path` names: one deleted or replaced while the lock was awaited is opened afresh.
bool Open_Locked(const std::filesystem::path& path, int flags, Descriptor& d) {
    for (int tries = 0; tries < 100; ++tries) {
        d.fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (d.fd < 0) return false;
        int locked;
        do
            locked = ::flock(d.fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held {}, named {};
        if (locked == 0 && ::fstat(d.fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return true;
        ::close(d.fd);
        d.fd = -1;
        if (locked != 0 && errno != EWOULDBLOCK) return false;
    }
    return false;
}

bool Append_Locked(const std::filesystem::path& path, const std::string& bytes, bool own_line) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    Descriptor d;
    if (!Open_Locked(path, O_RDWR | O_APPEND | O_CREAT, d)) return false;
    struct stat st {};
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const off_t size = st.st_size;
    std::string with_break;
    const std::string* out = &bytes;
    if (own_line) {
        char last = '\n';
        if (size > 0 && ::pread(d.fd, &last, 1, size - 1) != 1) return false;
        if (size == 0 || (last != '\n' && last != '\r')) {
            with_break = "\r\n" + bytes;
            out = &with_break;
        }
    }
    if (out->empty()) return true;
    ssize_t n;
    do
        n = ::write(d.fd, out->data(), out->size());
    while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(out->size())) return true;
    // A part written (a full disk, a size limit): the file goes back to what it was.
    if (n > 0 && ::ftruncate(d.fd, size) != 0) return false;
    return false;
}

} // namespace

bool AppendToFile(const std::filesystem::path& path, const std::string& bytes) {
    return Append_Locked(path, bytes, false);
}

bool AppendLineToFile(const std::filesystem::path& path, const std::string& line) {
    return Append_Locked(path, line, true);
}

bool ReadWholeFileDeletingShort(const std::filesystem::path& path, std::string& out, std::uintmax_t max_size) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    Descriptor d;
    if (!Open_Locked(path, O_RDONLY, d)) return false;
    struct stat st {};
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(d.fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != out.size()) {
        out.clear();
        return false;
    }
    // Still locked: no save has gone into the file since it was read.
    if (static_cast<std::uintmax_t>(st.st_size) <= max_size) ::unlink(path.c_str());
    return true;
}

} // namespace ombrix
