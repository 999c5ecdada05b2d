#include "convert/text/usage_text.hpp"

#include "convert/text/answer_text.hpp"
#include "ui/text_contexts.hpp"
#include "ui/version.hpp"

namespace varnotel {
namespace {

QString usageErrorLine(const OptionsRead& read) {
  const QString detail = quotedInput(read.detail);
  switch (read.error) {
    case UsageError::None:
      return {};
    case UsageError::UnknownOption:
      return ConvertText::tr("option inconnue : « %1 »").arg(detail);
    case UsageError::MissingValue:
      return ConvertText::tr("l’option « %1 » demande une valeur").arg(detail);
    case UsageError::BadDate:
      return ConvertText::tr("« %1 » n’est pas une date AAAA-MM-JJ").arg(detail);
    case UsageError::BadRule:
      return ConvertText::tr(
                 "règle inconnue : « %1 » (on-or-before, preceding, same-day, month-average, year-average)")
          .arg(detail);
    case UsageError::BadFormat:
      return ConvertText::tr("format inconnu : « %1 » (text ou csv)").arg(detail);
    case UsageError::MissingWords:
      return ConvertText::tr("il faut un montant et une devise");
    case UsageError::WordsWithFile:
      return ConvertText::tr("« %1 » : avec --file, les montants viennent du fichier").arg(detail);
    case UsageError::DateWithFile:
      return ConvertText::tr("--date ne va pas avec --file : chaque ligne du fichier a sa date");
    case UsageError::RuleWithoutFile:
      return ConvertText::tr("--rule ne va qu’avec --file");
  }
  return {};
}

}  // namespace

QString convertUsageText() {
  return ConvertText::tr(
      "Utilisation : varnotel-convert [OPTION]... MONTANT DEVISE [DEVISE]...\n"
      "         ou : varnotel-convert [OPTION]... --file FICHIER\n"
      "Convertit un montant avec les taux de Varnotel : le tableau de l’utilisateur, les taux fixes\n"
      "des anciennes devises de l’euro, les parités fixes avec l’euro et l’historique des taux de la\n"
      "BCE. Rien n’est écrit.\n"
      "\n"
      "Sans autre devise, le montant est donné en euros et dans chaque devise du tableau ;\n"
      "chaque ligne dit le taux, son jour et son origine.\n"
      "\n"
      "  --settings DOSSIER/  le tableau DOSSIER/varnotel.cnf (sinon celui de varnotel-launch)\n"
      "  --date AAAA-MM-JJ    les taux BCE de ce jour, tirés de l’historique\n"
      "  --format=csv         une ligne d’en-tête, des dates ISO et le point décimal\n"
      "  --file FICHIER       des lignes date, montant, devise[, devise cible] (sinon l’euro),\n"
      "                       séparées par « , » ou, comme un tableur français, par « ; »\n"
      "  --rule RÈGLE         les taux d’une ligne de fichier : on-or-before (la dernière\n"
      "                       publication jusqu’à la date, par défaut), preceding (le jour ouvré\n"
      "                       de la BCE avant la date), same-day, month-average, year-average\n"
      "  --help               affiche cette aide et quitte\n"
      "  --version            affiche la version et quitte\n"
      "\n"
      "Code de sortie : 0 si tout est converti, 1 pour une devise inconnue, un jour sans taux ou une\n"
      "ligne de fichier non convertie, 2 pour une erreur d’utilisation.\n");
}

QString convertVersionText() { return QStringLiteral("varnotel-convert %1\n").arg(QLatin1String(kVersion)); }

QString convertHelpHint() {
  return ConvertText::tr("Pour l’aide : varnotel-convert --help") + QLatin1Char('\n');
}

QString usageErrorText(const OptionsRead& read) {
  return QStringLiteral("varnotel-convert: ") + usageErrorLine(read) + QLatin1Char('\n') + convertHelpHint();
}

}  // namespace varnotel
