#include "ui/services/automatic_update.hpp"

#include <QApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>
#include <string>

#include "core/files/file_lock.hpp"
#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/ecb_calendar.hpp"
#include "rates/options_file.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "ui/commands/rates_commands.hpp"

namespace varnotel {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// How long the check waits for another program's save of the settings file.
constexpr milliseconds kLockPatience = kSettingsLockPatience;

seconds oneToTenMinutes() { return seconds{QRandomGenerator::global()->bounded(60, 601)}; }

}  // namespace

AutomaticUpdate::AutomaticUpdate(const CALC& calc, RatesCommands& rates, const Clock& clock, QObject* parent)
    : QObject(parent),
      calc_(calc),
      rates_(rates),
      clock_(clock),
      randomDelay_(oneToTenMinutes),
      metered_([this] { return rates_.metered(); }) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &AutomaticUpdate::wake);
  connect(&rates_, &RatesCommands::updateEnded, this, &AutomaticUpdate::updateEnded);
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
  if (metered_() == Metered::Yes) {
    planRetry();
    return;
  }
  // Set first: an update may end before the call returns.
  running_ = true;
  if (!rates_.updateQuietly()) {
    running_ = false;
    planRetry();
  }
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
  const std::optional<int> day = date ? dayNumber(*date) : std::nullopt;
  return day && ratesAge(calendarDay(*day), clock_.now()).stale;
}

// Current rates saved end the retries; anything else (a failure, no newer day, older rates left
// alone) is tried again later.
void AutomaticUpdate::updateEnded(UpdateSource source, const QString& savedDay) {
  if (source != UpdateSource::Automatic || !running_) return;
  running_ = false;
  const std::optional<int> day = dayNumber(savedDay.toStdString());
  if (day && !ratesAge(calendarDay(*day), clock_.now()).stale) {
    failures_ = 0;
    planNextPublication();
  } else {
    planRetry();
  }
}

void AutomaticUpdate::planNextPublication() {
  const std::chrono::sys_seconds now = clock_.now();
  plan(std::chrono::duration_cast<milliseconds>(nextPublication(now) - now + randomDelay_()));
}

void AutomaticUpdate::planRetry() {
  const std::size_t step = std::min(failures_, std::size(kRetries) - 1);
  ++failures_;
  plan(kRetries[step]);
}

void AutomaticUpdate::plan(milliseconds wait) {
  // A publication is at most a few days away.
  wait = std::clamp(wait, milliseconds{1000}, milliseconds{std::chrono::hours{24 * 7}});
  due_ = clock_.now() + std::chrono::ceil<seconds>(wait);
  sleep();
}

void AutomaticUpdate::sleep() {
  const milliseconds left = due_ - clock_.now();
  timer_.start(std::clamp(left, milliseconds{1000}, milliseconds{kWakeUp}));
}

void AutomaticUpdate::wake() {
  if (clock_.now() >= due_) {
    check();
  } else {
    sleep();
  }
}

milliseconds AutomaticUpdate::plannedWait() const { return due_ - clock_.now(); }

}  // namespace varnotel
