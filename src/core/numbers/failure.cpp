// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/failure.h"

#include "core/numbers/shown_texts.h"

namespace core::inline numbers {

// Only GcdIsZero uses `gcd`, the divisor as the working writes it: "НСД(0; 0)" gives "ділення на
// НСД(0; 0) = 0 неможливе". For other reasons it may be left empty.
std::string FailureReasonText(Reason reason, std::string_view gcd) {
    switch (reason) {
    case Reason::NotANumber:
        return "це не число";
    case Reason::NotAnInteger:
        return "це не ціле число";
    case Reason::Empty:
        return "число не введено";
    case Reason::TooLarge:
        return "число завелике";
    case Reason::IntegerRange:
        return "число поза межами від −2147483648 до 2147483647";
    case Reason::DivisionByZero:
        return "ділення на нуль неможливе";
    case Reason::GcdIsZero:
        return "ділення на " + std::string(gcd) + " = 0 неможливе";
    case Reason::NotQuadratic:
        return "рівняння не є квадратним";
    case Reason::NegativeRoot:
        return "квадратного кореня з від’ємного числа не існує";
    }
    // A value no case names ends here as an empty text; without a default, compilers can warn
    // about an enumerator left out.
    return {};
}

// `typed` goes only into the two messages about text that is not a number of the wanted kind.
std::string ErrorBoxMessage(Message message, std::string_view typed) {
    switch (message) {
    case Message::Overflow:
        return message::kOverflow;
    case Message::ZeroDivide:
        return message::kZeroDivide;
    case Message::InvalidOperation:
        return message::kInvalidOperation;
    case Message::DivisionByZero:
        return message::kDivisionByZero;
    case Message::NotAReal:
        return message::NotAReal(typed);
    case Message::NotAnInteger:
        return message::NotAnInteger(typed);
    }
    return {};
}

// The failure's reason and step have no effect on this text.
std::string ErrorBoxMessage(const Failure& failure) {
    return ErrorBoxMessage(failure.message, failure.typed);
}

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    if (text.empty()) {
        return text;
    }
    // The last character's first byte: a byte past "." in code order is
    // either ASCII past it or the lead of a longer UTF-8 sequence, whose
    // character is past it too.
    std::size_t last = text.size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx): "я" is D1 8F, so the test below sees
    // D1.
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) {
        --last;
    }
    // The casts matter where char is signed: D1 would be negative and compare below ".". A text
    // ending in ".", "!" or ")" stays as it is.
    if (static_cast<unsigned char>(text[last]) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

std::string ErrorBoxText(const Failure& failure) {
    return WithFullStop(ErrorBoxMessage(failure));
}

} // namespace core::inline numbers
