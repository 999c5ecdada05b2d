#include "convert/text/bulk_text.hpp"

#include <QCoreApplication>

#include "convert/text/answer_text.hpp"

namespace varnotel {
namespace {

QString reason(const BulkLineFailure& failure) {
  const QString detail = quotedInput(failure.detail);
  switch (failure.error) {
    case BulkLineError::TooLong:
      return QCoreApplication::translate("Convert", "ligne trop longue, plus de %1 octets")
          .arg(kBulkLineLimit);
    case BulkLineError::WrongFields:
      return QCoreApplication::translate(
          "Convert", "il faut une date, un montant, une devise et, si l’on veut, une devise cible");
    case BulkLineError::BadDate:
      return QCoreApplication::translate("Convert", "« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA")
          .arg(detail);
    case BulkLineError::NotAnAmount:
      return QCoreApplication::translate("Convert", "« %1 » n’est pas un montant").arg(detail);
    case BulkLineError::BeyondRange:
      return QCoreApplication::translate(
                 "Convert", "le montant « %1 » dépasse les nombres que le programme peut calculer")
          .arg(detail);
    case BulkLineError::UnknownCurrency:
      return QCoreApplication::translate("Convert", "devise inconnue : « %1 »").arg(detail);
    case BulkLineError::BeforeFirstRates:
      return QCoreApplication::translate("Convert",
                                         "« %1 » est avant les premiers taux de la BCE, le 04/01/1999")
          .arg(detail);
    case BulkLineError::NotHeld:
      return QCoreApplication::translate(
                 "Convert", "l’historique n’a pas les taux BCE que la règle prend pour le « %1 »")
          .arg(detail);
    case BulkLineError::Unfinished:
      return QCoreApplication::translate(
                 "Convert", "la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés")
          .arg(detail);
    case BulkLineError::NoRateThatDay:
      return QCoreApplication::translate("Convert", "pas de taux BCE de « %1 » aux jours que la règle prend")
          .arg(detail);
  }
  return {};
}

}  // namespace

QString bulkFailureText(const BulkLineFailure& failure) {
  return QCoreApplication::translate("Convert", "ligne %1 : %2").arg(failure.line).arg(reason(failure));
}

}  // namespace varnotel
