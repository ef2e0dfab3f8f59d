// Feeds arbitrary file contents to the text-file readers and to the location
// loader. Running out of data (error 62) and a differential too large for 16
// bits (error 6) are the item readers' defined failures; the location loader
// has none (a line it cannot read leaves its slot free). Anything else that
// stops them, a reader that makes no progress, or a written table that does
// not read back the same, is a fault.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/failure.h"
#include "files/files.h"
#include "locations/location_records.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool definedFailure(const files::Failure& failure) {
    return failure.number() == files::error::inputPastEnd || failure.number() == files::error::overflow;
}

void readAllLines(const std::string& data) {
    files::TextReader reader(data);
    std::size_t reads = 0;
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        require(line.size() <= files::longestLineRead);
        require(line.find('\r') == std::string::npos);
        require(line.find('\0') == std::string::npos);
        require(++reads <= data.size() + 1);
    }
}

// Items in an order chosen by the bytes themselves.
void readAllItems(const std::string& data) {
    files::TextReader reader(data);
    std::size_t reads = 0;
    try {
        while (!reader.atEnd()) {
            const bool asNumber = (data[reads % data.size()] & 1) != 0;
            if (asNumber) {
                const float value = reader.readNumberItem();
                require(!std::isnan(value));
            } else {
                const std::string item = reader.readTextItem();
                require(item.find('\0') == std::string::npos);
            }
            require(++reads <= data.size() + 1);
        }
    } catch (const files::Failure& failure) {
        require(definedFailure(failure));
    }
}

std::string fileOf(const almanac::LocationTable& table) {
    std::string text;
    for (const auto& record : table.slots) text += almanac::locationLine(record) + "\r\n";
    return text + files::endOfFileMark;
}

void loadAndRewrite(const std::string& data) {
    // Never a failure: a line that cannot be read leaves its slot free.
    const almanac::LocationTable table = almanac::readLocations(data);
    for (int slot = 1; slot <= almanac::locationSlots; ++slot)
        if (!table.whyUnreadable(slot).empty()) require(table.slot(slot) == almanac::LocationRecord{});
    // What is written reads back: same texts (double quotes aside), same
    // differentials, latitudes to the 7 digits written.
    const std::string written = fileOf(table);
    const almanac::LocationTable reread = almanac::readLocations(written);
    require(reread.problems().empty());
    for (int slot = 1; slot <= almanac::locationSlots; ++slot) {
        const auto& before = table.slot(slot);
        const auto& after = reread.slot(slot);
        // A text with a double quote reads back as it was, or with
        // apostrophes where it could not stand without quotes.
        const auto readsBack = [](const std::string& text, const std::string& reread) {
            std::string apostrophes = text;
            for (char& c : apostrophes)
                if (c == '"') c = '\'';
            return reread == text || reread == apostrophes;
        };
        require(readsBack(before.location, after.location));
        require(readsBack(before.enterer, after.enterer));
        require(after.differential == before.differential);
        if (std::isfinite(before.latitude))
            require(std::fabs(after.latitude - before.latitude) <= 1e-6f * std::fabs(before.latitude));
        else
            require(after.latitude == before.latitude);
    }
    require(fileOf(reread) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string data(reinterpret_cast<const char*>(bytes), size);
    readAllLines(data);
    if (!data.empty()) readAllItems(data);
    loadAndRewrite(data);
    return 0;
}
