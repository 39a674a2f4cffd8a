// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The working of НСД and НСК by prime factorisation, as the sixth grade
// writes it: each number in its prime factors, then with powers
// ("12 = 2·2·3 = 2²·3"); НСД as the product of the common factors at
// their lowest powers, НСК as every prime at its highest; or НСК through
// НСД, a·b : НСД(a; b).

#include "core/tasks/solution.h"
#include "core/tasks/working.h"

namespace core::inline tasks {

// Whether `solution`, of НСД or НСК, is worked by the prime factors: solved
// by Factorisation or ThroughGcd, with neither number zero (0 has no prime
// factorisation; its НСД is the other number, as Euclid's working says).
bool WorkedByFactors(const Solution& solution);

// The lines of the factorisations of both magnitudes, and НСД(a; b) from
// them.
void WriteFactorisedGcd(const Solution& solution, Working* working);

// The factorisations, then НСК(a; b) from them (Factorisation), or НСД(a; b)
// and НСК(a; b) = a·b : НСД(a; b) (ThroughGcd).
void WriteFactorisedLcm(const Solution& solution, Working* working);

} // namespace core::inline tasks
