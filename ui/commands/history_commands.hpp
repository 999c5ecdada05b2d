// The commands on the rate history: the rates of another day, and a currency's chart.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>

#include "core/currency_table.hpp"
#include "modules/page_drawing.hpp"

class QAction;
class QMenu;
class QWidget;

namespace varnotel {

class ChartModule;
class RatesCommands;

// The context menu's entry for the history of the currency named `code`: «Historique de GBP…»
// with its access key.
QString chartEntryText(const QString& code);

class HistoryCommands : public QObject {
  Q_OBJECT

 public:
  // The commands of `window`, whose rates commands apply a chosen day.
  HistoryCommands(CALC& calc, RatesCommands& rates, QWidget* window);

  // Reads the history on first use, asks for a day in the dialog, then shows its rates without
  // saving them or saves them, as the dialog's button says.
  void chooseDay();

  // The context menu's entry «Historique de GBP…» for row `row`, greyed when the history holds
  // no rate of its name; none for row 0 or an unused row. Owned by `menu`.
  QAction* chartEntry(QMenu& menu, int row);
  // The chart window of row `row`'s currency: raised when it is open, opened otherwise.
  void showChart(int row);
  // The active row changed: every chart's second series follows it.
  void activeRowChanged();

 private:
  // The name of a used row 1..19 as a code (no blanks, upper case); empty for any other row.
  QString codeOf(int row) const;
  ChartModule* chartModule();
  void printChart(QWidget* chart, const PageDrawing& page);
  void crossOf(const QString& code, QWidget* chart);

  CALC& calc_;
  RatesCommands& rates_;
  QWidget* window_;
  ChartModule* charts_ = nullptr;                 // loaded on the first chart
  std::map<QString, QPointer<QWidget>> windows_;  // the open chart window of each currency
};

}  // namespace varnotel
