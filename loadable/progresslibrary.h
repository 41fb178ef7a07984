// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game knows of the progress library: the windows that show a
// player's history ("Mijn voortgang", and what parents and teachers see)
// live in a library of their own, plugins/lumo-progress.so in the program's
// folder, loaded the first time one of them opens. The program does not link it,
// nor Qt Charts, which only those windows need: the first window and the
// name box stay as light as they were before the history had windows.
//
// The library calls back into the program that loaded it (the history,
// the runtime, the shared widgets): the program exports its symbols, and
// the library links none of the game's own code (progress/CMakeLists.txt).
// A test may link the windows directly and hand the game their library
// (Game::setProgressLibrary).

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace lumo {

class HistoryConfig;
class HistoryStore;
class Runtime;
class SyncWorker;

// The caption of "Mijn voortgang", also the title of its messages.
inline QString progressTitle()
{
    return QCoreApplication::translate("lumo::ProgressWindow", "  LUMO  -  VOORTGANG.");
}

// What a window of the library is opened with.
struct ProgressContext {
    Runtime& rt;
    HistoryStore& store;
    QString player; // as the history knows them
    double scale = 1.0;
    // The class server's sender, whose reports the window shows; null
    // without a class server.
    SyncWorker* sync = nullptr;
    // Called when the window closes.
    std::function<void()> closed;
    // The pictures' names by figure number, for the CSV (Beeld/namen.txt).
    QStringList pictureNames = {};
    // "Een ander kind laten spelen": the game ends the series as quitting
    // would (the top-10 offer included) and opens the name box for the
    // next child, without quitting. The window closes itself first; null
    // where there is no game to hand over (a test, a report).
    std::function<void()> switchPlayer = {};
    // Lives as long as the game: what must outlast one window (the PIN's
    // wrong tries and wait) is kept under it. Null: under the window.
    QObject* keeper = nullptr;
    // The class server's settings, for "Verbinding testen"; null without one.
    const HistoryConfig* classConfig = nullptr;
};

class ProgressLibrary {
public:
    // Raised with every change to this class that a library built before
    // it would not understand; a library of another version is not used.
    static constexpr int InterfaceVersion = 2;

    virtual ~ProgressLibrary() = default;

    // "Mijn voortgang" for the context's player, not yet shown. It deletes
    // itself when it is closed, as every top-level window of the game does.
    virtual QWidget* makeProgressWindow(const ProgressContext& context) = 0;

    // The report of one player (as the history knows them), or of every
    // player when `player` is empty, as a PDF in `file`, without a window:
    // the empty text when written, else why not, in Dutch.
    virtual QString writeReport(HistoryStore& store, const QString& player, const QString& file) = 0;
};

// The file, under the program's folder (in a folder of its own: a library
// straight in /usr/lib/lumo would have the package run ldconfig for it),
// and its one entry point:
//   extern "C" lumo::ProgressLibrary* lumo_progress_library(int interfaceVersion);
// which gives null for another interface version.
inline constexpr const char* ProgressLibraryFile = "plugins/lumo-progress.so";
inline constexpr const char* ProgressLibraryEntry = "lumo_progress_library";
using ProgressLibraryEntryFunction = ProgressLibrary*(int interfaceVersion);

// The library under `folder` (the program's own), loaded once and kept for the
// rest of the run; null when it cannot be used, with the reason, for the
// terminal, in `why`.
ProgressLibrary* loadProgressLibrary(const QString& folder, QString* why);

} // namespace lumo
