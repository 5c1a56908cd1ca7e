// dealwise-odds: exact best-play odds of a Dealwise pay table, and the best hold of a hand.
#include <iostream>
#include <string>
#include <vector>

#include "odds/odds_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return dealwise::RunOdds(args, std::cout, std::cerr);
}
