/*
 * Carries out the item rules of a print on two channels, a screen model of 25 by 80 cells with its
 * cursor and scrolling, the printer's line breaking and printout gathering, and line entry from
 * the keyboard. Channel's item methods decide line breaks only through the virtual column, put and
 * lineEnd; ScreenChannel hands these to Terminal's putOnScreen and screenLineEnd, while
 * PrinterChannel keeps its own column and writes through Printer::printerWrite. Terminal changes
 * its cells first and tells its Device afterwards. Console builds its Terminal base before its
 * Printer base, so the Printer can take the Terminal's device by reference.
 */
#include "console/console.h"

#include <algorithm>
#include <cmath>

#include "console/transcript.h"

namespace console {

namespace {
constexpr std::uint8_t keyBell = 7;
constexpr std::uint8_t keyBackspace = 8;
constexpr std::uint8_t keyLineFeed = 10;
constexpr std::uint8_t keyFormFeed = 12;
constexpr std::uint8_t keyReturn = 13;
constexpr std::uint8_t keyCursorRight = 28;
constexpr std::uint8_t keyCursorLeft = 29;
constexpr int printZoneWidth = 14;

// Bytes that act on the screen instead of showing their glyph.
constexpr bool isScreenControl(std::uint8_t byte) {
    return byte == keyBell || byte == keyLineFeed || byte == keyFormFeed || byte == keyReturn ||
           byte == keyCursorRight || byte == keyCursorLeft;
}
constexpr int lastScrollingRow = 24;
}  // namespace

// ---- Channel: the item rules of a print ----

void Channel::fitOrEndLine(std::size_t length) {
    // An item that would run past column 80 starts a new line, unless the cursor already stands at
    // column 1, where a long item is left to put. Example: at column 75 an item of 7 bytes would
    // end at 81 and ends the line first; one of 6 ends at 80 and stays.
    if (column() != 1 && column() + static_cast<int>(length) - 1 > lineWidth) lineEnd();
}

Channel& Channel::text(std::string_view bytes) {
    fitOrEndLine(bytes.size());
    put(bytes);
    return *this;
}

Channel& Channel::number(float value) {
    // The trailing blank is part of the item, so the fit check counts it.
    const std::string item = files::numberText(value) + " ";
    fitOrEndLine(item.size());
    put(item);
    return *this;
}

Channel& Channel::zone() {
    const int c = column() - 1;
    // c is the zero-based column; zones start at columns 1, 15, 29, 43, 57 and 71. Example: column
    // 20 gives c 19, count 14 - 5 = 9, reaching column 29.
    const int count = printZoneWidth - c % printZoneWidth;
    // From column 71 the next zone would be 85, so the line ends instead of putting blanks.
    if (column() + count > lineWidth) {
        lineEnd();
        return *this;
    }
    put(std::string(static_cast<std::size_t>(count), ' '));
    return *this;
}

Channel& Channel::tab(int n) {
    // Past column n, a new line and n - 1 blanks reach column n; at column n nothing happens.
    if (column() > n) {
        lineEnd();
        put(std::string(static_cast<std::size_t>(n - 1), ' '));
    } else if (column() < n) {
        put(std::string(static_cast<std::size_t>(n - column()), ' '));
    }
    return *this;
}

Channel& Channel::endLine() {
    lineEnd();
    return *this;
}

class ScreenChannel final : public Channel {
public:
    explicit ScreenChannel(Terminal& terminal) : terminal_(terminal) {}
    // The screen channel reads the terminal's own cursor, so locate and printing share one
    // position.
    int column() const override { return terminal_.cursorColumn(); }

protected:
    void put(std::string_view bytes) override { terminal_.putOnScreen(bytes); }
    void lineEnd() override { terminal_.screenLineEnd(); }

private:
    Terminal& terminal_;
};

// The printer channel: each print goes to the device at once, in the code
// page, with CR LF line ends; the device decides when the bytes reach the
// printer.
class PrinterChannel final : public Channel {
public:
    explicit PrinterChannel(Printer& printer) : printer_(printer) {}
    int column() const override { return column_; }

protected:
    // Bytes that would stand beyond the last column start a new line.
    void put(std::string_view bytes) override;
    void lineEnd() override {
        // The printer's line end is CR LF, and its column starts again at 1.
        printer_.printerWrite("\r\n");
        column_ = 1;
    }

private:
    Printer& printer_;
    int column_ = 1;
};

// ---- Console ----

Terminal::Terminal(std::unique_ptr<Device> device, CodePage codePage)
    : device_(std::move(device)), codePage_(codePage), screenChannel_(std::make_unique<ScreenChannel>(*this)) {
    // The device is attached once, here, after the cells and the screen channel exist.
    device_->attach(*this);
}

Terminal::~Terminal() = default;

Printer::Printer(Device& device, CodePage codePage)
    : device_(device), codePage_(codePage), printerChannel_(std::make_unique<PrinterChannel>(*this)) {}

Printer::~Printer() = default;

// Printer shares the device the Terminal base owns; it does not own it.
Console::Console(std::unique_ptr<Device> device, CodePage codePage, files::FilePlaces places)
    : Terminal(std::move(device), codePage),
      Printer(Terminal::device(), codePage),
      files::TextFiles(std::move(places)) {}

Channel& Terminal::screen() { return *screenChannel_; }
Channel& Printer::printer() { return *printerChannel_; }

// Rows and columns are 1-based.
const Cell& Terminal::cell(int row, int column) const { return cells_[row - 1][column - 1]; }

std::string Terminal::rowText(int row) const {
    std::string text;
    // All 80 bytes of the row, trailing blanks included.
    for (int c = 0; c < screenColumns; ++c) text += static_cast<char>(cells_[row - 1][c].byte);
    return text;
}

void Terminal::clearScreen() {
    // Every cell becomes a blank in the current colours, then the cursor goes home.
    std::fill(std::begin(cells_[0]), std::end(cells_[0]), Cell{' ', foreground_, background_});
    for (int r = 1; r < screenRows; ++r) std::copy(std::begin(cells_[0]), std::end(cells_[0]), cells_[r]);
    device_->cleared();
    row_ = 1;
    column_ = 1;
}

void Terminal::locate(int row, int column) {
    // Column 81, where a full row leaves the cursor, is rejected here; callers cap it at 80.
    if (row < 1 || row > screenRows || column < 1 || column > screenColumns)
        files::fail(files::error::illegalFunctionCall, "cursor position");
    device_->located(row, column);
    row_ = row;
    column_ = column;
}

void Terminal::setColours(int foreground, int background) {
    // Only the low three bits are kept: 9 becomes 1.
    foreground_ = static_cast<std::uint8_t>(foreground & 7);
    background_ = static_cast<std::uint8_t>(background & 7);
}

void Terminal::beep() { device_->beeped(); }

void Terminal::scrollUp() {
    // Rows 2..24 move up to 1..23 and row 24 is blanked; row 25 never scrolls.
    std::copy(&cells_[1][0], &cells_[lastScrollingRow][0], &cells_[0][0]);
    std::fill(std::begin(cells_[lastScrollingRow - 1]), std::end(cells_[lastScrollingRow - 1]),
              Cell{' ', foreground_, background_});
    device_->scrolled();
}

void Terminal::screenLineEnd() {
    column_ = 1;
    // At row 24, or at row 25 after a locate, the cursor is put on row 24 and the screen scrolls.
    if (row_ < lastScrollingRow) {
        ++row_;
        device_->endedLine();
    } else {
        row_ = lastScrollingRow;
        scrollUp();
        device_->endedLine();
    }
}

void Terminal::putOnScreen(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        // These bytes act instead of showing a glyph; LF and CR each end a line, so CR LF gives
        // two line ends.
        if (isScreenControl(byte)) {
            bytes.remove_prefix(1);
            switch (byte) {
            case keyBell: beep(); break;
            case keyFormFeed: clearScreen(); break;
            case keyCursorRight:
                if (column_ < screenColumns) locate(row_, column_ + 1);
                break;
            case keyCursorLeft:
                // From column 81 this steps to 80.
                if (column_ > 1) locate(row_, std::min(column_ - 1, screenColumns));
                break;
            default: screenLineEnd(); break;  // line feed, return
            }
            continue;
        }
        // A cursor left at column 81 wraps only when the next glyph comes, so text ending in
        // column 80 does not scroll by itself.
        if (column_ > screenColumns) screenLineEnd();
        // The glyphs up to the next control byte or the end of the row, shown as one run.
        const std::size_t room = static_cast<std::size_t>(screenColumns + 1 - column_);
        std::size_t length = 1;
        // The run stops at the row's end: at column 75 room is 6.
        while (length < bytes.size() && length < room && !isScreenControl(static_cast<std::uint8_t>(bytes[length])))
            ++length;
        const std::string_view run = bytes.substr(0, length);
        Cell* cell = &cells_[row_ - 1][column_ - 1];
        for (const char glyph : run) *cell++ = Cell{static_cast<std::uint8_t>(glyph), foreground_, background_};
        // The device gets the run after the cells hold it; a run filling the row leaves the column
        // at 81.
        device_->shownText(row_, column_, run, foreground_, background_);
        column_ += static_cast<int>(length);
        bytes.remove_prefix(length);
    }
}

void Printer::formFeed() { printerWrite("\f"); }

void Printer::printerWrite(std::string_view bytes) {
    device_.printerWrite(bytes);
    // The printout copy gets the same bytes as UTF-8, with CR, LF and form feed kept as
    // themselves.
    if (printout_) appendGlyphsUtf8(*printout_, codePage_, bytes, ControlBytes::kept);
}

void Printer::beginPrintout() {
    // Without a copy nothing is gathered, since printerWrite only appends while printout_ holds a
    // value.
    if (!printoutCopy_) return;
    printout_.emplace();
    // Room for a printed year (about 80 KB) from the start: no copies as it grows.
    printout_->reserve(std::size_t{1} << 17);
}

void Printer::endPrintout(std::string_view title) {
    if (!printout_) return;
    // The text is moved out and printout_ cleared before take, so later writes are no longer
    // gathered.
    std::string text = std::move(*printout_);
    printout_.reset();
    printoutCopy_->take(title, std::move(text));
}

std::uint8_t Terminal::readKey() {
    // The device is told the cursor position, capped at column 80.
    device_->waitingForKey(row_, std::min(column_, screenColumns));
    return device_->readKey();
}

std::optional<std::uint8_t> Terminal::pollKey() {
    device_->waitingForKey(row_, std::min(column_, screenColumns));
    return device_->pollKey();
}

void Terminal::waitForKey() {
    while (!pollKey()) {
    }
}

std::string Terminal::readEditedLine() {
    std::string line;
    for (;;) {
        const std::uint8_t key = readKey();
        // Return ends the line, and the echo ends with a line end.
        if (key == keyReturn) break;
        if (key == keyBackspace) {
            if (!line.empty()) {
                line.pop_back();
                // Step back over the echoed character and blank it.
                if (column_ > 1) {
                    // Steps left, overwrites with a blank, which moves the cursor right, and steps
                    // back. From column 81 this blanks column 80 and leaves the cursor there.
                    locate(row_, std::min(column_ - 1, screenColumns));
                    putOnScreen(" ");
                    locate(row_, column_ - 1);
                }
            }
            continue;
        }
        // Other control keys, the cursor keys among them, are dropped; bytes from 0x80 up are
        // kept.
        if (key < 0x20) continue;
        line += static_cast<char>(key);
        putOnScreen(std::string_view(reinterpret_cast<const char*>(&key), 1));
    }
    screenLineEnd();
    return line;
}

namespace {
// Splits a typed answer into items at commas; a quoted item may hold commas.
// Empty when the quoting is broken.
std::optional<std::vector<std::string>> answerItems(std::string_view answer, std::vector<bool>& quoted) {
    // Spaces before an item are skipped and trailing spaces of an unquoted item trimmed. A quote
    // missing its close takes the rest of the answer; after a close quote only spaces may come
    // before a comma or the end. Example: "a,b" , c gives a,b (quoted) and c; an answer ending in
    // a comma gives a last empty item.
    std::vector<std::string> items;
    std::size_t i = 0;
    for (;;) {
        while (i < answer.size() && answer[i] == ' ') ++i;
        std::string item;
        bool isQuoted = false;
        if (i < answer.size() && answer[i] == '"') {
            isQuoted = true;
            const auto close = answer.find('"', i + 1);
            if (close == std::string_view::npos) {
                item = std::string(answer.substr(i + 1));
                i = answer.size();
            } else {
                item = std::string(answer.substr(i + 1, close - i - 1));
                i = close + 1;
                while (i < answer.size() && answer[i] == ' ') ++i;
                if (i < answer.size() && answer[i] != ',') return std::nullopt;
            }
        } else {
            while (i < answer.size() && answer[i] != ',') item += answer[i++];
            while (!item.empty() && item.back() == ' ') item.pop_back();
        }
        items.push_back(item);
        // quoted grows with items, one flag per item.
        quoted.push_back(isQuoted);
        if (i >= answer.size()) break;
        ++i;  // the comma
    }
    return items;
}
}  // namespace

float Terminal::inputNumber(std::string_view prompt) {
    for (;;) {
        screen().text(prompt).text("? ");
        const std::string answer = readEditedLine();
        std::vector<bool> quoted;
        const auto items = answerItems(answer, quoted);
        // Only one unquoted item that parses is accepted; a quoted number or a second item asks
        // again.
        if (items && items->size() == 1 && !quoted[0]) {
            if (const auto value = files::parseNumber((*items)[0])) {
                // An infinite value reports Overflow and asks again.
                if (std::isinf(*value)) {
                    screen().text("Overflow").endLine();
                    continue;
                }
                return *value;
            }
        }
        screen().text("?Redo from start").endLine();
    }
}

std::string Terminal::inputText(std::string_view prompt) {
    for (;;) {
        screen().text(prompt).text("? ");
        const std::string answer = readEditedLine();
        std::vector<bool> quoted;
        const auto items = answerItems(answer, quoted);
        // One item, quoted or not; a comma outside quotes asks again.
        if (items && items->size() == 1) return (*items)[0];
        screen().text("?Redo from start").endLine();
    }
}

void Terminal::setNumLock() {
    // Num Lock only goes on, and the device hears of it once.
    if (numLock_) return;
    numLock_ = true;
    device_->numLockChanged(true);
}

void Terminal::setHebrewSwitch(bool on) {
    // Every call is passed on, even one that does not change the switch.
    hebrewSwitch_ = on;
    device_->hebrewSwitchChanged(on);
}

// ---- The printer channel's line breaks ----

void PrinterChannel::put(std::string_view bytes) {
    // Fast path: the bytes end by column 80. Example: at column 75 six bytes fit and leave the
    // column at 81.
    if (column_ + static_cast<int>(bytes.size()) <= lineWidth + 1) {
        column_ += static_cast<int>(bytes.size());
        printer_.printerWrite(bytes);
        return;
    }
    std::string out;
    while (!bytes.empty()) {
        // A line break is written only before more bytes, so a put ending in column 80 leaves
        // column 81 and the next put starts with CR LF. The pieces are gathered and written once.
        if (column_ > lineWidth) {
            out += "\r\n";
            column_ = 1;
        }
        const std::size_t fits = std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(lineWidth + 1 - column_));
        out += bytes.substr(0, fits);
        column_ += static_cast<int>(fits);
        bytes.remove_prefix(fits);
    }
    printer_.printerWrite(out);
}

}  // namespace console
