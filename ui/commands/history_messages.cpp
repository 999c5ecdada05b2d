#include "ui/commands/history_messages.hpp"

#include "ui/commands/rate_messages.hpp"
#include "ui/configuration/save_failure.hpp"
#include "ui/shown_date.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

QString lineText(const HistoryLineProblem& problem) {
  const QString detail = QString::fromStdString(problem.detail);
  switch (problem.fault) {
    case HistoryLineFault::None:
      break;
    case HistoryLineFault::Fields:
      return CalculatorText::tr("Sa ligne %1 n’a pas autant de champs que son en-tête.").arg(problem.line);
    case HistoryLineFault::Date:
      return CalculatorText::tr("Sa ligne %1 ne commence pas par une date.").arg(problem.line);
    case HistoryLineFault::DateOutOfRange:
      return CalculatorText::tr(
                 "Sa ligne %1 est datée du %2, hors des jours de la BCE (du 04/01/1999 "
                 "à demain).")
          .arg(problem.line)
          .arg(shortDate(problem.detail));
    case HistoryLineFault::Rate:
      return CalculatorText::tr("Sa ligne %1 contient un taux inutilisable (« %2 »).")
          .arg(problem.line)
          .arg(detail);
    case HistoryLineFault::NoRates:
      return CalculatorText::tr("Sa ligne %1 ne donne aucun taux.").arg(problem.line);
  }
  return {};
}

QString reasonText(const HistoryUnread& unread) {
  switch (unread.fault) {
    case HistoryFault::None:
      break;
    case HistoryFault::CannotOpen:
      return CalculatorText::tr("Il ne peut pas être ouvert : %1.")
          .arg(failedSaveReason(WriteResult{unread.error}));
    case HistoryFault::TooLarge:
      return CalculatorText::tr("Il dépasse 16 Mio ou 256 devises.");
    case HistoryFault::NotAHistory:
      return CalculatorText::tr(
          "Sa première ligne n’est pas l’en-tête « Date,USD,JPY,… » d’un historique de la BCE.");
    case HistoryFault::RepeatedCode:
      return CalculatorText::tr("Son en-tête nomme deux fois la devise « %1 ».")
          .arg(QString::fromStdString(unread.detail));
    case HistoryFault::BadLine:
      return lineText(unread.line);
  }
  return {};
}

}  // namespace

QString historyUnreadText(const std::string& path, const HistoryUnread& unread) {
  return CalculatorText::tr(
             "L’historique des taux « %1 » n’a pas pu être lu : il a été laissé tel "
             "quel, sans les jours de ce document. %2")
      .arg(QString::fromStdString(path), reasonText(unread));
}

QString historyMergeText(const std::string& path, const HistoryMerge& merge) {
  switch (merge.outcome) {
    case HistoryMergeOutcome::Merged:
      break;
    case HistoryMergeOutcome::FileUnread:
      return historyUnreadText(path, merge.unread);
    case HistoryMergeOutcome::NotWritten:
      return historyNotSavedText(path, merge.write);
  }
  return {};
}

}  // namespace varnotel
