// The first step of a rate update: the document read and checked, its days learned into the
// history, and what the rates the rows hold say about its newest day. Nothing of the table is
// written here; commitUpdate (update_commit.hpp) does that.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rates/history_file.hpp"
#include "rates/history_store.hpp"
#include "rates/rate_days.hpp"
#include "rates/rate_document.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_source.hpp"

namespace varnotel {

// Reads a document's bytes into its days, `today` being the clock's day number (the program's
// reader of XML and CSV lives in rates/xml).
using DocumentReader = std::function<RateDays(std::string_view bytes, int today)>;

enum class PrepareOutcome {
  Refused,  // the document is not used (`error`, `detail`): nothing was changed, not even the history
  Ready,    // `day` may be committed
  Older,    // `day` is older than rates the rows hold (`heldDate`): it is committed only when the user
            // agrees, and never by the automatic update
};

struct PreparedUpdate {
  PrepareOutcome outcome = PrepareOutcome::Refused;
  UpdateSource source = UpdateSource::Update;
  RateReadError error = RateReadError::None;  // for Refused
  std::string detail;                         // for Refused: the reader's detail
  RateDocument day;                           // the newest day of the document, the one the table takes
  std::optional<std::string> heldDate;        // for Older: the newest date of the rates it would replace
  std::size_t skippedDays = 0;                // days of the document left out as unreadable or implausible
  HistoryMerge history;                       // how the kept history took the document's days
};

// Reads `bytes` with `read`, merges every day it holds into `history` (and its kept file beside
// the settings file), then compares its newest day with the rates of the settings file as it
// stands now.
PreparedUpdate prepareDocument(const SettingsFolder& folder, HistoryStore& history,
                               const DocumentReader& read, std::string_view bytes, UpdateSource source,
                               int today);

// The same for one day the history already holds (a past day): nothing to read or learn.
PreparedUpdate prepareDay(const SettingsFolder& folder, const RateDocument& day, UpdateSource source);

}  // namespace varnotel
