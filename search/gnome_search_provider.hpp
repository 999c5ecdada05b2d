// GNOME Shell's search provider interface (org.gnome.Shell.SearchProvider2) over the answers.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "search/idle_exit.hpp"
#include "search/search_results.hpp"

namespace varnotel {

inline constexpr const char* kGnomeSearchPath = "/io/github/varnotel/Varnotel/SearchProvider";

class GnomeSearchProvider : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  GnomeSearchProvider(SearchAnswers& answers, IdleExit& idle, QDBusConnection bus, QObject* parent = nullptr);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  QStringList ids(const QStringList& terms);

  SearchAnswers& answers_;
  IdleExit& idle_;
  QDBusConnection bus_;
};

}  // namespace varnotel
