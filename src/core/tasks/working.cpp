// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/working.h"

#include "core/numbers/error.h"

namespace core::inline tasks {

namespace {

// The common end of the three functions below. The line is added before the throw, as nothing
// after it runs; without a working the exception is still thrown.
[[noreturn]] void failWith(Working* working, Failure failure, std::string_view why) {
    if (working != nullptr) {
        std::string line = failure.step;
        if (!line.empty()) {
            line += ": ";
        }
        line += why;
        working->lines.push_back(std::move(line));
    }
    // Moved only now, since the line above copies its step from it.
    throw Error(std::move(failure));
}

} // namespace

void Fail(Working* working, std::string step, Reason reason, Message message, std::string typed) {
    failWith(working, Failure{reason, message, std::move(typed), std::move(step), {}},
             FailureReasonText(reason));
}

void Fail(Working* working, std::string step, const Failure& failure) {
    // A copy, so the caller's failure keeps its own step while reason, message and typed text
    // carry over.
    Failure typed = failure;
    typed.step = std::move(step);
    failWith(working, std::move(typed), FailureReasonText(failure.reason));
}

// The gcd text goes only into the line, not into the thrown failure.
void FailGcdIsZero(Working* working, std::string step, std::string_view gcd) {
    failWith(working, Failure{Reason::GcdIsZero, Message::DivisionByZero, {}, std::move(step), {}},
             FailureReasonText(Reason::GcdIsZero, gcd));
}

} // namespace core::inline tasks
