// dealwise-odds's command line: the fuzz input, split at NUL bytes, is the
// argument list. The command ends with status 2 and only a message, or with
// status 0 and its help, a hold ranking of all 32 holds best first, a
// strategy chart that returns no more than best play and gives up at most
// 0.1 % of its return, or a table whose columns stay apart and whose
// probabilities sum to 1, once for each table.
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "odds/odds_command.h"

using dealwise::fuzz::Require;

namespace {

// Each NUL separates two arguments, so empty ones are tried too: "a", NUL, NUL, "b" gives "a", ""
// and "b", and a NUL at the end adds a last empty argument. Only input of no bytes gives an empty
// list.
std::vector<std::string> Arguments(std::string_view data) {
  std::vector<std::string> args;
  if (data.empty()) return args;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = data.find('\0', start);
    args.emplace_back(data.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return args;
}

// Blank lines are kept, since the checks find their lines by index; a newline at the very end adds
// no empty line to the count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Padding between columns does not matter, but two figures printed without a gap come out as one
// word, which the callers notice by the count.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A decimal "123.456" as a whole number of its last places; -1 when it is not one.
long double Decimal(const std::string& text, int places) {
  // Something must stand before the dot and exactly places characters after it: with 6 places
  // "99.543904" gives 99543904, while "99.5" gives -1. In these units the callers can state
  // rounding tolerances as small numbers.
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 ||
      text.size() - dot - 1 != static_cast<std::size_t>(places))
    return -1;
  long double value = 0;
  for (char c : text) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

void CheckTable(const dealwise::PayTable& table, const std::vector<std::string>& lines) {
  Require(lines.size() == 18, "a table report has 18 lines");
  const std::string expected_prefix = "Expected return with best play: ";
  Require(lines[2].rfind(expected_prefix, 0) == 0, "the report gives the expected return");
  const long double expected_return = Decimal(
      lines[2].substr(expected_prefix.size(), lines[2].find('%') - expected_prefix.size()), 6);
  long double probability_sum = 0;
  long double return_sum = 0;
  for (int row = 0; row < 10; ++row) {
    const std::string& line = lines[6 + static_cast<std::size_t>(row)];
    // The hand's name fills the first 17 columns; four columns of figures follow.
    const std::vector<std::string> figures =
        Words(line.substr(std::min<std::size_t>(17, line.size())));
    Require(figures.size() == 4, "the columns of a table row stay apart: " + line);
    const int hand_class = 10 - row;
    const long double pays =
        hand_class == 1 ? 0 : table.multiples[static_cast<std::size_t>(hand_class - 2)];
    Require(figures[0] == std::to_string(static_cast<int>(pays)),
            "a row pays its multiple: " + line);
    const long double p = Decimal(figures[1], 10);
    Require(p >= 0 && p <= 1e10, "a probability is between 0 and 1: " + line);
    Require(
        figures[2] == "never" || figures[2].find_first_not_of("0123456789") == std::string::npos,
        "about 1 in a whole number, or never: " + line);
    Require(figures[3].size() > 1 && figures[3].back() == '%',
            "the return is a percentage: " + line);
    probability_sum += p;
    const long double share = Decimal(figures[3].substr(0, figures[3].size() - 1), 6);
    Require(share >= 0, "the return is a decimal: " + line);
    // Each printed figure is rounded: the probability to 1e-10, the share to 1e-6 %.
    Require(std::fabs(share - p * pays / 100) <= pays * 0.005L + 1,
            "the return is probability times pay: " + line);
    return_sum += share;
  }
  Require(std::fabs(probability_sum - 1e10L) <= 5, "the probabilities sum to 1");
  Require(std::fabs(return_sum - expected_return) <= 6, "the returns sum to the expected return");
}

void CheckRanking(const std::vector<std::string>& lines) {
  Require(lines.size() == 35 || lines.size() == 37, "a ranking lists 32 holds");
  std::set<std::string> holds;
  long double previous = 1e30L;
  for (std::size_t i = 3; i < 35; ++i) {
    const std::vector<std::string> words = Words(lines[i]);
    Require(words.size() == 10 && words[8] == "/", "the columns of a hold stay apart: " + lines[i]);
    // Words 1 to 5 together identify a hold. Five cards, each kept or not, allow 2^5 = 32 holds,
    // so the set reaches 32 only if no two rows are alike.
    holds.insert(words[1] + words[2] + words[3] + words[4] + words[5]);
    // A decimal that did not parse becomes -0.000001, too far from a payout of 0 or more to pass
    // the comparison below.
    const long double value = Decimal(words[6], 6) / 1e6L;
    // The payout again as a fraction: 1 / 3 against 0.333333 differs by 3.3e-7. Rounding to six
    // places can cost 5e-7, and the tolerance adds a little for the error of the division.
    const long double exact = std::stold(words[7]) / std::stold(words[9]);
    Require(std::fabs(value - exact) <= 5.01e-7L, "the decimal is the exact payout: " + lines[i]);
    // Ties are allowed, and holds that differ only beyond the sixth place count as ties because
    // the printed decimals are compared.
    Require(value <= previous, "the holds come best first");
    previous = value;
  }
  Require(holds.size() == 32, "every hold is listed once");
}

// The percentage that follows prefix on the line that starts with it; -1 when there is none.
long double PercentAfter(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    // The first line that has the prefix, at any position, settles the answer: a bad figure there
    // gives -1 and later lines are not tried.
    const std::size_t at = line.find(prefix);
    if (at == std::string::npos) continue;
    const std::size_t start = line.find_first_not_of(' ', at + prefix.size());
    const std::size_t percent = line.find('%', start);
    if (percent == std::string::npos) return -1;
    return Decimal(line.substr(start, percent - start), 6);
  }
  return -1;
}

void CheckStrategy(const std::vector<std::string>& lines) {
  Require(!lines.empty() && lines[0].rfind("Dealwise strategy: ", 0) == 0,
          "a strategy chart names its table");
  // The chart's lines are numbered from 1 without a gap.
  std::size_t count = 0;
  for (std::size_t i = 4; i < lines.size() && !lines[i].empty(); ++i) {
    const std::vector<std::string> words = Words(lines[i]);
    Require(words.size() >= 2 && words[0] == std::to_string(count + 1),
            "the chart's lines are numbered in order: " + lines[i]);
    ++count;
  }
  Require(count >= 1, "a chart has at least one line");
  const long double chart = PercentAfter(lines, "Return of this chart: ");
  const long double best = PercentAfter(lines, "Best play:");
  const long double given_up = PercentAfter(lines, "(the chart gives up ");
  const long double least = PercentAfter(lines, "every time returns ");
  Require(chart >= 0 && best >= 0 && given_up >= 0 && least >= 0,
          "the chart gives its return, best play's, the difference and the least");
  // Each figure is rounded to 1e-6 %.
  Require(chart <= best + 1, "no chart returns more than best play");
  Require(std::fabs(best - chart - given_up) <= 2, "the chart gives up the difference");
  Require(least <= chart + 1, "the worse choice of cards returns no more");
  // "N lines; the chart gives up X% of best play's return" (or "nothing" when best play
  // returns nothing), and on any table X is at most a tenth of a percent.
  const std::string summary =
      std::to_string(count) + (count == 1 ? " line" : " lines") + "; the chart gives up ";
  bool summed_up = false;
  for (const std::string& line : lines) {
    if (line.rfind(summary, 0) != 0) continue;
    summed_up = true;
    if (line == summary + "nothing") {
      Require(best == 0, "only a table that returns nothing gives up nothing");
    } else {
      const long double share = PercentAfter({line}, summary);
      Require(share >= 0, "the share given up is a percentage: " + line);
      Require(share <= 100000, "the chart gives up at most 0.1% of best play's return: " + line);
    }
  }
  Require(summed_up, "the chart says how many lines it has and what it gives up");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<std::string> args =
      Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  std::ostringstream err;
  const int status = dealwise::RunOdds(args, out, err);

  dealwise::OddsRequest request;
  std::string error;
  if (!dealwise::ParseOddsArguments(args, request, error)) {
    Require(status == dealwise::kOddsUsageError, "refused arguments end with status 2");
    Require(out.str().empty(), "refused arguments print nothing on the output");
    Require(err.str() == "dealwise-odds: " + error + "\nTry 'dealwise-odds --help'.\n",
            "refused arguments say why on the error output");
    return 0;
  }
  if (!request.tables_file.empty()) {
    // A file named by the input may be there or not; only the two endings are certain.
    Require(status == 0 || status == dealwise::kOddsUsageError, "a run ends with status 0 or 2");
    return 0;
  }
  Require(status == 0 && err.str().empty(), "accepted arguments end with status 0 and no message");
  if (request.help) {
    Require(out.str() == dealwise::OddsUsage(), "--help prints the usage");
    return 0;
  }
  if (request.version) {
    Require(out.str().rfind("dealwise-odds ", 0) == 0 && Lines(out.str()).size() == 1,
            "--version prints one line");
    return 0;
  }
  std::vector<dealwise::PayTable> tables;
  Require(dealwise::RequestedTables(request, tables, error), "the tables are those accepted");
  // One report a table, a blank line between two.
  const std::vector<std::string> lines = Lines(out.str());
  std::vector<std::vector<std::string>> reports(1);
  for (const std::string& line : lines) {
    if (line.rfind("Dealwise ", 0) == 0 && !reports.back().empty()) {
      Require(reports.back().back().empty(), "a blank line goes before the next table");
      reports.back().pop_back();
      reports.emplace_back();
    }
    reports.back().push_back(line);
  }
  Require(reports.size() == tables.size(), "one report for each table");
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (request.has_hand) {
      CheckRanking(reports[i]);
    } else if (request.strategy) {
      CheckStrategy(reports[i]);
    } else {
      CheckTable(tables[i], reports[i]);
    }
  }
  return 0;
}
