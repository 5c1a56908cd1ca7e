// Sets an environment variable for as long as it lives and puts the old value
// back, so that a test decides what a run sees: which programs (a print
// spooler, say) it finds on the search path, or which sound device it asks for.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace dealwise::test {

class VariableOverride {
 public:
  // value nullopt: the variable is unset meanwhile.
  VariableOverride(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ~VariableOverride() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  VariableOverride(const VariableOverride&) = delete;
  VariableOverride& operator=(const VariableOverride&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

class PathOverride : public VariableOverride {
 public:
  explicit PathOverride(const std::string& path) : VariableOverride("PATH", path) {}
};

}  // namespace dealwise::test
