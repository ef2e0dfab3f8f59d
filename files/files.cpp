/*
 * Reads and writes the programs' stored text files. Reading loads the whole file into a
 * TextReader, cut at the end mark. Its cursor then walks comma-separated items and CR-ended lines,
 * passing over NUL bytes wherever they fall. Writing goes through a FileInProgress: TextWriter
 * sends CR LF lines to the temporary, and close() adds the end mark, pads to a whole 128-byte
 * block and renames the temporary over the target. Failures go to fail() with an error number and
 * the system's reason, and file names match without regard to ASCII case.
 */
#include "files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix_io.h"
#include "files/ending_signals.h"
#include "files/failure.h"
#include "files/file_in_progress.h"
#include "files/number_form.h"
#include "files/system_error.h"

namespace files {

namespace {
// Only ASCII letters are lowered, without regard to locale, so other bytes compare exactly.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool sameFileName(std::string_view a, std::string_view b) {
    // The four-iterator equal also compares lengths, so "ab" and "abc" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lowered(x) == lowered(y); });
}

std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name, std::error_code& problem) {
    problem.clear();
    const std::filesystem::path exact = folder / std::string(name);
    std::error_code ec;
    // The exact spelling is tried first, which avoids reading the folder in the usual case.
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    std::filesystem::directory_iterator entries(folder, ec);
    // A folder that cannot be opened reports why; a name missing from a readable folder leaves
    // problem clear.
    if (ec) {
        problem = ec;
        return {};
    }
    // increment(ec) reports a failure in ec instead of throwing, and that failure is passed on
    // below.
    for (; entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        // An entry whose type cannot be read is passed over, not reported.
        if (std::error_code entryError;
            entries->is_regular_file(entryError) && sameFileName(entries->path().filename().string(), name))
            return entries->path();
    }
    if (ec) problem = ec;
    return {};
}

std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ignored;
    return findFile(folder, name, ignored);
}

TextReader::TextReader(std::string contents) : data_(std::move(contents)) {
    const auto mark = data_.find(endOfFileMark);
    // Everything from the first end mark on is dropped and never read.
    if (mark != std::string::npos) data_.resize(mark);
}

// The whole file is read with plain system calls, which need none of the
// stream library's set-up.
std::string readStoredFile(const std::filesystem::path& path, std::string_view name) {
    // An empty path is how a lookup says that no file was found; it is reported under the name
    // asked for.
    if (path.empty()) fail(error::fileNotFound, std::string(name));
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) fail(error::deviceIoError, systemReason(path.string(), errno));
    std::optional<std::string> bytes = readAllBytes(descriptor);
    const int saved = errno;
    ::close(descriptor);
    if (!bytes) fail(error::deviceIoError, systemReason(path.string(), saved));
    return std::move(*bytes);
}

std::vector<std::string> fileLines(std::string_view bytes) {
    // Example: a CR LF b CR c LF, the end mark, then d gives the lines a, b and c.
    if (const auto mark = bytes.find(endOfFileMark); mark != std::string_view::npos) bytes = bytes.substr(0, mark);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\0') continue;
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CR LF is one line end, and a lone CR or LF is one each, so an empty line between two LFs
        // is kept.
        if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A last line without an end is kept, and a trailing line end adds no empty line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

TextReader TextReader::open(const std::filesystem::path& path, std::string_view name) {
    return TextReader(readStoredFile(path, name));
}

void TextReader::skipNul() {
    while (at_ < data_.size() && data_[at_] == '\0') ++at_;
}

int TextReader::peek() const {
    std::size_t i = at_;
    while (i < data_.size() && data_[i] == '\0') ++i;
    // The byte is read as unsigned, so a byte above 127 is never taken for -1, the end.
    return i < data_.size() ? static_cast<unsigned char>(data_[i]) : -1;
}

bool TextReader::atEnd() const { return peek() < 0; }

// Only CR ends a line here, unlike fileLines, so an LF without a CR before it stays in the text.
std::string TextReader::readLine() {
    if (atEnd()) fail(error::inputPastEnd);
    std::string line;
    // A longer line comes in pieces of 255 characters, one piece a call.
    while (line.size() < longestLineRead) {
        skipNul();
        if (at_ >= data_.size()) break;
        const char c = data_[at_];
        if (c == '\r') {
            ++at_;
            skipNul();
            // An LF after the CR, with NULs between allowed, belongs to that line end.
            if (at_ < data_.size() && data_[at_] == '\n') ++at_;
            break;
        }
        line += c;
        ++at_;
    }
    return line;
}

std::string TextReader::readTextItem() {
    // skipNul moves at_ past any NULs onto the blank that peek saw, then ++at_ passes it.
    while (peek() == ' ') {
        skipNul();
        ++at_;
    }
    // Blanks alone up to the end count as reading past the end.
    if (atEnd()) fail(error::inputPastEnd);
    std::string item;
    skipNul();
    if (data_[at_] == '"') {
        ++at_;
        for (;;) {
            skipNul();
            // A quote never closed takes the item to the end of the data, line ends included.
            if (at_ >= data_.size()) return item;
            const char c = data_[at_++];
            // The first quote after the opening one ends the text, so a quote cannot be part of
            // it.
            if (c == '"') break;
            item += c;
        }
        // What follows the closing quote up to the comma or line end is passed over.
        for (;;) {
            const int c = peek();
            if (c < 0 || c == '\r') break;
            skipNul();
            ++at_;
            if (c == ',') return item;
        }
    } else {
        bool endedByComma = false;
        for (;;) {
            const int c = peek();
            if (c < 0 || c == '\r') break;
            skipNul();
            ++at_;
            if (c == ',') {
                endedByComma = true;
                break;
            }
            item += static_cast<char>(c);
        }
        while (!item.empty() && item.back() == ' ') item.pop_back();
        if (endedByComma) return item;
    }
    // At a line end: CR and an LF directly after it.
    if (peek() == '\r') {
        skipNul();
        ++at_;
        if (peek() == '\n') {
            skipNul();
            ++at_;
        }
    }
    return item;
}

float TextReader::readNumberItem() {
    std::string item;
    return readCheckedNumberItem(item).value_or(0.0f);
}

std::optional<float> TextReader::readCheckedNumberItem(std::string& item) {
    item.clear();
    while (peek() == ' ') {
        skipNul();
        ++at_;
    }
    if (atEnd()) fail(error::inputPastEnd);
    // A quoted item in a number's place is read through as text and gives 0, not an empty result.
    if (peek() == '"') return readTextItem(), 0.0f;
    for (;;) {
        const int c = peek();
        // Example: "12.5 ," collects "12.5", and then the blank and the comma are passed over.
        if (c < 0 || c == ',' || c == ' ' || c == '\r') break;
        skipNul();
        item += static_cast<char>(c);
        ++at_;
    }
    // Blanks after the number, then its comma or line end.
    while (peek() == ' ') {
        skipNul();
        ++at_;
    }
    if (peek() == ',') {
        skipNul();
        ++at_;
    } else if (peek() == '\r') {
        skipNul();
        ++at_;
        if (peek() == '\n') {
            skipNul();
            ++at_;
        }
    }
    return parseNumber(item);
}

TextWriter::TextWriter(std::filesystem::path target, std::unique_ptr<FileInProgress> file)
    : target_(std::move(target)), file_(std::move(file)) {}

TextWriter::TextWriter(TextWriter&&) noexcept = default;
TextWriter::~TextWriter() = default;

TextWriter TextWriter::create(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path target = findFile(folder, name);
    // With no file of that name in any case, the name is used as given; otherwise the existing
    // file's spelling is kept.
    if (target.empty()) target = folder / std::string(name);
    // A symbolic link stays: the new file is written and renamed inside the
    // folder of the link's target, which gets the update.
    target = linkTarget(target);
    try {
        return TextWriter(target, std::make_unique<FileInProgress>(target));
    } catch (const std::system_error& refused) {
        // The errno is turned into the program's file error number and a reason that names the
        // target.
        fail(fileErrorNumber(refused.code().value()), systemReason(target.string(), refused.code().value()));
    }
}

void TextWriter::failWith(int errnoValue) {
    file_.reset();  // the temporary file goes; the old file stays as it was
    fail(fileErrorNumber(errnoValue), systemReason(target_.string(), errnoValue));
}

void TextWriter::writeBytes(std::string_view bytes) {
    // Once close has put the file in place, file_ is empty and any further write fails.
    if (!file_) fail(error::illegalFunctionCall, target_.string() + ": written after it was closed");
    if (!writeAllBytes(file_->descriptor(), bytes)) failWith(errno);
    // written_ counts every byte so that close() can pad to a whole block.
    written_ += bytes.size();
}

std::string TextWriter::recordText(const std::vector<RecordItem>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        if (const auto* text = std::get_if<FileText>(&items[i]))
            line += '"' + text->text + '"';
        else if (const auto* bare = std::get_if<BareText>(&items[i]))
            line += bare->text;
        else
            line += fileNumberText(std::get<float>(items[i]));
    }
    return line;
}

void TextWriter::writeRecord(const std::vector<RecordItem>& items) { writeLine(recordText(items)); }

void TextWriter::writeLine(std::string_view bytes) {
    std::string line(bytes);
    line += "\r\n";
    writeBytes(line);
}

void TextWriter::close() {
    if (!file_) return;
    std::string tail(1, endOfFileMark);
    // Example: 300 bytes plus the mark is 301, and 301 % 128 = 45, so 83 NULs make 384, three
    // blocks. The outer % 128 gives 0 when the length already fills its last block.
    const std::size_t length = written_ + 1;
    tail.append((blockSize - length % blockSize) % blockSize, '\0');
    writeBytes(tail);
    // A file made anew gets mode 644; one that is replaced keeps its mode
    // and, where permitted, its owner (replaceIntended).
    struct stat old {};
    // A missing target means a new file, which gets 0644 instead of the mode FileInProgress set
    // from the umask.
    if (::stat(target_.c_str(), &old) != 0) ::fchmod(file_->descriptor(), 0644);
    try {
        file_->replaceIntended();
    } catch (const std::system_error& failed) {
        // failWith drops the FileInProgress, whose destructor unlinks the temporary unless the
        // rename took place.
        failWith(failed.code().value());
    }
    // An empty file_ marks the writer closed, so a second close returns at once.
    file_.reset();
}

}  // namespace files
