// The command-line options that every practice-table program takes: the seed, the decision log,
// the box rate, the pace of the computer players and how long tricks and boxes stay on show.
#pragma once

#include "site/engine/practice_engine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace site {

class EngineCommandLine {
public:
    // Adds the options to the parser; read them after the parser has processed the arguments.
    explicit EngineCommandLine(QCommandLineParser& parser);

    // The engine's options, or nothing after telling the standard error what was wrong.
    std::optional<EngineOptions> Options(const QCommandLineParser& parser, const std::string& programName) const;

    // The log stream when --log is given (null when not), or false after telling the standard
    // error that the file could not be opened.
    bool OpenLog(const QCommandLineParser& parser, const std::string& programName,
                 std::unique_ptr<std::ofstream>& log) const;

private:
    QCommandLineOption m_seed{"seed", "Seed of the deals and boxes.", "N", "1"};
    QCommandLineOption m_log{"log", "Write the decision log (JSON lines) to FILE.", "FILE"};
    QCommandLineOption m_boxRate{"box-rate", "Chance (0..1) that an occasion shows a box.", "R", "0.1"};
    QCommandLineOption m_pace{"pace-ms", "Milliseconds between two moves of the other seats.", "MS", "700"};
    QCommandLineOption m_trick{"trick-ms", "Milliseconds a finished trick stays on show.", "MS", "1500"};
    QCommandLineOption m_boxTime{"box-ms", "Milliseconds a box without a button stays up.", "MS", "3000"};
};

}  // namespace site
