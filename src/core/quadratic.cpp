/*
 * Both functions solve in exact rationals before any text is written, so the decimal symbol and
 * the optional working can affect only the wording, not the roots.
 */
#include "core/quadratic.h"

#include "core/notation_writer.h"

namespace core {

QuadraticAnswer SolveQuadratic(const Real& a, const Real& b, const Real& c, char32_t decimalSymbol,
                               Working* working) {
    return Notation(decimalSymbol).WriteQuadratic(SolveQuadraticExactly(a, b, c), working);
}

std::string SolveIncompleteQuadratic(const Real& a, const Real& b, char32_t decimalSymbol,
                                     Working* working) {
    return Notation(decimalSymbol).WriteIncomplete(SolveIncompleteExactly(a, b), working);
}

} // namespace core
