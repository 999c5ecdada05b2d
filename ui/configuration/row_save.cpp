#include "ui/configuration/row_save.hpp"

#include "rates/update/settings_folder.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/configuration/save_failure.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {
namespace {

void warn(QWidget* parent, const QString& text) {
  showMessage(parent, QMessageBox::Warning, QStringLiteral("Varnotel"), text);
}

QString fileNotWrittenText(const RowCommitResult& committed, const RowCommit& save,
                           const SettingsFolder& folder) {
  switch (committed.file) {
    case RowFile::Flags:
      return ConfigurationText::tr("Le drapeau de « %1 » n’a pas pu être enregistré dans « %2 » : %3.")
          .arg(QString::fromStdString(save.edited.currencyName).trimmed(),
               QString::fromStdString(folder.flags), failedSaveReason(committed.edits.write));
    case RowFile::Origins:
      return fileNotSavedText(UpdateFile::Origins, folder, committed.edits.write);
  }
  return {};
}

// What the table's save failing means for the caller.
RowSaveOutcome failedOutcome(EditsOutcome outcome) {
  switch (outcome) {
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

}  // namespace

RowSaveOutcome saveRow(CALC& calc, const RowCommit& save, QWidget* parent) {
  const SettingsFolder folder(calc.settingsPath);
  const RowCommitResult committed = commitRow(folder, calc.decimalSeparator, save);
  switch (committed.outcome) {
    case RowCommitOutcome::Saved:
      break;
    case RowCommitOutcome::NotSaved:
      warn(parent, editsFailureText(committed.edits, calc.settingsPath));
      return failedOutcome(committed.edits.outcome);
    case RowCommitOutcome::FileNotWritten:
      warn(parent, fileNotWrittenText(committed, save, folder));
      if (!committed.tableSaved) return RowSaveOutcome::Failed;
      break;
  }
  calc.table[static_cast<std::size_t>(save.row)] = save.edited;
  return RowSaveOutcome::Saved;
}

}  // namespace varnotel
