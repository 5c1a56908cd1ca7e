// The card loader on any file as "cardimg.dat": it either refuses the file
// with status 1, keeping no picture, or loads exactly the records of the file
// when each holds an 81 x 81 picture.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "cards/card_images.h"
#include "cards/card_loader.h"
#include "fuzz_check.h"
#include "platform/heap_budget.h"
#include "platform/runtime.h"
#include "platform/session.h"
#include "toolkit/graphics_startup.h"

using dealwise::fuzz::Require;

namespace {

constexpr int kLastCode = 52;
constexpr std::size_t kRecordBytes = dealwise::kCardImageBytes;

uint16_t LittleEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// What the loader must do with this file, worked out from the bytes alone:
// every one of the 53 records present and 81 x 81.
bool IsWholeDeck(const uint8_t* data, std::size_t size) {
  if (size < (kLastCode + 1) * kRecordBytes) return false;
  for (int k = 0; k <= kLastCode; ++k) {
    const uint8_t* record = data + static_cast<std::size_t>(k) * kRecordBytes;
    if (LittleEndian16(record) != 80 || LittleEndian16(record + 2) != 80) return false;
  }
  return true;
}

// The loader reads the current directory; libFuzzer's own paths are relative
// to the one it started in.
std::string work_dir;

class InWorkDir {
 public:
  InWorkDir() : home_(open(".", O_RDONLY | O_DIRECTORY)) {
    Require(home_ >= 0 && chdir(work_dir.c_str()) == 0, "the working directory can be entered");
  }
  ~InWorkDir() {
    Require(fchdir(home_) == 0, "the starting directory can be entered again");
    close(home_);
  }
  InWorkDir(const InWorkDir&) = delete;
  InWorkDir& operator=(const InWorkDir&) = delete;

 private:
  int home_;
};

void WriteDeck(const uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen("cardimg.dat", "wb");
  Require(file != nullptr, "the deck can be written");
  Require(std::fwrite(data, 1, size, file) == size, "the whole deck is written");
  Require(std::fclose(file) == 0, "the deck is closed");
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

// Half the changes aim at what the loader checks, which a change of random
// bytes in a file of 189,210 rarely hits: one byte of a record's header, a
// header set right again, or the file cut near the end of a record.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  if (size < kRecordBytes || random() % 2 == 0) return LLVMFuzzerMutate(data, size, max_size);
  uint8_t* header = data + random() % (size / kRecordBytes) * kRecordBytes;
  switch (random() % 3) {
    case 0:
      header[random() % 4] = static_cast<uint8_t>(random());
      return size;
    case 1:
      header[0] = header[2] = 80;
      header[1] = header[3] = 0;
      return size;
    default: {
      const std::size_t end =
          static_cast<std::size_t>(header - data) + kRecordBytes - 2 + random() % 5;
      return std::min(size, end);
    }
  }
}

// The deck of each run goes into a directory of this process's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = std::getenv("TMPDIR");
  work_dir = std::string(base && *base ? base : "/tmp") + "/dealwise-card-fuzz-XXXXXX";
  Require(mkdtemp(work_dir.data()) != nullptr, "a working directory can be made");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace dealwise;
  const InWorkDir in_work_dir;
  WriteDeck(data, size);
  const bool whole = IsWholeDeck(data, size);

  platform::Options options;
  options.video = platform::VideoKind::Headless;
  options.input_text = "x";  // the key that answers a failure message
  bool loaded = false;
  const int status = platform::RunWithOptions(options, [&] {
    StartGraphics();
    try {
      LoadCardImages(kLastCode);
    } catch (const ProgramExit&) {
      Require(LastCardImage == 0, "a refused deck leaves no pictures in the table");
      for (uint8_t* image : CardImages) Require(image == nullptr, "a refused deck nulls the table");
      Require(platform::HeapBlocksInUse() == 0, "a refused deck gives back its memory");
      throw;
    }
    loaded = true;
    Require(LastCardImage == kLastCode, "a loaded deck fills the table");
    Require(platform::HeapBlocksInUse() == kLastCode + 1u, "one block per picture");
    for (int k = 0; k <= kLastCode; ++k) {
      Require(std::memcmp(CardImages[static_cast<std::size_t>(k)],
                          data + static_cast<std::size_t>(k) * kRecordBytes, kRecordBytes) == 0,
              "picture " + std::to_string(k) + " is record " + std::to_string(k) + " of the file");
    }
  });
  // The session's heap is gone with it; the table must not keep its pointers.
  CardImages.fill(nullptr);
  LastCardImage = 0;

  if (whole) {
    Require(loaded && status == 0, "a deck of 53 whole 81 x 81 records loads");
  } else {
    Require(!loaded && status == 1, "any other file is refused with status 1");
  }
  return 0;
}
