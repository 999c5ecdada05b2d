#include "ui/command_line.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "ui/platform/command_line_arguments.hpp"
#include "ui/text_contexts.hpp"
#include "ui/version.hpp"

namespace varnotel {

std::string commandLineText(int argc, char** argv) {
  const std::vector<std::string> arguments = commandLineArguments(argc, argv);
  std::string text;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) text += ' ';
    text += arguments[i];
  }
  return text;
}

CommandLineRequest commandLineRequest(const std::string& text) {
  if (text == "--help") return CommandLineRequest::Usage;
  if (text == "--version") return CommandLineRequest::Version;
  return CommandLineRequest::Run;
}

QString usageText() {
  return CommandLineText::tr(
      "Utilisation : varnotel [DOSSIER/]\n"
      "Calculatrice de conversion entre l’euro et les devises de votre choix.\n"
      "\n"
      "Les devises sont enregistrées dans le fichier varnotel.cnf du dossier courant.\n"
      "Un texte sur la ligne de commande est placé tel quel devant ce nom :\n"
      "« varnotel ~/devises/ » utilise le fichier ~/devises/varnotel.cnf.\n"
      "\n"
      "  --help     affiche cette aide et quitte\n"
      "  --version  affiche la version et quitte\n");
}

QString versionText() { return QStringLiteral("varnotel %1\n").arg(QLatin1String(kVersion)); }

}  // namespace varnotel
