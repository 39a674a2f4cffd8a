#pragma once

#include "widgets/edit.h"

#include <QPushButton>

namespace widgets {

// A plain push button: neither a default nor a cancel button. Enter clicks
// it while it has the focus (the form sees to that), Space too.
using TButton = QPushButton;

} // namespace widgets
