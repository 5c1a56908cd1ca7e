// The coach's counting: the exact value of the player's hold and of the best
// hold of the dealt cards, under the pay table set at that moment, and the
// tally of a coached session.
#pragma once

#include <cstdint>

namespace dealwise {

// Expected payouts are whole multiples of 1 / CoachValueScale() per unit bet.
int64_t CoachValueScale();

struct HoldAdvice {
  unsigned best_holds = 0;  // bit p - 1 set: place p held
  unsigned player_holds = 0;
  int64_t best_value = 0;  // expected payout per unit bet, times CoachValueScale()
  int64_t player_value = 0;

  // Holds of exactly equal value count as best.
  bool PlayerHoldIsBest() const { return player_value == best_value; }
};

// Builds the counting tables of both pair rules and weighs them with the
// multiples set now; once, at start-up.
void BuildCoachTables();
// Weighs the tables anew when the editor or the Jacks/Tens switch has changed
// the pay table since; does nothing otherwise.
void FollowPayTable();
// The advice on DealOrder[1..5] held as HoldFlags says.
HoldAdvice AdviseHolds();

// The game so far: hands drawn, holds that were not the best, and sums in
// units times CoachValueScale(). The sums are the tally's own, so that they
// stay exact where the balance has stopped at the end of its range.
struct CoachTally {
  int32_t hands = 0;
  int32_t misses = 0;
  int64_t cost = 0;       // bet x (best value - player's value), over the misses
  int64_t best_wins = 0;  // bet x best value, over every hand drawn
  int64_t bets = 0;       // the units bet, over every round dealt (not scaled)
};

// All the coach keeps over one game: its tally, its advice on the hold the
// last confirmed selection drew with, and whether the report has gone out.
struct CoachState {
  CoachTally tally;
  HoldAdvice drawn;
  bool report_written = false;

  // A new game's coach: nothing counted, nothing reported.
  void Reset() { *this = CoachState{}; }
};
extern CoachState Coach;

// The bet just charged for a round the coach watches.
void TallyBet(int16_t bet_units);
// The hand just drawn, with the advice on the hold it was drawn with.
void TallyHand(const HoldAdvice& advice, int16_t bet_units);

}  // namespace dealwise
