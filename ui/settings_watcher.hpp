// Notices when another program (a second instance, an editor) changes the settings file.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "core/currency_table.hpp"

namespace varnotel {

// Watches the settings file's folder, where a save by rename shows up (a watch on the file
// alone ends when a rename replaces it), and the file itself, where a write in place does.
// Once the changes have settled it loads the file into a copy of the table and signals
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
  void noticeChange();
  void compare();

  const CALC& calc_;
  QString file_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
};

}  // namespace varnotel
