// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>
#include <optional>
#include <utility>

namespace core::inline numbers {

// A number of the real-number sections, held exactly: the decimal a box holds
// as typed (0.1 is one tenth), and every sum, difference, product and quotient
// of such numbers, as a GMP rational with no rounding. A number is rounded
// only once, when it is shown (RealToText).
using Real = mpq_class;

// The binary formats whose ranges the sections keep. Each section holds its
// numbers in one of them, and that format decides which results overflow and
// which count as zero, while the values themselves stay exact.
enum class Format {
    Extended, // the 80-bit extended real, up to about 1.19e4932
    Double,   // the 64-bit double, up to about 1.8e308
};

// Whether `value` would round past the largest number of `format`.
bool Overflows(const Real& value, Format format);

// The value itself; throws core::Error "Floating point overflow" when it
// overflows `format`.
const Real& CheckOverflow(const Real& value, Format format);

// Whether `format` would hold a value within its range as zero: a nonzero
// value of at most half its smallest denormal in magnitude.
bool HeldAsZero(const Real& value, Format format);

// A result as `format` would hold it: overflow as CheckOverflow, and a value
// that `format` would round to zero (at most half its smallest denormal in
// magnitude) is zero. Every other value stays exact.
Real Fit(const Real& value, Format format);

// dividend / divisor. Throws core::Error "Floating point division by zero"
// when the divisor is zero, "Invalid floating point operation" when the
// dividend is zero too.
Real Divide(const Real& dividend, const Real& divisor);

// (offset + sign·√radicand) / divisor with radicand ≥ 0, sign ±1 and a
// nonzero divisor: the form of every square root and every quadratic root
// the sections show. Kept exact; shown by RealToText.
struct Surd {
    Real offset;
    int sign = 1;
    Real radicand;
    Real divisor = 1;
};

// √value. Throws core::Error "Invalid floating point operation" when value
// is negative; the root of zero is zero.
Surd SquareRoot(const Real& value);

// (offset + sign·√radicand) / divisor for radicand ≥ 0, failing as Divide
// does when the divisor is zero (the dividend is zero exactly when
// offset = −sign·√radicand).
Surd SurdQuotient(const Real& offset, int sign, const Real& radicand, const Real& divisor);

// The exact value of `surd` when its radicand is the square of a rational.
std::optional<Real> RationalValue(const Surd& surd);

// A lower and an upper bound of `surd`, with its square root taken to `bits`
// significant bits rounded down and up. They close in on the value as `bits`
// grows.
std::pair<Real, Real> Bounds(const Surd& surd, long bits);

} // namespace core::inline numbers
