#include "convert/text/answer_text.hpp"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "core/number_text.hpp"
#include "rates/day_number.hpp"
#include "ui/shown_date.hpp"
#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The digits of a whole number in the locale's groups ("1234567" -> "1 234 567").
QString grouped(QStringView digits) {
  bool ok = false;
  const qulonglong whole = digits.toULongLong(&ok);
  return ok ? QLocale().toString(whole) : digits.toString();
}

QDate dateOf(std::string_view isoDate) {
  const std::optional<int> day = dayNumber(isoDate);
  return day ? dateOfDay(*day) : QDate();
}

}  // namespace

QString localAmount(std::string_view pointText) {
  QString text = fromUtf8(pointText);
  if (pointText == kNotComputable) return text;
  const QLocale locale;
  QStringView rest(text);
  QString out;
  if (rest.startsWith(QLatin1Char('-'))) {
    out += locale.negativeSign();
    rest = rest.mid(1);
  }
  const qsizetype exponent = rest.indexOf(QLatin1Char('E'));
  const qsizetype point = rest.indexOf(QLatin1Char('.'));
  const QStringView mantissa = exponent < 0 ? rest : rest.left(exponent);
  const QStringView whole = point < 0 ? mantissa : mantissa.left(point);
  // A number in exponent notation keeps its digits together: 1.5E+20 has no groups to show.
  out += exponent < 0 ? grouped(whole) : whole.toString();
  // The zero amount "0." and an amount typed "250." have no digit after their point.
  if (point >= 0 && point + 1 < mantissa.size())
    out += locale.decimalPoint() + mantissa.mid(point + 1).toString();
  if (exponent >= 0) out += rest.mid(exponent).toString();
  return out;
}

QString localDate(std::string_view isoDate) {
  if (isoDate.size() == 4) return fromUtf8(isoDate);
  if (isoDate.size() == 7) {
    const QDate month = dateOf(std::string(isoDate) + "-01");
    return month.isValid() ? dateLocale().toString(month, QStringLiteral("MMMM yyyy")) : fromUtf8(isoDate);
  }
  return shortDate(isoDate);
}

QString originText(const QuotedRate& rate) {
  const QString date = localDate(rate.date);
  switch (rate.kind) {
    case RateKind::Euro:
      return {};
    case RateKind::Ecb:
      return ConvertText::tr("Taux BCE du %1").arg(date);
    case RateKind::EcbAbsent:
      return ConvertText::tr("Taux BCE du %1, absent des publications suivantes").arg(date);
    case RateKind::EcbMean:
      return ConvertText::tr("Moyenne des taux BCE de %1").arg(date);
    case RateKind::Fixed:
      return ConvertText::tr("Taux fixe de conversion en euro depuis le %1").arg(date);
    case RateKind::Pegged:
      return ConvertText::tr("Parité fixe avec l’euro depuis le %1").arg(date);
    case RateKind::Typed:
      break;
  }
  return ConvertText::tr("Taux saisi");
}

QString perEuroText(const QuotedRate& rate) {
  return QStringLiteral("1 EUR = %1 %2").arg(localAmount(numberText(rate.rate, ".")), fromUtf8(rate.code));
}

QString answerLines(const ConversionAnswer& answer) {
  struct Columns {
    QString amount;
    QString code;
    QString rate;
    QString origin;
  };
  std::vector<Columns> rows;
  qsizetype amountWidth = 0;
  qsizetype codeWidth = 0;
  qsizetype rateWidth = 0;
  for (const ConvertedLine& line : answer.lines) {
    const QuotedRate& rate = line.rate.kind == RateKind::Euro ? answer.source : line.rate;
    rows.push_back({localAmount(line.amount), fromUtf8(line.rate.code), perEuroText(rate), originText(rate)});
    amountWidth = std::max(amountWidth, rows.back().amount.size());
    codeWidth = std::max(codeWidth, rows.back().code.size());
    rateWidth = std::max(rateWidth, rows.back().rate.size());
  }
  QString out;
  for (const Columns& row : rows) {
    QString line =
        row.amount.rightJustified(amountWidth) + QLatin1Char(' ') + row.code.leftJustified(codeWidth);
    if (!row.origin.isEmpty() || row.rate != QLatin1String("1 EUR = 1 EUR")) {
      line += QLatin1String("   ") + row.rate.leftJustified(rateWidth) + QLatin1String("   ") + row.origin;
    }
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    out += line + QLatin1Char('\n');
  }
  return out;
}

QString answerErrorText(const ConversionAnswer& answer, std::optional<int> day) {
  const QString shownDay = day ? localDate(isoDate(*day)) : QString();
  switch (answer.error) {
    case AnswerError::None:
      return {};
    case AnswerError::NotAnAmount:
      return ConvertText::tr("« %1 » n’est pas un montant.").arg(quotedInput(answer.detail));
    case AnswerError::BeyondRange:
      return ConvertText::tr("Le montant « %1 » dépasse les nombres que le programme peut calculer.")
          .arg(quotedInput(answer.detail));
    case AnswerError::UnknownCurrency:
      return ConvertText::tr(
                 "Devise inconnue : « %1 » n’est ni une ligne du tableau, ni une devise de la BCE, ni une "
                 "ancienne devise de l’euro.")
          .arg(quotedInput(answer.detail));
    case AnswerError::NoRatesThatDay:
      return ConvertText::tr("Pas de taux BCE le %1 : l’historique n’a pas de publication de ce jour.")
          .arg(shownDay);
    case AnswerError::NoRateThatDay:
      return ConvertText::tr("Pas de taux BCE de %1 le %2.").arg(quotedInput(answer.detail), shownDay);
  }
  return {};
}

QString unratedText(std::string_view currency, int day) {
  return ConvertText::tr("%1 omise : pas de taux BCE de cette devise le %2.")
      .arg(quotedInput(currency), localDate(isoDate(day)));
}

QString quotedInput(std::string_view text) {
  constexpr qsizetype kShown = 40;
  // A few bytes more than the characters shown is enough to find them, however long the text.
  QString out = fromUtf8(text.substr(0, static_cast<std::size_t>(kShown) * 4));
  for (QChar& c : out) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  }
  if (out.size() > kShown || text.size() > static_cast<std::size_t>(kShown) * 4)
    out = out.left(kShown) + QChar(0x2026);
  return out;
}

}  // namespace varnotel
