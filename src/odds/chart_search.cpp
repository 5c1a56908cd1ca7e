#include "odds/chart_search.h"

#include <algorithm>
#include <numeric>

#include "odds/exact_fraction.h"

namespace dealwise {

namespace {

// A safety stop only: the return rises with every move, so the search ends.
constexpr int kMaxPasses = 200;

// Neighbouring kinds of one family that play some set are one line.
std::size_t LinesOf(const std::vector<Kind>& order, const std::vector<uint32_t>& plays,
                    const std::vector<uint16_t>& family_of) {
  std::size_t lines = 0;
  Kind previous = kNoKind;
  for (const Kind k : order) {
    if (plays[k] == 0) continue;
    if (previous == kNoKind || family_of[k] != family_of[previous]) ++lines;
    previous = k;
  }
  return lines;
}

}  // namespace

ChartSearch::ChartSearch(const ChartDeals& sets)
    : sets_(sets), kinds_(sets.kinds), position_(sets.kinds), postings_(sets.kinds) {
  for (uint32_t s = 0; s < sets.Sets(); ++s) {
    for (uint32_t e = sets.first[s]; e < sets.first[s + 1]; ++e)
      postings_[sets.kind[e]].push_back({s, e});
  }
  StartOrder();
  top_.resize(sets.Sets());
  second_.resize(sets.Sets());
  for (std::size_t s = 0; s < sets.Sets(); ++s) FindTopTwo(s);
}

void ChartSearch::Run() {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool moved = false;
    for (Kind kind = 0; kind < kinds_; ++kind) {
      if (MoveToBestPlace(kind)) moved = true;
    }
    if (!moved) break;
  }
}

int64_t ChartSearch::Return() const {
  int64_t sum = 0;
  for (std::size_t s = 0; s < sets_.Sets(); ++s) sum += sets_.value[top_[s]];
  return sum;
}

// By average value where the kind is there, highest first. "Discard
// everything" takes its place among them: every deal has it, so the kinds
// below it are never played.
void ChartSearch::StartOrder() {
  std::vector<Int128> sum(kinds_), weight(kinds_);
  for (Kind k = 0; k < kinds_; ++k) {
    for (const Posting& p : postings_[k]) {
      sum[k] += sets_.value[p.entry];
      weight[k] += sets_.deals[p.set];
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

void ChartSearch::Renumber() {
  for (std::size_t i = 0; i < order_.size(); ++i) position_[order_[i]] = i;
}

void ChartSearch::FindTopTwo(std::size_t s) {
  uint32_t top = sets_.first[s], second = top;
  std::size_t top_at = kinds_, second_at = kinds_;
  for (uint32_t e = sets_.first[s]; e < sets_.first[s + 1]; ++e) {
    const std::size_t at = position_[sets_.kind[e]];
    if (at < top_at) {
      second = top, second_at = top_at;
      top = e, top_at = at;
    } else if (at < second_at) {
      second = e, second_at = at;
    }
  }
  top_[s] = top;
  second_[s] = second;
}

bool ChartSearch::MoveToBestPlace(Kind kind) {
  const std::size_t from = position_[kind];
  // gain_at[j]: what placing the kind before the j-th of the other kinds adds
  // over placing it last, summed from the end.
  std::vector<int64_t> gain_at(kinds_, 0);
  for (const Posting& p : postings_[kind]) {
    const uint32_t rival = sets_.kind[top_[p.set]] == kind ? second_[p.set] : top_[p.set];
    if (rival == p.entry) continue;  // a set of this one kind alone
    std::size_t at = position_[sets_.kind[rival]];
    if (at > from) --at;  // its place among the other kinds
    gain_at[at] += sets_.value[p.entry] - sets_.value[rival];
  }
  // Slot j lies before the j-th of the other kinds; the last slot, after
  // "discard everything", leaves the kind out of play.
  const std::size_t last = kinds_ - 1;
  int64_t running = 0;
  int64_t best_gain = 0, from_gain = 0;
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
  for (const Posting& p : postings_[kind]) FindTopTwo(p.set);
  return true;
}

std::vector<uint32_t> ChartSearch::Plays() const {
  std::vector<uint32_t> plays(kinds_, 0);
  for (std::size_t s = 0; s < sets_.Sets(); ++s) ++plays[sets_.kind[top_[s]]];
  return plays;
}

void ChartSearch::Take(std::vector<Kind> order) {
  order_ = std::move(order);
  Renumber();
  for (std::size_t s = 0; s < sets_.Sets(); ++s) FindTopTwo(s);
}

void ChartSearch::Compact() {
  const std::vector<uint32_t> plays = Plays();
  std::vector<Kind> order = order_;
  std::stable_partition(order.begin(), order.end(), [&](Kind k) { return plays[k] > 0; });
  Take(std::move(order));
}

std::size_t ChartSearch::Lines(const std::vector<uint16_t>& family_of) const {
  return LinesOf(order_, Plays(), family_of);
}

ChartSearch::Outcome ChartSearch::OutcomeOf(const std::vector<Kind>& order,
                                            const std::vector<Kind>& kinds,
                                            const std::vector<uint32_t>& plays,
                                            const std::vector<uint16_t>& family_of) const {
  std::vector<std::size_t>& at = scratch_at_;
  at.resize(kinds_);
  for (std::size_t i = 0; i < order.size(); ++i) at[order[i]] = i;
  // The other kinds keep their order, so a set that the moved kinds do not
  // play now gets the first of them it has if that goes before its line.
  // Sets and kinds are marked with this call's number.
  seen_.resize(sets_.Sets(), 0);
  moved_.resize(kinds_, 0);
  first_moved_.resize(sets_.Sets());
  ++call_;
  touched_.clear();
  for (const Kind k : kinds) moved_[k] = call_;
  for (const Kind k : kinds) {
    for (const Posting& p : postings_[k]) {
      if (seen_[p.set] != call_) {
        seen_[p.set] = call_;
        first_moved_[p.set] = p.entry;
        touched_.push_back(p.set);
      } else if (at[k] < at[sets_.kind[first_moved_[p.set]]]) {
        first_moved_[p.set] = p.entry;
      }
    }
  }
  std::vector<uint32_t>& plays_then = plays_then_;
  plays_then = plays;
  Outcome outcome;
  for (const uint32_t s : touched_) {
    const uint32_t now = top_[s];
    uint32_t top = now;
    if (moved_[sets_.kind[now]] == call_) {
      // Played by a moved kind: any of its kinds may play it now.
      top = sets_.first[s];
      for (uint32_t e = top + 1; e < sets_.first[s + 1]; ++e) {
        if (at[sets_.kind[e]] < at[sets_.kind[top]]) top = e;
      }
    } else if (at[sets_.kind[first_moved_[s]]] < at[sets_.kind[now]]) {
      top = first_moved_[s];
    }
    outcome.gain += sets_.value[top] - sets_.value[now];
    --plays_then[sets_.kind[now]];
    ++plays_then[sets_.kind[top]];
  }
  outcome.lines = LinesOf(order, plays_then, family_of);
  return outcome;
}

void ChartSearch::FitLines(const std::vector<uint16_t>& family_of, std::size_t most_lines,
                           int64_t most_given_up) {
  int64_t best_play = 0;
  for (const int64_t b : sets_.best) best_play += b;
  Compact();
  std::size_t lines = Lines(family_of);
  while (lines > most_lines) {
    const std::vector<uint32_t> plays = Plays();
    // The lines, as runs of positions in the order.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t i = 0; i < order_.size() && plays[order_[i]] > 0; ++i) {
      if (runs.empty() || family_of[order_[i]] != family_of[order_[runs.back().first]])
        runs.push_back({i, i});
      runs.back().second = i + 1;
    }
    const std::size_t played_end = runs.empty() ? 0 : runs.back().second;
    int64_t best_gain = INT64_MIN;
    std::vector<Kind> best_order;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const auto [begin, end] = runs[r];
      const std::vector<Kind> block(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                                    order_.begin() + static_cast<std::ptrdiff_t>(end));
      std::vector<Kind> rest;
      for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i < begin || i >= end) rest.push_back(order_[i]);
      }
      // Places in `rest`: after the family's line above, before its line below, out of play.
      std::vector<std::size_t> places;
      for (std::size_t q = r; q-- > 0;) {
        if (family_of[order_[runs[q].first]] == family_of[block.front()]) {
          places.push_back(runs[q].second);
          break;
        }
      }
      for (std::size_t q = r + 1; q < runs.size(); ++q) {
        if (family_of[order_[runs[q].first]] == family_of[block.front()]) {
          places.push_back(runs[q].first - block.size());
          break;
        }
      }
      places.push_back(played_end - block.size());
      for (const std::size_t place : places) {
        std::vector<Kind> order = rest;
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(place), block.begin(),
                     block.end());
        if (order == order_) continue;
        // Only a move that takes a line out counts, so that every step shortens
        // the chart and the steps end. Where every deal is played before
        // "discard everything" is reached, moving the last lines out of play
        // only trades their places, and that could go on for ever at no cost.
        const Outcome outcome = OutcomeOf(order, block, plays, family_of);
        if (outcome.lines < lines && outcome.gain > best_gain) {
          best_gain = outcome.gain;
          best_order = std::move(order);
        }
      }
    }
    if (best_order.empty() || best_play - (Return() + best_gain) > most_given_up) break;
    Take(std::move(best_order));
    Compact();
    lines = Lines(family_of);
  }
}

}  // namespace dealwise
