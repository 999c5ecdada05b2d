// The network module's fetcher: one GET at a time with Qt Network, bounded in time and size.
#pragma once

#include <QNetworkAccessManager>
#include <QTimer>
#include <memory>
#include <optional>

#include "modules/network/network_module.hpp"

class QNetworkReply;

namespace varnotel {

class NetworkFetcher final : public RateFetcher {
 public:
  NetworkFetcher();
  NetworkFetcher(const NetworkFetcher&) = delete;
  NetworkFetcher& operator=(const NetworkFetcher&) = delete;
  ~NetworkFetcher() override;

  bool fetch(const FetchRequest& request, std::function<void(const FetchResult&)> done) override;
  bool busy() const override { return reply_ != nullptr; }

 private:
  void follow(const QUrl& target);
  // The answer's headers have come: the time limit on them ends, a compressed answer is refused.
  void headersArrived();
  void readBody();
  void replyFinished();
  // The server's answer as it stands: the body read so far, or its error status.
  FetchResult answer();
  // The body, shorter than the Content-Length its headers announced; nothing when it is whole.
  std::optional<FetchResult> cutShort() const;
  // Ends the running fetch with `result`, stopping the transfer if it still runs.
  void stop(FetchResult result);
  void finish(const FetchResult& result);

  // Owned, except when the fetcher ends during a transfer (see the destructor).
  QNetworkAccessManager* manager_;
  QTimer timer_;
  QTimer headerTimer_;
  QNetworkReply* reply_ = nullptr;
  std::size_t maxBytes_ = 0;
  QByteArray body_;
  std::optional<FetchResult> stopped_;  // the outcome decided here before the transfer ended
  std::function<void(const FetchResult&)> done_;
};

}  // namespace varnotel
