// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/game.h"
#include "base/heap.h"
#include "base/language.h"
#include "base/qtruntime.h"
#include "screens/programicon.h"
#include "audio/sdlaudio.h"
#include "audio/speech.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTextStream>

int main(int argc, char* argv[])
{
    lumo::keepLargeBlocksApart();
    if (argc > 1 && qstrcmp(argv[1], "--report") == 0) {
        // The report is drawn, with fonts, but shown nowhere: no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("lumo"));
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lumo::runCommandLine(QCoreApplication::arguments(), lumo::Runtime::userDataFolder(), out, err);
    }
    if (argc > 1) {
        // Options are answered without a window (and without a display).
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("lumo"));
        // The command line speaks Dutch, dates and numbers too, whatever the
        // computer's own language.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return lumo::runCommandLine(QCoreApplication::arguments(), lumo::Runtime::userDataFolder(), out, err);
    }

    QApplication app(argc, argv);
    // The game ends only through its end screen. The top-10 screen is a tool
    // window, which Qt would not count as a window left open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The per-user score table lives under this name (~/.local/share/lumo).
    QApplication::setApplicationName(QStringLiteral("lumo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.lumo"));
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));

    lumo::QtRuntime runtime(lumo::makeEffectPlayer(), lumo::makeMusicPlayer(), lumo::makeSpeaker());
    lumo::Game game(runtime);
    game.start();

    // What the intro can do without comes once it is on its way to the
    // screen. The window icon (the first picture read loads Qt's image
    // plugins) reaches the intro too, a moment after it is shown.
    QApplication::setWindowIcon(lumo::programIcon());
    // The boxes' own buttons in Dutch ("Ja", "Nee", "Annuleren"), whatever
    // the computer's language; the first box comes seconds later. The name
    // box then speaks the last player's language, and each player their own.
    lumo::useLanguage(lumo::Language::Nederlands);
    return app.exec();
}
