// The fonts of the windows: the classic faces by name and size, the main window's set, and the
// substitutes installed for the Windows faces they name.
#pragma once

#include <QFont>
#include <QString>

namespace varnotel {

// Maps "MS Sans Serif" and "Arial" to a metric-compatible installed sans (Liberation Sans) and
// "System" to a sans that the windows draw bold. Call once after the QApplication exists and
// before the first window is built.
void installFontSubstitutions();

// A font by its face name; a face that is not installed is replaced by its substitutes
// (installFontSubstitutions) when Qt first draws with it.
QFont classicFont(const QString& family, qreal points, bool bold = false, bool underline = false);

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
