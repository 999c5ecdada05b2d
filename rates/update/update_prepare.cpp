#include "rates/update/update_prepare.hpp"

#include <utility>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "rates/rate_origins.hpp"
#include "rates/rate_update.hpp"

namespace varnotel {

namespace {

// Whether the rows of the settings file hold rates newer than the day. Each file is replaced
// whole by its writers, so the reads need no lock; the commit asks again under it.
PreparedUpdate compared(const SettingsFolder& folder, PreparedUpdate prepared) {
  CALC file;
  file.settingsPath = folder.settings;
  loadSettings(file);
  prepared.heldDate = newerHeldDate(file.table, prepared.day, readRateOrigins(folder.origins, folder.date));
  prepared.outcome = prepared.heldDate ? PrepareOutcome::Older : PrepareOutcome::Ready;
  return prepared;
}

}  // namespace

PreparedUpdate prepareDocument(const SettingsFolder& folder, HistoryStore& history,
                               const DocumentReader& read, std::string_view bytes, UpdateSource source,
                               int today) {
  PreparedUpdate prepared;
  prepared.source = source;
  RateDays days = read(bytes, today);
  if (days.error != RateReadError::None) {
    prepared.error = days.error;
    prepared.detail = std::move(days.detail);
    return prepared;
  }
  prepared.skippedDays = days.skipped;
  // Every day the document holds is kept, whether or not the table takes its newest day.
  prepared.history = history.learn(days.days, today);
  prepared.day = *days.days.day(days.days.newest());
  return compared(folder, std::move(prepared));
}

PreparedUpdate prepareDay(const SettingsFolder& folder, const RateDocument& day, UpdateSource source) {
  PreparedUpdate prepared;
  prepared.source = source;
  prepared.day = day;
  return compared(folder, std::move(prepared));
}

}  // namespace varnotel
