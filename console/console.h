// Console services shared by the four programs, in rooms: the Terminal (an
// 80x25 text screen, the keyboard, number entry, the Num Lock and
// Hebrew-display settings), the Printer (the printer channel and the copy of
// whole printouts), from the files room the programs' text files, and the
// RunReport (exit status, notes). The Console a program's main builds offers
// all four.
//
// Text is held as bytes of the PC character set (one byte, one screen cell):
// code page 437 for the English programs, 862 for the Hebrew ones. The
// realisations (terminal, stream, in-memory) differ only in their Device; the
// terminal and the stream, and the running of a program, are console_program's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/code_page.h"
#include "files/failure.h"
#include "files/text_files.h"
#include "files/number_form.h"
#include "console/printout_copy.h"
#include "console/text.h"

namespace console {

// One screen cell: a byte of the code page and its colours (0 black .. 7 white).
struct Cell {
    std::uint8_t byte = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
inline constexpr int lineWidth = 80;

// What a realisation does with the events of the screen model, the keys, the
// printer bytes and the machine bytes.
class Device {
public:
    virtual ~Device() = default;

    // Screen events, after the cell model has changed.
    virtual void shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) = 0;
    virtual void endedLine() = 0;  // a line end (the cursor went down or the screen scrolled)
    virtual void scrolled() = 0;   // rows 1..24 moved up by one
    virtual void cleared() = 0;
    virtual void located(int row, int column) = 0;
    virtual void beeped() = 0;

    // The terminal this device shows; called once, when the console is made.
    virtual void attach(const class Terminal&) {}
    // Before each key wait: where the cursor stands.
    virtual void waitingForKey(int /*row*/, int /*column*/) {}

    // Keys, as bytes of the code page. Both block when the device has no key
    // yet, except pollKey of an interactive device. Running out of keys where
    // one is needed is error 62.
    virtual std::uint8_t readKey() = 0;
    virtual std::optional<std::uint8_t> pollKey() = 0;

    virtual void printerWrite(std::string_view bytes) = 0;
    // Sends what the realisation still holds (printed bytes, transcript); a
    // failing printer write fails here as it would have at the write.
    virtual void flush() {}

    // The keyboard's Num Lock and the Hebrew display's switch, as set.
    virtual void numLockChanged(bool on) = 0;
    virtual void hebrewSwitchChanged(bool on) = 0;
    // Whether the device can show Hebrew now; asked afresh each time.
    virtual bool hasHebrewDisplay() const = 0;
};

// An output channel with the item rules of a print: texts, numbers, print
// zones of 14 columns, tabs and line ends, on a line of 80 columns.
class Channel {
public:
    virtual ~Channel() = default;
    Channel& text(std::string_view bytes);
    Channel& number(float value);  // number form and one blank after it
    Channel& zone();               // to the next print zone
    Channel& tab(int column);
    Channel& endLine();
    virtual int column() const = 0;

protected:
    virtual void put(std::string_view bytes) = 0;
    virtual void lineEnd() = 0;

private:
    void fitOrEndLine(std::size_t length);
};

// The screen and the keyboard, with the keyboard's and the display's
// settings: what the dialogs and pagers use.
class Terminal {
public:
    Terminal(std::unique_ptr<Device> device, CodePage codePage);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    CodePage codePage() const { return codePage_; }
    Device& device() { return *device_; }

    // Screen
    void clearScreen();
    void locate(int row, int column);
    void setColours(int foreground, int background);
    void beep();
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    Channel& screen();
    const Cell& cell(int row, int column) const;
    std::string rowText(int row) const;  // the bytes of one row

    // Keyboard
    std::uint8_t readKey();
    std::optional<std::uint8_t> pollKey();
    void waitForKey();  // pollKey until a key comes; the key is discarded
    float inputNumber(std::string_view prompt);
    std::string inputText(std::string_view prompt);

    // Keyboard and display settings
    void setNumLock();  // Num Lock on; the device is told once
    bool numLock() const { return numLock_; }
    // The Hebrew display: whether the device can show it, and its switch
    // (every setting is passed on to the device).
    bool hebrewDisplay() const { return device_->hasHebrewDisplay(); }
    bool hebrewSwitch() const { return hebrewSwitch_; }
    void setHebrewSwitch(bool on);

private:
    friend class ScreenChannel;
    void putOnScreen(std::string_view bytes);
    void screenLineEnd();
    void scrollUp();
    std::string readEditedLine();

    std::unique_ptr<Device> device_;
    CodePage codePage_;
    Cell cells_[screenRows][screenColumns];
    int row_ = 1;
    int column_ = 1;  // 81 after a text that ended in column 80
    std::uint8_t foreground_ = 7;
    std::uint8_t background_ = 0;
    std::unique_ptr<Channel> screenChannel_;
    bool numLock_ = false;
    bool hebrewSwitch_ = false;
};

// The printer: its channel, page ends and the copy of whole printouts.
class Printer {
public:
    Printer(Device& device, CodePage codePage);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    Channel& printer();
    void formFeed();
    // Where whole printouts also go (a PDF file); none unless the program sets one.
    void setPrintoutCopy(PrintoutCopy* copy) { printoutCopy_ = copy; }
    // Everything printed from beginPrintout to endPrintout also goes to the
    // printout copy, complete, at endPrintout; without a copy both do nothing.
    void beginPrintout();
    void endPrintout(std::string_view title);

private:
    friend class PrinterChannel;
    void printerWrite(std::string_view bytes);

    Device& device_;
    CodePage codePage_;
    std::unique_ptr<Channel> printerChannel_;
    PrintoutCopy* printoutCopy_ = nullptr;
    std::optional<std::string> printout_;  // the printout being gathered for the copy, in UTF-8
};

// What a run reports when it is over: its exit status and the lines for
// standard error. The flows that may refuse to run or leave a note take it.
class RunReport {
public:
    // The exit status of a run that ends normally: 0, or what the program set
    // (1 for a refusal to run, such as missing Hebrew display support).
    void setExitStatus(int status) { exitStatus_ = status; }
    int exitStatus() const { return exitStatus_; }

    // Lines for standard error once the run is over and the screen is left
    // (a note the user should read, not a failure).
    void noteAfterRun(std::string line) { notes_.push_back(std::move(line)); }
    const std::vector<std::string>& notesAfterRun() const { return notes_; }

private:
    int exitStatus_ = 0;
    std::vector<std::string> notes_;
};

// The rooms a program runs with, which its main builds: the terminal, the
// printer, the text files (the files room's TextFiles) and the run's report.
// A flow takes only the rooms it uses.
class Console : public Terminal, public Printer, public files::TextFiles, public RunReport {
public:
    Console(std::unique_ptr<Device> device, CodePage codePage, files::FilePlaces places);

    // Sends whatever the device still holds; see Device::flush.
    void flush() { device().flush(); }
};

}  // namespace console
