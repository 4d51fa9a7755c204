/*
 * Turns a finished run into test results: a run that reported a problem ends the checks at once
 * with the gathered outputs, and otherwise the log is judged afresh and the program's counts are
 * held against that verdict.
 */
#include "autoplay_checks.h"

#include "site_log_judge.h"

#include <gtest/gtest.h>

namespace e2e {

void ExpectPlayedAsTheSiteLogged(const AutoplayOutcome& outcome, const AutoplayPlan& plan, const GameTable& table)
{
    // A fatal assertion returns from this function, so the checks below never judge the log or
    // counts of a run that stopped early.
    ASSERT_TRUE(outcome.problem.empty()) << outcome.problem << "\nthe table's output:\n"
                                         << table.Output() << "\nthe assistant's output:\n"
                                         << outcome.assistantOutput << "\nthe site's log:\n"
                                         << table.LogText();

    const SiteLogVerdict verdict = JudgeSiteLog(outcome.siteLog);
    // Play goes on until Stop is pressed, so more games than planned may be logged; the counters
    // are therefore compared with the verdict, not with the plan.
    EXPECT_GE(verdict.games, plan.games);
    EXPECT_EQ(outcome.counted.games, verdict.games) << "games on the program's board (empty: unreadable)";
    EXPECT_EQ(outcome.counted.won, verdict.won) << "games won on the program's board (empty: unreadable)";
    EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.size() << " faults, the first:\n"
                                        << (verdict.faults.empty() ? "" : verdict.faults.front());
    ::testing::Test::RecordProperty("Decisions", verdict.decisions);
    ::testing::Test::RecordProperty("IgnoredClicks", verdict.ignoredClicks);
}

}  // namespace e2e
