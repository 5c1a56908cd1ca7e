// The dealwise-odds command: its arguments, its help text and its run.
#pragma once

#include <array>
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
  PayTable table;  // the first table: its multiples, or the default ones, and the pair rule
  // Every --multiples in order; each is analysed in turn, reusing the counting tables.
  std::vector<std::array<int, 9>> multiples_list;
  std::string tables_file;  // more tables, one a line, when not empty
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

// The tables of the request in order: those of --multiples, then those of the
// file, or the default table when there is none. On failure says why in `error`.
bool RequestedTables(const OddsRequest& request, std::vector<PayTable>& tables, std::string& error);

// Runs the command and flushes out; returns the exit status: 0, or after a
// message on err kOddsUsageError or kOddsOutputError.
int RunOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dealwise
