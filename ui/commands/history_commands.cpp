#include "ui/commands/history_commands.hpp"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include "core/ascii_text.hpp"
#include "modules/chart/chart_module.hpp"
#include "modules/module_loader.hpp"
#include "modules/print/print_module.hpp"
#include "rates/rate_series.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/day_rates/day_rates_dialog.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/message_box.hpp"
#include "ui/widgets/window_placement.hpp"

namespace varnotel {

namespace {

QString chartTitle(const QString& code) { return CalculatorText::tr("Historique de %1").arg(code); }

}  // namespace

// The name comes from the settings file: an "&" in it is shown as typed, never as an access key.
QString chartEntryText(const QString& code) {
  return CalculatorText::tr("&Historique de %1…")
      .arg(QString(code).replace(QStringLiteral("&"), QStringLiteral("&&")));
}

HistoryCommands::HistoryCommands(CALC& calc, RatesCommands& rates, QWidget* window)
    : QObject(window), calc_(calc), rates_(rates), window_(window) {}

void HistoryCommands::chooseDay() {
  const RateHistory& history = rates_.history().history(rates_.today());
  if (history.empty()) {
    showMessage(window_, QMessageBox::Warning, dayRatesTitle(),
                CalculatorText::tr("L’historique des taux est vide ou illisible."));
    return;
  }
  DayRatesDialog dialog(history, rates_.today(), window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const RateDocument day = *history.day(dialog.chosenDay());
  switch (dialog.action()) {
    case DayRatesDialog::Action::View:
      rates_.viewDay(day);
      return;
    case DayRatesDialog::Action::Save:
      rates_.applyDay(day);
      return;
  }
}

QString HistoryCommands::codeOf(int row) const {
  if (!calc_.isUsed(row)) return {};
  const CurrencyRow& held = calc_.table[static_cast<std::size_t>(row)];
  return QString::fromStdString(asciiUpper(withoutBlanks(held.currencyName)));
}

QAction* HistoryCommands::chartEntry(QMenu& menu, int row) {
  const QString code = codeOf(row);
  if (code.isEmpty()) return nullptr;
  auto* entry = new QAction(chartEntryText(code), &menu);
  entry->setObjectName(QStringLiteral("chartCommand"));
  const RateHistory& history = rates_.history().history(rates_.today());
  entry->setEnabled(hasEuroSeries(history, code.toStdString()));
  connect(entry, &QAction::triggered, this, [this, row] { showChart(row); });
  return entry;
}

ChartModule* HistoryCommands::chartModule() {
  if (charts_ != nullptr) return charts_;
  charts_ = loadModuleFor<ChartModule>(
      kChartModuleName, CalculatorText::tr("Historique"), [this](const QString& text) {
        showMessage(window_, QMessageBox::Warning, chartTitle(codeOf(calc_.activeRow)), text);
      });
  return charts_;
}

void HistoryCommands::showChart(int row) {
  const QString code = codeOf(row);
  if (code.isEmpty()) return;
  if (QWidget* open = windows_[code]) {
    open->raise();
    open->activateWindow();
    return;
  }
  ChartModule* module = chartModule();
  if (module == nullptr) return;
  ChartRequest request;
  request.euro = {code, euroSeries(rates_.history().history(rates_.today()), code.toStdString())};
  request.separator = calc_.decimalSeparator;
  request.print = [this](QWidget* chart, const PageDrawing& page) { printChart(chart, page); };
  QWidget* chart = module->openChart(request, window_);
  windows_[code] = chart;
  crossOf(code, chart);
  placeOnScreenOf(*chart, *window_);
  chart->show();
}

void HistoryCommands::activeRowChanged() {
  for (auto& [code, chart] : windows_) {
    if (chart) crossOf(code, chart);
  }
}

void HistoryCommands::crossOf(const QString& code, QWidget* chart) {
  const QString against = codeOf(calc_.activeRow);
  ChartSeries cross{against, {}};
  if (!against.isEmpty() && against != code) {
    cross.points =
        crossSeries(rates_.history().history(rates_.today()), code.toStdString(), against.toStdString());
  }
  charts_->setCross(chart, cross);
}

void HistoryCommands::printChart(QWidget* chart, const PageDrawing& page) {
  const QString title = chart->windowTitle();
  const auto warn = [&](const QString& text) { showMessage(chart, QMessageBox::Warning, title, text); };
  auto* printing = loadModuleFor<PrintModule>(kPrintModuleName, title, warn);
  if (printing == nullptr) return;
  const QString failure = printing->printPage(page, chart);
  if (!failure.isEmpty()) warn(failure);
}

}  // namespace varnotel
