#pragma once

#include <QLineEdit>
#include <QPushButton>

namespace widgets {

// A single-line edit box: starts empty, takes any text without a length
// limit, selects its text when Tab brings the focus to it.
using TEdit = QLineEdit;

// A plain push button: neither a default nor a cancel button. Enter clicks
// it while it has the focus (the form sees to that), Space too.
using TButton = QPushButton;

} // namespace widgets
