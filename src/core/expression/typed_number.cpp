// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/typed_number.h"

#include "core/expression/text.h"
#include "core/expression/tree.h"

#include <algorithm>

namespace core::expression {

namespace {

bool digitAt(std::string_view line, std::size_t at) {
    // A position past the end counts as no digit, so callers may ask about `end + 1` freely.
    // Looking at single bytes is enough: no byte of a longer UTF-8 character equals an ASCII
    // digit.
    return at < line.size() && text::IsDigit(static_cast<unsigned char>(line[at]));
}

std::size_t digitsFrom(std::string_view line, std::size_t at) {
    // Without a digit at `at` the result is `at` itself, which callers read as an empty run.
    while (digitAt(line, at)) {
        ++at;
    }
    return at;
}

// Whether "(" digits ")" stands at `at`: a period.
bool periodAt(std::string_view line, std::size_t at) {
    if (at >= line.size() || line[at] != '(') {
        return false;
    }
    const std::size_t close = digitsFrom(line, at + 1);
    // The first test refuses "()", the others a bracket that is not closed right after its digits.
    return close > at + 1 && close < line.size() && line[close] == ')';
}

// Whether whole digits, leading zeros aside, stand for more than
// kLargestExponent.
bool pastLargest(std::string_view digits) {
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
    // The length is tested first, so `std::stol` sees at most six digits and fits a 32-bit long.
    // The added "0", divided away again, gives it something to read when only zeros were there.
    // "10000" is still within the limit, "10001" is past it.
    return digits.size() - zeros > 5 ||
           std::stol(std::string(digits.substr(zeros)) + "0") / 10 > kLargestExponent;
}

} // namespace

TypedNumber ReadNumber(std::string_view line, std::size_t at, bool commaSeparates) {
    TypedNumber number;
    std::size_t end = digitsFrom(line, at);
    number.form.append(line.substr(at, end - at));
    bool periodic = false;
    const char separator = end < line.size() ? line[end] : '\0';
    // The separator belongs to the number only when decimals or a period follow, so the full stop
    // in "x = 2." stays unread.
    if ((separator == '.' || (separator == ',' && !commaSeparates)) &&
        (digitAt(line, end + 1) || periodAt(line, end + 1))) {
        number.whole = false;
        number.form += '.';
        const std::size_t decimalsEnd = digitsFrom(line, end + 1);
        number.form.append(line.substr(end + 1, decimalsEnd - end - 1));
        end = decimalsEnd;
        if (periodAt(line, end)) {
            const std::size_t periodEnd = digitsFrom(line, end + 1);
            number.form.append(line.substr(end, periodEnd + 1 - end));
            end = periodEnd + 1;
            periodic = true;
        }
    }
    // An exponent is not read after a period, so "0.(6)E5" ends at its bracket.
    if (!periodic && end < line.size() && (line[end] == 'E' || line[end] == 'e')) {
        std::size_t digits = end + 1;
        // The sign is decoded and not read as a byte, because "−" and the en dash take three bytes
        // each; `sign.size` steps over whichever was typed.
        const text::Character sign = text::Decode(line, digits);
        const bool down = text::IsMinus(sign.code);
        if (down || sign.code == '+') {
            digits += sign.size;
        }
        // `end` moves past the "E" only once a digit is found. In "2e" the letter is left for the
        // caller. A typed "+" is dropped from the form, so "1,5E−3" becomes "1.5E-3".
        if (digitAt(line, digits)) {
            number.whole = false;
            const std::size_t exponentEnd = digitsFrom(line, digits);
            const std::string_view exponent = line.substr(digits, exponentEnd - digits);
            number.tooLarge = pastLargest(exponent);
            number.form += down ? "E-" : "E";
            number.form += exponent;
            end = exponentEnd;
        }
    }
    number.end = end;
    return number;
}

std::optional<MixedFraction> ReadMixedFraction(std::string_view line, std::size_t at) {
    std::size_t numerator = at;
    for (text::Character c = text::Decode(line, numerator); text::IsBlank(c.code);
         c = text::Decode(line, numerator)) {
        numerator += c.size;
    }
    // At least one blank has to part the whole number from the numerator, otherwise the digits are
    // not a mixed number's.
    if (numerator == at || !digitAt(line, numerator)) {
        return std::nullopt;
    }
    const std::size_t bar = digitsFrom(line, numerator);
    if (bar >= line.size() || line[bar] != '/' || !digitAt(line, bar + 1)) {
        return std::nullopt;
    }
    const std::size_t end = digitsFrom(line, bar + 1);
    // Blanks are skipped on a second position, so that "1 5/12 /2" is refused like "1 5/12/2"
    // while the `end` returned stays right after the denominator.
    std::size_t next = end;
    for (text::Character c = text::Decode(line, next); text::IsBlank(c.code);
         c = text::Decode(line, next)) {
        next += c.size;
    }
    const char after = end < line.size() ? line[end] : '\0';
    // Decimals count only with a digit after the symbol: "1 5/12.5" is refused, "1 5/12." at the
    // end of a sentence is not.
    if ((next < line.size() && line[next] == '/') ||
        ((after == '.' || after == ',') && digitAt(line, end + 1))) {
        return std::nullopt;
    }
    return MixedFraction{numerator, bar, end};
}

bool ExponentTooLarge(std::string_view form) {
    const std::size_t whole = std::min(form.find_first_of(".(E"), form.size());
    if (pastLargest(form.substr(0, whole))) {
        return true;
    }
    if (whole < form.size() && form[whole] == 'E') {
        // A few digits times at most 10^10000: worked out.
        return abs(NumberValue(form)) > kLargestExponent;
    }
    return false;
}

} // namespace core::expression
