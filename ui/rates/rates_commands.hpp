// The main window's rate commands: update from the network, import a file, a file dropped on it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/currency_table.hpp"
#include "modules/network/network_module.hpp"
#include "rates/history_store.hpp"

class QByteArray;
class QWidget;

namespace varnotel {

class RatesCommands : public QObject {
  Q_OBJECT

 public:
  // The commands for `window`, which then accepts a dropped file; `reload` reloads the table
  // and refreshes the rows after rates were saved.
  RatesCommands(CALC& calc, QWidget* window, std::function<void()> reload);
  ~RatesCommands() override;
  RatesCommands(const RatesCommands&) = delete;
  RatesCommands& operator=(const RatesCommands&) = delete;

  // Fetches the rates in the background (busy cursor meanwhile) and applies them; ignored while
  // an update runs.
  void update();
  // Asks for a rate file, then imports it.
  void importFromDialog();
  // Reads at most a rate document's limit of the file and applies it.
  void importFile(const QString& path);

  bool updating() const { return fetcher_ && fetcher_->busy(); }

  // The days of rates the program holds, read on first use.
  HistoryStore& history() { return history_; }

  // The context menu's first line: the date of the rates in use, empty without one.
  QString dateLine() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool loadFetcher();
  void fetched(const FetchResult& result, const QUrl& url);
  // Reads the document, keeps its days in the history, applies its newest day to a copy of the
  // table, saves, writes the date, reloads.
  void apply(const QByteArray& document, const QString& title);
  void tell(const QString& title, const QString& text, bool failed);

  CALC& calc_;
  QWidget* window_;
  std::function<void()> reload_;
  std::unique_ptr<RateFetcher> fetcher_;  // made by the network module on the first update
  HistoryStore history_;
};

}  // namespace varnotel
