// A limit on the size of the files this process writes, for tests of writes that fail part-way.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace ombrix::testing {

// Files of this process may not grow past `bytes` while it lives: a write beyond it stops
// part-way, as on a full disk (and one that starts beyond it fails at once).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

} // namespace ombrix::testing
