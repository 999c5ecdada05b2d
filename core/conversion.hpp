// The conversion refresh: the active amount into Euro, and from that Euro amount into every used row.
#pragma once

#include "core/currency_table.hpp"

namespace varnotel {

// Rewrites row 0 (unless it is the active row) and every used row other than the active one.
void refreshConversions(CALC& calc);

}  // namespace varnotel
