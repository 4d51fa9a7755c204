// The calendar conversion of the ticker's dates.
#pragma once

#include <cstdint>
#include <ctime>

// Latest moment the conversion represents: 3000-12-31 23:59:59 UTC, in seconds since the epoch.
inline constexpr std::int64_t kLatestCalendarSecond = 32'535'215'999;

// Seconds since the epoch of `fields` read as local standard time (the daylight-saving flag is
// forced to 0, so while daylight-saving time is in force the moment falls one hour later on the
// wall clock than written). Fields beyond their range carry into the next unit (minute 75 is
// 1 hour 15 minutes). A moment before 1970-01-01 00:00 UTC or after kLatestCalendarSecond, or
// one the C library cannot convert, gives -1. Reads the TZ setting; thread-safe.
std::int64_t StandardTimeSeconds(std::tm fields);
