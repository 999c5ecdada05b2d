#include "core/settings_merge.hpp"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/files/file_identity.hpp"
#include "core/files/file_lock.hpp"
#include "core/files/joint_replace.hpp"
#include "core/files/utf8_path.hpp"
#include "core/number_text.hpp"
#include "core/settings_file.hpp"

namespace varnotel {

namespace {

bool isUsedRow(const CurrencyRow& row, std::int16_t index) { return index >= 1 && row.used(); }

// A used row of the file and whether an edit has claimed it.
struct Record {
  CurrencyRow row;
  std::int16_t index;
  const RecordEdit* edit = nullptr;
};

// Whether the two rows read back alike from the file: the same flag, name and decimals lines and
// a rate of the same number (a typed "0.8" and a loaded 0,8 alike).
bool readBackAlike(const CurrencyRow& a, const CurrencyRow& b, std::string_view separator) {
  const auto linesA = recordLines(a, separator);
  const auto linesB = recordLines(b, separator);
  if (!std::equal(linesA.begin(), linesA.end() - 1, linesB.begin())) return false;
  return linesA.back() == linesB.back() ||
         (rateReadsBack(a.rate, separator) && rateReadsBack(b.rate, separator) &&
          parseNumber(a.rate, separator) == parseNumber(b.rate, separator));
}

// The unclaimed record that reads back as `row`, the one in the edit's own row first.
Record* findRecord(std::vector<Record>& records, const CurrencyRow& row, std::int16_t index,
                   std::string_view separator) {
  Record* found = nullptr;
  for (Record& record : records) {
    if (record.edit != nullptr || !readBackAlike(record.row, row, separator)) continue;
    if (record.index == index) return &record;
    if (found == nullptr) found = &record;
  }
  return found;
}

// The record an edit replaces or deletes: the one it was read from, or else one that already
// holds what the edit makes of it (only where the edit keeps a record: a deleted record that is
// gone is another program's change).
Record* editedRecord(std::vector<Record>& records, const RecordEdit& edit, std::string_view separator) {
  if (Record* record = findRecord(records, *edit.before, edit.row, separator)) return record;
  if (edit.after && edit.after->used()) return findRecord(records, *edit.after, edit.row, separator);
  return nullptr;
}

bool keepsRecord(const std::optional<CurrencyRow>& row) { return row && row->used(); }

}  // namespace

std::optional<RecordEdit> recordEdit(const CurrencyRow& loaded, const CurrencyRow& edited, std::int16_t row,
                                     std::string_view separator) {
  const bool wasUsed = isUsedRow(loaded, row);
  const bool isUsed = isUsedRow(edited, row);
  if (!wasUsed && !isUsed) return std::nullopt;
  if (wasUsed && isUsed && recordLines(loaded, separator) == recordLines(edited, separator))
    return std::nullopt;
  RecordEdit edit;
  if (wasUsed) edit.before = loaded;
  if (isUsed) edit.after = edited;
  edit.row = row;
  return edit;
}

std::vector<RecordEdit> recordEdits(const CALC& loaded, const CALC& edited) {
  std::vector<RecordEdit> edits;
  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    const auto row = static_cast<std::int16_t>(r);
    if (auto edit = recordEdit(loaded.table[r], edited.table[r], row, edited.decimalSeparator))
      edits.push_back(std::move(*edit));
  }
  return edits;
}

EditsOutcome applyRecordEdits(CALC& file, const std::vector<RecordEdit>& edits, const UnreadRest* rest,
                              std::string* restText) {
  const std::string_view separator = file.decimalSeparator;
  // The rows from the rest's record on are the rest's: none of them is written from the table.
  const std::size_t rowsEnd = rest != nullptr ? static_cast<std::size_t>(rest->row) : kRows;
  std::vector<Record> records;
  for (std::size_t r = kFirstUserRow; r < rowsEnd; ++r) {
    const auto index = static_cast<std::int16_t>(r);
    if (file.isUsed(index)) records.push_back({file.table[r], index});
  }
  // An edit of the rest's own record, shown in its row: it takes that record's four lines.
  const RecordEdit* restEdit = nullptr;
  std::vector<CurrencyRow> added;
  for (const RecordEdit& edit : edits) {
    if (edit.before && edit.before->used()) {
      Record* record = editedRecord(records, edit, separator);
      if (record == nullptr && rest != nullptr && restEdit == nullptr && edit.confirmed &&
          edit.row == rest->row && rest->recordBytes > 0 && file.isUsed(rest->row) &&
          readBackAlike(*edit.before, file.table[static_cast<std::size_t>(rest->row)], separator)) {
        restEdit = &edit;
        continue;
      }
      // An edit that leaves the record as it was read (OK pressed on an unchanged row) needs no
      // record: whatever another program made of it stays.
      if (record == nullptr && keepsRecord(edit.after) && readBackAlike(*edit.before, *edit.after, separator))
        continue;
      if (record == nullptr) return rest != nullptr ? EditsOutcome::Unreadable : EditsOutcome::RecordChanged;
      record->edit = &edit;
    } else if (keepsRecord(edit.after)) {
      added.push_back(*edit.after);
    }
  }

  std::vector<CurrencyRow> merged;
  for (const Record& record : records) {
    if (record.edit == nullptr) {
      merged.push_back(record.row);
    } else if (keepsRecord(record.edit->after)) {
      merged.push_back(*record.edit->after);
    }
  }
  merged.insert(merged.end(), added.begin(), added.end());

  std::string after;
  std::size_t restPlaces = 0;
  if (rest != nullptr) {
    after = rest->bytes;
    restPlaces = rest->records;
    if (restEdit != nullptr) {
      after.erase(0, rest->recordBytes);
      --restPlaces;
      if (keepsRecord(restEdit->after)) {
        after.insert(0, recordText(*restEdit->after, separator));
        ++restPlaces;
      }
    }
  }
  // Records pushed beyond the 19th would be lost at the next load.
  if (merged.size() + restPlaces > kMaxRecords)
    return rest != nullptr ? EditsOutcome::Unreadable : EditsOutcome::TableFull;

  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    CurrencyRow& row = file.table[r];
    if (r - kFirstUserRow < merged.size()) {
      const CurrencyRow& from = merged[r - kFirstUserRow];
      row.flagIndex = from.flagIndex;
      row.currencyName = from.currencyName;
      row.decimals = from.decimals;
      row.rate = from.rate;
    } else {
      row.flagIndex = kUnusedFlag;
    }
  }
  if (restText != nullptr) *restText = std::move(after);
  return EditsOutcome::Saved;
}

MergedSettings mergedSettings(const CALC& file, const std::optional<UnreadRest>& rest,
                              const std::vector<RecordEdit>& edits) {
  CALC merged = file;
  std::string restText;
  EditsOutcome outcome = applyRecordEdits(merged, edits, rest ? &*rest : nullptr, &restText);
  // A rest that the read limit cut cannot be kept whole.
  if (outcome == EditsOutcome::Saved && rest && !rest->complete) outcome = EditsOutcome::Unreadable;
  if (outcome != EditsOutcome::Saved) return {outcome, rest ? rest->failedLine : 0, {}, {}};
  return {outcome, 0, settingsFileContent(merged) + restText, merged.table};
}

EditsResult lockFailure(const std::string& lockPath, std::error_code error) {
  std::error_code ignored;
  const bool taken = std::filesystem::exists(std::filesystem::symlink_status(utf8Path(lockPath), ignored));
  return {EditsOutcome::WriteFailed, WriteResult{error}, 0, taken ? lockPath : std::string(), {}};
}

EditsResult saveRecordEdits(const CALC& calc, const std::vector<RecordEdit>& edits,
                            const std::function<void()>& beforeCheck, const SavedBeside& beside) {
  const std::string lockPath = settingsLockPath(calc.settingsPath);
  const FileLock lock(lockPath, kSettingsLockPatience);
  if (!lock.held()) return lockFailure(lockPath, lock.error());
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    // Taken before the read, so that a save landing between the two is seen as a change too.
    const FileIdentity read = fileIdentity(calc.settingsPath);
    CALC file = calc;
    const std::optional<UnreadRest> rest = loadSettingsWithRest(file);
    const MergedSettings merged = mergedSettings(file, rest, edits);
    if (merged.outcome != EditsOutcome::Saved) return {merged.outcome, {}, merged.line, {}, {}};
    // The settings file listed last: checked right before the renames, and replaced first.
    std::vector<FileReplacement> files = beside ? beside(merged.table) : std::vector<FileReplacement>{};
    const std::size_t settings = files.size();
    files.push_back({calc.settingsPath, merged.content, [&] {
                       if (beforeCheck) beforeCheck();
                       return fileIdentity(calc.settingsPath) == read;
                     }});
    const JointReplaceResult written = replaceTogether(files);
    if (written.write.error == SaveRefusal::changedMeanwhile) continue;
    if (written.ok()) return {EditsOutcome::Saved, {}, 0, {}, {}};
    if (written.failed == settings) return {EditsOutcome::WriteFailed, written.write, 0, {}, {}};
    // A file beside: the settings file is replaced only when that file's rename alone failed.
    const EditsOutcome result = written.replaced > 0 ? EditsOutcome::Saved : EditsOutcome::WriteFailed;
    return {result, written.write, 0, {}, written.failed};
  }
  return {EditsOutcome::KeptChanging, {}, 0, {}, {}};
}

}  // namespace varnotel
