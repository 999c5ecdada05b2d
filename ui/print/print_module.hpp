// What the window reaches of the print module, which is loaded the first time the user prints.
#pragma once

#include <QObject>
#include <QString>

#include "core/currency_table.hpp"

class QWidget;

namespace varnotel {

inline constexpr const char* kPrintModuleName = "varnotel_print";

// The print module's root object implements this.
class PrintModule {
 public:
  PrintModule() = default;
  PrintModule(const PrintModule&) = delete;
  PrintModule& operator=(const PrintModule&) = delete;
  virtual ~PrintModule() = default;

  // Prints the amounts as the print command does; returns why it failed, empty when it did not.
  virtual QString printAmounts(const CALC& calc, QWidget* parent) = 0;
};

// Loads the print module and prints; a missing module or a failed print is reported in a message
// box over parent.
void printThroughModule(const CALC& calc, QWidget* parent);

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::PrintModule, "io.github.varnotel.PrintModule/2")
