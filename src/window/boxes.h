#pragma once

// Reading the sections' boxes as numbers, showing computed integers, and
// emptying boxes and result labels.

#include "core/integer_conversions.h"
#include "core/real_conversions.h"
#include "core/wide.h"
#include "core/working.h"

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <string_view>

namespace sections {

// The box's whole text as a 32-bit integer; core::Error names the text as
// typed when it is no integer, and `working` then ends with the reason,
// naming the box by `name`.
inline std::int32_t ReadInteger(const QLineEdit& box, core::Working* working = nullptr,
                                std::string_view name = {}) {
    return core::TextToInteger(box.text().toStdString(), working, name);
}

// The box's whole text as the exact number typed, for the sections that hold
// their coefficients within the double range; core::Error names the text as
// typed when it is no number, or reports the overflow; `working` then ends
// with the reason, naming the box by `name`.
inline core::Real ReadCoefficient(const QLineEdit& box, char32_t decimalSymbol,
                                  core::Working* working = nullptr, std::string_view name = {}) {
    return core::ReadReal(box.text().toStdString(), decimalSymbol, core::Format::Double, working,
                          name);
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
