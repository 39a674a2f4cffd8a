// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tasks/formula_parts.h"

namespace core::inline tasks::building {

// The common mistakes beside the formula they vary, each over the same
// operands in the same order.
std::vector<MistakeRule> DeclareMistakes(Formula formula) {
    std::vector<MistakeRule> rules;
    // Gives every rule a fresh tree. The builder writes into added.tree, so the move into the list
    // must wait until define has returned.
    const auto rule = [&rules](Mistake mistake, const auto& define) {
        MistakeRule added{mistake, {}};
        Builder f(added.tree);
        define(f);
        rules.push_back(std::move(added));
    };
    switch (formula) {
    case Formula::Discriminant:
        // b² + 4ac, −b² − 4ac, and −b² + 4ac.
        for (const int variant : {0, 1, 2}) {
            // All three variants are separate rules under the same mistake. With b = −5, a = 1 and
            // c = 6, where D is 1, they give 49, −49 and −1.
            rule(Mistake::DiscriminantSign, [variant](Builder& f) {
                const Index b = f.letter('b');
                const Index a = f.letter('a');
                const Index c = f.letter('c');
                f.operands({b, a, c});
                const Index square = f.power(b, "2");
                const Index product = f.juxtaposed({f.number("4"), a, c});
                f.finish(variant == 0   ? f.plus(square, product)
                         : variant == 1 ? f.minus(f.negative(square), product)
                                        : f.plus(f.negative(square), product),
                         f.name(Q::Discriminant));
            });
        }
        break;
    case Formula::OneRoot:
    case Formula::FirstRoot:
    case Formula::SecondRoot:
    case Formula::QuotientRoot:
        // a in place of 2a (the incomplete form divides by a itself), and
        // b in place of −b: −(−b).
        for (const Mistake mistake : {Mistake::DenominatorA, Mistake::RootSigns}) {
            // The incomplete form already divides by a, so this rule would only repeat the correct
            // formula.
            if (formula == Formula::QuotientRoot && mistake == Mistake::DenominatorA) {
                continue;
            }
            rule(mistake, [formula, mistake](Builder& f) {
                const Index minusB = f.negative(f.letter('b'));
                const Index a = f.letter('a');
                // The wrong sign is made by negating −b again rather than by using b, because b
                // alone is not among the operands. For x² − 5x + 6 = 0 the top starts from −5, and
                // the roots come out as −3 and −2 instead of 2 and 3.
                const Index top = mistake == Mistake::RootSigns ? f.negative(minusB) : minusB;
                // Only one thing is wrong in each rule: under RootSigns the full formulas keep 2a.
                // For 2x² − 6x + 4 = 0 with D = 4, dividing by a makes the first root (6 − 2) : 2
                // = 2 instead of 1.
                const Index divisor =
                    mistake == Mistake::DenominatorA || formula == Formula::QuotientRoot
                        ? a
                        : f.juxtaposed({f.number("2"), a});
                // These two formulas have no D, so they end here with two operands, as in Define;
                // x stays without an index for the single root and is x₂ for the incomplete form.
                if (formula == Formula::OneRoot || formula == Formula::QuotientRoot) {
                    f.operands({minusB, a});
                    f.finish(f.divide(top, divisor),
                             f.unknown('x', formula == Formula::OneRoot ? ex::kNoIndex : 2));
                    return;
                }
                const Index d = f.name(Q::Discriminant);
                // The signs before √D follow Define, minus for x₁ and plus for x₂, so that the
                // mistake stays the only difference.
                const bool first = formula == Formula::FirstRoot;
                f.operands({minusB, d, a});
                f.finish(
                    f.divide(first ? f.minus(top, f.root(d)) : f.plus(top, f.root(d)), divisor),
                    f.unknown('x', first ? 1 : 2));
            });
        }
        if (formula == Formula::FirstRoot || formula == Formula::SecondRoot) {
            // D in place of √D.
            rule(Mistake::DiscriminantNotRooted, [formula](Builder& f) {
                const Index minusB = f.negative(f.letter('b'));
                const Index a = f.letter('a');
                const Index d = f.name(Q::Discriminant);
                const bool first = formula == Formula::FirstRoot;
                // When D is 0 or 1 it equals its own root, and this tree gives the correct value.
                // With D = 4 in 2x² − 6x + 4 = 0 it gives (6 − 4) : 4 = 0.5 instead of 1.
                f.operands({minusB, d, a});
                f.finish(f.divide(first ? f.minus(minusB, d) : f.plus(minusB, d),
                                  f.juxtaposed({f.number("2"), a})),
                         f.unknown('x', first ? 1 : 2));
            });
        }
        if (formula == Formula::QuotientRoot) {
            rule(Mistake::QuotientInverted, [](Builder& f) {
                const Index minusB = f.negative(f.letter('b'));
                const Index a = f.letter('a');
                f.operands({minusB, a});
                // For 2x² − 6x = 0 this is 2 : 6 instead of 6 : 2. The operands stay in Define's
                // order and only the division is turned round.
                f.finish(f.divide(a, minusB), f.unknown('x', 2));
            });
        }
        break;
    case Formula::LinearRoot:
        rule(Mistake::QuotientInverted, [](Builder& f) {
            const Index c = f.letter('c');
            const Index a = f.letter('a');
            f.operands({c, a});
            // For 3x = 12 this gives 3 : 12 = 0.25 instead of 4. The inverted quotient has no
            // value when c is 0.
            f.finish(f.divide(a, c), f.unknown('x'));
        });
        break;
    case Formula::Determinant:
    case Formula::FirstDeterminant:
    case Formula::SecondDeterminant:
        // p·q + r·s, −p·q − r·s, and r·s − p·q.
        for (const int variant : {0, 1, 2}) {
            rule(Mistake::SignLost, [formula, variant](Builder& f) {
                const bool first = formula == Formula::FirstDeterminant;
                const bool second = formula == Formula::SecondDeterminant;
                // The indices 1, 2, 2, 1 are the same for all three determinants; only the letters
                // change. Column c stands in for a in Δ₁ and for b in Δ₂, which must match the
                // letters Define passes to determinant.
                const Index p = f.letter(first ? 'c' : 'a', 1);
                const Index q = f.letter(second ? 'c' : 'b', 2);
                const Index r = f.letter(first ? 'c' : 'a', 2);
                const Index s = f.letter(second ? 'c' : 'b', 1);
                f.operands({p, q, r, s});
                const Index pq = f.juxtaposed({p, q});
                const Index rs = f.juxtaposed({r, s});
                // With p·q = −2 and r·s = 3 the correct value is −5, and the variants give 1, −1
                // and 5. The last is always the correct value with its sign changed.
                f.finish(variant == 0   ? f.plus(pq, rs)
                         : variant == 1 ? f.minus(f.negative(pq), rs)
                                        : f.minus(rs, pq),
                         f.name(Q::Determinant, first    ? 1
                                                : second ? 2
                                                         : ex::kNoIndex));
            });
        }
        break;
    case Formula::Quotient:
        // b : a in place of a : b.
        rule(Mistake::QuotientInverted, [](Builder& f) {
            const Index a = f.letter('a');
            const Index b = f.letter('b');
            f.operands({a, b});
            f.finish(f.divide(b, a));
        });
        break;
    case Formula::UnknownX:
    case Formula::UnknownY:
        // Δ : Δ₁ in place of Δ₁ : Δ.
        rule(Mistake::QuotientInverted, [formula](Builder& f) {
            const bool x = formula == Formula::UnknownX;
            const Index numerator = f.name(Q::Determinant, x ? 1 : 2);
            const Index delta = f.name(Q::Determinant);
            // Δ₁ or Δ₂ remains the first operand although it is now the divisor. With Δ₂ = −10 and
            // Δ = −5, y becomes 0.5 instead of 2.
            f.operands({numerator, delta});
            f.finish(f.divide(delta, numerator), f.unknown(x ? 'x' : 'y'));
        });
        break;
    case Formula::GreatestDivisor:
    case Formula::ReducingDivisor:
    case Formula::LeastMultiple:
    case Formula::CommonDenominator:
        // НСК in place of НСД, and the reverse.
        rule(Mistake::GcdLcmMixed, [formula](Builder& f) {
            // A common denominator is found from the denominators b and d, while the other three
            // formulas work on a and b.
            const bool fraction = formula == Formula::CommonDenominator;
            const Index first = f.letter(fraction ? 'b' : 'a');
            const Index second = f.letter(fraction ? 'd' : 'b');
            if (formula == Formula::LeastMultiple) {
                const Index gcd = f.gcd(first, second);
                f.operands({first, second, gcd});
                // The wrong answer is the third operand itself, so 12 and 18 give 6 instead of 36.
                // All three operands are still declared, to agree with Define, and the left side
                // still names НСК.
                f.finish(gcd, f.lcm(first, second));
                return;
            }
            f.operands({first, second});
            // A common denominator gets НСД by mistake, and both divisor formulas get НСК: for 4
            // and 6, 2 instead of 12, or 12 instead of 2.
            f.finish(formula == Formula::CommonDenominator ? f.gcd(first, second)
                                                           : f.lcm(first, second));
        });
        break;
    // Other formulas, such as Sum, Product or DiscriminantRoot, declare no mistakes, and the
    // caller gets an empty list.
    default:
        break;
    }
    return rules;
}

} // namespace core::inline tasks::building
