// The print module's interface: what the window reaches of the module loaded the first time the user prints.
#pragma once

#include <QObject>
#include <QString>

#include "core/currency_table.hpp"
#include "modules/page_drawing.hpp"

class QWidget;

namespace varnotel {

inline constexpr const char* kPrintModuleName = "varnotel_print";

// The interface's id, named by the interface and by the module's metadata.
#define VARNOTEL_PRINT_MODULE_IID "io.github.varnotel.PrintModule/4"

// The print module's root object implements this.
class PrintModule {
 public:
  PrintModule() = default;
  PrintModule(const PrintModule&) = delete;
  PrintModule& operator=(const PrintModule&) = delete;
  virtual ~PrintModule() = default;

  // Prints the amounts as the print command does; returns why it failed, empty when it did not.
  virtual QString printAmounts(const CALC& calc, QWidget* parent) = 0;
  // Prints one page that `page` draws, as printPage does; returns why it failed, or empty.
  virtual QString printPage(const PageDrawing& page, QWidget* parent) = 0;
};

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::PrintModule, VARNOTEL_PRINT_MODULE_IID)
