#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace dealwise::test {

namespace {

using std::chrono::milliseconds;

// The server is up once it has written its display number; starting takes
// well under a second, so this only guards against a server that hangs, on
// a machine that may be busy with anything.
constexpr int kServerStartMs = 120000;
// Any single xdotool call that is not a wait for a window; as long, for the
// same reason.
constexpr auto kToolTimeout = milliseconds(120000);

// Reads the display number the server writes on the pipe, up to its newline.
std::optional<int> ReadDisplayNumber(int fd) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(kServerStartMs);
  while (text.find('\n') == std::string::npos) {
    // The time left is worked out anew on each pass, so a number arriving in pieces cannot stretch
    // the overall limit.
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char buf[32];
    const ssize_t n = read(fd, buf, sizeof buf);
    // Zero means every write end is closed, as when the server exits before reporting.
    if (n <= 0) return std::nullopt;
    text.append(buf, static_cast<size_t>(n));
  }
  try {
    // Conversion stops at the newline: "99\n" gives 99.
    return std::stoi(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  LaunchSpec launch;
  launch.argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp"};
  launch.pass_fd = fds[1];
  try {
    server_ = std::make_unique<ChildProcess>(launch);
  } catch (const std::runtime_error&) {
    close(fds[0]);
    close(fds[1]);
    throw std::runtime_error("cannot start Xvfb (is the xvfb package installed?)");
  }
  // Our copy of the write end must go before reading, or the pipe would never report its end if
  // the server died.
  close(fds[1]);
  const std::optional<int> number = ReadDisplayNumber(fds[0]);
  close(fds[0]);
  if (!number) throw std::runtime_error("Xvfb did not report a display number");
  name_.push_back(':');
  name_.append(std::to_string(*number));
}

VirtualDisplay::~VirtualDisplay() = default;

std::optional<std::string> VirtualDisplay::XdoTool(const std::vector<std::string>& args,
                                                   milliseconds timeout) const {
  LaunchSpec launch;
  launch.argv = {"xdotool"};
  launch.argv.insert(launch.argv.end(), args.begin(), args.end());
  launch.env = {DisplayVariable()};
  return RunTool(launch, timeout);
}

std::optional<std::string> VirtualDisplay::WaitForWindow(const std::string& title,
                                                         milliseconds timeout) const {
  // xdotool takes the name as a regular expression; the anchors keep longer titles from matching.
  const std::optional<std::string> found = XdoTool(
      {"search", "--sync", "--limit", "1", "--onlyvisible", "--name", "^" + title + "$"}, timeout);
  if (!found) return std::nullopt;
  // Without a line end this is npos, and substr then keeps the whole output.
  const size_t end = found->find_first_of("\r\n");
  const std::string id = found->substr(0, end);
  if (id.empty()) return std::nullopt;
  return id;
}

bool VirtualDisplay::TypeKeys(const std::string& window,
                              const std::vector<std::string>& keys) const {
  // The key call names no window, so its presses go to whichever has the focus; this must come
  // first.
  if (!XdoTool({"windowfocus", "--sync", window}, kToolTimeout)) return false;
  std::vector<std::string> args = {"key", "--clearmodifiers"};
  args.insert(args.end(), keys.begin(), keys.end());
  return XdoTool(args, kToolTimeout).has_value();
}

}  // namespace dealwise::test
