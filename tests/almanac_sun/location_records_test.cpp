// The file "lupar": reading, listing, choosing a slot, rewriting.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "almanac/location_choice.h"
#include "locations/location_clocks.h"
#include "locations/location_records.h"
#include "memory_console.h"
#include "location_files.h"
#include "test_text.h"

namespace almanac {
using test_text::countOf;
using test_text::HasSubstr;
using test_text::Not;

namespace {

using console::MemoryConsole;
using testfiles::lupar;
using testfiles::slots;
using testfiles::freeLine;

// Stores a new entry without settings, as the dialog does; lupar's failure is thrown.
void store(MemoryConsole& mc, int slot, const LocationRecord& record) {
    // Only the lupar part of the result is checked, so a failure reported for any other member of
    // StoreFailures does not stop a test; the lupar failure is rethrown as a files::Failure for
    // the tests that expect one.
    const StoreFailures failures = storeLocation(mc.console(), slot, record, ClockSettings{});
    if (failures.locations) throw *failures.locations;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no fixed order, so the names are sorted before they are compared
    // with a sorted list such as storedFiles.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
// The folder after a successful store holds the lock file, the rewritten lupar and luset; the
// order is sorted byte order, where '.' comes before any letter.
const std::vector<std::string> storedFiles{".lupar.lock", "lupar", "luset"};

std::vector<std::string> transcriptLines(const MemoryConsole& mc) {
    std::vector<std::string> lines;
    // device() is reached through a const_cast because the helper takes a const console. getline
    // splits the transcript at '\n': a transcript ending "x\n\n" gives "x" and then one empty
    // line, which is why the expected listings end with "".
    std::istringstream in(const_cast<MemoryConsole&>(mc).device().transcript);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Texts at 1-based columns, blanks between.
std::string atColumns(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string line;
    for (const auto& [column, text] : parts) {
        // resize pads with blanks up to column - 1 characters, so the next text starts at that
        // 1-based column. Parts must come in rising column order, and each text must end before
        // the next column, or resize cuts it. For example, " 1   Winnipeg, Man." has 19
        // characters, is padded to 39, and its latitude starts at column 40.
        line.resize(static_cast<std::size_t>(column - 1), ' ');
        line += text;
    }
    return line;
}

TEST(LocationFile, ReadsItemsAsTheyComeAndTextWhereNumberIsExpectedAsZero) {
    // The first line is quoted, the second unquoted with blanks around every item, the third has a
    // quoted word as the latitude, and the fourth has an exponent. Slots 5 to 10 are free lines.
    const LocationTable table = readLocations(lupar(slots({
        "\"Winnipeg, Man.\",\"\",49.9,-17",
        "  Toronto ,  Sam  ,  43.65 , 10 ",
        "\"A\",\"B\",\"north\",5",
        "\"Q\",\"R\",1E-04,0",
    })));
    // A latitude that is only a quoted word reads as zero with no problem noted. A value that
    // starts like a number and then goes wrong, such as "4O.7" in the next test, is reported
    // instead.
    EXPECT_TRUE(table.problems().empty());
    EXPECT_EQ(table.slot(1), (LocationRecord{"Winnipeg, Man.", "", 49.9f, -17}));
    EXPECT_EQ(table.slot(2), (LocationRecord{"Toronto", "Sam", 43.65f, 10}));
    EXPECT_EQ(table.slot(3), (LocationRecord{"A", "B", 0.0f, 5}));
    EXPECT_EQ(table.slot(4), (LocationRecord{"Q", "R", 0.0001f, 0}));
    // Slot 10 holds freeLine, which reads as a default record.
    EXPECT_EQ(table.slot(10), LocationRecord{});
}

// Line ends as any editor saves them: CR LF, LF, or CR alone.
TEST(LocationFile, LinesEndAtCrLfLfOrCr) {
    // The last line is not free, so a line end that was lost or doubled would shift or drop it and
    // the tables would differ.
    const std::vector<std::string> lines{"\"Winnipeg, Man.\",\"\",49.9,-17",
                                         "\"Quito\",\"Me\",1E-04,0",
                                         freeLine,
                                         freeLine,
                                         freeLine,
                                         freeLine,
                                         freeLine,
                                         freeLine,
                                         freeLine,
                                         "\"Last\",\"One\",-21.1,5"};
    // The CR LF reading with the end mark is the reference for the other two line ends.
    const LocationTable expected = readLocations(lupar(lines));
    EXPECT_TRUE(expected.problems().empty());
    // Each line end is tried with and without the end mark, so the mark is optional whichever line
    // end is used.
    for (const std::string end : {"\n", "\r"}) {
        std::string text;
        for (const auto& line : lines) text += line + end;
        EXPECT_EQ(readLocations(text), expected) << "line end " << int(end[0]);
        EXPECT_EQ(readLocations(text + '\x1A'), expected);
    }
}

// A line that cannot be read is named with its number and cause; its slot
// is free and every other slot is read as it is.
TEST(LocationFile, UnreadableLinesAreNamedAndTheOthersRead) {
    const struct {
        std::string line;
        std::string cause;
    } cases[] = {
        {"\"Short\",\"Line\",40", "lupar line 3: it has 3 of the four items"},
        {"\"Short\"", "lupar line 3: it has 1 of the four items"},
        {"", "lupar line 3: it has 0 of the four items"},
        {"  ", "lupar line 3: it has 0 of the four items"},
        {"\"Blanks\",\"After\",40,  ", "lupar line 3: it has 3 of the four items"},
        {"\"Typo\",\"\",4O.7,5", "lupar line 3: the latitude \"4O.7\" is not a number"},
        {"\"North\",\"\",40 N,5", "lupar line 3: the differential \"N\" is not a number"},
        {"\"Big\",\"\",1E+39,0", "lupar line 3: the latitude \"1E+39\" is too large"},
        {"\"Big\",\"\",40,32768", "lupar line 3: the differential \"32768\" is not a whole number"},
        {"\"Big\",\"\",40,-32769", "lupar line 3: the differential \"-32769\" is not a whole number"},
        {"\"Extra\",\"\",40,5,6", "lupar line 3: more than four items"},
        {"\"Esc\",\"\",\x1b[2J,5", "lupar line 3: the latitude \"\\e[2J\" is not a number"},
        {"\"Long\",\"\"," + std::string(100000, '9') + "x,5", "lupar line 3: the latitude \"99999"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines(10, "\"Kept\",\"Me\",40,1");
        lines[2] = c.line;
        const LocationTable table = readLocations(lupar(lines));
        SCOPED_TRACE(c.cause);
        // One bad line gives exactly one problem, so the following good lines produce none.
        ASSERT_EQ(table.problems().size(), 1u);
        EXPECT_THAT(table.problems()[0], HasSubstr(c.cause));
        EXPECT_THAT(table.problems()[0], HasSubstr("; slot 3 is free"));
        // The 100000-digit case only passes if the value in the message is shortened to keep the
        // message under 200 characters.
        EXPECT_LT(table.problems()[0].size(), 200u) << "a long value is cut";
        EXPECT_EQ(table.slot(3), LocationRecord{});
        // Slots on both sides of the bad line and the last slot still hold the good record.
        for (const int slot : {1, 2, 4, 10}) EXPECT_EQ(table.slot(slot), (LocationRecord{"Kept", "Me", 40.0f, 1}));
    }
}

// A short file leaves its last slots free, each named; past five, a count.
TEST(LocationFile, MissingLinesAreFreeAndCountedPastFive) {
    const LocationTable nine = readLocations(lupar(std::vector<std::string>(9, "\"Kept\",\"Me\",40,1")));
    EXPECT_EQ(nine.problems(),
              std::vector<std::string>{"lupar line 10: missing, the file ends after line 9; slot 10 is free"});
    EXPECT_EQ(nine.slot(9), (LocationRecord{"Kept", "Me", 40.0f, 1}));
    // An empty text is missing all ten lines. The first five are named one by one, and the sixth
    // message counts the other five (10 = 5 + 5).
    const LocationTable empty = readLocations("");
    ASSERT_EQ(empty.problems().size(), 6u);
    EXPECT_EQ(empty.problems()[5], "lupar: and 5 more bad lines");
}

TEST(LocationFile, MissingFileIsFileNotFound) {
    try {
        // An empty path cannot be opened, and the failure must carry the fileNotFound number
        // rather than some other error.
        loadLocations(std::filesystem::path());
        FAIL() << "no file";
    } catch (const files::Failure& failure) {
        EXPECT_EQ(failure.number(), files::error::fileNotFound);
    }
}

TEST(LocationFile, WrittenInLineFormatWithEndMarkAndWholeBlocks) {
    // Each store rewrites the whole file, so the third write must still hold the first two
    // entries.
    MemoryConsole mc;
    store(mc, 1, {"Winnipeg, Man.", "", 49.9f, -17});
    store(mc, 2, {"Quito", "Me", 0.0001f, 0});
    store(mc, 3, {"Cape Town", "Me", -33.92f, 1000});
    const std::vector<std::string> lines =
        slots({"\"Winnipeg, Man.\",\"\",49.9,-17", "\"Quito\",\"Me\",1E-04,0", "\"Cape Town\",\"Me\",-33.92,1000"});
    const std::string written = mc.readFile("lupar");
    // The file is padded out to whole 128-byte blocks.
    EXPECT_EQ(written.size() % 128, 0u);
    // Only the part up to and including the first end mark is compared; the filler after it is not
    // checked. If no mark were found, npos + 1 wraps to 0, the substring is empty, and the
    // comparison fails instead of throwing.
    EXPECT_EQ(written.substr(0, written.find('\x1A') + 1), lupar(lines));
    // Nothing else is left in the folder.
    EXPECT_EQ(namesIn(mc.folder()), storedFiles);
}

TEST(LocationFile, FailedRewriteLeavesTheOldFileWhole) {
    MemoryConsole mc;
    // Ten 28-byte lines plus the mark make 281 bytes. This file is written before the limit is
    // set, so only the rewrite runs into the limit.
    const std::string old = lupar(std::vector<std::string>(10, "\"Somewhere\",\"Someone\",40,1"));
    mc.writeFile("lupar", old);
    const LocationRecord record{"A longer name..", "Another one....", 45.5f, -12};

    // The file system refuses to grow any file past 200 bytes, as a full disk would.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    // The old limit is kept so it can be put back before any expectation runs.
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    bool failed = false;
    try {
        store(mc, 1, record);
    } catch (const files::Failure&) {
        failed = true;
    }
    // The limit and the signal handler are restored right after the store, so the gtest output and
    // later tests can write files again.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_TRUE(failed);
    // The old file is unchanged byte for byte, so it was not truncated or partly overwritten.
    EXPECT_EQ(mc.readFile("lupar"), old);
    EXPECT_EQ(namesIn(mc.folder()), storedFiles) << "no partial file left";
}

// Only a hand-edited file holds a double quote inside a text, in an item
// without quotes (which runs to the comma). Rewritten, every text of the
// file reads back as it was, and so does the rest of its line.
TEST(LocationFile, DoubleQuoteInsideATextReadsBackAfterARewrite) {
    // The three lines are an unquoted location holding a quote, an unquoted enterer holding a
    // quote, and unquoted items with quotes and surrounding blanks.
    const std::string handEdited =
        lupar(slots({"Joe\"s Town,\"x\",40,3", "\"Chicago\",O\"Brien,41.88,7", "  A\"B  ,  C\"  ,1,2"}));
    const LocationTable table = readLocations(handEdited);
    EXPECT_EQ(table.slot(1), (LocationRecord{"Joe\"s Town", "x", 40.0f, 3}));
    EXPECT_EQ(table.slot(2), (LocationRecord{"Chicago", "O\"Brien", 41.88f, 7}));
    EXPECT_EQ(table.slot(3), (LocationRecord{"A\"B", "C\"", 1.0f, 2}));
    // O"Brien stays bare because it has no comma, no blanks at its ends and no leading quote, so
    // it reads back as it is.
    EXPECT_EQ(locationLine(table.slot(2)), "\"Chicago\",O\"Brien,41.88,7");

    MemoryConsole mc;
    mc.writeFile("lupar", handEdited);
    // Storing an empty record in slot 10 rewrites all ten lines, including the hand-edited ones.
    store(mc, 10, LocationRecord{});
    const LocationTable reread = readLocations(mc.readFile("lupar"));
    for (int slot = 1; slot <= 3; ++slot) {
        // Comparing each text field on its own first gives a clearer message than the whole-record
        // comparison would.
        EXPECT_EQ(reread.slot(slot).location, table.slot(slot).location);
        EXPECT_EQ(reread.slot(slot).enterer, table.slot(slot).enterer);
        EXPECT_TRUE(reread.slot(slot) == table.slot(slot)) << "slot " << slot;
    }
    EXPECT_TRUE(reread == table);
}

// A text that would not read back without quotes (a comma, blanks at an
// end, a double quote first) keeps its quotes; its double quotes become
// apostrophes, and the rest of the line is read as written.
TEST(LocationFile, DoubleQuoteThatCannotStandBareBecomesAnApostrophe) {
    // Each case pairs an enterer with the exact quoted item that locationLine is expected to write
    // for it. The last case shows that a plain text is still quoted.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"O\"Brien, Jr.", "\"O'Brien, Jr.\""}, {" O\"Brien", "\" O'Brien\""}, {"O\"Brien ", "\"O'Brien \""},
        {"\"Quoted\"", "\"'Quoted'\""},        {"Plain", "\"Plain\""},
    };
    for (const auto& c : cases) {
        const LocationRecord record{"Here", c.text, 40.0f, 3};
        EXPECT_EQ(locationLine(record), std::string("\"Here\",") + c.written + ",40,3");
        // slots({}) gives ten free lines; only the first is replaced.
        std::vector<std::string> lines = slots({});
        lines[0] = locationLine(record);
        // Only the numbers are checked on reading back. The text itself has changed, because its
        // double quotes were written as apostrophes.
        const LocationRecord reread = readLocations(lupar(lines)).slot(1);
        EXPECT_EQ(reread.latitude, 40.0f) << c.text;
        EXPECT_EQ(reread.differential, 3) << c.text;
    }
}

// The end mark closes a block exactly filled by the ten lines: no block of
// filler alone follows.
TEST(LocationFile, LinesAndMarkFillingTheBlockMakeAFileOfThatBlock) {
    // 28 bytes of the first line with its CR LF, 9 x 11 of the free ones, the mark.
    MemoryConsole mc;
    // A latitude and a differential of zero are written as "0", which keeps the line at the 28
    // bytes that fill the block.
    store(mc, 1, {"Seventeen letters", "", 0.0f, 0});
    const std::string written = mc.readFile("lupar");
    // Exactly 128 bytes means no extra block of filler is added when the lines and the mark fill a
    // block exactly.
    EXPECT_EQ(written.size(), 128u);
    EXPECT_EQ(written.back(), '\x1A');
}

TEST(LocationFile, TypedNamesAreCutTo15AndLoseDoubleQuotes) {
    // The 18-character name keeps its first 15 characters.
    EXPECT_EQ(enteredName("Winnipeg, Manitoba"), "Winnipeg, Manit");
    // A double quote becomes an apostrophe.
    EXPECT_EQ(enteredName("Joe\"s"), "Joe's");
    // An empty name stays empty.
    EXPECT_EQ(enteredName(""), "");
}

TEST(LocationList, Rows) {
    MemoryConsole mc;
    // Slots 2, 7, 8 and 9 keep default records and are listed as "No entry".
    LocationTable table;
    table.slot(1) = {"Winnipeg, Man.", "", 49.9f, -17};
    table.slot(3) = {"Quito", "Me", 0.0001f, 0};
    table.slot(4) = {"Harare", "Me", -21.1f, 999};
    table.slot(5) = {"Far", "Off", 40.0f, -100};
    // An empty location makes the slot free in the listing, even though an enterer and a latitude
    // are set.
    table.slot(6) = {"", "Nobody", 30.0f, 4};  // listed as free
    table.slot(10) = {"Tenth", "Ten", 31.78f, 1000};
    listLocations(mc.console(), table);

    // A filled row is followed by a blank row, but a free row is not. A south latitude is shown as
    // its size with "S.", 0.0001 is shown as 0.0 and 31.78 as 31.8. The differentials -100 and
    // 1000, wider than the others, are expected with a leading '%'.
    const std::vector<std::string> expected{
        "     LOCATION          ENTERER          LATITUDE      DIFFERENTIAL",
        "",
        atColumns({{1, " 1   Winnipeg, Man."}, {40, "  49.9 N."}, {55, " -17"}}),
        "",
        " 2   No entry",
        atColumns({{1, " 3   Quito"}, {23, "Me"}, {40, "   0.0 N."}, {55, "   0"}}),
        "",
        atColumns({{1, " 4   Harare"}, {23, "Me"}, {40, "  21.1 S."}, {55, " 999"}}),
        "",
        atColumns({{1, " 5   Far"}, {23, "Off"}, {40, "  40.0 N."}, {55, " %-100"}}),
        "",
        " 6   No entry",
        " 7   No entry",
        " 8   No entry",
        " 9   No entry",
        " 10   ",
        atColumns({{6, "Tenth"}, {23, "Ten"}, {40, "  31.8 N."}, {55, " %1000"}}),
        "",
    };
    EXPECT_EQ(transcriptLines(mc), expected);
}

// A slot whose line cannot be read is listed free, saying so; choosing it
// makes a new entry, and the other lines stay as they were, the bad one too.
TEST(LocationList, AnUnreadableLineIsListedFreeAndKept) {
    // Slot 1 holds a good line, slot 3 a bad latitude, and every other slot is free.
    std::vector<std::string> lines = slots({});
    lines[0] = "\"Kept\",\"Me\",40,1";
    lines[2] = "\"Typo\",\"\",4O.7,5";
    MemoryConsole mc;
    mc.writeFile("lupar", lupar(lines));
    // The keys choose slot 4, type "New" and confirm it, type "Me" and confirm it, give latitude
    // 40, then "600" and "1" in the dialog.
    mc.type("4\rNew\ryMe\ry40\r600\r1");
    const auto active = chooseLocation(mc.console(), mc.console(), mc.console(), 365);
    ASSERT_TRUE(active);
    const auto shown = transcriptLines(mc);
    EXPECT_EQ(shown[5], " 3   No entry (line 3 of lupar cannot be read)");
    ASSERT_FALSE(mc.console().notesAfterRun().empty());
    // The read problem is also kept as a note to show after the run.
    EXPECT_EQ(mc.console().notesAfterRun()[0], "lupar line 3: the latitude \"4O.7\" is not a number; slot 3 is free");
    lines[3] = "\"New\",\"Me\",40,3";
    const std::string written = mc.readFile("lupar");
    EXPECT_EQ(written.substr(0, written.find('\x1A') + 1), lupar(lines));
}

TEST(LocationList, TenFreeSlots) {
    MemoryConsole mc;
    listLocations(mc.console(), LocationTable{});
    const auto lines = transcriptLines(mc);
    // Twelve lines: the header, one blank row and ten free rows with no blank rows between them.
    ASSERT_EQ(lines.size(), 12u);
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(lines[static_cast<std::size_t>(slot + 1)],
                  files::numberText(static_cast<float>(slot)) + "   No entry");
}

// What a run of chooseLocation leaves: the place it returns (empty when the dialog is dropped),
// everything shown on screen, and lupar as it ends up.
struct Chosen {
    std::optional<Place> active;
    std::string transcript;
    std::string file;
};

// Each call uses a fresh console and folder, writes the given lines as lupar, and expects every
// typed key to be used up.
Chosen choose(const std::vector<std::string>& lines, std::string_view keys, int days = 365) {
    MemoryConsole mc;
    mc.writeFile("lupar", lupar(lines));
    mc.type(keys);
    Chosen chosen;
    chosen.active = chooseLocation(mc.console(), mc.console(), mc.console(), days);
    chosen.transcript = mc.device().transcript;
    chosen.file = mc.readFile("lupar");
    EXPECT_TRUE(mc.device().keys.empty()) << "keys left over";
    return chosen;
}

// slot is 1-based and is not checked; a value outside 1 to 10 indexes past the ten lines.
std::vector<std::string> withSlot(int slot, const std::string& line) {
    std::vector<std::string> lines = slots({});
    lines[static_cast<std::size_t>(slot - 1)] = line;
    return lines;
}

TEST(SlotPrompt, OutOfRangeAnswersAreAskedAgainAndHalvesRoundUp) {
    // The five answers before "1" are 0, 11, -3, 10.4 and 9.6.
    const auto chosen = choose(withSlot(10, "\"Tenth\",\"Ten\",31.78,-5"), "0\r11\r-3\r10.4\r9.6\r1");
    // Four refusals over five prompts means 10.4 is refused even though it would round to 10,
    // while 9.6 is taken as slot 10.
    EXPECT_EQ(countOf(chosen.transcript, "Choose (1 to 10 only!)\n"), 4);
    EXPECT_EQ(countOf(chosen.transcript, "Choose # city & data to use or overwrite ? "), 5);
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->name, "Tenth");
    EXPECT_EQ(chosen.active->calibration->enterer, "Ten");
    EXPECT_EQ(chosen.active->latitude, 31.78f);
    EXPECT_EQ(chosen.active->calibration->differential, -5.0f);
}

TEST(SlotPrompt, RefusalStandsOnRow22AndTheListStays) {
    MemoryConsole mc;
    mc.writeFile("lupar", lupar(withSlot(2, "\"Two\",\"\",40,1")));
    // "12" is refused, and the second prompt then finds no key, which ends the choice with a
    // files::Failure.
    mc.type("12\r");
    EXPECT_THROW(chooseLocation(mc.console(), mc.console(), mc.console(), 365),
                 files::Failure);  // out of keys at the second prompt
    EXPECT_EQ(mc.screenRow(22), "Choose (1 to 10 only!)");
    EXPECT_EQ(mc.screenRow(23), "Choose # city & data to use or overwrite ?");
    // Rows 3 and 4 still show the list after the refusal, so the refusal did not clear the screen.
    EXPECT_EQ(mc.screenRow(3), atColumns({{1, " 1   No entry"}}));
    EXPECT_EQ(mc.screenRow(4), atColumns({{1, " 2   Two"}, {40, "  40.0 N."}, {55, "   1"}}));
}

TEST(SlotChoice, StoredSlotIsShownAndUsedWithoutWriting) {
    // An unquoted line with blanks around every item is shown trimmed.
    const auto lines = withSlot(4, "  Chicago , NOAA table , 41.88 , 7 ");
    // The 'x' is not an answer, so the use-or-overwrite question is asked a second time before
    // "1".
    const auto chosen = choose(lines, "4\rx1");
    const std::string shown = "\n\n\n     LOCATION          ENTERER          LATITUDE      DIFFERENTIAL\n\n" +
                              atColumns({{1, "Chicago"}, {20, "NOAA table"}, {40, "  41.9 N."}, {55, "   7"}}) +
                              "\n\nUse this entry (1)  overwrite (2)\nUse this entry (1)  overwrite (2)\n";
    EXPECT_THAT(chosen.transcript, HasSubstr(shown)) << chosen.transcript;
    // Using a stored entry leaves the file byte for byte as it was, odd blanks included.
    EXPECT_EQ(chosen.file, lupar(lines)) << "not rewritten";
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->name, "Chicago");
}

TEST(SlotChoice, EmptyLocationWithLatitudeIsListedFreeButOffered) {
    // The slot is listed as free because its location is empty, but its nonzero latitude still
    // gets it offered for use.
    const auto chosen = choose(withSlot(5, "\"\",\"Someone\",-21.1,12"), "5\r1");
    EXPECT_THAT(chosen.transcript, HasSubstr(" 5   No entry\n"));
    EXPECT_THAT(chosen.transcript, HasSubstr("Use this entry (1)  overwrite (2)"));
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->name, "");
    EXPECT_EQ(chosen.active->latitude, -21.1f);
    EXPECT_EQ(chosen.active->calibration->differential, 12.0f);
}

TEST(SlotChoice, NamedSlotWithLatitudeZeroGoesStraightToTheDialog) {
    const auto lines = withSlot(6, "\"Named\",\"Someone\",0,12");
    // Name, enterer, latitude, September 23, "2 or more", "Never mind".
    const auto chosen = choose(lines, "6\rX\ryY\ry40\r600\r24");
    // A latitude of zero counts as no data, so the dialog opens even though the slot has a name.
    EXPECT_THAT(chosen.transcript, HasSubstr(" 6   Named"));
    EXPECT_THAT(chosen.transcript, Not(HasSubstr("Use this entry")));
    EXPECT_THAT(chosen.transcript, HasSubstr("Please type city name"));
    EXPECT_FALSE(chosen.active);
    // "Never mind" returns no place and leaves the file unwritten.
    EXPECT_EQ(chosen.file, lupar(lines));
}

TEST(SlotChoice, NewEntryRewritesTheFileKeepingTheOtherNineNormalised) {
    const std::vector<std::string> lines{
        "\"Jerusalem\",\"NOAA table\",31.78,25",
        "  New York ,NOAA table,  40.710 , -4 ",
        freeLine,
        "\"Winnipeg, Man.\",\"\",49.9,-17",
        "\"Old\",\"Entry\",10,1",
        "\"\",\"\",0,0",
        "\"Equator\",\"\",1E-04,3",
        "\"South\",\"\",-21.1,-100",
        freeLine,
        "\"Last\",\"One\",59.99,999",
    };
    // Slot 5 overwritten: latitude 40, September 23 at 6:00, accepted.
    const auto chosen = choose(lines, "5\r2New\ryMe\ry40\r600\r1");
    auto expected = lines;
    // The unquoted New York line is written back quoted and trimmed, with 40.710 as 40.71. The
    // other untouched lines, "1E-04" included, already match what is written.
    expected[1] = "\"New York\",\"NOAA table\",40.71,-4";
    expected[4] = "\"New\",\"Me\",40,3";
    EXPECT_EQ(chosen.file.substr(0, chosen.file.find('\x1A') + 1), lupar(expected));
    EXPECT_EQ(chosen.file.size() % 128, 0u);
    ASSERT_TRUE(chosen.active);
    // The differential comes from the dialog answers, not from the old slot-5 line.
    EXPECT_EQ(chosen.active->calibration->differential, 3.0f);
}

// A hand-edited latitude outside 50 S .. 60 N is refused with the
// dialog's message, and the question is asked again; "2" then overwrites it.
TEST(SlotChoice, StoredLatitudeOutOfRangeIsNotUsed) {
    // 1E+38 still fits in a float, so it is read without a problem and only refused by the range
    // check. 1E+39, in the read test above, is a read problem instead.
    for (const std::string latitude : {"95", "1E+38", "-50.5", "60.01"}) {
        SCOPED_TRACE(latitude);
        const auto lines = withSlot(3, "\"Far\",\"Away\"," + latitude + ",0");
        // "1" refused, "1" refused again, then "2" and "Never mind" in the dialog.
        const auto chosen = choose(lines, "3\r112X\ryY\ry40\r600\r24");
        // Each refused "1" shows the range message right after the question; the third showing is
        // answered with "2".
        EXPECT_EQ(countOf(chosen.transcript, "Use this entry (1)  overwrite (2)\nLatitude not in range  60 N - 50 S\n"),
                  2);
        EXPECT_EQ(countOf(chosen.transcript, "Use this entry (1)  overwrite (2)\n"), 3);
        EXPECT_THAT(chosen.transcript, HasSubstr("Please type city name"));
        EXPECT_FALSE(chosen.active);
        // The dialog ends with "Never mind", so the out-of-range line stays in the file.
        EXPECT_EQ(chosen.file, lupar(lines));
    }
    // The limits themselves are in range.
    for (const std::string latitude : {"60", "-50"}) {
        // Both limits are accepted with a single "1".
        const auto chosen = choose(withSlot(3, "\"Edge\",\"\"," + latitude + ",0"), "3\r1");
        ASSERT_TRUE(chosen.active) << latitude;
        EXPECT_THAT(chosen.transcript, Not(HasSubstr("Latitude not in range")));
    }
}

// The rewrite keeps the old file's mode, and a symbolic link stays a
// link whose target gets the update.
TEST(LocationFile, RewriteKeepsTheModeAndASymbolicLink) {
    namespace fs = std::filesystem;
    const LocationRecord record{"New", "Me", 40.0f, 3};
    {
        MemoryConsole mc;
        mc.writeFile("lupar", lupar(slots({})));
        // The file is made owner and group read-write before the store.
        fs::permissions(mc.folder() / "lupar", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                   fs::perms::group_write);
        store(mc, 1, record);
        // The rewritten file must end up with the same mode bits, not the process's default mode.
        EXPECT_EQ(fs::status(mc.folder() / "lupar").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write);
        EXPECT_TRUE(mc.readFile("lupar").starts_with("\"New\",\"Me\",40,3\r\n"));
    }
    // The owner too, where the process may give it (here when run as root).
    if (::geteuid() == 0) {
        MemoryConsole mc;
        mc.writeFile("lupar", lupar(slots({})));
        ASSERT_EQ(::chown((mc.folder() / "lupar").c_str(), 4321, 4322), 0);
        store(mc, 1, record);
        struct stat written {};
        ASSERT_EQ(::stat((mc.folder() / "lupar").c_str(), &written), 0);
        EXPECT_EQ(written.st_uid, 4321u);
        EXPECT_EQ(written.st_gid, 4322u);
    }
    {
        MemoryConsole mc;
        fs::create_directory(mc.folder() / "shared");
        // The target gets owner-only read-write, which differs from the mode of the first block.
        std::ofstream(mc.folder() / "shared" / "locations", std::ios::binary) << lupar(slots({}));
        fs::permissions(mc.folder() / "shared" / "locations", fs::perms::owner_read | fs::perms::owner_write);
        // A relative link, so read_symlink must return exactly this text after the store.
        fs::create_symlink("shared/locations", mc.folder() / "lupar");
        store(mc, 1, record);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(mc.folder() / "lupar"))) << "the link stays";
        EXPECT_EQ(fs::read_symlink(mc.folder() / "lupar"), "shared/locations");
        // Reading through the link shows the new first line, so the target got the update.
        EXPECT_TRUE(mc.readFile("lupar").starts_with("\"New\",\"Me\",40,3\r\n"));
        EXPECT_EQ(fs::status(mc.folder() / "shared" / "locations").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        // Nothing is left beside the link or its target.
        EXPECT_EQ(namesIn(mc.folder()), (std::vector<std::string>{".lupar.lock", "lupar", "luset", "shared"}));
        // The shared folder holds only the target, so nothing is left behind beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(mc.folder() / "shared"), fs::directory_iterator()), 1);
    }
}

TEST(SlotChoice, ChosenSlotIsRoundedHalvesAwayFromZero) {
    // 2.5 is taken as slot 3, not slot 2.
    const auto chosen = choose(withSlot(3, "\"Three\",\"\",40,1"), "2.5\r1");
    ASSERT_TRUE(chosen.active);
    EXPECT_EQ(chosen.active->name, "Three");
}

// Where the per-user folder cannot serve (here a file stands where it would
// be made), the installed "lupar" is read with a line saying why, and a new
// entry that cannot be stored is still the run's location: the message names
// the file and the reason and gives the line to add by hand.
TEST(SlotChoice, NewEntryThatCannotBeStoredIsUsedForTheRun) {
    namespace fs = std::filesystem;
    // The scratch console is used only for its folder; the console under test is built by hand
    // below.
    MemoryConsole scratch;  // for its folder
    const fs::path root = scratch.folder();
    fs::create_directories(root / "current");
    fs::create_directories(root / "share/luach");
    std::vector<std::string> lines = slots({});
    lines[1] = "\"Kept\",\"Untouched\",12.5,-3";
    const std::string installed = lupar(lines);
    std::ofstream(root / "share/luach/lupar", std::ios::binary) << installed;
    // A plain file at data-home makes the user folder beneath it impossible to create, which gives
    // the "Not a directory" reason.
    std::ofstream(root / "data-home") << "a file, not a folder";
    const fs::path user = root / "data-home/luach";

    // The device is moved into the console, so the reference kept here is the only way to feed
    // keys and read the transcript.
    auto device = std::make_unique<console::MemoryDevice>(console::CodePage::pc437);
    console::MemoryDevice& memory = *device;
    console::Console console(std::move(device), console::CodePage::pc437,
                             files::FilePlaces{root / "current", root / "share/luach", user, {"lupar"}});
    // The keys choose the free slot 3 and answer the dialog; the final blank answers "Press any
    // key". Each key is pushed as one byte.
    for (const char key : std::string_view("3\rTestville\ryTester\ry40\r600\r1 "))
        memory.keys.push_back(static_cast<std::uint8_t>(key));

    const std::optional<Place> active = chooseLocation(console, console, console, 365);
    EXPECT_TRUE(memory.keys.empty()) << "keys left over";
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name, "Testville");
    // The place is returned even though it could not be stored.
    EXPECT_EQ(active->latitude, 40.0f);
    EXPECT_EQ(active->calibration->differential, 3.0f);
    // Lines longer than the screen run on to the next row.
    const auto onScreen = [](const std::string& line) {
        std::string rows;
        // Each 80-character piece of a long message takes one screen row and ends with a newline.
        for (std::size_t at = 0; at < line.size(); at += 80) rows += line.substr(at, 80) + "\n";
        return rows;
    };
    EXPECT_TRUE(memory.transcript.starts_with(
        onScreen("The installed lupar is used read-only (" + user.string() + ": Not a directory)") + "     LOCATION "))
        << memory.transcript;
    // Slot 2 is listed from the installed file.
    EXPECT_THAT(memory.transcript, HasSubstr(" 2   Kept             Untouched"));
    // The message gives the exact line to add, in the format lupar uses.
    EXPECT_THAT(memory.transcript,
                HasSubstr("All sunsets are correct or less than 2 min. deviations(1)  2 or more(2)\n\n" +
                          onScreen("The new location could not be stored (" + (user / "lupar").string() +
                                   ": Not a directory).") +
                          "It is used for this calendar. To keep it, make this line 3 of lupar:\n"
                          "\"Testville\",\"Tester\",40,3\n\n"
                          "Press any key to continue......\n"));
    std::ifstream kept(root / "share/luach/lupar", std::ios::binary);
    // The installed file is left byte for byte as it was.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), installed);
    // Nothing is written to the current folder either.
    EXPECT_TRUE(fs::is_empty(root / "current"));
}

}  // namespace
}  // namespace almanac
