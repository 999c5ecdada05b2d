// The window of «Choisir une devise…»: every currency the program can rate, with its flag, code,
// name, rate per euro and the rate's origin; typing filters the list by code, name or country.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/currency_flags.hpp"
#include "rates/currency_catalogue.hpp"

class QLineEdit;
class QTreeWidget;

namespace varnotel {

// One line of the list.
struct PickerLine {
  CatalogueEntry entry;
  QString name;     // the currency's, in the interface's language
  QString country;  // what its flag shows
  FlagChoice flag;
  std::int16_t decimals = 2;
};

class CurrencyPicker : public QDialog {
  Q_OBJECT

 public:
  // Rates are shown with `decimalSeparator`.
  CurrencyPicker(std::vector<PickerLine> lines, const std::string& decimalSeparator, QWidget* parent);

  // The line chosen by Enter or a double click; none while the window has not closed by a choice.
  const PickerLine* chosen() const;

  // Shows only the lines whose code, name or country holds `text`, case and accents aside; the
  // first line shown becomes the current one when the current one is hidden.
  void filter(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillList(const std::string& decimalSeparator);
  void choose();

  std::vector<PickerLine> lines_;
  std::vector<QString> keys_;  // each line's code, name and country, folded for the search
  QLineEdit* search_ = nullptr;
  QTreeWidget* list_ = nullptr;
  int chosen_ = -1;
};

// The text without accents, in case-folded form, as the search compares it.
QString searchFolded(const QString& text);

}  // namespace varnotel
