// The commands on the rate history: the rates of another day, and a currency's chart.
#pragma once

#include <QObject>

#include "core/currency_table.hpp"

class QWidget;

namespace varnotel {

class RatesCommands;

class HistoryCommands : public QObject {
  Q_OBJECT

 public:
  // The commands of `window`, whose rates commands apply a chosen day.
  HistoryCommands(CALC& calc, RatesCommands& rates, QWidget* window);

  // Reads the history on first use, asks for a day in the dialog and applies its rates.
  void chooseDay();

 private:
  CALC& calc_;
  RatesCommands& rates_;
  QWidget* window_;
};

}  // namespace varnotel
