#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The one failure every computation and conversion reports. The message is
// exactly the text the error box shows (before its closing full stop).
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace message {
inline constexpr const char* kOverflow = "Floating point overflow";
inline constexpr const char* kZeroDivide = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kDivisionByZero = "Division by zero";
} // namespace message

} // namespace core
