#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "wall/wall.h"

namespace wall {

namespace {

using nlohmann::json;
using namespace std::chrono;

std::string firstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }

std::string lastWord(std::string_view text) {
    const std::size_t space = text.rfind(' ');
    return std::string(space == std::string_view::npos ? text : text.substr(space + 1));
}

// The member `name` of an object, not copied; BadYear naming it when it is
// missing.
const json& memberOf(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) throw BadYear(std::string("no \"") + name + "\"");
    return *found;
}

// The member `name` of an object, of the type asked for; BadYear naming it
// when it is missing or of another type.
template <class T>
T member(const json& object, const char* name) {
    const json& found = memberOf(object, name);
    try {
        return found.get<T>();
    } catch (const json::exception&) {
        throw BadYear(std::string("\"") + name + "\" is not of its type");
    }
}

template <class T>
std::optional<T> optionalMember(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return member<T>(object, name);
}

// "2026-09-11": a valid date, else nothing.
std::optional<year_month_day> dateFrom(std::string_view text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (at == end || *at != '-') return std::nullopt;
            ++at;
        }
        const auto [stop, error] = std::from_chars(at, end, parts[k]);
        if (error != std::errc{}) return std::nullopt;
        at = stop;
    }
    const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    if (at != end || !date.ok()) return std::nullopt;
    return date;
}

// "18:53" of "2026-09-11T18:53:00-04:00" (or of a floating "...T18:53:00").
std::optional<std::string> clockOf(std::string_view time) {
    const std::size_t t = time.find('T');
    if (t == std::string_view::npos || time.size() < t + 6 || time[t + 3] != ':') return std::nullopt;
    return std::string(time.substr(t + 1, 5));
}

// The year read straight from the parser's events (nlohmann's SAX), for a
// document as the almanacs write it, in one pass and without a tree. What it
// does not take as it comes makes it give up: a fault of the JSON or of the
// year, a known member twice (the last would count), a number or a null
// where the tree's reading converts or refuses one. The tree's reading then
// gives the year or names what is wrong, so both readings give the same year
// for every document that either takes. Unknown members are passed over.
class YearFromEvents {
public:
    // The year of a whole document, when it was taken as it came.
    std::optional<Year> take(std::string_view text) {
        if (!json::sax_parse(text, this) || failed_ || !done_) return std::nullopt;
        return std::move(year_);
    }

    bool null() { return value(Value{}); }
    bool boolean(bool on) {
        Value v;
        v.type = Value::Type::boolean;
        v.on = on;
        return value(v);
    }
    bool number_integer(json::number_integer_t number) {
        Value v;
        v.type = Value::Type::integer;
        v.integer = number;
        return value(v);
    }
    bool number_unsigned(json::number_unsigned_t number) {
        if (number > static_cast<json::number_unsigned_t>(std::numeric_limits<json::number_integer_t>::max()))
            return fail();
        return number_integer(static_cast<json::number_integer_t>(number));
    }
    bool number_float(json::number_float_t number, const json::string_t&) {
        Value v;
        v.type = Value::Type::real;
        v.real = number;
        return value(v);
    }
    bool string(json::string_t& text) {
        Value v;
        v.type = Value::Type::text;
        v.text = &text;
        return value(v);
    }
    bool binary(json::binary_t&) { return fail(); }
    bool key(json::string_t& name) {
        Frame& frame = frames_.back();
        frame.field = frame.in == In::passedOver ? Field::unknown : fieldNamed(frame.in, name);
        if (frame.field == Field::unknown) return true;
        const std::uint32_t bit = 1u << static_cast<int>(frame.field);
        if (frame.seen & bit) return fail();
        frame.seen |= bit;
        return true;
    }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return fail(); }

private:
    enum class In { document, place, havdala, days, day, hebrewDate, events, event, passedOver };
    // The members read, of all objects; the bits of Frame::seen.
    enum class Field {
        unknown,
        format,
        version,
        program,
        edition,
        language,
        civilYear,
        hebrewYear,
        place,
        days,
        name,
        country,
        latitude,
        longitude,
        elevation,
        zone,
        candleMinutes,
        havdala,
        times,
        degrees,
        minutes,
        date,
        weekday,
        hebrewDate,
        events,
        day,
        month,
        monthHebrew,
        year,
        text,
        hebrew,
        kind,
        time,
        festivalCandles,
    };
    struct Named {
        std::string_view name;
        Field field;
    };
    static Field fieldNamed(In in, std::string_view name) {
        // clang-format off
        static constexpr Named document[] = {
            {"format", Field::format}, {"version", Field::version}, {"program", Field::program},
            {"edition", Field::edition}, {"language", Field::language}, {"civilYear", Field::civilYear},
            {"hebrewYear", Field::hebrewYear}, {"place", Field::place}, {"days", Field::days}};
        static constexpr Named place[] = {
            {"name", Field::name}, {"country", Field::country}, {"latitude", Field::latitude},
            {"longitude", Field::longitude}, {"elevation", Field::elevation}, {"zone", Field::zone},
            {"candleMinutes", Field::candleMinutes}, {"havdala", Field::havdala}, {"times", Field::times}};
        static constexpr Named havdala[] = {{"degrees", Field::degrees}, {"minutes", Field::minutes}};
        static constexpr Named day[] = {
            {"date", Field::date}, {"weekday", Field::weekday}, {"hebrewDate", Field::hebrewDate},
            {"events", Field::events}};
        static constexpr Named hebrewDate[] = {
            {"day", Field::day}, {"month", Field::month}, {"monthHebrew", Field::monthHebrew},
            {"year", Field::year}, {"text", Field::text}, {"hebrew", Field::hebrew}};
        static constexpr Named event[] = {
            {"kind", Field::kind}, {"text", Field::text}, {"hebrew", Field::hebrew}, {"time", Field::time},
            {"festivalCandles", Field::festivalCandles}};
        // clang-format on
        const auto among = [&](const auto& names) {
            for (const Named& named : names)
                if (named.name == name) return named.field;
            return Field::unknown;
        };
        switch (in) {
        case In::document: return among(document);
        case In::place: return among(place);
        case In::havdala: return among(havdala);
        case In::day: return among(day);
        case In::hebrewDate: return among(hebrewDate);
        case In::event: return among(event);
        default: return Field::unknown;
        }
    }
    static constexpr std::uint32_t bitOf(std::initializer_list<Field> fields) {
        std::uint32_t bits = 0;
        for (const Field field : fields) bits |= 1u << static_cast<int>(field);
        return bits;
    }

    struct Value {
        enum class Type { null, boolean, integer, real, text } type = Type::null;
        bool on = false;
        json::number_integer_t integer = 0;
        double real = 0;
        json::string_t* text = nullptr;
    };
    struct Frame {
        In in;
        std::uint32_t seen = 0;
        Field field = Field::unknown;  // of the member being read
    };

    bool fail() {
        failed_ = true;
        return false;
    }
    // A string; a null too where it stands for what is missing.
    bool setText(const Value& v, std::string& to, bool nullable = false) {
        if (v.type == Value::Type::null && nullable) return true;
        if (v.type != Value::Type::text) return fail();
        to = std::move(*v.text);
        return true;
    }
    bool setText(const Value& v, std::optional<std::string>& to) {
        if (v.type == Value::Type::null) return true;
        if (v.type != Value::Type::text) return fail();
        to = std::move(*v.text);
        return true;
    }
    bool setInteger(const Value& v, int& to, bool nullable = false) {
        if (v.type == Value::Type::null && nullable) return true;
        if (v.type != Value::Type::integer || v.integer < std::numeric_limits<int>::min() ||
            v.integer > std::numeric_limits<int>::max())
            return fail();
        to = static_cast<int>(v.integer);
        return true;
    }
    bool setInteger(const Value& v, std::optional<int>& to) {
        if (v.type == Value::Type::null) return true;
        int number = 0;
        if (!setInteger(v, number)) return false;
        to = number;
        return true;
    }
    bool setNumber(const Value& v, std::optional<double>& to) {
        if (v.type == Value::Type::null) return true;
        if (v.type == Value::Type::integer)
            to = static_cast<double>(v.integer);
        else if (v.type == Value::Type::real)
            to = v.real;
        else
            return fail();
        return true;
    }

    Day& day() { return year_.days.back(); }
    Event& event() { return day().events.back(); }

    bool value(const Value& v) {
        if (frames_.empty()) return fail();  // not an object
        const Frame& frame = frames_.back();
        switch (frame.field) {
        case Field::unknown: return frame.in != In::days && frame.in != In::events ? true : fail();
        case Field::format: return setText(v, format_);
        case Field::version: return setInteger(v, version_);
        case Field::program: return setText(v, year_.program);
        case Field::edition: {
            std::string edition;
            if (!setText(v, edition)) return false;
            year_.israel = edition == "israel";
            return true;
        }
        case Field::language: {
            std::string language;
            if (!setText(v, language)) return false;
            year_.hebrew = language == "he";
            return true;
        }
        case Field::civilYear: return setInteger(v, year_.civilYear);
        case Field::hebrewYear: return setInteger(v, year_.hebrewYear);
        case Field::place: return v.type == Value::Type::null ? true : fail();
        case Field::name: return setText(v, year_.place->name);
        case Field::country: return setText(v, year_.place->country);
        case Field::latitude: return setNumber(v, year_.place->latitude);
        case Field::longitude: return setNumber(v, year_.place->longitude);
        case Field::elevation: {
            std::optional<double> elevation;
            if (!setNumber(v, elevation)) return false;
            year_.place->elevation = elevation.value_or(0);
            return true;
        }
        case Field::zone: return setText(v, year_.place->zone);
        case Field::candleMinutes: return setInteger(v, year_.place->candleMinutes, true);
        case Field::havdala: return true;  // a rule that is not an object is passed over
        case Field::times: return setText(v, year_.place->times, true);
        case Field::degrees: return setNumber(v, year_.place->havdalaDegrees);
        case Field::minutes: return setInteger(v, year_.place->havdalaMinutes);
        case Field::date: {
            std::string date;
            if (!setText(v, date)) return false;
            const auto parsed = dateFrom(date);
            if (!parsed) return fail();
            day().date = *parsed;
            return true;
        }
        case Field::weekday: return setInteger(v, day().weekday);
        case Field::day: return setInteger(v, day().hebrewDate.day);
        case Field::month: return setText(v, day().hebrewDate.month);
        case Field::monthHebrew: return setText(v, day().hebrewDate.monthHebrew);
        case Field::year: return setInteger(v, day().hebrewDate.year);
        case Field::text:
            return frame.in == In::event ? setText(v, event().text) : setText(v, day().hebrewDate.text, true);
        case Field::hebrew:
            if (frame.in == In::hebrewDate) return setText(v, day().hebrewDate.hebrew);
            if (v.type == Value::Type::null) return true;
            hebrewGiven_ = true;
            return setText(v, event().hebrew);
        case Field::kind: return setText(v, event().kind);
        case Field::time: {
            std::optional<std::string> time;
            if (!setText(v, time)) return false;
            if (time) event().clock = clockOf(*time);
            return true;
        }
        case Field::festivalCandles:
            if (v.type == Value::Type::boolean)
                event().festivalCandles = v.on;
            else if (v.type != Value::Type::null)
                return fail();
            return true;
        default: return fail();  // an object or a list is expected
        }
    }

    // An object (or a list): what it is depends on the member or the list
    // it stands in.
    bool open(bool object) {
        if (frames_.empty()) {
            if (!object || done_) return fail();
            frames_.push_back(Frame{In::document, 0, Field::unknown});
            return true;
        }
        const Frame& frame = frames_.back();
        const auto enter = [&](In in, bool asObject) {
            if (object != asObject) return fail();
            frames_.push_back(Frame{in, 0, Field::unknown});
            return true;
        };
        switch (frame.in) {
        case In::passedOver: return enter(In::passedOver, object);
        case In::days:
            if (object) year_.days.emplace_back();
            return enter(In::day, true);
        case In::events:
            if (object) {
                day().events.emplace_back();
                hebrewGiven_ = false;
            }
            return enter(In::event, true);
        default: break;
        }
        switch (frame.field) {
        case Field::unknown: return enter(In::passedOver, object);
        case Field::place: year_.place.emplace(); return enter(In::place, true);
        case Field::havdala: return enter(object ? In::havdala : In::passedOver, object);
        case Field::days: return enter(In::days, false);
        case Field::hebrewDate: return enter(In::hebrewDate, true);
        case Field::events: return enter(In::events, false);
        default: return fail();
        }
    }

    bool close() {
        const Frame frame = frames_.back();
        frames_.pop_back();
        const auto has = [&](std::initializer_list<Field> fields) {
            const std::uint32_t bits = bitOf(fields);
            return (frame.seen & bits) == bits ? true : fail();
        };
        switch (frame.in) {
        case In::document:
            done_ = true;
            if (!has({Field::format, Field::version, Field::program, Field::edition, Field::language, Field::civilYear,
                      Field::hebrewYear, Field::days}))
                return false;
            return format_ == "luach-year" && version_ == 1 &&
                           std::any_of(year_.days.begin(), year_.days.end(),
                                       [&](const Day& day) { return day.hebrewDate.year == year_.hebrewYear; })
                       ? true
                       : fail();
        case In::place: return has({Field::name});
        case In::day: {
            if (!has({Field::date, Field::weekday, Field::hebrewDate, Field::events})) return false;
            const Day& last = day();
            if (last.weekday != static_cast<int>(weekday{sys_days{last.date}}.c_encoding()) + 1) return fail();
            if (year_.days.size() > 1 &&
                sys_days{last.date} != sys_days{year_.days[year_.days.size() - 2].date} + days{1})
                return fail();
            return true;
        }
        case In::hebrewDate: return has({Field::day, Field::month, Field::monthHebrew, Field::year, Field::hebrew});
        case In::event:
            if (!has({Field::kind, Field::text})) return false;
            if (!hebrewGiven_) event().hebrew = event().text;
            return true;
        default: return true;
        }
    }

    Year year_;
    std::string format_;
    int version_ = 0;
    bool hebrewGiven_ = false;  // of the event being read
    std::vector<Frame> frames_;
    bool failed_ = false;
    bool done_ = false;
};

Event eventFrom(const json& item) {
    Event event;
    event.kind = member<std::string>(item, "kind");
    event.text = member<std::string>(item, "text");
    event.hebrew = optionalMember<std::string>(item, "hebrew").value_or(event.text);
    if (const auto time = optionalMember<std::string>(item, "time")) event.clock = clockOf(*time);
    event.festivalCandles = optionalMember<bool>(item, "festivalCandles").value_or(false);
    return event;
}

Place placeFrom(const json& item) {
    Place place;
    place.name = member<std::string>(item, "name");
    place.country = optionalMember<std::string>(item, "country");
    place.latitude = optionalMember<double>(item, "latitude");
    place.longitude = optionalMember<double>(item, "longitude");
    place.elevation = optionalMember<double>(item, "elevation").value_or(0);
    place.zone = optionalMember<std::string>(item, "zone");
    place.candleMinutes = optionalMember<int>(item, "candleMinutes").value_or(0);
    if (const auto found = item.find("havdala"); found != item.end() && found->is_object()) {
        place.havdalaDegrees = optionalMember<double>(*found, "degrees");
        place.havdalaMinutes = optionalMember<int>(*found, "minutes");
    }
    place.times = optionalMember<std::string>(item, "times").value_or("");
    return place;
}

Day dayFrom(const json& item) {
    Day day;
    const std::string date = member<std::string>(item, "date");
    const auto parsed = dateFrom(date);
    if (!parsed) throw BadYear("\"" + date + "\" is not a date");
    day.date = *parsed;
    day.weekday = member<int>(item, "weekday");
    if (day.weekday != static_cast<int>(weekday{sys_days{day.date}}.c_encoding()) + 1)
        throw BadYear(date + " is not on weekday " + std::to_string(day.weekday));
    const json& hebrew = memberOf(item, "hebrewDate");
    day.hebrewDate.day = member<int>(hebrew, "day");
    day.hebrewDate.month = member<std::string>(hebrew, "month");
    day.hebrewDate.monthHebrew = member<std::string>(hebrew, "monthHebrew");
    day.hebrewDate.year = member<int>(hebrew, "year");
    day.hebrewDate.text = optionalMember<std::string>(hebrew, "text").value_or("");
    day.hebrewDate.hebrew = member<std::string>(hebrew, "hebrew");
    for (const json& event : memberOf(item, "events")) day.events.push_back(eventFrom(event));
    return day;
}

}  // namespace

std::string HebrewDate::dayLetters() const { return firstWord(hebrew); }
std::string HebrewDate::yearLetters() const { return lastWord(hebrew); }

Year readYear(std::string_view text) {
    if (std::optional<Year> year = YearFromEvents().take(text)) return std::move(*year);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        throw BadYear("not JSON (byte " + std::to_string(e.byte) + ")");
    }
    if (!document.is_object() || document.value("format", "") != "luach-year")
        throw BadYear("not a luach-year document");
    if (member<int>(document, "version") != 1) throw BadYear("a luach-year version other than 1");
    Year year;
    year.program = member<std::string>(document, "program");
    year.israel = member<std::string>(document, "edition") == "israel";
    year.hebrew = member<std::string>(document, "language") == "he";
    year.civilYear = member<int>(document, "civilYear");
    year.hebrewYear = member<int>(document, "hebrewYear");
    if (const auto place = document.find("place"); place != document.end() && !place->is_null())
        year.place = placeFrom(*place);
    const json& list = memberOf(document, "days");
    if (!list.is_array()) throw BadYear("\"days\" is not a list");
    for (const json& item : list) {
        Day day = dayFrom(item);
        if (!year.days.empty() && sys_days{day.date} != sys_days{year.days.back().date} + days{1})
            throw BadYear("the days are not one after another at " + item.value("date", ""));
        year.days.push_back(std::move(day));
    }
    const auto inYear = [&](const Day& day) { return day.hebrewDate.year == year.hebrewYear; };
    if (std::none_of(year.days.begin(), year.days.end(), inYear)) throw BadYear("no day of the year");
    return year;
}

std::vector<MonthPage> monthPages(const Year& year) {
    std::vector<year_month> months;
    for (const Day& day : year.days) {
        const year_month month = day.date.year() / day.date.month();
        if (day.hebrewDate.year == year.hebrewYear && (months.empty() || months.back() != month))
            months.push_back(month);
    }
    std::vector<MonthPage> pages;
    for (const year_month& month : months) {
        MonthPage page{month, 0, {}};
        const sys_days first{month / 1};
        const int lead = static_cast<int>(weekday{first}.c_encoding());
        const auto last = static_cast<int>(static_cast<unsigned>((month / std::chrono::last).day()));
        page.rows = (lead + last + 6) / 7;
        for (int k = 0; k < last; ++k) {
            const year_month_day date{first + std::chrono::days{k}};
            Cell cell{date, (lead + k) / 7, (lead + k) % 7, nullptr};
            const auto found =
                std::find_if(year.days.begin(), year.days.end(), [&](const Day& day) { return day.date == date; });
            if (found != year.days.end()) cell.day = &*found;
            page.cells.push_back(cell);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::string_view wordsOf(const Year& year, const Event& event) { return year.hebrew ? event.hebrew : event.text; }

bool isFestivalDay(const Day& day) {
    // The Hebrew words name an eve the same way whatever style of names the
    // edition's words take.
    static constexpr std::string_view eve = "ערב ";
    return std::any_of(day.events.begin(), day.events.end(),
                       [](const Event& event) { return event.kind == "festival" && !event.hebrew.starts_with(eve); });
}

std::vector<TimesRow> timesRows(const Year& year) {
    std::vector<TimesRow> rows;
    bool open = false;
    const auto addName = [&](const std::string& name) {
        auto& names = rows.back().names;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const Day& day : year.days) {
        // The days after the first candles name the row: the portion of the
        // Sabbath and the festival.
        if (open)
            for (const Event& event : day.events)
                if (event.kind == "portion" || event.kind == "special-sabbath" || event.kind == "fast" ||
                    (event.kind == "festival" && isFestivalDay(day)))
                    addName(std::string(wordsOf(year, event)));
        for (const Event& event : day.events) {
            if (!event.clock || (event.kind != "candle-lighting" && event.kind != "havdala")) continue;
            const Lighting lighting{day.date, day.weekday, *event.clock, event.festivalCandles};
            if (event.kind == "candle-lighting" || event.festivalCandles) {
                if (!open) rows.push_back(TimesRow{day.date, &day, {}, {}, {}});
                open = true;
                rows.back().candles.push_back(lighting);
            } else {
                if (!open) rows.push_back(TimesRow{day.date, &day, {}, {}, {}});
                rows.back().havdala = lighting;
                open = false;
            }
        }
    }
    return rows;
}

}  // namespace wall
