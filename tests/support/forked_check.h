// Checks that must run in a process of their own: as an ordinary user (root
// reads every file whatever its permissions, and the tests often run as root,
// as in CI), or under a limit that would hurt the rest of the test program.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace dealwise::test {

// The ids of the user and group nobody on Debian.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;
// What the child says when it could not become nobody.
inline constexpr int kStillRoot = 99;

// Runs body in a child process and returns the number it returned, or -1
// when the child did not exit by itself. setup runs in the child first and
// may refuse with a status of its own (nonzero).
inline int RunInChild(const std::function<int()>& body, const std::function<int()>& setup = {}) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int refused = setup ? setup() : 0;
    ::_exit(refused != 0 ? refused : body());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same as nobody when the test runs as root; folder, where the child
// works, is opened to other users first.
inline int RunWithoutRoot(const std::filesystem::path& folder, const std::function<int()>& body) {
  ::chmod(folder.c_str(), 0755);
  return RunInChild(body, [] {
    if (::geteuid() != 0) return 0;
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobodyUser) == 0;
    return dropped ? 0 : kStillRoot;
  });
}

}  // namespace dealwise::test
