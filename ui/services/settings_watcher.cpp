#include "ui/services/settings_watcher.hpp"

#include <QFileInfo>
#include <optional>
#include <utility>

#include "core/settings_file.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

namespace {

// A save is a few events (the temporary created, written, renamed) and an editor's write may be
// several: the comparison waits until none has come for this long.
constexpr int kSettleMilliseconds = 100;

// A file that does not end with a whole record is read again after each quiet period, this many
// times at most: then it is taken as it is (a file saved by hand without its last line end).
constexpr int kUnfinishedChecks = 10;

// How often a path that Qt cannot watch is looked at.
constexpr int kPollMilliseconds = 2000;

std::array<std::string, 5> watchedFiles(const SettingsFolder& folder) {
  return {folder.settings, folder.lock, folder.date, folder.origins, folder.flags};
}

QString parentFolder(const QString& folder) { return QFileInfo(folder).absolutePath(); }

}  // namespace

SettingsWatcher::SettingsWatcher(const CALC& calc, QObject* parent)
    : QObject(parent),
      calc_(calc),
      watchedFiles_(watchedFiles(SettingsFolder(calc.settingsPath))),
      file_(QFileInfo(QString::fromStdString(calc.settingsPath)).absoluteFilePath()),
      folder_(QFileInfo(file_).absolutePath()),
      identities_(identities()),
      compared_(identities_) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::compare);
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &SettingsWatcher::noticeFolderChange);
  // Qt holds paths as UTF-16 text: a path whose bytes are not UTF-8 would come back as another path.
  if (QString::fromStdString(calc.settingsPath).toStdString() != calc.settingsPath) {
    pollOnly_ = true;
    poll_.start();
    return;
  }
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SettingsWatcher::noticeFolderChange);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SettingsWatcher::noticeChange);
  watch();
}

SettingsWatcher::Identities SettingsWatcher::identities() const {
  Identities now;
  for (std::size_t i = 0; i < now.size(); ++i) now[i] = fileIdentity(watchedFiles_[i]);
  return now;
}

// Watches the folder, or while it is gone the nearest folder above it, and the file when it is
// there (a file that a rename has replaced is no longer watched; the new one is). The folder's
// own deletion is not always reported, so while it is gone a poll looks for it too.
void SettingsWatcher::watch() {
  if (pollOnly_) return;
  if (QFileInfo(folder_).isDir()) {
    if (!watcher_.directories().contains(folder_)) watcher_.addPath(folder_);
    if (!ancestor_.isEmpty()) watcher_.removePath(ancestor_);
    ancestor_.clear();
    poll_.stop();
  } else {
    // A watch on the deleted folder would not see the new one that takes its name.
    if (watcher_.directories().contains(folder_)) watcher_.removePath(folder_);
    if (watcher_.files().contains(file_)) watcher_.removePath(file_);
    if (!poll_.isActive()) poll_.start();
    QString above = parentFolder(folder_);
    while (!QFileInfo(above).isDir() && parentFolder(above) != above) above = parentFolder(above);
    if (above != ancestor_) {
      if (!ancestor_.isEmpty()) watcher_.removePath(ancestor_);
      ancestor_ = above;
      watcher_.addPath(ancestor_);
      // The folder may have come back before the watch above it began.
      if (QFileInfo(folder_).isDir()) watch();
    }
  }
  if (!watcher_.files().contains(file_) && QFileInfo::exists(file_)) watcher_.addPath(file_);
}

void SettingsWatcher::noticeChange() {
  watch();
  identities_ = identities();
  unfinishedChecks_ = 0;
  settle_.start();
}

// Another file of the folder changing (another program's own files) does not delay the reload.
void SettingsWatcher::noticeFolderChange() {
  watch();
  if (identities() != identities_) noticeChange();
}

void SettingsWatcher::compare() {
  watch();
  // Read once: what is looked at is what is loaded.
  std::optional<std::string> bytes = readSettingsBytes(calc_.settingsPath);
  if (bytes && !endsWithWholeRecord(*bytes) && ++unfinishedChecks_ < kUnfinishedChecks) {
    settle_.start();
    return;
  }
  unfinishedChecks_ = 0;
  const Identities now = identities();
  const bool dated = now[2] != compared_[2] || now[3] != compared_[3];
  const bool flagged = now[4] != compared_[4];
  compared_ = now;
  CALC onDisk = calc_;
  loadSettingsFromBytes(onDisk, std::move(bytes));
  // A reload draws the rates' origins and the flags anew too.
  if (settingsFileContent(onDisk) != settingsFileContent(calc_)) {
    emit changedElsewhere();
    return;
  }
  if (dated) emit ratesDatedElsewhere();
  if (flagged) emit flagsChangedElsewhere();
}

}  // namespace varnotel
