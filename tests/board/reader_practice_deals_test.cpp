// Consecutive seeded deals of the practice table read by the board: at every decision of the south
// seat the reading shows what the site shows, and every box the site puts up is recognised and
// answered with the right button, the press reaching the site. South's own decisions are made by
// a simple legal policy straight through the site's engine.
#include "board/euchre_board.h"

#include "cards/move.h"
#include "site/engine/practice_engine.h"
#include "site/engine/prng.h"
#include "site/engine/site_boxes.h"
#include "site/render/click_map.h"
#include "tests/board/reader_fixture.h"
#include "tests/site/engine/south_policy.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>
#include <utility>

namespace board_test {
namespace {

using site::BoxButton;
using site::BoxKind;
using site::SiteAction;

constexpr DWORD kTimeStepMs = 5;

// The button the board answers each box with, with the options at their defaults (a player who
// asks may join; an empty seat is filled with computer players).
std::optional<BoxButton> AnswerTo(BoxKind box)
{
    switch (box) {
    case BoxKind::kGameEndWon:
    case BoxKind::kGameEndLost:
    case BoxKind::kOkOverTable:
    case BoxKind::kOkOrYes:
    case BoxKind::kOkOrYesYesVariant: return BoxButton::kOk;
    case BoxKind::kOrangeBox:
    case BoxKind::kOrangeBoxPale: return BoxButton::kOrange;
    case BoxKind::kJoinRequest:
    case BoxKind::kYesBox: return BoxButton::kYes;
    case BoxKind::kEmptySeat: return BoxButton::kUseComputerPlayers;
    case BoxKind::kPlayAgain:
    case BoxKind::kPlayAgainFixed: return BoxButton::kPlayAgain;
    case BoxKind::kNoBox: return BoxButton::kNo;
    case BoxKind::kFixedOk:
    case BoxKind::kFixedOk2: return BoxButton::kClose;
    case BoxKind::kStartGame: return BoxButton::kStartGame;
    case BoxKind::kNone:
    case BoxKind::kNotice:
    case BoxKind::kOtherScreen: return std::nullopt;
    }
    return std::nullopt;
}

class PracticeDealsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        site::EngineOptions options;
        options.seed = 20261212;
        options.boxRate = 0.3;
        options.paceMs = 1;
        options.trickShowMs = 2;
        options.boxTimeoutMs = 3;
        m_engine.emplace(options, nullptr);

        platform::SimWindowParams params;
        params.title = site::SimPracticeTable::kWindowTitle;
        params.className = site::SimPracticeTable::kWindowClass;
        // Smaller than the default window, with the whole table and the strip left of it: fewer
        // pixels to paint at every capture.
        params.rect = RECT{100, 50, 900, 690};
        params.painter = [this](platform::Image& canvas) {
            const std::lock_guard lock(m_mutex);
            canvas = site::RenderPage(m_engine->View(), SIZE{canvas.width, canvas.height}, kTableOrigin);
        };
        // The board only ever presses and releases at one point: each release is a click.
        params.inputHandler = [this](const platform::SimWindowInput& input) {
            const auto* mouse = std::get_if<platform::SimMouseButtonEvent>(&input);
            if (mouse == nullptr || mouse->down || mouse->button != platform::SimMouseButton::Left) return;
            const std::lock_guard lock(m_mutex);
            const POINT game = site::WindowToGame(mouse->windowPoint, kTableOrigin);
            const SiteAction action = site::ActionAt(m_engine->View(), game, site::ClickKind::kSingle);
            m_pressed.push_back(action);
            m_engine->Apply(action);
        };
        desktop.AddWindow(std::move(params));
        ASSERT_TRUE(LocateTable());
        board.m_bPlayMoves = true;
        board.m_bAutoPlay = TRUE;
    }

    // The clicks the board made since the last call, as the site understood them.
    std::vector<SiteAction> TakePressed()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_pressed, {});
    }

    site::PracticeEngine& Engine() { return *m_engine; }

    void Tick()
    {
        clock.Advance(kTimeStepMs);
        const std::lock_guard lock(m_mutex);
        m_engine->Tick(clock.TickCount());
    }

    // At a decision of the south seat: the reading shows what the site shows.
    void ExpectDecisionRead(const site::TableView& view)
    {
        ASSERT_TRUE(board.UpdateGame());
        const TableState& state = board.m_state;
        ExpectReadAs(state, view);
        EXPECT_EQ(state.m_bOrderUpPanel, view.orderUpPanel);
        EXPECT_EQ(state.m_bNameTrumpPanel, view.nameTrump.shown);
        if (view.orderUpPanel) {
            EXPECT_EQ(board.m_ptOrderUpAnchor, (POINT{60, 95}));
            EXPECT_EQ(site::ActionAt(view, OrderUpMove(board.m_ptOrderUpAnchor).m_ptClick, site::ClickKind::kSingle),
                      SiteAction::Of(SiteAction::Kind::kOrderUp));
            EXPECT_EQ(
                site::ActionAt(view, FirstRoundPassMove(board.m_ptOrderUpAnchor).m_ptClick, site::ClickKind::kSingle),
                SiteAction::Of(SiteAction::Kind::kPass));
        }
        // The cards read can be played where they were read.
        if (!view.orderUpPanel && !view.nameTrump.shown) {
            for (int i = 0; i < state.m_hand.GetSize(); ++i) {
                if (!view.hand[static_cast<std::size_t>(i)].playable) continue;
                const POINT click = HandCardMove(i, state.m_hand[i].m_pt).m_ptClick;
                EXPECT_EQ(site::ActionAt(view, click, site::ClickKind::kDouble), SiteAction::PlayCard(i))
                    << "card " << i;
            }
        }
        if (view.nameTrump.shown) {
            EXPECT_EQ(state.m_bPassPresent, view.nameTrump.passOffered);
            if (view.nameTrump.passOffered) {
                EXPECT_EQ(site::ActionAt(view, state.m_ptPass, site::ClickKind::kSingle),
                          SiteAction::Of(SiteAction::Kind::kPass));
            }
            const std::pair<bool TableState::*, POINT TableState::*> suits[] = {
                {nullptr, nullptr},
                {&TableState::m_bDiamondsPresent, &TableState::m_ptDiamonds},
                {&TableState::m_bHeartsPresent, &TableState::m_ptHearts},
                {&TableState::m_bSpadesPresent, &TableState::m_ptSpades},
                {&TableState::m_bClubsPresent, &TableState::m_ptClubs},
            };
            for (int suit = site::kDiamonds; suit <= site::kClubs; ++suit) {
                const auto& [present, point] = suits[suit];
                EXPECT_EQ(state.*present, view.nameTrump.offered[suit]) << "suit " << suit;
                if (view.nameTrump.offered[suit]) {
                    EXPECT_EQ(site::ActionAt(view, state.*point, site::ClickKind::kSingle), SiteAction::NameSuit(suit));
                }
            }
        }
        EXPECT_TRUE(TakePressed().empty()) << "nothing is clicked at a decision";
    }

    // A box: recognised, answered once with its button, and the site took the press.
    void ExpectBoxAnswered(const site::TableView& view)
    {
        const int ignored = Engine().IgnoredActions();
        EXPECT_FALSE(board.UpdateGame());
        EXPECT_EQ(board.GetStatusText(), "Monitoring game");
        const std::vector<SiteAction> pressed = TakePressed();
        const std::optional<BoxButton> answer = AnswerTo(view.box);
        if (!answer) {
            EXPECT_TRUE(pressed.empty());
            return;
        }
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed[0], SiteAction::Press(*answer));
        EXPECT_EQ(Engine().IgnoredActions(), ignored) << "the site took the press";
    }

    // Plays the deals, reading at every decision of the south seat and at every box.
    void PlayDeals(int dealCount, std::size_t boxKindsExpected)
    {
        site::SplitMix64 random(4242);
        site::test::SouthPolicy policy(&random);
        std::set<std::pair<int, int>> deals;
        std::set<BoxKind> boxesSeen;
        int decisions = 0;
        while (static_cast<int>(deals.size()) <= dealCount) {
            deals.insert({Engine().GameNumber(), Engine().DealNumber()});
            const site::TableView view = Engine().View();
            if (view.box != BoxKind::kNone) {
                SCOPED_TRACE("box " + std::to_string(static_cast<int>(view.box)));
                boxesSeen.insert(view.box);
                ExpectBoxAnswered(view);
                if (HasFailure()) return;
                if (site::ClosesByItself(view.box)) Tick();
                continue;
            }
            if (!Engine().AwaitingSouth()) {
                Tick();
                continue;
            }
            SCOPED_TRACE("game " + std::to_string(Engine().GameNumber()) + ", deal " +
                         std::to_string(Engine().DealNumber()) + ", decision " + std::to_string(decisions));
            ExpectDecisionRead(view);
            if (HasFailure()) return;
            ++decisions;
            ASSERT_TRUE(Engine().Apply(policy.Choose(view)));
        }
        EXPECT_GT(decisions, dealCount * 5);
        EXPECT_GE(boxesSeen.size(), boxKindsExpected) << "the site's boxes came up";
        // An orange-edged box just before a game end keeps that game from being counted.
        EXPECT_GT(board.m_nGames, 0);
        EXPECT_LE(board.m_nGames, Engine().GamesCompleted());
    }

private:
    std::mutex m_mutex;
    std::optional<site::PracticeEngine> m_engine;
    std::vector<SiteAction> m_pressed;
};

TEST_F(PracticeDealsTest, FortyDealsAreReadAsShownAndEveryBoxAnswered) { PlayDeals(40, 8); }

// The full run: registered under the label "long" (the sanitizer builds take minutes over it).
class PracticeDealsLongTest : public PracticeDealsTest {};

TEST_F(PracticeDealsLongTest, TwoHundredDealsAreReadAsShownAndEveryBoxAnswered) { PlayDeals(200, 12); }

}  // namespace
}  // namespace board_test
