// The converter's usage, its version line and the wording of a usage error.
#pragma once

#include <QString>

#include "convert/convert_options.hpp"

namespace varnotel {

QString convertUsageText();
QString convertVersionText();

// The line that says where the usage is.
QString convertHelpHint();

// One line saying what is wrong with the command line, then where the usage is.
QString usageErrorText(const OptionsRead& read);

}  // namespace varnotel
