// One save of one option into the ordinary settings file, as every option change does: the
// file read, the line changed and the file replaced, in a folder the program may write.
#include "bench/settings/ordinary_settings_file.h"
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"
#include "tests/support/test_files.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

void SaveOneOptionIntoTheOrdinaryFile(benchmark::State& state)
{
    const test_support::TemporaryFolder folder("euchre-bench");
    const auto file = folder.Path() / "Euchre.ini";
    if (!platform::ReplaceFileContents(file, settings_bench::kOrdinaryFile)) {
        state.SkipWithError("the settings file could not be made");
        return;
    }
    constexpr std::array<std::string_view, 2> kSpeeds{"1500", "1000"};
    std::size_t saves = 0;
    for (auto _ : state) {
        if (!platform::WritePrivateProfileString("OPTIONS", "PlaySpeed", kSpeeds[saves++ % 2], file)) {
            state.SkipWithError("the option was not saved");
            return;
        }
    }
}
BENCHMARK(SaveOneOptionIntoTheOrdinaryFile)->Unit(benchmark::kMicrosecond);

}  // namespace
