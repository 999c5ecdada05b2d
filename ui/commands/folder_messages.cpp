#include "ui/commands/folder_messages.hpp"

#include "ui/configuration/save_failure.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {

namespace {

QString reasonText(const UnreadFile& unread) {
  switch (unread.fault) {
    case FileFault::CannotOpen:
      return failedSaveReason(WriteResult{unread.error});
    case FileFault::TooLarge:
      return CalculatorText::tr("il est bien trop grand pour un tel fichier");
    case FileFault::Damaged:
      if (unread.line == 0) return CalculatorText::tr("son contenu n’est pas celui d’un tel fichier");
      return CalculatorText::tr("il ne se lit plus à partir de sa ligne %1").arg(unread.line);
  }
  return {};
}

}  // namespace

QString unreadFileText(const UnreadFile& unread, const SettingsFolder& folder) {
  const QString reason = reasonText(unread);
  switch (unread.file) {
    case FolderFile::Settings:
      return CalculatorText::tr("Le fichier des devises « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.settings), reason);
    case FolderFile::Date:
      return CalculatorText::tr("Le fichier de la date des taux « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.date), reason);
    case FolderFile::Origins:
      return CalculatorText::tr("Le fichier de la provenance des taux « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.origins), reason);
    case FolderFile::Flags:
      return CalculatorText::tr("Le fichier des drapeaux des lignes « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.flags), reason);
    case FolderFile::History:
      return CalculatorText::tr("L’historique des taux « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.history), reason);
    case FolderFile::Options:
      return CalculatorText::tr("Le fichier des options « %1 » ne peut pas être lu : %2.")
          .arg(QString::fromStdString(folder.options), reason);
  }
  return {};
}

QString unreadFilesWarning(std::size_t count) {
  return count > 1 ? CalculatorText::tr("⚠ fichiers illisibles") : CalculatorText::tr("⚠ fichier illisible");
}

}  // namespace varnotel
