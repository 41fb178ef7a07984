// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as a whole: which screens exist, the player's name, and the
// ways between the screens (start-up, help, about, quitting, the end).

#include "app/endscreen.h"
#include "app/introscreen.h"
#include "app/mainscreen.h"
#include "base/buttonnames.h"
#include "base/runtime.h"
#include "audio/musicform.h"
#include "help/helpscreen.h"
#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/syncworker.h"
#include "loadable/progresslibrary.h"
#include "scores/scorefile.h"
#include "scores/scoresscreen.h"
#include "screens/aboutscreen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace lumo {

// Said once at the start when the program folder cannot be found.
QString FilesNotFoundText();
// Told a child with a screen reader who starts without a clock.
QString ListeningText();

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(Runtime& rt);
    ~Game() override;

    // Program entry: shows the intro; nothing else happens until its timer.
    void start();
    // Run once by the intro's first timer tick.
    void startupSequence();

    // The quit question and what follows it.
    void quit();
    void showEndScreen();

    void openHelpScreen();
    void closeAllHelpScreens();
    void openAboutScreen();
    // "Mijn voortgang"; the exercise waits while it is open. Its window
    // comes from the progress library, loaded the first time.
    void openProgressWindow();
    QWidget* progressWindow() const { return progress_; }
    // The progress library to open it from, in place of the one beside the
    // program (for a test that links the windows).
    void setProgressLibrary(ProgressLibrary* library) { progressLibrary_ = library; }
    void toggleMusic();

    Runtime& runtime() { return rt_; }
    IntroScreen* intro() const { return intro_; }
    MainScreen* mainScreen() const { return main_; }
    EndScreen* endScreen() const { return end_; }
    AboutScreen* aboutScreen() const { return about_; }
    // The top-10 screen; the first call creates it hidden (its load runs).
    ScoresScreen& scoresScreen();
    bool hasScoresScreen() const { return !scores_.isNull(); }
    // The one score file of the run, shared by the main screen and the
    // top-10 screen.
    ScoreFile& scoreFile() { return scoreFile_; }
    // The hidden music form; exists from the start-up sequence on.
    MusicForm* musicForm() const { return music_.get(); }
    // The help screens still open, oldest first.
    QList<HelpScreen*> helpScreens() const;

    // The scale the other screens take: the main screen's, before it
    // exists the one it will have, after it has gone the last it had.
    double screenScale() const;

    // Voorlezen, on or off. May be switched on before the name box, which
    // is then read aloud; the settings panel's box follows.
    bool speechOn() const;
    void setSpeechOn(bool on);

    // The player's name, set once at start-up.
    const QString& playerName() const { return playerName_; }
    void setPlayerName(const QString& name);

    // The history of this account; null when it is not kept this run.
    HistoryStore* history() const { return history_ && history_->isOpen() ? history_.get() : nullptr; }
    // The player as the history knows them (the name as first typed).
    const QString& historyPlayer() const { return historyPlayer_; }
    // The settings panel's choices as the history keeps them per player,
    // and back. A new setting adds one line to each.
    SettingsMap playerSettings() const;
    void applyPlayerSettings(const SettingsMap& settings);

    // The class's server as this computer knows it. By default the
    // machine's and the account's lumo.conf say where it is, and this
    // computer goes by its host name; a test sets a computer of its own
    // before start().
    void setClassServer(const HistoryConfig& config, const QString& machine = QString());
    // Sends the history to the class's server; null without one.
    SyncWorker* syncWorker() const { return sync_.get(); }

private:
    void openHistory();
    // Once a run: the player hears that the history is not kept.
    void historyNotKept();
    void startSync();
    QString machine() const;
    // Once a run, and never over the name box: the server will not have us.
    void serverRefused(ServerStore::Fault fault);
    void watchSeries();
    void connectMainScreen();
    // Voorlezen at the name box: as the computer's last player left it.
    void speechFromLastPlayer();
    // A child with a screen reader needs time to listen: a player without
    // a choice of their own starts without a clock, and hears so once.
    // Whether the timing changed.
    bool timeToListen(const SettingsMap& saved);

    Runtime& rt_;
    QPointer<IntroScreen> intro_;
    QPointer<MainScreen> main_;
    QPointer<EndScreen> end_;
    QPointer<AboutScreen> about_;
    QPointer<ScoresScreen> scores_;
    QPointer<QWidget> progress_;
    ProgressLibrary* progressLibrary_ = nullptr;
    ScoreFile scoreFile_;
    std::unique_ptr<MusicForm> music_;
    QList<QPointer<HelpScreen>> helps_;
    QPointer<HelpScreen> reading_; // the help screen whose text is being read
    quint64 readingText_ = 0;      // and which text that was
    QString playerName_;
    double lastScale_ = 1.0;
    std::unique_ptr<HistoryStore> history_;
    QString historyPlayer_;
    bool historyToldOnce_ = false;
    std::optional<HistoryConfig> classConfig_;
    QString machine_; // as a test names it; else lumo.conf's, or the host name
    std::unique_ptr<SyncWorker> sync_;
    std::optional<ServerStore::Fault> refusal_; // heard before the name was asked
    bool refusalTold_ = false;
    qint64 seriesId_ = 0;
    QDateTime seriesStart_;
    ButtonNames buttonNames_{rt_};
    std::unique_ptr<Timer> listenNotice_;
};

} // namespace lumo
