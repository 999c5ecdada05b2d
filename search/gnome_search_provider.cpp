#include "search/gnome_search_provider.hpp"

#include "search/window_request.hpp"

namespace varnotel {

GnomeSearchProvider::GnomeSearchProvider(SearchAnswers& answers, IdleExit& idle, QDBusConnection bus,
                                         QObject* parent)
    : QObject(parent), answers_(answers), idle_(idle), bus_(std::move(bus)) {}

QStringList GnomeSearchProvider::ids(const QStringList& terms) {
  idle_.touch();
  QStringList out;
  for (const SearchResult& result : answers_.results(terms.join(QLatin1Char(' ')))) out << result.id;
  return out;
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) { return ids(terms); }

// Each keystroke's search is answered afresh: it costs less than telling which earlier results
// still hold.
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList& /*previousResults*/,
                                                       const QStringList& terms) {
  return ids(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
  idle_.touch();
  QList<QVariantMap> out;
  for (const SearchResult& result : answers_.results(identifiers)) {
    out << QVariantMap{{QStringLiteral("id"), result.id},
                       {QStringLiteral("name"), result.title},
                       {QStringLiteral("description"), result.description},
                       {QStringLiteral("clipboardText"), result.amount},
                       {QStringLiteral("gicon"), QStringLiteral("io.github.varnotel.Varnotel")}};
  }
  return out;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList& /*terms*/,
                                         uint /*timestamp*/) {
  idle_.touch();
  requestWindow(bus_, answers_.windowAmount(identifier).value_or(WindowAmount{}), idle_);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint /*timestamp*/) {
  idle_.touch();
  requestWindow(bus_, answers_.windowAmount(terms.join(QLatin1Char(' '))).value_or(WindowAmount{}), idle_);
}

}  // namespace varnotel
