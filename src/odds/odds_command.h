// The dealwise-odds command: its arguments, its help text and its run.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "odds/card.h"
#include "odds/pay_table.h"

namespace dealwise {

inline constexpr int kOddsUsageError = 2;
// The output could not be written whole (a full disk, a closed descriptor).
inline constexpr int kOddsOutputError = 1;
inline constexpr const char* kOddsWriteFailed = "the output could not be written";

struct OddsRequest {
  PayTable table;
  bool help = false;
  bool version = false;
  bool has_hand = false;
  bool strategy = false;
  FiveCards hand{};
};

// The arguments after the program name. On failure says why in `error`.
bool ParseOddsArguments(const std::vector<std::string>& args, OddsRequest& request,
                        std::string& error);

std::string OddsUsage();

// Runs the command and flushes out; returns the exit status: 0, or after a
// message on err kOddsUsageError or kOddsOutputError.
int RunOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dealwise
