// Which of the window library's video drivers to try. Left to itself the
// library falls back to drivers that draw nowhere (offscreen, dummy) when
// there is no display, and the game would wait for keys nobody can press;
// those are used only when the environment asks for them by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dealwise::platform {

// True for drivers that put a picture in front of the player.
bool ShowsAPicture(std::string_view driver);

// Whether a Wayland display can be reached at all, from the variables the
// Wayland client library reads (WAYLAND_SOCKET, WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR; null when unset). Without a socket handed over or an
// absolute display path it needs an absolute XDG_RUNTIME_DIR, and when that
// is missing (cron, sudo, containers) it only prints an error line.
bool WaylandReachable(const char* wayland_socket, const char* wayland_display,
                      const char* xdg_runtime_dir);

// The drivers to try in order: when the environment chose one, a single
// empty name, which leaves the choice to the library (it reads the
// environment); otherwise the available ones that show a picture, less
// Wayland when it cannot be reached.
std::vector<std::string> VideoDriversToTry(const char* chosen_by_environment,
                                           const std::vector<std::string>& available,
                                           bool wayland_reachable);

}  // namespace dealwise::platform
