// The network module as the window loads it, against local HTTP and HTTPS servers: what it
// fetches, the redirects it follows or refuses, its limits of time and size, how it fails.
#include "modules/network/network_module.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "modules/module_loader.hpp"
#include "tests/support/rate_server.hpp"

using namespace std::chrono_literals;

namespace varnotel {
namespace {

QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(VARNOTEL_TEST_DATA "/rates/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A port where nothing listens: one the system just gave out and took back.
int closedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  return probe.serverPort();
}

}  // namespace

class NetworkModuleTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  std::unique_ptr<RateServer> https_;
  std::unique_ptr<RateServer> http_;
  NetworkModule* module_ = nullptr;

  // Fetches `url` with a fresh fetcher and waits for the outcome.
  std::optional<FetchResult> fetch(const QString& url, std::size_t maxBytes = 1 << 20,
                                   std::chrono::milliseconds timeLimit = kFetchTimeLimit) {
    std::unique_ptr<RateFetcher> fetcher = module_->createFetcher();
    std::optional<FetchResult> outcome;
    if (!fetcher->fetch({QUrl(url), maxBytes, timeLimit}, [&](const FetchResult& r) { outcome = r; }))
      return std::nullopt;
    QTest::qWaitFor([&] { return outcome.has_value(); }, 10000);
    return outcome;
  }

 private slots:
  void initTestCase() {
    // A certificate of its own for "localhost", which the test alone trusts.
    const QString cert = dir_.filePath(QStringLiteral("cert.pem"));
    const QString key = dir_.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=DNS:localhost"});
    QVERIFY(openssl.waitForFinished(20000));
    QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificates(QSslCertificate::fromPath(cert));
    QSslConfiguration::setDefaultConfiguration(trusted);

    https_ = std::make_unique<RateServer>(cert, key);
    http_ = std::make_unique<RateServer>();
    QVERIFY(https_->port() > 0 && http_->port() > 0);

    QString error;
    module_ = loadModule<NetworkModule>(QString::fromLatin1(kNetworkModuleName), error);
    QVERIFY2(module_ != nullptr, qPrintable(error));
  }

  void outcomes_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const auto https = [this](const QString& path) { return https_->url(path, "https", "localhost"); };
    const QByteArray daily = fixture("eurofxref-daily.xml");
    const QByteArray csv = fixture("eurofxref.csv");
    QTest::newRow("HTTPS with a certificate the configuration trusts")
        << https("eurofxref-daily.xml") << int(FetchError::None) << 200 << daily;
    QTest::newRow("plain HTTP, as an address given explicitly")
        << http_->url("eurofxref.csv") << int(FetchError::None) << 200 << csv;
    QTest::newRow("a redirect to HTTPS is followed")
        << https("redirect?to=" + https("eurofxref.csv")) << int(FetchError::None) << 200 << csv;
    QTest::newRow("a redirect to a path of the same server")
        << https("redirect?to=/eurofxref.csv") << int(FetchError::None) << 200 << csv;
    QTest::newRow("a chunked body") << http_->url("chunked/eurofxref.csv") << int(FetchError::None) << 200
                                    << csv;
    QTest::newRow("a redirect to plain HTTP is refused")
        << https("redirect?to=" + http_->url("eurofxref-daily.xml")) << int(FetchError::InsecureRedirect) << 0
        << QByteArray();
    QTest::newRow("a redirect from HTTP to HTTP is refused too")
        << http_->url("redirect?to=" + http_->url("eurofxref.csv")) << int(FetchError::InsecureRedirect) << 0
        << QByteArray();
    QTest::newRow("404") << https("missing.xml") << int(FetchError::ServerError) << 404 << QByteArray();
    QTest::newRow("500") << https("status/500") << int(FetchError::ServerError) << 500 << QByteArray();
    QTest::newRow("a certificate for another name") << https_->url("eurofxref-daily.xml", "https")
                                                    << int(FetchError::SecureConnection) << 0 << QByteArray();
    QTest::newRow("a compressed answer though only the identity encoding was asked for")
        << http_->url("gzip/eurofxref.csv") << int(FetchError::Compressed) << 200 << QByteArray();
    QTest::newRow("only the identity encoding is asked for")
        << http_->url("encoding") << int(FetchError::None) << 200 << QByteArray("identity");
    QTest::newRow("a body cut before its Content-Length")
        << http_->url("cut/eurofxref.csv") << int(FetchError::CutShort) << 200 << QByteArray();
    QTest::newRow("headers without end")
        << http_->url("header-flood") << int(FetchError::SlowHeaders) << 0 << QByteArray();
    QTest::newRow("100 Continue without end")
        << http_->url("continue-flood") << int(FetchError::SlowHeaders) << 0 << QByteArray();
    QTest::newRow("nothing listening") << QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())
                                       << int(FetchError::NoNetwork) << 0 << QByteArray();
  }

  void outcomes() {
    QFETCH(QString, url);
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const std::optional<FetchResult> got = fetch(url);
    QVERIFY(got.has_value());
    QCOMPARE(int(got->error), error);
    QCOMPARE(got->httpStatus, status);
    QCOMPARE(got->body, body);
    // Nothing was asked of the plain server a refused redirect named.
    if (error == int(FetchError::InsecureRedirect) && url.startsWith("https"))
      QCOMPARE(http_->requests().filter("daily").size(), 0);
  }

  void aBodyBeyondTheLimitIsCutThere() {
    const std::optional<FetchResult> got = fetch(http_->url("endless"), 100000);
    QVERIFY(got.has_value());
    QCOMPARE(int(got->error), int(FetchError::None));
    QCOMPARE(got->body.size(), 100000);
  }

  // A fetch given up because the server floods it closes its connection at once: nothing reads on.
  void aFloodedFetchClosesItsConnection_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("header lines") << "header-flood";
    QTest::newRow("100 Continue") << "continue-flood";
    QTest::newRow("a body beyond the limit") << "endless";
  }

  void aFloodedFetchClosesItsConnection() {
    QFETCH(QString, path);
    // A query of its own tells this fetch's connection from those of the other tests.
    const QString asked = path + QStringLiteral("?closing");
    const std::unique_ptr<RateFetcher> fetcher = module_->createFetcher();
    std::optional<FetchResult> outcome;
    QVERIFY(
        fetcher->fetch({QUrl(http_->url(asked)), 100000, 2s}, [&](const FetchResult& r) { outcome = r; }));
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
    // The fetcher lives on, as the program's does.
    QTRY_VERIFY_WITH_TIMEOUT(http_->closed().contains(QLatin1Char('/') + asked), 5000);
  }

  void aStalledServerIsGivenUpAtTheTimeLimit() {
    QElapsedTimer clock;
    clock.start();
    const std::optional<FetchResult> got = fetch(https_->url("stall", "https", "localhost"), 1 << 20, 300ms);
    QVERIFY(got.has_value());
    QCOMPARE(int(got->error), int(FetchError::Timeout));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
  }

  void aSecondFetchWhileOneRunsIsIgnored() {
    std::unique_ptr<RateFetcher> fetcher = module_->createFetcher();
    int calls = 0;
    const FetchRequest slow{QUrl(http_->url("slow/eurofxref.csv")), 1 << 20, kFetchTimeLimit};
    QVERIFY(fetcher->fetch(slow, [&](const FetchResult&) { ++calls; }));
    QVERIFY(fetcher->busy());
    QVERIFY(!fetcher->fetch(slow, [&](const FetchResult&) { calls += 100; }));
    QTRY_VERIFY_WITH_TIMEOUT(calls != 0 && !fetcher->busy(), 10000);
    QCOMPARE(calls, 1);
    // Once it has ended, the next one runs.
    QVERIFY(fetcher->fetch(slow, [&](const FetchResult&) { ++calls; }));
    QTRY_COMPARE_WITH_TIMEOUT(calls, 2, 10000);
  }

  void aFetcherDestroyedWhileFetchingNeverCallsBack() {
    bool called = false;
    const FetchRequest slow{QUrl(http_->url("slow/eurofxref.csv")), 1 << 20, kFetchTimeLimit};
    {
      std::unique_ptr<RateFetcher> fetcher = module_->createFetcher();
      QVERIFY(fetcher->fetch(slow, [&](const FetchResult&) { called = true; }));
    }
    // A second fetch of the same slow answer, asked after it: once it has been answered, the
    // first one's answer has come too.
    std::unique_ptr<RateFetcher> later = module_->createFetcher();
    bool answered = false;
    QVERIFY(later->fetch(slow, [&](const FetchResult&) { answered = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    QVERIFY(!called);
  }
};

}  // namespace varnotel

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
  varnotel::NetworkModuleTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "network_module_test.moc"
