#include "ui/commands/print_commands.hpp"

#include "modules/module_loader.hpp"
#include "modules/print/print_module.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {

void printThroughModule(const CALC& calc, QWidget* parent) {
  const QString command = CalculatorText::tr("Imprimer");
  const auto warn = [&](const QString& text) { showMessage(parent, QMessageBox::Warning, command, text); };
  auto* module = loadModuleFor<PrintModule>(kPrintModuleName, command, warn);
  if (module == nullptr) return;
  const QString failure = module->printAmounts(calc, parent);
  if (!failure.isEmpty()) warn(failure);
}

}  // namespace varnotel
