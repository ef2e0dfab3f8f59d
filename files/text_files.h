// The programs' text files as a room of their own: each name looked up in the
// current folder first, then in the user's and the installed data folders
// (see FilePlaces), and read or written whole as the stored files are.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "files/file_places.h"
#include "files/files.h"

namespace files {

class TextFiles {
public:
    explicit TextFiles(FilePlaces places) : places_(std::move(places)) {}

    const std::filesystem::path& folder() const { return places_.current; }
    const FilePlaces& places() const { return places_; }
    TextReader openForReading(std::string_view name) const { return TextReader::open(places_.forReading(name), name); }
    TextWriter openForWriting(std::string_view name) const {
        return TextWriter::create(places_.folderForWriting(name), name);
    }

private:
    FilePlaces places_;
};

}  // namespace files
