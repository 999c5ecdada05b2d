#include "ui/commands/clipboard_commands.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <variant>

#include "core/grouped_number.hpp"
#include "core/number_text.hpp"

namespace varnotel {

// activeRow is always a row index; a value outside the table would be a fault elsewhere, and the
// commands then do nothing rather than read past the table.
void copyAmount(const CALC& calc) {
  if (!isRowIndex(calc.activeRow)) return;
  const std::string& text = calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText;
  QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void pasteAmount(CALC& calc) {
  if (!isRowIndex(calc.activeRow)) return;
  // Qt receives the whole text; only its first characters are converted. A number's characters
  // are ASCII but for a few signs and spaces of two or three bytes, so the bytes read cover at
  // least the first kPastedTextLimit / 3 characters.
  const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  const QByteArray prefix = QStringView(text).left(static_cast<qsizetype>(kPastedTextLimit)).toUtf8();
  calc.table[static_cast<std::size_t>(calc.activeRow)].readoutText = pastedAmountText(
      std::string_view(prefix.constData(), static_cast<std::size_t>(prefix.size())), calc.decimalSeparator);
}

std::string pastedAmountText(std::string_view clipboardText, std::string_view separator) {
  const Value number =
      toNumberValue(Value{readablePastedNumber(clipboardText.substr(0, kPastedTextLimit))}, separator);
  const double* x = std::get_if<double>(&number);
  if (x == nullptr || !isReadable(*x)) return kNotComputable;
  return numberText(*x, separator);
}

}  // namespace varnotel
