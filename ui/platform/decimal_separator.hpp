// The user's decimal separator, taken once from the platform's locale settings.
#pragma once

#include <string>

namespace varnotel {

// The decimal separator the program writes numbers with: the user's locale's "," or ".".
std::string userDecimalSeparator();

// The locale's separator when amount texts can be read back with it ("," or "."), else ".".
std::string usableDecimalSeparator(const std::string& localeSeparator);

}  // namespace varnotel
