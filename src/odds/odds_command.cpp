/*
 * Runs the odds command from its arguments to its exit status. ParseOddsArguments fills an
 * OddsRequest, RequestedTables turns that into the list of pay tables, and RunOdds prints a
 * report, a hand ranking or a strategy chart for them in order. Errors travel back as a false
 * result with a text, and RunOdds alone writes them to the error stream. Results go to the output
 * stream, which is flushed and checked before success is reported.
 */
#include "odds/odds_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>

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
  // Tells "--hand=", whose value is given but empty, from "--hand", whose value is the next
  // argument.
  bool has_value = false;
};

constexpr const char* kQuoteTheCards =
    " (give the five cards in one quoted argument: --hand \"AH KH QH JH 9S\")";

Option SplitOption(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  // The first '=' splits, so "--tables=a=b.txt" gives the value "a=b.txt". Anything without the
  // two dashes stays whole, even with an '=' in it.
  if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, "", false};
  return {arg.substr(0, equals), arg.substr(equals + 1), true};
}

}  // namespace

// Fills the request while it reads, so after a false result the request may be half filled and
// just the error is of use. Options may come in any order.
bool ParseOddsArguments(const std::vector<std::string>& args, OddsRequest& request,
                        std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    Option option = SplitOption(args[i]);
    const bool wants_value =
        option.name == "--multiples" || option.name == "--hand" || option.name == "--tables";
    if (option.name == "--help" || option.name == "-h") {
      request.help = true;
    } else if (option.name == "--version" && !option.has_value) {
      request.version = true;
    } else if (option.name == "--tens" && !option.has_value) {
      // The bare options insist on having no value: "--tens=1" matches none of these branches and
      // ends as an unknown option.
      request.table.pairs = PairRule::Tens;
    } else if (option.name == "--strategy" && !option.has_value) {
      request.strategy = true;
    } else if (wants_value) {
      if (!option.has_value) {
        if (i + 1 == args.size()) {
          error = option.name + " needs a value, for example " +
                  (option.name == "--hand"     ? "--hand \"AH KH QH JH 9S\""
                   : option.name == "--tables" ? "--tables tables.txt"
                                               : "--multiples 1,2,3,4,6,9,25,50,800");
          return false;
        }
        // Takes the next argument whatever it looks like, even with a leading dash, and moves i
        // past it so that the loop does not read it again as an option.
        option.value = args[++i];
      }
      // --multiples may be repeated, since each one adds a table. An empty file name is refused
      // further down, so a name that is not empty shows that --tables was given before.
      const bool again = option.name == "--hand"     ? request.has_hand
                         : option.name == "--tables" ? !request.tables_file.empty()
                                                     : false;
      if (again) {
        error = option.name + " is given twice";
        return false;
      }
      if (option.name == "--hand") {
        // Unquoted, "--hand AH KH" passes just "AH" as the value. When that fails, the "KH" after
        // it has no leading dash and brings the hint about quotes.
        if (!ParseHand(option.value, request.hand, error)) {
          // Cards that follow as further arguments were most likely meant to be quoted.
          if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) error += kQuoteTheCards;
          return false;
        }
        request.has_hand = true;
      } else if (option.name == "--tables") {
        if (option.value.empty()) {
          error = "--tables needs the name of a file";
          return false;
        }
        request.tables_file = option.value;
      } else {
        std::array<int, 9> multiples{};
        if (!ParseMultiples(option.value, multiples, error)) return false;
        // The test for an empty list must stand before the push_back: the first list given becomes
        // the multiples of request.table, and later ones go into the list alone.
        if (request.multiples_list.empty()) request.table.multiples = multiples;
        request.multiples_list.push_back(multiples);
      }
    } else if (option.name.rfind("-", 0) == 0) {
      error = "unknown option '" + args[i] + "'";
      return false;
    } else {
      error = "unexpected argument '" + args[i] + "'" + kQuoteTheCards;
      return false;
    }
  }
  // Checked after the loop because the two options can come in either order.
  if (request.strategy && request.has_hand) {
    error = "--strategy and --hand do not go together: the chart is for every hand";
    return false;
  }
  return true;
}

// This text is written by hand, so a change to the options in ParseOddsArguments or to the default
// multiples has to be repeated here.
std::string OddsUsage() {
  return "Usage: dealwise-odds [--tens] [--multiples A,B,C,D,E,F,G,H,I]... [--tables FILE]\n"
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
         "                  (default 1,2,3,4,6,9,25,50,100); given several times, each\n"
         "                  table is worked out in turn\n"
         "  --tables FILE   more tables to work out in turn, one A,B,C,D,E,F,G,H,I a line\n"
         "                  (blank lines and lines starting with # are skipped)\n"
         "  --help          this text\n"
         "  --version       the version of Dealwise\n"
         "\n"
         "Cards are a rank (A 2 3 4 5 6 7 8 9 T J Q K) and a suit (H D C S), in any case.\n"
         "Payouts are per unit bet and include the returned bet, as in the game.\n"
         "\n"
         "Examples:\n"
         "  dealwise-odds\n"
         "  dealwise-odds --multiples 1,2,3,4,6,9,25,50,800\n"
         "  dealwise-odds --multiples 1,2,3,4,6,9,25,50,800 --multiples 1,2,3,4,5,8,25,50,800\n"
         "  dealwise-odds --tens --multiples 1,2,3,4,5,6,25,50,800\n"
         "  dealwise-odds --hand \"AH KH QH JH 9S\"\n"
         "  dealwise-odds --strategy --multiples 1,2,3,4,6,9,25,50,800\n"
         "  dealwise-odds --hand \"th jh qs ks 2c\" --tens\n";
}

// Lists the tables in the order they are printed: those of --multiples first, then the lines of
// the file. After a true result there is at least one table, which RunOdds relies on when it takes
// the front one.
bool RequestedTables(const OddsRequest& request, std::vector<PayTable>& tables,
                     std::string& error) {
  tables.clear();
  for (const std::array<int, 9>& multiples : request.multiples_list) {
    // The copy carries the pair rule, so --tens holds for all the tables wherever it stood among
    // the arguments.
    tables.push_back(request.table);
    tables.back().multiples = multiples;
  }
  if (!request.tables_file.empty()) {
    std::ifstream file(request.tables_file);
    if (!file) {
      error = "cannot read " + request.tables_file + ": " + std::strerror(errno);
      return false;
    }
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      // Skipped lines count too, so the number in an error message is the one an editor shows.
      ++number;
      // Lines that end in "\r\n" keep the '\r' after getline. It has to go before the test for a
      // blank line, which would otherwise see one character.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      PayTable table = request.table;
      if (!ParseMultiples(line, table.multiples, error)) {
        // The message names the option; here the table is a line of the file.
        const std::string option = "--multiples ";
        if (error.rfind(option, 0) == 0) error = "a table " + error.substr(option.size());
        error = request.tables_file + " line " + std::to_string(number) + ": " + error;
        return false;
      }
      tables.push_back(table);
    }
    // The loop ends in the same way at the end of the file and on a read error. Without this test,
    // a file read halfway would pass for a shorter list.
    if (file.bad()) {
      error = "cannot read " + request.tables_file + ": " + std::strerror(errno);
      return false;
    }
  }
  // Also covers a file of nothing but blank lines and comments: the request's own table is then
  // worked out.
  if (tables.empty()) tables.push_back(request.table);
  return true;
}

// Bad arguments and unreadable tables end with kOddsUsageError before anything is written to out.
// A failed write gives kOddsOutputError, and 0 means that the flush succeeded.
int RunOdds(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OddsRequest request;
  std::string error;
  std::vector<PayTable> tables;
  // With --help or --version the tables are not asked for, so a --tables file that cannot be read
  // does not stand in the way of either.
  if (!ParseOddsArguments(args, request, error) ||
      (!request.help && !request.version && !RequestedTables(request, tables, error))) {
    err << "dealwise-odds: " << error << "\nTry 'dealwise-odds --help'.\n";
    return kOddsUsageError;
  }
  // A failed write leaves its reason here; nothing else on the way sets it.
  errno = 0;
  if (request.help) {
    out << OddsUsage();
  } else if (request.version) {
    out << "dealwise-odds " DEALWISE_VERSION "\n";
  } else {
    if (!request.has_hand && !request.strategy) {
      // The tables are analysed side by side on the threads, then printed in turn.
      const std::vector<TableAnalysis> analyses = AnalyzeTables(tables);
      for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i > 0) out << "\n";
        PrintTableReport(tables[i], analyses[i], out);
      }
    } else {
      // The counting tables of one pair rule, reweighed with each table's multiples.
      HoldTables hold_tables = BuildHoldTables(tables.front());
      for (std::size_t i = 0; i < tables.size(); ++i) {
        const PayTable& table = tables[i];
        if (i > 0) {
          // Starts with the second table, as the first is already weighed in by BuildHoldTables; a
          // single table therefore needs no class counts. Reweighing requires one pair rule
          // throughout, which holds because the tables are all copies of request.table.
          ReweighHoldTables(hold_tables, table.multiples);
          out << "\n";
        }
        if (request.has_hand) {
          PrintHoldRanking(table, request.hand, RankHolds(hold_tables, request.hand), out);
        } else {
          PrintStrategyChart(table, BuildStrategyChart(hold_tables, HoldPatterns(table.pairs)),
                             out);
        }
      }
    }
  }
  // An answer that did not reach its reader must not pass for one that did.
  if (!out.flush()) {
    err << "dealwise-odds: " << kOddsWriteFailed;
    // errno is still 0 when the stream failed without a system error; the message then ends
    // without a reason.
    if (errno != 0) err << ": " << std::strerror(errno);
    err << "\n";
    return kOddsOutputError;
  }
  return 0;
}

}  // namespace dealwise
