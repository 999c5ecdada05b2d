#include "convert/text/bulk_text.hpp"

#include "convert/text/answer_text.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

QString reason(const BulkLineFailure& failure) {
  const QString detail = quotedInput(failure.detail);
  switch (failure.error) {
    case BulkLineError::TooLong:
      return ConvertText::tr("ligne trop longue, plus de %1 octets").arg(kBulkLineLimit);
    case BulkLineError::WrongFields:
      return ConvertText::tr("il faut une date, un montant, une devise et, si l’on veut, une devise cible");
    case BulkLineError::BadDate:
      return ConvertText::tr("« %1 » n’est pas une date AAAA-MM-JJ ou JJ/MM/AAAA").arg(detail);
    case BulkLineError::NotAnAmount:
      return ConvertText::tr("« %1 » n’est pas un montant").arg(detail);
    case BulkLineError::BeyondRange:
      return ConvertText::tr("le montant « %1 » dépasse les nombres que le programme peut calculer")
          .arg(detail);
    case BulkLineError::UnknownCurrency:
      return ConvertText::tr("devise inconnue : « %1 »").arg(detail);
    case BulkLineError::BeforeFirstRates:
      return ConvertText::tr("« %1 » est avant les premiers taux de la BCE, le 04/01/1999").arg(detail);
    case BulkLineError::NotHeld:
      return ConvertText::tr("l’historique n’a pas les taux BCE que la règle prend pour le « %1 »")
          .arg(detail);
    case BulkLineError::Unfinished:
      return ConvertText::tr("la période « %1 » n’est pas finie : ses taux ne sont pas tous publiés")
          .arg(detail);
    case BulkLineError::NoRateThatDay:
      return ConvertText::tr("pas de taux BCE de « %1 » aux jours que la règle prend").arg(detail);
  }
  return {};
}

}  // namespace

QString bulkFailureText(const BulkLineFailure& failure) {
  return ConvertText::tr("ligne %1 : %2").arg(failure.line).arg(reason(failure));
}

}  // namespace varnotel
