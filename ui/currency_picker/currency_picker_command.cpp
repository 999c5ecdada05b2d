#include "ui/currency_picker/currency_picker_command.hpp"

#include <QWidget>

#include "rates/icu/currency_data.hpp"
#include "rates/rate_origins.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/configuration/row_save.hpp"
#include "ui/currency_picker/currency_names.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/flag_names.hpp"
#include "ui/widgets/message_box.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {
namespace {

QString pickerTitle() { return CalculatorText::tr("Choisir une devise"); }

}  // namespace

std::optional<std::int16_t> pickedRow(const CALC& calc, int row) {
  if (calc.isUsed(row)) return static_cast<std::int16_t>(row);
  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    if (!calc.table[r].used()) return static_cast<std::int16_t>(r);
  }
  return std::nullopt;
}

std::vector<PickerLine> pickerLines(const std::vector<CatalogueEntry>& catalogue) {
  const QByteArray locale = interfaceIcuLocale();
  std::vector<PickerLine> lines;
  lines.reserve(catalogue.size());
  for (const CatalogueEntry& entry : catalogue) {
    PickerLine line{entry,
                    currencyName(entry.code, locale.constData()),
                    {},
                    currencyFlag(entry.code),
                    currencyDecimals(entry.code)};
    line.country =
        line.flag.extraTag.empty() ? flagName(line.flag.paletteIndex) : extraFlagName(line.flag.extraTag);
    lines.push_back(std::move(line));
  }
  return lines;
}

CurrencyPickerCommand::CurrencyPickerCommand(CALC& calc, RatesCommands& rates, QWidget* window,
                                             std::function<void(const ActiveCurrency&)> reload)
    : QObject(window), calc_(calc), rates_(rates), window_(window), reload_(std::move(reload)) {}

void CurrencyPickerCommand::pick(int row) {
  const std::optional<std::int16_t> target = pickedRow(calc_, row);
  if (!target) {
    showMessage(window_, QMessageBox::Information, pickerTitle(),
                CalculatorText::tr("Les 19 lignes de devises sont occupées : supprimez-en une, ou "
                                   "choisissez la devise sur une ligne occupée pour la remplacer."));
    return;
  }
  const RateHistory& history = rates_.history().history(rates_.today());
  const std::optional<RateDocument> newest = history.empty() ? std::nullopt : history.day(history.newest());
  CurrencyPicker picker(pickerLines(currencyCatalogue(newest)), calc_.decimalSeparator, window_);
  picker.setWindowModality(Qt::ApplicationModal);
  centreOnScreen(picker);
  if (picker.exec() != QDialog::Accepted || picker.chosen() == nullptr) return;
  fill(*target, *picker.chosen());
}

void CurrencyPickerCommand::fill(std::int16_t row, const PickerLine& line) {
  const ActiveCurrency before = activeCurrency(calc_);
  RowCommit save{row, calc_.table[static_cast<std::size_t>(row)], calc_.table[static_cast<std::size_t>(row)],
                 std::string(line.flag.extraTag), std::nullopt};
  save.edited.flagIndex = line.flag.paletteIndex;
  save.edited.currencyName = line.entry.code;
  save.edited.decimals = line.decimals;
  save.edited.rate = line.entry.rate;
  // A fixed or a pegged rate is known by its name and rate; the ECB's is recorded with its day.
  if (line.entry.origin.kind == OriginKind::Ecb) save.origin = line.entry.origin;
  saveRow(calc_, save, window_);
  reload_(before);
}

}  // namespace varnotel
