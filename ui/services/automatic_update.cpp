#include "ui/services/automatic_update.hpp"

#include <QApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>
#include <string>

#include "core/files/file_lock.hpp"
#include "core/settings_file.hpp"
#include "rates/ecb_calendar.hpp"
#include "rates/options_file.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/main_window/rates_date_line.hpp"

namespace varnotel {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// How long the check waits for another program's save of the settings file.
constexpr milliseconds kLockPatience = kSettingsLockPatience;

seconds oneToTenMinutes() { return seconds{QRandomGenerator::global()->bounded(60, 601)}; }

}  // namespace

AutomaticUpdate::AutomaticUpdate(const CALC& calc, RatesCommands& rates, RatesDateLine& line, QObject* parent)
    : QObject(parent),
      calc_(calc),
      rates_(rates),
      line_(line),
      randomDelay_(oneToTenMinutes),
      metered_([this] { return rates_.metered(); }) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AutomaticUpdate::check);
  connect(&rates_, &RatesCommands::busyChanged, this, &AutomaticUpdate::updateEnded);
}

void AutomaticUpdate::start() {
  const OptionsRead read = readOptions(SettingsFolder(calc_.settingsPath).options);
  enabled_ = read.options.automaticUpdate;
  optionsUnread_ = read.unread;
  emit enabledChanged(enabled_);
  if (enabled_) check();
}

OptionsSave AutomaticUpdate::setEnabled(bool on) {
  OptionsSave written = writeOptions(SettingsFolder(calc_.settingsPath).options, {on});
  if (written.outcome == OptionsSaveOutcome::Saved) {
    enabled_ = on;
    failures_ = 0;
    timer_.stop();
    if (on) check();
  }
  emit enabledChanged(enabled_);
  return written;
}

void AutomaticUpdate::check() {
  if (!enabled_) return;
  // Never under a dialog or a message the user is answering, nor beside an update running.
  if (QApplication::activeModalWidget() != nullptr || rates_.updating()) {
    plan(kModalPause);
    return;
  }
  // A past day chosen from the history stays until the user updates (F5) or starts again.
  if (!fileRatesStale() || rates_.showingPastDay()) {
    failures_ = 0;
    planNextPublication();
    return;
  }
  if (metered_() == Metered::Yes || !rates_.updateQuietly()) {
    planRetry();
    return;
  }
  running_ = true;
}

// Another program on the same folder may have updated meanwhile: its save is waited for, and the
// table and the origin file are read again from disk (the window takes them from its watcher).
bool AutomaticUpdate::fileRatesStale() const {
  const SettingsFolder folder(calc_.settingsPath);
  CALC file;
  std::optional<std::string> date;
  {
    const FileLock lock(folder.lock, kLockPatience);
    file.settingsPath = folder.settings;
    loadSettings(file);
    date = ratesDate(file.table, readRateOrigins(folder.origins, folder.date)).date;
  }
  const std::optional<std::chrono::sys_days> day = date ? rateDay(*date) : std::nullopt;
  return day && ratesAge(*day, line_.now()).stale;
}

void AutomaticUpdate::updateEnded(bool busy) {
  if (busy || !running_) return;
  running_ = false;
  line_.refresh();
  if (line_.stale()) {
    planRetry();
  } else {
    failures_ = 0;
    planNextPublication();
  }
}

void AutomaticUpdate::planNextPublication() {
  const std::chrono::sys_seconds now = line_.now();
  plan(std::chrono::duration_cast<milliseconds>(nextPublication(now) - now + randomDelay_()));
}

void AutomaticUpdate::planRetry() {
  const std::size_t step = std::min(failures_, std::size(kRetries) - 1);
  ++failures_;
  plan(kRetries[step]);
}

void AutomaticUpdate::plan(milliseconds wait) {
  // A timer holds at most about 24 days; a publication is at most a few days away.
  timer_.start(std::clamp(wait, milliseconds{1000}, milliseconds{std::chrono::hours{24 * 7}}));
}

}  // namespace varnotel
