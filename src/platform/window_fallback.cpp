// A build without the window backend: graphics cannot be entered, so the game
// stops with its graphics-error message. Headless runs are unaffected.
#include <memory>
#include <stdexcept>

#include "platform/backend.h"

namespace dealwise::platform {

namespace {

class NoWindowBackend final : public Backend {
 public:
  bool OpenVideo() override { return false; }
  void CloseVideo() override {}
  bool KeyWaiting() override { return false; }
  KeyStroke TakeKey() override {
    throw std::runtime_error("this build has no window to read keys from");
  }
  bool HasMouse() const override { return false; }
  MouseSample ReadMouse() override { return {}; }
  void WarpMouse(int16_t, int16_t) override {}
  void Sound(uint16_t) override {}
  void NoSound() override {}
  void Delay(uint16_t) override {}
  uint32_t TimeOfDayCs() override { return 0; }
  uint64_t ElapsedMs() override { return 0; }
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const Options&) {
  return std::make_unique<NoWindowBackend>();
}

}  // namespace dealwise::platform
