// The Imprimer command: prints the amounts through the print module, loaded on first use.
#pragma once

#include "core/currency_table.hpp"

class QWidget;

namespace varnotel {

// Loads the print module and prints; a missing module or a failed print is reported in a message
// box over parent.
void printThroughModule(const CALC& calc, QWidget* parent);

}  // namespace varnotel
