// The tests' local server of rate documents (tests/support/rate_server.py), run as a real process.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace varnotel {

class RateServer {
 public:
  // Serves the rate fixtures over HTTP, or over HTTPS with the certificate and key given.
  explicit RateServer(const QString& certificate = {}, const QString& key = {}) {
    QStringList arguments{QStringLiteral(VARNOTEL_RATE_SERVER), QStringLiteral(VARNOTEL_TEST_DATA "/rates")};
    if (!certificate.isEmpty()) arguments << QStringLiteral("--tls") << certificate << key;
    process_.start(QStringLiteral("python3"), arguments);
    if (process_.waitForReadyRead(10000)) port_ = process_.readLine().trimmed().toInt();
  }
  RateServer(const RateServer&) = delete;
  RateServer& operator=(const RateServer&) = delete;
  ~RateServer() {
    process_.kill();
    process_.waitForFinished(5000);
  }

  int port() const { return port_; }

  // "http://127.0.0.1:PORT/path" (or https and another host).
  QString url(const QString& path, const QString& scheme = QStringLiteral("http"),
              const QString& host = QStringLiteral("127.0.0.1")) const {
    return QStringLiteral("%1://%2:%3/%4").arg(scheme, host).arg(port_).arg(path);
  }

  // The paths asked for so far, in order. The server writes a request's line before it answers,
  // so a request whose answer has arrived is among them: what its pipe holds is read to its end.
  QStringList requests() { return lines(QStringLiteral("GET ")); }

  // The paths of endless answers whose client has closed the connection, as far as the server
  // has told so far.
  QStringList closed() { return lines(QStringLiteral("CLOSED ")); }

 private:
  // The paths of the server's lines that start with `kind`; what its pipe holds is read to its end.
  QStringList lines(const QString& kind) {
    while (process_.waitForReadyRead(0)) {
    }
    log_ += QString::fromUtf8(process_.readAllStandardOutput());
    QStringList paths;
    for (const QString& line : log_.split(u'\n', Qt::SkipEmptyParts))
      if (line.startsWith(kind)) paths << line.mid(kind.size());
    return paths;
  }

  QProcess process_;
  QString log_;
  int port_ = 0;
};

}  // namespace varnotel
