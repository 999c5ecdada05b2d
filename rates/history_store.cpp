#include "rates/history_store.hpp"

#include <utility>

namespace varnotel {

const RateHistory& HistoryStore::history(int today) {
  if (loaded_ && today == readOn_) return history_;
  HistoryFile shipped = readHistoryFile(shippedPath_, today);
  const HistoryFile kept = readHistoryFile(keptPath_, today);
  history_ = std::move(shipped.read.history);
  history_.merge(kept.read.history);
  history_.merge(unkept_);
  skipped_ = shipped.read.skipped + kept.read.skipped;
  loaded_ = true;
  readOn_ = today;
  return history_;
}

HistoryMerge HistoryStore::learn(const RateHistory& days, int today) {
  HistoryMerge merge = mergeIntoHistoryFile(keptPath_, lockPath_, days, today);
  const bool kept = merge.outcome == HistoryMergeOutcome::Merged;
  if (!kept) unkept_.merge(days);
  if (loaded_) history_.merge(kept ? merge.kept : days);
  return merge;
}

}  // namespace varnotel
