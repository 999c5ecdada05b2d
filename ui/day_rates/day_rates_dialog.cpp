#include "ui/day_rates/day_rates_dialog.hpp"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/day_rates/typed_day.hpp"
#include "ui/shown_date.hpp"

namespace varnotel {

namespace {

// A typed date is short: anything longer is no date.
constexpr int kLongestTypedDate = 40;

// A key that starts a typed date when the calendar has the focus: a digit or a letter.
bool startsTypedDate(const QKeyEvent& key) {
  const QString text = key.text();
  return text.size() == 1 && text.front().isLetterOrNumber() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

DayRatesDialog::DayRatesDialog(const RateHistory& history, int today, QWidget* parent)
    : QDialog(parent), history_(history) {
  setObjectName(QStringLiteral("dayRatesDialog"));
  setWindowTitle(tr("Taux d’une autre date"));
  setModal(true);

  auto* label = new QLabel(tr("&Jour des taux BCE :"), this);
  dateField_ = new QLineEdit(this);
  dateField_->setObjectName(QStringLiteral("dateField"));
  dateField_->setMaxLength(kLongestTypedDate);
  dateField_->installEventFilter(this);
  label->setBuddy(dateField_);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("calendar"));
  // The calendar's own typing shows what it makes of each key, impossible dates included: the
  // date field beside it takes the keys instead.
  calendar_->setDateEditEnabled(false);
  // Its month and day names in the dates' language, French under the C locale as well.
  calendar_->setLocale(dateLocale());
  calendar_->setDateRange(dateOfDay(history_.oldest()), dateOfDay(std::max(history_.newest(), today)));
  calendar_->setSelectedDate(dateOfDay(history_.newest()));
  calendar_->setGridVisible(true);
  // The keys typed on the days (not those of the year's spin box).
  if (auto* days = calendar_->findChild<QAbstractItemView*>()) days->installEventFilter(this);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("dayNote"));
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  // Room for a note of two lines, so that a longer note never squeezes the calendar.
  note_->setMinimumHeight(2 * note_->fontMetrics().lineSpacing());
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  calendar_->setMinimumSize(calendar_->sizeHint());

  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(tr("&Afficher"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("ok"));
  ok_->setDefault(true);
  QPushButton* save = buttons->addButton(tr("&Enregistrer ces taux"), QDialogButtonBox::ActionRole);
  save->setObjectName(QStringLiteral("save"));
  save->setAutoDefault(false);
  QPushButton* cancel = buttons->addButton(tr("A&nnuler"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(save, &QPushButton::clicked, this, [this] {
    action_ = Action::Save;
    accept();
  });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, &DayRatesDialog::dayChosen);
  // A double click or Enter on a day takes it (or the day its note offers).
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(dateField_);
  layout->addWidget(calendar_);
  layout->addWidget(note_);
  layout->addWidget(buttons);

  greyDaysWithoutRates();
  dayChosen();
  calendar_->setFocus();
}

int DayRatesDialog::selectedDay() const { return dayOfDate(calendar_->selectedDate()); }

int DayRatesDialog::chosenDay() const {
  // The calendar starts on the oldest day held, so an earlier day held is always there.
  return history_.dayOnOrBefore(selectedDay()).value_or(history_.oldest());
}

void DayRatesDialog::greyDaysWithoutRates() {
  QTextCharFormat grey;
  grey.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
  const std::vector<HistoryDay>& days = history_.days();
  for (std::size_t i = 1; i < days.size(); ++i) {
    for (int day = days[i - 1].day + 1; day < days[i].day; ++day)
      calendar_->setDateTextFormat(dateOfDay(day), grey);
  }
  // And every day after the newest held, up to today.
  for (int day = history_.newest() + 1; day <= dayOfDate(calendar_->maximumDate()); ++day)
    calendar_->setDateTextFormat(dateOfDay(day), grey);
}

void DayRatesDialog::dayChosen() {
  dateField_->setText(shortDate(calendar_->selectedDate()));
  const int day = selectedDay();
  if (history_.holds(day)) {
    note_->clear();
    return;
  }
  const QDate offered = dateOfDay(chosenDay());
  note_->setText(tr("Pas de taux BCE ce jour-là. Prendre ceux du %1 %2 ?")
                     .arg(weekdayName(offered), shortDate(offered)));
}

bool DayRatesDialog::takeTypedDate() {
  const QString text = dateField_->text();
  const std::optional<int> day = typedDay(text, dateLocale());
  if (!day) {
    const QDate example = dateOfDay(history_.newest());
    note_->setText(tr("« %1 » n’est pas une date. Tapez-la par exemple ainsi : %2 ou %3.")
                       .arg(text.trimmed(), shortDate(example), example.toString(Qt::ISODate)));
    return false;
  }
  const QDate date = dateOfDay(*day);
  if (date < calendar_->minimumDate() || date > calendar_->maximumDate()) {
    note_->setText(
        tr("Le %1 est hors de l’historique, qui va du %2 au %3.")
            .arg(shortDate(date), shortDate(calendar_->minimumDate()), shortDate(calendar_->maximumDate())));
    return false;
  }
  calendar_->setSelectedDate(date);
  dayChosen();
  return true;
}

bool DayRatesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dateField_) {
    if (event->type() == QEvent::FocusOut) takeTypedDate();
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    // Enter takes the typed day; a text that names none keeps the dialog open, and so does a day
    // without rates just typed, so that its offer is read first: the next Enter takes that.
    const int before = selectedDay();
    if (!takeTypedDate()) return true;
    return selectedDay() != before && !history_.holds(selectedDay());
  }
  // A digit or a letter typed on the calendar starts a date in the field.
  if (event->type() == QEvent::KeyPress && startsTypedDate(*static_cast<QKeyEvent*>(event))) {
    dateField_->setFocus();
    dateField_->setText(static_cast<QKeyEvent*>(event)->text());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace varnotel
