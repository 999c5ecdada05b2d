#include "ui/configuration/row_save.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/flag_palette.hpp"
#include "core/row_flags.hpp"
#include "core/settings_file.hpp"
#include "core/settings_merge.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/configuration/save_failure.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {
namespace {

void warn(QWidget* parent, const QString& text) {
  showMessage(parent, QMessageBox::Warning, QStringLiteral("Varnotel"), text);
}

// The flag file after the save: the edited row's entry set or taken out, and the entries of names
// no row of the saved file shows on the European Union's entry left out.
RowFlags flagsAfter(const CALC& calc, const RowSave& save) {
  RowFlags flags = readRowFlags(SettingsFolder(calc.settingsPath).flags);
  const bool own = save.edited.used() && save.edited.flagIndex == kEuropeanUnionFlag;
  flags = withRowFlag(std::move(flags), save.edited.currencyName, own ? save.ownFlag : std::string());
  CALC saved = calc;
  loadSettings(saved);
  std::erase_if(flags.entries, [&](const RowFlag& entry) {
    return std::none_of(std::next(saved.table.begin()), saved.table.end(), [&](const CurrencyRow& row) {
      return row.used() && row.flagIndex == kEuropeanUnionFlag && rowFlagKey(row.currencyName) == entry.name;
    });
  });
  return flags;
}

void saveFlags(const CALC& calc, const RowSave& save, QWidget* parent) {
  const std::string path = SettingsFolder(calc.settingsPath).flags;
  const RowFlags before = readRowFlags(path);
  const RowFlags after = flagsAfter(calc, save);
  if (after == before) return;
  const WriteResult written = writeRowFlags(path, after);
  if (written.ok()) return;
  warn(parent, ConfigurationText::tr("Le drapeau de « %1 » n’a pas pu être enregistré dans « %2 » : %3.")
                   .arg(QString::fromStdString(save.edited.currencyName).trimmed(),
                        QString::fromStdString(path), failedSaveReason(written)));
}

}  // namespace

RowSaveOutcome saveRow(CALC& calc, const RowSave& save, QWidget* parent) {
  std::vector<RecordEdit> edits;
  if (auto edit = recordEdit(save.opened, save.edited, save.row, calc.decimalSeparator)) {
    // Every field was shown to the user and confirmed.
    edit->confirmed = true;
    edits.push_back(*edit);
  }
  const EditsResult saved = saveRecordEdits(calc, edits);
  if (saved.outcome == EditsOutcome::Saved) {
    calc.table[static_cast<std::size_t>(save.row)] = save.edited;
    saveFlags(calc, save, parent);
    return RowSaveOutcome::Saved;
  }
  warn(parent, editsFailureText(saved, calc.settingsPath));
  switch (saved.outcome) {
    case EditsOutcome::Saved:
    case EditsOutcome::WriteFailed:
    case EditsOutcome::Unreadable:
    case EditsOutcome::KeptChanging:
      // The file kept its content: the same values can be saved again (after the file's repair,
      // or once the other program has ended).
      break;
    case EditsOutcome::RecordChanged:
    case EditsOutcome::TableFull:
      return RowSaveOutcome::ChangedElsewhere;
  }
  return RowSaveOutcome::Failed;
}

}  // namespace varnotel
