#include "rates/series_columns.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace varnotel {

namespace {

// The points of one column of a run, kept as they arrive.
class Column {
 public:
  void add(const SeriesPoint& point) {
    if (count_ == 0 || point.rate < lowest_.rate) lowest_ = point;
    if (count_ == 0 || point.rate > highest_.rate) highest_ = point;
    if (count_ == 0) first_ = point;
    last_ = point;
    ++count_;
  }

  // The column's points into `run`: all of them when there are two at most, else its lowest and
  // highest in day order, with the run's own first and last point where the column holds them.
  void flush(std::vector<SeriesPoint>& run, bool runStarts, bool runEnds) {
    if (count_ == 0) return;
    std::vector<SeriesPoint> kept{lowest_, highest_};
    if (count_ <= 2 || runStarts) kept.push_back(first_);
    if (count_ <= 2 || runEnds) kept.push_back(last_);
    std::sort(kept.begin(), kept.end(),
              [](const SeriesPoint& a, const SeriesPoint& b) { return a.day < b.day; });
    for (const SeriesPoint& point : kept) {
      if (run.empty() || run.back().day != point.day) run.push_back(point);
    }
    count_ = 0;
  }

 private:
  SeriesPoint lowest_;
  SeriesPoint highest_;
  SeriesPoint first_;
  SeriesPoint last_;
  int count_ = 0;
};

}  // namespace

std::vector<std::vector<SeriesPoint>> drawnRuns(std::span<const SeriesPoint> points, int first, int last,
                                                int columns) {
  std::vector<std::vector<SeriesPoint>> runs;
  if (last < first) return runs;
  const std::int64_t days = std::int64_t{last} - first + 1;
  const std::int64_t width = std::max(columns, 1);
  auto columnOf = [&](int day) { return (std::int64_t{day} - first) * width / days; };

  std::vector<SeriesPoint> run;
  Column column;
  std::int64_t current = -1;
  auto endRun = [&] {
    column.flush(run, run.empty(), true);
    if (!run.empty()) runs.push_back(std::move(run));
    run.clear();
    current = -1;
  };
  for (const SeriesPoint& point : points) {
    if (point.day < first || point.day > last) continue;
    if (std::isnan(point.rate)) {
      endRun();
      continue;
    }
    const std::int64_t at = columnOf(point.day);
    if (at != current) {
      column.flush(run, run.empty(), false);
      current = at;
    }
    column.add(point);
  }
  endRun();
  return runs;
}

}  // namespace varnotel
