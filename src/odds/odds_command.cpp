#include "odds/odds_command.h"

#include "odds/hold_choice.h"
#include "odds/hold_tables.h"
#include "odds/odds_report.h"
#include "odds/strategy_chart.h"
#include "odds/table_analysis.h"
#include "platform/program_version.h"

namespace dealwise {

namespace {

// Splits "--name=value" into its parts; a bare option has an empty value and no '='.
struct Option {
  std::string name;
  std::string value;
  bool has_value = false;
};

constexpr const char* kQuoteTheCards =
    " (give the five cards in one quoted argument: --hand \"AH KH QH JH 9S\")";

Option SplitOption(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, "", false};
  return {arg.substr(0, equals), arg.substr(equals + 1), true};
}

}  // namespace

bool ParseOddsArguments(const std::vector<std::string>& args, OddsRequest& request,
                        std::string& error) {
  bool seen_multiples = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    Option option = SplitOption(args[i]);
    const bool wants_value = option.name == "--multiples" || option.name == "--hand";
    if (option.name == "--help" || option.name == "-h") {
      request.help = true;
    } else if (option.name == "--version" && !option.has_value) {
      request.version = true;
    } else if (option.name == "--tens" && !option.has_value) {
      request.table.pairs = PairRule::Tens;
    } else if (option.name == "--strategy" && !option.has_value) {
      request.strategy = true;
    } else if (wants_value) {
      if (!option.has_value) {
        if (i + 1 == args.size()) {
          error = option.name + " needs a value, for example " +
                  (option.name == "--hand" ? "--hand \"AH KH QH JH 9S\""
                                           : "--multiples 1,2,3,4,6,9,25,50,800");
          return false;
        }
        option.value = args[++i];
      }
      const bool again = option.name == "--hand" ? request.has_hand : seen_multiples;
      if (again) {
        error = option.name + " is given twice";
        return false;
      }
      if (option.name == "--hand") {
        if (!ParseHand(option.value, request.hand, error)) {
          // Cards that follow as further arguments were most likely meant to be quoted.
          if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) error += kQuoteTheCards;
          return false;
        }
        request.has_hand = true;
      } else {
        if (!ParseMultiples(option.value, request.table.multiples, error)) return false;
        seen_multiples = true;
      }
    } else if (option.name.rfind("-", 0) == 0) {
      error = "unknown option '" + args[i] + "'";
      return false;
    } else {
      error = "unexpected argument '" + args[i] + "'" + kQuoteTheCards;
      return false;
    }
  }
  if (request.strategy && request.has_hand) {
    error = "--strategy and --hand do not go together: the chart is for every hand";
    return false;
  }
  return true;
}

std::string OddsUsage() {
  return "Usage: dealwise-odds [--tens] [--multiples A,B,C,D,E,F,G,H,I]\n"
         "                     [--hand \"CARDS\" | --strategy]\n"
         "\n"
         "Works out, exactly, what a Dealwise pay table returns with best play, or how\n"
         "best to play one dealt hand.\n"
         "\n"
         "  (no --hand)     the expected return per unit bet, the chance of each final\n"
         "                  hand and the variance of the payout\n"
         "  --hand \"CARDS\"  all 32 ways to hold the five cards, best first, each with its\n"
         "                  expected payout; equal values are marked as ties with =\n"
         "  --strategy      a ranked strategy chart for the pay table, from the exact values\n"
         "                  of every hold of every deal, with the chart's own return\n"
         "  --tens          Tens or Better (a pair of tens pays) instead of Jacks or Better\n"
         "  --multiples L   the nine payoff multiples in the order of the game's editor:\n"
         "                  pair, two pair, three of a kind, straight, flush, full house,\n"
         "                  four of a kind, straight flush, royal flush; each 0 to 9999\n"
         "                  (default 1,2,3,4,6,9,25,50,100)\n"
         "  --help          this text\n"
         "  --version       the version of Dealwise\n"
         "\n"
         "Cards are a rank (A 2 3 4 5 6 7 8 9 T J Q K) and a suit (H D C S), in any case.\n"
         "Payouts are per unit bet and include the returned bet, as in the game.\n"
         "\n"
         "Examples:\n"
         "  dealwise-odds\n"
         "  dealwise-odds --multiples 1,2,3,4,6,9,25,50,800\n"
         "  dealwise-odds --tens --multiples 1,2,3,4,5,6,25,50,800\n"
         "  dealwise-odds --hand \"AH KH QH JH 9S\"\n"
         "  dealwise-odds --strategy --multiples 1,2,3,4,6,9,25,50,800\n"
         "  dealwise-odds --hand \"th jh qs ks 2c\" --tens\n";
}

int RunOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OddsRequest request;
  std::string error;
  if (!ParseOddsArguments(args, request, error)) {
    err << "dealwise-odds: " << error << "\nTry 'dealwise-odds --help'.\n";
    return kOddsUsageError;
  }
  if (request.help) {
    out << OddsUsage();
    return 0;
  }
  if (request.version) {
    out << "dealwise-odds " DEALWISE_VERSION "\n";
    return 0;
  }
  const HoldTables tables = BuildHoldTables(request.table);
  if (request.has_hand) {
    PrintHoldRanking(request.table, request.hand, RankHolds(tables, request.hand), out);
  } else if (request.strategy) {
    PrintStrategyChart(request.table, BuildStrategyChart(tables, HoldPatterns(request.table.pairs)),
                       out);
  } else {
    PrintTableReport(request.table, AnalyzeTable(tables), out);
  }
  return 0;
}

}  // namespace dealwise
