// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/picture/picture.h"
#include "core/picture/picture_layout.h"

#include <QWidget>

class QPainter;

namespace window {

// The picture beside the working: a graph, Euclid's rectangle, the common
// factors of two numbers or fraction bars, painted from core::Picture, the geometry worked out in
// core.
//
// It is painted with QPainter alone. The three kinds share little with a
// charting module's model (Euclid's squares and the fraction bars are no
// charts at all), a graph here is a parabola or two lines with a few marked
// points, and a chart module would be one more Qt library to install and load
// for what fifty lines of painting do. The same painting serves the window,
// the saved PDF (text stays text) and the PNG, so what is saved is what is
// shown.
class SolutionPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SolutionPicture(QWidget* parent = nullptr);

    // Shows `picture`; Kind::None hides the view.
    void setPicture(core::Picture picture);
    const core::Picture& picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Paints `picture` into `area` with the colours of `palette` and the
    // text in `font`. The area's height includes the note under a picture.
    static void Paint(QPainter& painter, const QRectF& area, const core::Picture& picture,
                      const QPalette& palette, const QFont& font);

    // Where `Paint` puts each part of `picture` in `area`, measured with the
    // painter's font on its device: the note under the picture and the
    // layout of its kind.
    struct Layout {
        QRectF note;
        core::picture::PlotLayout plot;
        core::picture::EuclidLayout euclid;
        core::picture::BarsLayout bars;
        core::picture::FactorsLayout factors;
    };
    static Layout LayOut(const QPainter& painter, const QRectF& area, const core::Picture& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    core::Picture picture_;
};

} // namespace window
