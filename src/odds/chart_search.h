// The search for a chart's order: which kind of hold goes before which.
//
// A chart plays each set of deals by the first of its kinds in the order. The
// search starts from the kinds sorted by their average value and then moves one
// kind at a time to the place that raises the chart's return most, until no
// move raises it. Every figure is a whole number summed in a fixed order, so
// the same pay table always gives the same order.
#pragma once

#include <cstdint>
#include <vector>

#include "odds/chart_deals.h"

namespace dealwise {

class ChartSearch {
 public:
  explicit ChartSearch(const ChartDeals& deals);

  // Moves kinds until no single move raises the return.
  void Run();

  // Kinds of one family next to each other make one line of the chart. While
  // there are more than `most_lines` lines, takes out the line whose kinds
  // cost least to move next to their family's nearest other line, or out of
  // play, as long as the chart gives up no more than `most_given_up` then
  // (times kCommonDraws, summed over the deals). Only a move that takes out a
  // line counts, so there are fewer steps than lines to begin with.
  void FitLines(const std::vector<uint16_t>& family_of, std::size_t most_lines,
                int64_t most_given_up);
  std::size_t Lines(const std::vector<uint16_t>& family_of) const;

  // Every kind, best first; those after "discard everything" (or any kind
  // every deal has) are never played.
  const std::vector<Kind>& Order() const { return order_; }
  // The entry of set s that the chart plays.
  uint32_t Played(std::size_t s) const { return top_[s]; }
  // The deals summed, each by its line, times kCommonDraws.
  int64_t Return() const;

 private:
  struct Posting {
    uint32_t set;
    uint32_t entry;
  };

  void StartOrder();
  void Renumber();
  void FindTopTwo(std::size_t s);
  bool MoveToBestPlace(Kind kind);
  // Kinds that play no set go after every kind that does, in their order.
  void Compact();
  // How many sets each kind plays.
  std::vector<uint32_t> Plays() const;
  // What the return would gain with this order, over the sets that have the
  // kinds (the only ones moved), and how many lines the chart would have.
  struct Outcome {
    int64_t gain = 0;
    std::size_t lines = 0;
  };
  Outcome OutcomeOf(const std::vector<Kind>& order, const std::vector<Kind>& kinds,
                    const std::vector<uint32_t>& plays,
                    const std::vector<uint16_t>& family_of) const;
  void Take(std::vector<Kind> order);

  const ChartDeals& sets_;
  std::size_t kinds_;
  std::vector<Kind> order_;
  std::vector<std::size_t> position_;
  std::vector<std::vector<Posting>> postings_;
  std::vector<uint32_t> top_;
  std::vector<uint32_t> second_;
  // OutcomeOf's own, kept from call to call.
  mutable std::vector<std::size_t> scratch_at_;
  mutable std::vector<uint32_t> seen_;
  mutable std::vector<uint32_t> moved_;
  mutable std::vector<uint32_t> first_moved_;
  mutable std::vector<uint32_t> touched_;
  mutable std::vector<uint32_t> plays_then_;
  mutable uint32_t call_ = 0;
};

}  // namespace dealwise
