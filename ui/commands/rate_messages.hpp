// The words the window uses to tell the user how an update or an import of rates went.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/files/atomic_file.hpp"
#include "modules/archive/zip_reader.hpp"
#include "modules/network/network_module.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_commit.hpp"
#include "rates/update/update_prepare.hpp"
#include "rates/update/update_source.hpp"

namespace varnotel {

// The title of a message about a rate update from `source`.
QString sourceTitle(UpdateSource source);
QString updateTitle();
QString importTitle();
QString dayRatesTitle();

// A result as the user is told it: the text, and whether it tells of a failure.
struct ResultText {
  QString text;
  bool failed = false;
};

// Why the document could not be fetched from `url`; nothing was changed.
QString fetchFailureText(const FetchResult& result, const QUrl& url);

// Why the zip file was not used; nothing was changed.
QString zipFailureText(ZipError error);

// Added to the result when the history file at `path` could not be written.
QString historyNotSavedText(const std::string& path, const WriteResult& result);

// VARNOTEL_RATES_URL holds `address`, which is not an http or https address.
QString badAddressText(const QString& address);

// The file at `path` could not be read.
QString unreadableFileText(const QString& path);

// The first step's outcome: why the document was refused (nothing was changed); nothing to say
// when it is ready; the question when it is older than rates the rows hold.
QString preparedText(const PreparedUpdate& prepared);

// What the first step adds to the result: the days left out, and how the kept history took the
// document's days (its file named from `folder`).
ResultText learnedText(const PreparedUpdate& prepared, const SettingsFolder& folder);

// The second step's outcome: the rates saved, with the changed rows, their old and new rates
// (in the user's decimal `separator`) and apart the fixed ones, those the document lacks and
// those it no longer gives; or why nothing was saved. Older is the question, asked again.
ResultText committedText(const CommitResult& committed, const PreparedUpdate& prepared,
                         const SettingsFolder& folder, const std::string& separator);

// A file of the folder that could not be written, named by what it holds.
QString fileNotSavedText(UpdateFile file, const SettingsFolder& folder, const WriteResult& result);

// Where a row's rate comes from, the tool tip of its name.
QString originText(const RateOrigin& origin);

// The context menu's first line, "Taux BCE du 28/06/2024"; empty without a date.
QString dateLine(const std::optional<std::string>& isoDate);

// The day `isoDate` gives no currency of the table a rate: nothing was changed.
QString noMatchText(const std::string& isoDate);

}  // namespace varnotel
