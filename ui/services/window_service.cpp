#include "ui/services/window_service.hpp"

#include <QDBusConnection>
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
  if (bus.registerObject(QLatin1String(kWindowBusPath), this, QDBusConnection::ExportAllSlots)) {
    bus.registerService(QLatin1String(kWindowBusName));
  }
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
