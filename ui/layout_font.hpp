// The fonts of the window layout, each named by its face, size in points and style.
#pragma once

#include <QFont>
#include <QString>

namespace varnotel {

// The fonts the main window uses, made once when it is built and shared by its controls.
struct LayoutFonts {
  QFont system;           // "System" 9.75 points bold: the window's, and so the keypad's
  QFont name;             // "MS Sans Serif" 12 points: the currency names
  QFont readout;          // "MS Sans Serif" 12 points bold
  QFont selectedReadout;  // "MS Sans Serif" 13.5 points bold: the active row's readout
  QFont equals;           // "MS Sans Serif" 24 points bold: the "=" key
  QFont version;          // "Arial" 8.25 points
  QFont notice;           // "MS Sans Serif" 8.25 points underlined

  static LayoutFonts resolve();
};

}  // namespace varnotel
