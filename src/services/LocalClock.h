#pragma once
// The local calendar time the services read (play window, cache-busting
// stamps): the engine's wall clock in the device's time zone, or a time set by
// a test.
#include <ctime>
#include <functional>
#include <string>

namespace services::localClock {

std::tm Now();
// Replaces Now() until the next Engine; an empty function restores the clock.
void Set(std::function<std::tm()> fn);
// A calendar time from its parts (weekday and day of year filled in).
std::tm Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// strftime with the given pattern.
std::string Format(const std::tm& t, const char* pattern);

}  // namespace services::localClock
