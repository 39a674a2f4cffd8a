// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/formula_parts.h"

// Each step's formula, defined once, by the task it belongs to.

namespace core::inline tasks::building {

namespace {

// −b : (2a) and (−b ± √D) : (2a), whose operands are −b, D and a.
void rootOfQuadratic(Builder& f, Formula formula) {
    // The negation is a single node, used both as an operand and inside the numerator, so the
    // value it stands for is that of −b itself: 5 when b = −5.
    const Index minusB = f.negative(f.letter('b'));
    const Index a = f.letter('a');
    const Index twiceA = f.juxtaposed({f.number("2"), a});
    if (formula == Formula::OneRoot) {
        // Without a discriminant there are only two operands, and x carries no index. This agrees
        // with the general formula just when D = 0: x² − 4x + 4 = 0 gives 4 : 2 = 2.
        f.operands({minusB, a});
        f.finish(f.divide(minusB, twiceA), f.unknown('x'));
        return;
    }
    const Index d = f.name(Q::Discriminant);
    const bool first = formula == Formula::FirstRoot;
    // The first root takes the minus and the second the plus. For x² − 5x + 6 = 0 with D = 1 that
    // gives (5 − 1) : 2 = 2 and (5 + 1) : 2 = 3; with a negative a, x₁ is the greater root.
    const Index top = first ? f.minus(minusB, f.root(d)) : f.plus(minusB, f.root(d));
    f.operands({minusB, d, a});
    f.finish(f.divide(top, twiceA), f.unknown('x', first ? 1 : 2));
}

// p·q − r·s of the system's coefficients, as Δ, Δ₁ or Δ₂.
void determinant(Builder& f, char p, std::uint8_t pi, char q, std::uint8_t qi, char r,
                 std::uint8_t ri, char s, std::uint8_t si, std::uint8_t name) {
    const Index first = f.letter(p, pi);
    const Index second = f.letter(q, qi);
    const Index third = f.letter(r, ri);
    const Index fourth = f.letter(s, si);
    // The first two letters form the product that is subtracted from, so swapping the pairs would
    // flip the sign. For 2x + 3y = 8 and x − y = −1, Δ = 2·(−1) − 1·3 = −5.
    f.operands({first, second, third, fourth});
    f.finish(f.minus(f.juxtaposed({first, second}), f.juxtaposed({third, fourth})),
             f.name(Q::Determinant, name));
}

} // namespace

// Builds the correct tree of one formula: a case makes its nodes, declares which of them are the
// operands, and finishes with the expression and, where the result has a name, that name.
// DeclareMistakes repeats these operand lists, so a change of order here has to be made there too.
FormulaTree Define(Formula formula) {
    FormulaTree tree;
    Builder f(tree);
    switch (formula) {
    case Formula::Discriminant: {
        const Index b = f.letter('b');
        const Index a = f.letter('a');
        const Index c = f.letter('c');
        // The operands go in the order they are read in b² − 4ac, not in the order of the
        // equation's coefficients.
        f.operands({b, a, c});
        f.finish(f.minus(f.power(b, "2"), f.juxtaposed({f.number("4"), a, c})),
                 f.name(Q::Discriminant));
        break;
    }
    case Formula::DiscriminantRoot: {
        const Index d = f.name(Q::Discriminant);
        f.operands({d});
        f.finish(f.root(d));
        break;
    }
    case Formula::OneRoot:
    case Formula::FirstRoot:
    case Formula::SecondRoot:
        rootOfQuadratic(f, formula);
        break;
    case Formula::QuotientRoot: {
        const Index minusB = f.negative(f.letter('b'));
        const Index a = f.letter('a');
        // This is the nonzero root of a·x² + b·x = 0, numbered 2 because the other root is 0. For
        // 2x² − 6x = 0 it is 6 : 2 = 3.
        f.operands({minusB, a});
        f.finish(f.divide(minusB, a), f.unknown('x', 2));
        break;
    }
    case Formula::LinearRoot: {
        const Index c = f.letter('c');
        const Index a = f.letter('a');
        // The equation is a·x = c, so the right-hand side is the dividend and comes first.
        f.operands({c, a});
        f.finish(f.divide(c, a), f.unknown('x'));
        break;
    }
    case Formula::Determinant:
        determinant(f, 'a', 1, 'b', 2, 'a', 2, 'b', 1, ex::kNoIndex);
        break;
    case Formula::FirstDeterminant:
        // The column c replaces the column of x's coefficients here, and that of y's in the next
        // case. The system above gives Δ₁ = −5 and Δ₂ = −10.
        determinant(f, 'c', 1, 'b', 2, 'c', 2, 'b', 1, 1);
        break;
    case Formula::SecondDeterminant:
        determinant(f, 'a', 1, 'c', 2, 'a', 2, 'c', 1, 2);
        break;
    case Formula::UnknownX:
    case Formula::UnknownY: {
        const bool x = formula == Formula::UnknownX;
        const Index numerator = f.name(Q::Determinant, x ? 1 : 2);
        const Index delta = f.name(Q::Determinant);
        // Both unknowns divide by the same Δ, which must not be zero: −5 : −5 = 1 for x and −10 :
        // −5 = 2 for y.
        f.operands({numerator, delta});
        f.finish(f.divide(numerator, delta), f.unknown(x ? 'x' : 'y'));
        break;
    }
    case Formula::Sum:
    case Formula::Difference:
    case Formula::Product:
    case Formula::Quotient: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        f.operands({a, b});
        f.finish(formula == Formula::Sum          ? f.plus(a, b)
                 : formula == Formula::Difference ? f.minus(a, b)
                 : formula == Formula::Product    ? f.times(a, b)
                                                  : f.divide(a, b));
        break;
    }
    case Formula::SquareRoot: {
        const Index a = f.letter('a');
        f.operands({a});
        f.finish(f.root(a));
        break;
    }
    case Formula::Division: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        const Index q = f.letter('q');
        const Index r = f.letter('r');
        f.operands({a, b, q});
        // The value of this step is the remainder, while the line is finished as an equality with
        // a, so r has to be marked separately. For 17 and 5 with q = 3, r = 2 and 3·5 + 2 = 17.
        f.value(r);
        f.finish(f.plus(f.times(q, b), r), a);
        break;
    }
    case Formula::FactorDivision: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        f.operands({a, b});
        f.finish(f.divide(a, b));
        break;
    }
    case Formula::GreatestDivisor:
    case Formula::ReducingDivisor: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        f.operands({a, b});
        f.finish(f.gcd(a, b));
        break;
    }
    case Formula::LeastMultiple: {
        const Index a = f.letter('a');
        const Index b = f.letter('b');
        const Index gcd = f.gcd(a, b);
        // The divisor is an operand of its own, taken as already found. The absolute value keeps
        // the multiple positive: −4 and 6 give 24 : 2 = 12.
        f.operands({a, b, gcd});
        f.finish(f.divide(f.abs(f.times(a, b)), gcd), f.lcm(a, b));
        break;
    }
    case Formula::CommonDenominator: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        f.operands({b, d});
        f.finish(f.lcm(b, d));
        break;
    }
    case Formula::FirstFactor:
    case Formula::SecondFactor: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        const Index common = f.lcm(b, d);
        // Each fraction is expanded by the common denominator over its own one: for denominators 4
        // and 6, 12 : 4 = 3 and 12 : 6 = 2.
        const Index own = formula == Formula::FirstFactor ? b : d;
        f.operands({common, own});
        f.finish(f.divide(common, own));
        break;
    }
    case Formula::SumNumerator:
    case Formula::DifferenceNumerator:
    case Formula::ProductNumerator: {
        const Index a = f.letter('a');
        const Index c = f.letter('c');
        // No denominator takes part, so a sum or difference holds only for numerators already
        // brought to a common one.
        f.operands({a, c});
        f.finish(formula == Formula::SumNumerator          ? f.plus(a, c)
                 : formula == Formula::DifferenceNumerator ? f.minus(a, c)
                                                           : f.times(a, c));
        break;
    }
    case Formula::ProductDenominator: {
        const Index b = f.letter('b');
        const Index d = f.letter('d');
        f.operands({b, d});
        f.finish(f.times(b, d));
        break;
    }
    }
    return tree;
}

} // namespace core::inline tasks::building
