#include "ui/commands/options_messages.hpp"

#include "ui/configuration/save_failure.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

QString reasonText(const OptionsUnread& unread) {
  switch (unread.fault) {
    case OptionsFault::None:
      break;
    case OptionsFault::CannotOpen:
      return failedSaveReason(WriteResult{unread.error});
    case OptionsFault::TooLarge:
      return CalculatorText::tr("il dépasse 64 Kio");
    case OptionsFault::NulByte:
      return CalculatorText::tr("il contient un octet nul, ce n’est pas un texte");
  }
  return {};
}

}  // namespace

QString optionsSaveText(const std::string& path, const OptionsSave& save) {
  const QString file = QString::fromStdString(path);
  switch (save.outcome) {
    case OptionsSaveOutcome::Saved:
      break;
    case OptionsSaveOutcome::FileUnread:
      return CalculatorText::tr(
                 "Impossible d’enregistrer les options dans « %1 » : ce fichier ne peut "
                 "pas être lu (%2), et le récrire perdrait ce qu’il contient. Corrigez-le "
                 "ou supprimez-le dans un éditeur de texte.")
          .arg(file, reasonText(save.unread));
    case OptionsSaveOutcome::NotWritten:
      return CalculatorText::tr("Impossible d’enregistrer les options dans « %1 » : %2")
          .arg(file, failedSaveReason(save.write));
  }
  return {};
}

}  // namespace varnotel
