/*
 * Passes SolveLinearExactly's solution to the notation writer, whose text is the answer.
 */
#include "core/linear.h"

#include "core/notation_writer.h"

namespace core {

std::string SolveLinear(const Real& a, const Real& c, char32_t decimalSymbol, Working* working) {
    return Notation(decimalSymbol).WriteLinear(SolveLinearExactly(a, c), working);
}

} // namespace core
