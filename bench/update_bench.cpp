// The rate update's steps on a settings folder on disk: the commit of a day into 19 rows (the
// lock, the three files read, written beside them, flushed and renamed), and the look at the
// folder's files that the date line makes after every reload.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/currency_table.hpp"
#include "core/settings_file.hpp"
#include "rates/day_number.hpp"
#include "rates/update/folder_check.hpp"
#include "rates/update/settings_folder.hpp"
#include "rates/update/update_commit.hpp"
#include "rates/update/update_prepare.hpp"

namespace {

using namespace varnotel;

const char* const kCodes[] = {"USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK",
                              "CHF", "ISK", "NOK", "TRY", "AUD", "BRL", "CAD", "CNY", "HKD"};

std::filesystem::path freshFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "varnotel-update-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string table;
  for (int i = 0; i < 19; ++i)
    table += " 40 \r\n" + std::string(kCodes[i]) + "\r\n 2 \r\n 1." + std::to_string(i) + " \r\n";
  std::ofstream(folder / "varnotel.cnf", std::ios::binary) << table;
  return folder;
}

RateDocument day(int variant) {
  RateDocument document{"2024-06-28", {}};
  for (int i = 0; i < 19; ++i)
    document.rates.push_back({kCodes[i], "2." + std::to_string(i) + std::to_string(variant % 10)});
  return document;
}

void BM_CommitADayInto19Rows(benchmark::State& state) {
  const std::filesystem::path dir = freshFolder();
  const SettingsFolder folder((dir / "varnotel.cnf").string());
  int variant = 0;
  for (auto _ : state) {
    const PreparedUpdate prepared = prepareDay(folder, day(++variant), UpdateSource::Update);
    if (commitUpdate(folder, ".", prepared, false).outcome != CommitOutcome::Saved)
      state.SkipWithError("not saved");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitADayInto19Rows)->Unit(benchmark::kMillisecond);

void BM_FolderCheck(benchmark::State& state) {
  const std::filesystem::path dir = freshFolder();
  const SettingsFolder folder((dir / "varnotel.cnf").string());
  const PreparedUpdate prepared = prepareDay(folder, day(1), UpdateSource::Update);
  commitUpdate(folder, ".", prepared, false);
  std::string history = "Date,USD,GBP,\n";
  for (int d = 0; d < 7000; ++d) history += "2024-06-28,1.07,0.84,\n";  // the size of the ECB's history
  std::ofstream(folder.history, std::ios::binary) << history;
  CALC calc;
  calc.settingsPath = folder.settings;
  const SettingsLoad load = loadSettingsReporting(calc);
  for (auto _ : state) benchmark::DoNotOptimize(unreadFiles(folder, load, dayNumber(2024, 7, 1)));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FolderCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
