// The file dialog's icons and types told from the file's name alone, never from its content.
#pragma once

#include <QAbstractFileIconProvider>

namespace varnotel {

// Qt's own provider tells a file's type by reading its first bytes, on the window's thread: a
// file such as /proc/kmsg then blocks the program for good. This one looks at the name (and
// whether the entry is a folder) only.
class FileNameIcons : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace varnotel
