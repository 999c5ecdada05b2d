#include "ui/widgets/file_name_icons.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

namespace varnotel {

FileNameIcons::FileNameIcons()
    : folder_(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      file_(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

QIcon FileNameIcons::icon(IconType type) const { return type == Folder ? folder_ : file_; }

QIcon FileNameIcons::icon(const QFileInfo& info) const { return info.isDir() ? folder_ : file_; }

QString FileNameIcons::type(const QFileInfo& info) const {
  if (info.isDir()) return QAbstractFileIconProvider::type(info);  // "Folder", without a read
  return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

}  // namespace varnotel
