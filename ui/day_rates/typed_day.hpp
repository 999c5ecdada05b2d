// The day a date typed in the day dialog names, read in the locale's short form (with its month
// names) or as ISO.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "rates/typed_date.hpp"

namespace varnotel {

// The order of the locale's short date and its month names in lower case.
DateForm dateFormOf(const QLocale& locale);

// The day number `text` names in `locale`'s short form or as ISO; nothing when it names none.
std::optional<int> typedDay(const QString& text, const QLocale& locale);

}  // namespace varnotel
