// The words for a file beside varnotel.cnf that does not read, named by what it holds.
#pragma once

#include <QString>

#include "rates/update/folder_check.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

// "Le fichier des devises « … » ne peut pas être lu : c’est un dossier."
QString unreadFileText(const UnreadFile& unread, const SettingsFolder& folder);

// The date line's short warning for `count` such files (one or more).
QString unreadFilesWarning(std::size_t count);

}  // namespace varnotel
