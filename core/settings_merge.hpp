// Saving edits of single records into the settings file as it stands on disk, so that changes
// another program made to the other records meanwhile are kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "core/files/joint_replace.hpp"
#include "core/settings_file.hpp"

namespace varnotel {

// One change to one record. `before` is the row as it was read from the file (none: a new record,
// added after the last one); `after` is what the record becomes (none: it is deleted). `row` is
// the row `before` was read into, which decides between identical records.
struct RecordEdit {
  std::optional<CurrencyRow> before;
  std::optional<CurrencyRow> after;
  std::int16_t row = 0;
  // Every field of `after` was shown to the user and confirmed (the dialog's OK): the edit may
  // replace a damaged record, whose row holds values the file does not.
  bool confirmed = false;
};

enum class EditsOutcome {
  Saved,          // the file holds every edit, and every other record as it stood
  RecordChanged,  // a record to replace or delete has changed or is gone: nothing was written
  TableFull,      // the new records would take the file beyond 19 records: nothing was written
  Unreadable,     // the file stops being readable at `line`, and an edit would have to change or
                  // move what lies from there: nothing was written
  KeptChanging,   // another program saved the file during each of the save's attempts (the
                  // check right before the rename found it changed): nothing was written
  WriteFailed,    // the file could not be locked or written: it is unchanged, `write` says why
};

// How many times a save reads, merges and writes again when the file changed under it.
inline constexpr int kSaveAttempts = 3;

struct EditsResult {
  EditsOutcome outcome = EditsOutcome::Saved;
  WriteResult write;
  std::size_t line = 0;  // for Unreadable: the line at which the file stops being readable
  std::string lockPath;  // for WriteFailed: the lock file when it is the lock that failed
  // The file beside the settings file (its place in the list SavedBeside made) that could not be
  // written, as `write` says: for WriteFailed, nothing was written; for Saved, only its rename
  // failed, after the settings file's own. None: every file the save wrote was replaced, or it is
  // the settings file or its lock that failed.
  std::optional<std::size_t> beside;
};

// The edit that turns `loaded` (a row as read from the file, or an unused row) into `edited`;
// none when the two would be written alike.
std::optional<RecordEdit> recordEdit(const CurrencyRow& loaded, const CurrencyRow& edited, std::int16_t row,
                                     std::string_view separator);

// The edits that turn rows 1..19 of `loaded` into those of `edited`, for a caller that changed a
// copy of the table (several rates at once, say).
std::vector<RecordEdit> recordEdits(const CALC& loaded, const CALC& edited);

// Applies the edits to rows 1..19 of `file`, which hold the file as it was just loaded: a record
// is found by its four lines as the program writes them (so other blanks or the other decimal
// separator in a hand-edited file still match), replaced where it stands or left out, and new
// records follow the last one; the used rows are then closed up. No conflict arises where the
// record is gone but the file already holds what the edit would write (another instance saved the
// same change), nor where the edit leaves the record as it was read (another program's change of
// it then stays). With the `rest` a load could not read, only the rows before the rest's record
// are the table's: a confirmed edit of the rest's own record (whole, and shown in its row) takes
// that record's place, any other edit of a record not among the rows is Unreadable, and so is a change
// that would push records beyond the 19th; `restText` receives what is to follow the rows. On any
// outcome but Saved the rows are left as they were.
EditsOutcome applyRecordEdits(CALC& file, const std::vector<RecordEdit>& edits,
                              const UnreadRest* rest = nullptr, std::string* restText = nullptr);

// What the settings file is to hold once the edits are applied to `file`, the file as
// loadSettingsWithRest just loaded it with its `rest`: for Saved, the rows' records followed by the
// rest byte for byte (a rest the read limit cut short cannot be kept whole: Unreadable). `file`
// itself is not changed.
struct MergedSettings {
  EditsOutcome outcome = EditsOutcome::Saved;
  std::size_t line = 0;  // for Unreadable: the line at which the file stops being readable
  std::string content;   // for Saved
  CurrencyTable table;   // for Saved: the rows the content's records fill, closed up
};
MergedSettings mergedSettings(const CALC& file, const std::optional<UnreadRest>& rest,
                              const std::vector<RecordEdit>& edits);

// The outcome of a save that could not take the settings lock at `lockPath`: the lock file is
// named when something stands in its place (a folder, a link), and otherwise the settings file's
// folder is the one at fault (missing, read-only).
EditsResult lockFailure(const std::string& lockPath, std::error_code error);

// The files a save writes together with the settings file, in the same holding of its lock:
// made from the rows the save leaves in the file (MergedSettings::table) and from what those
// files hold under the lock. Only the files that change are listed.
using SavedBeside = std::function<std::vector<FileReplacement>(const CurrencyTable& saved)>;

// Under the settings lock: loads the file at calc.settingsPath into a copy of calc, applies the
// edits to it and writes it back, followed by what the load could not read of a damaged file,
// byte for byte, together with the files `beside` makes: a file that cannot be written is found
// before any is replaced (replaceTogether), and then none changes. `calc` itself is not changed;
// the caller reloads it. The lock keeps out the program's other instances but not an editor: the
// file's identity is taken at the read and checked right before the renames, and a file that
// changed meanwhile is read and merged again (kSaveAttempts in all). `beforeCheck` runs right
// before each check (tests stand another program's save there).
EditsResult saveRecordEdits(const CALC& calc, const std::vector<RecordEdit>& edits,
                            const std::function<void()>& beforeCheck = {}, const SavedBeside& beside = {});

}  // namespace varnotel
