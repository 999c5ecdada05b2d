#include "ui/commands/print_commands.hpp"

#include <QCoreApplication>

#include "modules/module_loader.hpp"
#include "modules/print/print_module.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {

void printThroughModule(const CALC& calc, QWidget* parent) {
  QString error;
  const QString command = QCoreApplication::translate("Calculator", "Imprimer");
  if (auto* module = loadModule<PrintModule>(QString::fromLatin1(kPrintModuleName), error)) {
    const QString failure = module->printAmounts(calc, parent);
    if (!failure.isEmpty()) showMessage(parent, QMessageBox::Warning, command, failure);
    return;
  }
  showMessage(parent, QMessageBox::Warning, command, missingModuleText(command, error));
}

}  // namespace varnotel
