#include "run/standard_error_capture.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace korvex::run {
namespace {

void flushStandardError() {
    std::cerr.flush();
    std::fflush(stderr);
}

}  // namespace

StandardErrorCapture::StandardErrorCapture() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    flushStandardError();
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    ::close(ends[1]);
    // Drains the pipe until the stream is handed back, so that no writer
    // ever waits on a full pipe.
    reader_ = std::thread([this, in = ends[0]] {
        char block[4096];
        for (;;) {
            const ssize_t got = ::read(in, block, sizeof block);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            text_.append(block, static_cast<size_t>(got));
        }
        ::close(in);
    });
}

StandardErrorCapture::~StandardErrorCapture() { finish(); }

std::string StandardErrorCapture::finish() {
    if (saved_ < 0) return {};
    flushStandardError();
    ::dup2(saved_, STDERR_FILENO);  // closes the pipe's last writing end
    ::close(saved_);
    saved_ = -1;
    reader_.join();
    // A write that failed (the engine's stream, a closed pipe) leaves the
    // streams in error, which would silence every later message.
    std::cerr.clear();
    std::clearerr(stderr);
    return std::move(text_);
}

}  // namespace korvex::run
