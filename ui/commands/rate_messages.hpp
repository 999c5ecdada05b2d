// The words the window uses to tell the user how an update or an import of rates went.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>

#include "core/files/atomic_file.hpp"
#include "modules/archive/zip_reader.hpp"
#include "modules/network/network_module.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"

namespace varnotel {

// The titles of the two commands' messages.
QString updateTitle();
QString importTitle();
QString dayRatesTitle();

// Why the document could not be fetched from `url`; nothing was changed.
QString fetchFailureText(const FetchResult& result, const QUrl& url);

// Why the fetched or imported document was not used; nothing was changed.
QString readFailureText(const RateReadResult& result);

// Why the zip file was not used; nothing was changed.
QString zipFailureText(ZipError error);

// VARNOTEL_RATES_URL holds `address`, which is not an http or https address.
QString badAddressText(const QString& address);

// The file at `path` could not be read.
QString unreadableFileText(const QString& path);

// Another program changed the currencies the rates were to change: nothing was written.
QString changedElsewhereText();

// The rates of `isoDate` name no currency of the table: nothing was written.
QString noMatchText(const std::string& isoDate);

// What the rates of a day did to the rows, each list as the rows' names without blanks around.
struct AppliedRows {
  QStringList changed;  // "GBP 0,8406 → 0,8702": a new rate, the old one before it
  QStringList same;     // the document's rate was the one held
  QStringList fixed;    // legacy currencies at their fixed rate
  QStringList pegged;   // pegged currencies at their parity
  QStringList missing;  // names the document lacks
  QStringList stopped;  // an earlier document's rate that this one lacks
};

// "GBP 0,8406 → 0,8702".
QString changeLine(const QString& name, const QString& before, const QString& after);

// The rates of `isoDate` were saved: the changed rows with their old and new rates, then apart
// the fixed ones, those the document lacks and those it no longer gives.
QString appliedText(const std::string& isoDate, const AppliedRows& rows);

// The document's rates are older than some the rows hold: replace them anyway?
QString olderDocumentQuestion(const std::string& documentDate, const std::string& heldDate);

// Added to the result when days of a document were left out.
QString skippedDaysText(std::size_t count);

// Added to the result when the history file could not be written.
QString historyNotSavedText(const std::string& path, const WriteResult& result);

// Added to appliedText when the date file could not be written.
QString dateNotSavedText(const std::string& path, const WriteResult& result);

// Where a row's rate comes from, the tool tip of its name.
QString originText(const RateOrigin& origin);

// The context menu's first line, "Taux BCE du 28/06/2024"; empty without a date.
QString dateLine(const std::optional<std::string>& isoDate);

}  // namespace varnotel
