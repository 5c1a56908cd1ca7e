// A strategy chart for a pay table: kinds of hold in ranked order, the way
// published charts list them ("4 to a royal flush", "paying pair", ...). A deal
// is played by the first line that fits one of its holds; where a line fits
// several holds, the chart keeps the one the line fits best (the higher value).
//
// The order is found from the exact value of every hold of every deal, over
// the sets of kinds the deals have (chart_deals.h): it starts from the kinds
// sorted by their average value, moves one kind at a time to the place that
// raises the chart's return most until no move raises it, then merges lines
// of one family while there are more than 35 (chart_search.h). All of it is
// whole-number arithmetic in a fixed order, so the same pay table always gives
// the same chart.
#pragma once

#include <string>
#include <vector>

#include "odds/exact_fraction.h"
#include "odds/hold_patterns.h"
#include "odds/hold_tables.h"

namespace dealwise {

struct StrategyChart {
  std::vector<int> order;  // pattern ids, best first; only kinds some deal is played by
  // The chart as players read it: neighbouring kinds of one family on one line,
  // "3 to a royal flush (KQJ; QJT)" when no deal has two of them, in their
  // order "1 high card (J > Q > K > A)" when some deal does, and the family
  // alone when the line holds all of it that the chart plays.
  std::vector<std::string> lines;
  Fraction chart_return;  // per unit bet, every deal played by the chart
  // The same where a line fits two sets of a deal's cards and the one worth
  // less is held.
  Fraction least_return;
  Fraction best_return;  // per unit bet, every deal played by its best hold
};

StrategyChart BuildStrategyChart(const HoldTables& tables, const HoldPatterns& patterns);

}  // namespace dealwise
