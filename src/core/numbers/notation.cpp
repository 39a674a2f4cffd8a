// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/notation.h"

#include "core/numbers/integer_conversions.h"
#include "core/numbers/real_showing.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>

namespace core::inline numbers::notation {

// The sign is three bytes in UTF-8 in place of one, so each "-" adds two bytes. The four spare
// bytes cover a sign and an exponent's sign: "-1E-5" grows from 5 bytes to 9 without a second
// allocation.
std::string Signed(std::string_view shown) {
    std::string text;
    text.reserve(shown.size() + 4);
    for (const char character : shown) {
        if (character == '-') {
            text += kMinus;
        } else {
            text += character;
        }
    }
    return text;
}

// Appended piece by piece: GCC 12 at -O3 warns of an overlap that cannot
// happen in "(" + std::string(…), a known false alarm.
std::string Bracketed(std::string_view text) {
    std::string bracketed;
    bracketed.reserve(text.size() + 2);
    bracketed += '(';
    bracketed += text;
    bracketed += ')';
    return bracketed;
}

// Looks for the typographic minus, so the text must have passed through Signed first: an ASCII
// "-3" would come back without brackets.
std::string Operand(std::string_view text) {
    if (text.starts_with(kMinus)) {
        return Bracketed(text);
    }
    return std::string(text);
}

std::string Indexed(std::string_view name) {
    static constexpr std::array<std::string_view, 10> kSubscripts = {"₀", "₁", "₂", "₃", "₄",
                                                                     "₅", "₆", "₇", "₈", "₉"};
    // Walks back over the trailing digits, leaving `digits` at the index where they begin: 1 for
    // "a12", which becomes "a₁₂", and 1 for "x", which equals its size and so means no index.
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') {
        --digits;
    }
    // Only a single Latin letter carries an index.
    if (digits != 1 || digits == name.size() ||
        !((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        // An empty name has `digits` 0 and is returned before name[0] is read. "ab1" (2) and "12"
        // (0) also come back unchanged.
        return std::string(name);
    }
    std::string text(name.substr(0, digits));
    for (const char digit : name.substr(digits)) {
        text += kSubscripts[static_cast<std::size_t>(digit - '0')];
    }
    return text;
}

std::string BoxSubject(std::string_view name, std::string_view text) {
    std::string subject = Indexed(name);
    if (!subject.empty()) {
        subject += " = ";
    }
    subject += text;
    return subject;
}

std::string Quoted(std::string_view typed) {
    return "«" + std::string(typed) + "»";
}

std::string Gcd(std::string_view first, std::string_view second) {
    return "НСД(" + std::string(first) + std::string(kSeparator) + std::string(second) + ")";
}

std::string Lcm(std::string_view first, std::string_view second) {
    return "НСК(" + std::string(first) + std::string(kSeparator) + std::string(second) + ")";
}

std::string Point(std::string_view x, std::string_view y) {
    return Bracketed(std::string(x) + std::string(kSeparator) + std::string(y));
}

std::string RootsText(Roots roots) {
    switch (roots) {
    case Roots::None:
        return "коренів немає";
    case Roots::One:
        return "один корінь";
    case Roots::Two:
        return "два корені";
    case Roots::Infinitely:
        return "коренів безліч";
    }
    // Reached only by a value that is none of the four enumerators.
    return {};
}

std::string Integer(Wide value) {
    return Signed(IntegerToText(value));
}

std::string IntegerOperand(Wide value) {
    return Operand(Integer(value));
}

std::string FractionOf(Wide numerator, Wide denominator) {
    // Just the denominator can get brackets, because it stands after the "/". The pair is written
    // as given, neither reduced nor with its sign moved: 4 and −6 give "4/(−6)".
    return Integer(numerator) + "/" + IntegerOperand(denominator);
}

std::string FractionOperand(Wide numerator, Wide denominator) {
    return Bracketed(FractionOf(numerator, denominator));
}

// `left` is taken by value, so a run of "+" keeps appending to one string. One rounded piece marks
// the whole sum as rounded, while plain text joined by the overloads below leaves the mark as it
// was.
Term operator+(Term left, const Term& right) {
    left.text += right.text;
    left.rounded = left.rounded || right.rounded;
    return left;
}

Term operator+(Term left, std::string_view right) {
    left.text += right;
    return left;
}

Term operator+(std::string_view left, const Term& right) {
    return Term{std::string(left) + right.text, right.rounded};
}

Term Number(const Shown& shown) {
    return {Signed(shown.text), !shown.exact};
}

Term Number(const Real& value, char32_t decimalSymbol) {
    return Number(Show(value, decimalSymbol));
}

Term Factor(const Shown& shown) {
    Term term = Number(shown);
    // Number has already turned "-" into the minus sign that Operand looks for, so this order
    // matters.
    term.text = Operand(term.text);
    return term;
}

Term Factor(const Real& value, char32_t decimalSymbol) {
    return Factor(Show(value, decimalSymbol));
}

Term Base(const Shown& shown) {
    Term term = Factor(shown);
    // A negative number already has its brackets from Factor, so "−1E−5" is not bracketed twice.
    // What remains is a positive number in scientific notation.
    if (!term.text.starts_with('(') && term.text.find('E') != std::string::npos) {
        term.text = Bracketed(term.text);
    }
    return term;
}

Term Base(const Real& value, char32_t decimalSymbol) {
    return Base(Show(value, decimalSymbol));
}

Real ShownValue(const Shown& shown) {
    // The text is "-", digits, the decimal symbol (one or more bytes) and
    // digits, then "E", "-" and the exponent's digits, each part optional.
    const std::string_view text = shown.text;
    std::size_t at = 0;
    const bool negative = text.starts_with('-');
    at += negative ? 1 : 0;
    // The digits are gathered as one integer and the decimal places counted in `exponent`. For
    // "-1.25E-3" that is 125 with −2, then −5 after the exponent part, so 125/100000, reduced to
    // 1/800 and negated at the end.
    mpz_class digits = 0;
    long exponent = 0;
    bool fraction = false;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            exponent -= fraction ? 1 : 0;
        } else {
            // Any byte that is no digit counts as the decimal symbol. One of several bytes just
            // sets the flag again, so the symbol itself need not be known here.
            fraction = true;
        }
    }
    if (at < text.size()) {
        ++at;
        const bool down = at < text.size() && text[at] == '-';
        at += down ? 1 : 0;
        long power = 0;
        for (; at < text.size(); ++at) {
            power = power * 10 + (text[at] - '0');
        }
        exponent += down ? -power : power;
    }
    // The power function takes an unsigned exponent, so 10 is raised to its magnitude and the sign
    // decides below whether the digits are multiplied or divided by it.
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    Real value = exponent >= 0 ? Real(digits * scale) : Real(digits, scale);
    // Building a rational from two integers does not reduce it, and GMP's rational arithmetic and
    // comparisons expect lowest terms.
    value.canonicalize();
    return negative ? Real(-value) : value;
}

bool Holds(const Real& fromShown, const Real& exact) {
    if (exact == 0) {
        return fromShown == 0;
    }
    // |fromShown − exact| ≤ 1.5·10⁻¹⁴·|exact|.
    static const Real kScale(mpz_class("200000000000000"), 3);
    // The difference is multiplied by 2·10¹⁴/3, the inverse of 1.5·10⁻¹⁴, so nothing is divided by
    // `exact`. Against an exact 1, a difference of 10⁻¹⁴ gives about 0.67 and holds, while 2·10⁻¹⁴
    // gives about 1.33 and does not.
    return abs(fromShown - exact) * kScale <= abs(exact);
}

bool Holds(const Surd& fromShown, const Real& shown) {
    // (o + s·√r) : d is within the tolerance t·|shown| of `shown` exactly when
    // s·√r lies within t·|shown·d| of d·shown − o: an interval [low; high]
    // for √r, checked on squares in exact arithmetic. Worked out in place.
    static const Real kTolerance(3, mpz_class("200000000000000"));
    Real centre;
    mpq_mul(centre.get_mpq_t(), fromShown.divisor.get_mpq_t(), shown.get_mpq_t());
    // The slack is a share of |shown·d|, so it must be taken while `centre` is still that product,
    // before the offset is subtracted.
    Real slack = abs(centre);
    slack *= kTolerance;
    centre -= fromShown.offset;
    // With a minus before the root, √r must lie near −centre. The interval is symmetric, so
    // flipping its centre is enough and the slack stays.
    if (fromShown.sign < 0) {
        mpq_neg(centre.get_mpq_t(), centre.get_mpq_t());
    }
    Real bound = centre + slack; // high
    // A square root is never negative, so an interval wholly below zero cannot hold it. Past this
    // check `bound` is at least 0, and comparing squares gives the same answer as comparing the
    // roots.
    if (bound < 0) {
        return false;
    }
    Real square = bound * bound;
    if (fromShown.radicand > square) {
        return false;
    }
    bound = centre - slack; // low
    // A low end at or below zero is met by any square root. Squaring it instead would turn a
    // negative bound into a positive one and could reject a good value.
    if (bound <= 0) {
        return true;
    }
    square = bound * bound;
    return fromShown.radicand >= square;
}

Term Coefficient(const Real& value, std::string_view letter, char32_t decimalSymbol) {
    Term term = Number(value, decimalSymbol);
    if (letter.empty()) {
        return term;
    }
    if (!term.rounded && (value == 1 || value == -1)) {
        term.text = (value < 0 ? std::string(kMinus) : std::string()) + std::string(letter);
    } else if (value == 0 || term.text.find('E') != std::string::npos) {
        term.text += std::string(kTimes) + std::string(letter);
    } else {
        term.text += letter;
    }
    return term;
}

Term SumOfTerms(std::span<const Monomial> terms, bool keepFirst, char32_t decimalSymbol) {
    // Whether a zero term is dropped depends on all the others, so they are looked through before
    // anything is written.
    bool allZero = true;
    for (const Monomial& term : terms) {
        allZero = allZero && term.value == 0;
    }
    // Written in place, each term after its sign: a negative term's own
    // minus ("−2.5x", "−x") becomes the sign between the terms.
    Term sum;
    sum.text.reserve(48);
    bool first = true;
    for (const Monomial& term : terms) {
        if (term.value == 0 && !allZero && !(first && keepFirst)) {
            first = false;
            continue;
        }
        // `first` is about the place in the list, `leading` about whether anything is written yet.
        // For 0, 3 without `keepFirst` the first term is skipped and "3x" still opens the sum
        // without a plus. With `keepFirst`, 0, −3, 2 gives "0·x² − 3x + 2".
        const bool leading = sum.text.empty();
        first = false;
        const Term coefficient = Coefficient(term.value, term.letter, decimalSymbol);
        // A view into `coefficient`, which lives until the end of this pass, so the minus can be
        // cut off without copying.
        std::string_view text = coefficient.text;
        if (!leading) {
            const bool negative = term.value < 0;
            sum.text += negative ? kMinusSign : kPlus;
            // The minus sign takes several bytes, so its own size is removed, not one character.
            text.remove_prefix(negative ? kMinus.size() : 0);
        }
        sum.text += text;
        sum.rounded = sum.rounded || coefficient.rounded;
    }
    return sum;
}

Term SumOfTerms(std::initializer_list<Monomial> terms, bool keepFirst, char32_t decimalSymbol) {
    return SumOfTerms(std::span<const Monomial>(terms.begin(), terms.size()), keepFirst,
                      decimalSymbol);
}

std::vector<std::string> Equation(const Term& withNumbers, std::string_view withLetters,
                                  std::initializer_list<Given> numbers, char32_t decimalSymbol) {
    if (!withNumbers.rounded) {
        return {withNumbers.text};
    }
    std::vector<std::string> lines{std::string(withLetters)};
    for (const Given& given : numbers) {
        // Each number starts a chain of its own, so a rounded one gets "≈" without turning the
        // exact ones' "=" into "≈".
        lines.push_back(
            Chain(std::string(given.name)).Then(Number(given.value, decimalSymbol)).Line());
    }
    return lines;
}

namespace {

// |part| of a rational as a machine integer, when it fits 64 bits.
std::optional<std::uint64_t> machineMagnitude(mpz_srcptr part) {
    // With 64-bit limbs a number of at most one limb is read directly. The size and the limb
    // ignore the sign, so this is the magnitude, and zero, which has no limbs, reads as 0. With
    // other limb sizes the result is empty and callers take their GMP path.
    if constexpr (GMP_NUMB_BITS == 64) {
        if (mpz_size(part) <= 1) {
            return static_cast<std::uint64_t>(mpz_getlimbn(part, 0));
        }
    }
    return std::nullopt;
}

void appendDigits(std::string& text, std::uint64_t value) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so the conversion cannot run
    // out of room. It writes no terminator, hence the append up to `end`.
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

} // namespace

std::string ExactFraction(const Real& value) {
    const std::optional<std::uint64_t> numerator = machineMagnitude(value.get_num_mpz_t());
    const std::optional<std::uint64_t> denominator = machineMagnitude(value.get_den_mpz_t());
    if (!numerator || !denominator) {
        // GMP writes "-535/327", or "5" for a whole number. Signed changes just the minus, so both
        // paths give the same form.
        return Signed(value.get_str(10));
    }
    // Written at once in machine integers, as GMP writes it: "−535/327", "5".
    std::string text;
    text.reserve(32);
    // The magnitudes have lost the sign, so it is taken from the value itself.
    if (value < 0) {
        text += kMinus;
    }
    appendDigits(text, *numerator);
    if (*denominator != 1) {
        text += '/';
        appendDigits(text, *denominator);
    }
    return text;
}

std::string MixedNumber(const Real& value) {
    const std::optional<std::uint64_t> numerator = machineMagnitude(value.get_num_mpz_t());
    const std::optional<std::uint64_t> denominator = machineMagnitude(value.get_den_mpz_t());
    if (numerator && denominator) {
        // In lowest terms a denominator other than 1 never divides the numerator, so past this
        // check the remainder is not zero. For −7/3, 7 / 3 = 2 and 7 % 3 = 1 give "−2 1/3".
        if (*denominator == 1 || *numerator < *denominator) {
            return {};
        }
        std::string text;
        text.reserve(40);
        if (value < 0) {
            text += kMinus;
        }
        appendDigits(text, *numerator / *denominator);
        text += ' ';
        appendDigits(text, *numerator % *denominator);
        text += '/';
        appendDigits(text, *denominator);
        return text;
    }
    // Worked out on the magnitude because GMP's remainder keeps the dividend's sign: −7 % 3 is −1,
    // which would put a second minus inside the text.
    const mpz_class magnitude = abs(value.get_num());
    const mpz_class whole = magnitude / value.get_den();
    if (value.get_den() == 1 || whole == 0) {
        return {};
    }
    const mpz_class rest = magnitude % value.get_den();
    return (value < 0 ? std::string(kMinus) : std::string()) + whole.get_str() + " " +
           rest.get_str() + "/" + value.get_den().get_str();
}

namespace {

// Whether the value has a finite decimal form: its denominator in lowest terms
// has no prime factor but 2 and 5.
bool hasFiniteDecimal(const Real& value) {
    if (const std::optional<std::uint64_t> machine = machineMagnitude(value.get_den_mpz_t())) {
        // The shift drops all factors of 2 at once. 40 goes to 5 and then to 1, so it is finite;
        // 12 goes to 3 and is not. A rational's denominator is never 0, which would make the loop
        // below endless.
        std::uint64_t rest = *machine >> std::countr_zero(*machine);
        while (rest % 5 == 0) {
            rest /= 5;
        }
        return rest == 1;
    }
    mpz_class rest = value.get_den();
    mpz_class factor = 2;
    // Removes all the factors of 2, and below all the factors of 5, writing the result back into
    // `rest`.
    mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
    factor = 5;
    mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
    return rest == 1;
}

// Whether |number| has at most 15 decimal digits.
bool isShort(const mpz_class& number) {
    // 10¹⁵ is the smallest number with 16 digits, so the comparison is strict.
    static const mpz_class kLimit("1000000000000000");
    return abs(number) < kLimit;
}

} // namespace

Term Value(const Real& value, char32_t decimalSymbol) {
    Term shown = Number(value, decimalSymbol);
    // A rounded number with a finite decimal form keeps its rounded text, however long its digits
    // are. 1/3 becomes "1/3" and is no longer marked rounded, since the fraction is the number
    // itself.
    if (shown.rounded && !hasFiniteDecimal(value) && isShort(value.get_num()) &&
        isShort(value.get_den())) {
        return {ExactFraction(value), false};
    }
    return shown;
}

Term Value(const Real& exact, const Real& held, char32_t decimalSymbol) {
    if (exact != held) {
        // The held value may be shown exactly, as a zero is, yet it is not the true value, so the
        // mark is set here and not taken from Number.
        return {Number(held, decimalSymbol).text, true};
    }
    return Value(held, decimalSymbol);
}

Term Value(const Surd& value, char32_t decimalSymbol) {
    if (const auto rational = RationalValue(value)) {
        return Value(*rational, decimalSymbol);
    }
    // No finite run of digits equals an irrational root, so it is marked rounded without asking
    // `shown.exact`.
    return {Signed(Show(value, decimalSymbol).text), true};
}

std::string Named(std::string_view name, const Term& value) {
    return std::string(name) + (value.rounded ? " ≈ " : " = ") + value.text;
}

Chain::Chain(std::string start) : text_(std::move(start)) {}

Chain::Chain(const Term& start)
    : text_(start.rounded ? "≈" + start.text : start.text), approximate_(start.rounded) {}

void Chain::link(std::string_view text, bool approximate) {
    // Updated before the sign is chosen, so the link that brings in a rounded number is itself
    // written with "≈".
    approximate_ = approximate_ || approximate;
    text_ += approximate_ ? " ≈ " : " = ";
    text_ += text;
}

Chain& Chain::Then(const Term& term) {
    link(term.text, term.rounded);
    return *this;
}

Chain& Chain::Result(const Real& value, const Shown& shown) {
    const Term term = Number(shown);
    if (!term.rounded || approximate_) {
        // Passing false adds no rounding of its own: an exact chain gets "=", and an already
        // approximate one still gets "≈" from link. The fraction is left out there, as it would
        // claim more than the chain supports.
        link(term.text, false);
        return *this;
    }
    // The fraction has to be linked before the rounded decimal, since after that link it could no
    // longer follow an "=".
    if (!hasFiniteDecimal(value) && isShort(value.get_num()) && isShort(value.get_den())) {
        link(ExactFraction(value), false);
    }
    link(term.text, true);
    return *this;
}

Chain& Chain::Result(const Real& value, char32_t decimalSymbol) {
    return Result(value, Show(value, decimalSymbol));
}

Chain& Chain::Result(const Real& exact, const Real& held, const Shown& shown) {
    // Differing values go straight to "≈", even when the held one is shown exactly, and no
    // fraction is written for them.
    if (exact != held) {
        link(Number(shown).text, true);
        return *this;
    }
    return Result(held, shown);
}

Chain& Chain::Result(const Surd& value, const Shown& shown) {
    // A root that comes out rational takes the path for rationals and may end in "=" or in a
    // fraction. Otherwise the link is "≈" whatever `shown.exact` says.
    if (const auto rational = RationalValue(value)) {
        return Result(*rational, shown);
    }
    link(Signed(shown.text), true);
    return *this;
}

Chain& Chain::Result(const Surd& value, char32_t decimalSymbol) {
    return Result(value, Show(value, decimalSymbol));
}

} // namespace core::inline numbers::notation
