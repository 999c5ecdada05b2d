// The main window's rate commands: update from the network, import a file, a file dropped on it,
// the rates of a past day. Each document goes through the update's two steps in rates/update
// (prepareDocument, then commitUpdate); the window only asks the question of older rates, shows
// the outcome and reloads the table.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/currency_table.hpp"
#include "modules/network/network_module.hpp"
#include "rates/history_store.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_prepare.hpp"
#include "rates/update/update_source.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/services/clock.hpp"

class QByteArray;
class QMessageBox;
class QWidget;

namespace varnotel {

// The rates of a past day shown in the rows without being saved (a view).
struct DayView {
  RateDocument day;
  RateOrigins origins;  // where each used row's rate comes from while the view lasts
};

class RatesCommands : public QObject {
  Q_OBJECT

 public:
  // The commands for `window`, which then accepts a dropped file; `reload` reloads the table
  // and refreshes the rows after rates were saved. `clock` decides the day of the day rules.
  RatesCommands(CALC& calc, const Clock& clock, QWidget* window, std::function<void()> reload);
  ~RatesCommands() override;
  RatesCommands(const RatesCommands&) = delete;
  RatesCommands& operator=(const RatesCommands&) = delete;

  // Fetches the rates in the background (busy cursor meanwhile) and applies them; ignored while
  // an update runs. During a view it only ends the view, without the network.
  void update();
  // The automatic update's: without any message (success shows in the rows, a failure only
  // through updateFailed), older rates than those held left alone; a view ends first. False
  // when none started.
  bool updateQuietly();
  // Whether the connection is metered; loads the network module.
  Metered metered();
  // Asks for a rate file, then imports it.
  void importFromDialog();
  // Reads at most a rate document's limit of the file and applies it.
  void importFile(const QString& path);

  bool updating() const { return fetcher_ && fetcher_->busy(); }

  // Applies the rates of a past day from the history by the rules of an import: the question
  // when they are older than the rows' rates, the result message, the date and origin files.
  void applyDay(const RateDocument& day);
  // True while the rates in use are those of a past day chosen by applyDay; the next update
  // or import that saves rates ends it.
  bool showingPastDay() const { return pastDay_; }

  // Shows the rates of a past day in every row that day rates, the other rows keeping theirs,
  // and converts with them, writing nothing (a view; applyDay saves them): no question, the
  // window redraws on viewChanged. A view shown before ends first. False, with a message, when
  // the day rates no row: nothing changes then.
  bool viewDay(const RateDocument& day);
  // The view shown, if any.
  const std::optional<DayView>& view() const { return view_; }
  // Ends the view: the table is read again from the settings file. Nothing without a view.
  void endView();
  // The window read the table again from the settings file: a reload ends the view (another
  // program's save, the currency dialog, saved rates), while the load step of the clear key
  // keeps it and shows its rates again (`keepView`).
  void tableReloaded(bool keepView);

  // The days of rates the program holds, read on first use.
  HistoryStore& history() { return history_; }
  // Today's day number by the program's clock, for the history and the day rules.
  int today() const { return clock_.today(); }

 signals:
  // An update from the network started or ended.
  void busyChanged(bool busy);
  // An update from the network failed, for `reason`; or saved the rates.
  void updateFailed(const QString& reason);
  void updateSucceeded();
  // An update from the network (`source`: Update or Automatic) has ended, its question answered:
  // `savedDay` is the date of the rates it saved ("YYYY-MM-DD"), empty when it saved none.
  void updateEnded(UpdateSource source, const QString& savedDay);
  // A view was shown: the table's rates changed in memory, the window redraws from them.
  void viewChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool startUpdate(UpdateSource source);
  bool loadFetcher(UpdateSource source);
  void fetched(const FetchResult& result, const QUrl& url, UpdateSource source);
  // The document's two steps: prepared (read, its days learned), then committed once the
  // question of older rates, if any, has its answer.
  void apply(const QByteArray& document, UpdateSource source);
  void take(const PreparedUpdate& prepared);
  void commit(const PreparedUpdate& prepared, bool agreed);
  // The question of older rates than those of `prepared.heldDate`, asked once the typing pauses;
  // a yes commits them.
  void askOlder(const PreparedUpdate& prepared);
  // Runs `then` once no key has been typed in the window for kTypingPause.
  void whenTypingPauses(std::function<void()> then);
  bool typedKey(QObject* watched, QEvent* event);
  // The result: told to the date line when an update from the network failed (`reason`, the text
  // when empty), and unless the update is automatic shown in a window of its own that leaves the
  // keyboard to the main window.
  void report(UpdateSource source, const QString& text, bool failed, const QString& reason = {});
  void tell(const QString& title, const QString& text, bool failed);
  void ended(UpdateSource source, const std::string& savedDay = {});
  // Where the file dialog opens: the folder last used, else the download folder, else home.
  QString importFolder() const;

  static constexpr std::chrono::milliseconds kTypingPause{1000};

  CALC& calc_;
  const Clock& clock_;
  QWidget* window_;
  std::function<void()> reload_;
  NetworkModule* network_ = nullptr;      // loaded on the first update
  std::unique_ptr<RateFetcher> fetcher_;  // made by the network module on the first update
  const SettingsFolder folder_;           // the files beside the settings file
  HistoryStore history_;
  bool pastDay_ = false;          // the rates in use are those of a past day (applyDay)
  std::optional<DayView> view_;   // the past day shown without being saved (viewDay)
  QPointer<QMessageBox> result_;  // the last result shown, while it is open
  QElapsedTimer lastKey_;         // since the last key typed in the window
  QString lastFolder_;            // of the last imported file, in this run
};

}  // namespace varnotel
