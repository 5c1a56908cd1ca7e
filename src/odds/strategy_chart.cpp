#include "odds/strategy_chart.h"

#include <algorithm>
#include <numeric>

#include "odds/parallel_runs.h"
#include "odds/rank_patterns.h"

namespace dealwise {

namespace {

// Every deal class with the best value of each kind of hold it has.
struct DealKinds {
  std::vector<int64_t> weight;   // deals in the class
  std::vector<int64_t> best;     // the best value of any hold
  std::vector<uint32_t> first;   // entries of deal d: first[d] .. first[d + 1] - 1
  std::vector<int16_t> pattern;  // per entry
  std::vector<int64_t> value;    // per entry: expected payout times kCommonDraws
  std::vector<int64_t> least;    // per entry: the value of the kind's weakest hold
};

// The deal classes of a run of rank patterns, in their order.
void CollectPatterns(const HoldTables& tables, const HoldPatterns& patterns, std::size_t begin,
                     std::size_t end, DealKinds& deals) {
  const RankPatterns& all = TheRankPatterns();
  std::vector<int64_t> best_of(static_cast<std::size_t>(patterns.Count()), -1);
  std::vector<int64_t> least_of(static_cast<std::size_t>(patterns.Count()), -1);
  std::vector<int16_t> seen;
  std::array<int64_t, 32> totals;
  for (std::size_t p = begin; p < end; ++p) {
    const RankPattern& pattern = all.patterns[p];
    const PatternTotals pattern_totals(tables.payout, pattern);
    // The kind of each hold, lying in one suit or not, is the pattern's.
    std::array<std::array<int, 32>, 2> kind_of;
    for (unsigned m = 0; m < 32; ++m) {
      for (int one_suit = 0; one_suit <= 1; ++one_suit)
        kind_of[static_cast<std::size_t>(one_suit)][m] =
            patterns.PatternOf(pattern.multiset[m], one_suit == 1);
    }
    for (uint32_t i = all.first[p]; i < all.first[p + 1]; ++i) {
      const SuitClass& c = all.classes[i];
      pattern_totals.TotalsOf(c, totals);
      int64_t best = 0;
      seen.clear();
      for (unsigned m = 0; m < 32; ++m) {
        const int64_t value = totals[m] * kHoldScale[kSubsetSize[m]];
        best = std::max(best, value);
        const int kind = kind_of[FlushSuitsOf(c, m) == 1 ? 1 : 0][m];
        if (kind == kNoPattern) continue;
        int64_t& slot = best_of[static_cast<std::size_t>(kind)];
        int64_t& least = least_of[static_cast<std::size_t>(kind)];
        if (slot < 0) {
          seen.push_back(static_cast<int16_t>(kind));
          least = value;
        }
        slot = std::max(slot, value);
        least = std::min(least, value);
      }
      deals.first.push_back(static_cast<uint32_t>(deals.pattern.size()));
      deals.weight.push_back(c.deals);
      deals.best.push_back(best);
      std::sort(seen.begin(), seen.end());
      for (int16_t kind : seen) {
        deals.pattern.push_back(kind);
        deals.value.push_back(best_of[static_cast<std::size_t>(kind)]);
        deals.least.push_back(least_of[static_cast<std::size_t>(kind)]);
        best_of[static_cast<std::size_t>(kind)] = -1;
      }
    }
  }
}

// Every deal class, found on several threads in runs of patterns and taken
// in the order of the runs.
DealKinds CollectDealKinds(const HoldTables& tables, const HoldPatterns& patterns) {
  constexpr std::size_t kRun = 64;
  const std::size_t count = TheRankPatterns().patterns.size();
  std::vector<DealKinds> runs((count + kRun - 1) / kRun);
  ForEachRunInParallel(count, kRun, DefaultThreads(), [&](std::size_t begin, std::size_t end, int) {
    CollectPatterns(tables, patterns, begin, end, runs[begin / kRun]);
  });
  DealKinds deals;
  for (const DealKinds& run : runs) {
    const auto offset = static_cast<uint32_t>(deals.pattern.size());
    for (const uint32_t first : run.first) deals.first.push_back(first + offset);
    deals.weight.insert(deals.weight.end(), run.weight.begin(), run.weight.end());
    deals.best.insert(deals.best.end(), run.best.begin(), run.best.end());
    deals.pattern.insert(deals.pattern.end(), run.pattern.begin(), run.pattern.end());
    deals.value.insert(deals.value.end(), run.value.begin(), run.value.end());
    deals.least.insert(deals.least.end(), run.least.begin(), run.least.end());
  }
  deals.first.push_back(static_cast<uint32_t>(deals.pattern.size()));
  return deals;
}

// The chart's order and, per deal, its two highest-placed kinds.
class ChartSearch {
 public:
  ChartSearch(const DealKinds& deals, int kinds)
      : deals_(deals), kinds_(kinds), position_(kinds), postings_(kinds) {
    const std::size_t count = deals.weight.size();
    for (std::size_t d = 0; d < count; ++d) {
      for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e)
        postings_[static_cast<std::size_t>(deals.pattern[e])].push_back(
            {static_cast<uint32_t>(d), e});
    }
    StartOrder();
    top_.resize(count);
    second_.resize(count);
    for (std::size_t d = 0; d < count; ++d) FindTopTwo(d);
  }

  // One pass over the kinds: each moves to its best place. True if any moved.
  bool Pass() {
    bool moved = false;
    for (int kind = 0; kind < kinds_; ++kind) {
      if (MoveToBestPlace(kind)) moved = true;
    }
    return moved;
  }

  const std::vector<int>& Order() const { return order_; }

  // The entry the chart plays in deal d.
  uint32_t Played(std::size_t d) const { return top_[d]; }

 private:
  struct Posting {
    uint32_t deal;
    uint32_t entry;
  };

  // By average value where the kind is there, highest first. "Discard
  // everything" takes its place among them: every deal has it, so the kinds
  // below it are never played.
  void StartOrder() {
    std::vector<Int128> sum(static_cast<std::size_t>(kinds_)),
        weight(static_cast<std::size_t>(kinds_));
    for (std::size_t k = 0; k < postings_.size(); ++k) {
      for (const Posting& p : postings_[k]) {
        sum[k] += static_cast<Int128>(deals_.weight[p.deal]) * deals_.value[p.entry];
        weight[k] += deals_.weight[p.deal];
      }
    }
    order_.resize(static_cast<std::size_t>(kinds_));
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
      const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
      // sum / weight compared without division; a kind no deal has goes last.
      if (weight[ua] == 0 || weight[ub] == 0) return weight[ua] > weight[ub];
      return sum[ua] * weight[ub] > sum[ub] * weight[ua];
    });
    Renumber();
  }

  void Renumber() {
    for (std::size_t i = 0; i < order_.size(); ++i)
      position_[static_cast<std::size_t>(order_[i])] = static_cast<int>(i);
  }

  void FindTopTwo(std::size_t d) {
    uint32_t top = deals_.first[d], second = top;
    int top_at = kinds_, second_at = kinds_;
    for (uint32_t e = deals_.first[d]; e < deals_.first[d + 1]; ++e) {
      const int at = position_[static_cast<std::size_t>(deals_.pattern[e])];
      if (at < top_at) {
        second = top, second_at = top_at;
        top = e, top_at = at;
      } else if (at < second_at) {
        second = e, second_at = at;
      }
    }
    top_[d] = top;
    second_[d] = second;
  }

  bool MoveToBestPlace(int kind) {
    const int from = position_[static_cast<std::size_t>(kind)];
    // gain_at[j]: what placing the kind before the j-th of the other kinds
    // adds over placing it last, summed from the end.
    std::vector<Int128> gain_at(static_cast<std::size_t>(kinds_), 0);
    for (const Posting& p : postings_[static_cast<std::size_t>(kind)]) {
      const uint32_t rival = deals_.pattern[top_[p.deal]] == kind ? second_[p.deal] : top_[p.deal];
      int at = position_[static_cast<std::size_t>(deals_.pattern[rival])];
      if (at > from) --at;  // its place among the other kinds
      gain_at[static_cast<std::size_t>(at)] += static_cast<Int128>(deals_.weight[p.deal]) *
                                               (deals_.value[p.entry] - deals_.value[rival]);
    }
    // Slot j lies before the j-th of the other kinds; the last slot, after
    // "discard everything", leaves the kind out of play.
    const int last = kinds_ - 1;
    Int128 running = 0;
    Int128 best_gain = 0, from_gain = 0;
    int best_slot = last;
    for (int j = last - 1; j >= 0; --j) {
      running += gain_at[static_cast<std::size_t>(j)];
      if (j == from) from_gain = running;
      if (running >= best_gain) {
        best_gain = running;
        best_slot = j;
      }
    }
    if (best_gain <= from_gain || best_slot == from) return false;
    order_.erase(order_.begin() + from);
    order_.insert(order_.begin() + best_slot, kind);
    Renumber();
    for (const Posting& p : postings_[static_cast<std::size_t>(kind)]) FindTopTwo(p.deal);
    return true;
  }

  const DealKinds& deals_;
  int kinds_;
  std::vector<int> order_;
  std::vector<int> position_;
  std::vector<std::vector<Posting>> postings_;
  std::vector<uint32_t> top_;
  std::vector<uint32_t> second_;
};

// A safety stop only: the return rises with every move, so the search ends.
constexpr int kMaxPasses = 200;

// Runs of neighbouring kinds of one family, each written as one line.
void WriteLines(const DealKinds& deals, const ChartSearch& search, const HoldPatterns& patterns,
                StrategyChart& chart) {
  std::vector<int> run_of(static_cast<std::size_t>(patterns.Count()), -1);
  std::vector<std::vector<int>> runs;
  for (int kind : chart.order) {
    if (runs.empty() ||
        patterns.Pattern(runs.back().front()).family != patterns.Pattern(kind).family)
      runs.emplace_back();
    runs.back().push_back(kind);
    run_of[static_cast<std::size_t>(kind)] = static_cast<int>(runs.size()) - 1;
  }
  // A run's order matters where a deal it plays has two of its kinds.
  std::vector<bool> ordered(runs.size(), false);
  for (std::size_t d = 0; d < deals.weight.size(); ++d) {
    const int played = deals.pattern[search.Played(d)];
    const int run = run_of[static_cast<std::size_t>(played)];
    for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e) {
      if (deals.pattern[e] != played && run_of[static_cast<std::size_t>(deals.pattern[e])] == run)
        ordered[static_cast<std::size_t>(run)] = true;
    }
  }
  // A kind the chart never plays still belongs to a line if every deal that
  // has it is played by an earlier line: naming it there changes nothing.
  std::vector<int> position(static_cast<std::size_t>(patterns.Count()), -1);
  for (std::size_t i = 0; i < chart.order.size(); ++i)
    position[static_cast<std::size_t>(chart.order[i])] = static_cast<int>(i);
  std::vector<int> latest_play(static_cast<std::size_t>(patterns.Count()), -1);
  for (std::size_t d = 0; d < deals.weight.size(); ++d) {
    const int at = position[static_cast<std::size_t>(deals.pattern[search.Played(d)])];
    for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e) {
      int& latest = latest_play[static_cast<std::size_t>(deals.pattern[e])];
      latest = std::max(latest, at);
    }
  }
  std::vector<bool> whole_family(runs.size(), true);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& family = patterns.Pattern(runs[r].front()).family;
    const int start = position[static_cast<std::size_t>(runs[r].front())];
    for (int kind = 0; kind < patterns.Count(); ++kind) {
      if (patterns.Pattern(kind).family != family) continue;
      const auto k = static_cast<std::size_t>(kind);
      const bool in_run = run_of[k] == static_cast<int>(r);
      if (!in_run && (position[k] >= 0 || latest_play[k] >= start)) whole_family[r] = false;
    }
  }
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string text = patterns.Pattern(runs[r].front()).family;
    if (patterns.Pattern(runs[r].front()).variant.empty() || (whole_family[r] && !ordered[r])) {
      chart.lines.push_back(text);
      continue;
    }
    text += " (";
    for (std::size_t k = 0; k < runs[r].size(); ++k) {
      if (k > 0) text += ordered[r] ? " > " : "; ";
      text += patterns.Pattern(runs[r][k]).variant;
    }
    chart.lines.push_back(text + ")");
  }
}

}  // namespace

StrategyChart BuildStrategyChart(const HoldTables& tables, const HoldPatterns& patterns) {
  const DealKinds deals = CollectDealKinds(tables, patterns);
  ChartSearch search(deals, patterns.Count());
  for (int pass = 0; pass < kMaxPasses && search.Pass(); ++pass) {
  }

  Int128 chart_sum = 0, least_sum = 0, best_sum = 0;
  std::vector<bool> played(static_cast<std::size_t>(patterns.Count()), false);
  for (std::size_t d = 0; d < deals.weight.size(); ++d) {
    const uint32_t e = search.Played(d);
    played[static_cast<std::size_t>(deals.pattern[e])] = true;
    chart_sum += static_cast<Int128>(deals.weight[d]) * deals.value[e];
    least_sum += static_cast<Int128>(deals.weight[d]) * deals.least[e];
    best_sum += static_cast<Int128>(deals.weight[d]) * deals.best[d];
  }
  StrategyChart chart;
  for (int kind : search.Order()) {
    if (played[static_cast<std::size_t>(kind)]) chart.order.push_back(kind);
  }
  WriteLines(deals, search, patterns, chart);
  const Int128 whole = static_cast<Int128>(kDeals) * kCommonDraws;
  chart.chart_return = Fraction(chart_sum, whole);
  chart.least_return = Fraction(least_sum, whole);
  chart.best_return = Fraction(best_sum, whole);
  return chart;
}

}  // namespace dealwise
