// The in-memory realisation, for tests: scripted keys, the 25x80 cells, the
// transcript, beeps counted, printer bytes captured, files in a temporary folder.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/transcript.h"

namespace console {

class MemoryDevice final : public Device {
public:
    explicit MemoryDevice(CodePage page) : transcript_(page) {}

    void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) override;
    void endedLine() override;
    void scrolled() override { ++scrolls; }
    void cleared() override;
    void located(int row, int column) override;
    void beeped() override { ++beeps; }
    std::uint8_t readKey() override;
    std::optional<std::uint8_t> pollKey() override { return readKey(); }
    void printerWrite(std::string_view bytes) override { printerBytes += bytes; }
    void numLockChanged(bool on) override { numLockOn = on; }
    void hebrewSwitchChanged(bool on) override { hebrewSwitch.push_back(on); }
    bool hasHebrewDisplay() const override { return hebrewDisplay; }

    std::deque<std::uint8_t> keys;  // bytes of the code page, Enter is 13
    std::string transcript;         // UTF-8
    std::string printerBytes;       // as sent, in the code page
    int beeps = 0;
    int scrolls = 0;
    int clears = 0;
    bool numLockOn = false;
    bool hebrewDisplay = true;
    std::vector<bool> hebrewSwitch;  // every setting of the switch

private:
    Transcript transcript_;
};

// A console over a MemoryDevice and a fresh temporary folder, removed at the end.
class MemoryConsole {
public:
    explicit MemoryConsole(CodePage page = CodePage::pc437, bool hebrewDisplay = true);
    ~MemoryConsole();

    Console& console() { return *console_; }
    MemoryDevice& device() { return *device_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Queue keys: each byte is one key (use "\r" for Enter).
    void type(std::string_view keys);
    void writeFile(std::string_view name, std::string_view bytes) const;
    std::string readFile(std::string_view name) const;
    // The screen rows as text, trailing blanks cut.
    std::string screenRow(int row) const;

private:
    std::filesystem::path folder_;
    MemoryDevice* device_ = nullptr;
    std::unique_ptr<Console> console_;
};

}  // namespace console
