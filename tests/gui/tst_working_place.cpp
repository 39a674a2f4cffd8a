// SPDX-License-Identifier: GPL-3.0-or-later
// Where "Хід розв'язання" opens: whole on a small screen (1024 × 768, the
// size of a 2× screen of 2048 × 1536 in device-independent pixels), beside
// the main window, clear of the section's boxes and answers; and the rule
// behind it on a table of screens.

#include "gui_test.h"
#include "widgets/text_window.h"
#include "window/check_window.h"
#include "window/practice_dialog.h"
#include "window/solution_picture.h"
#include "window/working_window.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr QSize kScreen(1024, 768);

// The global rectangles of the visible boxes and answers of the section.
QList<QRect> BoxesAndAnswers(const QWidget& panel) {
    QList<QRect> found;
    for (const QWidget* control : panel.findChildren<QWidget*>()) {
        const bool box = qobject_cast<const NumberBox*>(control) != nullptr;
        const auto* label = qobject_cast<const AutoLabel*>(control);
        if ((box || (label && !label->text().isEmpty())) && control->isVisible()) {
            // What shows of it: a self-sizing label may reach past the
            // panel, which cuts it.
            const QRect visible = control->visibleRegion().boundingRect();
            found.append(visible.translated(control->mapToGlobal(QPoint())));
        }
    }
    return found;
}

// The rule for a main window 696 × 513 with its frame at `owner`, its boxes
// 633 pixels wide from 40 pixels in, and a window of `usual` size, at least
// `minimum` wide: the frame and the main window's move expected; both
// windows whole on the screen, and the boxes clear where the screen is wide
// enough.
void VerifyPlacement(const QRect& screen, const QPoint& owner, const QSize& usual, int minimum,
                     const QRect& frame, const QPoint& moved) {
    const QRect window(owner, QSize(696, 513));
    const QRect boxes(owner + QPoint(40, 70), QSize(633, 353));
    const widgets::Placement place = widgets::PlaceBeside(screen, window, boxes, usual, minimum);
    QCOMPARE(place.frame, frame);
    QCOMPARE(place.ownerMove, moved);
    QVERIFY(screen.contains(place.frame));
    if (screen.contains(window)) {
        QVERIFY(screen.contains(window.translated(place.ownerMove)));
    }
    if (screen.width() >= 696 + minimum) {
        QVERIFY(!place.frame.intersects(boxes.translated(place.ownerMove)));
    }
}

} // namespace

class WorkingPlaceTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Opened with Ctrl+H after an answer in each section, on the small
    // screen, where both windows do not fit side by side at their usual
    // sizes: the working lies whole on the screen and covers no box or
    // answer; the main window stays whole on the screen and keeps the
    // keyboard.
    void wholeOnASmallScreenAndClearOfTheBoxes_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QPoint>("position"); // of the main window
        QTest::newRow("quadratic where it starts") << int(MainWindow::kQuadratic) << QPoint();
        QTest::newRow("system at the left edge") << int(MainWindow::kSystem) << QPoint(0, 40);
        QTest::newRow("gcd at the right edge")
            << int(MainWindow::kGcd) << QPoint(kScreen.width() - 700, 200);
        QTest::newRow("linear low") << int(MainWindow::kLinear) << QPoint(100, 280);
    }
    void wholeOnASmallScreenAndClearOfTheBoxes() {
        QFETCH(int, section);
        QFETCH(QPoint, position);
        const QRect screen = form->screen()->availableGeometry();
        QCOMPARE(screen.size(), kScreen);
        const bool doubled = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
        QCOMPARE(form->devicePixelRatioF(), doubled ? 2.0 : 1.0);
        if (!position.isNull()) {
            form->move(position);
        }
        form->sectionItem(section)->trigger();
        QWidget* panel = form->sectionPanel(section);
        QList<NumberBox*> boxes;
        for (NumberBox* box : panel->findChildren<NumberBox*>()) {
            if (box->isVisible()) {
                boxes.append(box);
                TypeInto(box, "3");
            }
        }
        QVERIFY(!boxes.isEmpty());
        QTest::keyClick(Focused(), Qt::Key_Return);
        QWidget* focused = Focused();
        QTest::keyClick(focused, Qt::Key_H, Qt::ControlModifier);
        // Where they are now: the main window may have moved aside.
        const QList<QRect> shown = BoxesAndAnswers(*panel);
        QVERIFY(shown.size() > boxes.size());
        WorkingWindow* working = form->workingWindow();
        QVERIFY(working && working->isVisible());
        QVERIFY2(screen.contains(working->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(working->x())
                                .arg(working->y())
                                .arg(working->width())
                                .arg(working->height())));
        QVERIFY(screen.contains(form->frameGeometry()));
        for (const QRect& control : shown) {
            QVERIFY2(
                !working->frameGeometry().intersects(control),
                qPrintable(
                    QString("the working at %1,%2 covers a control at %3,%4 %5x%6; main at %7,%8")
                        .arg(working->frameGeometry().x())
                        .arg(working->frameGeometry().y())
                        .arg(control.x())
                        .arg(control.y())
                        .arg(control.width())
                        .arg(control.height())
                        .arg(form->x())
                        .arg(form->y())));
        }
        // Narrower than usual, it still has room for its picture.
        QWidget* picture = working->solutionPicture();
        QVERIFY(picture->isVisible());
        QVERIFY(picture->width() >= picture->minimumSizeHint().width());
        QVERIFY(picture->height() >= picture->minimumSizeHint().height());
        // Once the platform has delivered what it queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(Focused(), focused);

        // Esc in it: it closes, and the main window goes back to its place.
        const QPoint before = position.isNull() ? QPoint(193, 106) : position;
        QTest::keyClick(focused, Qt::Key_F6);
        QTRY_VERIFY(working->view()->hasFocus());
        QTest::keyClick(working->view(), Qt::Key_Escape);
        QVERIFY(!working->isVisible());
        QCOMPARE(form->pos(), before);
    }

    // «Перевір себе» opened with Ctrl+P from a box, on the small screen: it
    // lies whole on the screen, clear of the section's boxes and answers,
    // the main window whole on the screen too; closed, it puts the main
    // window back where it was.
    void checkWholeOnASmallScreenAndClearOfTheBoxes_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QPoint>("position"); // of the main window
        QTest::addColumn<bool>("typed");      // the task's numbers before it opens
        QTest::newRow("quadratic where it starts")
            << int(MainWindow::kQuadratic) << QPoint() << true;
        QTest::newRow("linear at the right edge")
            << int(MainWindow::kLinear) << QPoint(kScreen.width() - 700, 150) << true;
        // It opens saying why it cannot check yet, in a line that wraps.
        QTest::newRow("quadratic with no numbers")
            << int(MainWindow::kQuadratic) << QPoint() << false;
    }
    void checkWholeOnASmallScreenAndClearOfTheBoxes() {
        QFETCH(int, section);
        QFETCH(QPoint, position);
        QFETCH(bool, typed);
        const QRect screen = form->screen()->availableGeometry();
        if (!position.isNull()) {
            form->move(position);
        }
        const QPoint before = form->pos();
        form->sectionItem(section)->trigger();
        QWidget* panel = form->sectionPanel(section);
        NumberBox* last = nullptr;
        for (NumberBox* box : panel->findChildren<NumberBox*>()) {
            if (box->isVisible()) {
                if (typed) {
                    TypeInto(box, "3");
                }
                last = box;
            }
        }
        QVERIFY(last);
        if (typed) {
            QTest::keyClick(last, Qt::Key_Return);
        }
        QTest::keyClick(Focused(), Qt::Key_P, Qt::ControlModifier);
        window::CheckWindow* check = form->checkWindow();
        QVERIFY(check && check->isVisible());
        const QRect frame = check->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        QVERIFY(screen.contains(form->frameGeometry()));
        for (const QRect& control : BoxesAndAnswers(*panel)) {
            QVERIFY2(!frame.intersects(control),
                     qPrintable(QString("the check at %1,%2 covers a control at %3,%4")
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(control.x())
                                    .arg(control.y())));
        }
        // It still has room for what it shows.
        QVERIFY(check->width() >= check->minimumSizeHint().width());
        QVERIFY(check->height() >= check->minimumSizeHint().height());
        check->close();
        QCOMPARE(form->pos(), before);
    }

    // A practice task (Ctrl+T, Enter) on the small screen: «Перевір себе»
    // opens whole with the task, its hint and the practice's buttons, clear
    // of the boxes the task was put into.
    void practiceWholeOnASmallScreen() {
        const QRect screen = form->screen()->availableGeometry();
        form->sectionItem(MainWindow::kSystem)->trigger();
        QWidget* panel = form->sectionPanel(MainWindow::kSystem);
        NumberBox* box = panel->findChild<NumberBox*>("a1Box");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(form->practiceDialog());
        form->practiceDialog()->levelBox()->setFocus();
        QTest::keyClick(form->practiceDialog()->levelBox(), Qt::Key_Return);
        window::CheckWindow* check = form->checkWindow();
        QTRY_VERIFY(check && check->isVisible());
        QTRY_VERIFY(check->lineBox()->hasFocus());
        QTest::keyClick(check->lineBox(), Qt::Key_F1);
        QVERIFY(check->hintLabel()->isVisible());
        QApplication::processEvents();
        const QRect frame = check->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        QVERIFY(check->height() >= check->minimumSizeHint().height());
        QVERIFY(check->nextButton()->isVisible());
        for (const QRect& control : BoxesAndAnswers(*panel)) {
            QVERIFY(!frame.intersects(control));
        }
    }

    // The rule on screens of several sizes, in device-independent pixels,
    // with a desktop's frames: the main window 696 × 513 with its frame,
    // its boxes 633 pixels wide from 40 pixels in; the working usually
    // 516 wide, at least 344.
    void placementRule_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("owner");
        QTest::addColumn<QRect>("frame");  // the working's, expected
        QTest::addColumn<QPoint>("moved"); // the main window's move
        // Room on the right: beside it at the usual size, level with it.
        QTest::newRow("1920x1080")
            << QRect(0, 0, 1920, 1080) << QPoint(193, 106) << QRect(889, 106, 516, 513) << QPoint();
        // At the right edge of a wide screen: on the left.
        QTest::newRow("1920x1080, right") << QRect(0, 0, 1920, 1080) << QPoint(1200, 300)
                                          << QRect(684, 300, 516, 513) << QPoint();
        // Partly below the screen: pulled up to lie whole on it.
        QTest::newRow("1280x1024, low")
            << QRect(0, 0, 1280, 1024) << QPoint(10, 700) << QRect(706, 511, 516, 513) << QPoint();
        // 1024 × 768 under a panel 32 pixels high: the main window moves to
        // the left edge, the working takes the rest, down to the bottom.
        QTest::newRow("1024x768") << QRect(0, 32, 1024, 736) << QPoint(193, 106)
                                  << QRect(673, 106, 351, 662) << QPoint(-193, 0);
        // Already at the left edge: only the working is placed.
        QTest::newRow("1024x768, left")
            << QRect(0, 0, 1024, 768) << QPoint(0, 0) << QRect(673, 0, 351, 768) << QPoint();
        // Too narrow for both: at the right edge over the main window.
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QPoint(50, 40)
                                 << QRect(456, 40, 344, 560) << QPoint();
    }
    void placementRule() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, owner);
        QFETCH(QRect, frame);
        QFETCH(QPoint, moved);
        VerifyPlacement(screen, owner, QSize(516, 513), 344, frame, moved);
    }

    // The same rule for «Перевір себе»: usually 656 wide with its frame, at
    // least 354. On each screen it lies whole, clear of the boxes.
    void checkPlacementRule_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("owner");
        QTest::addColumn<QRect>("frame");  // the check's, expected
        QTest::addColumn<QPoint>("moved"); // the main window's move
        // Too little room on the right even with the main window at the
        // left edge: on the left, the main window moved right.
        QTest::newRow("1024x768") << QRect(0, 32, 1024, 736) << QPoint(193, 106)
                                  << QRect(0, 106, 368, 662) << QPoint(135, 0);
        QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QPoint(193, 106)
                                  << QRect(673, 106, 607, 694) << QPoint(-193, 0);
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QPoint(193, 106)
                                  << QRect(710, 106, 656, 662) << QPoint(-156, 0);
        // Room on the left at the usual size: there, the main window left alone.
        QTest::newRow("1366x768, right")
            << QRect(0, 0, 1366, 768) << QPoint(670, 200) << QRect(14, 200, 656, 513) << QPoint();
        QTest::newRow("1920x1080")
            << QRect(0, 0, 1920, 1080) << QPoint(193, 106) << QRect(889, 106, 656, 513) << QPoint();
    }
    void checkPlacementRule() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, owner);
        QFETCH(QRect, frame);
        QFETCH(QPoint, moved);
        VerifyPlacement(screen, owner, QSize(656, 513), 354, frame, moved);
    }

    // The same tests at 2× on 2048 × 1536, in a process of their own.
    void atTwiceTheScale() {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
            QSKIP("this is the run at 2×");
        }
        QProcess twice;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2");
        environment.remove("QT_QPA_PLATFORM");
        twice.setProcessEnvironment(environment);
        twice.setProcessChannelMode(QProcess::ForwardedChannels);
        twice.start(QCoreApplication::applicationFilePath(), {"tst_working_place"});
        QVERIFY(twice.waitForFinished(100000));
        QCOMPARE(twice.exitStatus(), QProcess::NormalExit);
        QCOMPARE(twice.exitCode(), 0);
    }
};

// The tests run on an offscreen screen of 1024 × 768 and, through
// atTwiceTheScale, again in a process of their own on a screen of
// 2048 × 1536 scaled by 2 (QT_SCALE_FACTOR, as a high-density desktop sets
// it): the same screen in device-independent pixels.
GUI_TEST_MAIN_AFTER(WorkingPlaceTest, [] {
    const bool doubled = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2");
    const QSize pixels = doubled ? kScreen * 2 : kScreen;
    static QTemporaryDir folder; // kept while the platform reads it
    const QString configuration = folder.filePath("screen.json");
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0,
                       "width": %1, "height": %2, "logicalDpi": 96}]})")
                       .arg(pixels.width())
                       .arg(pixels.height())
                       .toUtf8()) < 0) {
        qFatal("cannot write the offscreen screen's configuration");
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.toUtf8());
})

#include "tst_working_place.moc"
