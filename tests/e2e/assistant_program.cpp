/*
 * Prepares a folder with the program and its settings, then starts the program there. The
 * constructor works in that order and stops at the first failure with a message in m_problem,
 * leaving the process pointer null, which the accessors report as not started.
 */
#include "assistant_program.h"

#include "app/settings/config.h"

#include <system_error>

namespace e2e {
namespace {

// Places the program file in the folder; the error of the copy when neither worked.
std::error_code PlaceProgram(const std::filesystem::path& program, const std::filesystem::path& placed)
{
    std::error_code error;
    std::filesystem::create_hard_link(program, placed, error);
    // The link's error is dropped before the copy, so a copy that works returns an empty code,
    // which the constructor takes as success.
    if (error) {
        error.clear();
        std::filesystem::copy_file(program, placed, error);
    }
    return error;
}

}  // namespace

AssistantProgram::AssistantProgram(const std::filesystem::path& program, const ProgramOptions& options,
                                   const std::filesystem::path& folder)
{
    const std::filesystem::path placed = folder / program.filename();
    if (const std::error_code error = PlaceProgram(program, placed)) {
        m_problem = "cannot place " + program.string() + " in " + folder.string() + ": " + error.message();
        return;
    }
    const std::filesystem::path settingsFile = folder / kSettingsFileName;
    options.Save(CConfig(settingsFile));
    // The file's existence stands in for a result from Save, and is checked before the program
    // needs it.
    if (!std::filesystem::exists(settingsFile)) {
        m_problem = "cannot write " + settingsFile.string();
        return;
    }
    // Qt is held to X11 and to unscaled pixels, so the window's size on the screen does not depend
    // on a display scale.
    m_process = std::make_unique<ChildProcess>(ProgramStart{
        .program = placed,
        .arguments = {},
        .environment = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"},
        .outputFile = folder / "assistant-output.txt",
    });
    if (!m_process->Started()) m_problem = "cannot start " + placed.string();
}

}  // namespace e2e
