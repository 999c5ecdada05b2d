#include "rates/history_store.hpp"

#include <utility>

namespace varnotel {

const RateHistory& HistoryStore::history(int today) {
  if (loaded_) return history_;
  HistoryFile shipped = readHistoryFile(shippedPath_, today);
  const HistoryFile kept = readHistoryFile(keptPath_, today);
  history_ = std::move(shipped.read.history);
  history_.merge(kept.read.history);
  skipped_ = shipped.read.skipped + kept.read.skipped;
  loaded_ = true;
  return history_;
}

HistoryMerge HistoryStore::learn(const RateHistory& days, int today) {
  HistoryMerge merge = mergeIntoHistoryFile(keptPath_, lockPath_, days, today);
  if (loaded_) history_.merge(merge.outcome == HistoryMergeOutcome::Merged ? merge.kept : days);
  return merge;
}

}  // namespace varnotel
