#include "ui/commands/rates_commands.hpp"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/files/regular_file.hpp"
#include "core/number_text.hpp"
#include "core/settings_file.hpp"
#include "core/settings_merge.hpp"
#include "modules/archive/archive_module.hpp"
#include "modules/module_loader.hpp"
#include "rates/history_file.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"
#include "rates/rate_update.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "ui/commands/history_messages.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/commands/shipped_history.hpp"
#include "ui/configuration/save_failure.hpp"
#include "ui/services/rates_address.hpp"
#include "ui/widgets/file_name_icons.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {
namespace {

// One more byte than a document may have, so that a longer one is seen to be longer.
constexpr std::size_t kReadBytes = kRateDocumentLimit + 1;

// A list of addresses longer than this is no drop of one file (a path is at most a few KB).
constexpr qsizetype kDroppedListLimit = qsizetype{64} * 1024;
// A path longer than this is shown as an ellipsis and its file name.
constexpr qsizetype kShownPathLength = 260;
constexpr qsizetype kShownNameLength = 120;

// The local file of a drag that carries exactly one, or nothing.
std::optional<QString> draggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  if (data->data(QStringLiteral("text/uri-list")).size() > kDroppedListLimit) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  return urls.front().toLocalFile();
}

// A path as a message shows it: whole when short, else an ellipsis and the file name (itself cut).
QString shownPath(const QString& path) {
  if (path.size() <= kShownPathLength) return path;
  QString name = QFileInfo(path).fileName();
  if (name.size() > kShownNameLength) name = name.left(kShownNameLength) + QChar(0x2026);
  return QString(QChar(0x2026)) + QDir::separator() + name;
}

// The name of a row, as the table holds it without surrounding blanks.
QString rowName(const CurrencyTable& table, int row) {
  return QString::fromStdString(table[static_cast<std::size_t>(row)].currencyName).trimmed();
}

// The origins just made, and those kept before of every other name (rows another program added).
RateOrigins mergedOrigins(const RateOrigins& made, const RateOrigins& before) {
  RateOrigins merged = made;
  for (const OriginEntry& entry : before.entries) {
    const bool known = std::any_of(made.entries.begin(), made.entries.end(),
                                   [&](const OriginEntry& e) { return e.name == entry.name; });
    if (!known) merged.entries.push_back(entry);
  }
  return merged;
}

}  // namespace

RatesCommands::RatesCommands(CALC& calc, QWidget* window, std::function<void()> reload)
    : QObject(window),
      calc_(calc),
      window_(window),
      reload_(std::move(reload)),
      folder_(calc.settingsPath),
      history_(shippedHistoryPath(), folder_.history, folder_.lock) {
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
  // Every key typed in the window, to let a question wait until the typing stops.
  qApp->installEventFilter(this);
}

RatesCommands::~RatesCommands() {
  if (updating()) QApplication::restoreOverrideCursor();
}

void RatesCommands::update() { startUpdate(false); }

bool RatesCommands::updateQuietly() { return startUpdate(true); }

bool RatesCommands::startUpdate(bool quiet) {
  if (updating()) return false;
  // The next update closes the result of the last one.
  if (result_) result_->close();
  const std::optional<QUrl> url = ratesAddress();
  if (!url) {
    report(updateTitle(), badAddressText(ratesAddressText()), true, quiet);
    return false;
  }
  if (!loadFetcher(quiet)) return false;
  const bool started =
      fetcher_->fetch({*url, kReadBytes, kFetchTimeLimit},
                      [this, url = *url, quiet](const FetchResult& result) { fetched(result, url, quiet); });
  if (!started) return false;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  emit busyChanged(true);
  return true;
}

Metered RatesCommands::metered() {
  if (!loadFetcher(true)) return Metered::Unknown;
  return network_->metered();
}

bool RatesCommands::loadFetcher(bool quiet) {
  if (fetcher_) return true;
  QString error;
  if (auto* module = loadModule<NetworkModule>(QString::fromLatin1(kNetworkModuleName), error)) {
    network_ = module;
    fetcher_ = module->createFetcher();
    return true;
  }
  report(updateTitle(), missingModuleText(updateTitle(), error), true, quiet);
  return false;
}

void RatesCommands::fetched(const FetchResult& result, const QUrl& url, bool quiet) {
  QApplication::restoreOverrideCursor();
  if (result.error != FetchError::None) {
    report(updateTitle(), fetchFailureText(result, url), true, quiet);
  } else {
    apply(result.body, updateTitle(), quiet);
  }
  emit busyChanged(false);
}

void RatesCommands::importFromDialog() {
  // Qt's own dialog (a native one would not take the icon provider), which tells types from names.
  FileNameIcons icons;
  QFileDialog dialog(
      window_, importTitle(), importFolder(),
      QCoreApplication::translate("Calculator", "Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons);
  dialog.setIconProvider(&icons);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  if (path.isEmpty()) return;
  lastFolder_ = QFileInfo(path).absolutePath();
  importFile(path);
}

QString RatesCommands::importFolder() const {
  if (!lastFolder_.isEmpty()) return lastFolder_;
  QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!downloads.isEmpty() && QFileInfo(downloads).isDir()) return downloads;
  return QDir::homePath();
}

void RatesCommands::importFile(const QString& path) {
  // Only a regular file is read, its type checked on the opened file: a named pipe or a device
  // could block or never end.
  const std::optional<std::string> bytes = readRegularFile(path.toStdString(), kReadBytes);
  if (!bytes) {
    tell(importTitle(), unreadableFileText(shownPath(QDir::toNativeSeparators(path))), true);
    return;
  }
  if (!looksLikeZip(*bytes)) {
    apply(QByteArray::fromStdString(*bytes), importTitle(), false);
    return;
  }
  // A zip is opened by the archive module, loaded the first time one is imported.
  QString error;
  auto* archive = loadModule<ArchiveModule>(QString::fromLatin1(kArchiveModuleName), error);
  if (archive == nullptr) {
    tell(importTitle(), missingModuleText(importTitle(), error), true);
    return;
  }
  const ZipRead unpacked =
      archive->readZip(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())));
  if (unpacked.error != ZipError::None) {
    tell(importTitle(), zipFailureText(unpacked.error), true);
    return;
  }
  apply(QByteArray::fromStdString(unpacked.document), importTitle(), false);
}

void RatesCommands::apply(const QByteArray& document, const QString& title, bool quiet) {
  const int today = currentDay();
  const RateDays read = readRateDays(document, today);
  if (read.error != RateReadError::None) {
    report(title, readFailureText(readError(read.error, read.detail)), true, quiet);
    return;
  }
  // Every day the document holds is kept, whether or not the table takes its newest day.
  const HistoryMerge learned = history_.learn(read.days, today);
  QString notes;
  if (read.skipped > 0) notes += QLatin1Char('\n') + skippedDaysText(read.skipped);
  const bool kept = learned.outcome == HistoryMergeOutcome::Merged;
  if (!kept) notes += QLatin1Char('\n') + historyMergeText(folder_.history, learned);
  take(*read.days.day(read.days.newest()), title, {notes, !kept, quiet});
}

void RatesCommands::applyDay(const RateDocument& day) { take(day, dayRatesTitle(), {}, true); }

void RatesCommands::take(const RateDocument& day, const QString& title, const Notes& notes, bool pastDay) {
  const RateOrigins origins = readRateOrigins(folder_.origins, folder_.date);
  const std::optional<std::string> newer = newerHeldDate(calc_.table, day, origins);
  if (!newer) {
    storeDay(day, title, notes, pastDay);
    return;
  }
  // Unasked, older rates never replace newer ones.
  if (notes.quiet) return;
  // The question waits until the user stops typing, so that keys meant for the window do not
  // answer it.
  whenTypingPauses([this, day, title, notes, pastDay, held = *newer] {
    if (askOlder(day.date, held)) storeDay(day, title, notes, pastDay);
  });
}

void RatesCommands::storeDay(const RateDocument& day, const QString& title, const Notes& notes,
                             bool pastDay) {
  // Set before the reload that store ends with, so that the window draws the day as it is.
  const bool before = pastDay_;
  pastDay_ = pastDay;
  if (!store(day, title, notes)) pastDay_ = before;
}

void RatesCommands::whenTypingPauses(std::function<void()> then) {
  const qint64 quiet = lastKey_.isValid() ? lastKey_.elapsed() : kTypingPause.count();
  if (quiet >= kTypingPause.count()) {
    then();
    return;
  }
  QTimer::singleShot(std::chrono::milliseconds(kTypingPause.count() - quiet), this,
                     [this, then = std::move(then)]() mutable { whenTypingPauses(std::move(then)); });
}

bool RatesCommands::askOlder(const std::string& documentDate, const std::string& heldDate) {
  return askYesNo(window_, importTitle(), olderDocumentQuestion(documentDate, heldDate));
}

bool RatesCommands::store(const RateDocument& day, const QString& title, const Notes& notes) {
  const RateOrigins origins = readRateOrigins(folder_.origins, folder_.date);
  CALC changed = calc_;
  const RateChanges changes = applyRates(changed.table, day, origins);
  if (changes.empty()) {
    report(title, noMatchText(day.date) + notes.text, notes.failed, notes.quiet);
    return false;
  }
  // Only the records whose rate changes are rewritten, under the lock, into the file as it
  // stands, so what another program saved meanwhile is kept.
  const EditsResult saved = saveRecordEdits(calc_, recordEdits(calc_, changed));
  if (saved.outcome == EditsOutcome::WriteFailed) {
    report(title, failedSaveText(saved.lockPath.empty() ? calc_.settingsPath : saved.lockPath, saved.write),
           true, notes.quiet);
    return false;
  }
  if (saved.outcome == EditsOutcome::Unreadable) {
    report(title, unreadableRestText(calc_.settingsPath, saved.line), true, notes.quiet);
    return false;
  }
  if (saved.outcome == EditsOutcome::KeptChanging) {
    report(title, keptChangingText(calc_.settingsPath), true, notes.quiet);
    return false;
  }
  if (saved.outcome != EditsOutcome::Saved) {
    reload_();
    report(title, changedElsewhereText(), true, notes.quiet);
    return false;
  }
  const WriteResult dated = writeRateDate(folder_.date, day.date);
  const WriteResult origined = writeRateOrigins(folder_.origins, mergedOrigins(changes.origins, origins));
  reload_();
  QString text = appliedText(day.date, appliedRows(changed.table, changes));
  if (!dated.ok()) text += QLatin1Char('\n') + dateNotSavedText(folder_.date, dated);
  if (!origined.ok()) {
    text += QLatin1Char('\n') + dateNotSavedText(folder_.origins, origined);
  }
  if (title == updateTitle()) emit updateSucceeded();
  report(title, text + notes.text, !dated.ok() || !origined.ok() || notes.failed, notes.quiet);
  return true;
}

AppliedRows RatesCommands::appliedRows(const CurrencyTable& table, const RateChanges& changes) const {
  AppliedRows rows;
  const std::string& separator = calc_.decimalSeparator;
  for (const RateChange& change : changes.updated) {
    const QString name = rowName(table, change.row);
    const QString before = QString::fromStdString(valueText(change.before, separator)).trimmed();
    const QString after = QString::fromStdString(numberText(change.after, separator));
    if (parseNumber(change.before, separator) == change.after) {
      rows.same << name;
    } else {
      rows.changed << changeLine(name, before, after);
    }
  }
  for (const int row : changes.fixed) rows.fixed << rowName(table, row);
  for (const int row : changes.pegged) rows.pegged << rowName(table, row);
  for (const int row : changes.missing) rows.missing << rowName(table, row);
  for (const int row : changes.stopped) rows.stopped << rowName(table, row);
  return rows;
}

void RatesCommands::report(const QString& title, const QString& text, bool failed, bool quiet) {
  if (failed && title == updateTitle()) emit updateFailed(text);
  if (!quiet) tell(title, text, failed);
}

void RatesCommands::tell(const QString& title, const QString& text, bool failed) {
  // Shown beside the window without taking the keyboard: the user may go on typing. The next
  // message replaces it.
  if (result_) result_->close();
  auto* box =
      new ProgramMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, title, text, window_);
  box->addOkButton();
  box->setWindowModality(Qt::NonModal);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setAttribute(Qt::WA_DeleteOnClose);
  result_ = box;
  box->show();
}

// The window's native window receives every key typed in it before any of its widgets.
bool RatesCommands::typedKey(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == window_->windowHandle()) lastKey_.start();
  return false;
}

QString RatesCommands::dateLine() const { return varnotel::dateLine(readRateDate(folder_.date)); }

bool RatesCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return typedKey(watched, event);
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
