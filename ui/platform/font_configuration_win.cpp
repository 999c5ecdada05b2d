// Windows: Qt takes the fonts from the system, with no configuration to read beforehand.
#include "ui/platform/font_configuration.hpp"

namespace varnotel {

FontConfigurationReader::FontConfigurationReader() = default;

}  // namespace varnotel
