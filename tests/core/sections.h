#pragma once

// The real-number sections as the window runs them: each box read as the
// exact number typed, then the section's computation. Every helper returns
// the texts the window would show, or the message of the error box.

#include "core/calculator.h"
#include "core/error.h"
#include "core/linear.h"
#include "core/quadratic.h"
#include "core/real_conversions.h"
#include "core/system.h"

#include <string>

namespace sections_under_test {

// A coefficient box of the equation sections.
inline core::Real coefficient(const std::string& text, char32_t decimalSymbol = U'.') {
    return core::ReadReal(text, decimalSymbol, core::Format::Double);
}

template <class Computation> std::string outcomeOf(Computation computation) {
    try {
        return computation();
    } catch (const core::Error& error) {
        return error.what();
    }
}

inline std::string calculator(core::Operation operation, const std::string& first,
                              const std::string& second = "") {
    return outcomeOf([&] { return core::Calculate(operation, first, second, U'.'); });
}

inline std::string linear(const std::string& a, const std::string& c) {
    return outcomeOf([&] {
        const core::Real ra = coefficient(a);
        return core::SolveLinear(ra, coefficient(c), U'.');
    });
}

// The first line, then " | " and the second line when there is one.
inline std::string quadratic(const std::string& a, const std::string& b, const std::string& c,
                             char32_t decimalSymbol = U'.') {
    return outcomeOf([&] {
        // Read one after the other, as the window does.
        const core::Real ra = coefficient(a, decimalSymbol);
        const core::Real rb = coefficient(b, decimalSymbol);
        const core::Real rc = coefficient(c, decimalSymbol);
        const auto answer = core::SolveQuadratic(ra, rb, rc, decimalSymbol);
        return answer.firstLine + (answer.secondLine ? " | " + *answer.secondLine : "");
    });
}

inline std::string incompleteQuadratic(const std::string& a, const std::string& b) {
    return outcomeOf([&] {
        const core::Real ra = coefficient(a);
        return core::SolveIncompleteQuadratic(ra, coefficient(b), U'.');
    });
}

// The coefficients in the order the window reads them: a1, b1, c1, a2, b2, c2.
// A verdict as it is, or the two solution lines joined by " | ".
inline std::string system(const std::string& a1, const std::string& b1, const std::string& c1,
                          const std::string& a2, const std::string& b2, const std::string& c2,
                          char32_t decimalSymbol = U'.') {
    return outcomeOf([&] {
        const auto read = [&](const std::string& text) { return coefficient(text, decimalSymbol); };
        const core::Real r[] = {read(a1), read(b1), read(c1), read(a2), read(b2), read(c2)};
        const auto answer = core::SolveSystem(r[0], r[1], r[2], r[3], r[4], r[5], decimalSymbol);
        return answer.outcome == core::SystemOutcome::OneSolution
                   ? answer.xLine + " | " + answer.yLine
                   : answer.verdict;
    });
}

} // namespace sections_under_test
