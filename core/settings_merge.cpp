#include "core/settings_merge.hpp"

#include <cstddef>
#include <string>

#include "core/files/file_lock.hpp"
#include "core/settings_file.hpp"

namespace varnotel {

namespace {

constexpr std::size_t kFirstUserRow = 1;
constexpr auto kRows = static_cast<std::size_t>(kRowCount);
constexpr std::size_t kMaxRecords = kRows - kFirstUserRow;

bool isUsedRow(const CurrencyRow& row, std::int16_t index) {
  return index >= 1 && row.flagIndex != kUnusedFlag;
}

// A used row of the file and whether an edit has claimed it.
struct Record {
  CurrencyRow row;
  std::int16_t index;
  const RecordEdit* edit = nullptr;
};

// The unclaimed record that `before` is written as, the one in the edit's own row first.
Record* findRecord(std::vector<Record>& records, const RecordEdit& edit, std::string_view separator) {
  const auto lines = recordLines(*edit.before, separator);
  Record* found = nullptr;
  for (Record& record : records) {
    if (record.edit != nullptr || recordLines(record.row, separator) != lines) continue;
    if (record.index == edit.row) return &record;
    if (found == nullptr) found = &record;
  }
  return found;
}

bool keepsRecord(const std::optional<CurrencyRow>& row) { return row && row->flagIndex != kUnusedFlag; }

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

EditsOutcome applyRecordEdits(CALC& file, const std::vector<RecordEdit>& edits) {
  std::vector<Record> records;
  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    const auto index = static_cast<std::int16_t>(r);
    if (file.isUsed(index)) records.push_back({file.table[r], index});
  }
  std::vector<CurrencyRow> added;
  for (const RecordEdit& edit : edits) {
    if (edit.before && edit.before->flagIndex != kUnusedFlag) {
      Record* record = findRecord(records, edit, file.decimalSeparator);
      if (record == nullptr) return EditsOutcome::RecordChanged;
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
  if (merged.size() > kMaxRecords) return EditsOutcome::TableFull;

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
  return EditsOutcome::Saved;
}

EditsResult saveRecordEdits(const CALC& calc, const std::vector<RecordEdit>& edits) {
  const FileLock lock(settingsLockPath(calc.settingsPath), kSettingsLockPatience);
  if (!lock.held())
    return {EditsOutcome::WriteFailed, WriteResult{false, lock.error(), lock.error().message()}};
  CALC file = calc;
  loadSettings(file);
  const EditsOutcome outcome = applyRecordEdits(file, edits);
  if (outcome != EditsOutcome::Saved) return {outcome, {}};
  WriteResult written = saveSettings(file);
  const EditsOutcome result = written.ok ? EditsOutcome::Saved : EditsOutcome::WriteFailed;
  return {result, std::move(written)};
}

}  // namespace varnotel
