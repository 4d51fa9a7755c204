/*
 * Plays back a growing list of range-checked numbers through a read index that never passes the
 * list's end, then repeats the fallback.
 */
#include "platform/sim/scripted_random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

ScriptedRandom::ScriptedRandom(std::vector<int> values, int fallback) : values_(std::move(values)), fallback_(fallback)
{
    // Checks the member, since the parameter has been moved from by now.
    CheckRange(values_);
    CheckRange({fallback_});
}

int ScriptedRandom::Rand()
{
    std::scoped_lock lock(mutex_);
    ++calls_;
    // The index stays put once the script is used up, so values appended later are played next.
    return next_ < values_.size() ? values_[next_++] : fallback_;
}

void ScriptedRandom::Append(const std::vector<int>& values)
{
    // Checked before anything is inserted, so a rejected batch leaves the script unchanged.
    CheckRange(values);
    std::scoped_lock lock(mutex_);
    values_.insert(values_.end(), values.begin(), values.end());
}

std::size_t ScriptedRandom::Calls() const
{
    std::scoped_lock lock(mutex_);
    return calls_;
}

std::size_t ScriptedRandom::Remaining() const
{
    std::scoped_lock lock(mutex_);
    return values_.size() - next_;
}

void ScriptedRandom::CheckRange(const std::vector<int>& values)
{
    if (std::any_of(values.begin(), values.end(), [](int value) { return value < 0 || value > kMax; })) {
        throw std::invalid_argument("scripted random values must lie in 0..32767");
    }
}

}  // namespace platform
