// The message for a failed save of the currency table, the same wherever the table is saved.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "core/files/atomic_file.hpp"
#include "core/settings_merge.hpp"

namespace varnotel {

// Why a save failed, in French for the common reasons, as the system words it otherwise.
QString failedSaveReason(const WriteResult& result);

// "Impossible d'enregistrer les devises dans « path » : reason".
QString failedSaveText(const std::string& path, const WriteResult& result);

// The file at `path` stops being readable at `line`, and the change would have had to alter or
// move what lies from there, which the program keeps as it stands: nothing was saved.
QString unreadableRestText(const std::string& path, std::size_t line);

// Another program saved the file at `path` during each of the save's attempts: nothing was saved.
QString keptChangingText(const std::string& path);

// Why a save of edits into the settings file at `settingsPath` did not save them (empty for Saved),
// wherever the table is saved: the dialog, an update of the rates.
QString editsFailureText(const EditsResult& result, const std::string& settingsPath);

}  // namespace varnotel
