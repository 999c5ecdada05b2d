// Substitutes for the Windows font faces the windows ask for, installed once at start-up.
#pragma once

namespace varnotel {

// Maps "MS Sans Serif" and "Arial" to a metric-compatible installed sans (Liberation Sans) and
// "System" to a sans that the windows draw bold. Call once after the QApplication exists and
// before the first window is built.
void installFontSubstitutions();

}  // namespace varnotel
