/*
 * Gathers the game's variables as name and text pairs and lets other code append pairs of its own.
 * Added sections are kept as functions and called only when a report is made, so they give the
 * values of that moment.
 */
#include "rules/state_report.h"

#include <string>
#include <utility>
#include <vector>

#include "rules/game_state.h"

namespace dealwise {

namespace {

// The list is built on first use, so a section can be added even during static initialisation,
// whatever order the files are initialised in.
std::vector<std::function<StateReport()>>& Sections() {
  static std::vector<std::function<StateReport()>> sections;
  return sections;
}

std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "1" : "0"; }

template <typename T, std::size_t N>
std::string Text(const OneBasedArray<T, N>& items) {
  std::string text;
  for (const T& item : items) {
    // Empty text can stand for "first item" because no number or boolean turns into an empty
    // string; flags true, false, true give 1,0,1.
    if (!text.empty()) text += ',';
    text += Text(item);
  }
  return text;
}

}  // namespace

StateReport GameStateReport() {
  StateReport report = {
      {"Balance", Text(Balance)},       {"BetUnits", Text(BetUnits)},
      {"WinUnits", Text(WinUnits)},     {"HandClass", Text(HandClass)},
      {"Multiples", Text(Multiples)},   {"LowPairName", LowPairName.str()},
      {"SoundOn", Text(SoundOn)},       {"GrayMode", Text(GrayMode)},
      {"BackColor", Text(BackColor)},   {"ParamLetters", ParamLetters.str()},
      {"CommandKey", CommandKey.str()}, {"LastKey", Text(int32_t{LastKey})},
      {"ResultText", ResultText.str()}, {"ShowResult", Text(ShowResult)},
      {"FirstRound", Text(FirstRound)}, {"DealOrder", Text(DealOrder)},
      {"HoldFlags", Text(HoldFlags)},   {"DealPause", Text(DealPause)},
      {"DealDelay", Text(DealDelay)},   {"MousePresent", Text(MousePresent)},
  };
  for (const auto& section : Sections()) {
    for (auto& pair : section()) report.push_back(std::move(pair));
  }
  return report;
}

void AddStateReportSection(std::function<StateReport()> section) {
  Sections().push_back(std::move(section));
}

void RegisterGameStateReport() { platform::SetStateReporter(GameStateReport); }

}  // namespace dealwise
