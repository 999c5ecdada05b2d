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
// Only changes of the settings file, its lock, its date, origin and flag files count: once none
// has come for a quiet period, and the file ends with a whole record (or a few more quiet periods
// have gone by without a change), it loads the bytes it read into a copy of the table and signals
// `changedElsewhere` only when that copy would be saved differently from the table: the
// program's own saves, which the window has reloaded already, and changes that leave every
// record as it reads (blanks, the other decimal separator) are ignored. A table that reads the
// same beside a date or origin file that changed signals `ratesDatedElsewhere`: the rows' rates
// are dated anew, nothing is reloaded; beside a flag file that changed, `flagsChangedElsewhere`:
// the rows' flags are drawn anew.
class SettingsWatcher : public QObject {
  Q_OBJECT

 public:
  SettingsWatcher(const CALC& calc, QObject* parent);

 signals:
  void changedElsewhere();
  void ratesDatedElsewhere();
  void flagsChangedElsewhere();

 private:
  // The settings file, its lock, its date file, its origin file, its flag file.
  using Identities = std::array<FileIdentity, 5>;

  Identities identities() const;
  void watch();
  void noticeChange();
  // The folder changed, or the poll's time came: watch again, and look at the files' identities.
  void noticeFolderChange();
  void compare();

  const CALC& calc_;
  std::array<std::string, 5> watchedFiles_;
  QString file_;
  QString folder_;
  QString ancestor_;  // the folder watched while the settings folder is gone
  QFileSystemWatcher watcher_;
  QTimer settle_;
  QTimer poll_;
  Identities identities_;
  Identities compared_;  // as they were at the last comparison
  int unfinishedChecks_ = 0;
  bool pollOnly_ = false;  // the path cannot go through Qt
};

}  // namespace varnotel
