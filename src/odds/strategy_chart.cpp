#include "odds/strategy_chart.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "odds/parallel_runs.h"
#include "odds/rank_patterns.h"

namespace dealwise {

namespace {

// A kind of hold as an index: HoldPatterns' id of a pattern some line can name.
using Kind = std::size_t;
constexpr uint16_t kNoKind = UINT16_MAX;
constexpr std::size_t kNowhere = SIZE_MAX;  // the position of a kind the chart leaves out

Int128 Weighted(int64_t deals, int64_t value) { return static_cast<Int128>(deals) * value; }

// Every deal class with the best value of each kind of hold it has.
struct DealKinds {
  std::vector<int64_t> weight;  // deals in the class
  std::vector<int64_t> best;    // the best value of any hold
  std::vector<uint32_t> first;  // entries of deal d: first[d] .. first[d + 1] - 1
  std::vector<uint16_t> kind;   // per entry
  std::vector<int64_t> value;   // per entry: expected payout times kCommonDraws
  std::vector<int64_t> least;   // per entry: the value of the kind's weakest hold

  std::size_t Deals() const { return weight.size(); }
  uint32_t Entries() const { return static_cast<uint32_t>(kind.size()); }
};

// The deal classes of a run of rank patterns, in their order.
void CollectPatterns(const HoldTables& tables, const HoldPatterns& patterns, std::size_t begin,
                     std::size_t end, DealKinds& deals) {
  const RankPatterns& all = TheRankPatterns();
  std::vector<int64_t> best_of(patterns.Kinds(), -1);
  std::vector<int64_t> least_of(patterns.Kinds(), -1);
  std::vector<uint16_t> seen;
  std::array<int64_t, 32> totals;
  for (std::size_t p = begin; p < end; ++p) {
    const RankPattern& pattern = all.patterns[p];
    const PatternTotals pattern_totals(tables.payout, pattern);
    // The kind of each hold, lying in one suit or not, is the pattern's.
    std::array<std::array<uint16_t, 32>, 2> kind_of;
    for (unsigned m = 0; m < 32; ++m) {
      for (const bool one_suit : {false, true}) {
        const int kind = patterns.PatternOf(pattern.multiset[m], one_suit);
        kind_of[one_suit][m] = kind == kNoPattern ? kNoKind : static_cast<uint16_t>(kind);
      }
    }
    for (uint32_t i = all.first[p]; i < all.first[p + 1]; ++i) {
      const SuitClass& c = all.classes[i];
      pattern_totals.TotalsOf(c, totals);
      int64_t best = 0;
      seen.clear();
      for (unsigned m = 0; m < 32; ++m) {
        const int64_t value = totals[m] * kHoldScale[kSubsetSize[m]];
        best = std::max(best, value);
        const uint16_t kind = kind_of[FlushSuitsOf(c, m) == 1][m];
        if (kind == kNoKind) continue;
        int64_t& slot = best_of[kind];
        int64_t& least = least_of[kind];
        if (slot < 0) {
          seen.push_back(kind);
          least = value;
        }
        slot = std::max(slot, value);
        least = std::min(least, value);
      }
      deals.first.push_back(deals.Entries());
      deals.weight.push_back(c.deals);
      deals.best.push_back(best);
      std::sort(seen.begin(), seen.end());
      for (const uint16_t kind : seen) {
        deals.kind.push_back(kind);
        deals.value.push_back(best_of[kind]);
        deals.least.push_back(least_of[kind]);
        best_of[kind] = -1;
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
    const uint32_t offset = deals.Entries();
    for (const uint32_t first : run.first) deals.first.push_back(first + offset);
    deals.weight.insert(deals.weight.end(), run.weight.begin(), run.weight.end());
    deals.best.insert(deals.best.end(), run.best.begin(), run.best.end());
    deals.kind.insert(deals.kind.end(), run.kind.begin(), run.kind.end());
    deals.value.insert(deals.value.end(), run.value.begin(), run.value.end());
    deals.least.insert(deals.least.end(), run.least.begin(), run.least.end());
  }
  deals.first.push_back(deals.Entries());
  return deals;
}

// The chart's order and, per deal, its two highest-placed kinds.
class ChartSearch {
 public:
  ChartSearch(const DealKinds& deals, std::size_t kinds)
      : deals_(deals), kinds_(kinds), position_(kinds), postings_(kinds) {
    for (uint32_t d = 0; d < deals.Deals(); ++d) {
      for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e)
        postings_[deals.kind[e]].push_back({d, e});
    }
    StartOrder();
    top_.resize(deals.Deals());
    second_.resize(deals.Deals());
    for (std::size_t d = 0; d < deals.Deals(); ++d) FindTopTwo(d);
  }

  // One pass over the kinds: each moves to its best place. True if any moved.
  bool Pass() {
    bool moved = false;
    for (Kind kind = 0; kind < kinds_; ++kind) {
      if (MoveToBestPlace(kind)) moved = true;
    }
    return moved;
  }

  const std::vector<Kind>& Order() const { return order_; }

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
    std::vector<Int128> sum(kinds_), weight(kinds_);
    for (Kind k = 0; k < kinds_; ++k) {
      for (const Posting& p : postings_[k]) {
        sum[k] += Weighted(deals_.weight[p.deal], deals_.value[p.entry]);
        weight[k] += deals_.weight[p.deal];
      }
    }
    order_.resize(kinds_);
    std::iota(order_.begin(), order_.end(), Kind{0});
    std::stable_sort(order_.begin(), order_.end(), [&](Kind a, Kind b) {
      // sum / weight compared without division; a kind no deal has goes last.
      if (weight[a] == 0 || weight[b] == 0) return weight[a] > weight[b];
      return sum[a] * weight[b] > sum[b] * weight[a];
    });
    Renumber();
  }

  void Renumber() {
    for (std::size_t i = 0; i < order_.size(); ++i) position_[order_[i]] = i;
  }

  void FindTopTwo(std::size_t d) {
    uint32_t top = deals_.first[d], second = top;
    std::size_t top_at = kinds_, second_at = kinds_;
    for (uint32_t e = deals_.first[d]; e < deals_.first[d + 1]; ++e) {
      const std::size_t at = position_[deals_.kind[e]];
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

  bool MoveToBestPlace(Kind kind) {
    const std::size_t from = position_[kind];
    // gain_at[j]: what placing the kind before the j-th of the other kinds
    // adds over placing it last, summed from the end.
    std::vector<Int128> gain_at(kinds_, 0);
    for (const Posting& p : postings_[kind]) {
      const uint32_t rival = deals_.kind[top_[p.deal]] == kind ? second_[p.deal] : top_[p.deal];
      std::size_t at = position_[deals_.kind[rival]];
      if (at > from) --at;  // its place among the other kinds
      gain_at[at] += Weighted(deals_.weight[p.deal], deals_.value[p.entry] - deals_.value[rival]);
    }
    // Slot j lies before the j-th of the other kinds; the last slot, after
    // "discard everything", leaves the kind out of play.
    const std::size_t last = kinds_ - 1;
    Int128 running = 0;
    Int128 best_gain = 0, from_gain = 0;
    std::size_t best_slot = last;
    for (std::size_t j = last; j-- > 0;) {
      running += gain_at[j];
      if (j == from) from_gain = running;
      if (running >= best_gain) {
        best_gain = running;
        best_slot = j;
      }
    }
    if (best_gain <= from_gain || best_slot == from) return false;
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(from));
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(best_slot), kind);
    Renumber();
    for (const Posting& p : postings_[kind]) FindTopTwo(p.deal);
    return true;
  }

  const DealKinds& deals_;
  std::size_t kinds_;
  std::vector<Kind> order_;
  std::vector<std::size_t> position_;
  std::vector<std::vector<Posting>> postings_;
  std::vector<uint32_t> top_;
  std::vector<uint32_t> second_;
};

// A safety stop only: the return rises with every move, so the search ends.
constexpr int kMaxPasses = 200;

// Runs of neighbouring kinds of one family, each written as one line.
void WriteLines(const DealKinds& deals, const ChartSearch& search, const HoldPatterns& patterns,
                const std::vector<Kind>& order, StrategyChart& chart) {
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
  for (std::size_t d = 0; d < deals.Deals(); ++d) {
    const Kind played = deals.kind[search.Played(d)];
    const std::size_t run = run_of[played];
    for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e) {
      if (deals.kind[e] != played && run_of[deals.kind[e]] == run) ordered[run] = true;
    }
  }
  // A kind the chart never plays still belongs to a line if every deal that
  // has it is played by an earlier line: naming it there changes nothing.
  std::vector<std::size_t> position(patterns.Kinds(), kNowhere);
  for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
  // 1 + the position of the latest line that plays a deal having the kind; 0 for none.
  std::vector<std::size_t> latest_play(patterns.Kinds(), 0);
  for (std::size_t d = 0; d < deals.Deals(); ++d) {
    const std::size_t after = position[deals.kind[search.Played(d)]] + 1;
    for (uint32_t e = deals.first[d]; e < deals.first[d + 1]; ++e) {
      std::size_t& latest = latest_play[deals.kind[e]];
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
      if (!in_run && (position[k] != kNowhere || latest_play[k] > start)) whole_family[r] = false;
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
  ChartSearch search(deals, patterns.Kinds());
  for (int pass = 0; pass < kMaxPasses && search.Pass(); ++pass) {
  }

  Int128 chart_sum = 0, least_sum = 0, best_sum = 0;
  std::vector<bool> played(patterns.Kinds(), false);
  for (std::size_t d = 0; d < deals.Deals(); ++d) {
    const uint32_t e = search.Played(d);
    played[deals.kind[e]] = true;
    chart_sum += Weighted(deals.weight[d], deals.value[e]);
    least_sum += Weighted(deals.weight[d], deals.least[e]);
    best_sum += Weighted(deals.weight[d], deals.best[d]);
  }
  std::vector<Kind> order;
  StrategyChart chart;
  for (const Kind kind : search.Order()) {
    if (!played[kind]) continue;
    order.push_back(kind);
    chart.order.push_back(static_cast<int>(kind));
  }
  WriteLines(deals, search, patterns, order, chart);
  const Int128 whole = Weighted(kDeals, kCommonDraws);
  chart.chart_return = Fraction(chart_sum, whole);
  chart.least_return = Fraction(least_sum, whole);
  chart.best_return = Fraction(best_sum, whole);
  return chart;
}

}  // namespace dealwise
