#include "modules/network/network_fetcher.hpp"

#include <QSslSocket>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace varnotel {
namespace {

constexpr int kMaxRedirects = 5;
// At most this much of the answer waits unread in the socket, so that nothing is read from the
// server faster than it is taken here, and nothing at all once the reading stops.
constexpr qint64 kReadBufferBytes = qint64{64} * 1024;
// The heads of one answer together ("100 Continue" ones included) are at most this long: a rate
// server's head is under 2 KB. Beyond, nothing more is read until the header time limit ends it.
constexpr qsizetype kMaxHeadBytes = qsizetype{64} * 1024;

FetchError errorOf(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyNotFoundError:
      return FetchError::NoNetwork;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
      return FetchError::Timeout;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
      return FetchError::SecureConnection;
    default:
      return FetchError::Other;
  }
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The value of a Content-Length field; nothing when it is not a number.
std::optional<qint64> contentLength(const QByteArray& field) {
  bool ok = false;
  const qint64 value = field.toLongLong(&ok);
  if (!ok || value < 0) return std::nullopt;
  return value;
}

}  // namespace

NetworkFetcher::NetworkFetcher() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { finish({FetchError::Timeout, {}, 0, {}}); });
  headerTimer_.setSingleShot(true);
  QObject::connect(&headerTimer_, &QTimer::timeout, [this] { finish({FetchError::SlowHeaders, {}, 0, {}}); });
}

// A fetch still running ends without its callback; its connection is closed at once.
NetworkFetcher::~NetworkFetcher() { closeSocket(); }

bool NetworkFetcher::fetch(const FetchRequest& request, std::function<void(const FetchResult&)> done) {
  if (busy()) return false;
  maxBytes_ = request.maxBytes;
  redirects_ = 0;
  done_ = std::move(done);
  timer_.start(request.timeLimit);
  headerTimer_.start(std::min(kHeaderTimeLimit, request.timeLimit));
  // From the event loop, so that `done` is never called before this returns.
  QTimer::singleShot(0, &timer_, [this, url = request.url] { connectTo(url); });
  return true;
}

void NetworkFetcher::connectTo(const QUrl& url) {
  closeSocket();
  url_ = url;
  inBody_ = false;
  paused_ = false;
  head_.clear();
  headBytes_ = 0;
  status_ = 0;
  body_.clear();
  chunked_ = ChunkedBody();
  const bool secure = url.scheme() == QLatin1String("https");
  if (!secure && url.scheme() != QLatin1String("http")) {
    QTimer::singleShot(0, &timer_, [this, scheme = url.scheme()] {
      finish({FetchError::Other, {}, 0, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme)});
    });
    return;
  }
  if (secure) {
    auto* socket = new QSslSocket;
    socket_ = socket;
    QObject::connect(socket, &QSslSocket::encrypted, socket, [this] { sendRequest(); });
  } else {
    socket_ = new QTcpSocket;
    QObject::connect(socket_, &QAbstractSocket::connected, socket_, [this] { sendRequest(); });
  }
  socket_->setReadBufferSize(kReadBufferBytes);
  QObject::connect(socket_, &QIODevice::readyRead, socket_, [this] { readSocket(); });
  QObject::connect(socket_, &QAbstractSocket::errorOccurred, socket_, [this] { socketFailed(); });
  QObject::connect(socket_, &QAbstractSocket::disconnected, socket_, [this] { peerClosed(); });
  const auto port = static_cast<quint16>(url.port(secure ? 443 : 80));
  if (secure) {
    static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(url.host(), port);
  } else {
    socket_->connectToHost(url.host(), port);
  }
}

void NetworkFetcher::sendRequest() {
  QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url_.hasQuery()) target += '?' + url_.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url_.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (url_.port() != -1) host += ':' + QByteArray::number(url_.port());
  // A rate document is a few KB: asked for as it is, never compressed, on a connection used
  // for this one answer.
  socket_->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                 "\r\nUser-Agent: Varnotel\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
}

void NetworkFetcher::readSocket() {
  // What the socket holds, at most its buffer's size; the next bytes come with the next signal.
  while (socket_ != nullptr && !paused_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->read(kReadBufferBytes);
    if (bytes.isEmpty()) return;
    take(bytes);
  }
}

void NetworkFetcher::take(QByteArrayView bytes) {
  if (inBody_) {
    takeBody(bytes);
  } else {
    takeHead(bytes);
  }
}

void NetworkFetcher::takeHead(QByteArrayView bytes) {
  const qsizetype searched = std::max<qsizetype>(head_.size() - 3, 0);
  head_ += bytes;
  headBytes_ += bytes.size();
  // Every head that has come whole, "100 Continue" ones before the final one.
  qsizetype start = 0;
  for (qsizetype from = searched;; from = 0) {
    const QByteArrayView rest = QByteArrayView(head_).sliced(start);
    const std::optional<qsizetype> end = headEnd(rest, from);
    if (!end) break;
    const std::optional<HttpHead> head = parseHead(rest.first(*end));
    if (!head) {
      finish({FetchError::Other, {}, 0, QStringLiteral("The server's answer is not HTTP")});
      return;
    }
    start += *end;
    if (head->status >= 100 && head->status <= 199) continue;  // an interim answer
    const QByteArray body = head_.sliced(start);
    head_.clear();
    if (!headArrived(*head)) return;
    inBody_ = true;
    if (!body.isEmpty()) takeBody(body);
    return;
  }
  head_.remove(0, start);
  // Beyond the bound the server's bytes stay unread: the header time limit ends the fetch.
  if (headBytes_ >= kMaxHeadBytes) paused_ = true;
}

bool NetworkFetcher::headArrived(const HttpHead& head) {
  status_ = head.status;
  if (isRedirect(head.status) && !head.field("location").isEmpty()) {
    follow(head.field("location"));
    return false;
  }
  headerTimer_.stop();
  if (head.status < 200 || head.status > 299) {
    // Every error status (404, 500, ...) is the server's answer; its body is not read.
    finish({FetchError::ServerError, {}, head.status, QString::fromLatin1(head.reason)});
    return false;
  }
  const QByteArray encoding = head.field("content-encoding").toLower();
  if (!encoding.isEmpty() && encoding != "identity") {
    finish({FetchError::Compressed, {}, head.status, QString::fromLatin1(encoding)});
    return false;
  }
  const QByteArray transfer = head.field("transfer-encoding").toLower();
  if (!transfer.isEmpty() && transfer != "identity") {
    if (transfer != "chunked") {
      finish({FetchError::Compressed, {}, head.status, QString::fromLatin1(transfer)});
      return false;
    }
    framing_ = Framing::Chunked;
    return true;
  }
  const QByteArray length = head.field("content-length");
  framing_ = length.isEmpty() ? Framing::UntilClose : Framing::Length;
  if (framing_ == Framing::Length) {
    const std::optional<qint64> value = contentLength(length);
    if (!value) {
      finish({FetchError::Other, {}, head.status, QStringLiteral("Bad Content-Length")});
      return false;
    }
    length_ = *value;
    if (length_ == 0) {
      finish(answer());
      return false;
    }
  }
  return true;
}

void NetworkFetcher::follow(const QByteArray& location) {
  const QUrl target = url_.resolved(QUrl::fromEncoded(location));
  // Each redirect is checked before it is followed: only to HTTPS.
  if (target.scheme() != QLatin1String("https")) {
    finish({FetchError::InsecureRedirect, {}, 0, target.toDisplayString()});
    return;
  }
  if (++redirects_ > kMaxRedirects) {
    finish({FetchError::Other, {}, status_, QStringLiteral("Too many redirects")});
    return;
  }
  headerTimer_.start(std::min(kHeaderTimeLimit, std::chrono::milliseconds(timer_.remainingTime())));
  connectTo(target);
}

void NetworkFetcher::takeBody(QByteArrayView bytes) {
  const auto limit = static_cast<qsizetype>(maxBytes_);
  bool ended = false;
  if (framing_ == Framing::Chunked) {
    chunked_.take(bytes, body_, limit);
    if (chunked_.broken()) {
      finish({FetchError::Other, {}, status_, QStringLiteral("Bad chunked body")});
      return;
    }
    ended = chunked_.done();
  } else {
    qint64 wanted = limit - body_.size();
    if (framing_ == Framing::Length) wanted = std::min(wanted, length_ - body_.size());
    body_ += bytes.first(std::min(bytes.size(), static_cast<qsizetype>(std::max<qint64>(wanted, 0))));
    ended = framing_ == Framing::Length && body_.size() >= length_;
  }
  // Nothing beyond the limit is read: the document is cut there and the connection closed.
  if (ended || body_.size() >= limit) finish(answer());
}

void NetworkFetcher::socketFailed() {
  if (socket_ == nullptr) return;
  if (socket_->error() == QAbstractSocket::RemoteHostClosedError) {
    peerClosed();
    return;
  }
  finish({errorOf(socket_->error()), {}, status_, socket_->errorString()});
}

void NetworkFetcher::peerClosed() {
  if (socket_ == nullptr) return;
  readSocket();  // what came before the end
  if (socket_ == nullptr) return;
  if (!inBody_) {
    finish({FetchError::NoNetwork, {}, 0, QStringLiteral("The server closed the connection")});
  } else if (framing_ == Framing::Length) {
    FetchResult cut{FetchError::CutShort, {}, status_, {}};
    cut.receivedBytes = body_.size();
    cut.expectedBytes = length_;
    finish(cut);
  } else if (framing_ == Framing::Chunked) {
    finish({FetchError::Other, {}, status_, QStringLiteral("The connection ended inside the document")});
  } else {
    finish(answer());
  }
}

FetchResult NetworkFetcher::answer() { return {FetchError::None, std::move(body_), status_, {}}; }

void NetworkFetcher::closeSocket() {
  if (socket_ == nullptr) return;
  QAbstractSocket* socket = std::exchange(socket_, nullptr);
  QObject::disconnect(socket, nullptr, socket, nullptr);
  socket->abort();
  socket->deleteLater();
}

void NetworkFetcher::finish(const FetchResult& result) {
  if (!done_) return;
  timer_.stop();
  headerTimer_.stop();
  closeSocket();
  head_ = QByteArray();
  body_ = QByteArray();
  auto done = std::exchange(done_, nullptr);
  done(result);
}

}  // namespace varnotel
