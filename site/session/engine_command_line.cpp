/*
 * Registers the shared options with the caller's parser, then turns the parsed text into engine
 * settings or an open log stream. Bad input is reported on the standard error and passed back as a
 * failure, leaving the caller to decide whether to stop.
 */
#include "site/session/engine_command_line.h"

#include <iostream>

namespace site {

EngineCommandLine::EngineCommandLine(QCommandLineParser& parser)
{
    parser.addOptions({m_seed, m_log, m_boxRate, m_pace, m_trick, m_boxTime});
}

std::optional<EngineOptions> EngineCommandLine::Options(const QCommandLineParser& parser,
                                                        const std::string& programName) const
{
    // Each conversion needs its own flag, because Qt overwrites the flag on every call and a later
    // success would hide an earlier failure.
    bool seedOk = true;
    bool rateOk = true;
    bool paceOk = true;
    bool trickOk = true;
    bool boxTimeOk = true;
    EngineOptions options;
    options.seed = parser.value(m_seed).toULongLong(&seedOk);
    options.boxRate = parser.value(m_boxRate).toDouble(&rateOk);
    options.paceMs = parser.value(m_pace).toUInt(&paceOk);
    options.trickShowMs = parser.value(m_trick).toUInt(&trickOk);
    options.boxTimeoutMs = parser.value(m_boxTime).toUInt(&boxTimeOk);
    // Written as a negated range so that NaN, which fails both comparisons, is refused along with
    // 1.5; 0 and 1 pass.
    if (!seedOk || !rateOk || !paceOk || !trickOk || !boxTimeOk ||
        !(options.boxRate >= 0.0 && options.boxRate <= 1.0)) {
        std::cerr << programName << ": --seed, --box-rate (0..1), --pace-ms, --trick-ms and --box-ms take numbers\n";
        return std::nullopt;
    }
    return options;
}

bool EngineCommandLine::OpenLog(const QCommandLineParser& parser, const std::string& programName,
                                std::unique_ptr<std::ofstream>& log) const
{
    log.reset();
    if (!parser.isSet(m_log)) return true;
    const std::string path = parser.value(m_log).toStdString();
    log = std::make_unique<std::ofstream>(path);
    // On failure the pointer still holds the unopened stream, so callers must go by the return
    // value and not by null.
    if (*log) return true;
    std::cerr << programName << ": cannot open the log " << path << '\n';
    return false;
}

}  // namespace site
