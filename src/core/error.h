#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The one failure every computation and conversion reports. The message is
// exactly the text the error box shows (before its closing full stop), one
// of those in core/shown_texts.h.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace core
