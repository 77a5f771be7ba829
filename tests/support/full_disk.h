#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process can grow by a byte, as on a disk that is full: a write that reaches the disk
/// fails, and one that a buffer takes in fails later, when the buffer is written out. Its reason reads "File too
/// large" where a full disk's reads "No space left on device".
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};
