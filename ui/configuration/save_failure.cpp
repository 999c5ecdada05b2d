#include "ui/configuration/save_failure.hpp"

#include <cerrno>
#include <system_error>

#include "ui/text_contexts.hpp"

namespace varnotel {

QString failedSaveReason(const WriteResult& result) {
  static const struct {
    std::errc code;
    const char* text;
  } kReasons[] = {
      {std::errc::permission_denied, QT_TRANSLATE_NOOP("Configuration", "permission refusée")},
      {std::errc::operation_not_permitted, QT_TRANSLATE_NOOP("Configuration", "opération non permise")},
      {std::errc::no_such_file_or_directory, QT_TRANSLATE_NOOP("Configuration", "le dossier n’existe pas")},
      {std::errc::not_a_directory,
       QT_TRANSLATE_NOOP("Configuration", "un élément du chemin n’est pas un dossier")},
      {std::errc::is_a_directory, QT_TRANSLATE_NOOP("Configuration", "le fichier est un dossier")},
      {std::errc::filename_too_long, QT_TRANSLATE_NOOP("Configuration", "nom de fichier trop long")},
      {std::errc::too_many_symbolic_link_levels,
       QT_TRANSLATE_NOOP("Configuration", "trop de liens symboliques dans le chemin")},
      {std::errc::read_only_file_system,
       QT_TRANSLATE_NOOP("Configuration", "le disque est en lecture seule")},
      {std::errc::no_space_on_device, QT_TRANSLATE_NOOP("Configuration", "le disque est plein")},
      {std::errc::file_too_large, QT_TRANSLATE_NOOP("Configuration", "fichier trop gros")},
      {std::errc::io_error, QT_TRANSLATE_NOOP("Configuration", "erreur d’entrée-sortie sur le disque")},
      {std::errc::too_many_files_open, QT_TRANSLATE_NOOP("Configuration", "trop de fichiers ouverts")},
      {std::errc::device_or_resource_busy, QT_TRANSLATE_NOOP("Configuration", "fichier ou disque occupé")},
  };
  for (const auto& known : kReasons) {
    if (result.error == known.code) return ConfigurationText::tr(known.text);
  }
  if (result.error == SaveRefusal::notRegularFile) {
    return ConfigurationText::tr("ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)");
  }
#ifdef EDQUOT
  if (result.error == std::error_code(EDQUOT, std::generic_category()))
    return ConfigurationText::tr("quota de disque dépassé");
#endif
  return QString::fromStdString(result.reason());
}

QString failedSaveText(const std::string& path, const WriteResult& result) {
  const QString file = QString::fromStdString(path);
  return ConfigurationText::tr("Impossible d’enregistrer les devises dans « %1 » : %2")
      .arg(file, failedSaveReason(result));
}

QString unreadableRestText(const std::string& path, std::size_t line) {
  return ConfigurationText::tr(
             "Le fichier des devises « %1 » ne peut plus être lu à partir de sa ligne %2. Le programme garde "
             "tel quel ce qui suit, et la modification ne peut pas y être placée sans le changer : rien "
             "n’a été enregistré. Corrigez ou supprimez cette ligne dans un éditeur de texte.")
      .arg(QString::fromStdString(path))
      .arg(line);
}

QString keptChangingText(const std::string& path) {
  return ConfigurationText::tr(
             "Un autre programme a enregistré le fichier des devises « %1 » pendant chacune des tentatives "
             "d’enregistrement : rien n’a été enregistré. Réessayez une fois cet autre programme fermé.")
      .arg(QString::fromStdString(path));
}

QString editsFailureText(const EditsResult& result, const std::string& settingsPath) {
  switch (result.outcome) {
    case EditsOutcome::Saved:
      break;
    case EditsOutcome::RecordChanged:
      return ConfigurationText::tr(
          "Un autre programme a entre-temps modifié ou supprimé cette devise : rien n’a été "
          "enregistré. Les devises sont relues depuis le fichier.");
    case EditsOutcome::TableFull:
      return ConfigurationText::tr(
          "Un autre programme a entre-temps rempli les 19 lignes de devises : rien n’a été "
          "enregistré. Les devises sont relues depuis le fichier.");
    case EditsOutcome::Unreadable:
      return unreadableRestText(settingsPath, result.line);
    case EditsOutcome::KeptChanging:
      return keptChangingText(settingsPath);
    case EditsOutcome::WriteFailed:
      return failedSaveText(result.lockPath.empty() ? settingsPath : result.lockPath, result.write);
  }
  return {};
}

}  // namespace varnotel
