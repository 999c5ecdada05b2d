// Saving one row as the currency dialog's OK does, shared by the dialog and the currency picker:
// the record, the row's flag beyond the palette and the origin of a rate a document gave, written
// together under the lock (rates/update/row_commit), and a message for whatever went wrong.
#pragma once

#include "core/currency_table.hpp"
#include "rates/update/row_commit.hpp"

class QWidget;

namespace varnotel {

enum class RowSaveOutcome {
  Saved,             // the file holds the row, and the table the edited values
  Failed,            // nothing was written (a message said why): the same values may be tried again
  ChangedElsewhere,  // another program changed this record or filled the table meanwhile: nothing
                     // was written (a message said so), and the caller reloads the table
};

// Saves the edit into the settings file of `calc`; every other record stays as the file holds it
// now, and on Saved row `save.row` of the table holds the edited values. Messages are shown over
// `parent`.
RowSaveOutcome saveRow(CALC& calc, const RowCommit& save, QWidget* parent);

}  // namespace varnotel
