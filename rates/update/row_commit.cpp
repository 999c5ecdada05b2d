#include "rates/update/row_commit.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/files/joint_replace.hpp"
#include "core/flag_palette.hpp"
#include "core/number_text.hpp"
#include "core/row_flags.hpp"

namespace varnotel {
namespace {

// The flag file after the save: the edited row's entry set or taken out, and the entries of
// names no saved row shows on the European Union's entry left out.
RowFlags flagsAfter(RowFlags flags, const CurrencyTable& saved, const RowCommit& commit) {
  const bool own = commit.edited.used() && commit.edited.flagIndex == kEuropeanUnionFlag;
  flags = withRowFlag(std::move(flags), commit.edited.currencyName, own ? commit.ownFlag : std::string());
  std::erase_if(flags.entries, [&](const RowFlag& entry) {
    return std::none_of(std::next(saved.begin()), saved.end(), [&](const CurrencyRow& row) {
      return row.used() && row.flagIndex == kEuropeanUnionFlag && rowFlagKey(row.currencyName) == entry.name;
    });
  });
  return flags;
}

// Every saved row's origin as the held origins give it, the edited row's `origin`, then the held
// entries of other names: so a folder without an origin file keeps what its date file said.
RateOrigins originsAfter(const RateOrigins& held, const CurrencyTable& saved, const RowCommit& commit,
                         const RateOrigin& origin) {
  const std::string editedKey = originKey(commit.edited.currencyName);
  const double editedRate = parseNumber(commit.edited.rate, ".");
  RateOrigins made;
  for (std::size_t r = kFirstUserRow; r < kRows; ++r) {
    const CurrencyRow& row = saved[r];
    if (!row.used()) continue;
    const std::string key = originKey(row.currencyName);
    const double rate = parseNumber(row.rate, ".");
    const bool edited = key == editedKey && rate == editedRate;
    made.entries.push_back({key, rate, edited ? origin : originOf(held, row)});
  }
  return withOtherNames(made, held);
}

// The outcome of the save, whose files beside the settings file were `listed` in this order.
RowCommitResult resultOf(const EditsResult& edits, const std::vector<RowFile>& listed) {
  RowCommitResult result;
  result.edits = edits;
  if (edits.beside) {
    result.outcome = RowCommitOutcome::FileNotWritten;
    result.file = listed.at(*edits.beside);
    result.tableSaved = edits.outcome == EditsOutcome::Saved;
  } else {
    result.outcome =
        edits.outcome == EditsOutcome::Saved ? RowCommitOutcome::Saved : RowCommitOutcome::NotSaved;
  }
  return result;
}

}  // namespace

RowCommitResult commitRow(const SettingsFolder& folder, std::string_view separator, const RowCommit& commit) {
  std::vector<RecordEdit> edits;
  if (std::optional<RecordEdit> edit = recordEdit(commit.opened, commit.edited, commit.row, separator)) {
    // Every field was shown to the user and confirmed.
    edit->confirmed = true;
    edits.push_back(*edit);
  }
  CALC calc;
  calc.settingsPath = folder.settings;
  calc.decimalSeparator = std::string(separator);
  std::vector<RowFile> listed;
  const SavedBeside beside = [&](const CurrencyTable& saved) {
    listed.clear();
    std::vector<FileReplacement> files;
    if (commit.origin) {
      const RateOrigins held = readRateOrigins(folder.origins, folder.date);
      files.push_back({folder.origins, originsText(originsAfter(held, saved, commit, *commit.origin)), {}});
      listed.push_back(RowFile::Origins);
    }
    const RowFlags held = readRowFlags(folder.flags);
    const RowFlags after = flagsAfter(held, saved, commit);
    if (after != held) {
      files.push_back({folder.flags, rowFlagsText(after), {}});
      listed.push_back(RowFile::Flags);
    }
    return files;
  };
  return resultOf(saveRecordEdits(calc, edits, {}, beside), listed);
}

}  // namespace varnotel
