// Random input scripts for abusing the whole game: keys, mouse moves, presses
// and clicks over every screen, drawn from a fixed seed so that a failing
// storm can be played again exactly (with the same standard library: the
// language does not fix what its random distributions draw).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dealwise::test {

struct StormPlan {
  uint32_t seed = 0;
  int events = 0;       // keys and mouse events; waits are not counted
  int quits_from = -1;  // rare quit keys and clicks from this event on; none if negative
  bool mouse = true;    // false: keys only (the game then runs without a mouse)
};

struct Storm {
  std::vector<std::string> tokens;  // one script token each
  int events = 0;                   // the keys and mouse events among them

  // The script of the first `count` tokens, one token a line.
  std::string Script(size_t count) const;
  std::string Script() const { return Script(tokens.size()); }
};

// Before its quits the storm cannot end the game: it sends no Q, q, Esc or
// PgDn (whose scan code reads as Q), and no mouse position it moves to lands
// on a quit key cap wherever the pointer is confined; the windows are left by
// their Esc key caps. With a mouse, its opening also keeps clear of the
// title's QUIT cap until the title screen is surely left.
Storm MakeStorm(const StormPlan& plan);

}  // namespace dealwise::test
