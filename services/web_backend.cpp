#include "services/web_backend.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

#include "services/geocode.h"
#include "services/time_zone.h"

namespace services {

WebBackend::WebBackend(std::string baseAddress, std::string apiKey,
                       std::chrono::milliseconds timeOut)
    : baseAddress_(std::move(baseAddress)), apiKey_(std::move(apiKey)), timeOut_(timeOut) {}

// The manager goes with its replies; the connections made with it as context go first, so no
// answer of a request still running reaches a callback.
WebBackend::~WebBackend() = default;

void WebBackend::search(const std::string& place, std::function<void(Position)> found,
                        std::function<void(SearchEnd)> settled) {
  get(
      geocodeAddress(baseAddress_, place, apiKey_),
      [found = std::move(found)](std::string_view body) {
        if (const auto position = scanPosition(body)) found(*position);
      },
      std::move(settled));
}

void WebBackend::zone(double longitude, double latitude, int month, int day, int year, int hour,
                      int minute, std::function<void(const ZoneRecord&)> done) {
  const std::int64_t seconds = timestamp(year, month, day, hour, minute);
  get(
      timeZoneAddress(baseAddress_, longitude, latitude, seconds, apiKey_),
      [done = std::move(done)](std::string_view body) {
        if (const auto record = cutZoneAnswer(body)) done(*record);
      },
      [](SearchEnd) {});
}

void WebBackend::get(const std::string& address, std::function<void(std::string_view)> answered,
                     std::function<void(SearchEnd)> ended) {
  // The address is already percent-encoded; strict mode keeps it byte for byte.
  const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
    // Answers never come back before the call has returned, not even a refusal.
    QMetaObject::invokeMethod(
        &network_, [ended = std::move(ended)] { ended(SearchEnd::Ended); }, Qt::QueuedConnection);
    return;
  }

  QNetworkRequest request(url);
  // A redirect is followed only to the same scheme, host and port: an answer from elsewhere is
  // not the service's.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkReply* reply = network_.get(request);
  auto tooLarge = std::make_shared<bool>(false);
  auto timedOut = std::make_shared<bool>(false);
  // The whole request's time, not only a silence: a peer that trickles a byte a second is given
  // up too. The timer goes with the reply.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
    *timedOut = true;
    reply->abort();
  });
  deadline->start(timeOut_);
  QObject::connect(reply, &QNetworkReply::downloadProgress, &network_,
                   [reply, tooLarge](qint64 received, qint64 total) {
                     if (received > kMaxAnswerBytes || total > kMaxAnswerBytes) {
                       *tooLarge = true;
                       reply->abort();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, &network_,
                   [reply, tooLarge, timedOut, answered = std::move(answered),
                    ended = std::move(ended)] {
                     reply->deleteLater();
                     const int status =
                         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                     if (!*tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 &&
                         status < 300) {
                       const QByteArray body = reply->readAll();
                       if (body.size() <= kMaxAnswerBytes) {
                         answered(std::string_view(body.constData(), std::size_t(body.size())));
                       }
                     }
                     ended(*timedOut ? SearchEnd::TimedOut : SearchEnd::Ended);
                   });
}

}  // namespace services
