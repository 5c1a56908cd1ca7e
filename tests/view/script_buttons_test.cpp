// The headless script and the window's mouse tracker name the same buttons:
// both headers in one file, and each button a script presses is the one the
// tracker reports.
#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "platform/view/mouse_tracker.h"

namespace dealwise::platform {
namespace {

TEST(ScriptButtons, EachScriptedPressIsTheButtonTheTrackerReports) {
  const struct {
    const char* token;
    int16_t status;
  } cases[] = {{"press", 1}, {"press:left", 1}, {"press:right", 2}, {"press:middle", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    const ParsedScript script = ParseInputScript(c.token);
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.events.size(), 1u);
    MouseTracker tracker;
    tracker.Pressed(script.events[0].button, {0, 0}, 0);
    const Size window{kShownWidth, kShownHeight};
    EXPECT_EQ(tracker.Read(window, window).buttons, c.status);
  }
}

}  // namespace
}  // namespace dealwise::platform
