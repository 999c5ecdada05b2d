// KRunner's D-Bus runner interface (org.kde.krunner1) over the answers.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QVariantMap>

#include "search/idle_exit.hpp"
#include "search/search_results.hpp"

namespace varnotel {

inline constexpr const char* kRunnerPath = "/io/github/varnotel/Varnotel/Runner";

// One match as KRunner takes it: (sssida{sv}).
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;  // how well it matches: 100 for an exact match
  double relevance = 0;
  QVariantMap properties;  // "subtext": the line beneath
};

// One action KRunner may offer on a match: (sss).
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

class KRunnerRunner : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  KRunnerRunner(SearchAnswers& answers, IdleExit& idle, QDBusConnection bus, QObject* parent = nullptr);

  // The D-Bus types of the interface, once per process before the object is exported.
  static void registerTypes();

 public slots:
  QList<RemoteAction> Actions();
  QList<RemoteMatch> Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  SearchAnswers& answers_;
  IdleExit& idle_;
  QDBusConnection bus_;
};

}  // namespace varnotel

Q_DECLARE_METATYPE(varnotel::RemoteMatch)
Q_DECLARE_METATYPE(varnotel::RemoteAction)
