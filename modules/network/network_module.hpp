// The network module's interface: what the window reaches of it, fetching a rate document over HTTP(S).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace varnotel {

inline constexpr const char* kNetworkModuleName = "varnotel_network";

// The interface's id, named by the interface and by the module's metadata.
#define VARNOTEL_NETWORK_MODULE_IID "io.github.varnotel.NetworkModule/2"

// A fetch that has not ended by then is given up.
inline constexpr std::chrono::milliseconds kFetchTimeLimit{15000};
// A fetch whose answer's headers have not all come by then is given up: a server that sends
// headers (or "100 Continue" answers) without end would otherwise keep the update waiting to the
// end of its time limit.
inline constexpr std::chrono::milliseconds kHeaderTimeLimit{5000};

enum class FetchError {
  None,
  NoNetwork,         // the server cannot be reached: unknown name, refused, unreachable, dropped
  ServerError,       // the server answered with an error status (httpStatus)
  Timeout,           // no complete answer within the time limit
  InsecureRedirect,  // a redirect to an address that is not HTTPS, refused (detail: the address)
  SecureConnection,  // the HTTPS connection could not be made safely (certificate, handshake)
  SlowHeaders,       // the answer's headers had not all come within kHeaderTimeLimit
  Compressed,        // the answer came compressed though only the identity encoding was asked
                     // for (detail: its encoding), and is not decompressed
  CutShort,          // the connection ended before the body its Content-Length announced
                     // (receivedBytes of expectedBytes)
  Other,             // anything else (detail: Qt's description)
};

struct FetchRequest {
  QUrl url;
  // The body is kept up to this many bytes; beyond, the transfer stops and the body is cut there.
  std::size_t maxBytes = 0;
  std::chrono::milliseconds timeLimit = kFetchTimeLimit;
};

struct FetchResult {
  FetchError error = FetchError::None;
  QByteArray body;     // on success: the document, at most maxBytes
  int httpStatus = 0;  // the server's status, when it answered
  QString detail;
  qint64 receivedBytes = 0;  // for CutShort
  qint64 expectedBytes = 0;
};

// One fetch at a time, answered through the event loop.
class RateFetcher {
 public:
  RateFetcher() = default;
  RateFetcher(const RateFetcher&) = delete;
  RateFetcher& operator=(const RateFetcher&) = delete;
  virtual ~RateFetcher() = default;

  // Starts a GET of request.url; `done` is called once, from the event loop, when it ends.
  // A request while one runs is ignored: false, and `done` is never called for it.
  virtual bool fetch(const FetchRequest& request, std::function<void(const FetchResult&)> done) = 0;

  virtual bool busy() const = 0;
};

// Whether the connection costs by the byte, as far as the system tells.
enum class Metered { Unknown, Yes, No };

// The network module's root object implements this.
class NetworkModule {
 public:
  NetworkModule() = default;
  NetworkModule(const NetworkModule&) = delete;
  NetworkModule& operator=(const NetworkModule&) = delete;
  virtual ~NetworkModule() = default;

  virtual std::unique_ptr<RateFetcher> createFetcher() = 0;

  // Asks Qt's network information for a backend that knows whether the connection is metered;
  // Unknown when none can tell.
  virtual Metered metered() = 0;
};

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::NetworkModule, VARNOTEL_NETWORK_MODULE_IID)
