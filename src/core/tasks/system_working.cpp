// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/system_working.h"

#include "core/numbers/notation.h"
#include "core/numbers/real_showing.h"

#include <string>
#include <vector>

namespace core::inline tasks {

namespace {

using notation::Chain;
using notation::Monomial;
using notation::Term;

// One equation of the system: a·x + b·y = c.
struct SystemRow {
    Real a;
    Real b;
    Real c;

    // The coefficient of x (0) or y (1).
    const Real& at(int unknown) const { return unknown == 0 ? a : b; }
};

constexpr std::string_view kUnknownNames[] = {"x", "y"};

constexpr std::string_view kExpressFrom[2][2] = {
    {"З першого рівняння виразимо x: ", "З першого рівняння виразимо y: "},
    {"З другого рівняння виразимо x: ", "З другого рівняння виразимо y: "}};

class SystemLines {
  public:
    SystemLines(const Solution& solution, char32_t decimalSymbol, Working* working)
        : solution_(solution), ds_(decimalSymbol), working_(working) {
        for (int i = 0; i < 2; ++i) {
            rows_[i] = {RealOf(solution.inputs[3 * i]), RealOf(solution.inputs[3 * i + 1]),
                        RealOf(solution.inputs[3 * i + 2])};
        }
    }

    void substitution();
    void substitutionByDividing();
    void addition();
    void graphical();

  private:
    Term number(const Real& value) const { return notation::Number(value, ds_); }
    Term coefficient(const Real& value, int unknown) const {
        return notation::Coefficient(value, kUnknownNames[unknown], ds_);
    }
    // An unknown's exact value, as the solution has it.
    const Real& exact(int unknown) const {
        return RealOf(
            solution_.step(unknown == 0 ? StepKind::UnknownX : StepKind::UnknownY)->value);
    }
    const Real& held(int unknown) const { return RealOf(solution_.result(unknown)); }
    // An unknown's value as a line puts it in: its decimal, its short
    // fraction, or its rounded decimal.
    Term value(int unknown) const { return notation::Value(exact(unknown), ds_); }

    void line(const std::string& text) const { AddLine(working_, text); }

    // "lhs = rhs", with "≈" when a number in it is shown rounded.
    static std::string equation(const Term& lhs, const Term& rhs) {
        return lhs.text + (lhs.rounded || rhs.rounded ? " ≈ " : " = ") + rhs.text;
    }
    Term side(const Real& a, const Real& b) const {
        return notation::SumOfTerms({Monomial{a, "x"}, Monomial{b, "y"}}, false, ds_);
    }
    std::string rowText(const SystemRow& row) const {
        return equation(side(row.a, row.b), number(row.c));
    }

    Term times(const Real& factor, const Term& term) const;
    static Term joined(const std::vector<Term>& pieces);

    void collect(int unknown, const Real& coefficient, const Real& right) const;
    void solve(int unknown, const Real& coefficient, const Real& right) const;
    void backSubstitute(int unknown, int known) const;
    // How many times what is left of c − p·value is taken by the known
    // value's product |p·value|: a rounded value put in is off by as many
    // times its own rounding.
    Real cancels(const SystemRow& row, int known) const {
        const Real product = abs(row.at(known) * exact(known));
        const Real rest = abs(row.c - row.at(known) * exact(known));
        return rest == 0 ? Real(product + 1) : Real(product / rest);
    }
    void verdict() const;
    void noUnknownLeft(const std::string& before, const Real& right) const;
    void point() const;

    const Solution& solution_;
    char32_t ds_;
    Working* working_;
    SystemRow rows_[2];
};

// A term in a product, in brackets when it is negative or a fraction.
Term inProduct(const Term& term) {
    if (term.text.starts_with(notation::kMinus) || term.text.find('/') != std::string::npos) {
        return {notation::Bracketed(term.text), term.rounded};
    }
    return term;
}

// factor·term as a line writes it: "2·3", "−(−1)", "2·(1/3)", the term alone
// for 1.
Term SystemLines::times(const Real& factor, const Term& term) const {
    if (factor == 1) {
        return term;
    }
    if (factor == -1) {
        return std::string(notation::kMinus) +
               (term.text.starts_with(notation::kMinus) ? inProduct(term) : term);
    }
    return number(factor) + std::string(notation::kTimes) + inProduct(term);
}

// The pieces as one sum, each after the first joined by "+", or by "−" when
// it starts with a minus: "2 − y", "1 − (−1)".
Term SystemLines::joined(const std::vector<Term>& pieces) {
    Term sum;
    for (const Term& piece : pieces) {
        if (sum.text.empty() && !sum.rounded) {
            sum = piece;
        } else if (piece.text.starts_with(notation::kMinus)) {
            sum = sum + std::string(notation::kMinusSign) +
                  Term{piece.text.substr(notation::kMinus.size()), piece.rounded};
        } else {
            sum = sum + std::string(notation::kPlus) + piece;
        }
    }
    return sum;
}

// "5y = 5" of the equation left with one unknown, or "0 = 1" when no
// unknown is left.
void SystemLines::collect(int unknown, const Real& coefficient, const Real& right) const {
    line(equation(coefficient == 0 ? number(0) : this->coefficient(coefficient, unknown),
                  number(right)));
}

// "y = 5 : 5 = 1" from coefficient·unknown = right; nothing when the
// coefficient is 1, where the equation already says it. When the equation
// is shown rounded ("12127529132x ≈ 12"), the quotient of its rounded
// numbers is not the unknown: the line gives the unknown's value alone.
void SystemLines::solve(int unknown, const Real& coefficient, const Real& right) const {
    if (coefficient == 1) {
        return;
    }
    const Shown shown = Show(held(unknown), ds_);
    Chain chain{std::string(kUnknownNames[unknown])};
    const Term dividend = number(right);
    const Term divisor = notation::Factor(coefficient, ds_);
    if (!dividend.rounded && !divisor.rounded) {
        chain.Then(dividend + std::string(notation::kDivide) + divisor);
    }
    line(chain.Result(exact(unknown), held(unknown), shown).Line());
}

// The unknown from an equation it has, the other one known: the known value
// put in ("2 − y = 1", "4 + 3y = 7"), then "3y = 3" and "y = 1"; with a
// known value that has no exact decimal, the unknown's chain
// "y = (7 − 2·(1/3)) : 3 = 19/9 ≈ 2.11111111111111".
void SystemLines::backSubstitute(int unknown, int known) const {
    const SystemRow* row = &rows_[0];
    if (row->at(unknown) == 0 || (abs(row->at(unknown)) != 1 && abs(rows_[1].at(unknown)) == 1)) {
        row = &rows_[1];
    } else if (!Show(exact(known), ds_).exact && rows_[1].at(unknown) != 0 &&
               abs(rows_[1].at(unknown)) != 1 &&
               cancels(rows_[0], known) > cancels(rows_[1], known)) {
        // A known value shown rounded is put where c − p·value loses the
        // least to the rounding.
        row = &rows_[1];
    }
    const Real& p = row->at(known);
    const Real& q = row->at(unknown);
    const Real rest = row->c - p * exact(known);
    const auto inOrder = [&](Term knownPiece, Term unknownPiece) {
        std::vector<Term> pieces;
        if (!knownPiece.text.empty()) {
            pieces.push_back(knownPiece);
        }
        pieces.push_back(unknownPiece);
        if (known == 1 && pieces.size() == 2) {
            std::swap(pieces[0], pieces[1]);
        }
        return joined(pieces);
    };
    if (!Show(exact(known), ds_).exact) {
        Term numerator =
            p == 0 ? number(row->c) : joined({number(row->c), times(-p, value(known))});
        if (q != 1) {
            if (p != 0) {
                numerator.text = notation::Bracketed(numerator.text);
            }
            numerator = numerator + std::string(notation::kDivide) + notation::Factor(q, ds_);
        }
        const Shown shown = Show(held(unknown), ds_);
        line(Chain(std::string(kUnknownNames[unknown]))
                 .Then(numerator)
                 .Result(exact(unknown), held(unknown), shown)
                 .Line());
        return;
    }
    const Term unknownPiece = coefficient(q, unknown);
    if (p != 0) {
        const Term put = times(p, number(exact(known)));
        line(equation(inOrder(put, unknownPiece), number(row->c)));
        const Term product = number(p * exact(known));
        if (product.text != put.text) {
            line(equation(inOrder(product, unknownPiece), number(row->c)));
        }
        collect(unknown, q, rest);
    }
    solve(unknown, q, rest);
}

void SystemLines::verdict() const {
    line(solution_.verdict == Verdict::Infinitely ? "Система має безліч розв’язків"
                                                  : "Система не має розв’язків");
}

// The equation left without unknowns: "0 = 0", or "рівність 0 = 1
// неправильна", then the verdict.
void SystemLines::noUnknownLeft(const std::string& before, const Real& right) const {
    const std::string equality = equation(number(0), number(right));
    line(before + (right == 0 ? equality : "рівність " + equality + " неправильна"));
    verdict();
}

void SystemLines::point() const {
    const Term x = notation::Value(exact(0), held(0), ds_);
    const Term y = notation::Value(exact(1), held(1), ds_);
    line(Chain("(x; y)").Then({notation::Point(x.text, y.text), x.rounded || y.rounded}).Line());
}

void SystemLines::substitution() {
    // The first unknown whose coefficient is ±1: x from the first equation,
    // x from the second, y from the first, y from the second.
    int unknown = -1;
    int from = 0;
    for (int u = 0; u < 2 && unknown < 0; ++u) {
        for (int i = 0; i < 2 && unknown < 0; ++i) {
            if (abs(rows_[i].at(u)) == 1) {
                unknown = u;
                from = i;
            }
        }
    }
    if (unknown < 0) {
        // With every coefficient there, the unknown is expressed by dividing
        // (x = (7 − 3y) : 2); else each equation with an unknown of its own
        // is solved as it stands, and the rest by addition.
        const auto single = [](const SystemRow& row) { return row.a == 0 || row.b == 0; };
        if (!single(rows_[0]) && !single(rows_[1])) {
            substitutionByDividing();
            return;
        }
        // One equation of one unknown gives it ("x = 4 : 2 = 2"), put into
        // the other.
        for (int i = 0; i < 2; ++i) {
            const SystemRow& row = rows_[i];
            const int u = row.a != 0 ? 0 : 1;
            if (single(row) && !single(rows_[1 - i]) && solution_.verdict == Verdict::OneRoot) {
                const Shown shown = Show(held(u), ds_);
                line(std::string(kExpressFrom[i][u]) +
                     Chain(std::string(kUnknownNames[u]))
                         .Then(number(row.c) + std::string(notation::kDivide) +
                               notation::Factor(row.at(u), ds_))
                         .Result(exact(u), held(u), shown)
                         .Line());
                backSubstitute(1 - u, u);
                point();
                return;
            }
        }
        if ((rows_[0].a == 0) == (rows_[1].a == 0)) {
            line("Жоден коефіцієнт не дорівнює ±1, тому розв’яжемо систему способом додавання");
        }
        addition();
        return;
    }
    const int other = 1 - unknown;
    const SystemRow& row = rows_[from];
    const SystemRow& into = rows_[1 - from];
    // unknown = c + k·other.
    const Real sign = row.at(unknown);
    const Real c = sign * row.c;
    const Real k = -sign * row.at(other);
    const bool otherFirst = c < 0 && k > 0;
    const bool twoTerms = c != 0 && k != 0;
    Term expression;
    if (k == 0) {
        expression = number(c);
    } else if (c == 0) {
        expression = coefficient(k, other);
    } else {
        expression = otherFirst ? joined({coefficient(k, other), number(c)})
                                : joined({number(c), coefficient(k, other)});
    }
    line(std::string(kExpressFrom[from][unknown]) +
         equation(Term{std::string(kUnknownNames[unknown]), false}, expression));
    const Real& a = into.at(unknown);
    const Real& b = into.at(other);
    const auto inOrder = [&](std::vector<Term> ofUnknown, const Term& ofOther) {
        if (b != 0) {
            if (unknown == 0) {
                ofUnknown.push_back(ofOther);
            } else {
                ofUnknown.insert(ofUnknown.begin(), ofOther);
            }
        }
        return joined(ofUnknown);
    };
    Real collected = b;
    Real right = into.c;
    if (a == 0) {
        // The other equation has no such unknown: it gives the other one as
        // it stands.
    } else if (k == 0 && b == 0) {
        // The value put into an equation of this unknown alone: a numerical
        // equality, true or not.
        const std::string equality = equation(number(a * c), number(into.c));
        line(a * c == into.c ? equality : "рівність " + equality + " неправильна");
        verdict();
        return;
    } else {
        Term put;
        if (twoTerms && a != 1) {
            Term factor = a == -1 ? Term{std::string(notation::kMinus), false} : number(a);
            if (factor.text.find('E') != std::string::npos) {
                factor = factor + std::string(notation::kTimes);
            }
            put = factor + notation::Bracketed(expression.text);
            put.rounded = put.rounded || expression.rounded;
        } else {
            put = twoTerms ? expression : times(a, expression);
        }
        const Term substituted = inOrder({put}, coefficient(b, other));
        line(equation(substituted, number(into.c)));
        // The brackets opened, in the expression's order.
        const Real constant = a * c;
        const Real multiple = a * k;
        std::vector<Term> opened;
        if (constant != 0) {
            opened.push_back(number(constant));
        }
        if (multiple != 0) {
            opened.insert(otherFirst ? opened.begin() : opened.end(), coefficient(multiple, other));
        }
        if (opened.empty()) {
            opened.push_back(number(0));
        }
        const Term open = inOrder(opened, coefficient(b, other));
        if (open.text != substituted.text) {
            line(equation(open, number(into.c)));
        }
        collected = multiple + b;
        right = into.c - constant;
    }
    if (collected == 0) {
        noUnknownLeft("", right);
        return;
    }
    collect(other, collected, right);
    solve(other, collected, right);
    if (k != 0) {
        std::vector<Term> pieces;
        if (c != 0) {
            pieces.push_back(number(c));
        }
        pieces.insert(otherFirst ? pieces.begin() : pieces.end(), times(k, value(other)));
        const Shown shown = Show(held(unknown), ds_);
        line(Chain(std::string(kUnknownNames[unknown]))
                 .Then(joined(pieces))
                 .Result(exact(unknown), held(unknown), shown)
                 .Line());
    }
    point();
}

// Substitution when no coefficient is ±1 and each equation has both
// unknowns: the unknown with the least coefficient expressed by dividing,
// "x = (7 − 3y) : 2", put into the other equation, which is multiplied by
// the divisor: "3(7 − 3y) : 2 − 5y = 1 | ·2", "3(7 − 3y) − 10y = 2".
void SystemLines::substitutionByDividing() {
    int unknown = 0;
    int from = 0;
    for (int u = 0; u < 2; ++u) {
        for (int i = 0; i < 2; ++i) {
            if (abs(rows_[i].at(u)) < abs(rows_[from].at(unknown))) {
                unknown = u;
                from = i;
            }
        }
    }
    const int other = 1 - unknown;
    const SystemRow& row = rows_[from];
    const SystemRow& into = rows_[1 - from];
    const Real& p = row.at(unknown);
    const Real minusQ = -row.at(other);
    // The numerator c − q·other, in brackets when it has two terms.
    const bool otherFirst = row.c < 0 && minusQ > 0;
    Term numerator = row.c == 0   ? coefficient(minusQ, other)
                     : otherFirst ? joined({coefficient(minusQ, other), number(row.c)})
                                  : joined({number(row.c), coefficient(minusQ, other)});
    const bool twoTerms = row.c != 0;
    if (twoTerms) {
        numerator.text = notation::Bracketed(numerator.text);
    }
    const Term divisor = notation::Factor(p, ds_);
    const Term expression = numerator + std::string(notation::kDivide) + divisor;
    line(std::string(kExpressFrom[from][unknown]) +
         equation(Term{std::string(kUnknownNames[unknown]), false}, expression));
    const Real& a = into.at(unknown);
    const Real& b = into.at(other);
    const auto inOrder = [&](std::vector<Term> ofUnknown, const Term& ofOther) {
        if (unknown == 0) {
            ofUnknown.push_back(ofOther);
        } else {
            ofUnknown.insert(ofUnknown.begin(), ofOther);
        }
        return joined(ofUnknown);
    };
    // a·(numerator), as a term of the equation.
    Term product;
    if (twoTerms) {
        Term factor = a == 1    ? Term{}
                      : a == -1 ? Term{std::string(notation::kMinus), false}
                                : number(a);
        if (factor.text.find('E') != std::string::npos) {
            factor = factor + std::string(notation::kTimes);
        }
        product = factor + numerator;
    } else {
        product = times(a, numerator);
    }
    const Term multiplier = notation::Factor(p, ds_);
    line(equation(
             inOrder({product + std::string(notation::kDivide) + divisor}, coefficient(b, other)),
             number(into.c)) +
         " | " + std::string(notation::kTimes) + multiplier.text);
    const Term multiplied = inOrder({product}, coefficient(b * p, other));
    const Real right = into.c * p;
    line(equation(multiplied, number(right)));
    // The brackets opened, in the numerator's order.
    const Real constant = a * row.c;
    const Real multiple = a * minusQ;
    std::vector<Term> opened;
    if (constant != 0) {
        opened.push_back(number(constant));
    }
    opened.insert(otherFirst ? opened.begin() : opened.end(), coefficient(multiple, other));
    const Term open = inOrder(opened, coefficient(b * p, other));
    if (open.text != multiplied.text) {
        line(equation(open, number(right)));
    }
    const Real collected = multiple + b * p;
    const Real rest = right - constant;
    if (collected == 0) {
        noUnknownLeft("", rest);
        return;
    }
    collect(other, collected, rest);
    solve(other, collected, rest);
    // The unknown from its expression, the other's value put in.
    std::vector<Term> pieces;
    if (row.c != 0) {
        pieces.push_back(number(row.c));
    }
    pieces.insert(otherFirst ? pieces.begin() : pieces.end(), times(minusQ, value(other)));
    Term back = joined(pieces);
    if (pieces.size() > 1) {
        back.text = notation::Bracketed(back.text);
    } else {
        back = inProduct(back);
    }
    // A rounded value that c − q·value would mostly cancel gives the
    // unknown's value alone.
    Chain chain{std::string(kUnknownNames[unknown])};
    if (!back.rounded || cancels(row, other) <= 1) {
        chain.Then(back + std::string(notation::kDivide) + divisor);
    }
    const Shown shown = Show(held(unknown), ds_);
    line(chain.Result(exact(unknown), held(unknown), shown).Line());
    point();
}

void SystemLines::addition() {
    // The unknown to take away and the multipliers: best one equation
    // multiplied by a whole number, then (with decimal coefficients) by a
    // decimal, then both by whole numbers, the least first; adding before
    // subtracting, y before x. Both its coefficients must be nonzero.
    struct Choice {
        int unknown = -1;
        Real first;
        Real second;
        bool add = false;
        int rank = 0;
        Real cost;
    } best;
    const auto isWhole = [](const Real& value) { return value.get_den() == 1; };
    const auto isDecimal = [](const Real& value) {
        mpz_class den = value.get_den();
        for (const unsigned long prime : {2UL, 5UL}) {
            while (mpz_divisible_ui_p(den.get_mpz_t(), prime) != 0) {
                den /= prime;
            }
        }
        return den == 1;
    };
    const auto consider = [&](Choice choice) {
        const Real* one = choice.first == 1 ? &choice.second : &choice.first;
        const bool oneIsOne = choice.first == 1 || choice.second == 1;
        choice.rank = oneIsOne && isWhole(*one) ? 0 : oneIsOne ? 1 : 2;
        choice.cost = choice.first + choice.second;
        if (best.unknown < 0 || choice.rank < best.rank ||
            (choice.rank == best.rank &&
             (choice.cost < best.cost || (choice.cost == best.cost && choice.add && !best.add)))) {
            best = choice;
        }
    };
    for (const int u : {1, 0}) {
        const Real& p = rows_[0].at(u);
        const Real& q = rows_[1].at(u);
        if (p == 0 || q == 0) {
            continue;
        }
        const Real ratio = p / q;
        const bool add = ratio < 0;
        consider({u, Real(ratio.get_den()), Real(abs(ratio.get_num())), add, 0, {}});
        if (!isWhole(p) || !isWhole(q)) {
            if (isDecimal(ratio)) {
                consider({u, Real(1), Real(abs(ratio)), add, 0, {}});
            }
            if (isDecimal(1 / ratio)) {
                consider({u, Real(abs(1 / ratio)), Real(1), add, 0, {}});
            }
        }
    }
    if (best.unknown < 0) {
        // Each equation has one unknown of its own.
        for (const SystemRow& row : rows_) {
            const int u = row.a != 0 ? 0 : 1;
            solve(u, row.at(u), row.c);
        }
        point();
        return;
    }
    const Real* multipliers[] = {&best.first, &best.second};
    if (best.first != 1 || best.second != 1) {
        for (int i = 0; i < 2; ++i) {
            line(rowText(rows_[i]) + (*multipliers[i] != 1 ? " | " + std::string(notation::kTimes) +
                                                                 number(*multipliers[i]).text
                                                           : std::string()));
        }
        for (int i = 0; i < 2; ++i) {
            const Real& m = *multipliers[i];
            if (m != 1) {
                line(rowText({m * rows_[i].a, m * rows_[i].b, m * rows_[i].c}));
            }
        }
    }
    const Real sign = best.add ? 1 : -1;
    const auto combined = [&](int at) {
        const Real first = best.first * (at == 2 ? rows_[0].c : rows_[0].at(at));
        const Real second = best.second * (at == 2 ? rows_[1].c : rows_[1].at(at));
        return Real(first + sign * second);
    };
    const int other = 1 - best.unknown;
    const Real collected = combined(other);
    const Real right = combined(2);
    const std::string how =
        best.add ? "Додамо рівняння почленно: " : "Віднімемо від першого рівняння друге: ";
    if (collected == 0) {
        noUnknownLeft(how, right);
        return;
    }
    line(how + equation(coefficient(collected, other), number(right)));
    solve(other, collected, right);
    backSubstitute(best.unknown, other);
    point();
}

// The line of each equation, y expressed ("y = (7 − 2x) : 3", "y = x − 1",
// "x = 3" for an upright one), then where they cross, checked in both
// equations; or that they are parallel or the same line.
void SystemLines::graphical() {
    for (const SystemRow& given : rows_) {
        const SystemRow row = given.b < 0 ? SystemRow{-given.a, -given.b, -given.c} : given;
        const int unknown = row.b != 0 ? 1 : 0;
        const Real& divisor = row.at(unknown);
        // unknown = (c − other·value) : divisor.
        const Real slope = unknown == 1 ? Real(-row.a) : Real(0);
        Term numerator;
        if (slope == 0) {
            numerator = number(row.c);
        } else if (row.c == 0) {
            numerator = coefficient(slope, 0);
        } else {
            numerator = slope > 0 && row.c < 0 ? joined({coefficient(slope, 0), number(row.c)})
                                               : joined({number(row.c), coefficient(slope, 0)});
        }
        const Term name{std::string(kUnknownNames[unknown]), false};
        if (divisor == 1) {
            line(equation(name, numerator));
        } else if (slope == 0) {
            line(Chain(name.text)
                     .Then(numerator + std::string(notation::kDivide) +
                           notation::Factor(divisor, ds_))
                     .Result(Real(row.c / divisor), ds_)
                     .Line());
        } else {
            if (row.c != 0) {
                numerator.text = notation::Bracketed(numerator.text);
            }
            line(equation(name, numerator + std::string(notation::kDivide) +
                                    notation::Factor(divisor, ds_)));
        }
    }
    if (solution_.verdict != Verdict::OneRoot) {
        line(solution_.verdict == Verdict::Infinitely ? "Прямі збігаються" : "Прямі паралельні");
        verdict();
        return;
    }
    const Term x = value(0);
    const Term y = value(1);
    line("Прямі перетинаються в точці " + notation::Point(x.text, y.text));
    for (int i = 0; i < 2; ++i) {
        const SystemRow& row = rows_[i];
        std::vector<Term> pieces;
        if (row.a != 0) {
            pieces.push_back(times(row.a, x));
        }
        if (row.b != 0) {
            pieces.push_back(times(row.b, y));
        }
        line((i == 0 ? "Перевірка: " : "") + equation(joined(pieces), number(row.c)));
    }
    point();
}

} // namespace

namespace {

bool ByEquations(const Solution& solution) {
    return (solution.method == Method::Substitution || solution.method == Method::Addition ||
            solution.method == Method::Graphical) &&
           !solution.failure && solution.inputs.size() == 6;
}

} // namespace

bool NearlyProportional(const Solution& solution) {
    if (!ByEquations(solution)) {
        return false;
    }
    const auto& in = solution.inputs;
    // Only coefficients the working shows rounded can hide the difference.
    const bool rounded = NeedsRounding(in[0]) || NeedsRounding(in[1]) || NeedsRounding(in[3]) ||
                         NeedsRounding(in[4]);
    if (!rounded) {
        return false;
    }
    const Real left = RealOf(in[0]) * RealOf(in[4]);
    const Real right = RealOf(in[3]) * RealOf(in[1]);
    const Real delta = left - right;
    if (delta == 0) {
        return false;
    }
    // Δ below a billionth of its terms: the 15 digits shown keep fewer than
    // six of it.
    const Real scale = std::max(abs(left), abs(right));
    return abs(delta) * Real(1000000000) < scale;
}

bool WorkedByEquations(const Solution& solution) {
    if (!ByEquations(solution) || NearlyProportional(solution)) {
        return false;
    }
    for (std::size_t i = 0; i < 6; i += 3) {
        if (RealOf(solution.inputs[i]) == 0 && RealOf(solution.inputs[i + 1]) == 0) {
            return false;
        }
    }
    return true;
}

void WriteSystemByEquations(const Solution& solution, char32_t decimalSymbol, Working* working) {
    SystemLines lines(solution, decimalSymbol, working);
    switch (solution.method) {
    case Method::Substitution:
        lines.substitution();
        break;
    case Method::Graphical:
        lines.graphical();
        break;
    default:
        lines.addition();
        break;
    }
}

} // namespace core::inline tasks
