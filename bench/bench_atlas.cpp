// The offline atlas over the whole GeoNames table: opening it, a name search as the person
// types, and the nearest-place search. Goals: each search under 2 ms, opening under 50 ms, the
// file under 60 MB (40 MB before the typo keys). The summary gives the worst search of all texts
// and this process's memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/best_times.h"
#include "bench/process_memory.h"
#include "services/atlas/atlas.h"

namespace {

using orbisca::bench::nanosecondsPer;
using orbisca::bench::statusMb;

const std::string& atlasFile() {
  static const std::string file = ORBISCA_ATLAS_FILE;
  return file;
}

// What people type: every keystroke of one name, short and common beginnings, narrowed texts,
// accents, alternate names, and nothing found.
const std::vector<std::string> kTyped = {
    "Bu", "Buc", "Bucha", "Bucharest", "Bucharest, Romania", "sa", "san", "lon", "Springfield",
    "Springfield, Illinois", "sao paulo", "München", "new y", "Saint", "saint martin de", "xq",
    "Sydney, Australia", "sa, Tuvalu", "ba, Fiji", "springfield, us", "paris, france",
    "s, uk", "san, Texas",
    // Other names, regions and countries as people write them, abbreviations, typos.
    "Bucur", "Wie", "Den H", "Lo", "Portland, Maine", "Vancouver, BC", "Köln, NRW",
    "Augsburg, Bayern", "Köln, Deutschland", "Seoul, Korea", "Fresno, CA", "Dayton OH",
    "Ft Worth", "Mt Vernon, NY", "St. Louis", "Amsterdan", "Budapesr", "Barcelonna",
    // Regions through translations and short forms; typos of a word of a longer name.
    "Sevilla, Andalucía", "Bilbao, País Vasco", "Nagoya, Aichi", "Frankfrut", "New Yrok",
    "St Petersbrug", "Rio de Janiero", "Buenos Airse",
};

// Texts no one means but anyone can type or paste: a letter and two parts after commas over
// letters, short parts and countries, a word with a part that names nothing, and long texts.
std::vector<std::string> awkwardTexts() {
  std::vector<std::string> texts;
  const char* parts[] = {"a", "b", "s", "ca", "ny", "ma", "de", "x"};
  const char* countries[] = {"france", "japan", "usa", "china", "germany", "brazil", "india"};
  for (char letter = 'a'; letter <= 'z'; ++letter)
    for (const char* part : parts)
      for (const char* country : countries)
        texts.push_back(std::string(1, letter) + ", " + part + ", " + country);
  for (const char* word : {"zhen", "sant", "berg", "stad", "ville", "wood", "saint martin de"})
    for (const char* tail : {", china, zz", ", zz", ", usa, zz", ", de, qq, zz"})
      texts.push_back(word + std::string(tail));
  std::string commas = "a", words, blanks, long130k;
  for (int i = 0; i < 16383; ++i) commas += ",a";
  for (int i = 0; i < 100; ++i) words += "a ";
  for (int i = 0; i < 60; ++i) blanks += "s, ";
  while (long130k.size() < 130000) long130k += "san jose, ca, usa ";
  texts.insert(texts.end(), {commas, words, blanks, long130k, std::string(200, 'a'),
                             std::string(5000, ','), "s s s s s s s s s s s s s s s s, s"});
  return texts;
}

// The slowest of the awkward texts, each timed as the best of a few runs.
std::pair<double, std::string> slowestAwkward(const services::Atlas& atlas) {
  std::pair<double, std::string> slowest{0, ""};
  for (const std::string& text : awkwardTexts()) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(atlas.search(text));
      best = std::min(best, std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start).count());
    }
    if (best > slowest.first) slowest = {best, text.size() > 40 ? text.substr(0, 40) + "..." : text};
  }
  return slowest;
}

std::unique_ptr<services::Atlas>& sharedAtlas() {
  static std::unique_ptr<services::Atlas> atlas = services::Atlas::open(atlasFile());
  return atlas;
}

void AtlasOpen(benchmark::State& state) {
  for (auto _ : state) {
    auto atlas = services::Atlas::open(atlasFile());
    if (!atlas) state.SkipWithError("no atlas");
    benchmark::DoNotOptimize(atlas);
  }
}
BENCHMARK(AtlasOpen)->Unit(benchmark::kMillisecond);

void AtlasSearch(benchmark::State& state) {
  const auto& atlas = sharedAtlas();
  const std::string& text = kTyped[size_t(state.range(0))];
  state.SetLabel(text);
  if (!atlas) state.SkipWithError("no atlas");
  for (auto _ : state) benchmark::DoNotOptimize(atlas->search(text));
}
BENCHMARK(AtlasSearch)->DenseRange(0, int(kTyped.size()) - 1)->Unit(benchmark::kMicrosecond);

void AtlasNearest(benchmark::State& state) {
  const auto& atlas = sharedAtlas();
  if (!atlas) state.SkipWithError("no atlas");
  // Positions all over the globe, land and sea, the same every run.
  std::mt19937 random(1979);
  std::uniform_real_distribution<double> lng(-180, 180), z(-1, 1);
  std::vector<std::pair<double, double>> positions;
  for (int i = 0; i < 512; ++i) positions.emplace_back(lng(random), std::asin(z(random)) * 57.29578);
  size_t i = 0;
  for (auto _ : state) {
    const auto& [x, y] = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(atlas->nearest(x, y, 300));
  }
}
BENCHMARK(AtlasNearest)->Unit(benchmark::kMicrosecond);

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const double ms = run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit) / 1e6;
      const std::string name = run.run_name.function_name;
      if (name == "AtlasSearch" && ms > worstSearchMs) worstSearchMs = ms, worstText = run.report_label;
      if (name == "AtlasOpen") openMs = ms;
      if (name == "AtlasNearest") nearestMs = ms;
    }
  }
  double worstSearchMs = 0, openMs = 0, nearestMs = 0;
  std::string worstText;
};

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::error_code ec;
  const double fileMb = double(std::filesystem::file_size(atlasFile(), ec)) / 1e6;
  const size_t places = sharedAtlas() ? sharedAtlas()->placeCount() : 0;
  // The typo keys of the larger places' names take the file past 40 MB; 60 MB is its goal since.
  std::printf("\nAtlas %s: %zu places, %.1f MB (goal: under 60 MB with the typo keys) -- %s\n",
              atlasFile().c_str(), places, fileMb, verdict(!ec && fileMb < 60));
  std::printf("Opening: %.2f ms (goal: under 50 ms) -- %s\n", reporter.openMs,
              verdict(reporter.openMs < 50));
  std::printf("Name search, slowest of %zu texts (\"%s\"): %.3f ms (goal: under 2 ms) -- %s\n",
              kTyped.size(), reporter.worstText.c_str(), reporter.worstSearchMs,
              verdict(reporter.worstSearchMs < 2));
  if (sharedAtlas()) {
    const auto [ms, text] = slowestAwkward(*sharedAtlas());
    std::printf("Name search, slowest of %zu awkward texts (\"%s\"): %.3f ms (goal: under 2 ms) -- %s\n",
                awkwardTexts().size(), text.c_str(), ms, verdict(ms < 2));
  }
  std::printf("Nearest place, mean over the globe: %.3f ms (goal: under 2 ms) -- %s\n",
              reporter.nearestMs, verdict(reporter.nearestMs < 2));
  std::printf("Resident memory of this process with the atlas open: %.1f MB\n",
              statusMb("VmRSS:"));
  return 0;
}
