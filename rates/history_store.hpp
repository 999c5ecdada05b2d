// The history the program answers from: the shipped history and the kept one beside the settings
// file, read together on first use and kept while the program runs.
#pragma once

#include <cstddef>
#include <string>

#include "rates/history_file.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

class HistoryStore {
 public:
  // `shippedPath`: the history CSV installed with the program; `keptPath`: the kept history beside
  // the settings file, merged under the settings lock at `lockPath`.
  HistoryStore(std::string shippedPath, std::string keptPath, std::string lockPath)
      : shippedPath_(std::move(shippedPath)),
        keptPath_(std::move(keptPath)),
        lockPath_(std::move(lockPath)) {}

  // Both files read the first time (the kept days winning), then the days held in memory; read
  // again when `today` is another day than that of the last read, since which days are plausible
  // (none after tomorrow) follows the clock.
  const RateHistory& history(int today);
  bool loaded() const { return loaded_; }
  // The damaged lines of both files left out at the first read.
  std::size_t skipped() const { return skipped_; }

  // Merges the days into the kept file (under the settings lock, atomically, never into a file
  // that does not read whole) and, once the history has been read, into the days held.
  HistoryMerge learn(const RateHistory& days, int today);

 private:
  std::string shippedPath_;
  std::string keptPath_;
  std::string lockPath_;
  RateHistory history_;
  RateHistory unkept_;  // days learned that the kept file did not take, held for the next read
  std::size_t skipped_ = 0;
  bool loaded_ = false;
  int readOn_ = 0;  // the day of the last read
};

}  // namespace varnotel
