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
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/regular_file.hpp"
#include "modules/archive/archive_module.hpp"
#include "modules/module_loader.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_update.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_commit.hpp"
#include "rates/update/update_prepare.hpp"
#include "rates/xml/rate_document_reader.hpp"
#include "ui/commands/history_messages.hpp"
#include "ui/commands/rate_messages.hpp"
#include "ui/commands/shipped_history.hpp"
#include "ui/services/rates_address.hpp"
#include "ui/text_contexts.hpp"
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

// The program's reader of rate documents, XML or CSV.
RateDays readDocument(std::string_view bytes, int today) {
  return readRateDays(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), today);
}

std::string_view viewOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool fromNetwork(UpdateSource source) {
  return source == UpdateSource::Update || source == UpdateSource::Automatic;
}

}  // namespace

RatesCommands::RatesCommands(CALC& calc, const Clock& clock, QWidget* window, std::function<void()> reload)
    : QObject(window),
      calc_(calc),
      clock_(clock),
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

void RatesCommands::update() {
  if (view_) {
    endView();
    return;
  }
  startUpdate(UpdateSource::Update);
}

bool RatesCommands::updateQuietly() {
  endView();
  return startUpdate(UpdateSource::Automatic);
}

bool RatesCommands::viewDay(const RateDocument& day) {
  endView();
  // The day applied by the update's rules to the table in memory, from the rates it holds as read.
  CurrencyTable table = calc_.table;
  RateChanges changes = applyRates(table, day, readRateOrigins(folder_.origins, folder_.date));
  if (changes.empty()) {
    report(UpdateSource::PastDay, noMatchText(day.date), false);
    return false;
  }
  for (std::size_t r = 1; r < table.size(); ++r) calc_.table[r].rate = table[r].rate;
  view_ = DayView{day, std::move(changes.origins)};
  emit viewChanged();
  return true;
}

void RatesCommands::endView() {
  if (!view_) return;
  view_.reset();
  reload_();
}

void RatesCommands::tableReloaded(bool keepView) {
  if (!view_) return;
  if (!keepView) {
    view_.reset();
    return;
  }
  applyRates(calc_.table, view_->day, readRateOrigins(folder_.origins, folder_.date));
}

bool RatesCommands::startUpdate(UpdateSource source) {
  if (updating()) return false;
  // The next update closes the result of the last one.
  if (result_) result_->close();
  const std::optional<QUrl> url = ratesAddress();
  if (!url) {
    report(source, badAddressText(ratesAddressText()), true);
    return false;
  }
  if (!loadFetcher(source)) return false;
  const bool started = fetcher_->fetch(
      {*url, kReadBytes, kFetchTimeLimit},
      [this, url = *url, source](const FetchResult& result) { fetched(result, url, source); });
  if (!started) return false;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  emit busyChanged(true);
  return true;
}

Metered RatesCommands::metered() {
  if (!loadFetcher(UpdateSource::Automatic)) return Metered::Unknown;
  return network_->metered();
}

bool RatesCommands::loadFetcher(UpdateSource source) {
  if (fetcher_) return true;
  network_ = loadModuleFor<NetworkModule>(
      kNetworkModuleName, updateTitle(), [this, source](const QString& text) { report(source, text, true); });
  if (network_ == nullptr) return false;
  fetcher_ = network_->createFetcher();
  return true;
}

void RatesCommands::fetched(const FetchResult& result, const QUrl& url, UpdateSource source) {
  QApplication::restoreOverrideCursor();
  if (result.error != FetchError::None) {
    report(source, fetchFailureText(result, url), true);
  } else {
    apply(result.body, source);
  }
  emit busyChanged(false);
  // An update waiting for the answer to its question ends once it is answered.
  if (result.error != FetchError::None) ended(source);
}

void RatesCommands::importFromDialog() {
  // Qt's own dialog (a native one would not take the icon provider), which tells types from names.
  FileNameIcons icons;
  QFileDialog dialog(window_, importTitle(), importFolder(),
                     CalculatorText::tr("Taux de la BCE (*.xml *.csv *.zip);;Tous les fichiers (*)"));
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
    report(UpdateSource::Import, unreadableFileText(shownPath(QDir::toNativeSeparators(path))), true);
    return;
  }
  if (!looksLikeZip(*bytes)) {
    apply(QByteArray::fromStdString(*bytes), UpdateSource::Import);
    return;
  }
  // A zip is opened by the archive module, loaded the first time one is imported.
  auto* archive =
      loadModuleFor<ArchiveModule>(kArchiveModuleName, importTitle(),
                                   [this](const QString& text) { report(UpdateSource::Import, text, true); });
  if (archive == nullptr) return;
  const ZipRead unpacked =
      archive->readZip(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())));
  if (unpacked.error != ZipError::None) {
    report(UpdateSource::Import, zipFailureText(unpacked.error), true);
    return;
  }
  apply(QByteArray::fromStdString(unpacked.document), UpdateSource::Import);
}

void RatesCommands::apply(const QByteArray& document, UpdateSource source) {
  take(prepareDocument(folder_, history_, readDocument, viewOf(document), source, today()));
}

void RatesCommands::applyDay(const RateDocument& day) {
  take(prepareDay(folder_, day, UpdateSource::PastDay));
}

void RatesCommands::take(const PreparedUpdate& prepared) {
  switch (prepared.outcome) {
    case PrepareOutcome::Refused:
      report(prepared.source, preparedText(prepared), true);
      ended(prepared.source);
      return;
    case PrepareOutcome::Ready:
      commit(prepared, false);
      return;
    case PrepareOutcome::Older:
      askOlder(prepared);
      return;
  }
}

void RatesCommands::askOlder(const PreparedUpdate& prepared) {
  // Unasked, older rates never replace newer ones; only a failure of the history is told.
  if (prepared.source == UpdateSource::Automatic) {
    const ResultText notes = learnedText(prepared, folder_);
    if (notes.failed) report(prepared.source, notes.text.trimmed(), true);
    ended(prepared.source);
    return;
  }
  // The question waits until the user stops typing, so that keys meant for the window do not
  // answer it.
  whenTypingPauses([this, prepared] {
    if (askYesNo(window_, sourceTitle(prepared.source), preparedText(prepared))) {
      commit(prepared, true);
    } else {
      ended(prepared.source);
    }
  });
}

void RatesCommands::commit(const PreparedUpdate& prepared, bool agreed) {
  const CommitResult committed = commitUpdate(folder_, calc_.decimalSeparator, prepared, agreed);
  if (committed.outcome == CommitOutcome::Older) {
    // Another program saved newer rates than those the question named (or than any, unasked).
    PreparedUpdate older = prepared;
    older.outcome = PrepareOutcome::Older;
    older.heldDate = committed.heldDate;
    askOlder(older);
    return;
  }
  const bool saved = committed.outcome == CommitOutcome::Saved || committed.tableSaved;
  if (saved) {
    // Set before the reload, so that the window draws the day as it is.
    pastDay_ = prepared.source == UpdateSource::PastDay;
    reload_();
    if (fromNetwork(prepared.source)) emit updateSucceeded();
  }
  const ResultText result = committedText(committed, prepared, folder_, calc_.decimalSeparator);
  const ResultText notes = learnedText(prepared, folder_);
  // Rates saved beside a history that did not take the days: the date line tells the history's
  // failure alone (for the automatic update, which shows no message, it is all that is told).
  const QString reason = result.failed ? result.text + notes.text : notes.text.trimmed();
  report(prepared.source, result.text + notes.text, result.failed || notes.failed, reason);
  ended(prepared.source, saved ? prepared.day.date : std::string());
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

void RatesCommands::report(UpdateSource source, const QString& text, bool failed, const QString& reason) {
  if (failed && fromNetwork(source)) emit updateFailed(reason.isEmpty() ? text : reason);
  if (source != UpdateSource::Automatic) tell(sourceTitle(source), text, failed);
}

void RatesCommands::ended(UpdateSource source, const std::string& savedDay) {
  if (fromNetwork(source)) emit updateEnded(source, QString::fromStdString(savedDay));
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
