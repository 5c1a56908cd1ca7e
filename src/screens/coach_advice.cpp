/*
 * Prices the 32 ways to hold a dealt hand and keeps the running tally of a coached game.
 * AdviseHolds first calls FollowPayTable, so the tables it ranks from carry the multiples in
 * force. Its HoldAdvice then goes to TallyHand, which adds to the tally in Coach, while TallyBet
 * adds the plain units bet.
 */
#include "screens/coach_advice.h"

#include <array>
#include <memory>

#include "odds/card.h"
#include "odds/hold_choice.h"
#include "odds/hold_tables.h"
#include "rules/game_state.h"

namespace dealwise {

CoachState Coach;

namespace {

// One set of tables per pair rule, so that the Jacks/Tens switch never has to
// count anew; a change of multiples only weighs the counts again.
std::unique_ptr<HoldTables> JacksTables;
std::unique_ptr<HoldTables> TensTables;

PayTable PayTableSetNow() {
  PayTable table;
  for (int k = 1; k <= 9; ++k) table.multiples[k - 1] = Multiples[k];
  table.pairs = LowPairName == "Tens" ? PairRule::Tens : PairRule::Jacks;
  return table;
}

// Dereferences without a check, so BuildCoachTables must have run first.
HoldTables& TablesOf(PairRule rule) { return rule == PairRule::Tens ? *TensTables : *JacksTables; }

}  // namespace

int64_t CoachValueScale() { return kCommonDraws; }

void BuildCoachTables() {
  PayTable table = PayTableSetNow();
  table.pairs = PairRule::Jacks;
  JacksTables = std::make_unique<HoldTables>(BuildHoldTables(table));
  table.pairs = PairRule::Tens;
  TensTables = std::make_unique<HoldTables>(BuildHoldTables(table));
}

void FollowPayTable() {
  if (!JacksTables) BuildCoachTables();
  const PayTable now = PayTableSetNow();
  HoldTables& tables = TablesOf(now.pairs);
  // Only the tables of the pair rule in play are weighed again. The other set may keep old
  // multiples until its rule is chosen, when this comparison catches them.
  if (tables.table.multiples != now.multiples) ReweighHoldTables(tables, now.multiples);
}

HoldAdvice AdviseHolds() {
  FollowPayTable();
  FiveCards hand;
  HoldAdvice advice;
  for (int p = 1; p <= 5; ++p) {
    hand[static_cast<std::size_t>(p - 1)] = CardOfCode(DealOrder[static_cast<std::size_t>(p)]);
    // Place p sets bit p - 1: holding places 1 and 3 gives 1 + 4 = 5.
    if (HoldFlags[static_cast<std::size_t>(p)]) advice.player_holds |= 1u << (p - 1);
  }
  const std::array<RankedHold, 32> ranked = RankHolds(TablesOf(PayTableSetNow().pairs), hand);
  advice.best_holds = ranked[0].hold.mask;
  advice.best_value = ranked[0].hold.ScaledValue();
  for (const RankedHold& held : ranked) {
    if (held.hold.mask == advice.player_holds) advice.player_value = held.hold.ScaledValue();
  }
  return advice;
}

void TallyBet(int16_t bet_units) { Coach.tally.bets += bet_units; }

void TallyHand(const HoldAdvice& advice, int16_t bet_units) {
  CoachTally& tally = Coach.tally;
  ++tally.hands;
  if (!advice.PlayerHoldIsBest()) {
    ++tally.misses;
    // The cost stays scaled: bet 3 with a gap of 200 adds 600.
    tally.cost += bet_units * (advice.best_value - advice.player_value);
  }
  tally.best_wins += bet_units * advice.best_value;
}

}  // namespace dealwise
