#include "search/window_request.hpp"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <cstdio>

namespace varnotel {

void requestWindow(const QDBusConnection& bus, const WindowAmount& amount, IdleExit& idle) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(QLatin1String(kWindowService), QLatin1String(kWindowPath),
                                     QLatin1String(kWindowInterface), QStringLiteral("ShowAmount"));
  call << amount.currency << amount.amount;
  idle.begin();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), &idle);
  QObject::connect(
      watcher, &QDBusPendingCallWatcher::finished, &idle, [&idle](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<> reply = *done;
        if (reply.isError()) {
          std::fprintf(stderr, "varnotel-search-provider: %s\n", qPrintable(reply.error().message()));
        }
        done->deleteLater();
        idle.end();
      });
}

}  // namespace varnotel
