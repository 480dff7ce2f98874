// File helpers.
#include "core/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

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
    clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        close(fd);
        return false;
    }
    const auto want = static_cast<size_t>(st.st_size);
    if (want >= kOwnPages) {
        void* pages = mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (pages != MAP_FAILED) {
            data_ = static_cast<char*>(pages);
            mapped_ = want;
        }
    }
    if (!data_ && want > 0) data_ = new char[want]; // not filled: the read writes every byte kept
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

bool DeleteFileAt(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec) && !ec;
}

bool AppendToFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace ombrix
