// Notices when another program (a second instance, an editor) changes the settings file.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <string>

#include "core/currency_table.hpp"
#include "core/files/file_identity.hpp"

namespace varnotel {

// Watches the settings file's folder, where a save by rename shows up (a watch on the file
// alone ends when a rename replaces it), and the file itself, where a write in place does; a
// folder that is deleted is watched for again from the nearest folder above it that exists.
// A path Qt cannot name (a folder name that is not UTF-8) is polled every few seconds instead.
// Only changes of the settings file, its lock and its date file count: once none has come for
// a quiet period, and the file ends with a whole record (or a few more quiet periods have gone
// by without a change), it loads the file into a copy of the table and signals
// `changedElsewhere` only when that copy would be saved differently from the table: the
// program's own saves, which the window has reloaded already, and changes that leave every
// record as it reads (blanks, the other decimal separator) are ignored.
class SettingsWatcher : public QObject {
  Q_OBJECT

 public:
  SettingsWatcher(const CALC& calc, QObject* parent);

 signals:
  void changedElsewhere();

 private:
  using Identities = std::array<FileIdentity, 3>;

  Identities identities() const;
  void watch();
  void noticeChange();
  // The folder changed, or the poll's time came: watch again, and look at the files' identities.
  void noticeFolderChange();
  void compare();

  const CALC& calc_;
  std::array<std::string, 3> watchedFiles_;  // the settings file, its lock, its date file
  QString file_;
  QString folder_;
  QString ancestor_;  // the folder watched while the settings folder is gone
  QFileSystemWatcher watcher_;
  QTimer settle_;
  QTimer poll_;
  Identities identities_;
  int unfinishedChecks_ = 0;
  bool pollOnly_ = false;  // the path cannot go through Qt
};

}  // namespace varnotel
