// What a person watching the web page reads beside the table: the score, the dealer, the calls of
// the bidding and the trump, as one JSON object for the page's script.
#pragma once

#include "site/engine/practice_engine.h"

#include <QJsonObject>

namespace site {

// {"game", "deal", "us", "them", "dealer", "calls": [{"seat", "round", "suit", "alone"}],
//  "trump", "maker", "alone"}; seats and suits by name, "" for none ("suit" "" is a pass).
QJsonObject TableStatus(const PracticeEngine& engine);

}  // namespace site
