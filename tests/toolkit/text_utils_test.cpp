// Number text, the upper-case filter, the file test and the key wait.
#include "toolkit/text_utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/console.h"
#include "support/forked_check.h"
#include "support/temp_dir.h"
#include "support/toolkit_fixture.h"
#include "toolkit/file_exists.h"
#include "toolkit/wait_key.h"

namespace dealwise::test {
namespace {

struct IntCase {
  int32_t value;
  std::string text;
};
void PrintTo(const IntCase& c, std::ostream* out) { *out << c.value; }

class IntText : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntText, DecimalDigits) { EXPECT_EQ(IntToText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Toolkit, IntText,
                         ::testing::Values(IntCase{0, "0"}, IntCase{-5, "-5"}, IntCase{7, "7"},
                                           IntCase{1000, "1000"}, IntCase{-32768, "-32768"},
                                           IntCase{450000, "450000"},
                                           IntCase{INT32_MAX, "2147483647"},
                                           IntCase{INT32_MIN, "-2147483648"}));

struct UpperCase {
  std::string text;
  std::string want;
};
void PrintTo(const UpperCase& c, std::ostream* out) {
  *out << c.text.size() << " characters: " << c.text.substr(0, 16);
}

class Upper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(Upper, CutAndCapitals) { EXPECT_EQ(UpperTrim(GetParam().text), GetParam().want); }

std::string Repeat(const std::string& piece, std::size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  return text.substr(0, length);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, Upper,
    ::testing::Values(UpperCase{"", ""}, UpperCase{"Royal Flush", "ROYAL FLUSH"},
                      UpperCase{"az AZ 09 {}`@[", "AZ AZ 09 {}`@["},
                      UpperCase{"caf\xe9 \x81x", "CAF\xe9 \x81X"},
                      UpperCase{Repeat("abcdefghij", 100), Repeat("ABCDEFGHIJ", 80)},
                      UpperCase{Repeat("xy", 80), Repeat("XY", 80)}));

// Runs each case in a fresh directory of its own, so names can be short.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(old_dir_); }
  static void Make(const std::string& name) { WriteFileBytes(name, "card data"); }

  TempDir dir_;
  std::filesystem::path old_dir_;
};

TEST_F(FileTest, WhatCountsAsAFile) {
  Make("cardimg.dat");
  Make("twelve_chars");
  Make("readonly.dat");
  std::filesystem::permissions("readonly.dat", std::filesystem::perms::owner_read);
  std::filesystem::create_directory("cards");

  const struct {
    std::string name;
    bool exists;
  } cases[] = {
      {"cardimg.dat", true},
      {"missing.dat", false},
      {"", false},
      {"twelve_chars", true},
      {"twelve_chars.bak", true},  // only the first 12 characters count
      {"twelve_charX", false},
      {"cardimg.dat" + std::string(1, '\0'), false},  // a NUL byte names no file
      {"readonly.dat", true},                         // a read-only deck can still be loaded
      {"cards", false},                               // a directory is not a file
      {"cards/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(c.name), c.exists) << "'" << c.name << "'";
}

// A named pipe is not a card file, and opening one for reading would wait
// for a writer. Should the test ever block there, a writer comes along after
// two seconds so that it fails instead of hanging.
TEST_F(FileTest, PipeIsMissingAndNeverWaitedOn) {
  ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
  std::atomic<bool> done = false;
  std::atomic<bool> released = false;
  std::thread releaser([&] {
    for (int i = 0; i < 200 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done) return;
    released = true;
    const int fd = ::open(dir_.File("pipe.dat").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  EXPECT_FALSE(FileExists("pipe.dat"));
  done = true;
  releaser.join();
  EXPECT_FALSE(released) << "FileExists waited on the pipe";
}

// A file that cannot be read counts as missing, and the open that finds out
// says so; checked as an ordinary user, since root reads everything.
TEST_F(FileTest, UnreadableFileIsMissing) {
  Make("locked.dat");
  std::filesystem::permissions("locked.dat", std::filesystem::perms::owner_write);
  const int seen = RunWithoutRoot(dir_.path(), [] {
    if (FileExists("locked.dat")) return 1;
    if (OpenExistingFile("locked.dat").kind != platform::FileKind::Refused) return 2;
    return 0;
  });
  EXPECT_EQ(seen, 0) << "1: counted as there, 2: not refused, 99: could not give up root";
}

// What the one open tells apart: a file it keeps open for reading, a name
// with nothing behind it, and names that are there but no readable file.
TEST_F(FileTest, OpenExistingFileTellsWhatIsThere) {
  Make("cardimg.dat");
  std::filesystem::create_directory("cards");
  ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
  const struct {
    std::string name;
    platform::FileKind kind;
  } cases[] = {
      {"cardimg.dat", platform::FileKind::Regular},   {"missing.dat", platform::FileKind::Missing},
      {"cardimg.dat/x", platform::FileKind::Missing}, {"", platform::FileKind::Missing},
      {"cards", platform::FileKind::NotRegular},      {"pipe.dat", platform::FileKind::NotRegular},
      {"/dev/null", platform::FileKind::NotRegular},
  };
  for (const auto& c : cases) {
    const platform::OpenedFile opened = OpenExistingFile(c.name);
    EXPECT_EQ(opened.kind, c.kind) << "'" << c.name << "'";
    EXPECT_EQ(opened.fd.valid(), c.kind == platform::FileKind::Regular) << "'" << c.name << "'";
  }
  // The file kept open reads in blocking mode, from its start.
  const platform::OpenedFile opened = OpenExistingFile("cardimg.dat");
  EXPECT_EQ(::fcntl(opened.fd.get(), F_GETFL) & O_NONBLOCK, 0);
  char first[4] = {};
  EXPECT_EQ(::read(opened.fd.get(), first, 4), 4);
  EXPECT_EQ(std::string(first, 4), "card");
}

// Each call closes what it opened: far more calls than there are handles.
TEST_F(FileTest, NoHandleLeftOpen) {
  Make("cardimg.dat");
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(FileExists("cardimg.dat")) << i;
  std::ifstream still(dir_.File("cardimg.dat"));
  EXPECT_TRUE(still.is_open());
}

struct KeyCase {
  const char* script;
  bool read_first;    // a ReadKey before the wait (takes the 0 of an extended key)
  uint8_t next_read;  // what ReadKey gives after the wait
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "script '" << c.script << "'"; }

class WaitKeyTest : public ToolkitTest, public ::testing::WithParamInterface<KeyCase> {};

// The wait takes one whole keystroke past ReadKey: an extended key leaves no
// scan code behind, and a scan code ReadKey still holds is left alone.
TEST_P(WaitKeyTest, TakesOneWholeKeystroke) {
  const KeyCase c = GetParam();
  const int code = RunInGraphics(
      [&] {
        if (c.read_first) {
          EXPECT_EQ(ReadKey(), 0);
        }
        WaitKey();
        EXPECT_EQ(ReadKey(), c.next_read);
      },
      {.script = c.script});
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, WaitKeyTest,
                         ::testing::Values(KeyCase{"a b", false, 'b'}, KeyCase{"F1 a", false, 'a'},
                                           KeyCase{"Up Enter", false, 13},
                                           KeyCase{"F5 x", true, 63}));

}  // namespace
}  // namespace dealwise::test
