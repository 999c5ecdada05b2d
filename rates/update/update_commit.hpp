// The second step of a rate update: the day applied to the table and the settings, date and
// origin files written together, under the one settings lock, from what they hold under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "core/settings_merge.hpp"
#include "rates/rate_update.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_prepare.hpp"

namespace varnotel {

enum class CommitOutcome {
  Saved,           // the settings, date and origin files hold the day's rates
  NoMatch,         // the day gives no row a rate it does not hold already: nothing was written
  Older,           // the rows hold rates newer than the day (`heldDate`) that the caller did not agree
                   // to replace (another program saved them meanwhile): nothing was written
  NotSaved,        // the settings file could not take the rates, or its lock was not taken (`edits`
                   // says why): nothing was written
  FileNotWritten,  // the date or the origin file (`file`) could not be written (`write` says why):
                   // nothing was written, unless `tableSaved`
};

// A file an update writes besides the history.
enum class UpdateFile { Settings, Date, Origins };

struct CommitResult {
  CommitOutcome outcome = CommitOutcome::NoMatch;
  std::optional<std::string> heldDate;  // for Older
  EditsResult edits;                    // for NotSaved
  UpdateFile file = UpdateFile::Date;   // for FileNotWritten
  WriteResult write;                    // for FileNotWritten
  // For FileNotWritten: the settings file took the rates all the same (the failure came at the
  // very rename, after every file had been written beside its own).
  bool tableSaved = false;
  CurrencyTable table;  // the settings file's rows with the day applied (Saved, FileNotWritten)
  RateChanges changes;  // what the day did to them
};

// Takes the settings lock, reads the settings and origin files as they stand, and when the
// prepared day is to be taken (Ready, or Older with `agreed`, and no rates newer than those the
// question named) applies it to their rows and writes the changed records, the day's date and
// every row's origin: the three files' new contents are all written beside them before any is
// replaced, so a file that cannot be written (read-only, a folder in its place) leaves all three
// as they were. The records are merged into the settings file as saveRecordEdits does: another
// program's records are kept, a damaged rest is kept byte for byte, and an editor's save during
// the write is read and merged again. `separator` is the user's decimal separator, as the table's
// number form writes it.
CommitResult commitUpdate(const SettingsFolder& folder, std::string_view separator,
                          const PreparedUpdate& prepared, bool agreed);

}  // namespace varnotel
