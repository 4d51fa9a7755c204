#include "practice_table_program.h"

#include <string>

namespace e2e {
namespace {

ProgramStart StartOf(const std::filesystem::path& program, const PracticeTableSettings& settings,
                     const std::filesystem::path& folder)
{
    ProgramStart start{
        .program = program,
        .arguments = {"--seed", std::to_string(settings.seed), "--pace-ms", std::to_string(settings.paceMs),
                      "--trick-ms", std::to_string(settings.trickShowMs), "--box-ms",
                      std::to_string(settings.boxTimeoutMs), "--log", (folder / "site-log.jsonl").string(),
                      // The X11 toolkit option that places a program's first window.
                      "-geometry",
                      "+" + std::to_string(settings.windowAt.x) + "+" + std::to_string(settings.windowAt.y)},
        .environment = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"},
        .outputFile = folder / "practice-table-output.txt",
    };
    if (settings.resizable)
        start.arguments.push_back("--resizable");
    return start;
}

}  // namespace

PracticeTableProgram::PracticeTableProgram(const std::filesystem::path& program, const PracticeTableSettings& settings,
                                           const std::filesystem::path& folder)
    : m_logFile(folder / "site-log.jsonl"), m_process(StartOf(program, settings, folder))
{
}

}  // namespace e2e
