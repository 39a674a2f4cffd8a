#pragma once

// Reading the sections' boxes as numbers, showing computed integers, and
// emptying boxes and result labels.

#include "core/integer_conversions.h"
#include "core/real_conversions.h"
#include "core/wide.h"

#include <QLineEdit>
#include <QString>
#include <cstdint>

namespace sections {

// The box's whole text as a 32-bit integer; core::Error names the text as
// typed when it is no integer.
inline std::int32_t ReadInteger(const QLineEdit& box) {
    return core::TextToInteger(box.text().toStdString());
}

// The box's whole text as the exact number typed, for the sections that hold
// their coefficients within the double range; core::Error names the text as
// typed when it is no number, or reports the overflow.
inline core::Real ReadCoefficient(const QLineEdit& box, char32_t decimalSymbol) {
    return core::ReadReal(box.text().toStdString(), decimalSymbol, core::Format::Double);
}

// A computed value as the boxes and labels show it.
inline QString IntegerText(core::Wide value) {
    return QString::fromStdString(core::IntegerToText(value));
}

// Empties each box or label, as the sections' clear buttons do.
template <typename... Controls> void Clear(Controls*... controls) {
    (controls->setText(QString()), ...);
}

} // namespace sections
