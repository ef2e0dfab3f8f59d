#include "places/cities.h"

#include "almanac/clock_zone.h"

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

TEST(FoldName, DropsAccentsCaseAndMarks) {
    struct Case { const char* typed; const char* folded; };
    for (const Case c : {Case{"Zürich", "zurich"}, Case{"  São   Paulo ", "sao paulo"}, Case{"København", "kobenhavn"},
                         Case{"Tel Aviv-Yafo", "tel aviv yafo"}, Case{"St. John’s", "st johns"},
                         Case{"Kraków", "krakow"}, Case{"Łódź", "lodz"}, Case{"Straße", "strasse"},
                         Case{"Hà Nội", "ha noi"}, Case{"Ma`ale", "maale"}, Case{"\xff" "abc", "\xff" "abc"}}) {
        EXPECT_EQ(places::foldName(c.typed), c.folded) << c.typed;
    }
}

// Printed pages take names in ASCII: their code pages lack most accents.
TEST(AsciiName, DropsAccentsKeepsCapitals) {
    struct Case { const char* name; const char* ascii; };
    for (const Case c : {Case{"Tromsø", "Tromso"}, Case{"Ålesund", "Alesund"}, Case{"São Paulo", "Sao Paulo"},
                         Case{"Łódź", "Lodz"}, Case{"Île-Épinay", "Ile-Epinay"}, Case{"St. John’s", "St. John's"},
                         Case{"New York", "New York"}, Case{"Σ\xff", "??"}}) {
        EXPECT_EQ(places::asciiName(c.name), c.ascii) << c.name;
    }
}

TEST(FindCity, FindsOneCityByNameCaseAccentsAndPrefix) {
    struct Case { const char* typed; const char* name; const char* country; const char* zone; };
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
             Case{"London, GB", "London", "GB", "Europe/London"},
             Case{"London, ca", "London", "CA", "America/Toronto"},
             Case{"Reykjav", "Reykjavík", "IS", "Atlantic/Reykjavik"},
             // Capitals the data package lacks or names otherwise.
             Case{"Yaren", "Yaren", "NR", "Pacific/Nauru"},
             Case{"Ngerulmud", "Melekeok", "PW", "Pacific/Palau"},
         }) {
        const CityMatch match = places::findCity(c.typed);
        ASSERT_EQ(match.outcome, Outcome::found) << c.typed;
        EXPECT_EQ(match.city.name, c.name) << c.typed;
        EXPECT_EQ(match.city.country, c.country) << c.typed;
        EXPECT_EQ(match.city.zone, c.zone) << c.typed;
    }
}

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

TEST(FindCity, AnAmbiguousNameListsItsChoices) {
    struct Case { const char* typed; std::vector<std::string> countries; };
    for (const Case& c : {Case{"Portland", {"AU", "US", "US"}}, Case{"London", {"CA", "GB", "US"}},
                          Case{"Portland, US", {"US", "US"}}, Case{"York", {"GB", "US"}}}) {
        const CityMatch match = places::findCity(c.typed);
        EXPECT_EQ(match.outcome, Outcome::ambiguous) << c.typed;
        std::vector<std::string> countries;
        for (const auto& city : match.near) countries.push_back(city.country);
        EXPECT_EQ(countries, c.countries) << c.typed;
    }
    // Many cities begin "Santa": five of them are shown.
    const CityMatch san = places::findCity("Santa");
    EXPECT_EQ(san.outcome, Outcome::ambiguous);
    EXPECT_EQ(san.near.size(), places::kNearNames);
}

TEST(FindCity, AnUnknownNameGetsNearNames) {
    const CityMatch misspelt = places::findCity("Jerusalim");
    EXPECT_EQ(misspelt.outcome, Outcome::unknown);
    ASSERT_FALSE(misspelt.near.empty());
    EXPECT_LE(misspelt.near.size(), places::kNearNames);
    EXPECT_EQ(misspelt.near.front().name, "Jerusalem");

    const CityMatch typo = places::findCity("Lodnon");
    EXPECT_EQ(typo.outcome, Outcome::unknown);
    ASSERT_FALSE(typo.near.empty());
    EXPECT_EQ(typo.near.front().name, "London");

    for (const char* nothing : {"", "   ", ",", "Portland, XX"}) {
        const CityMatch match = places::findCity(nothing);
        EXPECT_EQ(match.outcome, Outcome::unknown) << '"' << nothing << '"';
    }
}

class ZoneCities : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(::testing::TempDir()) / ("zone_cities_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "zone1970.tab";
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
    const CityMatch fake = places::findCity("fakeberg", file_);
    ASSERT_EQ(fake.outcome, Outcome::found);
    EXPECT_EQ(fake.city.zone, "Europe/Fakeberg_Norr");
    EXPECT_NEAR(fake.city.latitude, 59 + 55.0 / 60, 1e-9);
    // The shipped list comes first.
    const CityMatch newYork = places::findCity("New York", file_);
    ASSERT_EQ(newYork.outcome, Outcome::found);
    EXPECT_EQ(newYork.city.region, "New York");
    // Unknown to both: the shipped list's near names.
    const CityMatch none = places::findCity("Qqqqzzz", file_);
    EXPECT_EQ(none.outcome, Outcome::unknown);
    EXPECT_EQ(places::findCity("fakeberg", folder_ / "missing.tab").outcome, Outcome::unknown);
}

TEST_F(ZoneCities, AreListedWhenNoShippedCityMatches) {
    std::ostringstream out;
    EXPECT_EQ(places::listCities("Fakeberg", out, file_), 1u);
    EXPECT_EQ(out.str(), "Fakeberg Norr, NO  59.9167 N  10.7500 E  Europe/Fakeberg_Norr\n");
    std::ostringstream shipped;
    EXPECT_EQ(places::listCities("Buenos Aires", shipped, file_), 1u);
    EXPECT_EQ(shipped.str().find("Buenos Aires, AR (Ciudad de Buenos Aires)"), 0u) << shipped.str();
}

TEST(ListCities, OneLinePerMatchWithCoordinatesAndZone) {
    const std::filesystem::path noZoneCities = "/nonexistent/zone1970.tab";
    std::ostringstream out;
    EXPECT_EQ(places::listCities("zurich", out, noZoneCities), 1u);
    EXPECT_EQ(out.str(), "Zürich, CH (Zürich)  47.3800 N  8.5500 E  Europe/Zurich\n");

    std::ostringstream portland;
    EXPECT_EQ(places::listCities("Portland, US", portland, noZoneCities), 2u);
    EXPECT_EQ(portland.str(),
              "Portland, US (Maine)  43.6722 N  70.2455 W  America/New_York\n"
              "Portland, US (Oregon)  45.5200 N  122.6800 W  America/Los_Angeles\n");

    std::ostringstream none;
    EXPECT_EQ(places::listCities("Jerusalim", none, noZoneCities), 0u);
    EXPECT_TRUE(none.str().starts_with("No city matches \"Jerusalim\". Near names:\nJerusalem, IL")) << none.str();

    std::ostringstream all;
    EXPECT_GT(places::listCities("", all, noZoneCities), 7000u);
}

// The help texts sit in the help's option column and fit an 80-column terminal.
TEST(CityHelp, LinesFitTheHelpColumn) {
    for (const std::string_view help : {places::kCityOptionHelp, places::kCitiesOptionHelp}) {
        ASSERT_TRUE(help.ends_with('\n'));
        std::string_view rest = help;
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(line.size() + 1);
            EXPECT_TRUE(line.starts_with("            ") && line[12] != ' ') << line;
            EXPECT_LE(line.size(), 79u) << line;
        }
    }
}

// Every shipped city has coordinates on the globe, a country code and a zone
// that the system's tz database knows (a zone it lacks would print nothing).
TEST(ShippedCities, HaveCoordinatesCountriesAndKnownZones) {
    const auto folder = almanac::zoneFolder();
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no tz database at " << folder;
    std::set<std::string> zones;
    for (const City& city : places::matchingCities("")) {
        EXPECT_TRUE(city.latitude >= -90 && city.latitude <= 90) << city.name;
        EXPECT_TRUE(city.longitude >= -180 && city.longitude <= 180) << city.name;
        EXPECT_TRUE(city.country.size() == 2 && std::isupper(static_cast<unsigned char>(city.country[0])) &&
                    std::isupper(static_cast<unsigned char>(city.country[1])))
            << city.name << " " << city.country;
        EXPECT_FALSE(places::foldName(city.name).empty()) << city.name;
        zones.insert(city.zone);
    }
    for (const auto& zone : zones) EXPECT_FALSE(almanac::zoneFile(zone, folder).empty()) << zone;
}

}  // namespace
