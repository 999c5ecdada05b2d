// The race of an editor's save against the program's: in each trial the program saves an edit of
// one record while an editor (which takes no lock) saves, at a random moment around it, a change
// to another record by writing a file of its own and renaming it over the settings file. A trial
// loses the editor's change when the final file lacks it after the editor's rename came first:
// the program's merge of the older content replaced it. Prints the count of lost changes, the
// outcomes of the program's saves, and the width of the window that remains between the last
// check of the file's identity and the rename. It measures and prints; it never fails on a count.
//
//   build/release/bench/save_race/save_race [trials]      (2000 by default)
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/settings_file.hpp"
#include "core/settings_merge.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string record(int flag, const std::string& name, const std::string& rate) {
  std::string text(" ");
  text.append(std::to_string(flag)).append(" \r\n").append(name).append("\r\n 2 \r\n").append(rate);
  return text.append("\r\n");
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The editor's save: a file of its own, renamed over the settings file.
void editorSave(const fs::path& path, const std::string& content) {
  const fs::path own = path.string() + ".editor";
  writeFile(own, content);
  fs::rename(own, path);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace varnotel;
  const int trials = argc > 1 ? std::atoi(argv[1]) : 2000;
  const fs::path folder = fs::temp_directory_path() / ("varnotel-save-race-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path path = folder / kSettingsFileName;
  const std::string base = record(11, "FRF", " 6.55957 ") + record(8, "ESP", " 166.386 ");

  auto prepare = [&](CALC& loaded, CALC& edited) {
    writeFile(path, base);
    loaded = CALC{};
    loaded.settingsPath = path.string();
    loadSettings(loaded);
    edited = loaded;
    edited.table[2].currencyName = "ES";
  };

  // How long one save takes alone: the editor's moment is drawn over 1.5 times that.
  std::vector<double> alone;
  for (int i = 0; i < 50; ++i) {
    CALC loaded, edited;
    prepare(loaded, edited);
    const auto start = Clock::now();
    saveRecordEdits(loaded, recordEdits(loaded, edited));
    alone.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  const double saveMicros = median(alone);

  std::mt19937 random(20261225);
  std::uniform_real_distribution<double> moment(0, 1.5 * saveMicros);
  int lost = 0, saved = 0, keptChanging = 0, other = 0;
  for (int trial = 0; trial < trials; ++trial) {
    CALC loaded, edited;
    prepare(loaded, edited);
    std::string marker(" 7.");
    marker.append(std::to_string(trial)).append(" ");
    const std::string editors = record(11, "FRF", marker) + record(8, "ESP", " 166.386 ");
    const auto delay = std::chrono::duration<double, std::micro>(moment(random));
    std::atomic<bool> go{false};
    std::thread editor([&] {
      while (!go.load()) {
      }
      const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
      while (Clock::now() < until) {
      }
      editorSave(path, editors);
    });
    go = true;
    const EditsResult result = saveRecordEdits(loaded, recordEdits(loaded, edited));
    editor.join();
    const std::string final = contentOf(path);
    // The editor's rename came last when the file is exactly its content; otherwise the
    // program's save came last and must have merged the editor's change.
    if (final != editors && final.find(marker) == std::string::npos) ++lost;
    if (result.outcome == EditsOutcome::Saved) {
      ++saved;
    } else if (result.outcome == EditsOutcome::KeptChanging) {
      ++keptChanging;
    } else {
      ++other;
    }
  }

  // The window that remains: from the identity check (one stat) to the rename's end.
  std::vector<double> window;
  for (int i = 0; i < 2000; ++i) {
    writeFile(folder / "other", base);
    const auto start = Clock::now();
    struct stat status {};
    stat(path.c_str(), &status);
    fs::rename(folder / "other", path);
    window.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  fs::remove_all(folder);

  std::printf("one save alone: %.0f us (median of 50); editor's save drawn over 0..%.0f us\n", saveMicros,
              1.5 * saveMicros);
  std::printf(
      "%d trials: editor's change lost %d times; program's save: saved %d, refused after %d attempts %d, "
      "other %d\n",
      trials, lost, saved, kSaveAttempts, keptChanging, other);
  std::printf("remaining window (identity check to rename done): %.1f us median\n", median(window));
  return 0;
}
