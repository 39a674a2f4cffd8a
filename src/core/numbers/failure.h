// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a computation stops, as a value: the working's last line and the error
// box's message are both made from it, here and nowhere else.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core::inline numbers {

// Why the working stops, in its own words (FailureReasonText).
enum class Reason {
    NotANumber,
    NotAnInteger,
    Empty,
    TooLarge,
    IntegerRange,
    DivisionByZero,
    GcdIsZero,
    NotQuadratic,
    NegativeRoot,
};

// What the error box says (ErrorBoxMessage): the program's own texts, kept
// as users know them.
enum class Message {
    Overflow,
    ZeroDivide,
    InvalidOperation,
    DivisionByZero,
    NotAReal,     // about the text as typed
    NotAnInteger, // about the text as typed
};

// A failed computation: why, what the error box says, the step it stopped at
// as the working writes it (empty when no working was kept), and the box it
// concerns, by its place among the task's boxes, when a box was at fault.
struct Failure {
    Reason reason = Reason::TooLarge;
    Message message = Message::Overflow;
    std::string typed = {}; // the box's text as typed, for NotAReal and NotAnInteger
    std::string step = {};
    std::optional<std::size_t> box = std::nullopt;

    friend bool operator==(const Failure&, const Failure&) = default;
};

// The reason as the working's last line says it after the step; GcdIsZero
// names the НСД of the step's two numbers, given as `gcd`.
std::string FailureReasonText(Reason reason, std::string_view gcd = {});

// The error box's message before its closing full stop.
std::string ErrorBoxMessage(Message message, std::string_view typed = {});
std::string ErrorBoxMessage(const Failure& failure);

// A message as the error box shows it, with its closing full stop: one is
// appended when the message is not empty and its last character comes after
// "." in code order ("Division by zero" gets one; a message ending in an
// apostrophe, blank, comma or full stop does not).
std::string WithFullStop(std::string_view message);

// The error box's whole text for a failure: the window's error box and the
// command line's standard error.
std::string ErrorBoxText(const Failure& failure);

} // namespace core::inline numbers
