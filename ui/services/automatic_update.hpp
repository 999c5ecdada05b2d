// The automatic update of the rates, when the user turned it on: once the window is shown, when
// the rates are stale; then at each publication, with retries after a failure.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "modules/network/network_module.hpp"
#include "rates/options_file.hpp"
#include "rates/update/update_source.hpp"
#include "ui/services/clock.hpp"

namespace varnotel {

class RatesCommands;

class AutomaticUpdate : public QObject {
  Q_OBJECT

 public:
  // A delay added to each publication time, so that users do not all come at once.
  using RandomDelay = std::function<std::chrono::seconds()>;
  using MeteredCheck = std::function<Metered()>;

  // Waits between attempts after one that failed or brought no newer day: 30, 60, then 120 min.
  static constexpr std::chrono::minutes kRetries[] = {std::chrono::minutes{30}, std::chrono::minutes{60},
                                                      std::chrono::minutes{120}};
  // How often a check put off by a modal window looks again.
  static constexpr std::chrono::seconds kModalPause{2};
  // The longest the timer sleeps before it reads the clock again: a planned time is one of the
  // wall clock's, which a suspend or a change of the system's time moves against the timer's.
  static constexpr std::chrono::seconds kWakeUp{60};

  AutomaticUpdate(const CALC& calc, RatesCommands& rates, const Clock& clock, QObject* parent);

  // Test seams: the random delay (1 to 10 minutes) and the metered check (the network module's).
  void setRandomDelay(RandomDelay delay) { randomDelay_ = std::move(delay); }
  void setMeteredCheck(MeteredCheck check) { metered_ = std::move(check); }

  // Reads the choice from varnotel.ini and, when it is on, checks the rates at once. Called once
  // the window has been painted, so that the start never waits for it.
  void start();

  bool enabled() const { return enabled_; }
  // Why varnotel.ini did not read at the start (the update then stays off); fault None when it did.
  const OptionsUnread& optionsUnread() const { return optionsUnread_; }
  // Turns it on or off and keeps the choice in varnotel.ini; a failed write, or a file that does
  // not read and is left as it is, keeps it as it was.
  OptionsSave setEnabled(bool on);

  // The wait until the next check by the clock, while one is planned.
  bool planned() const { return timer_.isActive(); }
  std::chrono::milliseconds plannedWait() const;

 signals:
  void enabledChanged(bool on);

 private slots:
  // One step: fetches when the rates are stale, then plans the next step.
  void check();
  // The timer's end: the step once the clock has reached the planned time, else another wait.
  void wake();

 private:
  // Whether the rates of the settings file as it now stands are stale (no date: not stale).
  bool fileRatesStale() const;
  // An update this started has ended, having saved the rates of `savedDay` (none: it saved none).
  void updateEnded(UpdateSource source, const QString& savedDay);
  void planNextPublication();
  void planRetry();
  void plan(std::chrono::milliseconds wait);
  void sleep();

  const CALC& calc_;
  RatesCommands& rates_;
  const Clock& clock_;
  RandomDelay randomDelay_;
  MeteredCheck metered_;
  QTimer timer_;
  std::chrono::sys_seconds due_{};  // when the planned step is due, by the clock
  bool enabled_ = false;
  OptionsUnread optionsUnread_;
  bool running_ = false;      // an update this started has not ended
  std::size_t failures_ = 0;  // attempts since the last that brought current rates
};

}  // namespace varnotel
