#include "ui/settings_watcher.hpp"

#include <QFileInfo>

#include "core/settings_file.hpp"

namespace varnotel {

namespace {

// A save is a few events (the temporary created, written, renamed) and an editor's write may be
// several: the comparison waits until none has come for this long.
constexpr int kSettleMilliseconds = 100;

}  // namespace

SettingsWatcher::SettingsWatcher(const CALC& calc, QObject* parent)
    : QObject(parent),
      calc_(calc),
      file_(QFileInfo(QString::fromStdString(calc.settingsPath)).absoluteFilePath()) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::compare);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SettingsWatcher::noticeChange);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SettingsWatcher::noticeChange);
  watcher_.addPath(QFileInfo(file_).absolutePath());
  if (QFileInfo::exists(file_)) watcher_.addPath(file_);
}

void SettingsWatcher::noticeChange() {
  // A file that a rename has replaced is no longer watched; the new one is.
  if (!watcher_.files().contains(file_) && QFileInfo::exists(file_)) watcher_.addPath(file_);
  settle_.start();
}

void SettingsWatcher::compare() {
  CALC onDisk = calc_;
  loadSettings(onDisk);
  if (settingsFileContent(onDisk) != settingsFileContent(calc_)) emit changedElsewhere();
}

}  // namespace varnotel
