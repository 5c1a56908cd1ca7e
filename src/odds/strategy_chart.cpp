#include "odds/strategy_chart.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "odds/chart_deals.h"
#include "odds/chart_search.h"
#include "odds/parallel_runs.h"

namespace dealwise {

namespace {

constexpr std::size_t kNowhere = SIZE_MAX;  // the position of a kind the chart leaves out

// A chart a player can keep in mind has about as many lines as published ones;
// a line is taken out only while the chart then gives up at most this share
// of best play's return (1 / 2,000 = 0.05 %).
constexpr std::size_t kMostLines = 35;
constexpr int64_t kMostGivenUpShare = 2000;

// Runs of neighbouring kinds of one family, each written as one line.
void WriteLines(const ChartDeals& sets, const ChartSearch& search, const HoldPatterns& patterns,
                const std::vector<bool>& active, const std::vector<Kind>& order,
                StrategyChart& chart) {
  std::vector<std::size_t> run_of(patterns.Kinds(), kNowhere);
  std::vector<std::vector<Kind>> runs;
  for (const Kind kind : order) {
    if (runs.empty() ||
        patterns.Pattern(runs.back().front()).family != patterns.Pattern(kind).family)
      runs.emplace_back();
    runs.back().push_back(kind);
    run_of[kind] = runs.size() - 1;
  }
  // A run's order matters where a deal it plays has two of its kinds.
  std::vector<bool> ordered(runs.size(), false);
  for (std::size_t s = 0; s < sets.Sets(); ++s) {
    const Kind played = sets.id_of[sets.kind[search.Played(s)]];
    const std::size_t run = run_of[played];
    for (uint32_t e = sets.first[s]; e < sets.first[s + 1]; ++e) {
      const Kind k = sets.id_of[sets.kind[e]];
      if (k != played && run_of[k] == run) ordered[run] = true;
    }
  }
  // A kind the chart never plays still belongs to a line if every deal that
  // has it is played by an earlier line: naming it there changes nothing.
  std::vector<std::size_t> position(patterns.Kinds(), kNowhere);
  for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
  // 1 + the position of the latest line that plays a deal having the kind; 0 for none.
  std::vector<std::size_t> latest_play(patterns.Kinds(), 0);
  for (std::size_t s = 0; s < sets.Sets(); ++s) {
    const std::size_t after = position[sets.id_of[sets.kind[search.Played(s)]]] + 1;
    for (uint32_t e = sets.first[s]; e < sets.first[s + 1]; ++e) {
      std::size_t& latest = latest_play[sets.id_of[sets.kind[e]]];
      latest = std::max(latest, after);
    }
  }
  std::vector<bool> whole_family(runs.size(), true);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& family = patterns.Pattern(runs[r].front()).family;
    const std::size_t start = position[runs[r].front()];
    for (Kind k = 0; k < patterns.Kinds(); ++k) {
      if (patterns.Pattern(k).family != family) continue;
      const bool in_run = run_of[k] == r;
      // The deals of a kind left out of the sets are not known here: it must not be named.
      if (!in_run && (!active[k] || position[k] != kNowhere || latest_play[k] > start))
        whole_family[r] = false;
    }
  }
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string text = patterns.Pattern(runs[r].front()).family;
    if (patterns.Pattern(runs[r].front()).variant.empty() || (whole_family[r] && !ordered[r])) {
      chart.lines.push_back(text);
      continue;
    }
    // A set of cards in one suit with a flush penalty and the same set without
    // one, side by side, are named once; alone, each says which it is.
    const std::vector<Kind>& run = runs[r];
    const std::size_t start = position[run.front()];
    std::vector<std::string> items;
    for (std::size_t i = 0; i < run.size(); ++i) {
      const int twin = patterns.TwinOf(run[i]);
      const bool penalty = patterns.HasPenalty(run[i]);
      const auto twin_at = std::find(run.begin(), run.end(), twin);
      const bool together =
          twin_at != run.end() &&
          (!ordered[r] || twin_at == run.begin() + static_cast<std::ptrdiff_t>(i) + 1 ||
           twin_at + 1 == run.begin() + static_cast<std::ptrdiff_t>(i));
      if (twin == kNoPattern) {
        items.push_back(patterns.Pattern(run[i]).variant);
      } else if (!together) {
        // Said only where a deal with the twin comes this far.
        const bool twin_here = latest_play[static_cast<std::size_t>(twin)] > start;
        items.push_back(patterns.Pattern(run[i]).variant +
                        (penalty || !twin_here ? "" : ", no flush penalty"));
      } else if (twin_at > run.begin() + static_cast<std::ptrdiff_t>(i)) {
        // The first of the two names both.
        items.push_back(
            patterns.Pattern(penalty ? static_cast<std::size_t>(twin) : run[i]).variant);
      }
    }
    text += " (";
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text += ordered[r] ? " > " : "; ";
      text += items[i];
    }
    chart.lines.push_back(text + ")");
  }
}

}  // namespace

StrategyChart BuildStrategyChart(const HoldTables& tables, const HoldPatterns& patterns) {
  const int threads = DefaultThreads();
  const std::vector<bool> active = KindsOfBestPlay(tables, patterns, threads);
  const ChartDeals sets = CollectChartDeals(tables, patterns, active, threads);
  ChartSearch search(sets);
  search.Run();
  // Kinds of one family share a line: the families numbered as first met.
  std::vector<uint16_t> family_of(sets.kinds);
  {
    std::vector<const std::string*> families;
    for (std::size_t k = 0; k < sets.kinds; ++k) {
      const std::string& family = patterns.Pattern(sets.id_of[k]).family;
      std::size_t f = 0;
      while (f < families.size() && *families[f] != family) ++f;
      if (f == families.size()) families.push_back(&family);
      family_of[k] = static_cast<uint16_t>(f);
    }
  }
  int64_t best_play = 0;
  for (const int64_t b : sets.best) best_play += b;
  search.FitLines(family_of, kMostLines, best_play / kMostGivenUpShare);

  int64_t least_sum = 0;
  std::vector<bool> played(sets.kinds, false);
  for (std::size_t s = 0; s < sets.Sets(); ++s) {
    played[sets.kind[search.Played(s)]] = true;
    least_sum += sets.least[search.Played(s)];
  }
  std::vector<Kind> order;
  StrategyChart chart;
  for (const Kind kind : search.Order()) {
    if (!played[kind]) continue;
    order.push_back(sets.id_of[kind]);
    chart.order.push_back(static_cast<int>(sets.id_of[kind]));
  }
  WriteLines(sets, search, patterns, active, order, chart);
  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  chart.chart_return = Fraction(search.Return(), whole);
  chart.least_return = Fraction(least_sum, whole);
  chart.best_return = Fraction(best_play, whole);
  return chart;
}

}  // namespace dealwise
