// The terminal realisation: an 80x25 screen at the top-left of a VT/ANSI
// terminal in UTF-8, raw keys, SGR colours, the bell, rows scrolled off the
// top kept in the terminal's scrollback, no alternate screen. The terminal is
// restored on every way out, and repainted from the cells after a resize or
// after Ctrl-Z and fg.
#pragma once

#include <filesystem>
#include <string>

#include "console/console.h"
#include "printing/printer_file.h"

namespace console {

class TerminalDevice final : public Device {
public:
    // Takes over the terminal on stdin/stdout; fails with a message when it is
    // smaller than 80x25 (the message says so).
    TerminalDevice(CodePage page, std::filesystem::path folder);
    ~TerminalDevice() override;

    // Whether stdin and stdout are both terminals.
    static bool available();
    // Empty when the terminal is large enough, else the refusal message.
    static std::string sizeProblem();

    void attach(const Terminal& terminal) override { console_ = &terminal; }
    void waitingForKey(int row, int column) override;
    void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) override;
    void endedLine() override {}
    void scrolled() override;
    void cleared() override;
    void located(int, int) override {}
    void beeped() override;
    std::uint8_t readKey() override;
    std::optional<std::uint8_t> pollKey() override;
    void printerWrite(std::string_view bytes) override { printer_.write(bytes); }
    void flush() override {
        printer_.flush();
        sendOutput();
    }
    void numLockChanged(bool on) override;
    void hebrewSwitchChanged(bool on) override;
    bool hasHebrewDisplay() const override;

    // Leaves the cursor below the last row used and restores the terminal.
    void finish(int cursorRow);

private:
    void write(std::string_view text);
    void sendOutput();
    void moveTo(int row, int column);
    void setAttributes(std::uint8_t fg, std::uint8_t bg);
    void repaintRow(int row);
    void repaint();
    void handleSignals();
    std::optional<std::uint8_t> nextKey(int timeoutMilliseconds);
    int readByte(int timeoutMilliseconds);

    CodePage page_;
    printing::PrinterFile printer_;
    const Terminal* console_ = nullptr;
    std::string out_;
    int attributes_ = -1;  // fg * 8 + bg last sent, -1 unknown
    std::string pending_;  // bytes read ahead
};

}  // namespace console
