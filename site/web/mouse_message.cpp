/*
 * Turns one text from the socket into a mouse message, or into nothing as soon as a check fails:
 * the text must be a JSON object, both coordinates must lie inside the picture, and then the type
 * decides whether a time is needed.
 */
#include "site/web/mouse_message.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace site {
namespace {

constexpr double kLatestTimeMs = 9007199254740992.0;  // 2^53: every whole number below is exact

// The whole part of a number in [0, limit), or nothing.
std::optional<int> PixelIndex(const QJsonValue& value, int limit)
{
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The upper bound is exclusive: with a limit of 610, 609.9 gives 609 and 610 gives nothing.
    if (!(number >= 0.0 && number < limit)) return std::nullopt;
    return static_cast<int>(std::floor(number));
}

}  // namespace

std::optional<MouseMessage> ParseMouseMessage(const QByteArray& text, SIZE frame)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QString type = object.value("type").toString();
    const std::optional<int> x = PixelIndex(object.value("x"), frame.cx);
    const std::optional<int> y = PixelIndex(object.value("y"), frame.cy);
    if (!x || !y) return std::nullopt;
    // A release needs no time, so a "t" sent with it is not read.
    if (type == "up") return MouseMessage{MouseMessage::Kind::kUp, POINT{*x, *y}, 0};
    if (type != "down") return std::nullopt;
    const QJsonValue time = object.value("t");
    // The range is checked before the cast below, because converting a double that does not fit
    // the integer type is undefined.
    if (!time.isDouble() || !(time.toDouble() >= 0.0 && time.toDouble() < kLatestTimeMs)) return std::nullopt;
    return MouseMessage{MouseMessage::Kind::kDown, POINT{*x, *y}, static_cast<std::int64_t>(time.toDouble())};
}

}  // namespace site
