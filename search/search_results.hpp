// The answers the desktop's searches get: a conversion read from the search's text, one result
// per converted line, with a title, the rate's day and origin beneath, and what to do when it is
// activated. Shared by GNOME Shell's search provider and KRunner's runner.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "rates/history_store.hpp"
#include "rates/update/settings_folder.hpp"

namespace varnotel {

struct SearchResult {
  QString id;           // names the conversion and its line, so that it can be answered again
  QString title;        // «250 GBP = 292,27 €»
  QString description;  // «1 EUR = 0,85538 GBP · Taux BCE du 06/07/2026»
  QString amount;       // «292,27»: the converted amount alone, for a clipboard
};

// What the window is asked to show for an activated result: an amount in a row of the table,
// or in the Euro row when its currency is not one of them.
struct WindowAmount {
  QString currency;  // the key of a row's name ("GBP"), or "EUR"
  QString amount;    // an amount text, "." as its decimal point
};

class SearchAnswers {
 public:
  // `shippedHistory`: the ECB's history CSV installed with the program; `today` the clock's day.
  SearchAnswers(SettingsFolder folder, std::string shippedHistory, int today);

  // The results of a search's text; none for a text that is no amount and currency. The table is
  // read again for each search, the history once, the first time a search needs it.
  std::vector<SearchResult> results(const QString& text);
  // The results that ids given earlier name, in their order; an id that no longer answers is left out.
  std::vector<SearchResult> results(const QStringList& ids);
  // The amount the window should show for a result, or for a search's text.
  std::optional<WindowAmount> windowAmount(const QString& idOrText);

 private:
  SettingsFolder folder_;
  HistoryStore history_;
  int today_;
};

}  // namespace varnotel
