#include "ui/commands/history_commands.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "ui/commands/day_rates_dialog.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/commands/shipped_history.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {

HistoryCommands::HistoryCommands(CALC& calc, RatesCommands& rates, QWidget* window)
    : QObject(window), calc_(calc), rates_(rates), window_(window) {}

void HistoryCommands::chooseDay() {
  const RateHistory& history = rates_.history().history(currentDay());
  if (history.empty()) {
    showMessage(window_, QMessageBox::Warning, dayRatesTitle(),
                QCoreApplication::translate("Calculator", "L’historique des taux est vide ou illisible."));
    return;
  }
  DayRatesDialog dialog(history, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  rates_.applyDay(*history.day(dialog.chosenDay()));
}

}  // namespace varnotel
