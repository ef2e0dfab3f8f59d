#include "zones/clock_zone.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace almanac {

namespace {

// Seconds since 1970-01-01 00:00 UTC.
using UtcSeconds = std::int64_t;

constexpr std::string_view defaultZoneFolder = "/usr/share/zoneinfo";
constexpr std::string_view zoneFileMagic = "TZif";
constexpr UtcSeconds month = 30LL * 24 * 60 * 60;
constexpr int monthsEitherSide = 6;

// The names of UTC itself, with or without "Etc/".
constexpr std::array<std::string_view, 9> utcNames{"UTC",  "UCT",   "Universal", "Zulu",     "GMT",
                                                   "GMT0", "GMT+0", "GMT-0",     "Greenwich"};

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The offset from UTC, in seconds, of the zone in force at an instant.
long offsetAt(UtcSeconds instant) {
    const auto time = static_cast<std::time_t>(instant);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

bool isUtcName(std::string_view name) {
    if (name.starts_with("Etc/")) name.remove_prefix(4);
    return std::find(utcNames.begin(), utcNames.end(), name) != utcNames.end();
}

// The zone name of a path inside the database folder, or inside any folder
// called "zoneinfo" (a link such as /etc/localtime -> /usr/share/zoneinfo/X).
std::optional<std::string> nameInFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::string whole = path.lexically_normal().string();
    std::string base = folder.lexically_normal().string();
    if (!base.ends_with('/')) base += '/';
    if (whole.starts_with(base)) return whole.substr(base.size());
    constexpr std::string_view marker = "/zoneinfo/";
    if (const auto at = whole.rfind(marker); at != std::string::npos) return whole.substr(at + marker.size());
    return std::nullopt;
}

}  // namespace

ClockZone::InForce::InForce(const std::filesystem::path& file) : old_(variable("TZ")) {
    const std::string wanted = ":" + file.string();
    if (old_ == wanted) return;
    ::setenv("TZ", wanted.c_str(), 1);
    ::tzset();
    set_ = true;
}

ClockZone::InForce::~InForce() {
    if (!set_) return;
    if (old_)
        ::setenv("TZ", old_->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

std::filesystem::path zoneFolder() {
    const auto folder = variable("TZDIR");
    if (folder && !folder->empty() && (*folder)[0] == '/') return *folder;
    return std::string(defaultZoneFolder);
}

std::filesystem::path zoneFile(std::string_view name, const std::filesystem::path& folder) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string_view::npos)
        return {};
    for (std::string_view rest = name; !rest.empty();) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part == "." || part == "..") return {};
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    std::string whole = folder.native();
    if (!whole.empty() && whole.back() != '/') whole += '/';
    whole += name;
    // Only the first bytes are read: every stored location's zone is checked.
    // Opened without waiting (a FIFO), then taken only when a regular file.
    const int descriptor = ::open(whole.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return {};
    struct stat status {};
    std::array<char, zoneFileMagic.size()> head{};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const ssize_t got = regular ? ::pread(descriptor, head.data(), head.size(), 0) : -1;
    ::close(descriptor);
    if (got != static_cast<ssize_t>(head.size()) || std::string_view(head.data(), head.size()) != zoneFileMagic)
        return {};
    return std::filesystem::path(std::move(whole));
}

std::filesystem::path knownZoneFile(std::string_view name) {
    auto file = zoneFile(name, zoneFolder());
    if (file.empty()) throw std::invalid_argument("unknown time zone " + std::string(name));
    return file;
}

namespace {
constexpr UtcSeconds day = 24LL * 60 * 60;
constexpr UtcSeconds week = 7 * day;

// The zone's offsets over a span of time, as the moments each one begins:
// sampled every week and every change found to the second by halving, so
// that a year of moments costs a few hundred look-ups of the C library
// rather than several for each moment. (A change that is undone within the
// same week would be missed; no zone has one.)
class OffsetTimeline {
public:
    OffsetTimeline(UtcSeconds from, UtcSeconds to) {
        starts_.push_back({from, offsetAt(from)});
        for (UtcSeconds sample = from; sample < to;) {
            const UtcSeconds next = std::min(sample + week, to);
            const long at = offsetAt(next);
            UtcSeconds before = sample;
            while (at != starts_.back().offset) {
                // The first second in (before, next] whose offset differs.
                UtcSeconds low = before, high = next;
                while (high - low > 1) {
                    const UtcSeconds middle = low + (high - low) / 2;
                    (offsetAt(middle) == starts_.back().offset ? low : high) = middle;
                }
                starts_.push_back({high, offsetAt(high)});
                before = high;
            }
            sample = next;
        }
    }

    long offset(UtcSeconds instant) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), instant,
                                            [](UtcSeconds t, const Start& start) { return t < start.at; });
        return after == starts_.begin() ? starts_.front().offset : std::prev(after)->offset;
    }

    // The least offset at the instant and every 30 days for half a year
    // either side: a winter of a month or more is always met. The instants
    // are taken in order, the timeline walked once for all of them.
    long leastAround(UtcSeconds instant) const {
        auto in = starts_.begin();  // the last start at or before the instant taken (the first before all)
        long least = std::numeric_limits<long>::max();
        for (int k = -monthsEitherSide; k <= monthsEitherSide; ++k) {
            const UtcSeconds at = instant + k * month;
            while (std::next(in) != starts_.end() && std::next(in)->at <= at) ++in;
            least = std::min(least, in->offset);
        }
        return least;
    }

private:
    struct Start {
        UtcSeconds at;
        long offset;
    };
    std::vector<Start> starts_;
};
}  // namespace

std::vector<int> ClockZone::summerMinutesAtStandardTimes(std::span<const StandardMoment> moments) const {
    std::vector<int> minutes;
    if (moments.empty()) return minutes;
    const auto [first, last] =
        std::minmax_element(moments.begin(), moments.end(),
                            [](const StandardMoment& a, const StandardMoment& b) { return a.date < b.date; });
    const auto midnightOf = [](std::chrono::sys_days date) { return date.time_since_epoch().count() * day; };
    const InForce zone(file_);
    // Half a year and a little more either side: the standard offset looks
    // that far, and a moment may lie a day or two after its date's midnight.
    const OffsetTimeline offsets(midnightOf(first->date) - (monthsEitherSide + 1) * month,
                                 midnightOf(last->date) + (monthsEitherSide + 1) * month);
    // The standard offset around each day (taken at its noon), found once
    // for the moments of a date, then each moment in UTC.
    std::vector<std::optional<long>> standards(static_cast<std::size_t>((last->date - first->date).count()) + 1);
    minutes.reserve(moments.size());
    for (const auto& moment : moments) {
        const UtcSeconds midnight = midnightOf(moment.date);
        auto& known = standards[static_cast<std::size_t>((moment.date - first->date).count())];
        if (!known) known = offsets.leastAround(midnight + day / 2);
        const long standard = *known;
        const UtcSeconds instant = midnight + (12LL * 60 + moment.minutesAfterNoon) * 60 - standard;
        minutes.push_back(static_cast<int>((offsets.offset(instant) - standard) / 60));
    }
    return minutes;
}

int ClockZone::summerMinutesAtStandardTime(std::chrono::sys_days date, int minutesAfterNoon) const {
    const StandardMoment moment{date, minutesAfterNoon};
    return summerMinutesAtStandardTimes({&moment, 1}).front();
}

std::vector<std::chrono::seconds> ClockZone::offsetsAt(std::span<const std::chrono::sys_seconds> instants) const {
    const InForce zone(file_);
    std::vector<std::chrono::seconds> offsets;
    offsets.reserve(instants.size());
    for (const auto instant : instants) offsets.emplace_back(offsetAt(instant.time_since_epoch().count()));
    return offsets;
}

bool ClockZone::changesClocks(std::chrono::sys_days from, std::chrono::sys_days to) const {
    const InForce zone(file_);
    const UtcSeconds first = from.time_since_epoch().count() * day;
    const long offset = offsetAt(first);
    for (UtcSeconds instant = first; instant <= to.time_since_epoch().count() * day; instant += week)
        if (offsetAt(instant) != offset) return true;
    return false;
}

std::optional<std::string> machineZone(const MachineZoneSources& sources) {
    std::optional<std::string> name;
    if (sources.tz && !sources.tz->empty()) {
        std::string value = *sources.tz;
        if (value.front() == ':') value.erase(0, 1);
        if (!value.empty() && value.front() == '/')
            name = nameInFolder(value, sources.folder);
        else
            name = value;
    } else {
        std::error_code error;
        if (std::filesystem::is_symlink(sources.localtime, error)) {
            auto target = std::filesystem::read_symlink(sources.localtime, error);
            if (!error) {
                if (target.is_relative()) target = sources.localtime.parent_path() / target;
                name = nameInFolder(target, sources.folder);
            }
        }
    }
    if (!name || name->empty() || isUtcName(*name) || zoneFile(*name, sources.folder).empty()) return std::nullopt;
    return name;
}

MachineZoneSources machineZoneSourcesOfThisProcess() {
    return MachineZoneSources{variable("TZ"), "/etc/localtime", zoneFolder()};
}

}  // namespace almanac
