#pragma once

// Reading and writing the boxes of the integer sections (GCD and LCM,
// fraction reduction, fraction arithmetic).

#include "core/integer_conversions.h"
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

// A computed value as the boxes and labels show it.
inline QString IntegerText(core::Wide value) {
    return QString::fromStdString(core::IntegerToText(value));
}

} // namespace sections
