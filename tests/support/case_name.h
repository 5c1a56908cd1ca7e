// What the tables of cases of parameterised tests share: a case named by its
// `name`, both in the test's name and where a failure prints the case.
#pragma once

#include <ostream>
#include <string>

namespace dealwise::test {

// For INSTANTIATE_TEST_SUITE_P: each case's test is named by its `name`.
struct NameOfCase {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};
inline constexpr NameOfCase CaseName;

// A failure prints the case as its `name`. A case table in a test's own
// namespace brings it in by `using test::PrintTo;`, so that gtest finds it.
template <typename Case>
requires requires(const Case& c, std::ostream& out) { out << c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

}  // namespace dealwise::test
