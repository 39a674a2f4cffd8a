// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the program's start-up is held to: the bare Qt window with
// what the program's own window shows before any section, a menu bar, a
// heading and a strip of seven tabs, and nothing behind them. What the
// program takes beyond this is what its sections cost.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Вихід"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Довідка"));
    help->addAction(QStringLiteral("Про програму"));

    QWidget client;
    QVBoxLayout layout(&client);
    QLabel heading(QStringLiteral("Числовир"));
    QFont large = heading.font();
    large.setPixelSize(32);
    large.setBold(true);
    heading.setFont(large);
    layout.addWidget(&heading);
    QTabBar tabs;
    for (const char* caption :
         {"Калькулятор", "Квадратні рівняння", "Лінійні рівняння", "Системи рівнянь",
          "НСД і НСК чисел", "Скорочення дробів", "Дії з дробами"}) {
        tabs.addTab(QString::fromUtf8(caption));
    }
    layout.addWidget(&tabs);
    layout.addStretch();
    window.setCentralWidget(&client);
    window.resize(680, 480);
    window.show();
    return application.exec();
}
