/*
 * Hands the amounts to the separately loaded print module or, when the loader returns null, shows
 * a warning built from the translated command name and the error string.
 */
#include "ui/print/print_module.hpp"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/platform/module_loader.hpp"

namespace varnotel {

void printThroughModule(const CALC& calc, QWidget* parent) {
  QString error;
  if (auto* module = loadModule<PrintModule>(QString::fromLatin1(kPrintModuleName), error)) {
    module->printAmounts(calc, parent);
    return;
  }
  const QString command = QCoreApplication::translate("Calculator", "Imprimer");
  QMessageBox::warning(parent, command, missingModuleText(command, error));
}

}  // namespace varnotel
