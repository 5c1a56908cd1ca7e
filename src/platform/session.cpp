#include "platform/session.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/end_files.h"
#include "platform/graph/graph.h"
#include "platform/headless_backend.h"
#include "platform/interactive_backend.h"
#include "platform/session_parts.h"
#include "platform/trace.h"

namespace dealwise::platform {

namespace {

SessionParts* active_parts = nullptr;

// What the last session left on the heap, for tests that look after a run.
size_t heap_blocks_at_end = 0;
uint32_t heap_bytes_at_end = 0;

// The fixed seed of a run that never calls Randomize, so that such a run
// repeats exactly.
constexpr uint32_t kStartSeed = 0;

std::function<std::vector<std::string>()>& GameInputs() {
  static std::function<std::vector<std::string>()> list;
  return list;
}

std::vector<std::string> ListGameInputs() {
  return GameInputs() ? GameInputs()() : std::vector<std::string>{};
}

std::unique_ptr<Backend> MakeBackend(const Options& options) {
  if (options.video == VideoKind::Headless) return MakeHeadlessBackend(options);
  return MakeInteractiveBackend(options);
}

}  // namespace

SessionParts::SessionParts(Options run_options)
    : options(std::move(run_options)),
      backend(MakeBackend(options)),
      heap(options.heap_bytes),
      printer(options.printer_path, options.printer_path ? std::nullopt : SystemSpooler()),
      random(kStartSeed) {}

SessionParts& ActiveParts() {
  if (!active_parts) throw std::logic_error("a platform call was made outside a session");
  return *active_parts;
}

struct Session::Impl {
  // The end files are opened last, once the settings and the script have
  // been accepted, so that a refused run makes none of them.
  explicit Impl(Options options)
      : parts(std::move(options)), end_files(parts.options, ListGameInputs()) {}
  SessionParts parts;
  EndFiles end_files;
};

Session::Session(Options options) {
  if (active_parts) throw std::logic_error("a session is already running");
  impl_ = std::make_unique<Impl>(std::move(options));
  const Options& o = impl_->parts.options;
  ClearTrace();
  SetTracing(!o.trace_path.empty() || o.keep_trace);
  // Every run starts from the kernel's start state, as a fresh program would.
  ResetGraphicsKernel();
  active_parts = &impl_->parts;
}

Session::~Session() {
  SessionParts& parts = impl_->parts;
  if (parts.video_open) {
    parts.backend->CloseVideo();
    parts.video_open = false;
  }
  heap_blocks_at_end = parts.heap.blocks_in_use();
  heap_bytes_at_end = parts.heap.bytes_in_use();
  SetTracing(false);
  active_parts = nullptr;
}

bool Session::WriteEndFiles() { return impl_->end_files.Write(); }

void SetGameInputs(std::function<std::vector<std::string>()> list) {
  GameInputs() = std::move(list);
}

Backend& ActiveBackend() { return *ActiveParts().backend; }

bool HasActiveSession() { return active_parts != nullptr; }

size_t HeapBlocksInUse() {
  return active_parts ? active_parts->heap.blocks_in_use() : heap_blocks_at_end;
}

uint32_t HeapBytesInUse() {
  return active_parts ? active_parts->heap.bytes_in_use() : heap_bytes_at_end;
}

}  // namespace dealwise::platform
