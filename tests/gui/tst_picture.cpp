// The picture under the working in the window "Хід розв'язання": it appears
// for each kind of section, follows the section shown and its computation,
// disappears when a computation fails, tells screen readers what it shows,
// and goes out of the program with the working through Зберегти… and
// Копіювати.

#include "gui_test.h"
#include "widgets/radiogroup.h"
#include "window/picture_view.h"
#include "window/working_window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// One computation as the user makes it, its first box and the picture it
// gives.
struct Example {
    int section;  // as the menu of sections numbers them
    QString item; // a radio group's item, "RadioGroup2/0"; empty for none
    QList<QPair<QString, QString>> typed;
    QString button;
    core::Picture::Kind kind;
    QString inWords; // part of the text alternative
};

} // namespace

Q_DECLARE_METATYPE(Example)

class PictureTest : public WindowFixture {
    Q_OBJECT

  public:
    PictureTest() : WindowFixture(nullptr, true) {}

  private slots:
    // Nothing of the pictures exists before the working window first opens.
    void nothingBeforeTheWindowOpens() {
        run(quadratic());
        QVERIFY(form->findChildren<PictureView*>().isEmpty());
        form->N13->trigger();
        QCOMPARE(form->findChildren<PictureView*>().size(), 1);
    }

    void followsTheSectionAndTheComputation_data() {
        QTest::addColumn<Example>("example");
        using Kind = core::Picture::Kind;
        QTest::newRow("quadratic") << quadratic();
        QTest::newRow("incomplete quadratic")
            << Example{1,         "RadioGroup1/1", {{"Edit7", "3"}, {"Edit8", "-6"}},
                       "BitBtn6", Kind::Plot,      "у точках 0 і 2"};
        QTest::newRow("linear") << Example{2,         "",         {{"Edit1", "2"}, {"Edit2", "6"}},
                                           "BitBtn2", Kind::Plot, "перетинаються при x = 3"};
        QTest::newRow("system") << Example{3,
                                           "",
                                           {{"Edit9", "2"},
                                            {"Edit11", "1"},
                                            {"Edit13", "5"},
                                            {"Edit14", "1"},
                                            {"Edit10", "-1"},
                                            {"Edit12", "1"}},
                                           "BitBtn9",
                                           Kind::Plot,
                                           "в точці (2; 1)"};
        QTest::newRow("gcd") << Example{
            4, "", {{"Edit18", "1071"}, {"Edit19", "462"}}, "BitBtn10", Kind::Euclid, "НСД = 21"};
        QTest::newRow("lcm") << Example{
            4,          "",           {{"Edit18", "1071"}, {"Edit19", "462"}},
            "BitBtn11", Kind::Euclid, "НСК = 1071·462 : 21 = 23562"};
        QTest::newRow("reduction")
            << Example{5,         "",         {{"Edit20", "12"}, {"Edit21", "18"}},
                       "Button7", Kind::Bars, "12/18 = 12/18 = 2/3"};
        QTest::newRow("sum") << Example{
            6,
            "RadioGroup2/0",
            {{"Edit24", "1"}, {"Edit25", "4"}, {"Edit26", "1"}, {"Edit27", "6"}},
            "BitBtn12",
            Kind::Bars,
            "1/4 + 1/6 = 5/12"};
        QTest::newRow("product") << Example{
            6,
            "RadioGroup2/2",
            {{"Edit36", "2"}, {"Edit37", "3"}, {"Edit38", "3"}, {"Edit39", "4"}},
            "BitBtn16",
            Kind::Bars,
            "зафарбовано 6 з 12"};
    }
    // The picture appears with its computation and its text alternative,
    // hides in a section without one (the calculator) and comes back with
    // its section; a failed computation takes it away.
    void followsTheSectionAndTheComputation() {
        QFETCH(Example, example);
        form->N13->trigger();
        WorkingWindow* window = form->workingWindow();
        PictureView* picture = window->pictureView();
        QVERIFY(picture->isHidden());
        run(example);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->picture().kind, example.kind);
        QVERIFY2(picture->accessibleDescription().contains(example.inWords),
                 qPrintable(picture->accessibleDescription()));
        QVERIFY(!picture->accessibleName().isEmpty());

        form->N4->trigger(); // the calculator
        QVERIFY(picture->isHidden());
        form->N2->actions()[example.section]->trigger();
        QVERIFY(picture->isVisible());

        Example failing = example;
        failing.typed.first().second = "x";
        run(failing);
        QCOMPARE(dialogs->seen.size(), 1);
        QVERIFY(picture->isHidden());
        QVERIFY(picture->accessibleDescription().isEmpty());
    }

    // A saved PDF holds the working's text as text; a saved PNG holds the
    // working and the picture at the size it is shown.
    void savesPdfAndPng() {
        form->N13->trigger();
        run(quadratic());
        WorkingWindow* window = form->workingWindow();
        QVERIFY(window->suggestedName().contains("2, −0.6, −0.2"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(window->suggestedName() + ".pdf");
        const QString png = folder.filePath("working.png");
        QVERIFY(window->saveTo(pdf));
        QVERIFY(window->saveTo(png));

        const QImage image(png);
        const qreal scale = window->devicePixelRatioF();
        QCOMPARE(image.size(), window->image(scale).size());
        QVERIFY(image.width() >= window->pictureSize().width() * scale);
        QVERIFY(image.height() > window->pictureSize().height() * scale);

        const QString reader = QStandardPaths::findExecutable("pdftotext");
        if (reader.isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        QProcess process;
        process.start(reader, {pdf, "-"});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& line : window->lines()) {
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text));
        }
        // The picture's labels are text too.
        QVERIFY2(text.contains("x₂ = 0.5"), qPrintable(text));
    }

    // Копіювати, and Ctrl+C with nothing selected, put the working as text
    // and the picture as an image on the clipboard together.
    void copiesTextAndPicture() {
        form->N13->trigger();
        run(quadratic());
        WorkingWindow* window = form->workingWindow();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window->view(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), window->lines().join('\n'));
        QVERIFY(data->hasImage());
        QVERIFY(data->html().contains("data:image/png;base64,"));

        // With a selection, Ctrl+C copies that alone, as in any text.
        QGuiApplication::clipboard()->clear();
        QTextCursor cursor = window->view()->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        window->view()->setTextCursor(cursor);
        QTest::keyClick(window->view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), window->lines().first().left(1));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

        QGuiApplication::clipboard()->clear();
        window->copyButton()->click();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    // On a dark theme the picture keeps the window's dark background and
    // draws its lines and text light.
    void followsADarkPalette() {
        form->N13->trigger();
        run(quadratic());
        PictureView* view = form->workingWindow()->pictureView();
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QImage image(QSize(480, 320) * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            PictureView::Paint(painter, QRectF(0, 0, 480, 320), view->picture(), dark,
                               view->font());
        }
        QCOMPARE(image.pixelColor(2, 2), QColor(30, 30, 30));
        int light = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor pixel = image.pixelColor(x, y);
                QVERIFY(pixel != QColor(Qt::magenta));
                light += pixel.lightness() > 150 ? 1 : 0;
            }
        }
        QVERIFY(light > 500);
    }

  private:
    static Example quadratic() {
        return {1,
                "RadioGroup1/0",
                {{"Edit4", "2"}, {"Edit5", "-0.6"}, {"Edit6", "-0.2"}},
                "BitBtn4",
                core::Picture::Kind::Plot,
                "у точках −0.2 і 0.5"};
    }

    void run(const Example& example) {
        form->N2->actions()[example.section]->trigger();
        if (!example.item.isEmpty()) {
            const QStringList parts = example.item.split('/');
            auto* group = form->findChild<widgets::TRadioGroup*>(parts[0]);
            QTest::mouseClick(group->item(parts[1].toInt()), Qt::LeftButton);
        }
        for (const auto& [box, text] : example.typed) {
            TypeInto(form->findChild<QWidget*>(box), text);
        }
        QTest::mouseClick(form->findChild<QAbstractButton*>(example.button), Qt::LeftButton);
    }
};

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
