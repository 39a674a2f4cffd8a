// SPDX-License-Identifier: GPL-3.0-or-later
// «Варіанти…» in the Файл menu opens the dialog, whose choice is the command
// line's default until the teacher changes it; typed with the keyboard, it
// saves the variants and their key as a PDF, the same set number the same
// bytes; a choice that cannot be made or a file that cannot be written is
// said in a sentence and leaves no file.

#include "gui_test.h"
#include "window/variants_dialog.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using window::VariantsDialog;

namespace {

// Opens the variants dialog from the menu, checks the choice it offers and the choice typed into
// it, and has it save PDF files in a temporary folder. The outcome of a save is a text: empty when
// the file was written, otherwise the sentence explaining why not. The helper here reads a file
// whole for comparison and gives an empty array if it cannot be opened, so a test checks for the
// PDF header before it compares two files.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class VariantsTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void opensFromTheMenuWithTheDefaults() {
        form->variantsItem()->trigger();
        VariantsDialog* dialog = form->variantsDialog();
        QVERIFY(dialog);
        // Keeps processing events until the dialog is visible or the time runs out, as a window
        // may appear only after the trigger has returned.
        QTRY_VERIFY(dialog->isVisible());
        const core::VariantsChoice chosen = dialog->choice();
        const core::VariantsChoice defaults = core::DefaultVariantsChoice();
        // The sizes are compared before the loop because it indexes both lists with the same
        // counter.
        QCOMPARE(chosen.kinds.size(), defaults.kinds.size());
        for (std::size_t i = 0; i < chosen.kinds.size(); ++i) {
            QCOMPARE(chosen.kinds[i].task, defaults.kinds[i].task);
        }
        QCOMPARE(chosen.levels.size(), defaults.levels.size());
        for (std::size_t i = 0; i < chosen.levels.size(); ++i) {
            QCOMPARE(chosen.levels[i].count, defaults.levels[i].count);
            QCOMPARE(chosen.levels[i].halfPoints, defaults.levels[i].halfPoints);
        }
        QCOMPARE(chosen.variants, defaults.variants);
    }

    void savesWhatIsTyped() {
        form->variantsItem()->trigger();
        VariantsDialog* dialog = form->variantsDialog();
        QTRY_VERIFY(dialog->isVisible());
        dialog->classBox()->setText(QString::fromUtf8("8-Б"));
        TypeInto(dialog->dateBox(), "12.01.2027");
        TypeInto(dialog->variantsBox(), "3");
        TypeInto(dialog->setBox(), "17");
        // Levels count from 0, so box 3 belongs to the fourth and last level, the one read back
        // through levels.back() below.
        TypeInto(dialog->countBox(3), "2");
        const core::VariantsChoice chosen = dialog->choice();
        QCOMPARE(chosen.className, std::string("8-Б"));
        QCOMPARE(chosen.date, std::string("12.01.2027"));
        QCOMPARE(chosen.variants, std::size_t{3});
        QCOMPARE(chosen.set, std::uint64_t{17});
        QCOMPARE(chosen.levels.back().count, std::size_t{2});

        QTemporaryDir folder;
        const QString first = folder.filePath("варіанти.pdf");
        const QString second = folder.filePath("ще раз.pdf");
        QCOMPARE(dialog->saveTo(first), QString());
        QCOMPARE(dialog->saveTo(second), QString());
        const QByteArray pdf = Bytes(first);
        QVERIFY(pdf.startsWith("%PDF-"));
        // The two files differ in name only, so nothing that changes between saves, such as the
        // time, may enter the bytes.
        QCOMPARE(Bytes(second), pdf);
        // With only the set number changed from 17 to 18, saving over the second file must give
        // other bytes.
        TypeInto(dialog->setBox(), "18");
        QCOMPARE(dialog->saveTo(second), QString());
        QVERIFY(Bytes(second) != pdf);
    }

    // Removes one obstacle at a time, so each refusal has a single cause: no tasks at any level,
    // then no kinds, then a folder that does not exist.
    void saysWhyItCannotSave() {
        form->variantsItem()->trigger();
        VariantsDialog* dialog = form->variantsDialog();
        QTemporaryDir folder;
        const QString path = folder.filePath("test.pdf");
        for (int level = 0; level < 4; ++level) {
            TypeInto(dialog->countBox(level), "0");
        }
        QCOMPARE(dialog->saveTo(path),
                 QString::fromUtf8("Виберіть хоча б одне завдання на якомусь рівні."));
        TypeInto(dialog->countBox(0), "2");
        for (int i = 0; i < dialog->kindList()->count(); ++i) {
            dialog->kindList()->item(i)->setCheckState(Qt::Unchecked);
        }
        QCOMPARE(dialog->saveTo(path),
                 QString::fromUtf8("Не вибрано жодного розділу для завдань."));
        dialog->kindList()->item(0)->setCheckState(Qt::Checked);
        // Only the beginning of the sentence is compared, leaving the rest of it open.
        QVERIFY(dialog->saveTo(folder.filePath("no such folder/test.pdf"))
                    .startsWith(QString::fromUtf8("Не вдалося записати файл")));
        // Both refusals above were given this path, and neither may leave a file there.
        QVERIFY(!QFile::exists(path));
        // The same choice now succeeds, which shows that only the missing folder stood in the way
        // before.
        QCOMPARE(dialog->saveTo(path), QString());
        QVERIFY(QFile::exists(path));
    }
};

QTEST_MAIN(VariantsTest)
#include "tst_variants.moc"
