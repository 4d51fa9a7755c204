/*
 * Drives the game from two entry points: Tick lets the clock advance boxes, tricks and computer
 * seats by one step, and Apply carries out what the south seat chose. A box that is up comes
 * before the deal in both, so play stands still until it is gone. Finished tricks and deals stay
 * as they are until a later Step gathers them or deals again. After an accepted action or a step,
 * NoteSouthFace records the card in the south slot for the decision log.
 */
#include "site/engine/practice_engine.h"

#include "site/engine/computer_player.h"
#include "site/engine/euchre_rules.h"

#include <algorithm>
#include <cmath>

namespace site {

namespace {

using Phase = EuchreDeal::Phase;

// Sets the second stream's seed apart from the first's: any fixed odd constant would do.
constexpr std::uint64_t kSiteStreamSalt = 0xD1B54A32D192ED03ULL;
// One deal in this many shows the fanned hand.
constexpr std::uint64_t kFanOneIn = 4;

// The clamp keeps the result within 0 to 1000 whatever rate is given; 0.1 becomes 100.
int PerMille(double rate) { return static_cast<int>(std::lround(std::clamp(rate, 0.0, 1.0) * 1000.0)); }

// Only the opponents play alone: their partner's slot then shows the greyed back.
bool MayGoAlone(Seat seat) { return TeamOf(seat) == TeamOf(kEast); }

}  // namespace

PracticeEngine::PracticeEngine(const EngineOptions& options, std::ostream* log)
    : m_options(options),
      m_cardRandom(options.seed),
      m_siteRandom(options.seed ^ kSiteStreamSalt),
      m_log(log),
      m_boxes(PerMille(options.boxRate))
{
    // StartDeal passes the deal on first, so the first dealer is the seat after this one.
    m_dealer = static_cast<Seat>(m_cardRandom.Below(4));
    StartGame();
    NoteSouthFace();
}

bool PracticeEngine::Tick(DWORD nowMs)
{
    // Apply has no clock of its own, so it only sets m_restartPace, and the next Tick starts the
    // wait from its own time. Without this, a computer seat could answer at once after south had
    // thought for longer than the pace.
    if (!m_clockStarted || m_restartPace) {
        m_clockStarted = true;
        m_restartPace = false;
        m_lastStepMs = nowMs;
    }
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512 ms.
    if (AwaitingSouth() || nowMs - m_lastStepMs < CurrentDelayMs()) return false;
    Step();
    m_lastStepMs = nowMs;
    return true;
}

bool PracticeEngine::Apply(const SiteAction& action)
{
    bool acted = false;
    if (m_boxes.IsUp()) {
        acted = action.kind == SiteAction::Kind::kPressButton && m_boxes.Press(action.button, m_siteRandom);
    } else {
        acted = ApplyToDeal(action);
    }
    if (!acted) {
        ++m_ignored;
        return false;
    }
    m_restartPace = true;
    NoteSouthFace();
    return true;
}

TableView PracticeEngine::View() const
{
    TableView view = m_deal ? DealView(*m_deal, m_look) : TableView{};
    view.box = m_boxes.Current();
    view.scoreUs = m_scores[0];
    view.scoreThem = m_scores[1];
    return view;
}

bool PracticeEngine::AwaitingSouth() const
{
    if (m_boxes.IsUp()) return !ClosesByItself(m_boxes.Current());
    return m_deal && SouthToAct(*m_deal);
}

DWORD PracticeEngine::CurrentDelayMs() const
{
    // The box is tested first because one can lie over a finished trick. Once it closes, the trick
    // still gets its own full trickShowMs, as closing the box was a step of its own.
    if (m_boxes.IsUp()) return m_options.boxTimeoutMs;
    if (m_deal && m_deal->CurrentPhase() == Phase::kTrickComplete) return m_options.trickShowMs;
    return m_options.paceMs;
}

void PracticeEngine::Step()
{
    if (m_boxes.IsUp()) {
        m_boxes.TimeOut();
    } else if (m_deal->CurrentPhase() == Phase::kOver) {
        if (m_gameOver) {
            StartGame();
        } else {
            StartDeal();
        }
    } else if (m_deal->CurrentPhase() == Phase::kTrickComplete) {
        m_deal->GatherTrick();
        // The only place that ends a deal: GatherTrick reaches kOver once per deal, so the points
        // are added once. The next deal waits for a later step, after any box that EndDeal put up.
        if (m_deal->CurrentPhase() == Phase::kOver) EndDeal();
    } else {
        PlayComputerSeat();
    }
    NoteSouthFace();
}

void PracticeEngine::StartGame()
{
    ++m_game;
    m_dealNumber = 0;
    m_scores = {0, 0};
    m_gameOver = false;
    StartDeal();
}

void PracticeEngine::StartDeal()
{
    // Runs for the first deal of a game too, so the deal keeps passing round the table from one
    // game to the next.
    m_dealer = NextSeat(m_dealer);
    ++m_dealNumber;
    std::vector<CardFace> deck = NewDeck();
    Shuffle(deck, m_cardRandom);
    m_deal.emplace(m_dealer, deck);
    // The look is drawn from m_siteRandom so that it never shifts the cards dealt for a seed.
    m_look.handLayout = m_siteRandom.Chance(1, kFanOneIn) ? HandLayout::kFan : HandLayout::kSpread;
    m_look.trumpRowOffset = static_cast<int>(m_siteRandom.Below(3));
}

void PracticeEngine::PlayComputerSeat()
{
    EuchreDeal& deal = *m_deal;
    const Seat seat = deal.ToAct();
    // Refers to the deal's own hand, which Discard and Play shorten; the choice is made from it
    // before either call changes it.
    const std::vector<CardFace>& hand = deal.Hand(seat);
    switch (deal.CurrentPhase()) {
    case Phase::kFirstRound:
    case Phase::kSecondRound: {
        const Bid bid = ChooseBid(deal, MayGoAlone(seat));
        if (bid.suit == kNoSuit) {
            deal.Pass();
        } else if (deal.CurrentPhase() == Phase::kFirstRound) {
            deal.OrderUp(bid.alone);
        } else {
            deal.NameTrump(bid.suit, bid.alone);
        }
        break;
    }
    case Phase::kDealerDiscard: deal.Discard(ChooseDiscard(hand, deal.Trump())); break;
    case Phase::kPlaying: {
        const bool ownSideMade = deal.Maker() && TeamOf(*deal.Maker()) == TeamOf(seat);
        if (!deal.Play(ChoosePlay(hand, seat, deal.Trick(), deal.Trump(), ownSideMade))) {
            deal.Play(deal.PlayableCards().front());  // never stall on a strategy slip
        }
        AfterPlay();
        break;
    }
    case Phase::kTrickComplete:
    case Phase::kOver: break;
    }
}

void PracticeEngine::AfterPlay()
{
    if (m_deal->CurrentPhase() == Phase::kTrickComplete) m_boxes.AfterTrick(m_siteRandom);
}

void PracticeEngine::EndDeal()
{
    const std::array<int, 2> points = m_deal->Points();
    m_scores[0] += points[0];
    m_scores[1] += points[1];
    if (std::max(m_scores[0], m_scores[1]) < kWinningScore) {
        m_boxes.AfterDeal(m_siteRandom);
        return;
    }
    // A deal gives points to one team only, and the game stops at the first score of 10 or more,
    // so the scores cannot be level here: from 9-9, one side stays at 9.
    const bool won = m_scores[0] > m_scores[1];
    m_log.WriteGameEnd(m_game, m_scores[0], m_scores[1], won);
    ++m_gamesCompleted;
    m_gameOver = true;
    m_boxes.AtGameEnd(won);
}

bool PracticeEngine::ApplyToDeal(const SiteAction& action)
{
    if (!m_deal || !SouthToAct(*m_deal)) return false;
    EuchreDeal& deal = *m_deal;
    using Kind = SiteAction::Kind;
    switch (deal.CurrentPhase()) {
    case Phase::kFirstRound:
        if (action.kind != Kind::kOrderUp && action.kind != Kind::kOrderUpAlone && action.kind != Kind::kPass)
            return false;
        // Logged after the action is known to be allowed but before it is carried out. A refused
        // action thus leaves no line, and the line shows the table south decided on, not the one
        // that resulted. The other phases keep the same order.
        LogDecision(Decision::Kind::kOrderUp, action);
        return action.kind == Kind::kPass ? deal.Pass() : deal.OrderUp(action.kind == Kind::kOrderUpAlone);
    case Phase::kSecondRound: {
        const std::vector<int> suits = deal.NameableSuits();
        const bool names =
            action.kind == Kind::kNameSuit && std::find(suits.begin(), suits.end(), action.suit) != suits.end();
        const bool passes = action.kind == Kind::kPass && deal.MayPass();
        if (!names && !passes) return false;
        LogDecision(Decision::Kind::kNameTrump, action);
        // South names a suit only with its partner playing; going alone is open to it just in the
        // first round.
        return passes ? deal.Pass() : deal.NameTrump(action.suit, false);
    }
    case Phase::kDealerDiscard:
    case Phase::kPlaying: {
        const std::vector<int> playable = deal.PlayableCards();
        if (action.kind != Kind::kPlayCard ||
            std::find(playable.begin(), playable.end(), action.handIndex) == playable.end()) {
            return false;
        }
        const bool discarding = deal.CurrentPhase() == Phase::kDealerDiscard;
        LogDecision(discarding ? Decision::Kind::kDiscard : Decision::Kind::kPlay, action);
        if (discarding) return deal.Discard(action.handIndex);
        deal.Play(action.handIndex);
        // South's card can be the one that completes the trick, so it needs the same box check as
        // a computer seat's.
        AfterPlay();
        return true;
    }
    case Phase::kTrickComplete:
    case Phase::kOver: return false;
    }
    return false;
}

void PracticeEngine::LogDecision(Decision::Kind kind, const SiteAction& action)
{
    // The decision only points to this local view, so the pointer is good just until this method
    // returns.
    const TableView shown = View();
    Decision decision;
    decision.game = m_game;
    decision.deal = m_dealNumber;
    decision.kind = kind;
    decision.shown = &shown;
    decision.southLastFace = m_southLastFace;
    decision.trump = m_deal->Trump();
    decision.upCard = m_deal->UpCard();
    decision.action = action;
    m_log.Write(decision);
}

void PracticeEngine::NoteSouthFace()
{
    if (!m_deal) return;
    const TableView view = DealView(*m_deal, m_look);
    // When the slot shows no face, the earlier value stays, so the log can still tell which card
    // was last seen there.
    if (view.slots[kSouth].kind == SlotKind::kFace) m_southLastFace = view.slots[kSouth].card;
}

}  // namespace site
