#include "ui/widgets/file_name_icons.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

namespace varnotel {

QIcon FileNameIcons::icon(IconType type) const {
  return QApplication::style()->standardIcon(type == Folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

QIcon FileNameIcons::icon(const QFileInfo& info) const { return icon(info.isDir() ? Folder : File); }

QString FileNameIcons::type(const QFileInfo& info) const {
  if (info.isDir()) return QAbstractFileIconProvider::type(info);  // "Folder", without a read
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

}  // namespace varnotel
