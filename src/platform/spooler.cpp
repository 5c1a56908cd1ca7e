#include "platform/spooler.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/quiet_write.h"
#include "platform/unique_fd.h"

extern char** environ;

namespace dealwise::platform {

namespace {

// How long the end of the run waits for jobs still running, to collect
// them; a job still running after it goes on by itself. Printing is never
// worth holding up a close of the window for longer.
constexpr auto kEndOfRunWait = std::chrono::milliseconds(200);

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file actions and attributes of one spawn, released whatever happens.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::optional<std::string> FindProgramOnPath(const std::string& name,
                                             const std::string& search_path) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  size_t start = 0;
  while (true) {
    const size_t colon = search_path.find(':', start);
    const std::string_view dir =
        std::string_view(search_path)
            .substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    const std::string candidate =
        std::string(dir.empty() ? std::string_view(".") : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string::npos) return std::nullopt;
    start = colon + 1;
  }
}

std::optional<std::string> SystemSpooler() {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  return FindProgramOnPath("lp", path);
}

Spooler::Spooler(std::string program) : program_(std::move(program)) {}

Spooler::~Spooler() {
  const auto deadline = std::chrono::steady_clock::now() + kEndOfRunWait;
  Reap();
  while (!children_.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Reap();
  }
}

bool Spooler::Submit(const std::string& data, std::chrono::steady_clock::time_point deadline) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  UniqueFd read_end(fds[0]);
  UniqueFd write_end(fds[1]);

  SpawnSetup setup;
  // The job reads the pipe; what it says (a request id, an error) is not the
  // player's business, so its output goes nowhere.
  posix_spawn_file_actions_adddup2(&setup.actions, read_end.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, STDOUT_FILENO, STDERR_FILENO);
  // The job starts with ordinary signal handling whatever the game has blocked.
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string arg0 = BaseName(program_);
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program_.c_str(), &setup.actions, &setup.attributes, argv, environ) != 0) {
    return false;
  }
  children_.push_back(pid);
  read_end.Reset();
  ::fcntl(write_end.get(), F_SETFL, ::fcntl(write_end.get(), F_GETFL) | O_NONBLOCK);
  return WriteQuietly(write_end.get(), data, deadline);
}

void Spooler::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  });
}

}  // namespace dealwise::platform
