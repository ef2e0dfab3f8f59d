#include "console_program/terminal_device.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <langinfo.h>
#include <clocale>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/ending_signals.h"

namespace console {

namespace {
// State the signal handlers need: plain data only.
termios savedTermios;
volatile sig_atomic_t terminalTaken = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;
volatile sig_atomic_t bidiEngaged = 0;
termios rawTermios;

// Resetting the scroll region homes the cursor, so the cursor is saved around it.
constexpr char restoreSequence[] =
    "\x1b[0m\x1b"
    "7\x1b[r\x1b"
    "8\x1b[?25h";
constexpr char bidiRestoreSequence[] = "\x1b[8h\x1b[0 k";

// A failure is passed over: there is nowhere left to tell of it.
void writeAll(const char* text, std::size_t length) {
    files::writeAllBytes(STDOUT_FILENO, std::string_view(text, length));
}

// Safe to call from a signal handler, and more than once.
void restoreTerminal() {
    if (!terminalTaken) return;
    writeAll(restoreSequence, sizeof restoreSequence - 1);
    if (bidiEngaged) writeAll(bidiRestoreSequence, sizeof bidiRestoreSequence - 1);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTermios);
}

// The last step of a signal that ends the program.
void restoreOnEnding() {
    restoreTerminal();
    writeAll("\r\n", 2);
    terminalTaken = 0;
}

void onStop(int) {
    const int saved = errno;
    restoreTerminal();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    errno = saved;
}

void onContinue(int) {
    const int saved = errno;
    std::signal(SIGTSTP, onStop);
    if (terminalTaken) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &rawTermios);
    resumed = 1;
    errno = saved;
}

void onResize(int) { resized = 1; }

void install(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // reads are interrupted so that a resize is seen at once
    ::sigaction(signalNumber, &action, nullptr);
}

// PC colour numbers to ANSI ones (PC: blue 1, red 4; ANSI: red 1, blue 4).
constexpr int ansiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int escapeKey = 27;
constexpr int sequenceWaitMilliseconds = 40;
constexpr int pollWaitMilliseconds = 50;
}  // namespace

bool TerminalDevice::available() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

std::string TerminalDevice::sizeProblem() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return {};
    if (size.ws_col >= screenColumns && size.ws_row >= screenRows) return {};
    return "This program needs a terminal of at least 80 columns and 25 rows; this one has " +
           std::to_string(size.ws_col) + " columns and " + std::to_string(size.ws_row) + " rows.";
}

TerminalDevice::TerminalDevice(CodePage page, std::filesystem::path folder)
    : page_(page), printer_(page, std::move(folder)) {
    std::setlocale(LC_CTYPE, "");
    ::tcgetattr(STDIN_FILENO, &savedTermios);
    rawTermios = savedTermios;
    rawTermios.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    rawTermios.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    rawTermios.c_cc[VMIN] = 1;
    rawTermios.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &rawTermios);
    terminalTaken = 1;
    files::ending::setLastStep(restoreOnEnding);
    files::ending::install();
    install(SIGTSTP, onStop);
    install(SIGCONT, onContinue);
    install(SIGWINCH, onResize);
    // The screen's 25 rows scroll as one region at the top of the terminal.
    write("\x1b[1;25r\x1b[0m");
    sendOutput();
}

TerminalDevice::~TerminalDevice() {
    sendOutput();
    restoreTerminal();
    terminalTaken = 0;
}

void TerminalDevice::finish(int cursorRow) {
    // Below whatever the screen shows, so that nothing shown is overwritten.
    int lastRow = cursorRow;
    if (console_)
        for (int row = screenRows; row > lastRow; --row)
            if (console_->rowText(row).find_first_not_of(' ') != std::string::npos) {
                lastRow = row;
                break;
            }
    moveTo(lastRow, 1);
    write("\x1b[0m\r\n");
    sendOutput();
    restoreTerminal();
    terminalTaken = 0;
}

bool TerminalDevice::hasHebrewDisplay() const {
    const char* codeset = ::nl_langinfo(CODESET);
    return codeset && std::strcmp(codeset, "UTF-8") == 0;
}

void TerminalDevice::write(std::string_view text) { out_ += text; }

void TerminalDevice::sendOutput() {
    writeAll(out_.data(), out_.size());
    out_.clear();
}

void TerminalDevice::moveTo(int row, int column) {
    write("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void TerminalDevice::setAttributes(std::uint8_t fg, std::uint8_t bg) {
    const int wanted = fg * 8 + bg;
    if (wanted == attributes_) return;
    attributes_ = wanted;
    if (fg == 7 && bg == 0)
        write("\x1b[0m");
    else if (fg == 0 && bg == 7)
        write("\x1b[0;7m");  // black on white: reverse video
    else
        write("\x1b[0;" + std::to_string(30 + ansiColour[fg]) + ";" + std::to_string(40 + ansiColour[bg]) + "m");
}

void TerminalDevice::shownText(int row, int column, std::string_view bytes, std::uint8_t fg, std::uint8_t bg) {
    moveTo(row, column);
    setAttributes(fg, bg);
    appendGlyphsUtf8(out_, page_, bytes);
    if (out_.size() > 4096) sendOutput();
}

void TerminalDevice::repaintRow(int row) {
    if (!console_) return;
    moveTo(row, 1);
    for (int c = 1; c <= screenColumns; ++c) {
        const Cell& cell = console_->cell(row, c);
        setAttributes(cell.foreground, cell.background);
        std::string glyph;
        appendUtf8(glyph, toUnicode(page_, cell.byte));
        write(glyph);
    }
}

void TerminalDevice::repaint() {
    write("\x1b[0m\x1b[1;25r\x1b[H\x1b[2J");
    attributes_ = -1;
    for (int row = 1; row <= screenRows; ++row) repaintRow(row);
}

void TerminalDevice::scrolled() {
    // A line feed at the foot of the region moves the top row into the
    // scrollback; rows 24 and 25 are then drawn again from the cells, as the
    // screen's row 25 does not scroll.
    setAttributes(7, 0);
    moveTo(screenRows, 1);
    write("\n");
    repaintRow(screenRows - 1);
    repaintRow(screenRows);
}

void TerminalDevice::cleared() {
    attributes_ = -1;
    write("\x1b[0m\x1b[H\x1b[2J");
}

void TerminalDevice::beeped() { write("\a"); }

void TerminalDevice::numLockChanged(bool on) { write(on ? "\x1b>" : "\x1b="); }

void TerminalDevice::hebrewSwitchChanged(bool on) {
    // Explicit bidirectional mode keeps a terminal from reversing our
    // visual-order lines again; the implicit mode is the default.
    bidiEngaged = on;
    write(on ? "\x1b[8l\x1b[1 k" : "\x1b[8h\x1b[0 k");
    sendOutput();
}

void TerminalDevice::waitingForKey(int row, int column) {
    moveTo(row, column);
    flush();
}

void TerminalDevice::handleSignals() {
    if (resized || resumed) {
        resized = 0;
        resumed = 0;
        write("\x1b>");
        repaint();
        sendOutput();
    }
}

int TerminalDevice::readByte(int timeoutMilliseconds) {
    if (!pending_.empty()) {
        const int byte = static_cast<unsigned char>(pending_.front());
        pending_.erase(0, 1);
        return byte;
    }
    for (;;) {
        handleSignals();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // Not retryInterrupted: the signal that interrupts the wait (a resize,
        // Ctrl-Z and fg) is handled above before waiting again.
        const int ready = ::poll(&in, 1, timeoutMilliseconds);
        if (ready < 0) {
            if (errno == EINTR) continue;
            files::fail(files::error::deviceIoError, "keyboard");
        }
        if (ready == 0) return -1;
        unsigned char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            files::fail(files::error::deviceIoError, "keyboard");
        }
        if (n == 0) files::fail(files::error::inputPastEnd, "the terminal closed");
        pending_.append(reinterpret_cast<const char*>(buffer + 1), static_cast<std::size_t>(n - 1));
        return buffer[0];
    }
}

std::optional<std::uint8_t> TerminalDevice::nextKey(int timeoutMilliseconds) {
    Utf8Decoder decoder;
    for (;;) {
        const int byte = readByte(timeoutMilliseconds);
        if (byte < 0) return std::nullopt;
        timeoutMilliseconds = -1;  // the rest of a character follows at once
        if (byte == escapeKey) {
            const int next = readByte(sequenceWaitMilliseconds);
            if (next < 0) return static_cast<std::uint8_t>(escapeKey);
            if (next == '[' || next == 'O') {
                // A function or cursor key: its sequence is passed over.
                for (int b = readByte(sequenceWaitMilliseconds); b >= 0; b = readByte(sequenceWaitMilliseconds))
                    if (b >= 0x40 && b <= 0x7E) break;
                beeped();
                sendOutput();
                continue;
            }
            pending_.insert(pending_.begin(), static_cast<char>(next));
            return static_cast<std::uint8_t>(escapeKey);
        }
        const auto codePoint = decoder.feed(static_cast<std::uint8_t>(byte));
        if (!codePoint) continue;
        if (*codePoint == 0x7F) return 8;
        if (*codePoint == U'\n') return 13;
        if (*codePoint < 0x20) return static_cast<std::uint8_t>(*codePoint);
        if (const auto key = fromUnicode(page_, *codePoint)) return *key;
        beeped();  // a character the code page lacks
        sendOutput();
    }
}

std::uint8_t TerminalDevice::readKey() {
    for (;;)
        if (const auto key = nextKey(-1)) return *key;
}

std::optional<std::uint8_t> TerminalDevice::pollKey() { return nextKey(pollWaitMilliseconds); }

}  // namespace console
