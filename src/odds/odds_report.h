// The texts that dealwise-odds prints.
#pragma once

#include <array>
#include <ostream>

#include "odds/hold_choice.h"
#include "odds/pay_table.h"
#include "odds/strategy_chart.h"
#include "odds/table_analysis.h"

namespace dealwise {

void PrintTableReport(const PayTable& table, const TableAnalysis& analysis, std::ostream& out);

void PrintHoldRanking(const PayTable& table, const FiveCards& hand,
                      const std::array<RankedHold, 32>& ranked, std::ostream& out);

// The chart, best line first, with its own return beside best play's.
void PrintStrategyChart(const PayTable& table, const StrategyChart& chart, std::ostream& out);

}  // namespace dealwise
