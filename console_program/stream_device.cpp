#include "console_program/stream_device.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/system_error.h"

namespace console {

namespace {
constexpr std::string_view transcriptName = "standard output";
}  // namespace

StreamDevice::StreamDevice(CodePage page, std::filesystem::path folder, int input, int output)
    : page_(page), input_(input), output_(output), transcript_(page), printer_(page, std::move(folder)) {
    // A reader of the transcript that goes away (`converter < keys | head -1`)
    // must not kill the program: the write then fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
}

// What is still held goes out; the printer file sends its own bytes itself.
// A failure here can no longer be reported: runProgram flushes before.
StreamDevice::~StreamDevice() { sendHeld(); }

void StreamDevice::shownText(int, int, std::string_view bytes, std::uint8_t, std::uint8_t) {
    transcript_.text(held_, bytes);
    if (held_.size() >= transcriptBlock) sendTranscript();
}

int StreamDevice::nextByte() {
    if (pushedBack_ >= 0) {
        const int byte = pushedBack_;
        pushedBack_ = -1;
        return byte;
    }
    if (keysAt_ == keysEnd_) {
        // Whoever reads the transcript sees the question before its answer
        // is awaited.
        sendTranscript();
        const ssize_t n = files::retryInterrupted([&] { return ::read(input_, keys_.data(), keys_.size()); });
        if (n <= 0) return -1;
        keysAt_ = 0;
        keysEnd_ = static_cast<std::size_t>(n);
    }
    return keys_[keysAt_++];
}

// A key is decoded from the UTF-8 of the keystrokes: CR LF and a lone LF
// are Enter, DEL is Backspace, and a character the code page lacks is passed
// over.
std::uint8_t StreamDevice::readKey() {
    Utf8Decoder decoder;
    for (;;) {
        const int byte = nextByte();
        if (byte < 0) files::fail(files::error::inputPastEnd, "no more keystrokes on standard input");
        const auto codePoint = decoder.feed(static_cast<std::uint8_t>(byte));
        if (!codePoint) continue;
        switch (*codePoint) {
        case U'\r': {
            // CR LF is one line end.
            const int next = nextByte();
            if (next >= 0 && next != '\n') pushedBack_ = next;
            return 13;
        }
        case U'\n': return 13;
        case 0x7F: return 8;
        default: break;
        }
        if (*codePoint < 0x20) return static_cast<std::uint8_t>(*codePoint);
        if (const auto key = fromUnicode(page_, *codePoint)) return *key;
        // A character the code page lacks is passed over.
    }
}

void StreamDevice::flush() {
    sendTranscript();
    printer_.flush();
}

void StreamDevice::sendTranscript() {
    if (const int problem = sendHeld(); problem != 0)
        files::fail(files::fileErrorNumber(problem), files::systemReason(transcriptName, problem));
}

int StreamDevice::sendHeld() {
    std::string_view rest = held_;
    int problem = 0;
    // Its own loop rather than writeAllBytes: an output left non-blocking is
    // waited for, and a vanished reader ends the transcript, not the run.
    while (!noReader_ && !rest.empty()) {
        const ssize_t n = files::retryInterrupted([&] { return ::write(output_, rest.data(), rest.size()); });
        if (n < 0) {
            if (errno == EAGAIN) {
                // Standard output left non-blocking by another program: wait.
                pollfd ready{output_, POLLOUT, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            // No transcript reader (EPIPE): the run goes on to its normal end
            // without a transcript. Any other failure is reported once.
            if (errno != EPIPE) problem = errno;
            noReader_ = true;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    held_.clear();
    return problem;
}

}  // namespace console
