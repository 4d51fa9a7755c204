#include "board_reading_program.h"

#include "test_files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace platform::x11::testing {
namespace {

// The program draws through the X server in physical pixels, whatever the tests' own settings.
constexpr std::string_view kProgramEnvironment[] = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"};

std::string_view VariableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with the program's own settings in place of any it had.
std::vector<std::string> ProgramEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool overridden =
            std::any_of(std::begin(kProgramEnvironment), std::end(kProgramEnvironment),
                        [&](std::string_view setting) { return VariableName(setting) == VariableName(text); });
        if (!overridden) {
            entries.emplace_back(text);
        }
    }
    entries.insert(entries.end(), std::begin(kProgramEnvironment), std::end(kProgramEnvironment));
    return entries;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

PracticeTableProgram::PracticeTableProgram(const std::string& path, const std::vector<std::string>& arguments)
    : folder_(MakeTemporaryFolder("euchre-reading-"))
{
    if (folder_.empty()) {
        return;
    }
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back("--log");
    argv.push_back((folder_ / "log.jsonl").string());
    std::vector<std::string> environment = ProgramEnvironment();
    std::vector<char*> argvPointers = PointersTo(argv);
    std::vector<char*> environmentPointers = PointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errorPath = (folder_ / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argvPointers.data(), environmentPointers.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
}

PracticeTableProgram::~PracticeTableProgram()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string PracticeTableProgram::LogText() const { return FileText(folder_ / "log.jsonl"); }

std::string PracticeTableProgram::ErrorText() const { return FileText(folder_ / "stderr.txt"); }

}  // namespace platform::x11::testing
