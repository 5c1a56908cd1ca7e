#include "storm_script.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

#include "mouse/hot_spots.h"
#include "mouse/mouse_screens.h"

namespace dealwise::test {

namespace {

struct Point {
  int x = 0;
  int y = 0;
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;

// How many of a storm's first events keep clear of the title's QUIT cap, at
// most: by then the title screen has almost surely been left.
constexpr int kLongestTitleOpening = 200;

// Where the pointer stands after the mouse moved to p, on a screen that
// keeps it within its place.
Point Confined(const PointerPlace& place, Point p) {
  return {std::clamp<int>(p.x, place.min_x, place.max_x),
          std::clamp<int>(p.y, place.min_y, place.max_y)};
}

bool Inside(const HotSpot& spot, Point p) {
  return spot.x1 <= p.x && p.x <= spot.x2 && spot.y1 <= p.y && p.y <= spot.y2;
}

// Would a press after moving to p quit the game on one of the screens where
// a key cap quits? The bet prompt's Q, the same cap during the hold
// selection, and on the title screen its QUIT.
bool LandsOnQuit(Point p, bool on_title) {
  return Inside(CommandHotSpots[9], Confined(BetPromptMouse.place, p)) ||
         Inside(HoldHotSpots[7], Confined(HoldSelectionMouse.place, p)) ||
         (on_title && Inside(CommandHotSpots[3], Confined(TitleScreenMouse.place, p)));
}

Point Middle(const HotSpot& spot) { return {(spot.x1 + spot.x2) / 2, (spot.y1 + spot.y2) / 2}; }

// The kinds of input a storm is made of, with their shares of the mix.
enum class Kind {
  BetDigit,       // 1 to 5: bets, holds, the editor's items
  OtherDigit,     // 0, 6 to 9: the editor's items and multiples
  CommandLetter,  // b B h H p P s S j J t T
  QuitKey,        // q Q Esc PgDn
  Enter,
  Navigation,   // arrows and page keys; their scan codes also read as letters
  FunctionKey,  // F1 to F12, F5 the most: it prints the help
  Blank,        // Space Tab Backspace
  Printable,    // any single printable character
  MoveAnywhere,
  MoveToCap,
  Button,  // a press or a release of the left, right or middle button
  ClickCap,
  ClickWayOut,  // the Esc key caps that close the help window and the editor
  EscKey,       // without a mouse the only way out of those windows; it also quits
  Wait,
};

struct Share {
  Kind kind;
  double weight;
};

constexpr std::array<Share, 16> kMix = {{
    {Kind::BetDigit, 16},
    {Kind::OtherDigit, 4},
    {Kind::CommandLetter, 12},
    {Kind::QuitKey, 0.4},
    {Kind::Enter, 8},
    {Kind::Navigation, 6},
    {Kind::FunctionKey, 3},
    {Kind::Blank, 2},
    {Kind::Printable, 4},
    {Kind::MoveAnywhere, 6},
    {Kind::MoveToCap, 10},
    {Kind::Button, 8},
    {Kind::ClickCap, 12},
    {Kind::ClickWayOut, 3},
    {Kind::EscKey, 3},
    {Kind::Wait, 2},
}};

bool IsMouseKind(Kind kind) {
  return kind == Kind::MoveAnywhere || kind == Kind::MoveToCap || kind == Kind::Button ||
         kind == Kind::ClickCap || kind == Kind::ClickWayOut;
}

constexpr std::array<std::string_view, 10> kNavigation = {"Up",   "Down", "Left", "Right", "PgUp",
                                                          "Home", "End",  "Ins",  "Del",   "PgDn"};
constexpr std::array<std::string_view, 4> kQuitKeys = {"q", "Q", "Esc", "PgDn"};
constexpr std::array<std::string_view, 3> kBlanks = {"Space", "Tab", "Backspace"};
constexpr std::string_view kCommandLetters = "bBhHpPsSjJtT";

class StormWriter {
 public:
  explicit StormWriter(const StormPlan& plan)
      : plan_(plan),
        random_(plan.seed),
        calm_kinds_(KindsOf(false)),
        quitting_kinds_(KindsOf(true)) {}

  Storm Write() {
    const int calm_events = plan_.quits_from < 0 ? plan_.events : plan_.quits_from;
    if (calm_events > 0 && plan_.mouse) {
      on_title_ = true;
      while (storm_.events < std::min(calm_events / 10, kLongestTitleOpening)) AddRandom();
      LeaveTitle();
      on_title_ = false;
    }
    while (storm_.events < calm_events) AddRandom();
    quitting_ = true;
    while (storm_.events < plan_.events) AddRandom();
    return std::move(storm_);
  }

 private:
  std::discrete_distribution<size_t> KindsOf(bool quitting) const {
    std::vector<double> weights;
    for (const Share& share : kMix) {
      weights.push_back(Allowed(share.kind, quitting) ? share.weight : 0);
    }
    return std::discrete_distribution<size_t>(weights.begin(), weights.end());
  }

  bool Allowed(Kind kind, bool quitting) const {
    if (kind == Kind::QuitKey) return quitting;
    if (kind == Kind::EscKey) return quitting && !plan_.mouse;
    return plan_.mouse || !IsMouseKind(kind);
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename Items>
  auto OneOf(const Items& items) {
    return items[static_cast<size_t>(Uniform(0, static_cast<int>(std::size(items)) - 1))];
  }

  void Add(std::string token, bool is_event = true) {
    storm_.tokens.push_back(std::move(token));
    if (is_event) ++storm_.events;
  }
  void Key(std::string_view key) { Add(std::string(key)); }
  static std::string At(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

  bool Safe(Point p) const { return quitting_ || !LandsOnQuit(p, on_title_); }

  Point AnyPoint() {
    while (true) {
      const Point p{Uniform(0, kScreenWidth - 1), Uniform(0, kScreenHeight - 1)};
      if (Safe(p)) return p;
    }
  }

  // A point on a key cap that pick chooses, drawn again until it is safe.
  template <typename Pick>
  Point SafePointOn(Pick pick) {
    while (true) {
      const HotSpot spot = pick();
      const Point p{Uniform(spot.x1, spot.x2), Uniform(spot.y1, spot.y2)};
      if (Safe(p)) return p;
    }
  }

  // A point on one of the key caps of any screen, whichever screen is showing.
  Point CapPoint() {
    return SafePointOn([this] {
      switch (Uniform(0, 2)) {
        case 0:
          return CommandHotSpots[static_cast<size_t>(Uniform(1, CommandHotSpots.size()))];
        case 1:
          return HoldHotSpots[static_cast<size_t>(Uniform(1, HoldHotSpots.size()))];
        default:
          return HelpHotSpots[static_cast<size_t>(Uniform(1, HelpHotSpots.size()))];
      }
    });
  }

  // The way out of the help window or of the editor: their Esc key caps. The
  // help's is safe on every screen, so the drawing ends.
  Point WayOut() {
    return SafePointOn(
        [this] { return Uniform(0, 1) == 0 ? HelpHotSpots[2] : CommandHotSpots[14]; });
  }

  void AddButton() {
    static constexpr std::array<std::string_view, 5> kButtons = {"", "", "", ":right", ":middle"};
    Add(std::string(Uniform(0, 1) == 0 ? "press" : "release") + std::string(OneOf(kButtons)));
  }

  void AddPrintable() {
    while (true) {
      const char c = static_cast<char>(Uniform(33, 126));
      // '#' would start a comment; q and Q quit.
      if (c == '#' || (!quitting_ && (c == 'q' || c == 'Q'))) continue;
      Add(std::string(1, c));
      return;
    }
  }

  void AddRandom() {
    std::discrete_distribution<size_t>& kinds = quitting_ ? quitting_kinds_ : calm_kinds_;
    switch (kMix[kinds(random_)].kind) {
      case Kind::BetDigit:
        return Add(std::to_string(Uniform(1, 5)));
      case Kind::OtherDigit:
        return Add(std::string(1, OneOf(std::string_view("06789"))));
      case Kind::CommandLetter:
        return Add(std::string(1, OneOf(kCommandLetters)));
      case Kind::QuitKey:
        return Key(OneOf(kQuitKeys));
      case Kind::Enter:
        return Key("Enter");
      case Kind::Navigation: {
        // PgDn reads as Q at the bet prompt and during the hold selection.
        const int last = quitting_ ? 9 : 8;
        return Key(kNavigation[static_cast<size_t>(Uniform(0, last))]);
      }
      case Kind::FunctionKey: {
        // F5 is the one the help window answers: it prints the help text.
        const int number = Uniform(0, 1) == 0 ? 5 : Uniform(1, 12);
        return Add("F" + std::to_string(number));
      }
      case Kind::Blank:
        return Key(OneOf(kBlanks));
      case Kind::Printable:
        return AddPrintable();
      case Kind::MoveAnywhere:
        return Add("move:" + At(AnyPoint()));
      case Kind::MoveToCap:
        return Add("move:" + At(CapPoint()));
      case Kind::Button:
        return AddButton();
      case Kind::ClickCap:
        return Add("click:" + At(CapPoint()));
      case Kind::ClickWayOut:
        return Add("click:" + At(WayOut()));
      case Kind::EscKey:
        return Key("Esc");
      case Kind::Wait:
        return Add("wait:" + std::to_string(Uniform(1, 3000)), false);
    }
  }

  // Leaves the title screen, or its help window, for the bet prompt, and does
  // no harm anywhere else: with every button up, a click where the help
  // window's Esc cap lies closes that window, while on the title screen the
  // pointer is kept to the HELP cap there and the help window opens; B then
  // begins on the title screen and does nothing in the help window. Twice
  // over, this ends at the bet prompt from either.
  void LeaveTitle() {
    for (const char* release : {"release", "release:right", "release:middle"}) Add(release);
    for (int i = 0; i < 2; ++i) {
      Add("click:" + At(Middle(HelpHotSpots[2])));
      Add("B");
    }
  }

  const StormPlan& plan_;
  std::mt19937 random_;
  std::discrete_distribution<size_t> calm_kinds_;
  std::discrete_distribution<size_t> quitting_kinds_;
  Storm storm_;
  bool on_title_ = false;
  bool quitting_ = false;
};

}  // namespace

std::string Storm::Script(size_t count) const {
  std::string script;
  for (size_t i = 0; i < count && i < tokens.size(); ++i) script += tokens[i] + "\n";
  return script;
}

Storm MakeStorm(const StormPlan& plan) { return StormWriter(plan).Write(); }

}  // namespace dealwise::test
