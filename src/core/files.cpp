// File helpers.
#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

namespace {

/// Opens `path` for reading when it names a regular file of at most `kLargestFileRead` bytes, and
/// gives its status in `st`; -1 for anything else. The kind and size are asked before the open
/// (a named pipe would block the open, a device would never end), and again of the file opened,
/// which the name may have come to mean since.
int Open_Regular_File(const char* path, int flags, struct stat& st) {
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uintmax_t>(st.st_size) > kLargestFileRead)
        return -1;
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uintmax_t>(st.st_size) > kLargestFileRead) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Reads `size` bytes from the start of `fd` into `out`; false on a read error or a file that
/// holds fewer bytes than that (cut while it was read).
bool Read_All(int fd, char* out, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, out + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
    out.clear();
    struct stat st {};
    const int fd = Open_Regular_File(path.c_str(), O_RDONLY, st);
    if (fd < 0) return false;
    out.resize(static_cast<size_t>(st.st_size));
    const bool read = Read_All(fd, out.data(), out.size());
    ::close(fd);
    if (!read) out.clear();
    return read;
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
    struct stat st {};
    const int fd = Open_Regular_File(path.c_str(), O_RDONLY, st);
    if (fd < 0) {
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

/// A file being appended to: locked, its size when it was locked, and what goes at its end.
struct Pending_Append {
    Descriptor d;
    off_t size = 0;
    bool created = false; // the file did not exist before it was opened for this save
    bool written = false;
    std::string out;
};

/// Locks `path` (creating it and its folder) and settles what is written: `bytes`, after a line
/// break when `own_line` and the file is empty or its last line has none; with `own_line` and no
/// bytes, the line break alone, only into an empty file.
bool Prepare_Append(const std::filesystem::path& path, const std::string& bytes, bool own_line,
                    Pending_Append& f) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    struct stat st {};
    f.created = ::lstat(path.c_str(), &st) != 0;
    if (!Open_Locked(path, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK, f.d)) return false;
    if (::fstat(f.d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    f.size = st.st_size;
    f.out = bytes;
    if (own_line) {
        char last = '\n';
        if (f.size > 0 && ::pread(f.d.fd, &last, 1, f.size - 1) != 1) return false;
        if (f.size == 0 || (!bytes.empty() && last != '\n' && last != '\r')) f.out.insert(0, "\r\n");
    }
    return true;
}

/// Writes what `Prepare_Append` settled in one write; a write that stops part-way is cut back.
bool Write_Pending(Pending_Append& f) {
    if (f.out.empty()) return true;
    ssize_t n;
    do
        n = ::write(f.d.fd, f.out.data(), f.out.size());
    while (n < 0 && errno == EINTR);
    if (n > 0) f.written = true;
    if (n == static_cast<ssize_t>(f.out.size())) return true;
    // A part written (a full disk, a size limit): the file goes back to what it was.
    if (n > 0 && ::ftruncate(f.d.fd, f.size) == 0) f.written = false;
    return false;
}

/// A file written by a save that failed elsewhere goes back to what it was: its old size, or no
/// file where the save made it.
void Roll_Back(const std::filesystem::path& path, Pending_Append& f) {
    if (f.d.fd < 0) return;
    if (f.written && ::ftruncate(f.d.fd, f.size) == 0) f.written = false;
    if (f.created && f.size == 0 && !f.written) ::unlink(path.c_str());
}

bool Append_Locked(const std::filesystem::path& path, const std::string& bytes, bool own_line) {
    Pending_Append f;
    if (!Prepare_Append(path, bytes, own_line, f)) return false;
    if (f.out.empty()) return true;
    return Write_Pending(f);
}

} // namespace

bool AppendToFile(const std::filesystem::path& path, const std::string& bytes) {
    return Append_Locked(path, bytes, false);
}

bool AppendLineToFile(const std::filesystem::path& path, const std::string& line) {
    return Append_Locked(path, line, true);
}

int AppendLinesToFiles(const std::vector<LineForFile>& lines) {
    // Locked in the order of their names: two saves that take the same files never wait on
    // each other.
    std::vector<size_t> order(lines.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lines[a].path < lines[b].path; });
    std::vector<Pending_Append> files(lines.size());
    int failed = -1;
    for (const size_t k : order)
        if (!Prepare_Append(lines[k].path, lines[k].line, true, files[k])) {
            failed = static_cast<int>(k);
            break;
        }
    for (size_t k = 0; failed < 0 && k < lines.size(); ++k)
        if (!Write_Pending(files[k])) failed = static_cast<int>(k);
    if (failed >= 0)
        for (size_t k = 0; k < lines.size(); ++k)
            Roll_Back(lines[k].path, files[k]);
    return failed;
}

bool ReadWholeFileDeletingShort(const std::filesystem::path& path, std::string& out, std::uintmax_t max_size) {
    out.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > kLargestFileRead)
        return false;
    Descriptor d;
    if (!Open_Locked(path, O_RDONLY | O_NONBLOCK, d)) return false;
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uintmax_t>(st.st_size) > kLargestFileRead)
        return false;
    out.resize(static_cast<size_t>(st.st_size));
    if (!Read_All(d.fd, out.data(), out.size())) {
        out.clear();
        return false;
    }
    // Still locked: no save has gone into the file since it was read.
    if (static_cast<std::uintmax_t>(st.st_size) <= max_size) ::unlink(path.c_str());
    return true;
}

} // namespace ombrix
