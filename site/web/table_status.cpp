/*
 * Gathers the engine's current deal and scores into the JSON object that the server sends beside
 * the picture. The server compares its compact text with the last one sent, which works because
 * QJsonObject keeps its keys in sorted order, so equal states give equal text.
 */
#include "site/web/table_status.h"

#include <QJsonArray>
#include <QString>

namespace site {
namespace {

QString SeatName(Seat seat)
{
    switch (seat) {
    case kSouth: return "South";
    case kWest: return "West";
    case kNorth: return "North";
    case kEast: return "East";
    }
    // Reached only for a value outside the four seats; without a default case, compilers can warn
    // about a seat that is not handled.
    return {};
}

// Takes a plain int, so a value that is no suit gives the empty name the page reads as a pass or
// as no trump.
QString SuitName(int suit)
{
    switch (suit) {
    case kDiamonds: return "Diamonds";
    case kHearts: return "Hearts";
    case kSpades: return "Spades";
    case kClubs: return "Clubs";
    default: return {};
    }
}

}  // namespace

QJsonObject TableStatus(const PracticeEngine& engine)
{
    const EuchreDeal& deal = engine.CurrentDeal();
    QJsonArray calls;
    for (const BidCall& call : deal.Calls()) {
        calls.append(QJsonObject{{"seat", SeatName(call.seat)},
                                 {"round", call.round},
                                 {"suit", SuitName(call.suit)},
                                 {"alone", call.alone}});
    }
    // The first score is reported as "us" and the second as "them". The maker is optional and is
    // dereferenced only when it is set.
    return QJsonObject{{"game", engine.GameNumber()},
                       {"deal", engine.DealNumber()},
                       {"us", engine.Scores()[0]},
                       {"them", engine.Scores()[1]},
                       {"dealer", SeatName(deal.Dealer())},
                       {"calls", calls},
                       {"trump", SuitName(deal.Trump())},
                       {"maker", deal.Maker() ? SeatName(*deal.Maker()) : QString()},
                       {"alone", deal.Alone()}};
}

}  // namespace site
