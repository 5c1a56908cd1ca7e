/*
 * Sorts the suit classes by the set of active kinds among their 32 holds and sums, for each set,
 * what its deals are worth under one pay table. KindsOfBestPlay walks the classes to find the
 * kinds worth following, and its result has the form that CollectChartDeals takes as `active` for
 * a second walk. Both walks go through ForEachClass, and in both a thread writes only to the
 * storage under its own thread number, so they need no lock. The threads' tables are then merged
 * and sorted, and as the sums are integers the result does not depend on which thread took which
 * class.
 */
#include "odds/chart_deals.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>

#include "odds/parallel_runs.h"

namespace dealwise {

namespace {

// Patterns handed to a thread at a time.
constexpr std::size_t kRun = 64;

// The hash depends on the order of the kinds, so a set has to be passed with its kinds in
// ascending order to be found again.
uint64_t HashOf(std::span<const Kind> kinds) {
  uint64_t h = 0x9E3779B97F4A7C15u;
  for (const Kind k : kinds) {
    h ^= k;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 29;
  }
  return h;
}

// Sets of kinds with their sums, found by an open-addressed table of hashes.
class alignas(64) SetTable {
 public:
  // Set s ends where set s + 1 begins, so `first` opens with a 0 and holds one number more than
  // there are sets.
  explicit SetTable(std::size_t kinds) { deals_.kinds = kinds, deals_.first.push_back(0); }

  // The set with these kinds, added (with zero sums) if new.
  uint32_t Find(std::span<const Kind> kinds) {
    const uint64_t hash = HashOf(kinds);
    // The slot count is a power of two, so the mask wraps the index: after slot 1023 of 1024 comes
    // slot 0. The loop has no limit of its own and ends because Add leaves empty slots.
    for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      const uint32_t s = slots_[at];
      if (s == kEmpty) {
        const auto added = static_cast<uint32_t>(hashes_.size());
        // Filled before Add runs, because Add may rebuild the table and `at` would then be out of
        // date. The rebuild enters the new set again from hashes_.
        slots_[at] = added;
        Add(kinds, hash);
        return added;
      }
      // Equal hashes do not prove equal sets, so the kinds are compared too, and sets of different
      // length count as different.
      if (hashes_[s] == hash &&
          std::equal(kinds.begin(), kinds.end(), deals_.kind.begin() + deals_.first[s],
                     deals_.kind.begin() + deals_.first[s + 1]))
        return s;
    }
  }
  // Callers add to the sums through this reference. Set and entry numbers stay good when Find adds
  // a set, but pointers into the vectors may not.
  ChartDeals& Deals() { return deals_; }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  void Add(std::span<const Kind> kinds, uint64_t hash) {
    hashes_.push_back(hash);
    deals_.kind.insert(deals_.kind.end(), kinds.begin(), kinds.end());
    // Entries() counts the kinds just inserted, so this is the end of the new set and the size
    // that `value` and `least` grow to below.
    deals_.first.push_back(deals_.Entries());
    deals_.deals.push_back(0);
    deals_.best.push_back(0);
    deals_.value.resize(deals_.Entries(), 0);
    deals_.least.resize(deals_.Entries(), 0);
    // Kept at most half full, so that a search ends soon.
    if (2 * hashes_.size() > slots_.size()) {
      // The 513th set makes 1026 > 1024, and the table doubles to 2048 slots. The sets all differ,
      // so entering them again needs only their stored hashes and no comparison.
      slots_.assign(2 * slots_.size(), kEmpty);
      for (uint32_t s = 0; s < hashes_.size(); ++s) {
        std::size_t at = hashes_[s] & (slots_.size() - 1);
        while (slots_[at] != kEmpty) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = s;
      }
    }
  }

  ChartDeals deals_;
  std::vector<uint32_t> slots_ = std::vector<uint32_t>(1024, kEmpty);
  std::vector<uint64_t> hashes_;
};

// Calls visit(class, its kinds, the values of its 32 holds times kCommonDraws)
// for every class, on several threads.
template <typename Visit>
void ForEachClass(const HoldTables& tables, const HoldPatterns& patterns,
                  const std::vector<Kind>& number_of, int threads, Visit&& visit) {
  // The classes of each pattern come from its shape.
  const PatternShapes& all = ThePatternShapes();
  ForEachRunInParallel(
      all.Count(), kRun, threads, [&](std::size_t begin, std::size_t end, int thread) {
        // One buffer serves a whole run and is overwritten for each class, so visit must copy what
        // it wants to keep.
        std::array<int64_t, 32> totals;
        for (std::size_t p = begin; p < end; ++p) {
          const RankPattern& pattern = all.patterns[p];
          const PatternKinds kinds(patterns, pattern, number_of);
          const PatternTotals pattern_totals(tables.payout, pattern);
          for (const ShapeClass& shape_class : all.ShapeOfPattern(p).classes) {
            const SuitClass c{static_cast<uint16_t>(p), shape_class.deals, shape_class.cards};
            pattern_totals.TotalsOf(c, totals);
            // The factor depends on the number of cards held. It brings holds of different sizes
            // to the same number of draws, so their totals can be compared as integers.
            for (unsigned m = 0; m < 32; ++m) totals[m] *= kHoldScale[kSubsetSize[m]];
            visit(c, kinds, totals, thread);
          }
        }
      });
}

}  // namespace

PatternKinds::PatternKinds(const HoldPatterns& patterns, const RankPattern& pattern,
                           const std::vector<Kind>& number_of) {
  // kNoPattern is not an index, so it is caught before the lookup. The lookup itself can also give
  // kNoKind, for a kind that is not active.
  auto kind = [&number_of](int k) {
    return k == kNoPattern ? kNoKind : number_of[static_cast<std::size_t>(k)];
  };
  for (unsigned m = 0; m < 32; ++m) {
    of[0][m] = kind(patterns.PatternOf(pattern.multiset[m], false));
    of[1][m] = kind(patterns.PatternOf(pattern.multiset[m], true));
    const int penalty = patterns.PenaltyPatternOf(pattern.multiset[m]);
    // A hold without a penalty pattern falls back to its one-suit kind, so KindOf and KindsOf can
    // read this row without a check.
    of[2][m] = penalty == kNoPattern ? of[1][m] : kind(penalty);
  }
}

std::vector<bool> KindsOfBestPlay(const HoldTables& tables, const HoldPatterns& patterns,
                                  int threads) {
  std::vector<Kind> every(patterns.Kinds());
  // Each kind keeps its own number here, so KindOf returns HoldPatterns' ids, which index the
  // marks.
  std::iota(every.begin(), every.end(), Kind{0});
  std::vector<std::vector<uint8_t>> marks(static_cast<std::size_t>(std::max(threads, 1)),
                                          std::vector<uint8_t>(patterns.Kinds(), 0));
  ForEachClass(tables, patterns, every, threads,
               [&](const SuitClass& c, const PatternKinds& kinds,
                   const std::array<int64_t, 32>& values, int thread) {
                 // The first of the holds of highest value, the empty one first.
                 unsigned best = 0;
                 for (unsigned m = 1; m < 32; ++m) {
                   if (values[m] > values[best]) best = m;
                 }
                 const Kind k = kinds.KindOf(c, best);
                 if (k != kNoKind) marks[static_cast<std::size_t>(thread)][k] = 1;
               });
  std::vector<bool> active(patterns.Kinds(), false);
  for (const std::vector<uint8_t>& mark : marks) {
    for (std::size_t k = 0; k < mark.size(); ++k) active[k] = active[k] || mark[k] != 0;
  }
  // A chart that names a set of cards in one suit must say whether a flush
  // penalty goes with it where both occur: the twin of each kind is followed too.
  for (std::size_t k = 0; k < active.size(); ++k) {
    const int twin = patterns.TwinOf(k);
    if (active[k] && twin != kNoPattern) active[static_cast<std::size_t>(twin)] = true;
  }
  // Throwing everything away fits every deal: the chart's last line.
  active[static_cast<std::size_t>(patterns.PatternOf(0, false))] = true;
  return active;
}

ChartDeals CollectChartDeals(const HoldTables& tables, const HoldPatterns& patterns,
                             const std::vector<bool>& active, int threads) {
  // The active kinds numbered densely: short bit sets and sums for each class.
  std::vector<Kind> number_of(patterns.Kinds(), kNoKind);
  std::vector<Kind> id_of;
  // If only kinds 2, 5 and 9 are active, they become 0, 1 and 2, id_of is {2, 5, 9}, and number_of
  // stays kNoKind for the others.
  for (std::size_t k = 0; k < patterns.Kinds(); ++k) {
    if (!active[k]) continue;
    number_of[k] = static_cast<Kind>(id_of.size());
    id_of.push_back(static_cast<Kind>(k));
  }
  const std::size_t kinds = id_of.size();
  // Rounded up: 64 kinds need one word, 65 need two.
  const std::size_t words = (kinds + 63) / 64;
  // Each thread's own, on cache lines of its own, so that no two threads write to one.
  struct alignas(64) Scratch {
    std::vector<int64_t> most, least;
    std::vector<uint64_t> marks;
    std::vector<Kind> found;
  };
  std::vector<SetTable> tables_of(static_cast<std::size_t>(std::max(threads, 1)), SetTable(kinds));
  constexpr std::size_t kApart = 16;  // room to spare after the hot words
  std::vector<Scratch> scratch(tables_of.size(), Scratch{std::vector<int64_t>(kinds + kApart),
                                                         std::vector<int64_t>(kinds + kApart),
                                                         std::vector<uint64_t>(words + kApart, 0),
                                                         {}});
  for (Scratch& s : scratch) s.found.reserve(32 + kApart);
  ForEachClass(tables, patterns, number_of, threads,
               [&](const SuitClass& c, const PatternKinds& of,
                   const std::array<int64_t, 32>& values, int thread) {
                 Scratch& s = scratch[static_cast<std::size_t>(thread)];
                 std::array<Kind, 32> kind_of;
                 of.KindsOf(c, kind_of);
                 int64_t top = 0;
                 for (unsigned m = 0; m < 32; ++m) {
                   // Taken before kinds that are not active are skipped, so `best` covers all 32
                   // holds.
                   top = std::max(top, values[m]);
                   const Kind k = kind_of[m];
                   if (k == kNoKind) continue;
                   // Kind 70 is bit 6 of word 1, and the readout below turns it back into 1 * 64 +
                   // 6.
                   uint64_t& word = s.marks[k >> 6];
                   const uint64_t bit = uint64_t{1} << (k & 63);
                   if ((word & bit) == 0) {
                     word |= bit;
                     // The first hold of a kind overwrites what an earlier class left here, so
                     // only the marks need clearing between classes.
                     s.most[k] = s.least[k] = values[m];
                   } else {
                     s.most[k] = std::max(s.most[k], values[m]);
                     s.least[k] = std::min(s.least[k], values[m]);
                   }
                 }
                 // The kinds in ascending order, read out of the marks.
                 s.found.clear();
                 for (std::size_t w = 0; w < words; ++w) {
                   for (uint64_t bits = s.marks[w]; bits != 0; bits &= bits - 1)
                     s.found.push_back(static_cast<Kind>(
                         w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
                   s.marks[w] = 0;
                 }
                 SetTable& table = tables_of[static_cast<std::size_t>(thread)];
                 const uint32_t set = table.Find(s.found);
                 ChartDeals& d = table.Deals();
                 // A class stands for c.deals deals of equal value, so its figures are weighted: a
                 // most of 5 in a class of 12 deals adds 60.
                 d.deals[set] += c.deals;
                 d.best[set] += top * c.deals;
                 // The set lists its kinds in the order of `found`, so entry e and found[j] are
                 // the same kind. `first` is read after Find, which may have just added the set.
                 for (uint32_t e = d.first[set], j = 0; e < d.first[set + 1]; ++e, ++j) {
                   d.value[e] += s.most[s.found[j]] * c.deals;
                   d.least[e] += s.least[s.found[j]] * c.deals;
                 }
               });

  // Each thread's sets into one table, then in the order of their kinds.
  SetTable merged(kinds);
  for (SetTable& table : tables_of) {
    ChartDeals& d = table.Deals();
    for (std::size_t s = 0; s < d.Sets(); ++s) {
      const std::span<const Kind> of(d.kind.data() + d.first[s], d.first[s + 1] - d.first[s]);
      // The span points into the thread's table, so it stays valid when `merged` grows.
      const uint32_t to = merged.Find(of);
      ChartDeals& m = merged.Deals();
      m.deals[to] += d.deals[s];
      m.best[to] += d.best[s];
      for (uint32_t e = d.first[s], f = m.first[to]; e < d.first[s + 1]; ++e, ++f) {
        m.value[f] += d.value[e];
        m.least[f] += d.least[e];
      }
    }
  }
  const ChartDeals& m = merged.Deals();
  std::vector<uint32_t> order(m.Sets());
  std::iota(order.begin(), order.end(), 0u);
  // No two merged sets have the same kinds, so there are no ties to leave the order open. A set
  // that begins another goes first: {0, 3} before {0, 3, 5}.
  std::sort(order.begin(), order.end(), [&m](uint32_t a, uint32_t b) {
    return std::lexicographical_compare(
        m.kind.begin() + m.first[a], m.kind.begin() + m.first[a + 1], m.kind.begin() + m.first[b],
        m.kind.begin() + m.first[b + 1]);
  });
  ChartDeals deals;
  deals.kinds = kinds;
  deals.id_of = std::move(id_of);
  deals.first.push_back(0);
  // Entries are copied set by set in sorted order, so `first` is built anew and the old set
  // numbers no longer apply.
  for (const uint32_t s : order) {
    for (uint32_t e = m.first[s]; e < m.first[s + 1]; ++e) {
      deals.kind.push_back(m.kind[e]);
      deals.value.push_back(m.value[e]);
      deals.least.push_back(m.least[e]);
    }
    deals.first.push_back(deals.Entries());
    deals.deals.push_back(m.deals[s]);
    deals.best.push_back(m.best[s]);
  }
  return deals;
}

}  // namespace dealwise
