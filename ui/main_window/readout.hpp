// A row's readout: the amount it shows, and what a screen reader reads of it ("GBP, 233,68").
#pragma once

#include <QString>

#include "ui/widgets/clickable_label.hpp"

namespace varnotel {

// The amount label of a currency row. Screen readers get a label named by the row's currency and
// its amount, with the amount as its text; the active row's readout is selected (the keyboard
// focus stays on the keypad), and activating a readout selects its row as a click does.
class Readout : public ClickableLabel {
  Q_OBJECT

 public:
  explicit Readout(QWidget* parent);

  // The currency's name as the row shows it (plain text, never markup), "Euro" for row 0.
  void setCurrency(const QString& currency);
  const QString& currency() const { return currency_; }

  // Shows `amount`, and tells a screen reader that the amount and so the name have changed.
  void setAmount(const QString& amount);

  // Gives the readout the selected state (the active row), telling a screen reader of the change.
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }

  // What a screen reader reads: the currency and the amount, «GBP, 233,68».
  QString spokenName() const;

  // Registers the readouts' accessible interface with Qt; it is used only once a screen reader
  // (or another accessibility client) asks, so nothing is loaded for it before.
  static void installAccessibility();

 private:
  QString currency_;
  bool selected_ = false;
};

}  // namespace varnotel
