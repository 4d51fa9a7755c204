/*
 * Builds the start of the practice table as a child process: its arguments, its environment and
 * the file that takes its output. TableArguments gives what the engine needs, and StartOf adds
 * what concerns the window. The constructor hands the same folder to StartOf and to the log path
 * it keeps, so LogText reads the log the table was told to write.
 */
#include "practice_table_program.h"

#include <string>

namespace e2e {
namespace {

ProgramStart StartOf(const std::filesystem::path& program, const PracticeTableSettings& settings,
                     const std::filesystem::path& folder)
{
    // The file name must equal the one the constructor gives m_logFile.
    std::vector<std::string> arguments = TableArguments(settings, folder / "site-log.jsonl");
    // The X11 toolkit option that places a program's first window.
    arguments.insert(arguments.end(), {"-geometry", "+" + std::to_string(settings.windowAt.x) + "+" +
                                                        std::to_string(settings.windowAt.y)});
    if (settings.resizable) arguments.push_back("--resizable");
    // The window must be an X11 one for ScreenUser to find it, and without Qt's scaling its sizes
    // are plain screen pixels.
    return ProgramStart{
        .program = program,
        .arguments = arguments,
        .environment = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"},
        .outputFile = folder / "practice-table-output.txt",
    };
}

}  // namespace

std::vector<std::string> TableArguments(const PracticeTableSettings& settings, const std::filesystem::path& logFile)
{
    return {"--seed",     std::to_string(settings.seed),
            "--pace-ms",  std::to_string(settings.paceMs),
            "--trick-ms", std::to_string(settings.trickShowMs),
            "--box-ms",   std::to_string(settings.boxTimeoutMs),
            "--log",      logFile.string()};
}

PracticeTableProgram::PracticeTableProgram(const std::filesystem::path& program, const PracticeTableSettings& settings,
                                           const std::filesystem::path& folder)
    : m_logFile(folder / "site-log.jsonl"), m_process(StartOf(program, settings, folder))
{}

}  // namespace e2e
