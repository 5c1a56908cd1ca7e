#include "platform/window/video_drivers.h"

#include <array>

namespace dealwise::platform {

bool ShowsAPicture(std::string_view driver) {
  constexpr std::array<std::string_view, 3> kNowhere = {"offscreen", "dummy", "evdev"};
  for (std::string_view nowhere : kNowhere) {
    if (driver == nowhere) return false;
  }
  return !driver.empty();
}

std::vector<std::string> VideoDriversToTry(const char* chosen_by_environment,
                                           const std::vector<std::string>& available) {
  if (chosen_by_environment != nullptr && *chosen_by_environment != '\0') return {""};
  std::vector<std::string> drivers;
  for (const std::string& name : available) {
    if (ShowsAPicture(name)) drivers.push_back(name);
  }
  return drivers;
}

}  // namespace dealwise::platform
