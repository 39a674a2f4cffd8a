/*
 * Turns text in school notation into exact GMP fractions. Formula is a recursive descent reader
 * over one byte cursor: each grammar rule is a method that calls the next tighter rule, and a
 * failure is thrown as Stopped, which ReadFormula turns into a Reading. The functions below it cut
 * longer lines up as text first: ReadChain at its relation signs, Equations at "; " and " = ",
 * with Side taking the terms apart. They then hand the purely numeric pieces to ReadFormula, using
 * HasLetters to hold back anything with words or variables.
 */
#include "core/expression/school_reader.h"

#include <algorithm>
#include <cstdlib>
#include <mpfr.h>

namespace core::reader {

namespace {

// Past these a formula is not worked out: a pupil's line or a working's
// line never comes near them, and a formula of squares of squares would
// otherwise take all memory.
constexpr std::size_t kLargestBits = 200000;
constexpr long kLargestExponent = 10000;
constexpr int kDeepestBrackets = 100;

// Reading stops: thrown inside the reader, caught by ReadFormula.
struct Stopped {
    Stop stop;
    // A byte offset into the text given to Formula, not a character count: "−" alone takes three
    // bytes.
    std::size_t at;
};

// Past the end of the text the answer is false, so callers may ask about k + 1 without a check of
// their own.
bool IsDigit(std::string_view text, std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
}

// A formula of numbers read by recursive descent, the grammar of ReadFormula.
class Formula {
  public:
    // Only the view is kept, so the characters must outlive the reader.
    explicit Formula(std::string_view text) : text_(text) {}

    Value Read() {
        Value value = sum();
        skipBlanks();
        // sum() returns at the first thing it can't continue with, without complaint, so leftovers
        // have to be caught here: "1 2" stops at byte 2, on the second number.
        if (at_ != text_.size()) {
            throw Stopped{Stop::Unreadable, at_};
        }
        return value;
    }

  private:
    std::string_view rest() const { return text_.substr(at_); }

    void skipBlanks() {
        while (rest().starts_with(' ')) {
            ++at_;
        }
    }

    // Blanks are skipped even when the token does not match, so a failed take may still move the
    // cursor, though never past anything but blanks. Tokens are compared as whole byte sequences,
    // so "НСД(" needs its bracket directly after the letters.
    bool take(std::string_view token) {
        skipBlanks();
        if (rest().starts_with(token)) {
            at_ += token.size();
            return true;
        }
        return false;
    }

    void expect(std::string_view token) {
        if (!take(token)) {
            throw Stopped{Stop::Unreadable, at_};
        }
    }

    // `value` once it is known not to be too large; `from` is where the
    // operation that made it began.
    static Value checked(Value value, std::size_t from) {
        // Measured after the operation has run, which is enough because both operands have already
        // passed: a product of two such numbers has at most about twice the allowed bits before it
        // is refused. Numerator and denominator are measured separately, since either can grow
        // alone.
        if (mpz_sizeinbase(value.number.get_num_mpz_t(), 2) > kLargestBits ||
            mpz_sizeinbase(value.number.get_den_mpz_t(), 2) > kLargestBits) {
            throw Stopped{Stop::TooLarge, from};
        }
        return value;
    }

    // Approximation is contagious: once one operand is approximate, so is the result, even if its
    // digits happen to look exact.
    static Value combined(const mpq_class& number, const Value& left, const Value& right,
                          std::size_t from) {
        return checked({number, left.approximate || right.approximate}, from);
    }

    // Skips the blanks before an operation sign so that its position is that
    // of the sign itself.
    std::size_t signAt() {
        skipBlanks();
        return at_;
    }

    // The loop folds from the left, so "10 − 4 − 3" is 3 and not 9.
    Value sum() {
        Value value = product();
        for (;;) {
            const std::size_t from = signAt();
            if (take("+")) {
                const Value right = product();
                value = combined(value.number + right.number, value, right, from);
            } else if (take("−")) {
                const Value right = product();
                value = combined(value.number - right.number, value, right, from);
            } else {
                return value;
            }
        }
    }

    // "·" and ":" rank equally and fold from the left, while "/" binds tighter through fraction():
    // "12 : 6 : 2" is 1, but "12 : 6/2" is 12 : 3 = 4.
    Value product() {
        Value value = signedValue();
        for (;;) {
            const std::size_t from = signAt();
            if (take("·")) {
                const Value right = signedValue();
                value = combined(value.number * right.number, value, right, from);
            } else if (take(":")) {
                const Value right = signedValue();
                // Must come before the division, because GMP aborts the program on a zero divisor
                // instead of reporting it.
                if (right.number == 0) {
                    throw Stopped{Stop::NoValue, from};
                }
                value = combined(value.number / right.number, value, right, from);
            } else {
                return value;
            }
        }
    }

    // Any number of minus signs, counted rather than followed one by one.
    Value signedValue() {
        bool negative = false;
        while (take("−")) {
            negative = !negative;
        }
        // The sign is applied after the power and the fraction bar have been read, so "−2²" is −4,
        // while "(−2)²" is 4.
        Value value = fraction();
        if (negative) {
            value.number = -value.number;
        }
        return value;
    }

    // Operands come from power(), which knows no sign, so "1/−2" is unreadable and has to be
    // written "1/(−2)".
    Value fraction() {
        Value value = power();
        for (;;) {
            const std::size_t from = signAt();
            if (!take("/")) {
                return value;
            }
            const Value right = power();
            if (right.number == 0) {
                throw Stopped{Stop::NoValue, from};
            }
            value = combined(value.number / right.number, value, right, from);
        }
    }

    // Takes one "²" at most; a second one is left over and makes Read() fail. The root sign is
    // handled inside atom(), so "√2²" is the square of √2, approximate, and not the root of 4.
    Value power() {
        Value value = atom();
        const std::size_t from = signAt();
        if (take("²")) {
            value.number *= value.number;
            return checked(value, from);
        }
        return value;
    }

    // An atom inside brackets, bars or a root sign, one level deeper.
    Value inner(Value (Formula::*read)()) {
        // All recursion of the grammar passes through here, so this count bounds the stack. A
        // throw leaves depth_ raised, which does no harm because the Formula is then abandoned.
        if (++depth_ > kDeepestBrackets) {
            throw Stopped{Stop::TooLarge, at_};
        }
        Value value = (this->*read)();
        --depth_;
        return value;
    }

    Value atom() {
        skipBlanks();
        const std::size_t from = at_;
        if (take("(")) {
            Value value = inner(&Formula::sum);
            expect(")");
            return value;
        }
        // The same sign opens and closes. It opens only where an operand is expected and closes
        // after one, so "||−3|−5|" reads as |3 − 5| = 2.
        if (take("|")) {
            Value value = inner(&Formula::sum);
            expect("|");
            value.number = abs(value.number);
            return value;
        }
        if (take("√")) {
            return squareRoot(inner(&Formula::atom), from);
        }
        for (const bool least : {false, true}) {
            if (take(least ? "НСК(" : "НСД(")) {
                const Value first = inner(&Formula::sum);
                // A comma can't stand in for ";": in "НСД(10,24)" number() takes 10.24 as one
                // decimal, and reading stops at the bracket.
                expect(";");
                const Value second = inner(&Formula::sum);
                expect(")");
                return divisorOrMultiple(least, first, second, from);
            }
        }
        return number();
    }

    // √value: exact for the square of a fraction, else to 300 bits.
    static Value squareRoot(const Value& value, std::size_t from) {
        if (value.number < 0) {
            throw Stopped{Stop::NoValue, from};
        }
        const mpz_class& numerator = value.number.get_num();
        const mpz_class& denominator = value.number.get_den();
        // Testing the two parts separately works because the fraction is in lowest terms: 8/18 is
        // held as 4/9, whose root is 2/3. An exact root keeps whatever approximation its operand
        // had.
        if (mpz_perfect_square_p(numerator.get_mpz_t()) != 0 &&
            mpz_perfect_square_p(denominator.get_mpz_t()) != 0) {
            mpq_class root(sqrt(numerator), sqrt(denominator));
            root.canonicalize();
            return {root, value.approximate};
        }
        mpfr_t root;
        mpfr_init2(root, 300);
        mpfr_set_q(root, value.number.get_mpq_t(), MPFR_RNDN);
        mpfr_sqrt(root, root, MPFR_RNDN);
        mpq_class result;
        // The conversion itself is exact; the error comes from the 300-bit rounding before it,
        // hence the approximate mark on the result.
        mpfr_get_q(result.get_mpq_t(), root);
        mpfr_clear(root);
        return {result, true};
    }

    // НСД(first; second), or НСК(first; second) when `least`: of whole
    // numbers only.
    static Value divisorOrMultiple(bool least, const Value& first, const Value& second,
                                   std::size_t from) {
        if (first.number.get_den() != 1 || second.number.get_den() != 1) {
            throw Stopped{Stop::NoValue, from};
        }
        const mpz_class divisor = gcd(first.number.get_num(), second.number.get_num());
        if (!least) {
            return {mpq_class(divisor), false};
        }
        // The divisor is zero only when both numbers are zero. With one zero the formula below
        // holds: НСК(0; 5) is 0/5 = 0, and НСК(12; 18) is 216/6 = 36.
        if (divisor == 0) {
            throw Stopped{Stop::NoValue, from};
        }
        return checked(
            {mpq_class(abs(first.number.get_num() * second.number.get_num()) / divisor), false},
            from);
    }

    // Digits with "." or "," before further digits, and an exponent "E",
    // "E−5".
    Value number() {
        // Works on a local index and moves at_ only once the number is accepted. The decimal point
        // is dropped and counted in the exponent: "1.25E−1" gives digits "125" and exponent −2 − 1
        // = −3, so 125/1000 = 1/8.
        const std::string_view text = rest();
        std::string digits;
        long exponent = 0;
        std::size_t k = 0;
        while (IsDigit(text, k)) {
            digits += text[k++];
        }
        if (digits.empty()) {
            throw Stopped{Stop::Unreadable, at_};
        }
        // The separator counts only with a digit right after it; otherwise it stays unread, as in
        // "НСД(10, 24)", where reading stops at the comma.
        if ((text.substr(k).starts_with('.') || text.substr(k).starts_with(',')) &&
            IsDigit(text, k + 1)) {
            ++k;
            while (IsDigit(text, k)) {
                digits += text[k++];
                --exponent;
            }
        }
        if (text.substr(k).starts_with('E')) {
            const std::size_t exponentAt = at_ + k;
            ++k;
            bool negative = false;
            if (text.substr(k).starts_with("−")) {
                negative = true;
                k += std::string_view("−").size();
            }
            long power = 0;
            const std::size_t first = k;
            while (IsDigit(text, k)) {
                // Capped one above the limit, so a long run of digits can't overflow the long yet
                // is still recognised as too large.
                power = std::min(power * 10 + (text[k++] - '0'), kLargestExponent + 1);
            }
            if (k == first) {
                throw Stopped{Stop::Unreadable, at_ + k};
            }
            if (power > kLargestExponent) {
                throw Stopped{Stop::TooLarge, exponentAt};
            }
            exponent += negative ? -power : power;
        }
        // Fraction digits count towards the exponent too: "1.5E−10000" comes to −10001 and is
        // refused. The digit limit is a cheap test before parsing, at three bits a digit; a digit
        // really needs about 3.3, so checked() below makes the final decision.
        if (std::labs(exponent) > kLargestExponent || digits.size() > kLargestBits / 3) {
            throw Stopped{Stop::TooLarge, at_};
        }
        const std::size_t from = at_;
        at_ += k;
        // The explicit base matters: GMP's default would take a leading zero as octal and read
        // "010" as 8.
        mpq_class value{mpz_class(digits, 10)};
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        if (exponent >= 0) {
            value *= scale;
        } else {
            // Dividing as mpq_class reduces the fraction, 25/100 to 1/4, and squareRoot relies on
            // that.
            value /= scale;
        }
        return checked({value, false}, from);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

// `at` moves with the blanks cut from the front, so it still names the first byte of the returned
// text; blanks cut from the end don't affect it.
std::string_view Trimmed(std::string_view text, std::size_t& at) {
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
        ++at;
    }
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    return text;
}

// Requiring the opening bracket first keeps "НСД(12; 18)" from passing as a point.
bool IsPoint(std::string_view text) {
    return text.starts_with('(') && text.ends_with(')') && text.find("; ") != text.npos;
}

// One side of an equation: terms joined by " + " and " − ", the first with
// an optional "−", each a number, a monomial, or a number then a monomial
// (with "·" after scientific notation or a zero).
std::optional<Coefficients> Side(std::string_view text, int sign, Coefficients coefficients) {
    // `sign` is 1 for the left side and −1 for the right, and `coefficients` brings in what the
    // other side gave. So "2x + 1 = x + 5" starts from x: 2, free: 1 and ends with x: 1, free: −4.
    int termSign = sign;
    if (text.starts_with("−")) {
        termSign = -sign;
        text.remove_prefix(std::string_view("−").size());
    }
    for (;;) {
        const std::size_t plus = text.find(" + ");
        const std::size_t minus = text.find(" − ");
        // npos is the largest size, so the minimum is the nearer separator, or npos at the last
        // term. The blanks are part of the separators, which keeps the minus of "1E−5" inside its
        // term.
        const std::size_t end = std::min(plus, minus);
        std::string_view term = text.substr(0, end);
        std::string monomial;
        for (const std::string_view letters : {"x²", "x", "y"}) {
            if (term.ends_with(letters)) {
                monomial = letters;
                term.remove_suffix(letters.size());
                break;
            }
        }
        if (!monomial.empty() && term.ends_with("·")) {
            term.remove_suffix(std::string_view("·").size());
            if (term.empty()) {
                return std::nullopt;
            }
        }
        // A bare monomial counts once: "− y" on the left gives y the coefficient −1.
        mpq_class value = 1;
        if (!term.empty() || monomial.empty()) {
            // What remains must be a plain number. In "2xy" only the "y" was removed, so the "x"
            // still there rejects the line; an empty side is rejected here as well.
            if (term.empty() || HasLetters(term) || term.find_first_of("()+:/|") != term.npos) {
                return std::nullopt;
            }
            const Reading read = ReadFormula(term);
            if (read.stop != Stop::Read || read.value.approximate) {
                return std::nullopt;
            }
            value = read.value.number;
        }
        coefficients[monomial] += termSign * value;
        // Terms that cancel are removed, so "x = x" yields an empty map rather than a zero entry.
        if (coefficients[monomial] == 0) {
            coefficients.erase(monomial);
        }
        if (end == std::string_view::npos) {
            return coefficients;
        }
        termSign = end == plus ? sign : -sign;
        text.remove_prefix(
            end + (end == plus ? std::string_view(" + ") : std::string_view(" − ")).size());
    }
}

} // namespace

Reading ReadFormula(std::string_view text) {
    try {
        const Value value = Formula(text).Read();
        return {Stop::Read, text.size(), value};
    } catch (const Stopped& stopped) {
        return {stopped.stop, stopped.at, {}};
    }
}

std::optional<mpq_class> ExactValue(std::string_view formula) {
    if (HasLetters(formula)) {
        return std::nullopt;
    }
    const Reading reading = ReadFormula(formula);
    if (reading.stop != Stop::Read || reading.value.approximate) {
        return std::nullopt;
    }
    return reading.value.number;
}

bool HasLetters(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string_view rest = text.substr(k);
        if (rest.starts_with("НСД(") || rest.starts_with("НСК(")) {
            // Moves to the last byte of the name, and the loop's own step then lands on the
            // bracket. Without this the Cyrillic letters would count as letters below.
            k += std::string_view("НСД").size() - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[k]);
        const bool afterDigit = k > 0 && IsDigit(text, k - 1);
        // An "E" after a digit passes even with no exponent behind it; "2E" is left for
        // ReadFormula to call unreadable.
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && !(c == 'E' && afterDigit)) {
            return true;
        }
        // Greek (Δ), Cyrillic, a quoted text or a typed hexadecimal number.
        if (c == 0xCE || c == 0xD0 || c == 0xD1 || c == '$' || rest.starts_with("«")) {
            return true;
        }
    }
    return false;
}

// The links hold views into `chain`, so its characters must outlive the result.
std::vector<Link> ReadChain(std::string_view chain) {
    // The links' bounds first: each starts after a " = " or " ≈ ".
    std::vector<Link> links(1);
    std::size_t start = 0;
    const auto close = [&](std::size_t end) {
        Link& link = links.back();
        link.at = start;
        link.text = Trimmed(chain.substr(start, end - start), link.at);
    };
    for (std::size_t k = 0; k < chain.size();) {
        const std::string_view rest = chain.substr(k);
        const bool equals = rest.starts_with(" = ");
        if (equals || rest.starts_with(" ≈ ")) {
            // Has to run before `start` moves and the next link is added, since close() fills the
            // last link from the current `start`.
            close(k);
            k += equals ? std::string_view(" = ").size() : std::string_view(" ≈ ").size();
            start = k;
            links.emplace_back().before = equals ? Relation::Equals : Relation::Approximately;
            continue;
        }
        ++k;
    }
    close(chain.size());

    for (Link& link : links) {
        std::string_view formula = link.text;
        std::size_t at = link.at;
        // The mark is cut from `formula` only; link.text still shows it, and `at` moves along so
        // that positions stay right.
        const bool marked = formula.starts_with("≈");
        if (marked) {
            formula.remove_prefix(std::string_view("≈").size());
            at += std::string_view("≈").size();
            formula = Trimmed(formula, at);
        }
        link.words = formula.empty() || HasLetters(formula) || IsPoint(formula);
        if (link.words) {
            continue;
        }
        link.reading = ReadFormula(formula);
        // Shifts the position from the formula to the chain: in "1 = 2 +" the formula begins at
        // byte 4 and fails at its byte 3, so the link reports 7.
        link.reading.at += at;
        link.reading.value.approximate = link.reading.value.approximate || marked;
    }
    return links;
}

std::optional<std::vector<Coefficients>> Equations(std::string_view line) {
    std::vector<Coefficients> equations;
    std::string_view rest = line;
    for (;;) {
        const std::size_t next = rest.find("; ");
        const std::string_view equation = rest.substr(0, next);
        const std::size_t equals = equation.find(" = ");
        // Exactly one " = " is allowed, so a chain such as "x = 2 = 2" is no equation. A trailing
        // "; " leaves an empty last piece, which fails here and rejects the whole line.
        if (equals == std::string_view::npos ||
            equation.find(" = ", equals + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        const auto left = Side(equation.substr(0, equals), 1, {});
        if (!left) {
            return std::nullopt;
        }
        // Continues from the left side's coefficients with the sign reversed: "2x + y = 5" ends as
        // x: 2, y: 1, free: −5. The 3 is the byte length of " = ".
        const auto both = Side(equation.substr(equals + 3), -1, *left);
        if (!both) {
            return std::nullopt;
        }
        equations.push_back(*both);
        if (next == std::string_view::npos) {
            return equations;
        }
        rest.remove_prefix(next + 2);
    }
}

} // namespace core::reader
