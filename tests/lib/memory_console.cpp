/*
 * MemoryDevice hands shown text, line ends, clears and cursor moves to its Transcript, which
 * writes them into the public transcript string, and serves keys from a queue filled by
 * MemoryConsole::type. MemoryConsole makes a fresh temporary folder, builds a Console that owns
 * the device and keeps a plain pointer to it, and removes the folder when destroyed.
 */
#include "memory_console.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace console {

void MemoryDevice::shownText(int, int, std::string_view bytes, std::uint8_t, std::uint8_t) {
    transcript_.text(transcript, bytes);
}

void MemoryDevice::endedLine() { transcript_.lineEnd(transcript); }

void MemoryDevice::cleared() {
    ++clears;
    transcript_.cleared(transcript);
}

void MemoryDevice::located(int, int column) { transcript_.located(transcript, column); }

std::uint8_t MemoryDevice::readKey() {
    // An empty queue fails with inputPastEnd, and pollKey calls this too, so a test must queue
    // every key the program reads.
    if (keys.empty()) files::fail(files::error::inputPastEnd, "keyboard");
    const std::uint8_t key = keys.front();
    keys.pop_front();
    return key;
}

MemoryConsole::MemoryConsole(CodePage page, bool hebrewDisplay) {
    std::string pattern = (std::filesystem::temp_directory_path() / "console-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern then holds the created folder's path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    auto device = std::make_unique<MemoryDevice>(page);
    device->hebrewDisplay = hebrewDisplay;
    // The pointer is taken before the move; it stays valid as long as console_ owns the device.
    device_ = device.get();
    console_ = std::make_unique<Console>(std::move(device), page, files::FilePlaces{folder_, {}, {}, {}});
}

MemoryConsole::~MemoryConsole() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(folder_, ec);
}

void MemoryConsole::type(std::string_view keys) {
    for (char c : keys) device_->keys.push_back(static_cast<std::uint8_t>(c));
}

void MemoryConsole::writeFile(std::string_view name, std::string_view bytes) const {
    std::ofstream out(folder_ / std::string(name), std::ios::binary);
    out << bytes;
}

std::string MemoryConsole::readFile(std::string_view name) const {
    std::ifstream in(folder_ / std::string(name), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::string MemoryConsole::screenRow(int row) const {
    std::string text = console_->rowText(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace console
