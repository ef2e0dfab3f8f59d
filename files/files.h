// Text files of the program's folder, read and written as the programs'
// stored files are: CR LF lines, an end mark 0x1A, 128-byte blocks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <string_view>
#include <variant>
#include <vector>

namespace files {

class FileInProgress;

inline constexpr char endOfFileMark = 0x1A;
inline constexpr std::size_t blockSize = 128;
inline constexpr std::size_t longestLineRead = 255;

// Whether two file names are the same without regard to case.
bool sameFileName(std::string_view a, std::string_view b);

// The file of that name in the folder, the name matched without regard to
// case; empty when there is none. `problem` says why the folder could not be
// looked through (no such folder: ENOENT), and stays clear otherwise.
std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name, std::error_code& problem);
std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name);

// The bytes of a file, read under its name: an empty path (no file) is
// error 53, a file that cannot be read names it and the system's reason.
std::string readStoredFile(const std::filesystem::path& file, std::string_view name);

// The lines of a stored file's bytes up to its end mark, without their ends
// (CR LF, CR or LF, as any editor saves them) and without NUL bytes.
std::vector<std::string> fileLines(std::string_view bytes);

class TextReader {
public:
    // The stored bytes of a file; reading stops at the end mark, NUL bytes are skipped.
    explicit TextReader(std::string contents);
    // The file at that path, read under its name; an empty path (no file): error 53.
    static TextReader open(const std::filesystem::path& file, std::string_view name);

    bool atEnd() const;
    std::string readLine();      // up to CR, at most 255 characters a call
    std::string readTextItem();  // the next comma-separated item
    float readNumberItem();      // a text where a number is expected reads as 0
    // The same, except that an item without quotes that is no number
    // ("4O.7") is empty, and its text is kept in `item`.
    std::optional<float> readCheckedNumberItem(std::string& item);
    void close() {}

private:
    int peek() const;
    void skipNul();
    std::string data_;
    std::size_t at_ = 0;
};

struct FileText {  // written in double quotes
    std::string text;
};
struct BareText {  // written as it is
    std::string text;
};
using RecordItem = std::variant<FileText, BareText, float>;

class TextWriter {
public:
    // Writes a new file of that name (or of the existing file's spelling);
    // the old file is replaced only when close() succeeds. Failures name the
    // file and the system's reason.
    static TextWriter create(const std::filesystem::path& folder, std::string_view name);
    TextWriter(TextWriter&&) noexcept;
    ~TextWriter();  // unless closed: the old file stays as it was, nothing is left

    // Texts in double quotes (bare texts as they are), numbers in the number
    // form without the leading blank.
    void writeRecord(const std::vector<RecordItem>& items);
    void writeLine(std::string_view bytes);
    // The end mark, the last block filled, and the file put in place.
    void close();

    // A record line as writeRecord writes it, without the CR LF.
    static std::string recordText(const std::vector<RecordItem>& items);

private:
    TextWriter(std::filesystem::path target, std::unique_ptr<FileInProgress> file);
    void writeBytes(std::string_view bytes);
    [[noreturn]] void failWith(int errnoValue);
    std::filesystem::path target_;
    std::unique_ptr<FileInProgress> file_;  // none once closed
    std::size_t written_ = 0;
};

}  // namespace files
