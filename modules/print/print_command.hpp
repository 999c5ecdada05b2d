// The print command (in the print module): the Euro line and one line per used row, name TAB amount.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/currency_table.hpp"
#include "modules/page_drawing.hpp"

class QPrinter;
class QWidget;

namespace varnotel {

// One printed line: the text before the TAB and the amount after it.
struct PrintedLine {
  std::string name;
  std::string amount;

  bool operator==(const PrintedLine&) const = default;
};

// "Euro" with row 0's readoutText, then shownName and readoutText of every used row 1..19 in row
// order, the active row included, as the window shows them.
std::vector<PrintedLine> printedLines(const CALC& calc);

// Draws the lines on the printer, one below the other, the amounts aligned on a tab stop just
// after the widest name. False when the printer cannot be opened or the document cannot be sent.
bool printLines(const std::vector<PrintedLine>& lines, QPrinter& printer);

// Prints the amounts on the default printer; with no default printer, the print dialog lets the
// user choose one (or a PDF file). Returns why printing failed, empty when it did not (the window
// shows the reason in its own message box).
QString printAmounts(const CALC& calc, QWidget* parent);

// Prints one page that `page` draws within the printable area (a window drawing itself, its
// texts kept as text), on the printer printAmounts would use; returns why printing failed, empty
// when it did not.
QString printPage(const PageDrawing& page, QWidget* parent);

}  // namespace varnotel
