#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A script line that cannot be read or a command that failed; `line` counts every line of the
// file from 1. Reported as "script:LINE: reason".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
    int line() const { return line_; }
    std::string Report() const { return "script:" + std::to_string(line_) + ": " + what(); }

private:
    int line_;
};

}  // namespace platform
