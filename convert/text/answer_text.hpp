// The converter's answers for people: amounts and dates in the user's locale, rates' origins and
// errors in the interface language (context "Convert" of the translations).
#pragma once

#include <QString>
#include <string_view>

#include "convert/conversion_answer.hpp"
#include "convert/quoted_rate.hpp"

namespace varnotel {

// An amount text ("-1234.5", "1.5E+20", "########") in the locale's form: its decimal point, its
// thousands groups and minus sign ("-1 234,5" in French); a point without a digit after it is left
// out (the zero amount "0." is "0").
QString localAmount(std::string_view pointText);

// A "YYYY-MM-DD" date in the locale's short form, its year always in four digits ("13/03/2020",
// "13.03.2020"); a period "YYYY-MM" as the month and year ("mars 2020"), "YYYY" as it is.
QString localDate(std::string_view isoDate);

// Where a rate comes from: «Taux BCE du 13/03/2020», «Taux saisi»...; empty for the euro.
QString originText(const QuotedRate& rate);

// «1 EUR = 0,85537 GBP»: the rate per euro in the locale's form.
QString perEuroText(const QuotedRate& rate);

// The answer for people: a line per converted line, in columns: the amount and its currency, the
// rate per euro the line rests on (the source's for the euro's line) and where it comes from.
QString answerLines(const ConversionAnswer& answer);

// The one line that says why an answer failed (the day asked for, if any, as a day number).
QString answerErrorText(const ConversionAnswer& answer, std::optional<int> day);

// The line that says a row of the table was left out: no rate of it on that day.
QString unratedText(std::string_view currency, int day);

// At most 40 characters of a text from outside, control characters shown as "?", so that an
// error message neither floods the screen nor sends escape sequences to the terminal.
QString quotedInput(std::string_view text);

}  // namespace varnotel
