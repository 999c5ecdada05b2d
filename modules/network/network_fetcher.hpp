// The network module's fetcher: one GET at a time over a connection of its own, bounded in time
// and size.
#pragma once

#include <QByteArray>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "modules/network/http_message.hpp"
#include "modules/network/network_module.hpp"

class QAbstractSocket;

namespace varnotel {

// The connection is a QTcpSocket (a QSslSocket for HTTPS) read in the program's own thread, as
// its bytes come: the head of the answer is bounded, the body read up to the limit, and the
// socket closed the moment the fetch ends for whatever reason, so that nothing goes on reading
// after it (Qt's own HTTP thread kept reading a server's endless header lines after an abort).
class NetworkFetcher final : public RateFetcher {
 public:
  NetworkFetcher();
  NetworkFetcher(const NetworkFetcher&) = delete;
  NetworkFetcher& operator=(const NetworkFetcher&) = delete;
  ~NetworkFetcher() override;

  bool fetch(const FetchRequest& request, std::function<void(const FetchResult&)> done) override;
  bool busy() const override { return static_cast<bool>(done_); }

 private:
  // How the body's end is told.
  enum class Framing { UntilClose, Length, Chunked };

  // Opens the connection to `url` and sends the request once it is up (encrypted for HTTPS).
  void connectTo(const QUrl& url);
  void sendRequest();
  void readSocket();
  // The bytes read from the connection, in the head or the body.
  void take(QByteArrayView bytes);
  void takeHead(QByteArrayView bytes);
  void takeBody(QByteArrayView bytes);
  // The head of the final answer has come; false when that ended the fetch.
  bool headArrived(const HttpHead& head);
  void follow(const QByteArray& location);
  void socketFailed();
  // The server closed the connection.
  void peerClosed();
  // The server's answer as it stands: the body read so far, or its error status.
  FetchResult answer();
  // Ends the running fetch with `result`, the connection closed at once.
  void finish(const FetchResult& result);
  void closeSocket();

  QTimer timer_;
  QTimer headerTimer_;
  QAbstractSocket* socket_ = nullptr;
  QUrl url_;
  int redirects_ = 0;
  std::size_t maxBytes_ = 0;
  std::function<void(const FetchResult&)> done_;

  // The answer being read.
  bool inBody_ = false;
  bool paused_ = false;      // the head passed its bound: nothing more is read from the server
  QByteArray head_;          // the head read so far
  qsizetype headBytes_ = 0;  // every head's bytes since the request, "100 Continue" ones too
  int status_ = 0;
  Framing framing_ = Framing::UntilClose;
  qint64 length_ = 0;  // for Framing::Length
  ChunkedBody chunked_;
  QByteArray body_;
};

}  // namespace varnotel
