#include "search/krunner_runner.hpp"

#include <QDBusMetaType>

#include "search/window_request.hpp"

namespace varnotel {
namespace {

constexpr int kExactMatch = 100;

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

KRunnerRunner::KRunnerRunner(SearchAnswers& answers, IdleExit& idle, QDBusConnection bus, QObject* parent)
    : QObject(parent), answers_(answers), idle_(idle), bus_(std::move(bus)) {}

void KRunnerRunner::registerTypes() {
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<QList<RemoteMatch>>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<QList<RemoteAction>>();
}

// A match is run by opening the window on it; there is nothing else to choose.
QList<RemoteAction> KRunnerRunner::Actions() {
  idle_.touch();
  return {};
}

QList<RemoteMatch> KRunnerRunner::Match(const QString& query) {
  idle_.touch();
  QList<RemoteMatch> out;
  const std::vector<SearchResult> results = answers_.results(query);
  for (std::size_t i = 0; i < results.size(); ++i) {
    // The euro's line first, then the rows in the table's order.
    const double relevance = 1.0 - static_cast<double>(i) / static_cast<double>(results.size() + 1);
    out << RemoteMatch{
        results[i].id, results[i].title, QStringLiteral("io.github.varnotel.Varnotel"),
        kExactMatch,   relevance,        QVariantMap{{QStringLiteral("subtext"), results[i].description}}};
  }
  return out;
}

void KRunnerRunner::Run(const QString& matchId, const QString& /*actionId*/) {
  idle_.touch();
  requestWindow(bus_, answers_.windowAmount(matchId).value_or(WindowAmount{}), idle_);
}

}  // namespace varnotel
