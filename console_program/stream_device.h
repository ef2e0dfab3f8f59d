// The stream realisation, used when stdin or stdout is not a terminal: stdin
// is the keystroke stream (UTF-8, decoded into the code page as typed keys
// are), stdout gets a plain UTF-8 transcript of the screen. Running out of
// keystrokes where a key or a line is needed is error 62. The transcript is
// written in blocks: before the program waits for keystrokes, when a block
// is full, at flush() and at the end. SIGPIPE is ignored: when the
// transcript's reader goes away the program runs on without one. Any other
// failing write of the transcript (a full disk) is a failure that ends the
// run; the transcript is not written again after it.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "printing/printer_file.h"
#include "console/transcript.h"

namespace console {

class StreamDevice final : public Device {
public:
    StreamDevice(CodePage page, std::filesystem::path folder, int input = 0, int output = 1);
    ~StreamDevice() override;

    void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) override;
    void endedLine() override { transcript_.lineEnd(held_); }
    void scrolled() override {}
    void cleared() override { transcript_.cleared(held_); }
    void located(int, int column) override { transcript_.located(held_, column); }
    void waitingForKey(int, int) override { printer_.flush(); }
    void beeped() override {}
    std::uint8_t readKey() override;
    std::optional<std::uint8_t> pollKey() override { return readKey(); }
    void printerWrite(std::string_view bytes) override { printer_.write(bytes); }
    void flush() override;
    void numLockChanged(bool) override {}
    void hebrewSwitchChanged(bool) override {}
    bool hasHebrewDisplay() const override { return true; }

private:
    static constexpr std::size_t transcriptBlock = 32768;
    void sendTranscript();  // fails as described above
    int sendHeld();         // 0, or the errno of a failed write other than EPIPE
    int nextByte();         // -1 at the end of the stream
    CodePage page_;
    int input_;
    int output_;
    Transcript transcript_;
    std::string held_;  // transcript not yet written
    printing::PrinterFile printer_;
    std::array<unsigned char, 4096> keys_{};  // keystrokes read ahead
    std::size_t keysAt_ = 0;
    std::size_t keysEnd_ = 0;
    int pushedBack_ = -1;
    bool noReader_ = false;  // the transcript's reader went away (EPIPE), or a write failed
};

}  // namespace console
