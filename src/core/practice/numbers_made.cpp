// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/practice/numbers_made.h"

#include "core/numbers/decimal_symbol.h"
#include "core/numbers/error.h"
#include "core/tasks/task_line.h"

#include <string>
#include <vector>

namespace core::inline practice {

// Writes the value as a plain decimal, with the fewest places that make it exact. Each pass
// multiplies the scale by ten until the denominator divides the scaled numerator: −1/20 stops at
// scale 100 with digits "5" and two places, and comes out as -0 05 with the decimal symbol in the
// gap. A value with no finite decimal, such as 1/3, is cut off after twelve places, not rounded.
std::string BoxText(const mpq_class& value, char32_t decimalSymbol) {
    mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    std::size_t places = 0;
    mpz_class scale = 1;
    // A made number's decimals end within a few places; twelve is past any.
    while (numerator * scale % denominator != 0 && places < 12) {
        scale *= 10;
        ++places;
    }
    std::string digits = mpz_class(numerator * scale / denominator).get_str();
    // At least one digit must stand before the symbol, so short digits are padded to places + 1:
    // "5" with two places becomes "005", split below into "0" and "05".
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    // The sign is taken from the value because the digits come from its magnitude. It is the ASCII
    // hyphen, which ExactOf and Shown both test for.
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - places);
    if (places > 0) {
        text += DecimalSymbolText(decimalSymbol);
        text += digits.substr(digits.size() - places);
    }
    return text;
}

// The reverse of BoxText, without rounding: "12,5" gives digits 125 and one place, so 125/10,
// reduced to 25/2. Empty text, a lone minus or a missing whole part gives nullopt.
std::optional<mpq_class> ExactOf(std::string_view text) {
    bool negative = false;
    if (text.starts_with('-')) {
        negative = true;
        text.remove_prefix(1);
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t whole = 0;
    while (whole < text.size() && digit(text[whole])) {
        ++whole;
    }
    if (whole == 0) {
        return std::nullopt;
    }
    std::string number(text.substr(0, whole));
    std::size_t places = 0;
    if (whole < text.size()) {
        // The decimal symbol, of one to four bytes, then the decimals.
        std::size_t after = whole;
        while (after < text.size() && !digit(text[after])) {
            ++after;
        }
        // Digits must follow the symbol, so "12," is refused.
        if (after - whole > 4 || after == text.size()) {
            return std::nullopt;
        }
        for (std::size_t i = after; i < text.size(); ++i) {
            if (!digit(text[i])) {
                return std::nullopt;
            }
        }
        number += text.substr(after);
        places = text.size() - after;
    }
    mpz_class denominator = 1;
    for (std::size_t i = 0; i < places; ++i) {
        denominator *= 10;
    }
    // Base 10 is named because joined digits can start with zeros: "0,09" arrives as "009", which
    // GMP's default base would read as octal.
    mpq_class value(mpz_class(number, 10), denominator);
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

namespace writing {
namespace {

// A number as the statement of a calculator's task writes it: "−" for the
// minus, in brackets after an operation sign.
std::string Shown(const std::string& box, bool bracketed) {
    if (!box.starts_with('-')) {
        return box;
    }
    std::string text = "−" + box.substr(1);
    return bracketed ? "(" + text + ")" : text;
}

} // namespace
} // namespace writing

std::string Statement(Task task, std::span<const std::string> boxes, char32_t decimalSymbol) {
    using namespace writing;
    // Stays empty for tasks other than the calculator's two-number ones, which sends them on to
    // TaskLines.
    std::string_view sign;
    switch (task) {
    case Task::CalculatorSum:
        sign = " + ";
        break;
    case Task::CalculatorDifference:
        sign = " − ";
        break;
    case Task::CalculatorProduct:
        sign = " · ";
        break;
    case Task::CalculatorQuotient:
        sign = " : ";
        break;
    case Task::CalculatorSquareRoot:
        return "Обчисліть √" + (boxes.empty() ? std::string() : boxes[0]);
    default:
        break;
    }
    if (!sign.empty()) {
        if (boxes.size() < 2) {
            return {};
        }
        // Only the second number is bracketed, as in "5 − (−3)".
        return "Обчисліть " + Shown(boxes[0], false) + std::string(sign) + Shown(boxes[1], true);
    }
    // Declared outside the try so that it is still there for TaskLines after a failed read.
    BoxValues values;
    try {
        ReadBoxes(task, boxes, decimalSymbol, nullptr, values);
    } catch (const Error&) {
        // A box that cannot be read leaves the task in letters.
    }
    const std::vector<std::string> lines =
        TaskLines(task, values.reals, values.integers, decimalSymbol);
    std::string line;
    for (const std::string& each : lines) {
        line += (line.empty() ? "" : "; ") + each;
    }
    switch (task) {
    case Task::Linear:
    case Task::Quadratic:
    case Task::IncompleteQuadratic:
        return "Розв'яжіть рівняння " + line;
    case Task::System:
        return "Розв'яжіть систему рівнянь " + line;
    case Task::Gcd:
    case Task::Lcm:
        return "Знайдіть " + line;
    case Task::Reduction:
        return "Скоротіть дріб " + line;
    default:
        return "Обчисліть " + line;
    }
}

} // namespace core::inline practice
