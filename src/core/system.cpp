/*
 * Hands the exact solution of the system straight to the notation, which writes the answer's texts
 * and any kept working.
 */
#include "core/system.h"

#include "core/notation_writer.h"

namespace core {

SystemAnswer SolveSystem(const Real& a1, const Real& b1, const Real& c1, const Real& a2,
                         const Real& b2, const Real& c2, char32_t decimalSymbol, Working* working) {
    return Notation(decimalSymbol).WriteSystem(SolveSystemExactly(a1, b1, c1, a2, b2, c2), working);
}

} // namespace core
