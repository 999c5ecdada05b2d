#include "ui/commands/rate_messages.hpp"

#include <QStringList>
#include <cstddef>

#include "core/number_text.hpp"
#include "ui/commands/history_messages.hpp"
#include "ui/configuration/save_failure.hpp"
#include "ui/shown_date.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

QString unchanged() { return CalculatorText::tr("Aucun taux n’a été changé."); }

// A failure and, on a line of its own, that nothing was changed.
QString failure(const QString& what) { return what + QLatin1Char('\n') + unchanged(); }

// What the rates of a day did to the rows, each list as the rows' names without blanks around.
struct AppliedRows {
  QStringList changed;  // "GBP 0,8406 → 0,8702": a new rate, the old one before it
  QStringList same;     // the document's rate was the one held
  QStringList fixed;    // legacy currencies at their fixed rate
  QStringList pegged;   // pegged currencies at their parity
  QStringList missing;  // names the document lacks
  QStringList stopped;  // an earlier document's rate that this one lacks
};

QString readFailureText(const RateReadResult& result) {
  switch (result.error) {
    case RateReadError::None:
      break;
    case RateReadError::TooLarge:
      return failure(
          CalculatorText::tr("Le document est trop grand pour être un document de taux (plus de 16 Mio, de "
                             "10 000 jours ou de 256 devises par jour)."));
    case RateReadError::NotARateDocument:
      return failure(
          CalculatorText::tr("Ce document n’est pas un document de taux de la BCE (XML ou CSV).") +
          QLatin1Char('\n') +
          CalculatorText::tr("Attendu : les taux du jour de la BCE (eurofxref-daily.xml), l’un de ses "
                             "fichiers CSV (eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en "
                             "contient un."));
    case RateReadError::NoRates:
      return failure(CalculatorText::tr("Le document ne contient aucun taux."));
    case RateReadError::BadRate:
      return failure(CalculatorText::tr("Le document contient un taux inutilisable (« %1 ») : un "
                                        "taux doit être un nombre positif et fini.")
                         .arg(QString::fromStdString(result.detail).trimmed()));
    case RateReadError::DateOutOfRange:
      return failure(CalculatorText::tr("Le document est daté du %1 : les taux de la BCE "
                                        "commencent le 04/01/1999 et ne peuvent pas être datés "
                                        "d’après demain.")
                         .arg(shortDate(result.detail)));
    case RateReadError::RateOutOfRange:
      return failure(CalculatorText::tr("Le document contient un taux invraisemblable (« %1 ») : "
                                        "un taux doit être compris entre 0,000001 et "
                                        "1 000 000 000 unités pour un euro.")
                         .arg(QString::fromStdString(result.detail)));
    case RateReadError::RepeatedCode:
      return failure(CalculatorText::tr("Le document donne deux fois le taux de « %1 » le même "
                                        "jour.")
                         .arg(QString::fromStdString(result.detail)));
  }
  return {};
}

QString skippedDaysText(std::size_t count) {
  return CalculatorText::tr("Jours illisibles ou invraisemblables laissés de côté : %1.").arg(count);
}

QString changeLine(const QString& name, const QString& before, const QString& after) {
  return CalculatorText::tr("%1 %2 → %3").arg(name, before, after);
}

QString appliedText(const std::string& isoDate, const AppliedRows& rows) {
  const QString nl(QLatin1Char('\n'));
  const QString comma = QStringLiteral(", ");
  QString text = CalculatorText::tr("Taux BCE du %1 enregistrés.").arg(shortDate(isoDate));
  if (!rows.changed.isEmpty()) {
    text += nl + CalculatorText::tr("Taux changés :") + nl + rows.changed.join(nl);
  }
  if (!rows.same.isEmpty()) {
    text += nl + CalculatorText::tr("Taux inchangés : %1.").arg(rows.same.join(comma));
  }
  if (!rows.fixed.isEmpty()) {
    text +=
        nl + nl + CalculatorText::tr("Taux fixes de conversion en euro : %1.").arg(rows.fixed.join(comma));
  }
  if (!rows.pegged.isEmpty()) {
    text += (rows.fixed.isEmpty() ? nl + nl : nl) +
            CalculatorText::tr("Parités fixes avec l’euro : %1.").arg(rows.pegged.join(comma));
  }
  if (!rows.missing.isEmpty()) {
    text += nl + CalculatorText::tr("Devises qui gardent leur taux : %1.").arg(rows.missing.join(comma));
  }
  if (!rows.stopped.isEmpty()) {
    text += nl + CalculatorText::tr(
                     "Devises absentes de ce document, qui gardent leur dernier "
                     "taux BCE : %1.")
                     .arg(rows.stopped.join(comma));
  }
  return text;
}

QString olderDocumentQuestion(const std::string& documentDate, const std::string& heldDate) {
  return CalculatorText::tr(
             "Ces taux sont du %1, plus anciens que des taux du %2 du tableau.\n"
             "Remplacer les taux plus récents par ces taux plus anciens ?")
      .arg(shortDate(documentDate), shortDate(heldDate));
}

QString dateNotSavedText(const std::string& path, const WriteResult& result) {
  return CalculatorText::tr("La date des taux n’a pas pu être enregistrée dans « %1 » : %2.")
      .arg(QString::fromStdString(path), failedSaveReason(result));
}

QString originsNotSavedText(const std::string& path, const WriteResult& result) {
  return CalculatorText::tr("La provenance des taux n’a pas pu être enregistrée dans « %1 » : %2.")
      .arg(QString::fromStdString(path), failedSaveReason(result));
}

// The name of a row, as the table holds it without surrounding blanks.
QString rowName(const CurrencyTable& table, int row) {
  return QString::fromStdString(table[static_cast<std::size_t>(row)].currencyName).trimmed();
}

AppliedRows appliedRows(const CurrencyTable& table, const RateChanges& changes,
                        const std::string& separator) {
  AppliedRows rows;
  for (const RateChange& change : changes.updated) {
    const QString name = rowName(table, change.row);
    const QString before = QString::fromStdString(valueText(change.before, separator)).trimmed();
    const QString after = QString::fromStdString(numberText(change.after, separator));
    if (parseNumber(change.before, separator) == change.after) {
      rows.same << name;
    } else {
      rows.changed << changeLine(name, before, after);
    }
  }
  for (const int row : changes.fixed) rows.fixed << rowName(table, row);
  for (const int row : changes.pegged) rows.pegged << rowName(table, row);
  for (const int row : changes.missing) rows.missing << rowName(table, row);
  for (const int row : changes.stopped) rows.stopped << rowName(table, row);
  return rows;
}

}  // namespace

QString updateTitle() { return CalculatorText::tr("Mettre à jour les taux"); }

QString dayRatesTitle() { return CalculatorText::tr("Taux d’une autre date"); }

QString importTitle() { return CalculatorText::tr("Importer des taux"); }

QString historyNotSavedText(const std::string& path, const WriteResult& result) {
  return CalculatorText::tr("L’historique des taux n’a pas pu être enregistré dans « %1 » : %2.")
      .arg(QString::fromStdString(path), failedSaveReason(result));
}

QString fetchFailureText(const FetchResult& result, const QUrl& url) {
  const QString host = url.host();
  switch (result.error) {
    case FetchError::None:
      break;
    case FetchError::NoNetwork:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » ne peut pas être joint : vérifiez la "
                                        "connexion au réseau.")
                         .arg(host));
    case FetchError::ServerError:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » a répondu par l’erreur %2.")
                         .arg(host)
                         .arg(result.httpStatus));
    case FetchError::Timeout:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » n’a pas répondu dans les %2 secondes.")
                         .arg(host)
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kFetchTimeLimit).count()));
    case FetchError::InsecureRedirect:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » renvoie vers une adresse non "
                                        "sécurisée (« %2 »), qui a été refusée.")
                         .arg(host, result.detail));
    case FetchError::SecureConnection:
      return failure(CalculatorText::tr("La connexion sécurisée au serveur des taux « %1 » a échoué : %2.")
                         .arg(host, result.detail));
    case FetchError::SlowHeaders:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » n’a pas envoyé l’en-tête de sa "
                                        "réponse dans les %2 secondes : la mise à jour a été abandonnée.")
                         .arg(host)
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kHeaderTimeLimit).count()));
    case FetchError::Compressed:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » a envoyé une réponse compressée "
                                        "(« %2 ») alors qu’une réponse non compressée était demandée : "
                                        "elle n’a pas été lue.")
                         .arg(host, result.detail));
    case FetchError::CutShort:
      return failure(CalculatorText::tr("Le serveur des taux « %1 » a coupé la connexion avant la fin "
                                        "du document (%2 octets reçus sur les %3 annoncés).")
                         .arg(host)
                         .arg(result.receivedBytes)
                         .arg(result.expectedBytes));
    case FetchError::Other:
      return failure(CalculatorText::tr("Les taux n’ont pas pu être obtenus de « %1 » : %2.")
                         .arg(url.toDisplayString(), result.detail));
  }
  return {};
}

QString zipFailureText(ZipError error) {
  switch (error) {
    case ZipError::None:
      break;
    case ZipError::Damaged:
      return failure(CalculatorText::tr("Ce fichier zip est endommagé ou incomplet."));
    case ZipError::TooManyEntries:
      return failure(CalculatorText::tr(
          "Ce fichier zip contient plus de 8 fichiers : ce n’est pas un fichier de taux de la BCE."));
    case ZipError::EntryTooLarge:
      return failure(
          CalculatorText::tr("Le document de ce fichier zip dépasse 16 Mio une fois décompressé."));
    case ZipError::UnsafePath:
      return failure(
          CalculatorText::tr("Ce fichier zip contient un chemin dangereux (« .. » ou un chemin absolu)."));
    case ZipError::Encrypted:
      return failure(CalculatorText::tr("Ce fichier zip est protégé par un mot de passe."));
    case ZipError::NoDocument:
      return failure(CalculatorText::tr("Ce fichier zip ne contient aucun document de taux (CSV ou XML)."));
    case ZipError::SeveralDocuments:
      return failure(
          CalculatorText::tr("Ce fichier zip contient plusieurs documents (CSV ou XML) au lieu d’un seul."));
  }
  return {};
}

QString badAddressText(const QString& address) {
  return failure(
      CalculatorText::tr("L’adresse des taux « %1 » (VARNOTEL_RATES_URL) n’est pas une adresse http "
                         "ou https.")
          .arg(address));
}

QString unreadableFileText(const QString& path) {
  return failure(CalculatorText::tr("Le fichier « %1 » ne peut pas être lu.").arg(path));
}

QString sourceTitle(UpdateSource source) {
  switch (source) {
    case UpdateSource::Update:
    case UpdateSource::Automatic:
      return updateTitle();
    case UpdateSource::Import:
      return importTitle();
    case UpdateSource::PastDay:
      return dayRatesTitle();
  }
  return {};
}

QString preparedText(const PreparedUpdate& prepared) {
  switch (prepared.outcome) {
    case PrepareOutcome::Refused:
      return readFailureText(readError(prepared.error, prepared.detail));
    case PrepareOutcome::Ready:
      break;
    case PrepareOutcome::Older:
      return olderDocumentQuestion(prepared.day.date, prepared.heldDate.value_or(std::string()));
  }
  return {};
}

ResultText learnedText(const PreparedUpdate& prepared, const SettingsFolder& folder) {
  ResultText notes;
  if (prepared.skippedDays > 0) notes.text += QLatin1Char('\n') + skippedDaysText(prepared.skippedDays);
  if (prepared.history.outcome != HistoryMergeOutcome::Merged) {
    notes.text += QLatin1Char('\n') + historyMergeText(folder.history, prepared.history);
    notes.failed = true;
  }
  return notes;
}

QString fileNotSavedText(UpdateFile file, const SettingsFolder& folder, const WriteResult& result) {
  switch (file) {
    case UpdateFile::Settings:
      return failedSaveText(folder.settings, result);
    case UpdateFile::Date:
      return dateNotSavedText(folder.date, result);
    case UpdateFile::Origins:
      return originsNotSavedText(folder.origins, result);
  }
  return {};
}

ResultText committedText(const CommitResult& committed, const PreparedUpdate& prepared,
                         const SettingsFolder& folder, const std::string& separator) {
  const std::string& date = prepared.day.date;
  switch (committed.outcome) {
    case CommitOutcome::Saved:
      return {appliedText(date, appliedRows(committed.table, committed.changes, separator)), false};
    case CommitOutcome::NoMatch:
      return {noMatchText(date), false};
    case CommitOutcome::Older:
      return {olderDocumentQuestion(date, committed.heldDate.value_or(std::string())), false};
    case CommitOutcome::NotSaved:
      return {editsFailureText(committed.edits, folder.settings), true};
    case CommitOutcome::FileNotWritten: {
      const QString why = fileNotSavedText(committed.file, folder, committed.write);
      if (!committed.tableSaved) return {failure(why), true};
      return {appliedText(date, appliedRows(committed.table, committed.changes, separator)) +
                  QLatin1Char('\n') + why,
              true};
    }
  }
  return {};
}

namespace {

// A pegged rate's origin, one whole sentence per basis, so that each language can join the
// preposition to the basis's article («dall’accordo», «pelo acordo»).
QString peggedOriginText(PegBasis basis) {
  switch (basis) {
    case PegBasis::FranceWestAfrica:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et l’UMOA");
    case PegBasis::FranceCentralAfrica:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et la CEMAC");
    case PegBasis::FranceComoros:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par l’accord de coopération monétaire entre la France et les "
          "Comores");
    case PegBasis::PortugalCapeVerde:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par l’accord de coopération de change entre le Portugal et le "
          "Cap-Vert");
    case PegBasis::FrenchState:
      return CalculatorText::tr("Parité fixe avec l’euro, fixée par l’État français");
    case PegBasis::BosniaCentralBankLaw:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par la loi sur la Banque centrale de Bosnie-Herzégovine");
    case PegBasis::PortugalSaoTome:
      return CalculatorText::tr(
          "Parité fixe avec l’euro, fixée par l’accord de coopération économique entre le Portugal et Sao "
          "Tomé-et-Principe");
  }
  return {};
}

}  // namespace

QString originText(const RateOrigin& origin) {
  switch (origin.kind) {
    case OriginKind::Ecb:
      return CalculatorText::tr("Taux BCE du %1", "the origin of one rate").arg(shortDate(origin.date));
    case OriginKind::EcbAbsent:
      return CalculatorText::tr("Taux BCE du %1, absent des documents suivants").arg(shortDate(origin.date));
    case OriginKind::Fixed:
      return CalculatorText::tr("Taux fixe de conversion en euro depuis le %1").arg(shortDate(origin.date));
    case OriginKind::Pegged:
      if (origin.peg == nullptr) break;
      return peggedOriginText(origin.peg->basis);
    case OriginKind::Typed:
      break;
  }
  return CalculatorText::tr("Taux saisi");
}

QString noMatchText(const std::string& isoDate) {
  return CalculatorText::tr(
             "Aucune devise du tableau ne figure parmi les taux BCE du %1 : rien n’a été changé.")
      .arg(shortDate(isoDate));
}

QString dateLine(const std::optional<std::string>& isoDate) {
  if (!isoDate) return {};
  return CalculatorText::tr("Taux BCE du %1").arg(shortDate(*isoDate));
}

}  // namespace varnotel
