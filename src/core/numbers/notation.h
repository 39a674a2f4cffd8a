// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers/real.h"
#include "core/numbers/real_showing.h"
#include "core/numbers/wide.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The notation of the working, as Ukrainian school textbooks print it: one
// minus sign "−" for negative numbers and for subtraction, a negative number
// in brackets after an operation sign and as the base of a power, subscripts
// for indices (a₁, x₂), "; " between the numbers of НСД(10; 24), НСК(10; 24)
// and of a point (2; 1) whatever the decimal symbol, the number forms of
// "корінь", the typographic apostrophe, and the chains of "=" and "≈" in
// which a rounded number ends the exact part. Every working line is written
// with these; the answers the sections show keep their own texts.
namespace core::inline numbers::notation {

// The minus sign, for a negative number and for subtraction alike.
inline constexpr std::string_view kMinus = "−";
// The apostrophe as Ukrainian digital typography sets it ("розв’язок").
inline constexpr std::string_view kApostrophe = "’";
// Between the numbers of НСД(…; …), НСК(…; …) and a point (x; y).
inline constexpr std::string_view kSeparator = "; ";

// Operation signs with their spaces, as a line writes them.
inline constexpr std::string_view kPlus = " + ";
inline constexpr std::string_view kMinusSign = " − ";
inline constexpr std::string_view kTimes = "·";
inline constexpr std::string_view kDivide = " : ";

// A number as RealToText or IntegerToText shows it, every "-" in it (the sign
// and that of an exponent) written as the minus sign: "-3" gives "−3",
// "1E-5" gives "1E−5".
std::string Signed(std::string_view shown);

// "(text)".
std::string Bracketed(std::string_view text);

// A signed text put after an operation sign: in brackets when it starts with
// the minus sign ("(−3)"), else as it is.
std::string Operand(std::string_view text);

// A name whose letter carries an index, with the index as a subscript: "a1"
// gives "a₁", "x2" gives "x₂"; a name without trailing digits stays as it is.
std::string Indexed(std::string_view name);

// The subject of a reason line about a box: "a = 1e400", "b₂ = «x»", or the
// text alone for a box without a name.
std::string BoxSubject(std::string_view name, std::string_view text);

// A typed text quoted as it stands: "«-2x»".
std::string Quoted(std::string_view typed);

// "НСД(first; second)" and "НСК(first; second)" of signed texts.
std::string Gcd(std::string_view first, std::string_view second);
std::string Lcm(std::string_view first, std::string_view second);

// The point "(x; y)" of signed texts.
std::string Point(std::string_view x, std::string_view y);

// How many roots an equation has, in its Ukrainian number form.
enum class Roots { None, One, Two, Infinitely };
std::string RootsText(Roots roots);

// An integer of the integer sections: "−12"; as an operand "(−12)".
std::string Integer(Wide value);
std::string IntegerOperand(Wide value);

// The fraction numerator/denominator: "2/3", "−2/3", "2/(−3)".
std::string FractionOf(Wide numerator, Wide denominator);

// A fraction beside "·" or ":", or a negative one after "+" or "−": in
// brackets, "(2/3)", "(−1/3)".
std::string FractionOperand(Wide numerator, Wide denominator);

// A piece of a formula with the numbers put in, and whether one of them is
// shown rounded: then the formula only approximately equals what it stands
// for, and the chain it is written in goes on with "≈".
struct Term {
    std::string text;
    bool rounded = false;
};

Term operator+(Term left, const Term& right);
Term operator+(Term left, std::string_view right);
Term operator+(std::string_view left, const Term& right);

// A real number as the section shows it, rounded or not: "−3", "0.25". A
// number that also stands in the answer or elsewhere in the working is shown
// once (core::Show) and that one rounding given here.
Term Number(const Shown& shown);
Term Number(const Real& value, char32_t decimalSymbol);

// The same after an operation sign: "(−3)".
Term Factor(const Shown& shown);
Term Factor(const Real& value, char32_t decimalSymbol);

// The same as the base of a power: in brackets also in scientific notation,
// "(−3)", "(1E200)".
Term Base(const Shown& shown);
Term Base(const Real& value, char32_t decimalSymbol);

// The number a shown text stands for: the rounded value itself, read back
// from its digits ("−1.4142135623731" is −14142135623731/10¹³).
Real ShownValue(const Shown& shown);

// Whether a formula whose numbers are shown rounded still gives its value at
// face value: `fromShown`, its value worked out from the numbers as shown, is
// within 1.5·10⁻¹⁴ of `exact` relatively (zero only when `exact` is), so
// that with the result's own rounding to 15 digits the link "≈" between them
// holds. Where it does not (a difference of nearly equal rounded numbers),
// the working leaves the numbers out and keeps the formula in letters, or
// writes the numbers in full.
bool Holds(const Real& fromShown, const Real& exact);
// The same for a root's formula (o + s·√r) : d with the numbers as shown,
// measured against the root as shown, `shown`, in exact arithmetic.
bool Holds(const Surd& fromShown, const Real& shown);

// value·letter as a textbook writes a term of an equation: "2x", "−x", "x",
// "0.5x", "0·x", and with "·" after scientific notation ("1E300·x"). An
// empty letter gives the number alone.
Term Coefficient(const Real& value, std::string_view letter, char32_t decimalSymbol);

// A number standing alone, as a label of a picture writes it: its shown text
// when that is the number itself ("0.25"), the exact fraction when the number
// has no finite decimal form but a short fraction (both parts of at most 15
// digits: "−7/3", as the working's chain gives it), else the shown text
// marked rounded ("1.4142135623731"). `held` is the value as the program
// holds it, when a format's range made it zero: then it is rounded.
Term Value(const Real& value, char32_t decimalSymbol);
Term Value(const Real& exact, const Real& held, char32_t decimalSymbol);
Term Value(const Surd& value, char32_t decimalSymbol);

// "x₁ = 2", "x₁ ≈ 1.4142135623731": a name and its value, with "≈" when the
// value is rounded.
std::string Named(std::string_view name, const Term& value);

// One term of a sum of terms such as a·x² + b·x + c: the coefficient and its
// letter ("x²", "x", or none for the free term).
struct Monomial {
    const Real& value;
    std::string_view letter;
};

// The sum of the terms as a textbook writes the side of an equation:
// "2x² − 0.6x − 0.2", "x² − 2", "−x + y". A zero term is left out, except
// the first when `keepFirst` (the leading coefficient of a quadratic, shown
// even when it is zero so that the working can say why the equation is not
// one), and when every term is zero they are all shown ("0·x + 0·y").
Term SumOfTerms(std::initializer_list<Monomial> terms, bool keepFirst, char32_t decimalSymbol);
Term SumOfTerms(std::span<const Monomial> terms, bool keepFirst, char32_t decimalSymbol);

// An equation as given: one line with the numbers put in ("2x = 4"); when one
// of them is shown rounded, the equation in letters ("ax = c") and a line
// for each number ("a ≈ 0.333333333333333", "c = 4") instead, so that no
// exact equality is written with a rounded number in it.
struct Given {
    std::string_view name;
    const Real& value;
};
std::vector<std::string> Equation(const Term& withNumbers, std::string_view withLetters,
                                  std::initializer_list<Given> numbers, char32_t decimalSymbol);

// The exact value of a rational as a fraction in lowest terms: "1/3", "−5/2".
std::string ExactFraction(const Real& value);

// An improper fraction with its whole part: "1 5/12", "−2 1/3"; empty for a
// whole number or a proper fraction.
std::string MixedNumber(const Real& value);

// One line of "=" and "≈" links. Once a link is "≈", every later one is: a
// rounded number ends the exact part of its chain, and no value is given as
// exact that was worked out from rounded ones.
class Chain {
  public:
    // A chain that starts with a name or a formula in letters ("D", "x = Δ₁ : Δ").
    explicit Chain(std::string start);
    // A chain that starts with the numbers: "≈" before them when one is
    // rounded.
    explicit Chain(const Term& start);

    // " = term", or " ≈ term" when it is rounded or the chain already is.
    Chain& Then(const Term& term);

    // What the chain comes to: " = 0.25" when the shown text is the exact
    // value; " = 1/3 ≈ 0.333333333333333" when the value has no finite
    // decimal form but a short fraction (both parts of at most 15 digits);
    // " ≈ 0.123456789012346" for every other rounded value and whenever the
    // chain is already approximate.
    // `shown` is the value as the answer shows it.
    Chain& Result(const Real& value, const Shown& shown);
    Chain& Result(const Real& value, char32_t decimalSymbol);
    // The same for a value held as `held` instead of `exact` (a result below
    // a format's range held as zero): " ≈ 0" when they differ. `shown` is
    // the held value as the answer shows it.
    Chain& Result(const Real& exact, const Real& held, const Shown& shown);
    // The same for a root: exact when it is rational, else " ≈ 1.4142135623731".
    Chain& Result(const Surd& value, const Shown& shown);
    Chain& Result(const Surd& value, char32_t decimalSymbol);

    bool Approximate() const { return approximate_; }
    const std::string& Line() const { return text_; }

  private:
    void link(std::string_view text, bool approximate);

    std::string text_;
    bool approximate_ = false;
};

} // namespace core::inline numbers::notation
