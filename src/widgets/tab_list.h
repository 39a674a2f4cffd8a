// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {

// What screen readers are told of a TabStrip: a page-tab list named by the
// strip's accessible name, with the selected caption as its description. Its
// children are one page tab per caption, in caption order whatever row the
// tab is drawn on, then the strip's child controls. A page tab is named by
// its caption, described by the strip's description of it
// (TabStrip::setTabDescriber), and has its place on the screen; it is
// selected when it is the strip's selected tab and focused when it is that
// and the strip has the keyboard focus. Its one action, Press, selects it as
// a click does.
//
// Installs the interfaces once; TabStrip does it when it is created.
void InstallTabListAccessibility();

} // namespace widgets
