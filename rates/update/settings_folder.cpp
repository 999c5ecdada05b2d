#include "rates/update/settings_folder.hpp"

#include "core/row_flags.hpp"
#include "core/settings_file.hpp"
#include "rates/history_file.hpp"
#include "rates/options_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_origins.hpp"

namespace varnotel {

SettingsFolder::SettingsFolder(std::string_view settingsPath)
    : settings(settingsPath),
      lock(settingsLockPath(settingsPath)),
      date(besideSettingsFile(settingsPath, kRateDateFileName)),
      origins(besideSettingsFile(settingsPath, kRateOriginsFileName)),
      history(besideSettingsFile(settingsPath, kHistoryFileName)),
      options(besideSettingsFile(settingsPath, kOptionsFileName)),
      flags(besideSettingsFile(settingsPath, kRowFlagsFileName)) {}

}  // namespace varnotel
