// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen scaled by 1.5 (QT_SCALE_FACTOR, as a high-density
// desktop sets it): glyphs and the picture of the system are drawn at the
// screen's own pixels, not blown up from a small bitmap, and the layout keeps
// its sizes in device-independent pixels.

#include "gui_test.h"
#include "widgets/glyph_button.h"

#include <QImage>
#include <memory>

namespace {

constexpr qreal kScale = 1.5;

// How many pixels of an image are neither white nor black nor transparent:
// the edges a drawing at the image's own resolution smooths.
int Greys(const QImage& image) {
    int greys = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            greys += qAlpha(pixel) == 255 && grey > 40 && grey < 215 ? 1 : 0;
        }
    }
    return greys;
}

} // namespace

class ScaleTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void layoutKeepsItsPixels() {
        QCOMPARE(form->devicePixelRatioF(), kScale);
        form->sectionItem(MainWindow::kQuadratic)->trigger();
        QCOMPARE(Find<GlyphButton>(*form, "quadratic/solveButton")->geometry(),
                 QRect(408, 248, 153, 41));
        QCOMPARE(Find<GlyphButton>(*form, "quadratic/solveButton")->iconSize(), QSize(18, 18));
        QCOMPARE(form->grab().size(), (QSizeF(form->size()) * kScale).toSize());
    }

    // Each glyph comes at the device pixels its button shows it at, at the
    // device pixel ratio of the screen.
    void glyphsAreDrawnAtTheScreensPixels() {
        for (const auto kind :
             {widgets::ButtonKind::Default, widgets::ButtonKind::Cancel, widgets::ButtonKind::Retry,
              widgets::ButtonKind::Ignore, widgets::ButtonKind::All}) {
            const QSize size = widgets::GlyphSize(kind);
            for (const qreal ratio : {1.0, kScale, 2.0}) {
                const QPixmap glyph = widgets::Glyph(kind).pixmap(size, ratio);
                QCOMPARE(glyph.size(), (QSizeF(size) * ratio).toSize());
                QCOMPARE(glyph.devicePixelRatio(), ratio);
            }
        }
    }

    // What the window shows of the picture is the picture drawn at the
    // screen's pixels: as sharp as it is drawn there, with the same share
    // of smoothed edge pixels as at one pixel per pixel, not the wide blur
    // of a small bitmap scaled up.
    void systemPictureIsDrawnAtTheScreensPixels() {
        form->sectionItem(MainWindow::kSystem)->trigger();
        const QImage shown = Find<PictureView>(*form, "system/picture")->grab().toImage();
        const QImage drawn = Find<PictureView>(*form, "system/picture")->picture(kScale).toImage();
        QCOMPARE(shown.size(),
                 (QSizeF(Find<PictureView>(*form, "system/picture")->size()) * kScale).toSize());
        QCOMPARE(drawn.size(), (QSizeF(212, 71) * kScale).toSize());
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 drawn.copy(QRect(QPoint(), shown.size())).convertToFormat(QImage::Format_RGB32));

        QImage blownUp = Find<PictureView>(*form, "system/picture")
                             ->picture(1.0)
                             .toImage()
                             .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(Greys(drawn) < Greys(blownUp) * 3 / 4,
                 qPrintable(QString("%1 grey pixels drawn, %2 scaled up")
                                .arg(Greys(drawn))
                                .arg(Greys(blownUp))));
    }
};

GUI_TEST_MAIN_AFTER(ScaleTest, [] { qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale)); })

#include "tst_scale.moc"
