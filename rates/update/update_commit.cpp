#include "rates/update/update_commit.hpp"

#include <vector>

#include "core/files/file_identity.hpp"
#include "core/files/file_lock.hpp"
#include "core/files/joint_replace.hpp"
#include "core/settings_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_origins.hpp"

namespace varnotel {

namespace {

// Whether the rows' newest rates that the day would replace are newer than those the caller
// agreed to replace.
bool newerThanAgreed(const std::optional<std::string>& held, const PreparedUpdate& prepared, bool agreed) {
  if (!held) return false;
  if (!agreed || prepared.outcome != PrepareOutcome::Older || !prepared.heldDate) return true;
  return *held > *prepared.heldDate;
}

// The result of the three files' joint write: listed origins, date, settings, so that the
// settings file is checked last (right before the renames) and replaced first.
CommitResult written(CommitResult result, const JointReplaceResult& write, bool withSettings) {
  if (write.ok()) {
    result.outcome = CommitOutcome::Saved;
    return result;
  }
  constexpr UpdateFile kOrder[] = {UpdateFile::Origins, UpdateFile::Date, UpdateFile::Settings};
  if (kOrder[write.failed] == UpdateFile::Settings) {
    result.outcome = CommitOutcome::NotSaved;
    result.edits = {EditsOutcome::WriteFailed, write.write, 0, {}, {}};
    return result;
  }
  result.outcome = CommitOutcome::FileNotWritten;
  result.file = kOrder[write.failed];
  result.write = write.write;
  result.tableSaved = withSettings && write.replaced > 0;
  return result;
}

}  // namespace

CommitResult commitUpdate(const SettingsFolder& folder, std::string_view separator,
                          const PreparedUpdate& prepared, bool agreed) {
  CommitResult result;
  if (prepared.outcome == PrepareOutcome::Refused) return result;
  const FileLock lock(folder.lock, kSettingsLockPatience);
  if (!lock.held()) {
    result.outcome = CommitOutcome::NotSaved;
    result.edits = lockFailure(folder.lock, lock.error());
    return result;
  }
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    // Taken before the read, so that an editor's save landing between the two is seen as well.
    const FileIdentity read = fileIdentity(folder.settings);
    CALC file;
    file.settingsPath = folder.settings;
    file.decimalSeparator = std::string(separator);
    const std::optional<UnreadRest> rest = loadSettingsWithRest(file);
    const RateOrigins origins = readRateOrigins(folder.origins, folder.date);
    result.heldDate = newerHeldDate(file.table, prepared.day, origins);
    if (newerThanAgreed(result.heldDate, prepared, agreed)) {
      result.outcome = CommitOutcome::Older;
      return result;
    }
    CALC applied = file;
    result.changes = applyRates(applied.table, prepared.day, origins);
    result.table = applied.table;
    if (result.changes.empty()) {
      result.outcome = CommitOutcome::NoMatch;
      return result;
    }
    const std::vector<RecordEdit> edits = recordEdits(file, applied);
    const MergedSettings merged = mergedSettings(file, rest, edits);
    if (merged.outcome != EditsOutcome::Saved) {
      result.outcome = CommitOutcome::NotSaved;
      result.edits = {merged.outcome, {}, merged.line, {}, {}};
      return result;
    }
    std::vector<FileReplacement> files = {
        {folder.origins, originsText(withOtherNames(result.changes.origins, origins)), {}},
        {folder.date, rateDateText(prepared.day.date), {}},
    };
    // Rates that every row holds already leave the settings file as it is.
    const bool withSettings = !edits.empty();
    if (withSettings) {
      files.push_back(
          {folder.settings, merged.content, [&] { return fileIdentity(folder.settings) == read; }});
    }
    const JointReplaceResult write = replaceTogether(files);
    if (!write.ok() && write.write.error == SaveRefusal::changedMeanwhile) continue;
    return written(std::move(result), write, withSettings);
  }
  result.outcome = CommitOutcome::NotSaved;
  result.edits = {EditsOutcome::KeptChanging, {}, 0, {}, {}};
  return result;
}

}  // namespace varnotel
