// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/failure.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace core::inline numbers {

// The one failure every computation and conversion reports: it carries the
// typed failure, and its message is the error box's text before its closing
// full stop.
class Error : public std::runtime_error {
  public:
    explicit Error(Failure failure)
        : std::runtime_error(ErrorBoxMessage(failure)), failure_(std::move(failure)) {}
    explicit Error(Message message, std::string typed = {})
        : Error(Failure{Reason::TooLarge, message, std::move(typed), {}, {}}) {}

    const Failure& failure() const { return failure_; }
    Failure& failure() { return failure_; }

  private:
    Failure failure_;
};

// Stops a conversion or computation at `step`: throws the typed failure,
// which the task that called it writes into its working.
[[noreturn]] inline void Reject(std::string step, Reason reason, Message message,
                                std::string typed = {}) {
    throw Error(Failure{reason, message, std::move(typed), std::move(step), {}});
}

} // namespace core::inline numbers
