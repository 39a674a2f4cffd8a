// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SectionHost: what a section (window/section.h) asks of the window it lies
// in, and all it knows of it. The main window is one; a section never sees
// the rest of it.

#include <functional>

class QAbstractButton;

namespace widgets {
class PixelWindow;
} // namespace widgets

namespace window {

class SectionHost {
  public:
    // The window the section's controls are built in: its layout table finds
    // the section's panel there by name.
    virtual widgets::PixelWindow& sectionWindow() = 0;

    // Runs a handler of the section through the window's guard, then shows
    // the working of the section in sight. After a computation that
    // succeeded, screen readers are told the answer shown in the panel of
    // `button` (null: nothing is told).
    virtual void runSectionHandler(const std::function<void()>& handler,
                                   const QAbstractButton* button) = 0;

    // Tells the window that the handler running has begun a computation, so
    // that its answer is told when it succeeds.
    virtual void computationBegun() = 0;

  protected:
    SectionHost() = default;
    SectionHost(const SectionHost&) = default;
    SectionHost& operator=(const SectionHost&) = default;
    ~SectionHost() = default;
};

} // namespace window
