// The print module's root object: the print command behind the interface the window loads.
#include <QObject>

#include "modules/print/print_command.hpp"
#include "modules/print/print_module.hpp"

namespace varnotel {

class PrintPlugin : public QObject, public PrintModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNOTEL_PRINT_MODULE_IID)
  Q_INTERFACES(varnotel::PrintModule)

 public:
  QString printAmounts(const CALC& calc, QWidget* parent) override {
    return varnotel::printAmounts(calc, parent);
  }
  QString printPage(const PageDrawing& page, QWidget* parent) override {
    return varnotel::printPage(page, parent);
  }
};

}  // namespace varnotel

#include "print_plugin.moc"
