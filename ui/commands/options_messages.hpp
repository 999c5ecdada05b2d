// The words for the options file (varnotel.ini) when it does not read or cannot be written.
#pragma once

#include <QString>
#include <string>

#include "rates/options_file.hpp"

namespace varnotel {

// Why the options could not be saved in the file at `path`; empty when they were.
QString optionsSaveText(const std::string& path, const OptionsSave& save);

}  // namespace varnotel
