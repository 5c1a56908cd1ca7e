/*
 * Filters driver names by plain string tests on the arguments alone, reading no environment
 * variables and making no window library calls itself.
 */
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

bool WaylandReachable(const char* wayland_socket, const char* wayland_display,
                      const char* xdg_runtime_dir) {
  // A variable set to an empty string counts as unset.
  auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (set(wayland_socket)) return true;
  if (set(wayland_display) && *wayland_display == '/') return true;
  return set(xdg_runtime_dir) && *xdg_runtime_dir == '/';
}

std::vector<std::string> VideoDriversToTry(const char* chosen_by_environment,
                                           const std::vector<std::string>& available,
                                           bool wayland_reachable) {
  // Returns before any filtering, so an environment that names dummy is not overruled here.
  if (chosen_by_environment != nullptr && *chosen_by_environment != '\0') return {""};
  std::vector<std::string> drivers;
  // Keeps the given order: x11, wayland, dummy with Wayland unreachable leaves x11; the result may
  // be empty.
  for (const std::string& name : available) {
    if (name == "wayland" && !wayland_reachable) continue;
    if (ShowsAPicture(name)) drivers.push_back(name);
  }
  return drivers;
}

}  // namespace dealwise::platform
