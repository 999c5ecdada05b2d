#include "rates/history_store.hpp"

#include <utility>

namespace varnotel {

const RateHistory& HistoryStore::history(int today) {
  if (loaded_) return history_;
  HistoryRead shipped = readHistoryFile(shippedPath_, today);
  const HistoryRead kept = readHistoryFile(keptPath_, today);
  history_ = std::move(shipped.history);
  history_.merge(kept.history);
  skipped_ = shipped.skipped + kept.skipped;
  loaded_ = true;
  return history_;
}

WriteResult HistoryStore::learn(const RateHistory& days, int today) {
  const HistorySave saved = mergeIntoHistoryFile(keptPath_, lockPath_, days, today);
  if (loaded_) history_.merge(saved.write.ok() ? saved.kept : days);
  return saved.write;
}

}  // namespace varnotel
