// The words for what keeping a document's days in the history file did.
#pragma once

#include <QString>
#include <string>

#include "rates/history_file.hpp"

namespace varnotel {

// Why the history file at `path` was left as it is: it could not be read whole.
QString historyUnreadText(const std::string& path, const HistoryUnread& unread);

// A line to add to the result when the days could not be kept in the history file at `path`;
// empty when they were.
QString historyMergeText(const std::string& path, const HistoryMerge& merge);

}  // namespace varnotel
