#include "modules/network/network_fetcher.hpp"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <utility>

namespace varnotel {
namespace {

constexpr int kMaxRedirects = 5;
// Qt keeps at most this much of the answer unread, so the body grows only as fast as it is read.
constexpr qint64 kReadBufferBytes = qint64{64} * 1024;

FetchError errorOf(const QNetworkReply& reply, int status) {
  switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
      return FetchError::NoNetwork;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
      return FetchError::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
      return FetchError::SecureConnection;
    case QNetworkReply::InsecureRedirectError:
      return FetchError::InsecureRedirect;
    default:
      break;
  }
  // Every HTTP error status (404, 500, ...) is the server's answer, whatever Qt calls it.
  return status >= 400 ? FetchError::ServerError : FetchError::Other;
}

int httpStatus(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

NetworkFetcher::NetworkFetcher() : manager_(new QNetworkAccessManager) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { stop({FetchError::Timeout, {}, 0, {}}); });
  headerTimer_.setSingleShot(true);
  QObject::connect(&headerTimer_, &QTimer::timeout, [this] { stop({FetchError::SlowHeaders, {}, 0, {}}); });
}

NetworkFetcher::~NetworkFetcher() {
  if (reply_ == nullptr) {
    delete manager_;
    return;
  }
  // A fetch still running ends without its callback. Its manager is left to the end of the
  // process: deleting it waits up to 5 s for Qt's HTTP thread, which a server flooding it with
  // headers keeps busy, and the program is most likely quitting.
  QObject::disconnect(reply_, nullptr, reply_, nullptr);
  reply_->abort();
}

bool NetworkFetcher::fetch(const FetchRequest& request, std::function<void(const FetchResult&)> done) {
  if (busy()) return false;
  QNetworkRequest get(request.url);
  // Each redirect is checked before it is followed: only to HTTPS.
  get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  get.setMaximumRedirectsAllowed(kMaxRedirects);
  get.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Varnotel"));
  // A rate document is a few KB: asked for as it is, never compressed. With the header set here
  // Qt decompresses nothing itself, so no small answer can grow into a huge one.
  get.setRawHeader("Accept-Encoding", "identity");

  maxBytes_ = request.maxBytes;
  done_ = std::move(done);
  reply_ = manager_->get(get);
  reply_->setReadBufferSize(kReadBufferBytes);
  QObject::connect(reply_, &QNetworkReply::redirected, reply_,
                   [this](const QUrl& target) { follow(target); });
  QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { headersArrived(); });
  QObject::connect(reply_, &QIODevice::readyRead, reply_, [this] { readBody(); });
  QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { replyFinished(); });
  timer_.start(request.timeLimit);
  headerTimer_.start(std::min(kHeaderTimeLimit, request.timeLimit));
  return true;
}

void NetworkFetcher::headersArrived() {
  headerTimer_.stop();
  const int status = httpStatus(*reply_);
  if (status >= 300 && status <= 399) return;  // a redirect's body is not read
  const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
  if (!encoding.isEmpty() && encoding != "identity")
    stop({FetchError::Compressed, {}, status, QString::fromLatin1(encoding)});
}

void NetworkFetcher::follow(const QUrl& target) {
  if (target.scheme() != QLatin1String("https")) {
    stop({FetchError::InsecureRedirect, {}, 0, target.toDisplayString()});
    return;
  }
  body_.clear();  // whatever came with the redirect is not the document
  headerTimer_.start(std::min(kHeaderTimeLimit, std::chrono::milliseconds(timer_.remainingTime())));
  Q_EMIT reply_->redirectAllowed();
}

void NetworkFetcher::readBody() {
  const auto limit = static_cast<qint64>(maxBytes_);
  body_ += reply_->read(limit - body_.size());
  // Nothing beyond the limit is read: the document is cut there and the transfer ends.
  if (body_.size() >= limit) stop(answer());
}

void NetworkFetcher::replyFinished() {
  if (stopped_) {
    const FetchResult decided = *std::move(stopped_);  // finish() clears stopped_
    finish(decided);
    return;
  }
  if (reply_->error() != QNetworkReply::NoError) {
    const int status = httpStatus(*reply_);
    readBody();
    if (!reply_) return;  // cut at the limit, which has finished the fetch
    if (std::optional<FetchResult> cut = cutShort(); cut && status >= 200 && status <= 299) {
      finish(*cut);
      return;
    }
    finish({errorOf(*reply_, status), {}, status, reply_->errorString()});
    return;
  }
  readBody();
  if (!reply_) return;  // cut at the limit, which has finished the fetch
  if (std::optional<FetchResult> cut = cutShort()) {
    finish(*cut);
    return;
  }
  finish(answer());
}

std::optional<FetchResult> NetworkFetcher::cutShort() const {
  bool known = false;
  const qint64 expected = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
  if (!known || body_.size() >= expected) return std::nullopt;
  FetchResult cut{FetchError::CutShort, {}, httpStatus(*reply_), {}};
  cut.receivedBytes = body_.size();
  cut.expectedBytes = expected;
  return cut;
}

FetchResult NetworkFetcher::answer() {
  const int status = httpStatus(*reply_);
  if (status != 0 && (status < 200 || status > 299)) return {FetchError::ServerError, {}, status, {}};
  return {FetchError::None, std::move(body_), status, {}};
}

void NetworkFetcher::stop(FetchResult result) {
  if (!reply_) return;
  stopped_ = std::move(result);
  if (reply_->isFinished()) {
    replyFinished();
  } else {
    reply_->abort();  // emits finished at once, which ends the fetch with the outcome set here
  }
}

void NetworkFetcher::finish(const FetchResult& result) {
  timer_.stop();
  headerTimer_.stop();
  QNetworkReply* reply = std::exchange(reply_, nullptr);
  QObject::disconnect(reply, nullptr, reply, nullptr);
  reply->deleteLater();
  stopped_.reset();
  body_.clear();
  auto done = std::exchange(done_, nullptr);
  done(result);
}

}  // namespace varnotel
