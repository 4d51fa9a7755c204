// The Euchre board over the X server's desktop, pointed at the practice-table program: the table
// locator finds the table within one round of its search areas and then tracks it around the
// last hit, and through a whole deal the board reads every decision of the south seat as the
// program shows it. The board decides and clicks through the X server, as automatic play does;
// the program logs the table it showed when the click reached it, and that must be what the
// board read before it clicked.
#include "board/euchre_board.h"
#include "board/move_decision.h"
#include "cards/card.h"
#include "cards/move.h"
#include "cards/table_state.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/x11/x11_desktop.h"
#include "site/engine/decision_log.h"
#include "site/render/ignored_click_json.h"
#include "site/render/table_renderer.h"
#include "board_reading_log.h"
#include "board_reading_program.h"
#include "desktop_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace platform::x11::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kWindowTimeout = 20s;
// A finished trick stays on show for 1.5 s before the other seats move on to south's turn.
constexpr std::chrono::milliseconds kTurnTimeout = 15s;
constexpr std::chrono::milliseconds kLogTimeout = 3s;
constexpr int kSearchAreas = 6;
constexpr int kTrackingPhase = 7;
// A deal's decisions of the south seat: two bids, a discard and five cards at the most.
constexpr int kMostDecisionsOfADeal = 8;

// What tells one decision of the south seat from the next: each one takes a card from the hand
// or takes a panel away. A reading of a screen not yet repainted after the last click has the
// last decision's key.
struct TurnKey {
    int handSize = 0;
    bool orderUpPanel = false;
    bool nameTrumpPanel = false;
    bool discardPhase = false;
    friend bool operator==(const TurnKey&, const TurnKey&) = default;
};

TurnKey KeyOf(const TableState& state)
{
    return TurnKey{state.m_hand.GetSize(), state.m_bOrderUpPanel, state.m_bNameTrumpPanel, state.m_bDiscardPhase};
}

std::string KindOf(const TableState& state)
{
    if (state.m_bOrderUpPanel) {
        return "order_up";
    }
    if (state.m_bNameTrumpPanel) {
        return "name_trump";
    }
    return state.m_bDiscardPhase ? "discard" : "play";
}

// The suits whose buttons the reading found on the name-trump panel, in the log's order.
std::vector<int> OfferedSuits(const TableState& state)
{
    const bool present[] = {state.m_bDiamondsPresent, state.m_bHeartsPresent, state.m_bSpadesPresent,
                            state.m_bClubsPresent};
    std::vector<int> suits;
    for (int suit = Card::kSuitDiamonds; suit <= Card::kSuitClubs; ++suit) {
        if (present[suit - Card::kSuitDiamonds]) {
            suits.push_back(suit);
        }
    }
    return suits;
}

void ExpectSlotReadAs(const std::optional<LoggedCard>& logged, const Card& read, const char* seat)
{
    SCOPED_TRACE(seat);
    if (!logged) {
        EXPECT_EQ(read.m_nRank, Card::kRankNone);
        return;
    }
    EXPECT_EQ(read.m_nRank, logged->rank);
    if (logged->rank >= Card::kRankNine && logged->rank <= Card::kRankAce) {
        EXPECT_EQ(read.m_nSuit, logged->suit);
    }
}

// The program's record of a decision agrees with the reading the board decided on and with the
// move it chose, clicked where the board read the button or card.
void ExpectLoggedAsRead(const LoggedDecision& logged, const TableState& read, const Move& move, POINT orderUpAnchor)
{
    EXPECT_EQ(logged.kind, KindOf(read));
    ASSERT_EQ(static_cast<int>(logged.hand.size()), read.m_hand.GetSize());
    for (int i = 0; i < read.m_hand.GetSize(); ++i) {
        const LoggedCard& shown = logged.hand[static_cast<std::size_t>(i)];
        EXPECT_EQ(read.m_hand[i].m_nRank, shown.rank) << "hand card " << i;
        EXPECT_EQ(read.m_hand[i].m_nSuit, shown.suit) << "hand card " << i;
        EXPECT_EQ(read.m_hand[i].m_bBright, shown.playable) << "hand card " << i;
    }
    ExpectSlotReadAs(logged.south, read.m_south, "south");
    ExpectSlotReadAs(logged.east, read.m_east, "east");
    ExpectSlotReadAs(logged.west, read.m_west, "west");
    ExpectSlotReadAs(logged.north, read.m_north, "north");
    EXPECT_EQ(read.m_nTrump, logged.trump);

    if (read.m_bOrderUpPanel) {
        EXPECT_EQ(logged.orderedUp, move.m_ptClick == OrderUpMove(orderUpAnchor).m_ptClick);
        EXPECT_EQ(logged.passed, move.m_ptClick == FirstRoundPassMove(orderUpAnchor).m_ptClick);
    } else if (read.m_bNameTrumpPanel) {
        EXPECT_EQ(OfferedSuits(read), logged.offered);
        EXPECT_EQ(read.m_bPassPresent, logged.passOffered);
        EXPECT_EQ(logged.namedSuit, read.m_nChosenSuit);
        EXPECT_EQ(logged.passed, read.m_nChosenSuit == Card::kSuitNone);
    } else {
        ASSERT_TRUE(logged.card.has_value());
        ASSERT_GE(move.m_nHandIndex, 0);
        const Card& clicked = read.m_hand[move.m_nHandIndex];
        EXPECT_EQ(logged.card->rank, clicked.m_nRank);
        EXPECT_EQ(logged.card->suit, clicked.m_nSuit);
    }
}

struct ReadingCase {
    const char* seed;
    const char* shows;  // what the seed's first deal brings to the table
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& reading)
{
    return out << "seed " << reading.seed << " (" << reading.shows << ")";
}

class BoardReadingTest : public DesktopTest, public ::testing::WithParamInterface<ReadingCase> {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        services_.emplace(platform::Services{desktop(), platform::SystemClock(), platform::DefaultRandom()});
        board_ = std::make_unique<board::CEuchreBoard>(*services_);
        ASSERT_TRUE(program_.Started());
        ASSERT_TRUE(client.WaitUntil(
            [&] {
                for (const HWND window : desktop().TopLevelWindows()) {
                    if (desktop().WindowTitle(window) == "Practice Table") {
                        window_ = window;
                    }
                }
                return window_ != kNoWindow;
            },
            kWindowTimeout))
            << program_.ErrorText();
        ASSERT_TRUE(client.WaitUntil([&] { return ShowsThePage(); }, kWindowTimeout)) << program_.ErrorText();
    }

    // Whether the program has drawn its page: until then the window shows one plain colour.
    bool ShowsThePage()
    {
        const std::optional<RECT> inside = desktop().ClientRect(window_);
        platform::Image shown;
        if (!inside || !desktop().Capture(*inside, shown) || shown.Empty()) {
            return false;
        }
        return std::any_of(shown.pixels.begin(), shown.pixels.end(),
                           [&](std::uint32_t pixel) { return pixel != shown.pixels.front(); });
    }

    // One update as the board's poll makes it: the game window, then the table located and read.
    bool Update() { return board_->FindGameWindow() && board_->UpdateGame(); }

    // The table origin as the program places it: the page's origin inside the window's client
    // area, counted from the outer corner (the frame included).
    POINT ProgramOrigin()
    {
        const RECT outer = desktop().WindowRect(window_).value_or(RECT{});
        const RECT inside = desktop().ClientRect(window_).value_or(RECT{});
        return POINT{inside.left - outer.left + site::kDefaultTableOrigin.x,
                     inside.top - outer.top + site::kDefaultTableOrigin.y};
    }

    // One update; its reading when it shows the table waiting for the south seat.
    std::optional<TableState> ReadSouthsTurn()
    {
        if (!Update()) {
            return std::nullopt;
        }
        const auto locked = board_->LockBoard();
        const TableState& read = board_->m_state;
        if (!board::IsBiddingPanelUp(read) && !board::IsPlayersTurn(read)) {
            return std::nullopt;
        }
        return read;
    }

    // Reads until the table waits for a decision of the south seat other than the last one;
    // the reading then, or empty after the timeout.
    std::optional<TableState> WaitForSouthsTurn(const std::optional<TurnKey>& last)
    {
        std::optional<TableState> turn;
        const bool read = client.WaitUntil(
            [&] {
                turn = ReadSouthsTurn();
                return turn.has_value() && KeyOf(*turn) != last;
            },
            kTurnTimeout);
        return read ? turn : std::nullopt;
    }

    struct Decided {
        TableState read;                     // what the board read before its click
        Move move;                           // what it clicked
        std::vector<LoggedDecision> logged;  // the log with the decision the click made
    };

    // Lets the board read, decide and click once, as a cycle of automatic play does, and waits
    // until the program logs a decision beyond the first `loggedBefore`. Every click must reach
    // the program: empty when the board decides nothing or its click is not logged.
    std::optional<Decided> DecideAndWaitForLog(std::size_t loggedBefore)
    {
        if (!board_->DecideAndAct(true)) {
            return std::nullopt;
        }
        auto [read, move] = LastDecision();
        if (!move) {
            return std::nullopt;
        }
        std::vector<LoggedDecision> logged = WaitForDecisionsBeyond(loggedBefore);
        if (logged.empty()) {
            return std::nullopt;
        }
        return Decided{std::move(read), *move, std::move(logged)};
    }

    // The reading the last decision was made on, and the move it chose.
    std::pair<TableState, std::optional<Move>> LastDecision() const
    {
        const auto locked = board_->LockBoard();
        std::optional<Move> move;
        if (!board_->m_moves.empty()) {
            move = board_->m_moves.front();
        }
        return {board_->m_state, move};
    }

    // Waits until the log holds more than `count` decisions; all of them, or empty.
    std::vector<LoggedDecision> WaitForDecisionsBeyond(std::size_t count)
    {
        std::vector<LoggedDecision> decisions;
        client.WaitUntil(
            [&] {
                decisions = ReadDecisions(program_.LogText()).value_or(std::vector<LoggedDecision>{});
                return decisions.size() > count;
            },
            kLogTimeout);
        return decisions.size() > count ? decisions : std::vector<LoggedDecision>{};
    }

    std::string Diagnosis() const
    {
        std::ostringstream text;
        text << "status \"" << board_->GetStatusText() << "\"\nlog:\n"
             << program_.LogText() << "program's errors:\n"
             << program_.ErrorText();
        return text.str();
    }

    board::CEuchreBoard& Board() { return *board_; }

private:
    std::optional<platform::Services> services_;
    std::unique_ptr<board::CEuchreBoard> board_;
    // No boxes, and the other seats quick: the table stands still only while it waits for south.
    PracticeTableProgram program_{EUCHRE_PRACTICE_TABLE,
                                  {"--seed", GetParam().seed, "--box-rate", "0", "--pace-ms", "30"}};
    HWND window_ = kNoWindow;
};

TEST_P(BoardReadingTest, LocatesTheTableThenReadsEveryDecisionOfADealAsTheProgramShowsIt)
{
    board::CEuchreBoard& board = Board();
    int updates = 0;
    bool found = false;
    while (!found && updates < kSearchAreas) {
        ++updates;
        found = Update();
    }
    ASSERT_TRUE(found) << "not found in " << updates << " updates; " << Diagnosis();
    EXPECT_EQ(board.m_screen.GetOrigin(), ProgramOrigin());
    ASSERT_TRUE(Update()) << Diagnosis();
    EXPECT_EQ(board.m_screen.GetLocatorState().searchPhase, kTrackingPhase);
    EXPECT_EQ(board.GetStatusText(), "Monitoring game");

    board.m_bPlayMoves = true;
    std::vector<LoggedDecision> logged;
    std::optional<TurnKey> last;
    do {
        SCOPED_TRACE("decision " + std::to_string(logged.size()));
        ASSERT_LT(static_cast<int>(logged.size()), kMostDecisionsOfADeal) << Diagnosis();
        ASSERT_TRUE(WaitForSouthsTurn(last).has_value()) << "south's turn never read; " << Diagnosis();
        const std::size_t before = logged.size();
        const std::optional<Decided> decided = DecideAndWaitForLog(before);
        ASSERT_TRUE(decided.has_value()) << "the click did not make the decision; " << Diagnosis();
        logged = decided->logged;
        ASSERT_EQ(logged.size(), before + 1) << Diagnosis();
        ExpectLoggedAsRead(logged.back(), decided->read, decided->move, board.m_ptOrderUpAnchor);
        last = KeyOf(decided->read);
    } while (!(logged.back().kind == "play" && logged.back().hand.size() == 1));

    EXPECT_EQ(board.m_screen.GetLocatorState().searchPhase, kTrackingPhase);
    EXPECT_EQ(board.m_nMarkerMisses, 0);
}

INSTANTIATE_TEST_SUITE_P(FirstDeals, BoardReadingTest,
                         ::testing::Values(ReadingCase{"3", "a fanned hand; both bidding panels"},
                                           ReadingCase{"44", "a fanned hand; south discards as the dealer"},
                                           ReadingCase{"51", "an opponent alone: a greyed slot"}));

// The log read back gives every field the comparison uses; lines still being written and
// game-end lines are left out, and a garbled line spoils the reading.
TEST(PracticeTableLog, ReadsDecisionLinesAsWritten)
{
    site::TableView played;
    played.hand = {{{9, site::kSpades}, true}, {{14, site::kHearts}, false}};
    played.slots[site::kSouth] = site::Slot{site::SlotKind::kBack, {}};
    played.slots[site::kWest] = site::Slot{site::SlotKind::kFace, {13, site::kHearts}};
    played.slots[site::kEast] = site::Slot{site::SlotKind::kGreyed, {}};
    site::TableView naming;
    naming.nameTrump.shown = true;
    naming.nameTrump.offered[site::kHearts] = true;
    naming.nameTrump.offered[site::kClubs] = true;
    naming.nameTrump.passOffered = false;

    site::Decision play;
    play.kind = site::Decision::Kind::kPlay;
    play.shown = &played;
    play.trump = site::kHearts;
    play.action = site::SiteAction::PlayCard(0);
    site::Decision name;
    name.kind = site::Decision::Kind::kNameTrump;
    name.shown = &naming;
    name.action = site::SiteAction::NameSuit(site::kClubs);
    const std::string log = site::DecisionJson(play) + "\n" + site::GameEndJson(1, 10, 4, true) + "\n" +
                            site::IgnoredClickJson(2, 1, naming, POINT{180, 290}, site::ClickKind::kSingle) + "\n" +
                            site::DecisionJson(name) + "\n" + R"({"type":"decision","game":2,"de)";

    const std::optional<std::vector<LoggedDecision>> decisions = ReadDecisions(log);
    ASSERT_TRUE(decisions.has_value());
    ASSERT_EQ(decisions->size(), 2u);
    const LoggedDecision& first = (*decisions)[0];
    EXPECT_EQ(first.kind, "play");
    ASSERT_EQ(first.hand.size(), 2u);
    EXPECT_EQ((std::vector<int>{first.hand[0].rank, first.hand[0].suit, first.hand[1].rank, first.hand[1].suit}),
              (std::vector<int>{9, site::kSpades, 14, site::kHearts}));
    EXPECT_TRUE(first.hand[0].playable);
    EXPECT_FALSE(first.hand[1].playable);
    ASSERT_TRUE(first.south && first.east && first.west);
    EXPECT_EQ(first.south->rank, Card::kRankBack);
    EXPECT_EQ(first.east->rank, Card::kRankGreyed);
    EXPECT_EQ((std::pair{first.west->rank, first.west->suit}), (std::pair{13, int{site::kHearts}}));
    EXPECT_FALSE(first.north.has_value());
    EXPECT_EQ(first.trump, site::kHearts);
    ASSERT_TRUE(first.card.has_value());
    EXPECT_EQ((std::pair{first.card->rank, first.card->suit}), (std::pair{9, int{site::kSpades}}));
    EXPECT_FALSE(first.orderedUp || first.passed);

    const LoggedDecision& second = (*decisions)[1];
    EXPECT_EQ(second.kind, "name_trump");
    EXPECT_EQ(second.offered, (std::vector<int>{site::kHearts, site::kClubs}));
    EXPECT_FALSE(second.passOffered);
    EXPECT_EQ(second.namedSuit, site::kClubs);
    EXPECT_FALSE(second.card.has_value());

    for (const std::string& garbled : {std::string("{\"type\":\"decision\"}\n"), std::string("not json\n"),
                                       site::DecisionJson(play).substr(0, 40) + "\n"}) {
        EXPECT_FALSE(ReadDecisions(garbled).has_value()) << garbled;
    }
}

}  // namespace
}  // namespace platform::x11::testing
