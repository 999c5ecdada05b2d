// The dialog of «Taux d'une autre date…»: a calendar of the days from the oldest to the newest
// the history holds, the days without rates greyed.
#pragma once

#include <QDialog>

#include "rates/rate_history.hpp"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace varnotel {

class DayRatesDialog : public QDialog {
  Q_OBJECT

 public:
  // `history` is not empty and outlives the dialog. The newest day is chosen at first.
  DayRatesDialog(const RateHistory& history, QWidget* parent);

  // The day chosen; a day the history holds once the dialog was accepted.
  int chosenDay() const;

 private:
  void greyDaysWithoutRates();
  // OK only on a day with rates; otherwise the note says that the ECB published none.
  void dayChosen();

  const RateHistory& history_;
  QCalendarWidget* calendar_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace varnotel
