// The card, back and trump pictures against the rendered table: each picture matches exactly what
// it stands for, at its own row, and nothing else the table shows.
#include "site/render/card_art.h"
#include "site/render/layout.h"
#include "tests/site/render/picture_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace site {
namespace {

using testing::CaptureOf;
using testing::kWhiteKey;
using testing::MatchesAt;

constexpr double kCardTolerance = 125.0;
constexpr double kTrumpTolerance = 70.0;

// Black ranks 9 to 14 are pictures 209 to 214 and red ones 309 to 314, so a red queen, rank 12,
// gives 309 + 12 - 9 = 312.
int RankPictureId(int rank, bool red) { return (red ? 309 : 209) + rank - 9; }

// Puts the same card in the hand and in the north slot. The flag reaches only the hand card, as
// its playable state, so a dim card is an unplayable one.
TableView CardInNorthSlot(const CardFace& card, bool bright)
{
    TableView view;
    view.hand.push_back(HandCard{card, bright});  // the dim variant is only drawn in the hand
    view.slots[kNorth] = Slot{SlotKind::kFace, card};
    return view;
}

// Where to look for the card of CardInNorthSlot: the bright one in the north slot, the dim one
// in the hand.
POINT CardTopLeft(bool bright) { return bright ? SlotTopLeft(kNorth) : HandCardTopLeft(HandLayout::kSpread, 0); }

// Makes 24 captures (2 colours, 2 brightnesses, 6 ranks) and tries 12 pictures at 3 rows on each.
// Of those 36 tries exactly one may match.
TEST(CardPictures, EachRankPictureMatchesOnlyItsOwnGlyphAtItsOwnRow)
{
    for (const bool red : {false, true}) {
        for (const bool bright : {true, false}) {
            for (int cardRank = 9; cardRank <= 14; ++cardRank) {
                // One suit stands for each colour, because the rank pictures are chosen by colour
                // and not by suit.
                const CardFace card{cardRank, red ? kHearts : kClubs};
                const screen::CExtBitmap capture = CaptureOf(CardInNorthSlot(card, bright));
                const POINT corner = CardTopLeft(bright);
                for (const bool pictureRed : {false, true}) {
                    for (int pictureRank = 9; pictureRank <= 14; ++pictureRank) {
                        // RecognizedRank also looks one row above and below the expected corner,
                        // so a picture that matched there could give a wrong rank.
                        for (int rowShift = -1; rowShift <= 1; ++rowShift) {
                            const bool expected = pictureRed == red && pictureRank == cardRank && rowShift == 0;
                            EXPECT_EQ(MatchesAt(RankPictureId(pictureRank, pictureRed), capture,
                                                corner.x + kRankGlyphOffset.x, corner.y + kRankGlyphOffset.y + rowShift,
                                                kWhiteKey, kCardTolerance),
                                      expected)
                                << "card " << cardRank << (red ? " red" : " black") << (bright ? " bright" : " dim")
                                << ", picture " << pictureRank << (pictureRed ? " red" : " black") << ", row shift "
                                << rowShift;
                        }
                    }
                }
            }
        }
    }
}

// All four suit pictures are tried and the last that matches wins, so a harmful match is one by
// a later suit's picture.
TEST(CardPictures, TheLastMatchingSuitPictureIsTheCardsSuit)
{
    for (const bool bright : {true, false}) {
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            for (int rank = 9; rank <= 14; ++rank) {
                const screen::CExtBitmap capture = CaptureOf(CardInNorthSlot(CardFace{rank, suit}, bright));
                const POINT corner = CardTopLeft(bright);
                // Stays kNoSuit when no picture matches, which fails the comparison below just as
                // a wrong suit does.
                int lastMatch = kNoSuit;
                for (int picture = kDiamonds; picture <= kClubs; ++picture) {
                    // The suit pictures are numbered 151 + suit, so clubs, suit 4, is picture 155.
                    // There is no break after a match: an extra match by an earlier suit is
                    // overwritten by the right one, while one by a later suit stays and fails the
                    // test.
                    if (MatchesAt(151 + picture, capture, corner.x + kSuitGlyphOffset.x, corner.y + kSuitGlyphOffset.y,
                                  kWhiteKey, kCardTolerance)) {
                        lastMatch = picture;
                    }
                }
                EXPECT_EQ(lastMatch, suit) << "rank " << rank << (bright ? " bright" : " dim");
            }
        }
    }
}

// The two back pictures must answer differently for a plain back and a greyed one, and both must
// stay silent on a face and on an empty slot. The rank pictures then have to stay silent wherever
// no face is shown.
TEST(CardPictures, BackPicturesTellBacksGreyedBacksFacesAndEmptySlotsApart)
{
    struct Case {
        Slot slot;
        bool greyPictureMatches;  // 5100, tolerance 12
        bool backPictureMatches;  // 5107, tolerance 125
    };
    const Case cases[] = {
        {Slot{SlotKind::kBack, {}}, false, true},
        {Slot{SlotKind::kGreyed, {}}, true, false},
        {Slot{SlotKind::kFace, CardFace{9, kSpades}}, false, false},
        {Slot{SlotKind::kFace, CardFace{14, kHearts}}, false, false},
        {Slot{SlotKind::kEmpty, {}}, false, false},
    };
    for (const Case& test : cases) {
        TableView view;
        view.slots[kWest] = test.slot;
        const screen::CExtBitmap capture = CaptureOf(view);
        const POINT corner = SlotTopLeft(kWest);
        SCOPED_TRACE(static_cast<int>(test.slot.kind));
        EXPECT_EQ(MatchesAt(5100, capture, corner.x, corner.y, kWhiteKey, 12.0), test.greyPictureMatches);
        EXPECT_EQ(MatchesAt(5107, capture, corner.x, corner.y, kWhiteKey, kCardTolerance), test.backPictureMatches);
        // A face has a rank glyph that is meant to match, so the check that no rank matches is
        // left to the other kinds.
        if (test.slot.kind == SlotKind::kFace) continue;
        for (int rank = 9; rank <= 14; ++rank) {
            for (int rowShift = -1; rowShift <= 1; ++rowShift) {
                for (const bool red : {false, true}) {
                    EXPECT_FALSE(MatchesAt(RankPictureId(rank, red), capture, corner.x + kRankGlyphOffset.x,
                                           corner.y + kRankGlyphOffset.y + rowShift, kWhiteKey, kCardTolerance));
                }
            }
        }
    }
}

// The reader tries the four icons (spades, diamonds, hearts, clubs) at each of a place's three
// rows; the first icon that matches takes the row. Every row that is taken must name the right suit.
TEST(CardPictures, TrumpIconsAreReadAsTheirSuitAtEveryPlaceAndOffset)
{
    // The order is part of the test: an icon placed earlier that wrongly matched a later suit
    // would take the row and hide the right icon.
    const std::pair<int, int> iconsInReadingOrder[] = {
        {5145, kSpades}, {5146, kDiamonds}, {5093, kHearts}, {5143, kClubs}};
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        for (Seat place : {kEast, kSouth, kWest, kNorth}) {
            for (int rowOffset = 0; rowOffset <= 2; ++rowOffset) {
                TableView view;
                view.trump = TrumpIndicator{suit, place, rowOffset};
                const screen::CExtBitmap capture = CaptureOf(view);
                // Always the place for offset 0, whatever offset was drawn, so the rows tried
                // below are the same three for every capture.
                const POINT base = TrumpIconTopLeft(place, 0);
                std::optional<int> exactRowSuit;
                for (int row = 0; row <= 2; ++row) {
                    for (const auto& [id, iconSuit] : iconsInReadingOrder) {
                        if (!MatchesAt(id, capture, base.x, base.y + row, kWhiteKey, kTrumpTolerance)) continue;
                        // Only the row the icon was drawn at has to match. A neighbouring row may
                        // match too, but then it must name the same suit.
                        EXPECT_EQ(iconSuit, suit) << "place " << place << " offset " << rowOffset << " row " << row;
                        if (row == rowOffset) exactRowSuit = iconSuit;
                        // Leaves only the icon loop; the next row is still tried.
                        break;
                    }
                }
                // An empty optional is unequal to every suit, so an icon that was not read at its
                // own row fails here.
                EXPECT_EQ(exactRowSuit, suit) << "place " << place << " offset " << rowOffset;
            }
        }
    }
}

TEST(CardPictures, DiscardStripMatchesOnlyWhereItIsShown)
{
    for (const bool strip : {true, false}) {
        TableView view;
        // The back lies in the south slot in both runs, so the strip flag is the only difference
        // and a match without the strip must come from something else on the table.
        view.slots[kSouth] = Slot{SlotKind::kBack, {}};
        view.discardStrip = strip;
        EXPECT_EQ(MatchesAt(5149, CaptureOf(view), kDiscardStrip.left, kDiscardStrip.top, kWhiteKey, 70.0), strip);
    }
}

// The reader's hand scan: a card starts where rows 285 and 286 are both near black and a card is
// recognised there (rows -1..+1); the scan then jumps 13 pixels.
struct ReadCard {
    // The capture column of the card's left edge. The rank is 9 to 14 for a face, 1 for a back and
    // 15 for a greyed back, and bright means that the pixel just inside the corner is pure white.
    int x;
    int rank;
    bool bright;
    friend bool operator==(const ReadCard&, const ReadCard&) = default;
};

// The first match ends the search, so the order counts. Both backs are tested inside the rank
// loop: at each row the greyed back comes before the rank glyphs and the plain back after them. A
// 9 at any of the three rows therefore wins over a 10, and a back is found during the pass for
// rank 9. Nothing recognised gives an empty result.
std::optional<int> RecognizedRank(const screen::CExtBitmap& capture, int x, int y)
{
    for (int rank = 9; rank <= 14; ++rank) {
        for (int row = y - 1; row <= y + 1; ++row) {
            if (MatchesAt(5100, capture, x, row, kWhiteKey, 12.0)) return 15;
            for (const bool red : {false, true}) {
                if (MatchesAt(RankPictureId(rank, red), capture, x + 3, row + 4, kWhiteKey, kCardTolerance))
                    return rank;
            }
            if (MatchesAt(5107, capture, x, row, kWhiteKey, kCardTolerance)) return 1;
        }
    }
    return std::nullopt;
}

// Compares the squared distance from RGB(1, 1, 1) with 100. A grey of 6 gives 3 * 25 = 75 and
// passes, while a grey of 7 gives 3 * 36 = 108 and fails. The differences are signed, so pure
// black gives 3.
bool NearBlack(COLORREF pixel)
{
    const int red = GetRValue(pixel) - 1;
    const int green = GetGValue(pixel) - 1;
    const int blue = GetBValue(pixel) - 1;
    return red * red + green * green + blue * blue < 100;
}

std::vector<ReadCard> ReadHand(const screen::CExtBitmap& capture)
{
    std::vector<ReadCard> cards;
    // The loop header has no step: a column without a card moves on by 1 at the bottom, a
    // recognised card by 13.
    for (int x = 10; x <= 327;) {
        if (NearBlack(capture.GetPixel(x, 285)) && NearBlack(capture.GetPixel(x, 286))) {
            if (const std::optional<int> rank = RecognizedRank(capture, x, kHandTop)) {
                cards.push_back({x, *rank, capture.GetPixel(x + 1, kHandTop + 1) == RGB(255, 255, 255)});
                // Skips the columns of the card just read. A jump wider than the distance between
                // fanned cards would miss the next one.
                x += 13;
                continue;
            }
        }
        ++x;
    }
    return cards;
}

TEST(CardPictures, TheHandIsReadCardByCardInEveryLayout)
{
    for (const HandLayout layout : {HandLayout::kSpread, HandLayout::kFan}) {
        for (const int size : {1, 5, 6}) {
            // Starts from a full table so that the scan also has to ignore the cards in the slots,
            // the trump icon and the discard strip. Only the hand is replaced.
            TableView view = testing::BusyTable();
            view.handLayout = layout;
            view.hand.clear();
            std::vector<ReadCard> expected;
            for (int index = 0; index < size; ++index) {
                // Six cards get ranks 14 down to 9 and suits 4, 3, 2, 1, 4, 3; those at index 1
                // and 4 are unplayable and must be read as not bright.
                const HandCard card{CardFace{14 - index, 4 - index % 4}, index % 3 != 1};
                view.hand.push_back(card);
                expected.push_back({HandCardTopLeft(layout, index).x, card.card.rank, card.playable});
            }
            EXPECT_EQ(ReadHand(CaptureOf(view)), expected) << "layout " << static_cast<int>(layout) << " size " << size;
        }
    }
}

}  // namespace
}  // namespace site
