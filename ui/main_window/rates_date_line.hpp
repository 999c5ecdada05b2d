// The rates' date line on the purple panel: the newest day of the rows' ECB rates, whether they are
// stale by the ECB's calendar, the rows left with older ones, an update running or failed; a
// click updates the rates.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "core/currency_table.hpp"
#include "rates/rate_origins.hpp"
#include "ui/services/clock.hpp"
#include "ui/widgets/clickable_label.hpp"

namespace varnotel {

class RatesDateLine : public ClickableLabel {
  Q_OBJECT

 public:
  // The label on `parent`, below the version text; empty until the first refresh. `clock` tells
  // whether the rates are stale.
  RatesDateLine(const CALC& calc, const Clock& clock, const QFont& font, QWidget* parent);

  // Draws the line again from the table, the origin file beside it and the clock.
  void refresh();
  // The same, with the rates' date already taken from the origin file.
  void setRatesDate(RatesDate date);
  // The date the line shows ("YYYY-MM-DD"), when it shows one.
  const std::optional<std::string>& ratesDate() const { return date_; }
  bool stale() const { return stale_; }

  // While an update runs the line says so; a failure's reason stays in the tool tip until the
  // next success.
  void setUpdating(bool updating);
  // Whether the rates in use are those of a past day chosen from the history.
  enum class ChosenDay {
    None,
    Saved,   // saved as the table's: an update brings today's
    Viewed,  // shown without being saved: a click or F5 brings the saved rates back
  };
  // The line says the day is chosen and does not call its rates stale.
  void setChosenDay(ChosenDay chosen) { chosen_ = chosen; }
  void setFailure(const QString& reason);
  // The files beside the settings file that do not read, each told in a sentence: the line then
  // shows a short warning, even without a date, and its tool tip the sentences.
  void setUnreadFiles(const QStringList& sentences);

  static QColor textColour() { return {255, 255, 192}; }
  // Orange: 5.1 : 1 against the panel's purple.
  static QColor warningColour() { return {255, 176, 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Draws the line from the date it holds, the clock, and the update's state.
  void redraw();
  void draw(QString text, QString tip, bool warn);

  const CALC& calc_;
  const Clock& clock_;
  QTimer staleTimer_;                // redraws the line when the rates it shows go stale
  RatesDate rates_;                  // the rates' date, as the origin file tells it
  std::optional<std::string> date_;  // the one shown: rates_.date when it reads as a date
  bool stale_ = false;
  bool updating_ = false;
  ChosenDay chosen_ = ChosenDay::None;
  QString failure_;
  QStringList unread_;
};

}  // namespace varnotel
