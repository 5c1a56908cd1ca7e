// The dealwise-odds command: its arguments, its help text and its run.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "odds/card.h"
#include "odds/pay_table.h"

namespace dealwise {

inline constexpr int kOddsUsageError = 2;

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

// Runs the command; returns the exit status (0, or kOddsUsageError after a message on err).
int RunOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dealwise
