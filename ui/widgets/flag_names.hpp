// The names screen readers give the flags: the country (or union) each palette entry shows.
#pragma once

#include <QString>

namespace varnotel {

// The translated name of what palette entry `index` shows («France», «Union européenne»); an
// empty text for an index outside the palette.
QString flagName(int index);

}  // namespace varnotel
