// The message for a failed save of the currency table, the same wherever the table is saved.
#pragma once

#include <QString>
#include <string>

#include "core/files/atomic_file.hpp"

namespace varnotel {

// Why a save failed, in French for the common reasons, as the system words it otherwise.
QString failedSaveReason(const WriteResult& result);

// "Impossible d'enregistrer les devises dans « path » : reason".
QString failedSaveText(const std::string& path, const WriteResult& result);

}  // namespace varnotel
