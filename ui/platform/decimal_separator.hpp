// The user's decimal separator, taken once from the platform's locale settings.
#pragma once

#include <string>

namespace varnotel {

// The decimal separator of the user's locale as UTF-8 ("." or "," for most locales).
std::string userDecimalSeparator();

}  // namespace varnotel
