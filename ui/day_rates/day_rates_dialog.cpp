#include "ui/day_rates/day_rates_dialog.hpp"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "rates/day_number.hpp"

namespace varnotel {

namespace {

QDate qdate(int day) {
  const CivilDate date = civilDate(day);
  return {date.year, date.month, date.day};
}

int dayOf(QDate date) { return dayNumber(date.year(), date.month(), date.day()); }

}  // namespace

DayRatesDialog::DayRatesDialog(const RateHistory& history, QWidget* parent)
    : QDialog(parent), history_(history) {
  setObjectName(QStringLiteral("dayRatesDialog"));
  setWindowTitle(tr("Taux d’une autre date"));
  setModal(true);

  auto* label = new QLabel(tr("&Jour des taux BCE :"), this);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("calendar"));
  calendar_->setDateRange(qdate(history_.oldest()), qdate(history_.newest()));
  calendar_->setSelectedDate(qdate(history_.newest()));
  calendar_->setGridVisible(true);
  label->setBuddy(calendar_);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("dayNote"));
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(tr("&Appliquer"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("ok"));
  ok_->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr("A&nnuler"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &DayRatesDialog::dayChosen);
  // A double click or Enter on a day with rates applies it.
  connect(calendar_, &QCalendarWidget::activated, this, [this] {
    if (ok_->isEnabled()) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(calendar_);
  layout->addWidget(note_);
  layout->addWidget(buttons);

  greyDaysWithoutRates();
  dayChosen();
}

int DayRatesDialog::chosenDay() const { return dayOf(calendar_->selectedDate()); }

void DayRatesDialog::greyDaysWithoutRates() {
  QTextCharFormat grey;
  grey.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  const std::vector<HistoryDay>& days = history_.days();
  for (std::size_t i = 1; i < days.size(); ++i) {
    for (int day = days[i - 1].day + 1; day < days[i].day; ++day)
      calendar_->setDateTextFormat(qdate(day), grey);
  }
}

void DayRatesDialog::dayChosen() {
  const bool held = history_.holds(chosenDay());
  ok_->setEnabled(held);
  note_->setText(held ? QString() : tr("La BCE n’a publié aucun taux ce jour-là."));
}

}  // namespace varnotel
