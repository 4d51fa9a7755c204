/*
 * Runs one GET on the calling thread by spinning a local event loop until the reply finishes. The
 * size limit, the deadline and a stop request all end it through abortWith, which keeps the first
 * reason and aborts the reply. The outcome is settled after the loop, where a recorded reason
 * takes precedence over the reply's own error.
 */
#include "platform/download/http_fetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform {
namespace {

constexpr qint64 kReadChunk = 64 * 1024;

FetchResult Failure(FetchStatus status, std::string message) { return {status, {}, std::move(message)}; }

}  // namespace

FetchResult FetchToMemory(const std::string& url, const FetchLimits& limits, std::stop_token stop)
{
    if (QCoreApplication::instance() == nullptr) {
        return Failure(FetchStatus::Failed, "no application object");
    }
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") || address.host().isEmpty()) {
        return Failure(FetchStatus::Failed, "not an http or https address: " + url);
    }
    if (stop.stop_requested()) {
        return Failure(FetchStatus::Cancelled, "cancelled");
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Declared after the manager, so the reply is destroyed first and the manager, its parent,
    // does not delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    // Kept apart from the reply's error, since an aborted reply reports only that it was
    // cancelled.
    std::optional<FetchStatus> abortReason;  // set by whatever aborted the transfer first
    std::string body;
    QEventLoop loop;
    const auto abortWith = [&](FetchStatus reason) {
        if (!abortReason) {
            abortReason = reason;
        }
        reply->abort();
    };
    // Never more than the limit plus one read in memory: Qt buffers at most kReadChunk bytes
    // ahead, and a body that announces itself as too long is refused before it comes.
    reply->setReadBufferSize(kReadChunk);
    // An early refusal only: a body sent without a length passes here and is caught while reading.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > limits.maxBytes) {
            abortWith(FetchStatus::TooLarge);
        }
    });
    const auto takeAvailableBytes = [&] {
        while (!abortReason && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kReadChunk);
            // Checked before appending, so a body of exactly maxBytes passes. With a limit of
            // 100000, chunks of 65536 and 34465 bytes total 100001 and fail.
            if (body.size() + static_cast<std::size_t>(chunk.size()) > limits.maxBytes) {
                abortWith(FetchStatus::TooLarge);
                return;
            }
            body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, takeAvailableBytes);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { abortWith(FetchStatus::TimedOut); });
    deadline.start(limits.timeoutMs);
    // Runs on the stopping thread: hand the abort to this thread's loop.
    const std::stop_callback onStop(stop, [&] {
        // Queued because the reply belongs to the fetching thread and must not be aborted from
        // another. A stop that arrives before the loop starts waits in the queue until exec runs
        // it.
        QMetaObject::invokeMethod(
            &loop, [&] { abortWith(FetchStatus::Cancelled); }, Qt::QueuedConnection);
    });
    // If the reply has already finished, its signal is past and nothing would quit the loop.
    if (!reply->isFinished()) {
        loop.exec();
    }
    // Collects bytes still buffered at the finish. This can itself exceed the limit, so the abort
    // check has to follow it.
    if (!abortReason && reply->error() == QNetworkReply::NoError) {
        takeAvailableBytes();
    }

    if (abortReason) {
        const char* what = *abortReason == FetchStatus::TooLarge   ? "larger than the size limit"
                           : *abortReason == FetchStatus::TimedOut ? "timed out"
                                                                   : "cancelled";
        return Failure(*abortReason, what);
    }
    if (reply->error() != QNetworkReply::NoError) {
        return Failure(FetchStatus::Failed, reply->errorString().toStdString());
    }
    return {FetchStatus::Ok, std::move(body), {}};
}

}  // namespace platform
