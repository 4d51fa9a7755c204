/*
 * Runs a program as a child process whose log and error output go to files in folder_, and reads
 * those files back as text.
 */
#include "board_reading_program.h"

namespace platform::x11::testing {

PracticeTableProgram::PracticeTableProgram(const std::string& path, const std::vector<std::string>& arguments)
{
    std::vector<std::string> allArguments = arguments;
    // Goes after the caller's arguments, and names the same file that LogText reads.
    allArguments.insert(allArguments.end(), {"--log", (folder_.Path() / "log.jsonl").string()});
    // The program draws through the X server in physical pixels, whatever the tests' own settings.
    process_ = std::make_unique<e2e::ChildProcess>(e2e::ProgramStart{
        .program = path,
        .arguments = allArguments,
        .environment = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"},
        .outputFile = folder_.Path() / "stderr.txt",
    });
}

// Taken while the program is writing, the text can end in a partial line, which ReadDecisions
// leaves out.
std::string PracticeTableProgram::LogText() const { return test_support::FileText(folder_.Path() / "log.jsonl"); }

std::string PracticeTableProgram::ErrorText() const { return test_support::FileText(folder_.Path() / "stderr.txt"); }

}  // namespace platform::x11::testing
