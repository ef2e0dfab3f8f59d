// The stream realisation, used when stdin or stdout is not a terminal: stdin
// is the keystroke stream (UTF-8, decoded into the code page as typed keys
// are), stdout gets a plain UTF-8 transcript of the screen. Running out of
// keystrokes where a key or a line is needed is error 62. SIGPIPE is ignored:
// when the transcript's reader goes away the program runs on without one.
#pragma once

#include <filesystem>

#include "console/console.h"
#include "console/printer_file.h"
#include "console/transcript.h"

namespace console {

class StreamDevice final : public Device {
public:
    StreamDevice(CodePage page, std::filesystem::path folder, int input = 0, int output = 1);

    void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) override;
    void endedLine() override { emit(transcript_.lineEnd()); }
    void scrolled() override {}
    void cleared() override { emit(transcript_.cleared()); }
    void located(int, int column) override { emit(transcript_.located(column)); }
    void beeped() override {}
    std::uint8_t readKey() override;
    std::optional<std::uint8_t> pollKey() override { return readKey(); }
    void printerWrite(std::string_view bytes) override { printer_.write(bytes); }
    void numLockChanged(bool) override {}
    void hebrewSwitchChanged(bool) override {}
    bool hasHebrewDisplay() const override { return true; }

private:
    void emit(const std::string& text);
    int nextByte();  // -1 at the end of the stream
    CodePage page_;
    int input_;
    int output_;
    Transcript transcript_;
    PrinterFile printer_;
    int pushedBack_ = -1;
    bool noReader_ = false;  // the transcript's reader went away (EPIPE)
};

}  // namespace console
