// A tiny program for the start-up tests: "start" enters graphics the way the
// game does and leaves again; "fatal NAME" reports a refused image.
#include <string>

#include "platform/console.h"
#include "platform/session.h"
#include "toolkit/graphics_startup.h"

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "start";
  const std::string name = argc > 2 ? argv[2] : "";
  return dealwise::platform::RunProgram(1, argv, [&] {
    if (what == "fatal") dealwise::FatalGraphicsError(name);
    dealwise::StartGraphics();
    dealwise::WriteConsoleLine("graphics started");
    dealwise::ShutDown();
  });
}
