#include "export/year_json.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "calendar/date_words.h"
#include "calendar/hebrew_date.h"

namespace almanac {

namespace {

using std::chrono::minutes;
using std::chrono::sys_days;

// The document written as it goes, laid out as nlohmann's dump(2) lays out
// a tree: two blanks a level, "key": value, an empty list as [], non-ASCII
// letters as they are. Building the whole tree first took most of the time.
class JsonText {
public:
    // A member of the open object, its value to follow.
    JsonText& key(std::string_view name) {
        next();
        string(name);
        out_ += ": ";
        return *this;
    }
    // An element of the open list, its value to follow.
    JsonText& element() {
        next();
        return *this;
    }
    void open(char bracket) {
        out_ += bracket;
        ++depth_;
        first_ = true;
    }
    void close(char bracket) {
        --depth_;
        if (!first_) newline();
        out_ += bracket;
        first_ = false;
    }
    void string(std::string_view text) {
        out_ += '"';
        std::size_t plain = 0;  // the start of the letters not yet written
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
            out_.append(text.substr(plain, k - plain));
            plain = k + 1;
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out_ += escaped;
            }
            }
        }
        out_.append(text.substr(plain));
        out_ += '"';
    }
    // A text from outside the program (a place's name, its zone), checked
    // as nlohmann checks it: not UTF-8 throws nlohmann::json::type_error.
    void checkedString(const std::string& text) { out_ += nlohmann::json(text).dump(); }
    void checkedStringOrNull(const std::string& text) {
        if (text.empty())
            null();
        else
            checkedString(text);
    }
    void number(int value) {
        char text[16];
        out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    }
    // nlohmann's own shortest form of a double (7.0, 40.7128, 1e-05).
    void number(double value) { out_ += nlohmann::json(value).dump(); }
    void boolean(bool value) { out_ += value ? "true" : "false"; }
    void null() { out_ += "null"; }
    std::string take() { return std::move(out_); }

private:
    void newline() {
        out_ += '\n';
        out_.append(2 * static_cast<std::size_t>(depth_), ' ');
    }
    void next() {
        if (!first_) out_ += ',';
        newline();
        first_ = false;
    }
    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

std::string isoDate(sys_days date) {
    const std::chrono::year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A number kept as a float, as it reads: 7.085, not 7.0849995613.
double shortest(float number) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, number).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

void writePlace(JsonText& json, const Place& place) {
    json.open('{');
    json.key("name").checkedString(place.name.empty() ? coordinatesText(place.coordinates()) : place.name);
    json.key("country").checkedStringOrNull(place.country);
    // A stored location's latitude is kept as a float.
    json.key("latitude").number(place.calibration ? shortest(static_cast<float>(place.latitude)) : place.latitude);
    // A stored location's file keeps no longitude.
    if (place.calibration)
        json.key("longitude").null();
    else
        json.key("longitude").number(place.longitude);
    json.key("elevation").number(place.elevation);
    json.key("zone").checkedStringOrNull(place.clock.zone);
    json.key("candleMinutes").number(place.clock.candleMinutes);
    const HavdalaRule& havdala = place.clock.havdala;
    json.key("havdala").open('{');
    if (havdala.minutes)
        json.key("minutes").number(*havdala.minutes);
    else
        json.key("degrees").number(shortest(havdala.degrees));
    json.close('}');
    json.key("times").string(place.calibration
                                 ? "the sun tables at the latitude of stored location " +
                                       std::to_string(place.calibration->slot) + ", moved by its calibration"
                                 : std::string("the sun's position at the coordinates"));
    json.close('}');
}

void writeHebrewDate(JsonText& json, sys_days date) {
    const std::optional<calendar::FullHebrewDate> hebrew = calendar::hebrewDateOf(calendar::civilDateAt(date));
    if (!hebrew) return json.null();
    const std::size_t month = calendar::nameIndexOf(hebrew->month);
    json.open('{');
    json.key("day").number(hebrew->day);
    json.key("month").string(calendar::EnglishMonthNames[month]);
    json.key("monthHebrew").string(calendar::HebrewMonthNames[month]);
    json.key("year").number(hebrew->year);
    json.key("text").string(calendar::hebrewDateEnglish(*hebrew));
    json.key("hebrew").string(calendar::hebrewDateHebrew(*hebrew));
    json.close('}');
}

void writeEvent(JsonText& json, const YearEvent& event, const EventWording& wording, NameStyle names) {
    json.open('{');
    json.key("kind").string(kindName(event.kind));
    json.key("text").string(eventWords(event, names));
    json.key("hebrew").string(eventWords(event, NameStyle::hebrew));
    json.key("luach").string(event.text);
    if (const std::string time = isoTime(event); !time.empty()) json.key("time").string(time);
    if (event.kind == EventKind::havdala && event.text.starts_with(wording.yomTovCandles))
        json.key("festivalCandles").boolean(true);
    json.close('}');
}

}  // namespace

std::string isoTime(const YearEvent& event) {
    if (!event.clockTime) return {};
    const minutes clock = *event.clockTime;
    const minutes ofDay = clock - std::chrono::floor<std::chrono::days>(clock);
    char text[40];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:00", isoDate(clockDate(event)).c_str(),
                  static_cast<int>(ofDay.count() / 60), static_cast<int>(ofDay.count() % 60));
    std::string time = text;
    if (event.utc) {
        const auto offset =
            std::chrono::duration_cast<minutes>(std::chrono::sys_seconds{event.date} + clock - *event.utc).count();
        const long long size = offset < 0 ? -offset : offset;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offset < 0 ? '-' : '+', size / 60, size % 60);
        time += text;
    }
    return time;
}

std::string yearJson(const AlmanacYear& year, const std::vector<YearEvent>& events, const EventWording& wording,
                     const JsonHeader& header) {
    JsonText json;
    json.open('{');
    json.key("format").string("luach-year");
    json.key("version").number(yearJsonVersion);
    json.key("program").string(header.program);
    json.key("edition").string(header.edition);
    json.key("language")
        .string(header.names == NameStyle::luach    ? lowerCase(wording.language)
                : header.names == NameStyle::hebrew ? "he"
                                                    : "en");
    json.key("names").string(styleName(header.names));
    json.key("civilYear").number(year.requestedYear);
    json.key("hebrewYear").number(year.year.hebrewYear);
    if (header.place)
        writePlace(json.key("place"), *header.place);
    else
        json.key("place").null();
    json.key("days").open('[');
    auto event = events.begin();
    for (int slot = year.plan.firstShown; slot <= year.plan.dayAfterYear(); ++slot) {
        const DayPlan& plan = year.plan[slot];
        json.element().open('{');
        json.key("date").string(isoDate(plan.civilDate));
        json.key("weekday").number(plan.weekday.number());
        writeHebrewDate(json.key("hebrewDate"), plan.civilDate);
        json.key("events").open('[');
        for (; event != events.end() && event->date == plan.civilDate; ++event)
            writeEvent(json.element(), *event, wording, header.names);
        json.close(']');
        json.close('}');
    }
    json.close(']');
    json.close('}');
    return json.take() + "\n";
}

}  // namespace almanac
