// Saving one row as the currency dialog's OK and the currency picker's choice do: its record, its
// flag beyond the palette and the origin of a rate a document gave, decided and written in one
// holding of the settings lock, from what the files hold under it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "core/settings_merge.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

struct RowCommit {
  std::int16_t row = 0;
  CurrencyRow opened;   // the row as it was loaded, to find its record in the file
  CurrencyRow edited;   // what the row becomes, every field shown to the user; flagIndex -1 deletes it
  std::string ownFlag;  // its flag beyond the palette (flagIndex is then the European Union's
                        // entry), or empty
  // Where the edited rate comes from, for a rate the ECB's document gave; none leaves the origin
  // file as it is (a typed rate reads as typed, a fixed or pegged one by its name).
  std::optional<RateOrigin> origin;
};

enum class RowCommitOutcome {
  Saved,           // the settings file holds the row, the flag and origin files what goes with it
  NotSaved,        // the settings file could not take the row (`edits` says why): nothing was written
  FileNotWritten,  // the flag or the origin file (`file`) could not be written (`edits.write` says
                   // why): nothing was written, unless `tableSaved`
};

// A file a row's save writes besides the settings file.
enum class RowFile { Flags, Origins };

struct RowCommitResult {
  RowCommitOutcome outcome = RowCommitOutcome::Saved;
  EditsResult edits;
  RowFile file = RowFile::Flags;  // for FileNotWritten
  // For FileNotWritten: the settings file took the row all the same (the failure came at the very
  // rename, after the settings file's own).
  bool tableSaved = false;
};

// Takes the settings lock and merges the row's record into the settings file as it stands
// (saveRecordEdits: another program's records kept, a damaged rest kept byte for byte); in the
// same holding it sets or removes the row's entry in the flag file, leaving out the entries of
// names no saved row shows on the European Union's entry, and with an origin it writes every
// saved row's origin, the edited row's being `origin`, and keeps the entries of other names.
// The files that change are written together: one that cannot be written leaves all as they were.
// `separator` is the user's decimal separator, as the table's number form writes it.
RowCommitResult commitRow(const SettingsFolder& folder, std::string_view separator, const RowCommit& commit);

}  // namespace varnotel
