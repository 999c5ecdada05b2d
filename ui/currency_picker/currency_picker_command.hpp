// «Choisir une devise…» (F3): the picker opened for a row, and its choice saved into that row as
// the currency dialog's OK saves, with the row's flag and the rate's origin.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "core/currency_table.hpp"
#include "core/reload_refresh.hpp"
#include "ui/currency_picker/currency_picker.hpp"

class QWidget;

namespace varnotel {

class RatesCommands;

// The row a choice fills: a used row itself; from the Euro row or an unused row the first unused
// row, where the load puts a record added after the last; none when all 19 are used.
std::optional<std::int16_t> pickedRow(const CALC& calc, int row);

// The picker's lines: every currency of the catalogue with its name and decimals from ICU, in the
// interface's language, and its flag.
std::vector<PickerLine> pickerLines(const std::vector<CatalogueEntry>& catalogue);

class CurrencyPickerCommand : public QObject {
  Q_OBJECT

 public:
  // `reload` reloads the table and refreshes the rows, the active currency being `before`.
  CurrencyPickerCommand(CALC& calc, RatesCommands& rates, QWidget* window,
                        std::function<void(const ActiveCurrency& before)> reload);

  // Opens the picker for row `row`: the row under the mouse, or the active one.
  void pick(int row);

 private:
  void fill(std::int16_t row, const PickerLine& line);

  CALC& calc_;
  RatesCommands& rates_;
  QWidget* window_;
  std::function<void(const ActiveCurrency&)> reload_;
};

}  // namespace varnotel
