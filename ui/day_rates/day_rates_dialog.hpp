// The dialog of «Taux d'une autre date…»: the day typed in the locale's short form or as ISO, or
// picked on a calendar running from the oldest day the history holds to today, the days without
// rates greyed; a day without rates offers the nearest earlier day that has them.
#pragma once

#include <QDialog>
#include <optional>

#include "rates/rate_history.hpp"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnotel {

class DayRatesDialog : public QDialog {
  Q_OBJECT

 public:
  // `history` is not empty and outlives the dialog; `today` is the current day (a day number).
  // The newest day held is chosen at first.
  DayRatesDialog(const RateHistory& history, int today, QWidget* parent);

  // What is done with the day's rates once the dialog is accepted: shown without being saved
  // («Afficher», the default), or saved as the table's («Enregistrer ces taux»).
  enum class Action { View, Save };
  Action action() const { return action_; }

  // The day whose rates are taken: the day chosen, or the nearest earlier day held when the
  // chosen one has no rates (the offer the note makes).
  int chosenDay() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void greyDaysWithoutRates();
  // The note for the day chosen: nothing, or the offer of the nearest earlier day with rates.
  void dayChosen();
  // The typed text chooses the day it names (true), or the note says why it names no day of the
  // calendar and nothing changes.
  bool takeTypedDate();
  int selectedDay() const;

  const RateHistory& history_;
  QCalendarWidget* calendar_ = nullptr;
  QLineEdit* dateField_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* ok_ = nullptr;
  Action action_ = Action::View;
};

}  // namespace varnotel
