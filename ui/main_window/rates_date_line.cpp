#include "ui/main_window/rates_date_line.hpp"

#include <QPainter>
#include <algorithm>

#include "rates/day_number.hpp"
#include "rates/ecb_calendar.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/commands/folder_messages.hpp"
#include "ui/shown_date.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/warning_sign_text.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {
namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

QString ageText(long missedDays) {
  if (missedDays == 0) return RatesDateLine::tr("à jour");
  if (missedDays == 1) return RatesDateLine::tr("en retard d’un jour ouvré");
  return RatesDateLine::tr("en retard de %1 jours ouvrés").arg(missedDays);
}

// A line for each day of the rows left with older ECB rates, which do not make the line stale.
QString behindText(const std::vector<RowsBehind>& behind) {
  QString text;
  for (const RowsBehind& rows : behind) {
    QStringList names;
    for (const std::string& name : rows.names) names << QString::fromStdString(name);
    const std::optional<int> day = dayNumber(rows.date);
    if (!day) continue;
    text +=
        QLatin1Char('\n') + RatesDateLine::tr("%1 : taux BCE du %2, qu’aucun document plus récent ne donne.")
                                .arg(names.join(QStringLiteral(", ")), shortDate(*day));
  }
  return text;
}

}  // namespace

RatesDateLine::RatesDateLine(const CALC& calc, const Clock& clock, const QFont& font, QWidget* parent)
    : ClickableLabel(parent), calc_(calc), clock_(clock) {
  setObjectName(QStringLiteral("rates_date"));
  // In the panel's free space between the version text (ending at 6435) and the notice (7140).
  setGeometry(twipsRect(4180, 6480, 1395, 600));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWordWrap(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  staleTimer_.setSingleShot(true);
  connect(&staleTimer_, &QTimer::timeout, this, &RatesDateLine::redraw);
}

void RatesDateLine::setUpdating(bool updating) {
  updating_ = updating;
  redraw();
}

void RatesDateLine::setFailure(const QString& reason) {
  failure_ = reason;
  redraw();
}

void RatesDateLine::refresh() {
  const SettingsFolder folder(calc_.settingsPath);
  setRatesDate(varnotel::ratesDate(calc_.table, readRateOrigins(folder.origins, folder.date)));
}

void RatesDateLine::setRatesDate(RatesDate date) {
  rates_ = std::move(date);
  redraw();
}

void RatesDateLine::redraw() {
  date_ = rates_.date;
  const std::optional<int> number = date_ ? dayNumber(*date_) : std::nullopt;
  const std::optional<sys_days> day = number ? std::make_optional(calendarDay(*number)) : std::nullopt;
  staleTimer_.stop();
  if (!day) {
    date_.reset();
    stale_ = false;
    const QString tip =
        failure_.isEmpty() ? QString() : tr("Échec de la dernière mise à jour : %1").arg(failure_);
    draw(updating_ ? tr("Mise à jour…") : QString(), tip, false);
    return;
  }
  const QString shown = shortDate(*number);
  if (chosen_ != ChosenDay::None) {
    stale_ = false;
    const QString back = chosen_ == ChosenDay::Viewed ? tr("F5 ou clic : revenir aux taux enregistrés")
                                                      : tr("F5 ou clic : revenir aux taux du jour");
    draw(updating_ ? tr("Mise à jour…") : tr("BCE %1").arg(shown) + QLatin1Char('\n') + tr("jour choisi"),
         tr("Taux BCE du %1, un jour choisi dans l’historique.").arg(shown) + QLatin1Char('\n') + back,
         false);
    return;
  }
  const sys_seconds now = clock_.now();
  const RatesAge age = ratesAge(*day, now);
  stale_ = age.stale;
  if (!stale_) {
    // Redrawn when the next day's rates are out (a timer's range is about 24 days).
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextPublication(now) - now);
    staleTimer_.start(
        std::clamp(wait, std::chrono::milliseconds{1000}, std::chrono::milliseconds{86'400'000}));
  }
  QString text = updating_ ? tr("Mise à jour…") : tr("BCE %1").arg(shown);
  if (stale_ && !updating_) text += QLatin1Char('\n') + tr("⚠ périmés");
  QString tip = tr("Taux BCE du %1, %2.").arg(shown, ageText(age.missedDays));
  tip += behindText(rates_.behind);
  if (!failure_.isEmpty())
    tip += QLatin1Char('\n') + tr("Échec de la dernière mise à jour : %1").arg(failure_);
  tip += QLatin1Char('\n') + tr("F5 ou clic : mettre à jour");
  draw(text, tip, stale_);
}

void RatesDateLine::setUnreadFiles(const QStringList& sentences) {
  if (sentences == unread_) return;
  unread_ = sentences;
  redraw();
}

void RatesDateLine::draw(QString text, QString tip, bool warn) {
  if (!unread_.isEmpty()) {
    // The warning takes the second line, the one of the rates' state, which the tip still tells:
    // the panel has room for two.
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    text = (first.isEmpty() ? QString() : first + QLatin1Char('\n')) +
           unreadFilesWarning(static_cast<std::size_t>(unread_.size()));
    tip = unread_.join(QLatin1Char('\n')) + (tip.isEmpty() ? QString() : QLatin1Char('\n') + tip);
    warn = true;
  }
  setText(text);
  // The tip may hold a failed update's reason, which quotes an address or a document: it is
  // escaped and marked as rich text, so that no part of it is ever read as markup.
  setToolTip(tip.isEmpty() ? QString()
                           : QStringLiteral("<qt>") +
                                 tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                                 QStringLiteral("</qt>"));
  setAccessibleName(tip.isEmpty() ? text : text + QStringLiteral(". ") + tip);
  setPaletteColour(this, QPalette::WindowText, warn ? warningColour() : textColour());
  // An empty line is left out, for a screen reader too.
  setVisible(!text.isEmpty());
}

void RatesDateLine::paintEvent(QPaintEvent* event) {
  // A warning's sign is drawn from the line's own font: the sans faces lack U+26A0, and the
  // fallback font Qt would open for it costs a stale start about a third of a mebibyte.
  if (!text().contains(QChar(kWarningSign))) {
    ClickableLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  drawTextWithWarningSigns(painter, contentsRect(), alignment(), text());
}

}  // namespace varnotel
