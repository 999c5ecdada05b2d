// The file dialog's icons and types told from the file's name alone, never from its content.
#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>

namespace varnotel {

// Qt's own provider tells a file's type by reading its first bytes, on the window's thread: a
// file such as /proc/kmsg then blocks the program for good. This one looks at the name (and
// whether the entry is a folder) only. Every entry gets one of two icons made once, on the
// window's thread: the style makes a new icon at each call, its pictures (16, 32 and 128 pixels,
// about 70 KB) decoded anew, and a folder of a thousand files cost some 160 MiB that way.
class FileNameIcons : public QAbstractFileIconProvider {
 public:
  FileNameIcons();

  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  QIcon folder_;
  QIcon file_;
};

}  // namespace varnotel
