// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SectionPages: the sections on the window's tab strip, a page each, one
// shown at a time. Each page's panel is made, empty and hidden, as the window
// is built; the section that fills it is built when it is first needed, or
// with the rest once buildRest() starts them, one a pass of the event loop.
// A page built late is the same as one built at once.

#include <QObject>
#include <vector>

namespace widgets {
class Panel;
} // namespace widgets

namespace window {

class Section;
class SectionHost;

class SectionPages : public QObject {
    Q_OBJECT
  public:
    using Make = Section* (*)(SectionHost&, widgets::Panel*);

    // The pages belong to `host`'s window; their sections are built for it.
    explicit SectionPages(SectionHost& host);

    // Adds the next page: its panel, already built, and what builds its
    // section in it.
    void add(widgets::Panel* panel, Make make);

    // The section of page `index`, built now if it was not yet.
    Section* section(int index);
    // Whether every page's section is built.
    bool built() const;
    // Builds the sections not built yet, one a pass of the event loop, so
    // that a key pressed meanwhile waits for one section at most.
    void buildRest();

    // Shows page `index` and hides the others; tells every built section of
    // the switch. An index out of range changes nothing.
    void show(int index);
    // The index of the page shown, or -1.
    int shown() const;

  private:
    SectionHost& host_;
    std::vector<widgets::Panel*> panels_;
    std::vector<Make> makes_;
    // Null until built.
    std::vector<Section*> sections_;
};

} // namespace window
