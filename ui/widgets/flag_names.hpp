// The names screen readers give the flags: the country (or union) each flag shows.
#pragma once

#include <QString>
#include <string_view>

namespace varnotel {

// The translated name of what palette entry `index` shows («France», «Union européenne»); an
// empty text for an index outside the palette.
QString flagName(int index);

// The translated name of what a flag beyond the palette shows («Japon», or the states that share
// a currency); an empty text for a tag that is not one of core/extra_flags'.
QString extraFlagName(std::string_view tag);

}  // namespace varnotel
