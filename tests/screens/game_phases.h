// Cutting a run's trace into the steps of its script. Every key of such a
// script waits kStepMs after the key before it, much longer than any step
// of the game takes, so the events of step k lie between k and k + 1 times
// kStepMs.
#pragma once

#include <string>
#include <vector>

#include "game_run.h"

namespace dealwise::test {

inline constexpr int kStepMs = 100000;

// The keys, each given its own step: "b 1 Enter" becomes
// "wait:100000 b wait:100000 1 wait:100000 Enter".
inline std::string Stepped(const std::vector<std::string>& keys) {
  std::string script;
  for (const std::string& key : keys) script += "wait:" + std::to_string(kStepMs) + " " + key + " ";
  return script;
}

// The delays of one step, in order, as "40 75x5": runs of equal delays
// written once with their count.
inline std::string DelaysOfStep(const GameResult& run, int step) {
  std::vector<int> delays;
  for (const TraceEvent& e : run.trace) {
    if (e.what == "delay" && static_cast<int>(e.ms / kStepMs) == step) delays.push_back(e.value);
  }
  std::string text;
  for (size_t i = 0; i < delays.size();) {
    size_t j = i;
    while (j < delays.size() && delays[j] == delays[i]) ++j;
    if (!text.empty()) text += ' ';
    text += std::to_string(delays[i]);
    if (j - i > 1) text += "x" + std::to_string(j - i);
    i = j;
  }
  return text;
}

// The same for a count-up: "40xN", "40" or nothing.
inline std::string CountUpDelays(int count) {
  if (count <= 0) return "";
  return count == 1 ? "40" : "40x" + std::to_string(count);
}

inline std::string Joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

}  // namespace dealwise::test
