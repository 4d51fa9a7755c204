// End to end on the simulated desktop: the automatic-play worker plays complete games against the
// practice table, answering its boxes. Afterwards the site's log is the judge: the board counted
// the games and wins the site logged, every decision the site logged is the one the rules give for
// the screen it showed, and every click the site ignored was the first half of a card's double
// click. The clock is a fake one that lets the practice table move on at each of the worker's
// sleeps, so hours of play take seconds and every run is the same.
// EUCHRE_E2E_GAMES sets the number of games (50 unless set).
#include "board/euchre_board.h"
#include "board/worker.h"

#include "cards/bidding_rules.h"
#include "cards/card.h"
#include "cards/card_play_rule.h"
#include "cards/table_state.h"
#include "site/render/sim/sim_practice_table.h"
#include "site/render/table_renderer.h"
#include "tests/board/board_fixture.h"
#include "tests/support/environment_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace board_test {
namespace {

constexpr int kDefaultGames = 50;
constexpr std::uint64_t kSeed = 2026;
// The practice table's computer players move a little faster than usual, and the worker reads a
// little faster than each of their steps, so that it sees every screen.
constexpr DWORD kPaceMs = 450;
constexpr DWORD kTrickShowMs = 900;
constexpr DWORD kBoxTimeoutMs = 900;
constexpr int kStepIntervalMs = 220;  // a cycle every 440 ms
// A browser window just large enough for the table and the name-trump panel's strip.
constexpr RECT kWindowRect{100, 50, 900, 600};
constexpr DWORD kStallMs = 20u * 60u * 1000u;  // play without a game's end: five times the longest game
// The worker runs as fast as the machine lets it: a game takes seconds, and many minutes in a
// sanitizer build on a loaded machine, so no bound on the real time of the games tells a slow
// worker from a dead one. A single cycle takes a few seconds at most even then: a worker that
// completes none in this long has ended or hangs.
constexpr auto kNoCycleGuard = std::chrono::minutes(2);

Card CardOf(const QJsonValue& value)
{
    Card card;
    if (value.isNull()) {
        card.SetRank(Card::kRankNone);
        return card;
    }
    card.SetRank(value["rank"].toInt());
    card.SetSuit(value["suit"].toInt());
    card.m_bBright = true;
    return card;
}

// The table state that the site's screen amounts to at a logged decision, as the board reads it:
// the south slot keeps the suit of the last face card shown there.
TableState StateOf(const QJsonObject& decision)
{
    TableState state;
    state.Reset();
    for (const QJsonValue& held : decision["hand"].toArray()) {
        Card card = CardOf(held);
        card.m_bBright = held["playable"].toBool();
        state.m_hand.Add(card);
    }
    state.m_south = CardOf(decision["south"]);
    if (state.m_south.m_nRank == Card::kRankBack && decision["south_last_face"].isObject())
        state.m_south.SetSuit(decision["south_last_face"]["suit"].toInt());
    state.m_east = CardOf(decision["east"]);
    state.m_west = CardOf(decision["west"]);
    state.m_north = CardOf(decision["north"]);
    state.m_nTrump = decision["trump"].toInt();

    const QString kind = decision["kind"].toString();
    state.m_bOrderUpPanel = kind == "order_up";
    state.m_bNameTrumpPanel = kind == "name_trump";
    state.m_bDiscardPhase = kind == "discard";
    if (state.m_bOrderUpPanel) state.m_south = CardOf(decision["up_card"]);
    state.m_bPassPresent = decision["pass_offered"].toBool();
    for (const QJsonValue& suit : decision["offered"].toArray()) {
        switch (suit.toInt()) {
        case Card::kSuitDiamonds: state.m_bDiamondsPresent = true; break;
        case Card::kSuitHearts: state.m_bHeartsPresent = true; break;
        case Card::kSuitSpades: state.m_bSpadesPresent = true; break;
        case Card::kSuitClubs: state.m_bClubsPresent = true; break;
        default: break;
        }
    }
    return state;
}

// The action the rules take on the state, in the site log's form.
QJsonObject RulesAction(const QJsonObject& decision)
{
    const TableState state = StateOf(decision);
    if (state.m_bOrderUpPanel)
        return rules::ShouldOrderUp(state) ? QJsonObject{{"order_up", true}} : QJsonObject{{"pass", true}};
    if (state.m_bNameTrumpPanel) {
        const std::optional<rules::NameTrumpChoice> choice = rules::ChooseTrumpToName(state);
        if (!choice) return {};
        return choice->m_nSuit == Card::kSuitNone ? QJsonObject{{"pass", true}}
                                                  : QJsonObject{{"suit", choice->m_nSuit}};
    }
    int index = 0;
    if (!rules::ChooseCard(state, index)) return {};
    const Card& card = state.m_hand[index];
    return QJsonObject{{"card", QJsonObject{{"rank", card.m_nRank}, {"suit", card.m_nSuit}}}};
}

struct SiteLog {
    int games = 0;
    int won = 0;
    int cardsPlayed = 0;  // plays and discards: each took a double click
    std::vector<std::string> wrongDecisions;
};

// Waits for the outcome for as long as the worker keeps completing cycles; false once it has
// completed none in a whole kNoCycleGuard.
bool AwaitWhileCycling(std::future<bool>& outcome, const board::Board& board)
{
    int cycles = board.m_nCycleCount;
    while (outcome.wait_for(kNoCycleGuard) != std::future_status::ready) {
        const int now = board.m_nCycleCount;
        if (now == cycles) return false;
        cycles = now;
    }
    return true;
}

SiteLog Judge(const std::string& log)
{
    SiteLog judged;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (entry["type"].toString() == "game_end") {
            ++judged.games;
            judged.won += entry["won"].toBool() ? 1 : 0;
            continue;
        }
        const QString kind = entry["kind"].toString();
        judged.cardsPlayed += kind == "play" || kind == "discard" ? 1 : 0;
        const QJsonObject expected = RulesAction(entry);
        if (entry["action"].toObject() != expected)
            judged.wrongDecisions.push_back(
                line + "\n  the rules: " + QJsonDocument(expected).toJson(QJsonDocument::Compact).toStdString());
    }
    return judged;
}

class E2eGamesTest : public BoardTest {
protected:
    // The worker reads the practice table's window and the table lives in this fixture: the worker
    // must end first.
    void TearDown() override
    {
        board.StopThread(true);
        clock.SetSleepHook({});
        BoardTest::TearDown();
    }

    // The page is drawn again only when the table's screen changes: the worker's reading is what
    // the games measure, not the drawing of the page.
    void DrawEachScreenOnce()
    {
        desktop.SetPainter(table->Window(), [this](platform::Image& canvas) {
            const site::TableView view = table->View();
            if (!m_drawnView || !(*m_drawnView == view) || m_drawnPage.width != canvas.width ||
                m_drawnPage.height != canvas.height) {
                m_drawnPage = site::RenderPage(view, SIZE{canvas.width, canvas.height}, table->TableOrigin());
                m_drawnView = view;
            }
            canvas = m_drawnPage;
        });
    }

    std::ostringstream siteLog;
    std::unique_ptr<site::SimPracticeTable> table;

private:
    std::optional<site::TableView> m_drawnView;  // the painter runs on the worker only
    platform::Image m_drawnPage;
};

TEST_F(E2eGamesTest, TheWorkerPlaysCompleteGamesAgainstThePracticeTable)
{
    const int games = test_support::GamesToPlay(kDefaultGames);
    site::EngineOptions options;
    options.seed = kSeed;
    options.paceMs = kPaceMs;
    options.trickShowMs = kTrickShowMs;
    options.boxTimeoutMs = kBoxTimeoutMs;
    table = std::make_unique<site::SimPracticeTable>(desktop, clock, options, &siteLog, kWindowRect);
    DrawEachScreenOnce();

    std::promise<bool> finished;  // true once the games are played, false on a stall
    std::atomic<bool> reported{false};
    DWORD lastGameEndTick = clock.TickCount();
    int gamesSeen = 0;
    std::set<site::BoxKind> boxesSeen;
    clock.SetSleepHook([&](DWORD) {
        try {
            table->Tick();
            if (reported) return;
            const int completed = table->GamesCompleted();
            if (completed != gamesSeen) {
                gamesSeen = completed;
                lastGameEndTick = clock.TickCount();
            }
            const site::BoxKind box = table->View().box;
            boxesSeen.insert(box);
            const bool done =
                completed >= games && box != site::BoxKind::kGameEndWon && box != site::BoxKind::kGameEndLost;
            const bool stalled = clock.TickCount() - lastGameEndTick > kStallMs;
            if ((done || stalled) && !reported.exchange(true)) {
                board::g_stopEvent.Set();  // the worker ends with the cycle it is in
                finished.set_value(done);
            }
        } catch (...) {
            // The worker ends quietly on it; the test says what it was.
            if (!reported.exchange(true)) finished.set_exception(std::current_exception());
            throw;
        }
    });

    board.m_bAutoPlay = TRUE;
    board.m_nStepInterval = kStepIntervalMs;
    std::future<bool> outcome = finished.get_future();
    board.StartThread();
    ASSERT_NE(board::g_pWorkerThread, nullptr) << "no worker thread could be started";
    const bool cycling = AwaitWhileCycling(outcome, board);
    if (!cycling) {
        // Said before the stop, which never returns when the worker hangs.
        ADD_FAILURE() << "the worker completed no cycle in " << kNoCycleGuard.count() << " minutes after "
                      << board.m_nCycleCount << " cycles and " << table->GamesCompleted()
                      << " games: it has ended or hangs";
    }
    board.StopThread(true);  // before the hook's state goes, whatever happened
    clock.SetSleepHook({});
    if (!cycling) return;
    ASSERT_TRUE(outcome.get()) << "no game ended in " << kStallMs / 60000 << " minutes of play after game "
                               << gamesSeen;

    const SiteLog judged = Judge(siteLog.str());
    EXPECT_EQ(judged.games, games);
    {
        const board::Board::Guard locked = board.LockBoard();
        EXPECT_EQ(board.m_nGames, judged.games);
        EXPECT_EQ(board.m_nWon, judged.won);
    }
    EXPECT_TRUE(judged.wrongDecisions.empty())
        << judged.wrongDecisions.size() << " decisions off the rules, the first:\n"
        << (judged.wrongDecisions.empty() ? "" : judged.wrongDecisions.front());
    EXPECT_EQ(table->IgnoredActions(), judged.cardsPlayed) << "clicks the site did not take";
    // Every game ends through two boxes that only a click closes: the games went on, so both were
    // answered each time. The site's other boxes come now and then.
    EXPECT_TRUE(boxesSeen.count(site::BoxKind::kGameEndWon) + boxesSeen.count(site::BoxKind::kGameEndLost) > 0);
    EXPECT_TRUE(boxesSeen.count(site::BoxKind::kPlayAgain) + boxesSeen.count(site::BoxKind::kPlayAgainFixed) > 0);
    RecordProperty("BoxKindsShown", static_cast<int>(boxesSeen.size()));
}

}  // namespace
}  // namespace board_test
