#include "ui/services/window_service.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <optional>

#include "core/conversion.hpp"
#include "rates/rate_origins.hpp"
#include "ui/commands/clipboard_commands.hpp"
#include "ui/main_window/calculator_window.hpp"

namespace varnotel {
namespace {

std::optional<int> rowNamed(const CALC& calc, const std::string& key) {
  if (key == "EUR") return 0;
  for (int r = static_cast<int>(kFirstUserRow); r < kRowCount; ++r) {
    if (calc.isUsed(r) && originKey(calc.table[static_cast<std::size_t>(r)].currencyName) == key) return r;
  }
  return std::nullopt;
}

}  // namespace

WindowService::WindowService(CALC& calc, Calculator& window, QObject* parent)
    : QObject(parent), calc_(calc), window_(window) {}

void WindowService::publish() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  if (!bus.registerObject(QLatin1String(kWindowBusPath), this, QDBusConnection::ExportAllSlots)) return;
  // The name is asked for without waiting for the bus's answer (registerService waits for it), so
  // that the window's first paint never waits for the bus; the answer changes nothing here. Not
  // queued: while another window holds the name, this one goes without it.
  constexpr uint kDoNotQueue = 4;  // DBUS_NAME_FLAG_DO_NOT_QUEUE
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
  request << QLatin1String(kWindowBusName) << kDoNotQueue;
  bus.send(request);
}

void WindowService::ShowAmount(const QString& currency, const QString& amount) {
  const std::optional<int> row = amount.isEmpty() ? std::nullopt : rowNamed(calc_, currency.toStdString());
  if (row) {
    window_.selectRow(*row);
    calc_.table[static_cast<std::size_t>(*row)].readoutText =
        pastedAmountText(amount.toStdString(), calc_.decimalSeparator);
    refreshConversions(calc_);
    window_.drawReadouts();
  }
  window_.showNormal();
  window_.raise();
  window_.activateWindow();
}

}  // namespace varnotel
