// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/equation_methods.h"

#include "core/numbers/notation.h"
#include "core/numbers/real_showing.h"
#include "core/tasks/notation_writer.h"
#include "core/tasks/sections.h"

#include <algorithm>
#include <string>

namespace core::inline tasks {

namespace {

// Whether `value` is the square of a rational number.
bool RationalSquare(const Real& value) {
    return value >= 0 && mpz_perfect_square_p(value.get_num_mpz_t()) != 0 &&
           mpz_perfect_square_p(value.get_den_mpz_t()) != 0;
}

// The rational roots of a·x² + b·x + c = 0, ascending, one for a double
// root; none when they are not rational.
std::vector<Real> RationalRoots(const Real& a, const Real& b, const Real& c) {
    const Real d = b * b - 4 * a * c;
    if (!RationalSquare(d)) {
        return {};
    }
    const Real root = RationalValue(SquareRoot(d)).value_or(Real(0));
    std::vector<Real> roots;
    roots.push_back(Real((-b - root) / (2 * a)));
    if (d != 0) {
        roots.push_back(Real((-b + root) / (2 * a)));
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

// Whether a coefficient of the equation is shown rounded.
bool ShownRounded(const Solution& solution) {
    bool rounded = false;
    for (const Exact& input : solution.inputs) {
        rounded = rounded || NeedsRounding(input);
    }
    return rounded;
}

} // namespace

EquationMethodSolution SolveQuadraticBy(Method method, const Solution& base) {
    EquationMethodSolution s;
    s.method = method;
    s.base = base;
    if (base.failure || base.inputs.size() < 2) {
        return s;
    }
    s.a = RealOf(base.inputs[0]);
    s.b = RealOf(base.inputs[1]);
    s.c = base.inputs.size() > 2 ? RealOf(base.inputs[2]) : Real(0);
    if (ShownRounded(base)) {
        return s;
    }
    switch (method) {
    case Method::HalfDiscriminant:
        s.applies = s.b.get_den() == 1 && mpz_even_p(s.b.get_num_mpz_t()) != 0;
        if (s.applies) {
            s.k = s.b / 2;
            s.halfDiscriminant = s.k * s.k - s.a * s.c;
            if (s.halfDiscriminant > 0) {
                s.halfRoot = SquareRoot(s.halfDiscriminant);
            }
        }
        break;
    case Method::Vieta:
    case Method::Factoring:
        s.roots = RationalRoots(s.a, s.b, s.c);
        s.applies = !s.roots.empty();
        s.p = s.b / s.a;
        s.q = s.c / s.a;
        break;
    case Method::Brackets:
        s.applies = s.c == 0;
        break;
    case Method::SquareRoot:
        s.applies = s.b == 0;
        if (s.applies) {
            s.square = -s.c / s.a;
            if (s.square > 0) {
                s.squareRoot = SquareRoot(s.square);
            }
        }
        break;
    case Method::Discriminant:
        s.applies = true;
        break;
    default: // the linear equation's, and the task's own
        break;
    }
    return s;
}

EquationMethodSolution SolveLinearBy(Method method, const Solution& base) {
    EquationMethodSolution s;
    s.method = method;
    s.base = base;
    if (base.failure || base.inputs.size() < 2) {
        return s;
    }
    s.a = RealOf(base.inputs[0]);
    s.c = RealOf(base.inputs[1]);
    // A root below the double range is held as 0: the section's own line
    // "x = c : a ≈ 0" says so, where the exact quotient would not.
    s.applies = method == Method::Transformations && !ShownRounded(base) &&
                base.verdict == Verdict::OneRoot && s.a != 1 && s.c != 0 &&
                RealOf(base.result(0)) != 0;
    if (s.applies) {
        s.roots = {RealOf(base.steps.front().value)};
    }
    return s;
}

namespace {

using notation::Base;
using notation::Chain;
using notation::Factor;
using notation::Term;

// A rational number as a line writes it: its decimal form when it has a
// short one, else the fraction in lowest terms ("−5/3").
std::string TextOf(const Real& value, char32_t ds) {
    const Shown shown = Show(value, ds);
    return shown.exact ? notation::Number(shown).text : notation::ExactFraction(value);
}

// The same after an operation sign or as a factor: in brackets when it is
// negative or a fraction.
std::string FactorOf(const Real& value, char32_t ds) {
    const std::string text = TextOf(value, ds);
    return value < 0 || text.find('/') != std::string::npos ? notation::Bracketed(text) : text;
}

// The same as an addend after " + " or " − ": in brackets when negative.
std::string AddendOf(const Real& value, char32_t ds) {
    const std::string text = TextOf(value, ds);
    return value < 0 ? notation::Bracketed(text) : text;
}

// A fraction with its whole part when it is improper: "1 5/12", "−2 1/3";
// empty for a number with a short decimal form or a proper fraction.
std::string MixedOf(const Real& value, char32_t ds) {
    return Show(value, ds).exact ? std::string() : notation::MixedNumber(value);
}

// "x = value", with its whole part where the fraction is improper.
std::string ValueLine(std::string_view name, const Real& value, char32_t ds) {
    std::string line = std::string(name) + " = " + TextOf(value, ds);
    const std::string mixed = MixedOf(value, ds);
    if (!mixed.empty()) {
        line += " = " + mixed;
    }
    return line;
}

// a·x² + b·x + c as the equation's left side.
std::string LeftSide(const EquationMethodSolution& s, char32_t ds) {
    return notation::SumOfTerms({{s.a, "x²"}, {s.b, "x"}, {s.c, ""}}, true, ds).text;
}

// a·x + b, the bracket of x(a·x + b).
std::string Bracket(const Real& a, const Real& b, char32_t ds) {
    return notation::SumOfTerms({{a, "x"}, {b, ""}}, true, ds).text;
}

// x − r as a factor: "x − 3", "x + 4", "x" for r = 0.
std::string RootFactor(const Real& root, char32_t ds) {
    if (root == 0) {
        return "x";
    }
    return "x" + std::string(root < 0 ? notation::kPlus : notation::kMinusSign) +
           TextOf(Real(abs(root)), ds);
}

// The leading coefficient before the factors: "", "−", "3".
std::string Leading(const Real& a, char32_t ds) {
    if (a == 1) {
        return {};
    }
    if (a == -1) {
        return std::string(notation::kMinus);
    }
    return FactorOf(a, ds);
}

// The working of the quadratic by D₁.
void WriteHalfDiscriminant(const EquationMethodSolution& s, char32_t ds, Working& w) {
    const Real minusK = -s.k;
    AddLine(&w, "k = b : 2 = " + TextOf(s.b, ds) + " : 2 = " + TextOf(s.k, ds));
    const Real square = s.k * s.k;
    const Real product = s.a * s.c;
    AddLine(&w, "D₁ = k² − ac = " + Base(s.k, ds).text + "² − " + FactorOf(s.a, ds) + "·" +
                    FactorOf(s.c, ds) + " = " + TextOf(square, ds) + " − " + AddendOf(product, ds) +
                    " = " + TextOf(s.halfDiscriminant, ds));
    if (s.halfDiscriminant < 0) {
        AddLine(&w, "D₁ < 0: " + notation::RootsText(notation::Roots::None));
        return;
    }
    if (s.halfDiscriminant == 0) {
        AddLine(&w, "D₁ = 0: " + notation::RootsText(notation::Roots::One));
        AddLine(&w, Chain("x = −k : a = " + TextOf(minusK, ds) + " : " + FactorOf(s.a, ds))
                        .Result(Real(minusK / s.a), ds)
                        .Line());
        return;
    }
    AddLine(&w, "D₁ > 0: " + notation::RootsText(notation::Roots::Two));
    const std::optional<Real> root = RationalValue(*s.halfRoot);
    const std::string rootText =
        root ? TextOf(*root, ds) : "√" + notation::Operand(TextOf(s.halfDiscriminant, ds));
    for (const int sign : {-1, 1}) {
        const std::string op(sign < 0 ? notation::kMinusSign : notation::kPlus);
        const std::string name = sign < 0 ? "x₁" : "x₂";
        const Surd x = SurdQuotient(minusK, sign, s.halfDiscriminant, s.a);
        AddLine(&w, Chain(name + " = (−k" + op + "√D₁) : a = (" + TextOf(minusK, ds) + op +
                          rootText + ") : " + FactorOf(s.a, ds))
                        .Result(x, ds)
                        .Line());
    }
}

// The working of the quadratic by Vieta's theorem and its converse.
void WriteVieta(const EquationMethodSolution& s, char32_t ds, Working& w) {
    if (s.a != 1) {
        AddLine(&w, LeftSide(s, ds) + " = 0 | : " + FactorOf(s.a, ds));
        if (Show(s.p, ds).exact && Show(s.q, ds).exact) {
            AddLine(&w,
                    notation::SumOfTerms({{Real(1), "x²"}, {s.p, "x"}, {s.q, ""}}, true, ds).text +
                        " = 0");
        }
    }
    const Real sum = -s.p;
    AddLine(&w, "За теоремою Вієта x₁ + x₂ = " + TextOf(sum, ds) + ", x₁·x₂ = " + TextOf(s.q, ds));
    const Real& x1 = s.roots.front();
    const Real& x2 = s.roots.back();
    const std::string because = "бо " + TextOf(x1, ds) + " + " + AddendOf(x2, ds) + " = " +
                                TextOf(sum, ds) + " і " + FactorOf(x1, ds) + "·" +
                                FactorOf(x2, ds) + " = " + TextOf(s.q, ds);
    if (s.roots.size() == 1) {
        AddLine(&w, "x₁ = x₂ = " + TextOf(x1, ds) + ", " + because);
    } else {
        AddLine(&w, "x₁ = " + TextOf(x1, ds) + ", x₂ = " + TextOf(x2, ds) + ", " + because);
    }
}

// The working of the quadratic by its factors a(x − x₁)(x − x₂).
void WriteFactoring(const EquationMethodSolution& s, char32_t ds, Working& w) {
    if (s.roots.size() == 1 && s.roots[0] == 0) {
        // a·x² = 0 is its own factors.
        if (s.a != 1) {
            AddLine(&w, "x² = 0");
        }
        AddLine(&w, "x = 0");
        return;
    }
    std::string factors = Leading(s.a, ds);
    if (s.roots.size() == 1) {
        factors += "(" + RootFactor(s.roots[0], ds) + ")²";
    } else {
        for (const Real& root : s.roots) {
            factors += root == 0 ? "x" : "(" + RootFactor(root, ds) + ")";
        }
    }
    AddLine(&w, LeftSide(s, ds) + " = " + factors);
    AddLine(&w, factors + " = 0");
    std::string branches;
    std::string roots;
    for (const Real& root : s.roots) {
        if (!branches.empty()) {
            branches += " або ";
            roots += " або ";
        }
        branches += RootFactor(root, ds) + (root == 0 ? "" : " = 0");
        roots += "x = " + TextOf(root, ds);
    }
    if (s.roots.size() == 2 && s.roots[0] == 0) {
        branches = "x = 0 або " + RootFactor(s.roots[1], ds) + " = 0";
    } else if (s.roots.size() == 2 && s.roots[1] == 0) {
        branches = "x = 0 або " + RootFactor(s.roots[0], ds) + " = 0";
    }
    AddLine(&w, branches);
    AddLine(&w, roots);
}

// The working of a·x² + b·x = 0 with x taken out of brackets.
void WriteBrackets(const EquationMethodSolution& s, char32_t ds, Working& w) {
    if (s.b == 0) {
        if (s.a != 1) {
            AddLine(&w, "x² = 0");
        }
        AddLine(&w, "x = 0");
        return;
    }
    const std::string bracket = Bracket(s.a, s.b, ds);
    AddLine(&w, "x(" + bracket + ") = 0");
    AddLine(&w, "x = 0 або " + bracket + " = 0");
    const Real right = -s.b;
    const Real x = right / s.a;
    if (s.a == 1) {
        AddLine(&w, ValueLine("x", x, ds));
        return;
    }
    AddLine(&w, notation::Coefficient(s.a, "x", ds).text + " = " + TextOf(right, ds));
    std::string line =
        "x = " + TextOf(right, ds) + " : " + FactorOf(s.a, ds) + " = " + TextOf(x, ds);
    const std::string mixed = MixedOf(x, ds);
    if (!mixed.empty()) {
        line += " = " + mixed;
    }
    AddLine(&w, line);
}

// The working of a·x² + c = 0 by x² = −c : a.
void WriteSquareRoot(const EquationMethodSolution& s, char32_t ds, Working& w) {
    const Real right = -s.c;
    if (s.c == 0) {
        if (s.a != 1) {
            AddLine(&w, "x² = 0");
        }
        AddLine(&w, "x = 0");
        return;
    }
    if (s.a != 1 || s.square > 0) {
        AddLine(&w, notation::Coefficient(s.a, "x²", ds).text + " = " + TextOf(right, ds));
    }
    std::string square = "x² = ";
    if (s.a != 1) {
        square += TextOf(right, ds) + " : " + FactorOf(s.a, ds) + " = ";
    }
    square += TextOf(s.square, ds);
    if (s.square < 0) {
        AddLine(&w, square + " < 0: " + notation::RootsText(notation::Roots::None));
        return;
    }
    if (s.a != 1) {
        AddLine(&w, square);
    }
    if (s.square == 0) {
        AddLine(&w, "x = 0");
        return;
    }
    const std::string radicand = TextOf(s.square, ds);
    const std::string root = radicand.find('/') != std::string::npos
                                 ? "√" + notation::Bracketed(radicand)
                                 : "√" + notation::Operand(radicand);
    if (const std::optional<Real> value = RationalValue(*s.squareRoot)) {
        AddLine(&w, "x = ±" + root + " = ±" + TextOf(*value, ds));
        AddLine(&w, "x₁ = " + TextOf(Real(-*value), ds) + "; x₂ = " + TextOf(*value, ds));
        return;
    }
    AddLine(&w, "x = ±" + root);
    const Surd negative{0, -1, s.square, 1};
    AddLine(&w, Chain("x₁ = " + std::string(notation::kMinus) + root).Result(negative, ds).Line());
    AddLine(&w, Chain("x₂ = " + root).Result(*s.squareRoot, ds).Line());
}

// The working of a·x = c: x = c : a and the quotient as it comes out.
void WriteTransformations(const EquationMethodSolution& s, char32_t ds, Working& w) {
    AddLine(&w, "x = " + TextOf(s.c, ds) + " : " + FactorOf(s.a, ds));
    AddLine(&w, ValueLine("x", s.roots.front(), ds));
}

// Why the method does not apply, as the line before the section's own
// working says it.
std::string WhyNot(const EquationMethodSolution& s) {
    switch (s.method) {
    case Method::HalfDiscriminant:
        return "b не є парним цілим числом, тому D₁ не застосовуємо";
    case Method::Vieta:
        return "раціональних коренів немає, тому теорему Вієта не застосовуємо";
    case Method::Factoring:
        return "раціональних коренів немає, тому на множники не розкладаємо";
    case Method::Brackets:
        return "c ≠ 0, тому x за дужки не виносимо";
    case Method::SquareRoot:
        return "b ≠ 0, тому x² = −c : a не застосовуємо";
    default:
        return {};
    }
}

} // namespace

void WriteEquationMethod(Task task, const EquationMethodSolution& s, const Notation& notation,
                         Working& working) {
    const char32_t ds = notation.decimalSymbol();
    if (!s.applies) {
        // A coefficient shown rounded, or a failed solution, gives no line
        // of its own: the section's working says what there is to say.
        if (!s.base.failure && s.base.inputs.size() >= 2) {
            const std::string why = WhyNot(s);
            if (!why.empty() && !ShownRounded(s.base)) {
                AddLine(&working, why);
            }
        }
        std::vector<std::string> shown;
        if (task == Task::Linear) {
            notation.WriteLinear(s.base, &working);
        } else if (s.base.inputs.size() == 2) {
            // The incomplete form's own solution, as its section works it.
            notation.WriteIncomplete(s.base, &working);
        } else {
            notation.WriteQuadratic(s.base, &working);
        }
        return;
    }
    switch (s.method) {
    case Method::HalfDiscriminant:
        WriteHalfDiscriminant(s, ds, working);
        break;
    case Method::Vieta:
        WriteVieta(s, ds, working);
        break;
    case Method::Factoring:
        WriteFactoring(s, ds, working);
        break;
    case Method::Brackets:
        WriteBrackets(s, ds, working);
        break;
    case Method::SquareRoot:
        WriteSquareRoot(s, ds, working);
        break;
    case Method::Discriminant:
        notation.WriteQuadratic(s.base, &working);
        break;
    case Method::Transformations:
        WriteTransformations(s, ds, working);
        break;
    default:
        break;
    }
}

} // namespace core::inline tasks
