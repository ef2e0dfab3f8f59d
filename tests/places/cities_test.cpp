/*
 * Checks the places lookup: folding typed names into a comparable form, rendering names in ASCII,
 * and findCity's four outcomes (found, ambiguous, tooLong, unknown). The lookup searches a shipped
 * city list first and a zone1970.tab file second. The ZoneCities fixture writes a small zone table
 * into a per-process temporary folder before each test and removes it afterwards. Tests that pass
 * that path get it as the fallback; tests that must see only the shipped list pass a path that
 * does not exist. The last test checks every shipped city against the system's tz database.
 */
#include "places/cities.h"

#include "zones/clock_zone.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using places::City;
using places::CityMatch;
using Outcome = places::CityMatch::Outcome;

// Folding lowercases, strips accents, spells ß as "ss", turns hyphens and runs of spaces into one
// space, trims the ends, and drops dots and both kinds of apostrophe. For example, "St. John’s"
// becomes "st johns".
TEST(FoldName, DropsAccentsCaseAndMarks) {
    struct Case {
        const char* typed;
        const char* folded;
    };
    // The invalid byte is written as its own literal because a hex escape is greedy: "\xffabc"
    // would read "abc" as further hex digits. The byte and the letters after it must come back
    // unchanged.
    for (const Case c :
         {Case{"Zürich", "zurich"}, Case{"  São   Paulo ", "sao paulo"}, Case{"København", "kobenhavn"},
          Case{"Tel Aviv-Yafo", "tel aviv yafo"}, Case{"St. John’s", "st johns"}, Case{"Kraków", "krakow"},
          Case{"Łódź", "lodz"}, Case{"Straße", "strasse"}, Case{"Hà Nội", "ha noi"}, Case{"Ma`ale", "maale"},
          Case{"\xff"
               "abc",
               "\xff"
               "abc"}}) {
        EXPECT_EQ(places::foldName(c.typed), c.folded) << c.typed;
    }
}

// Printed pages take names in ASCII: their code pages lack most accents.
TEST(AsciiName, DropsAccentsKeepsCapitals) {
    struct Case {
        const char* name;
        const char* ascii;
    };
    for (const Case c : {Case{"Tromsø", "Tromso"}, Case{"Ålesund", "Alesund"}, Case{"São Paulo", "Sao Paulo"},
                         Case{"Łódź", "Lodz"}, Case{"Île-Épinay", "Ile-Epinay"}, Case{"St. John’s", "St. John's"},
                         Case{"New York", "New York"}, Case{"Σ\xff", "??"}}) {
        EXPECT_EQ(places::asciiName(c.name), c.ascii) << c.name;
    }
}

TEST(FindCity, FindsOneCityByNameCaseAccentsAndPrefix) {
    struct Case {
        const char* typed;
        const char* name;
        const char* country;
        const char* zone;
    };
    // The returned name is the stored spelling, not the typed one, so alternate spellings such as
    // "Petach Tikva" or "Kiev" find their city. After a comma, either a country code in any case
    // or a region name chooses, with or without a space.
    for (const Case c : {
             Case{"Jerusalem", "Jerusalem", "IL", "Asia/Jerusalem"},
             Case{"jerus", "Jerusalem", "IL", "Asia/Jerusalem"},
             Case{"zurich", "Zürich", "CH", "Europe/Zurich"},
             Case{"ZÜRICH", "Zürich", "CH", "Europe/Zurich"},
             Case{"tel aviv", "Tel Aviv-Yafo", "IL", "Asia/Jerusalem"},
             Case{"Tel-Aviv", "Tel Aviv-Yafo", "IL", "Asia/Jerusalem"},
             Case{"Petah Tikva", "Petah Tikva", "IL", "Asia/Jerusalem"},
             Case{"Petach Tikva", "Petah Tikva", "IL", "Asia/Jerusalem"},
             Case{"petah tiqwa", "Petah Tikva", "IL", "Asia/Jerusalem"},
             Case{"Bnei Brak", "Bnei Brak", "IL", "Asia/Jerusalem"},
             Case{"montreal", "Montréal", "CA", "America/Montreal"},
             Case{"Kiev", "Kyiv", "UA", "Europe/Kyiv"},
             Case{"Antwerp", "Antwerpen", "BE", "Europe/Brussels"},
             Case{"Lakewood", "Lakewood", "US", "America/New_York"},
             Case{"New York", "New York", "US", "America/New_York"},
             Case{"Golders", "Golders Green", "GB", "Europe/London"},
             // A whole name wins over the longer names it begins.
             Case{"Moscow", "Moscow", "RU", "Europe/Moscow"},
             // A country code or a region after a comma chooses.
             Case{"Portland, Oregon", "Portland", "US", "America/Los_Angeles"},
             Case{"portland,maine", "Portland", "US", "America/New_York"},
             Case{"Portland, AU", "Portland", "AU", "Australia/Melbourne"},
             Case{"London, ca", "London", "CA", "America/Toronto"},
             Case{"Reykjav", "Reykjavík", "IS", "Atlantic/Reykjavik"},
             // Capitals the data package lacks or names otherwise.
             Case{"Yaren", "Yaren", "NR", "Pacific/Nauru"},
             Case{"Ngerulmud", "Melekeok", "PW", "Pacific/Palau"},
         }) {
        // ASSERT rather than EXPECT: on any other outcome, the city fields below would hold
        // nothing worth comparing.
        const CityMatch match = places::findCity(c.typed);
        ASSERT_EQ(match.outcome, Outcome::found) << c.typed;
        EXPECT_EQ(match.city.name, c.name) << c.typed;
        EXPECT_EQ(match.city.country, c.country) << c.typed;
        EXPECT_EQ(match.city.zone, c.zone) << c.typed;
    }
}

// Southern latitudes and western longitudes are negative, so New York's longitude is about -74 and
// Sydney's latitude about -33.9.
TEST(FindCity, CoordinatesAreTheCitys) {
    const City jerusalem = places::findCity("Jerusalem").city;
    EXPECT_NEAR(jerusalem.latitude, 31.78, 0.05);
    EXPECT_NEAR(jerusalem.longitude, 35.22, 0.05);
    const City newYork = places::findCity("New York").city;
    EXPECT_NEAR(newYork.latitude, 40.7, 0.1);
    EXPECT_NEAR(newYork.longitude, -74.0, 0.1);
    const City sydney = places::findCity("Sydney, AU").city;
    EXPECT_NEAR(sydney.latitude, -33.9, 0.1);
    EXPECT_NEAR(sydney.longitude, 151.2, 0.1);
}

// A name that several cities share takes the most populous; the others are
// named by what to type for them.
TEST(FindCity, ASharedNameTakesTheMostPopulous) {
    struct Case {
        const char* typed;
        const char* taken;
        std::vector<std::string> others;
    };
    // namingText gives the name with the country when the city is alone in its country. When one
    // country holds several cities of that name, it gives the region instead, as in "Portland,
    // Maine". The taken Portland of Oregon is then named "Portland, US", which is why typing that
    // text still leaves Maine among the others. Two entries in one region leave the smaller with
    // an empty naming text.
    for (const Case& c : {
             Case{"london", "London, GB", {"London, CA", "London, US"}},
             Case{"Los Angeles", "Los Angeles, US", {"Los Angeles, CL"}},
             Case{"Sydney", "Sydney, AU", {"Sydney, CA"}},
             Case{"Melbourne", "Melbourne, AU", {"Melbourne, US"}},
             Case{"Santiago", "Santiago, CL", {"Santiago, DO", "Santiago, PA", "Santiago, PE"}},
             Case{"Athens", "Athens, GR", {"Athens, US"}},
             Case{"Dublin", "Dublin, IE", {"Dublin, US"}},
             Case{"York", "York, GB", {"York, US"}},
             // Of one country, told apart by region.
             Case{"Portland", "Portland, US", {"Portland, Maine", "Portland, AU"}},
             Case{"Portland, US", "Portland, US", {"Portland, Maine"}},
             Case{"Springfield",
                  "Springfield, US",
                  {"Springfield, Missouri", "Springfield, Illinois", "Springfield, Ohio", "Springfield, Oregon"}},
             // A beginning of one shared name only.
             Case{"los angel", "Los Angeles, US", {"Los Angeles, CL"}},
             // Named alone: nothing else to tell.
             Case{"London, CA", "London, CA", {}},
             Case{"Jerusalem", "Jerusalem, IL", {}},
             // Two entries in one region: the smaller cannot be named.
             Case{"Bandar Lampung", "Bandar Lampung, ID", {""}},
         }) {
        const CityMatch match = places::findCity(c.typed);
        ASSERT_EQ(match.outcome, Outcome::found) << c.typed;
        EXPECT_EQ(places::namingText(match.city), c.taken) << c.typed;
        std::vector<std::string> others;
        for (const City& city : match.sameName) others.push_back(places::namingText(city));
        // The vectors are compared whole, so the order of match.sameName matters as well as its
        // contents.
        EXPECT_EQ(others, c.others) << c.typed;
    }
}

TEST(FindCity, AnAmbiguousNameListsItsChoices) {
    // Many names begin "Santa": five of the cities are shown.
    const CityMatch san = places::findCity("Santa");
    // With more prefix matches than fit, near is filled to exactly kNearNames.
    EXPECT_EQ(san.outcome, Outcome::ambiguous);
    EXPECT_EQ(san.near.size(), places::kNearNames);
    // "Yor" is ambiguous: it begins "York" and "Yorkton" and is not itself a whole name. Typing
    // "York" resolves because a whole name wins.
    const CityMatch yor = places::findCity("Yor");
    EXPECT_EQ(yor.outcome, Outcome::ambiguous);
}

// A name longer than every shipped name is refused before any search; the
// longest is still found.
TEST(FindCity, ANameLongerThanAnyIsRefusedAtOnce) {
    // The longest name is 33 characters: 7 + 1 + 7 + 1 + 11 + 1 + 5. The assertion ties the limit
    // to that shipped data.
    const std::string longest = "General Eugenio Alejandrino Garay";
    ASSERT_EQ(longest.size(), places::longestName());
    EXPECT_EQ(places::findCity(longest).outcome, Outcome::found);
    // A ", PY" suffix does not count toward the limit, since only the text before the comma is
    // measured.
    EXPECT_EQ(places::findCity(longest + ", PY").outcome, Outcome::found);
    for (const std::string& typed : {longest + "s", std::string(30000, 'q'), std::string(30000, 'q') + ", GB"}) {
        // The missing zone table shows that the refusal comes before any fallback. The empty near
        // list shows that no near-name search runs.
        const CityMatch match = places::findCity(typed, "/nonexistent/zone1970.tab");
        EXPECT_EQ(match.outcome, Outcome::tooLong) << typed.size();
        EXPECT_TRUE(match.near.empty());
    }
}

TEST(FindCity, AnUnknownNameGetsNearNames) {
    const CityMatch misspelt = places::findCity("Jerusalim");
    EXPECT_EQ(misspelt.outcome, Outcome::unknown);
    ASSERT_FALSE(misspelt.near.empty());
    EXPECT_LE(misspelt.near.size(), places::kNearNames);
    // front() is the closest near name: "Jerusalim" differs from "Jerusalem" by one letter.
    EXPECT_EQ(misspelt.near.front().name, "Jerusalem");

    const CityMatch typo = places::findCity("Lodnon");
    EXPECT_EQ(typo.outcome, Outcome::unknown);
    ASSERT_FALSE(typo.near.empty());
    EXPECT_EQ(typo.near.front().name, "London");

    // Empty text, blanks and a lone comma are unknown, not ambiguous, even though empty text lists
    // every city in listedCities. So is an unknown country code.
    for (const char* nothing : {"", "   ", ",", "Portland, XX"}) {
        const CityMatch match = places::findCity(nothing);
        EXPECT_EQ(match.outcome, Outcome::unknown) << '"' << nothing << '"';
    }
}

class ZoneCities : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at once from sharing a
        // table.
        folder_ = std::filesystem::path(::testing::TempDir()) / ("zone_cities_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "zone1970.tab";
        // Of the seven lines, only four are cities: the comment, the coordinates without a
        // longitude and the short line are skipped. A city's name is the last part of its zone,
        // with underscores read as spaces; the comment column is ignored. Of a comma-separated
        // country list, the first code is taken.
        std::ofstream(file_) << "# comment line\n"
                                "AQ\t-6617+11031\tAntarctica/Casey\tCasey\n"
                                "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                                "XX\t+1234\tBroken/Coordinates\n"
                                "NO,SJ\t+5955+01045\tEurope/Fakeberg_Norr\n"
                                "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\n"
                                "short line\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

TEST_F(ZoneCities, ReadsNamesCoordinatesAndZones) {
    const auto cities = places::readZoneCities(file_);
    ASSERT_EQ(cities.size(), 4u);
    EXPECT_EQ(cities[0].name, "Casey");
    // Coordinates are ±DDMM or ±DDMMSS. So -6617 is -(66 + 17/60), about -66.283, and -0740023 is
    // -(74 + 0/60 + 23/3600).
    EXPECT_NEAR(cities[0].latitude, -(66 + 17.0 / 60), 1e-9);
    EXPECT_NEAR(cities[0].longitude, 110 + 31.0 / 60, 1e-9);
    EXPECT_EQ(cities[1].name, "New York");
    EXPECT_NEAR(cities[1].latitude, 40 + 42.0 / 60 + 51.0 / 3600, 1e-9);
    EXPECT_NEAR(cities[1].longitude, -(74 + 0.0 / 60 + 23.0 / 3600), 1e-9);
    EXPECT_EQ(cities[2].name, "Fakeberg Norr");
    EXPECT_EQ(cities[2].country, "NO");
    EXPECT_EQ(cities[3].name, "Buenos Aires");
    EXPECT_EQ(cities[3].zone, "America/Argentina/Buenos_Aires");
    EXPECT_TRUE(places::readZoneCities(folder_ / "missing.tab").empty());
}

TEST_F(ZoneCities, AreTheFallbackForANameTheListLacks) {
    // "fakeberg" is absent from the shipped list, so its match comes from the table, matching the
    // beginning of "Fakeberg Norr".
    const CityMatch fake = places::findCity("fakeberg", file_);
    ASSERT_EQ(fake.outcome, Outcome::found);
    EXPECT_EQ(fake.city.zone, "Europe/Fakeberg_Norr");
    EXPECT_NEAR(fake.city.latitude, 59 + 55.0 / 60, 1e-9);
    // The shipped list comes first.
    const CityMatch newYork = places::findCity("New York", file_);
    ASSERT_EQ(newYork.outcome, Outcome::found);
    // The region shows that the shipped entry was taken; the table's New York has no region.
    EXPECT_EQ(newYork.city.region, "New York");
    // Unknown to both: the shipped list's near names.
    const CityMatch none = places::findCity("Qqqqzzz", file_);
    EXPECT_EQ(none.outcome, Outcome::unknown);
    // With the table missing, the fallback finds nothing.
    EXPECT_EQ(places::findCity("fakeberg", folder_ / "missing.tab").outcome, Outcome::unknown);
}

// The lines of a list of cities.
std::string described(const std::vector<City>& cities) {
    std::string lines;
    // Each city becomes one describeCity line ending in a newline, so an empty list gives an empty
    // string.
    for (const City& city : cities) lines += places::describeCity(city) + "\n";
    return lines;
}

TEST_F(ZoneCities, AreListedWhenNoShippedCityMatches) {
    // Coordinates print to four decimals with a hemisphere letter: 59 + 55/60 is 59.9167 N and 10
    // + 45/60 is 10.7500 E. A city from the table has no region in parentheses.
    EXPECT_EQ(described(places::listedCities("Fakeberg", file_)),
              "Fakeberg Norr, NO  59.9167 N  10.7500 E  Europe/Fakeberg_Norr\n");
    // "norr" begins the second word of "Fakeberg Norr", and the country code after the comma
    // narrows the list.
    EXPECT_EQ(described(places::listedCities("norr, NO", file_)),
              "Fakeberg Norr, NO  59.9167 N  10.7500 E  Europe/Fakeberg_Norr\n");
    const std::string shipped = described(places::listedCities("Buenos Aires", file_));
    // Buenos Aires is in the shipped list, so the shipped line, with its region, comes before
    // anything from the table.
    EXPECT_EQ(shipped.find("Buenos Aires, AR (Ciudad de Buenos Aires)"), 0u) << shipped;
}

TEST(ListedCities, OneLinePerMatchWithCoordinatesAndZone) {
    const std::filesystem::path noZoneCities = "/nonexistent/zone1970.tab";
    EXPECT_EQ(described(places::listedCities("zurich", noZoneCities)),
              "Zürich, CH (Zürich)  47.3800 N  8.5500 E  Europe/Zurich\n");
    // Both Portlands of one country are listed, each with its region.
    EXPECT_EQ(described(places::listedCities("Portland, US", noZoneCities)),
              "Portland, US (Maine)  43.6722 N  70.2455 W  America/New_York\n"
              "Portland, US (Oregon)  45.5200 N  122.6800 W  America/Los_Angeles\n");
    // Unlike findCity, listing offers no near names, so a misspelling gives an empty list.
    EXPECT_TRUE(places::listedCities("Jerusalim", noZoneCities).empty());
    EXPECT_GT(places::listedCities("", noZoneCities).size(), 7000u);
}

// TEXT may begin any word of a name, not only its first.
TEST(ListedCities, TextBeginsAnyWordOfAName) {
    const std::filesystem::path noZoneCities = "/nonexistent/zone1970.tab";
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    for (const Case& c : {
             // "york" begins the second word of "New York" and the first of "Yorkton". A hyphen
             // also starts a word, so "yafo" matches "Tel Aviv-Yafo".
             Case{"york", {"New York, US", "York, GB", "York, US", "Yorkton, CA"}},
             Case{"york, gb", {"York, GB"}},
             Case{"aviv", {"Tel Aviv-Yafo, IL"}},
             Case{"yafo", {"Tel Aviv-Yafo, IL"}},
             Case{"ork", {}},
         }) {
        std::vector<std::string> names;
        for (const City& city : places::listedCities(c.text, noZoneCities))
            names.push_back(city.name + ", " + city.country);
        EXPECT_EQ(names, c.names) << c.text;
    }
}

// Every shipped city has coordinates on the globe, a country code and a zone
// that the system's tz database knows (a zone it lacks would print nothing).
TEST(ShippedCities, HaveCoordinatesCountriesAndKnownZones) {
    const auto folder = almanac::zoneFolder();
    // Without a tz folder no zone could be checked, so the test is skipped rather than failed.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no tz database at " << folder;
    std::set<std::string> zones;
    for (const City& city : places::matchingCities("")) {
        EXPECT_TRUE(city.latitude >= -90 && city.latitude <= 90) << city.name;
        EXPECT_TRUE(city.longitude >= -180 && city.longitude <= 180) << city.name;
        // The casts to unsigned char keep isupper defined for bytes above 127.
        EXPECT_TRUE(city.country.size() == 2 && std::isupper(static_cast<unsigned char>(city.country[0])) &&
                    std::isupper(static_cast<unsigned char>(city.country[1])))
            << city.name << " " << city.country;
        // An empty folded name would leave the city with nothing that could be typed to find it.
        EXPECT_FALSE(places::foldName(city.name).empty()) << city.name;
        zones.insert(city.zone);
    }
    // Each distinct zone is checked once; an empty path from zoneFile means the database lacks
    // that zone.
    for (const auto& zone : zones) EXPECT_FALSE(almanac::zoneFile(zone, folder).empty()) << zone;
}

}  // namespace
