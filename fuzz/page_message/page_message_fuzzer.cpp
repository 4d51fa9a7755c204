// Fuzzes the check of the text messages that the practice table's page sends over its socket: the
// only request content that the page server parses itself (Qt's server matches the paths, and the
// server reads no query string, header value beyond the socket upgrade, or binary message).
//
// Input: the text of one socket message, checked against the picture the server shows. Checked:
// - a message taken is a JSON object whose "type" names its kind ("down" or "up") and whose "x"
//   and "y" are numbers with the point's pixel as their whole part, inside the picture; a press's
//   "t" is a number from 0 up to 2^53 with the time as its whole part; a release has no time;
// - a message taken, written again as the page's script writes it, is taken as the same message;
// - the picture bounds the point tightly: the text is taken alike in a picture just large enough
//   for its pixel, and dropped in one a pixel narrower or a pixel shorter.
#include "site/web/frame_geometry.h"
#include "site/web/mouse_message.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

using site::MouseMessage;

constexpr double kTimeLimitMs = 9007199254740992.0;  // 2^53

void Require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// A number whose whole part is `whole`.
bool HasWholePart(const QJsonValue& value, double whole)
{
    return value.isDouble() && std::floor(value.toDouble()) == whole;
}

void RequireWhatTheTextSays(const QByteArray& text, const MouseMessage& message)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    Require(document.isObject());
    const QJsonObject object = document.object();
    const bool press = message.kind == MouseMessage::Kind::kDown;
    Require(object.value("type") == QJsonValue(press ? "down" : "up"));
    Require(message.point.x >= 0 && message.point.x < site::kFrameSize.cx);
    Require(message.point.y >= 0 && message.point.y < site::kFrameSize.cy);
    Require(HasWholePart(object.value("x"), message.point.x));
    Require(HasWholePart(object.value("y"), message.point.y));
    if (press) {
        Require(message.timeMs >= 0 && static_cast<double>(message.timeMs) < kTimeLimitMs);
        Require(HasWholePart(object.value("t"), static_cast<double>(message.timeMs)));
    } else {
        Require(message.timeMs == 0);
    }
}

// The message as the page's script sends it.
QByteArray PageText(const MouseMessage& message)
{
    QJsonObject object{{"x", message.point.x}, {"y", message.point.y}};
    if (message.kind == MouseMessage::Kind::kDown) {
        object.insert("type", "down");
        object.insert("t", static_cast<qint64>(message.timeMs));
    } else {
        object.insert("type", "up");
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void RequireTightFrame(const QByteArray& text, const MouseMessage& message)
{
    const POINT point = message.point;
    Require(site::ParseMouseMessage(text, SIZE{point.x + 1, point.y + 1}) == message);
    Require(!site::ParseMouseMessage(text, SIZE{point.x, point.y + 1}));
    Require(!site::ParseMouseMessage(text, SIZE{point.x + 1, point.y}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<MouseMessage> message = site::ParseMouseMessage(text, site::kFrameSize);
    if (!message) return 0;
    RequireWhatTheTextSays(text, *message);
    Require(site::ParseMouseMessage(PageText(*message), site::kFrameSize) == message);
    RequireTightFrame(text, *message);
    return 0;
}
