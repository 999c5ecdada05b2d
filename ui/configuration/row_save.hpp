// Saving one row as the currency dialog's OK does, shared by the dialog and the currency picker:
// the record merged under the lock into the file as it stands, the row's flag beyond the palette
// in the flag file, and a message for whatever went wrong.
#pragma once

#include <cstdint>
#include <string>

#include "core/currency_table.hpp"

class QWidget;

namespace varnotel {

struct RowSave {
  std::int16_t row = 0;
  CurrencyRow opened;   // the row as it was loaded, to find its record in the file
  CurrencyRow edited;   // what the row becomes; flagIndex -1 deletes it
  std::string ownFlag;  // the edited row's flag beyond the palette (flagIndex is then the European
                        // Union's entry), or empty
};

enum class RowSaveOutcome {
  Saved,             // the file holds the row, and row `row` of the table the edited values
  Failed,            // nothing was written (a message said why): the same values may be tried again
  ChangedElsewhere,  // another program changed this record or filled the table meanwhile: nothing
                     // was written (a message said so), and the caller reloads the table
};

// Saves the edit; every other record stays as the file holds it now. Messages are shown over
// `parent`. A failure to write the flag file after the save is told, and the row then shows
// the European Union's flag.
RowSaveOutcome saveRow(CALC& calc, const RowSave& save, QWidget* parent);

}  // namespace varnotel
