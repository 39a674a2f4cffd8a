// SPDX-License-Identifier: GPL-3.0-or-later
// The picture under the working in the window "Хід розв'язання": it appears
// for each kind of section, follows the section shown and its computation,
// disappears when a computation fails, tells screen readers what it shows,
// and goes out of the program with the working through Зберегти… and
// Копіювати.

#include "gui_test.h"
#include "widgets/radio_group.h"
#include "window/solution_picture.h"
#include "window/working_window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using window::SolutionPicture;

// One computation as the user makes it, its first box and the picture it
// gives.
struct Example {
    int section;  // as the window's table of sections numbers them
    // run() splits this at the slash: the part before it is the radio group's object name, the
    // part after it the item's index in that group.
    QString item; // a radio group's item, "operationGroup/0"; empty for none
    // Pairs of a box's name and the text typed into it, filled in this order. The list can't be
    // empty where the first entry is replaced to make a computation fail.
    QList<QPair<QString, QString>> typed;
    QString button;
    core::Picture::Kind kind;
    // Looked for as a substring, so the rest of the description may be reworded without breaking
    // the row.
    QString inWords; // part of the text alternative
    // The method chosen in the working window's «Спосіб:» after computing;
    // Default leaves the task's own.
    core::Method method = core::Method::Default;
};

} // namespace

// QtTest keeps a row's values as QVariants, so addColumn<Example>() and QFETCH need the type
// declared. The macro specialises a Qt template and has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Example)

class PictureTest : public WindowFixture {
    Q_OBJECT

  public:
    PictureTest() : WindowFixture(-1, true) {}

  private slots:
    // Nothing of the pictures exists before the working window first opens.
    void nothingBeforeTheWindowOpens() {
        // The computation comes first, so the empty list that follows shows that computing alone
        // creates no picture. With the method left at Default, run() doesn't touch the working
        // window, which doesn't exist yet.
        run(quadratic());
        QVERIFY(form->findChildren<SolutionPicture*>().isEmpty());
        form->workingItem()->trigger();
        // findChildren() searches the whole tree below the form, so the working window has to be
        // among the form's descendants for its picture to be counted here.
        QCOMPARE(form->findChildren<SolutionPicture*>().size(), 1);
    }

    void followsTheSectionAndTheComputation_data() {
        QTest::addColumn<Example>("example");
        using Kind = core::Picture::Kind;
        QTest::newRow("quadratic") << quadratic();
        // 3x² − 6x = 0 is 3x(x − 2) = 0, hence the points 0 and 2.
        QTest::newRow("incomplete quadratic") << Example{
            MainWindow::kQuadratic,
            "formGroup/1",
            {{"incompleteForm/incompleteABox", "3"}, {"incompleteForm/incompleteBBox", "-6"}},
            "incompleteForm/incompleteSolveButton",
            Kind::Plot,
            "у точках 0 і 2"};
        QTest::newRow("linear") << linear();
        // 2x + y = 5 and x − y = 1 add up to 3x = 6, so the lines cross at x = 2, y = 1.
        QTest::newRow("system") << Example{MainWindow::kSystem,
                                           "",
                                           {{"a1Box", "2"},
                                            {"b1Box", "1"},
                                            {"c1Box", "5"},
                                            {"a2Box", "1"},
                                            {"b2Box", "-1"},
                                            {"c2Box", "1"}},
                                           "solveButton",
                                           Kind::Plot,
                                           "в точці (2; 1)"};
        // 1071 = 2·462 + 147, 462 = 3·147 + 21 and 147 = 7·21, so the last divisor, 21, is the
        // answer. The method is named outright because the same boxes and button give a Factors
        // picture in a later row.
        QTest::newRow("gcd") << Example{
            MainWindow::kGcd,    "",           {{"firstBox", "1071"}, {"secondBox", "462"}},
            "gcdButton",         Kind::Euclid, "НСД = 21",
            core::Method::Euclid};
        // 1071·462 = 494802, and divided by the common divisor 21 that is 23562.
        QTest::newRow("lcm") << Example{
            MainWindow::kGcd,    "",           {{"firstBox", "1071"}, {"secondBox", "462"}},
            "lcmButton",         Kind::Euclid, "НСК = 1071·462 : 21 = 23562",
            core::Method::Euclid};
        // 1071 = 3²·7·17 and 462 = 2·3·7·11. They share one 3 and one 7; the second 3 of 1071 is
        // not common.
        QTest::newRow("gcd by prime factors")
            << Example{MainWindow::kGcd,
                       "",
                       {{"firstBox", "1071"}, {"secondBox", "462"}},
                       "gcdButton",
                       Kind::Factors,
                       "спільні, в обох колах — 3, 7",
                       core::Method::Factorisation};
        QTest::newRow("reduction") << Example{
            MainWindow::kReduction, "",         {{"numeratorBox", "12"}, {"denominatorBox", "18"}},
            "reduceButton",         Kind::Bars, "12/18 = 12/18 = 2/3"};
        // Over the common denominator 12 this is 3/12 + 2/12 = 5/12.
        QTest::newRow("sum") << Example{MainWindow::kFractions,
                                        "operationGroup/0",
                                        {{"addition/firstNumeratorBox", "1"},
                                         {"addition/firstDenominatorBox", "4"},
                                         {"addition/secondNumeratorBox", "1"},
                                         {"addition/secondDenominatorBox", "6"}},
                                        "addition/solveButton",
                                        Kind::Bars,
                                        "1/4 + 1/6 = 5/12"};
        // Thirds one way and quarters the other make 3·4 = 12 cells, of which 2·3 = 6 are shaded.
        // The text counts cells, so it keeps 6 of 12 and not the reduced 1/2.
        QTest::newRow("product") << Example{MainWindow::kFractions,
                                            "operationGroup/2",
                                            {{"multiplication/firstNumeratorBox", "2"},
                                             {"multiplication/firstDenominatorBox", "3"},
                                             {"multiplication/secondNumeratorBox", "3"},
                                             {"multiplication/secondDenominatorBox", "4"}},
                                            "multiplication/solveButton",
                                            Kind::Bars,
                                            "зафарбовано 6 з 12"};
    }
    // The picture appears with its computation and its text alternative,
    // hides in a section without one (the calculator) and comes back with
    // its section; a failed computation takes it away.
    void followsTheSectionAndTheComputation() {
        QFETCH(Example, example);
        // The window has to be open before run(), which picks the example's method in that window
        // and skips the choice when there is none.
        form->workingItem()->trigger();
        WorkingWindow* window = form->workingWindow();
        SolutionPicture* picture = window->solutionPicture();
        QVERIFY(picture->isHidden());
        run(example);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().kind, example.kind);
        QVERIFY2(picture->accessibleDescription().contains(example.inWords),
                 qPrintable(picture->accessibleDescription()));
        QVERIFY(!picture->accessibleName().isEmpty());

        form->sectionItem(MainWindow::kCalculator)->trigger();
        QVERIFY(picture->isHidden());
        // Nothing is computed again here: the section has to bring back the picture of its earlier
        // run.
        form->sectionItem(example.section)->trigger();
        QVERIFY(picture->isVisible());

        // Works on a copy, so the shared row stays as it was. Replacing the first box's text with
        // a letter is enough to make the input unreadable as a number, whatever the section.
        Example failing = example;
        failing.typed.first().second = "x";
        run(failing);
        // The failing run is expected to raise one dialog, and the successful run before it none.
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(picture->isHidden());
        // A description left behind would have a screen reader tell of a picture that is no longer
        // shown.
        QVERIFY(picture->accessibleDescription().isEmpty());
    }

    // A closed working window draws nothing while the sections compute; it
    // shows the latest working and its picture as it opens again.
    void closedWindowDrawsNothingUntilItOpens() {
        form->workingItem()->trigger();
        WorkingWindow* window = form->workingWindow();
        SolutionPicture* picture = window->solutionPicture();
        // Reads the description out of the picture's own data, which can be compared while the
        // window is closed and nothing is visible.
        const auto says = [picture](const Example& example) {
            return QString::fromStdString(picture->picture().description).contains(example.inWords);
        };
        run(quadratic());
        const QStringList quadraticLines = window->lines();
        QVERIFY(says(quadratic()));
        // `window` and `picture` are used again below, so closing must hide the window and keep
        // both objects alive.
        QVERIFY(window->close());

        // The line's result must not reach the closed window: it still holds the quadratic's
        // picture and lines. Changing the section, further down, must not refresh it either.
        run(linear());
        QVERIFY(says(quadratic()));
        QCOMPARE(window->lines(), quadraticLines);
        form->sectionItem(MainWindow::kCalculator)->trigger();
        QVERIFY(says(quadratic()));

        // The calculator has no picture, so the test goes back to the linear section before
        // opening the window; otherwise there would be nothing to show.
        form->sectionItem(MainWindow::kLinear)->trigger();
        form->workingItem()->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(says(linear()));
        QVERIFY(window->lines() != quadraticLines);
        QVERIFY(picture->isVisible());
    }

    // A saved PDF holds the working's text as text; a saved PNG holds the
    // working and the picture at the size it is shown.
    void savesPdfAndPng() {
        form->workingItem()->trigger();
        run(quadratic());
        WorkingWindow* window = form->workingWindow();
        // The coefficients were typed with a hyphen, but the name carries the typographic minus
        // "−", as the working does.
        QVERIFY(window->suggestedName().contains("2, −0.6, −0.2"));
        QTemporaryDir folder;
        // The suggested name is used as it comes, so this also checks that it can serve as a file
        // name.
        const QString pdf = folder.filePath(window->suggestedName() + ".pdf");
        const QString png = folder.filePath("working.png");
        QVERIFY(window->saveTo(pdf));
        QVERIFY(window->saveTo(png));

        const QImage image(png);
        // The PNG is measured in device pixels and pictureSize() in logical ones, hence the
        // factor: at a ratio of 2, a picture 400 wide needs at least 800 pixels.
        const qreal scale = window->devicePixelRatioF();
        QCOMPARE(image.size(), window->image(scale).size());
        QVERIFY(image.width() >= window->pictureSize().width() * scale);
        // Strictly greater, since the lines of the working take up height beside the picture. The
        // width may be equal, as the two share it.
        QVERIFY(image.height() > window->pictureSize().height() * scale);

        // findExecutable() gives an empty string when the tool isn't found. The test is then
        // skipped from here on; the checks of the PNG above have already run.
        const QString reader = QStandardPaths::findExecutable("pdftotext");
        if (reader.isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        QProcess process;
        // The "-" sends the extracted text to standard output. The arguments go as a list, without
        // a shell, so spaces or signs in the file's name need no quoting.
        process.start(reader, {pdf, "-"});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // Each line has to be found unbroken: one wrapped on the page would come back with a line
        // break inside and not match.
        for (const QString& line : window->lines()) {
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text));
        }
        // The picture's labels are text too.
        QVERIFY2(text.contains("x₂ = 0.5"), qPrintable(text));
    }

    // Копіювати, and Ctrl+C with nothing selected, put the working as text
    // and the picture as an image on the clipboard together.
    void copiesTextAndPicture() {
        form->workingItem()->trigger();
        run(quadratic());
        WorkingWindow* window = form->workingWindow();
        // Emptied before each copy, so that what is found afterwards can only come from the action
        // under test.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window->view(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard owns this object and may replace it when its content changes, so `data` is
        // not used past the next clear().
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), window->lines().join('\n'));
        QVERIFY(data->hasImage());
        // The image is embedded in the HTML itself, so a program that pastes rich text needs no
        // separate file for it.
        QVERIFY(data->html().contains("data:image/png;base64,"));

        // With a selection, Ctrl+C copies that alone, as in any text.
        QGuiApplication::clipboard()->clear();
        // textCursor() returns a copy; the selection takes effect only once it is handed back with
        // setTextCursor().
        QTextCursor cursor = window->view()->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        window->view()->setTextCursor(cursor);
        QTest::keyClick(window->view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), window->lines().first().left(1));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

        QGuiApplication::clipboard()->clear();
        // The one-character selection is still in place, yet the button has to copy the whole
        // working with its picture, unlike Ctrl+C.
        window->copyButton()->click();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    // On a dark theme the picture keeps the window's dark background and
    // draws its lines and text light.
    void followsADarkPalette() {
        form->workingItem()->trigger();
        run(quadratic());
        SolutionPicture* view = form->workingWindow()->solutionPicture();
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        // 960×640 pixels at a ratio of 2 give the painter a canvas of 480×320 logical units, the
        // rectangle passed to Paint(). The ratio has to be set before the painter starts on the
        // image.
        QImage image(QSize(480, 320) * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        // Magenta is in neither the palette nor the picture, so a pixel still of that colour is
        // one Paint() left uncovered.
        image.fill(Qt::magenta);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter painter(&image);
            SolutionPicture::Paint(painter, QRectF(0, 0, 480, 320), view->picture(), dark,
                                   view->font());
        }
        // pixelColor() counts device pixels, so this is the logical point (1, 1), close to the
        // corner and clear of the drawing.
        QCOMPARE(image.pixelColor(2, 2), QColor(30, 30, 30));
        int light = 0;
        // Every second pixel each way: 480·320 = 153600 samples.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor pixel = image.pixelColor(x, y);
                QVERIFY(pixel != QColor(Qt::magenta));
                // Lightness runs from 0 to 255. The background has 30 and the text 230, so 150
                // parts them and also counts the lighter half-tones of smoothed edges.
                light += pixel.lightness() > 150 ? 1 : 0;
            }
        }
        QVERIFY(light > 500);
    }

    void labelsStandClearWithTheWindowsFont_data() {
        QTest::addColumn<Example>("example");
        using Kind = core::Picture::Kind;
        // Hides the class's own quadratic() inside this function and takes the coefficients as
        // text, so that numbers no double can hold reach the boxes unchanged.
        const auto quadratic = [](const char* a, const char* b, const char* c) {
            return Example{
                MainWindow::kQuadratic, "formGroup/0", {{"aBox", a}, {"bBox", b}, {"cBox", c}},
                "solveButton",          Kind::Plot,    "Парабола"};
        };
        const auto system = [](QList<QPair<QString, QString>> typed) {
            return Example{MainWindow::kSystem, "", typed, "solveButton", Kind::Plot, "Прямі"};
        };
        QTest::newRow("textbook") << quadratic("1", "-3", "2");
        // With a = 10¹⁰ the root of the discriminant is about 200000, and 200000 / (2·10¹⁰) gives
        // roots near ±0.00001.
        QTest::newRow("roots near 1E-5") << quadratic("10000000000", "1", "-1");
        QTest::newRow("roots ±√2") << quadratic("1", "0", "-2");
        // The temporary QByteArray lives to the end of the whole statement, and the lambda has
        // turned its text into a QString by then. With a near 1E300 the roots lie near ±1E-150.
        QTest::newRow("300 digits") << quadratic(QByteArray(300, '9').constData(), "1", "-1");
        // The smallest positive double is about 4.9E-324, so as doubles both numbers would be 0.
        // The quotient −7/3 comes out only if they are kept exactly; the next row expects the same
        // answer from plain 3 and −7.
        QTest::newRow("a and c below the double range")
            << Example{MainWindow::kLinear, "",         {{"aBox", "3e-4000"}, {"cBox", "-7e-4000"}},
                       "solveButton",       Kind::Plot, "x = −7/3"};
        QTest::newRow("a third") << Example{
            MainWindow::kLinear, "",         {{"aBox", "3"}, {"cBox", "-7"}},
            "solveButton",       Kind::Plot, "x = −7/3"};
        // The lines cross at about y = −3.3E-301 and x = −6E-600, the latter far below what a
        // double can hold, while one coefficient is above 1E300.
        QTest::newRow("system near 1E300") << system({{"a1Box", "1.23456789012345678e300"},
                                                      {"b1Box", "1"},
                                                      {"c1Box", "-7.77777777777777777e-300"},
                                                      {"a2Box", "1"},
                                                      {"b2Box", "-3"},
                                                      {"c2Box", "1e-300"}});
        // x = 2 and x = 5 are parallel, so there is no crossing point to mark or label.
        QTest::newRow("vertical lines") << system({{"a1Box", "1"},
                                                   {"b1Box", "0"},
                                                   {"c1Box", "2"},
                                                   {"a2Box", "1"},
                                                   {"b2Box", "0"},
                                                   {"c2Box", "5"}});
        // Neighbouring numbers have no common divisor but 1, so the multiple is their full
        // product, 4611686011984936962: 19 digits to fit in one label.
        QTest::newRow("lcm of the largest")
            << Example{MainWindow::kGcd,
                       "",
                       {{"firstBox", "2147483647"}, {"secondBox", "2147483646"}},
                       "lcmButton",
                       Kind::Euclid,
                       "НСК",
                       core::Method::Euclid};
        // 2147483647 is prime, while 2147483646 = 2·3²·7·11·31·151·331. One circle holds a single
        // ten-digit factor, the other eight small ones, and the common part is empty.
        QTest::newRow("lcm of the largest by prime factors")
            << Example{MainWindow::kGcd,
                       "",
                       {{"firstBox", "2147483647"}, {"secondBox", "2147483646"}},
                       "lcmButton",
                       Kind::Factors,
                       "НСК",
                       core::Method::Factorisation};
        // The lowest 32-bit integer: its magnitude 2³¹ no longer fits the signed type. All thirty
        // twos of the second number are common, so the divisor is 2³⁰.
        QTest::newRow("gcd of 2³¹ and 2³⁰ by prime factors")
            << Example{MainWindow::kGcd,
                       "",
                       {{"firstBox", "-2147483648"}, {"secondBox", "1073741824"}},
                       "gcdButton",
                       Kind::Factors,
                       "2³⁰",
                       core::Method::Factorisation};
        // The denominators share no divisor, so the sum is 4294967293/4611686011984936962: both
        // parts go beyond a signed 32-bit integer and nothing cancels.
        QTest::newRow("large denominators")
            << Example{MainWindow::kFractions,
                       "operationGroup/0",
                       {{"addition/firstNumeratorBox", "1"},
                        {"addition/firstDenominatorBox", "2147483647"},
                        {"addition/secondNumeratorBox", "1"},
                        {"addition/secondDenominatorBox", "2147483646"}},
                       "addition/solveButton",
                       Kind::Bars,
                       "Смуги"};
    }
    // With the window's own font, at the size shown, the smallest size, on
    // a screen scaled by 2 and on a PDF page, no label of the picture lies
    // over another, over a marked point, over a bar or the note, or past the
    // picture's edge.
    void labelsStandClearWithTheWindowsFont() {
        QFETCH(Example, example);
        form->workingItem()->trigger();
        run(example);
        SolutionPicture* view = form->workingWindow()->solutionPicture();
        QCOMPARE(view->picture().kind, example.kind);
        QTemporaryDir folder;
        QPdfWriter pdf(folder.filePath("picture.pdf"));
        // At 96 dots per inch a unit on the page matches a screen's logical pixel, so the same
        // `size` serves both: a 10-point font is 10·96/72, about 13 units high.
        pdf.setResolution(96);
        for (const QSize size : {view->size(), view->minimumSizeHint(), QSize(680, 453)}) {
            // 0.0 stands for the PDF page. The image is still created then, at scale 1, but not
            // painted on.
            for (const qreal scale : {1.0, 2.0, 0.0}) {
                QImage image(size * std::max(scale, 1.0), QImage::Format_ARGB32);
                image.setDevicePixelRatio(std::max(scale, 1.0));
                QPainter painter;
                QVERIFY(scale > 0 ? painter.begin(&image) : painter.begin(&pdf));
                // begin() resets the painter's state, so the font can be set only after it. Label
                // sizes are measured with this font on the device just begun.
                painter.setFont(view->font());
                const QRectF area(QPointF(0, 0), QSizeF(size));
                const auto layout = SolutionPicture::LayOut(painter, area, view->picture());
                painter.end();
                const QString where = QStringLiteral("%1×%2 %3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(scale > 0 ? QStringLiteral("at %1×").arg(scale)
                                                         : QStringLiteral("in a PDF"));
                const QStringList faults = LabelFaults(layout, area, view->picture());
                QVERIFY2(faults.isEmpty(), qPrintable(where + ": " + faults.join("; ")));
            }
        }
    }

  private:
    static QRectF Rect(const core::picture::Box& box) {
        return {box.left, box.top, box.width, box.height};
    }

    static QString Joined(const core::picture::Text& text) {
        QStringList lines;
        for (const std::string& line : text.lines) {
            lines.append(QString::fromStdString(line));
        }
        return lines.join(' ');
    }

    // Labels past the edge of `area` or over one another, a marked point, a
    // shape of the picture or its note.
    static QStringList LabelFaults(const SolutionPicture::Layout& layout, const QRectF& area,
                                   const core::Picture& picture) {
        // These point into `layout`, so it must outlive them; it does, as the caller holds it for
        // the whole call.
        std::vector<const core::picture::Text*> texts;
        QList<QPair<QRectF, QString>> shapes;
        if (!layout.note.isEmpty()) {
            shapes.append({layout.note, "the note"});
        }
        switch (picture.kind) {
        case core::Picture::Kind::Plot:
            texts = layout.plot.texts();
            for (const auto& dot : layout.plot.dots) {
                // A square of side 8 centred on the point: a dot at (100, 50) keeps labels out of
                // 96–104 by 46–54.
                shapes.append({QRectF(dot.x - 4, dot.y - 4, 8, 8), "a point"});
            }
            break;
        case core::Picture::Kind::Euclid:
            // Listed by hand, unlike the other kinds, so a label added to this layout goes
            // unchecked until it is named here too.
            texts = {&layout.euclid.widthText, &layout.euclid.heightText, &layout.euclid.result};
            shapes.append({Rect(layout.euclid.rectangle), "the rectangle"});
            break;
        case core::Picture::Kind::Bars:
            texts = layout.bars.texts();
            for (const auto& bar : layout.bars.bars) {
                shapes.append({Rect(bar), "a bar"});
            }
            break;
        case core::Picture::Kind::Factors:
            // The factors lie inside the circles; the numbers and the
            // result outside them.
            texts = layout.factors.texts();
            break;
        case core::Picture::Kind::None:
            break;
        }
        QStringList faults;
        // Without labels the loops below would find nothing wrong and the test would pass on an
        // empty picture. Kind::None ends up here as well.
        if (texts.empty()) {
            faults.append("no labels");
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF box = Rect(texts[i]->box);
            if (!area.contains(box)) {
                faults.append("«" + Joined(*texts[i]) + "» past the edge");
            }
            // Starting after i compares each pair once and no label with itself: three labels make
            // three comparisons.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                // intersects() needs a common area, so boxes that merely touch along an edge are
                // not reported.
                if (box.intersects(Rect(texts[j]->box))) {
                    faults.append("«" + Joined(*texts[i]) + "» over «" + Joined(*texts[j]) + "»");
                }
            }
            for (const auto& [shape, name] : shapes) {
                if (box.intersects(shape)) {
                    faults.append("«" + Joined(*texts[i]) + "» over " + name);
                }
            }
        }
        return faults;
    }

    // The discriminant of 2x² − 0.6x − 0.2 is 0.36 + 1.6 = 1.96, with the root 1.4, so x = (0.6 ±
    // 1.4)/4: 0.5 and −0.2.
    static Example quadratic() {
        return {MainWindow::kQuadratic,
                "formGroup/0",
                {{"aBox", "2"}, {"bBox", "-0.6"}, {"cBox", "-0.2"}},
                "solveButton",
                core::Picture::Kind::Plot,
                "у точках −0.2 і 0.5"};
    }

    // The boxes stand for 2x = 6, so the lines y = 2x and y = 6 meet at x = 3.
    static Example linear() {
        return {MainWindow::kLinear,
                "",
                {{"aBox", "2"}, {"cBox", "6"}},
                "solveButton",
                core::Picture::Kind::Plot,
                "перетинаються при x = 3"};
    }

    // Plays the example as a user would: opens the section, picks the radio item, fills the boxes,
    // presses the button and last chooses the method. The item comes before the typing because it
    // decides which form's boxes are in use.
    void run(const Example& example) {
        form->sectionItem(example.section)->trigger();
        // Names such as "aBox" and "solveButton" recur from section to section, so the search is
        // kept to this section's panel.
        const QWidget& panel = *form->sectionPanel(example.section);
        if (!example.item.isEmpty()) {
            const QStringList parts = example.item.split('/');
            auto* group = Find<widgets::RadioGroup>(panel, parts[0]);
            QTest::mouseClick(group->item(parts[1].toInt()), Qt::LeftButton);
        }
        for (const auto& [box, text] : example.typed) {
            TypeInto(Find<QWidget>(panel, box), text);
        }
        QTest::mouseClick(Find<QAbstractButton>(panel, example.button), Qt::LeftButton);
        // Where the working window has not been opened yet, the example's method is passed over
        // without a failure.
        if (example.method != core::Method::Default && form->workingWindow()) {
            QComboBox* choice = form->workingWindow()->methodBox();
            const std::string_view caption = core::NamesOf(example.method).caption;
            // The caption is a string_view, which needn't end in a null character, so its length
            // goes along with it.
            const int index = choice->findText(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
            // findText() gives −1 when the caption isn't offered. A failed QVERIFY returns from
            // run() alone: the test is marked as failed, but its caller goes on.
            QVERIFY(index >= 0);
            choice->setCurrentIndex(index);
        }
    }
};

// Supplies main() with the application object and runs the slots. The class with Q_OBJECT is
// defined in this .cpp, so its generated .moc has to be included after it.
QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
