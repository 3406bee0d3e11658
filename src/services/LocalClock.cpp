/*
 * Tells the calendar time from a function held in Override() if one is set, else from the engine's
 * wall clock, and drops that function on an engine reset.
 */
#include "services/LocalClock.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace services::localClock {

namespace {
std::function<std::tm()>& Override() {
    static std::function<std::tm()> fn;
    return fn;
}
[[maybe_unused]] const bool g_resetRegistered = [] {
    engine::Engine::OnReset([] { Override() = nullptr; });
    return true;
}();
}  // namespace

std::tm Now() {
    if (Override()) return Override()();
    const std::time_t t = static_cast<std::time_t>(std::floor(engine::Time::WallClock()));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void Set(std::function<std::tm()> fn) { Override() = std::move(fn); }

std::tm Make(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Weekday from the date alone, whatever the time zone.
    std::tm probe = t;
    // Noon in UTC has no clock changes; 7 June 2022 gives tm_wday 2 (Tuesday) and tm_yday 157.
    probe.tm_hour = 12;
    const std::time_t g = timegm(&probe);
    std::tm norm{};
    gmtime_r(&g, &norm);
    t.tm_wday = norm.tm_wday;
    t.tm_yday = norm.tm_yday;
    return t;
}

std::string Format(const std::tm& t, const char* pattern) {
    char buf[64];
    // strftime returns 0 when the text and its terminator do not fit in 64 bytes, so the result is
    // then empty.
    const size_t n = std::strftime(buf, sizeof buf, pattern, &t);
    return std::string(buf, n);
}

}  // namespace services::localClock
