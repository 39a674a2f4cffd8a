#include "school_notation.h"

#include <gmpxx.h>
#include <mpfr.h>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace school_notation {

namespace {

// A value of a formula: exact, or close to it when a square root that is not
// a fraction took part, or a number marked rounded with "≈".
struct Value {
    mpq_class number;
    bool approximate = false;
};

// A text that is no formula of numbers.
struct Unparsable : std::runtime_error {
    Unparsable() : std::runtime_error("unparsable") {}
};

// A formula whose value does not exist (a division by zero, the root of a
// negative number), as a line that says why a computation stops writes it.
struct Undefined : std::runtime_error {
    Undefined() : std::runtime_error("undefined") {}
};

// √value: exact for the square of a fraction, else to 300 bits.
Value squareRoot(const Value& value) {
    if (value.number < 0) {
        throw Undefined();
    }
    const mpz_class& numerator = value.number.get_num();
    const mpz_class& denominator = value.number.get_den();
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
    mpfr_get_q(result.get_mpq_t(), root);
    mpfr_clear(root);
    return {result, true};
}

mpz_class gcdOf(const Value& first, const Value& second) {
    if (first.number.get_den() != 1 || second.number.get_den() != 1) {
        throw Unparsable();
    }
    return gcd(first.number.get_num(), second.number.get_num());
}

// A formula of numbers in the working's notation, read by recursive descent:
//   sum     = product {(" + " | " − ") product}
//   product = signed {("·" | " : ") signed}
//   signed  = "−" signed | fraction
//   fraction = power {"/" power}
//   power   = atom ["²"]
//   atom    = number | "(" sum ")" | "|" sum "|" | "√" atom
//           | ("НСД" | "НСК") "(" sum "; " sum ")"
class Formula {
  public:
    explicit Formula(std::string_view text) : rest_(text) {}

    Value Read() {
        Value value = sum();
        skipBlanks();
        if (!rest_.empty()) {
            throw Unparsable();
        }
        return value;
    }

  private:
    void skipBlanks() {
        while (rest_.starts_with(' ')) {
            rest_.remove_prefix(1);
        }
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (rest_.starts_with(token)) {
            rest_.remove_prefix(token.size());
            return true;
        }
        return false;
    }

    void expect(std::string_view token) {
        if (!take(token)) {
            throw Unparsable();
        }
    }

    Value sum() {
        Value value = product();
        for (;;) {
            if (take("+")) {
                const Value right = product();
                value = {value.number + right.number, value.approximate || right.approximate};
            } else if (take("−")) {
                const Value right = product();
                value = {value.number - right.number, value.approximate || right.approximate};
            } else {
                return value;
            }
        }
    }

    Value product() {
        Value value = signedValue();
        for (;;) {
            if (take("·")) {
                const Value right = signedValue();
                value = {value.number * right.number, value.approximate || right.approximate};
            } else if (take(":")) {
                const Value right = signedValue();
                if (right.number == 0) {
                    throw Undefined();
                }
                value = {value.number / right.number, value.approximate || right.approximate};
            } else {
                return value;
            }
        }
    }

    Value signedValue() {
        if (take("−")) {
            Value value = signedValue();
            value.number = -value.number;
            return value;
        }
        return fraction();
    }

    Value fraction() {
        Value value = power();
        while (take("/")) {
            const Value right = power();
            if (right.number == 0) {
                throw Undefined();
            }
            value = {value.number / right.number, value.approximate || right.approximate};
        }
        return value;
    }

    Value power() {
        Value value = atom();
        if (take("²")) {
            value.number *= value.number;
        }
        return value;
    }

    Value atom() {
        skipBlanks();
        if (take("(")) {
            Value value = sum();
            expect(")");
            return value;
        }
        if (take("|")) {
            Value value = sum();
            expect("|");
            value.number = abs(value.number);
            return value;
        }
        if (take("√")) {
            return squareRoot(atom());
        }
        for (const bool least : {false, true}) {
            if (take(least ? "НСК(" : "НСД(")) {
                const Value first = sum();
                expect(";");
                const Value second = sum();
                expect(")");
                const mpz_class divisor = gcdOf(first, second);
                if (!least) {
                    return {mpq_class(divisor), false};
                }
                if (divisor == 0) {
                    throw Undefined();
                }
                return {mpq_class(abs(first.number.get_num() * second.number.get_num()) / divisor),
                        false};
            }
        }
        return number();
    }

    // Digits with "." or "," before further digits, and an exponent "E",
    // "E−5".
    Value number() {
        std::string digits;
        long exponent = 0;
        std::size_t at = 0;
        const auto isDigit = [&](std::size_t k) {
            return k < rest_.size() && rest_[k] >= '0' && rest_[k] <= '9';
        };
        while (isDigit(at)) {
            digits += rest_[at++];
        }
        if (digits.empty()) {
            throw Unparsable();
        }
        if ((rest_.substr(at).starts_with('.') || rest_.substr(at).starts_with(',')) &&
            isDigit(at + 1)) {
            ++at;
            while (isDigit(at)) {
                digits += rest_[at++];
                --exponent;
            }
        }
        if (rest_.substr(at).starts_with('E')) {
            ++at;
            bool negative = false;
            if (rest_.substr(at).starts_with("−")) {
                negative = true;
                at += std::string_view("−").size();
            }
            std::string power;
            while (isDigit(at)) {
                power += rest_[at++];
            }
            if (power.empty()) {
                throw Unparsable();
            }
            exponent += negative ? -std::stol(power) : std::stol(power);
        }
        rest_.remove_prefix(at);
        mpq_class value{mpz_class(digits, 10)};
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        if (exponent >= 0) {
            value *= scale;
        } else {
            value /= scale;
        }
        return {value, false};
    }

    std::string_view rest_;
};

// Whether a formula has letters in it (a name, a formula in letters, a word,
// a quoted text) rather than numbers alone; НСД(…) and НСК(…) count as
// numbers.
bool hasLetters(std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string_view rest = text.substr(k);
        if (rest.starts_with("НСД(") || rest.starts_with("НСК(")) {
            k += std::string_view("НСД").size() - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[k]);
        const bool afterDigit = k > 0 && text[k - 1] >= '0' && text[k - 1] <= '9';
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

// The line with what is quoted in «…» left out.
std::string withoutQuotes(const std::string& line) {
    std::string text;
    bool quoted = false;
    for (std::size_t k = 0; k < line.size();) {
        if (std::string_view(line).substr(k).starts_with("«")) {
            quoted = true;
        } else if (std::string_view(line).substr(k).starts_with("»")) {
            quoted = false;
            k += std::string_view("»").size();
            text += "«»";
            continue;
        }
        if (!quoted) {
            text += line[k];
        }
        ++k;
    }
    return text;
}

// The pieces of a line that may hold a chain: between the colons that end a
// label ("спільний знаменник: …", a colon with no blank before it) and the
// "; " that separates two chains outside brackets.
std::vector<std::string> pieces(const std::string& line) {
    std::vector<std::string> result(1);
    int depth = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if ((c == ':' && k > 0 && line[k - 1] != ' ') ||
            (c == ';' && depth == 0 && k + 1 < line.size() && line[k + 1] == ' ')) {
            result.emplace_back();
            continue;
        }
        result.back() += c;
    }
    return result;
}

struct Link {
    std::string text;
    bool approximate; // the link before it is "≈"
};

std::vector<Link> links(const std::string& piece) {
    std::vector<Link> result{{"", false}};
    for (std::size_t k = 0; k < piece.size();) {
        const std::string_view rest = std::string_view(piece).substr(k);
        if (rest.starts_with(" = ") || rest.starts_with(" ≈ ")) {
            const bool approximate = rest.starts_with(" ≈ ");
            result.push_back({"", approximate});
            k += approximate ? std::string_view(" ≈ ").size() : 3;
            continue;
        }
        result.back().text += piece[k];
        ++k;
    }
    return result;
}

bool isPoint(const std::string& text) {
    return text.starts_with('(') && text.ends_with(')') && text.find("; ") != std::string::npos;
}

// Within the rounding of a 15-digit number, or a value below the double
// range shown as 0.
bool close(const mpq_class& left, const mpq_class& right) {
    const mpq_class difference = abs(left - right);
    const mpq_class larger = std::max(abs(left), abs(right));
    if (right == 0 || left == 0) {
        return larger < mpq_class(1, 1) / mpq_class(mpz_class("1" + std::string(300, '0'), 10));
    }
    return difference * mpq_class(mpz_class("100000000000000")) <= larger * 2;
}

void checkChains(const std::string& line, std::vector<std::string>& faults) {
    for (const std::string& piece : pieces(line)) {
        if (piece.find(" ≠ ") != std::string::npos || piece.find(" > ") != std::string::npos ||
            piece.find(" < ") != std::string::npos) {
            continue;
        }
        std::optional<Value> previous;
        bool undefined = false;
        for (const Link& link : links(piece)) {
            std::string text = link.text;
            while (text.starts_with(' ')) {
                text.erase(0, 1);
            }
            bool marked = false;
            if (text.starts_with("≈")) {
                marked = true;
                text.erase(0, std::string_view("≈").size());
            }
            if (text.empty() || hasLetters(text) || isPoint(text)) {
                previous.reset();
                continue;
            }
            std::optional<Value> value;
            try {
                value = Formula(text).Read();
                value->approximate = value->approximate || marked;
            } catch (const Unparsable&) {
                faults.push_back("cannot read «" + text + "»");
                previous.reset();
                continue;
            } catch (const Undefined&) {
                if (previous) {
                    faults.push_back("«" + text + "» has no value");
                }
                previous.reset();
                undefined = true;
                continue;
            }
            if (undefined) {
                faults.push_back("a formula with no value before «" + text + "»");
            }
            if (previous) {
                if (link.approximate) {
                    if (!close(previous->number, value->number)) {
                        faults.push_back("≈ does not hold before «" + text + "»");
                    }
                } else if (previous->approximate || value->approximate ||
                           previous->number != value->number) {
                    faults.push_back("= does not hold exactly before «" + text + "»");
                }
            }
            previous = value;
        }
    }
}

bool digitAt(std::string_view text, std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
}

// One side of an equation: terms joined by " + " and " − ", the first with
// an optional "−", each a number, a monomial, or a number then a monomial
// (with "·" after scientific notation or a zero).
std::optional<Coefficients> side(std::string_view text, int sign, Coefficients coefficients) {
    int termSign = sign;
    if (text.starts_with("−")) {
        termSign = -sign;
        text.remove_prefix(std::string_view("−").size());
    }
    for (;;) {
        const std::size_t plus = text.find(" + ");
        const std::size_t minus = text.find(" − ");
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
        mpq_class value = 1;
        if (!term.empty() || monomial.empty()) {
            if (term.empty() || hasLetters(term) || term.find_first_of("()+:/|") != term.npos) {
                return std::nullopt;
            }
            try {
                const Value read = Formula(term).Read();
                if (read.approximate) {
                    return std::nullopt;
                }
                value = read.number;
            } catch (const std::runtime_error&) {
                return std::nullopt;
            }
        }
        coefficients[monomial] += termSign * value;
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

std::optional<mpq_class> ExactValue(const std::string& formula) {
    if (hasLetters(formula)) {
        return std::nullopt;
    }
    try {
        const Value value = Formula(formula).Read();
        if (value.approximate) {
            return std::nullopt;
        }
        return value.number;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<std::vector<Coefficients>> Equations(const std::string& line) {
    std::vector<Coefficients> equations;
    std::string_view rest = line;
    for (;;) {
        const std::size_t next = rest.find("; ");
        const std::string_view equation = rest.substr(0, next);
        const std::size_t equals = equation.find(" = ");
        if (equals == std::string_view::npos ||
            equation.find(" = ", equals + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        const auto left = side(equation.substr(0, equals), 1, {});
        if (!left) {
            return std::nullopt;
        }
        const auto both = side(equation.substr(equals + 3), -1, *left);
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

std::vector<std::string> Faults(const std::string& line) {
    std::vector<std::string> faults;
    const std::string text = withoutQuotes(line);
    const std::string_view view(text);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '-' && (digitAt(view, k + 1) || view.substr(k + 1).starts_with('('))) {
            faults.emplace_back("a hyphen as a minus sign");
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && digitAt(view, k + 1) && !(k > 0 && digitAt(view, k - 1))) {
            faults.emplace_back("an index as a plain digit");
        }
        if (c == ',' && k > 0 && digitAt(view, k - 1) && view.substr(k + 1).starts_with(' ') &&
            (digitAt(view, k + 2) || view.substr(k + 2).starts_with("−"))) {
            faults.emplace_back("\",\" between two numbers");
        }
        if (c == '\'') {
            faults.emplace_back("a typewriter apostrophe");
        }
    }
    for (const std::string_view unbracketed : {"+ −", "− −", "·−", " : −", "√−"}) {
        if (view.find(unbracketed) != std::string_view::npos) {
            faults.emplace_back("a negative number without brackets after an operation sign");
        }
    }
    // A power's base in brackets when negative: "−" then digits then "²".
    for (std::size_t at = view.find("²"); at != std::string_view::npos;
         at = view.find("²", at + 1)) {
        std::size_t start = at;
        while (start > 0 && (digitAt(view, start - 1) || view[start - 1] == '.')) {
            --start;
        }
        if (start < at && view.substr(0, start).ends_with("−")) {
            faults.emplace_back("a negative base of a power without brackets");
        }
    }
    const std::size_t approximately = view.find("≈");
    if (approximately != std::string_view::npos &&
        view.find(" = ", approximately) != std::string_view::npos) {
        faults.emplace_back("an \"=\" after a \"≈\"");
    }
    checkChains(text, faults);
    return faults;
}

} // namespace school_notation
