/*
 * Sets up the Euchre board and ends it. The constructor loads the pictures that recognition and
 * painting use later, some into members and some into globals shared with the card drawing, and
 * brings the table state and the kept state to their reset values. The destructor stops the worker
 * while the members still exist. The remaining functions are small resets and queries that Board
 * calls through its virtual interface.
 */
#include "board/euchre_board.h"

#include "board/card_pictures.h"
#include "platform/resources.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace board {

namespace {

constexpr int kWideClientWidth = 700;

// The list must have been through Create first, because AddMasked adds nothing while the cell
// width is 0.
void FillRankList(ImageList& list, UINT stripId)
{
    // The strip stays a temporary; the list keeps its own copies of the cells.
    const platform::Image strip = platform::LoadBitmapResource(static_cast<int>(stripId));
    list.AddMasked(strip, RGB(0, 0, 0));
}

}  // namespace

CEuchreBoard::CEuchreBoard(const platform::Services& services) : Board(services)
{
    g_bmpDiamond.LoadBitmap(IDB_SUIT_DIAMOND);
    g_bmpHeart.LoadBitmap(IDB_SUIT_HEART);
    g_bmpSpade.LoadBitmap(IDB_SUIT_SPADE);
    g_bmpClub.LoadBitmap(IDB_SUIT_CLUB);

    m_tplTrumpHearts.LoadBitmap(IDB_TRUMP_HEARTS);
    m_tplTrumpDiamonds.LoadBitmap(IDB_TRUMP_DIAMONDS);
    m_tplTrumpSpades.LoadBitmap(IDB_TRUMP_SPADES);
    m_tplTrumpClubs.LoadBitmap(IDB_TRUMP_CLUBS);
    m_tplCardBack.LoadBitmap(IDB_CARD_BACK);

    // Create also empties a list, so building another board fills these shared lists afresh
    // instead of appending a second set of cells. The last two arguments are only the initial and
    // growth counts.
    for (ImageList* list : {&g_ilRedRanks, &g_ilBlackRanks, &g_ilRedRanksHighlighted, &g_ilBlackRanksHighlighted})
        list->Create(kRankCellWidth, kRankCellHeight, ILC_COLOR24, 0, 13);
    FillRankList(g_ilRedRanks, IDB_RED_RANKS);
    FillRankList(g_ilBlackRanks, IDB_BLACK_RANKS);
    FillRankList(g_ilRedRanksHighlighted, IDB_RED_RANKS_HIGHLIGHTED);
    FillRankList(g_ilBlackRanksHighlighted, IDB_BLACK_RANKS_HIGHLIGHTED);

    m_bShowButtonHint = false;
    m_state.Reset();
    ResetKeptState();

    // Both arrays share one index, and RecognizeCard turns that index back into a rank, so the
    // resource ids must run in rank order without gaps: i = 4 loads red picture 313, which stands
    // for rank 13.
    for (std::size_t i = 0; i < m_tplRedRank.size(); ++i) {
        m_tplRedRank[i].LoadBitmap(IDB_RED_RANK_FIRST + static_cast<UINT>(i));
        m_tplBlackRank[i].LoadBitmap(IDB_BLACK_RANK_FIRST + static_cast<UINT>(i));
    }
    // The order matters here as well: RecognizeCard reports picture j as suit kSuitDiamonds + j.
    for (std::size_t i = 0; i < m_tplSuit.size(); ++i) m_tplSuit[i].LoadBitmap(IDB_SUIT_FIRST + static_cast<UINT>(i));

    m_picOrderUp.LoadBitmap(IDB_PIC_ORDER_UP);
    m_picOrderUpAlone.LoadBitmap(IDB_PIC_ORDER_UP_ALONE);
    m_picPass.LoadBitmap(IDB_PIC_PASS);
    m_picDiamonds.LoadBitmap(IDB_PIC_DIAMONDS);
    m_picHearts.LoadBitmap(IDB_PIC_HEARTS);
    m_picSpades.LoadBitmap(IDB_PIC_SPADES);
    m_picClubs.LoadBitmap(IDB_PIC_CLUBS);

    // clang-format off
    const std::pair<screen::CExtBitmap*, UINT> remaining[] = {
        {&m_tplButtonEdge, IDB_BUTTON_EDGE},       {&m_tplTableMarker, IDB_TABLE_MARKER},
        {&m_tplSeatEmpty, IDB_SEAT_EMPTY},         {&m_tplYesBox, IDB_YES_BOX},
        {&m_tplOrderUpPanel, IDB_ORDER_UP_PANEL},  {&m_tplOtherScreen, IDB_OTHER_SCREEN},
        {&m_tplOkButton, IDB_OK_BUTTON},           {&m_tplPlayAgainBox, IDB_PLAY_AGAIN_BOX},
        {&m_tplYesLabel, IDB_YES_LABEL},           {&m_tplGameEndBox, IDB_GAME_END_BOX},
        {&m_tplPlayAgainFixed, IDB_PLAY_AGAIN_FIXED}, {&m_tplStartGameBox, IDB_START_GAME_BOX},
        {&m_tplNoticePanel, IDB_NOTICE_PANEL},     {&m_tplJoinRequest, IDB_JOIN_REQUEST},
        {&m_tplNamePass, IDB_NAME_PASS},           {&m_tplNameHearts, IDB_NAME_HEARTS},
        {&m_tplNameSpades, IDB_NAME_SPADES},       {&m_tplNameClubs, IDB_NAME_CLUBS},
        {&m_tplNameDiamonds, IDB_NAME_DIAMONDS},   {&m_tplLossMark, IDB_LOSS_MARK},
        {&m_tplDiscardStrip, IDB_DISCARD_STRIP},   {&m_tplGreyBack, IDB_GREY_BACK},
        {&m_tplNoBox, IDB_NO_BOX},
    };
    // clang-format on
    for (const auto& [picture, id] : remaining) picture->LoadBitmap(id);

    // While this flag is 0 it holds back no arrows; once set, Draw shows them only with a bidding
    // panel up.
    m_bOkBoxSeen = 0;
    m_ptOrderUpAnchor = POINT{0, 0};
}

CEuchreBoard::~CEuchreBoard()
{
    // The worker reads and writes this board's states, pictures and moves: it must end before
    // any of them goes.
    StopThread(false);
}

std::string CEuchreBoard::GetGameSuffix() const { return " in Euchre"; }

// The kept state, the full-trick state, the move list and the order-up anchor all survive this.
void CEuchreBoard::Reset() { m_state.Reset(); }

void CEuchreBoard::ResetKeptState() { m_stateKept.Reset(); }

void CEuchreBoard::ClearRunState()
{
    m_nCycleCount = 0;
    m_nPostActionDelay = 0;
}

// Exactly 700 pixels still counts as narrow, and so does a window whose client area cannot be
// read.
BOOL CEuchreBoard::IsWideWindow(HWND window)
{
    const std::optional<RECT> client = Services().desktop.ClientRect(window);
    return client && client->Width() > kWideClientWidth ? TRUE : FALSE;
}

}  // namespace board
