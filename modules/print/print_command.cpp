#include "modules/print/print_command.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <algorithm>

#include "ui/text_contexts.hpp"

namespace varnotel {
namespace {

constexpr const char* kEuroName = "Euro";
constexpr double kPointSize = 11.0;
constexpr double kTabGapEms = 2.0;  // space between the widest name and the amounts

// The x position of the tab stop: the widest name plus a gap, so every amount starts there.
double tabStop(const std::vector<PrintedLine>& lines, const QFontMetricsF& metrics) {
  double widest = 0.0;
  for (const PrintedLine& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line.name)));
  }
  return widest + kTabGapEms * metrics.horizontalAdvance(QLatin1Char('M'));
}

}  // namespace

std::vector<PrintedLine> printedLines(const CALC& calc) {
  std::vector<PrintedLine> lines{{kEuroName, calc.table[0].readoutText}};
  for (int row = 1; row < kRowCount; ++row) {
    if (!calc.isUsed(row)) continue;
    const auto index = static_cast<std::size_t>(row);
    lines.push_back({calc.shown[index].shownName, calc.table[index].readoutText});
  }
  return lines;
}

bool printLines(const std::vector<PrintedLine>& lines, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font = painter.font();
  font.setPointSizeF(kPointSize);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  const double amountX = tabStop(lines, metrics);
  const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();

  double baseline = metrics.ascent();
  for (const PrintedLine& line : lines) {
    if (baseline + metrics.descent() > pageHeight && baseline > metrics.ascent()) {
      if (!printer.newPage()) return false;
      baseline = metrics.ascent();
    }
    painter.drawText(QPointF(0.0, baseline), QString::fromStdString(line.name));
    painter.drawText(QPointF(amountX, baseline), QString::fromStdString(line.amount));
    baseline += metrics.lineSpacing();
  }
  return painter.end();
}

namespace {

// The default printer, or the one the user picks in the print dialog; false when cancelled.
bool choosePrinter(QPrinter& printer, QWidget* parent) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (!defaultPrinter.isNull()) {
    printer.setPrinterName(defaultPrinter.printerName());
    return true;
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(CalculatorText::tr("Imprimer"));
  return dialog.exec() == QDialog::Accepted;
}

QString printerOf(const QPrinter& printer) {
  return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

}  // namespace

QString printAmounts(const CALC& calc, QWidget* parent) {
  const std::vector<PrintedLine> lines = printedLines(calc);
  QPrinter printer(QPrinter::HighResolution);
  if (!choosePrinter(printer, parent)) return {};
  if (printLines(lines, printer)) return {};
  return CalculatorText::tr(
             "L'impression a échoué : l'imprimante « %1 » n'a pas pu "
             "imprimer la liste des montants.")
      .arg(printerOf(printer));
}

QString printPage(const PageDrawing& page, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (!choosePrinter(printer, parent)) return {};
  QPainter painter;
  if (painter.begin(&printer)) {
    page(painter, painter.viewport());
    if (painter.end()) return {};
  }
  return CalculatorText::tr("L’impression a échoué : l’imprimante « %1 » n’a pas pu imprimer le graphique.")
      .arg(printerOf(printer));
}

}  // namespace varnotel
