#include "ui/rates/rates_commands.hpp"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "core/files/regular_file.hpp"
#include "core/settings_merge.hpp"
#include "modules/module_loader.hpp"
#include "rates/history_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_update.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "ui/rates/rate_messages.hpp"
#include "ui/rates/rates_address.hpp"
#include "ui/rates/shipped_history.hpp"
#include "ui/save_failure.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {
namespace {

// One more byte than a document may have, so that a longer one is seen to be longer.
constexpr std::size_t kReadBytes = kRateDocumentLimit + 1;

// The local file of a drag that carries exactly one, or nothing.
std::optional<QString> draggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

// The names of the rows, as the table holds them without surrounding blanks.
QStringList rowNames(const CurrencyTable& table, const std::vector<int>& rows) {
  QStringList names;
  for (const int row : rows)
    names << QString::fromStdString(table[static_cast<std::size_t>(row)].currencyName).trimmed();
  return names;
}

}  // namespace

RatesCommands::RatesCommands(CALC& calc, QWidget* window, std::function<void()> reload)
    : QObject(window),
      calc_(calc),
      window_(window),
      reload_(std::move(reload)),
      history_(shippedHistoryPath(), calc.settingsPath) {
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
}

RatesCommands::~RatesCommands() {
  if (updating()) QApplication::restoreOverrideCursor();
}

void RatesCommands::update() {
  if (updating()) return;
  const std::optional<QUrl> url = ratesAddress();
  if (!url) {
    tell(updateTitle(), badAddressText(ratesAddressText()), true);
    return;
  }
  if (!loadFetcher()) return;
  const bool started =
      fetcher_->fetch({*url, kReadBytes, kFetchTimeLimit},
                      [this, url = *url](const FetchResult& result) { fetched(result, url); });
  if (started) QApplication::setOverrideCursor(Qt::BusyCursor);
}

bool RatesCommands::loadFetcher() {
  if (fetcher_) return true;
  QString error;
  if (auto* module = loadModule<NetworkModule>(QString::fromLatin1(kNetworkModuleName), error)) {
    fetcher_ = module->createFetcher();
    return true;
  }
  tell(updateTitle(), missingModuleText(updateTitle(), error), true);
  return false;
}

void RatesCommands::fetched(const FetchResult& result, const QUrl& url) {
  QApplication::restoreOverrideCursor();
  if (result.error != FetchError::None) {
    tell(updateTitle(), fetchFailureText(result, url), true);
    return;
  }
  apply(result.body, updateTitle());
}

void RatesCommands::importFromDialog() {
  const QString path = QFileDialog::getOpenFileName(
      window_, importTitle(), QString(),
      QCoreApplication::translate("Calculator", "Taux de la BCE (*.xml *.csv);;Tous les fichiers (*)"));
  if (!path.isEmpty()) importFile(path);
}

void RatesCommands::importFile(const QString& path) {
  // Only a regular file is read, its type checked on the opened file: a named pipe or a device
  // could block or never end.
  const std::optional<std::string> bytes = readRegularFile(path.toStdString(), kReadBytes);
  if (!bytes) {
    tell(importTitle(), unreadableFileText(QDir::toNativeSeparators(path)), true);
    return;
  }
  apply(QByteArray::fromStdString(*bytes), importTitle());
}

void RatesCommands::apply(const QByteArray& document, const QString& title) {
  const int today = currentDay();
  const RateDays read = readRateDays(document, today);
  if (read.error != RateReadError::None) {
    tell(title, readFailureText(readError(read.error, read.detail)), true);
    return;
  }
  // Every day the document holds is kept, whether or not the table takes its newest day.
  const WriteResult learned = history_.learn(read.days, today);
  QString notes;
  if (read.skipped > 0) notes += QLatin1Char('\n') + skippedDaysText(read.skipped);
  if (!learned.ok) notes += QLatin1Char('\n') + historyNotSavedText(historyPath(calc_.settingsPath), learned);
  const RateDocument newest = *read.days.day(read.days.newest());
  CALC changed = calc_;
  const RateChanges changes = applyRates(changed.table, newest);
  if (changes.updated.empty()) {
    tell(title, noMatchText(newest.date) + notes, !learned.ok);
    return;
  }
  // Only the records whose rate changes are rewritten, under the lock, into the file as it
  // stands, so what another program saved meanwhile is kept.
  const EditsResult saved = saveRecordEdits(calc_, recordEdits(calc_, changed));
  if (saved.outcome == EditsOutcome::WriteFailed) {
    tell(title, failedSaveText(calc_.settingsPath, saved.write), true);
    return;
  }
  if (saved.outcome != EditsOutcome::Saved) {
    reload_();
    tell(title, changedElsewhereText(), true);
    return;
  }
  const std::string datePath = rateDatePath(calc_.settingsPath);
  const WriteResult dated = writeRateDate(datePath, newest.date);
  reload_();
  QString text = appliedText(newest.date, rowNames(changed.table, changes.updated),
                             rowNames(changed.table, changes.kept));
  if (!dated.ok) text += QLatin1Char('\n') + dateNotSavedText(datePath, dated);
  tell(title, text + notes, !dated.ok || !learned.ok);
}

void RatesCommands::tell(const QString& title, const QString& text, bool failed) {
  showMessage(window_, failed ? QMessageBox::Warning : QMessageBox::Information, title, text);
}

QString RatesCommands::dateLine() const {
  return varnotel::dateLine(readRateDate(rateDatePath(calc_.settingsPath)));
}

bool RatesCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (draggedFile(drag->mimeData())) drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<QString> path = draggedFile(drop->mimeData());
      if (!path) return true;
      drop->acceptProposedAction();
      // Imported once the drop has ended, so the program the file came from is not kept waiting.
      QTimer::singleShot(0, this, [this, file = *path] { importFile(file); });
      return true;
    }
    default:
      return false;
  }
}

}  // namespace varnotel
