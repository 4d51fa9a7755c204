// Reading one key from the settings file, as every option read at start-up does: from the
// ordinary file, and from a damaged file of ten megabytes of empty lines with the key at its end.
// Besides the time, the damaged file's read reports its peak memory over the file's size
// (counter "peak_memory_per_file_byte"), measured in a child process of its own.
#include "bench/settings/ordinary_settings_file.h"
#include "platform/ini/private_profile.h"
#include "tests/support/process_status.h"
#include "tests/support/test_files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDamagedFileBytes = 10u << 20;

fs::path WriteFile(const test_support::TemporaryFolder& folder, std::string_view contents)
{
    const fs::path file = folder.Path() / "Euchre.ini";
    std::ofstream(file, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file;
}

std::string DamagedFile()
{
    const std::string_view tail = "[OPTIONS]\nPlaySpeed=1500\n";
    std::string contents(kDamagedFileBytes - tail.size(), '\n');
    contents += tail;
    return contents;
}

// The memory one key read adds at its peak, in bytes, measured in a child process so that
// nothing the benchmark did before counts; -1 when it cannot be measured.
long PeakMemoryOfOneRead(const fs::path& file)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Memory the benchmark freed before may still be resident: handed back, it cannot hide
        // what the read takes; and the peak is counted from here on.
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const auto kilobytes = [](std::string_view field) {
            return test_support::ProcessStatusKilobytes(::getpid(), field).value_or(0);
        };
        const long before = kilobytes("VmRSS");
        benchmark::DoNotOptimize(platform::GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, file));
        const long added = (kilobytes("VmHWM") - before) * 1024;
        const bool sent = ::write(pipeFds[1], &added, sizeof added) == static_cast<ssize_t>(sizeof added);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    long added = -1;
    if (child < 0 || ::read(pipeFds[0], &added, sizeof added) != static_cast<ssize_t>(sizeof added)) {
        added = -1;
    }
    ::close(pipeFds[0]);
    if (child > 0) {
        ::waitpid(child, nullptr, 0);
    }
    return added;
}

void ReadOneKeyFromTheOrdinaryFile(benchmark::State& state)
{
    const test_support::TemporaryFolder folder("euchre-bench");
    const fs::path file = WriteFile(folder, settings_bench::kOrdinaryFile);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::GetPrivateProfileInt("WINDOW", "EXPANDED", 0, file));
    }
}
BENCHMARK(ReadOneKeyFromTheOrdinaryFile);

void ReadOneKeyAfterTenMegabytesOfEmptyLines(benchmark::State& state)
{
    const test_support::TemporaryFolder folder("euchre-bench");
    const fs::path file = WriteFile(folder, DamagedFile());
    const long peak = PeakMemoryOfOneRead(file);
    if (peak < 0) {
        state.SkipWithError("the peak memory could not be measured");
        return;
    }
    for (auto _ : state) {
        if (platform::GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, file) != 1500) {
            state.SkipWithError("the key at the file's end was not read");
            return;
        }
    }
    state.counters["peak_memory_per_file_byte"] = static_cast<double>(peak) / kDamagedFileBytes;
}
BENCHMARK(ReadOneKeyAfterTenMegabytesOfEmptyLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
