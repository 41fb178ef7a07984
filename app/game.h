// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as a whole: which windows exist, the player's name, and the
// ways between the windows (start-up, help, about, progress, quitting, the
// end). What is played is kept beside it, in GameHistory; the series itself
// is played on the main screen (app/mainscreen.h).

#include "base/runtime.h"
#include "scores/scorefile.h"
#include "settings/playersettings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace lumo {

class AboutScreen;
class ButtonNames;
class EndScreen;
class GameHistory;
class HelpScreen;
class IntroScreen;
class MainScreen;
class MusicForm;
class ProgressLibrary;
class ScoresScreen;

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
    // "Een ander kind laten spelen", from the adults' place: the series
    // ends as quitting ends it, the top 10 offered included, and the name
    // box asks for the next child, who starts from the game's own settings
    // (their own, if the history has any). The game goes on meanwhile.
    void switchPlayer();
    bool handingOver() const { return handingOver_; }
    void showEndScreen();

    void openHelpScreen();
    void closeAllHelpScreens();
    void openAboutScreen();
    // "Mijn voortgang"; the exercise waits while it is open. Its window
    // comes from the progress library, loaded the first time.
    void openProgressWindow();
    QWidget* progressWindow() const;
    // The progress library to open it from, in place of the one beside the
    // program (for a test that links the windows).
    void setProgressLibrary(ProgressLibrary* library) { progressLibrary_ = library; }
    void toggleMusic();

    Runtime& runtime() { return rt_; }
    IntroScreen* intro() const;
    MainScreen* mainScreen() const;
    EndScreen* endScreen() const;
    AboutScreen* aboutScreen() const;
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
    // is then read aloud; the settings panel's box follows. Only where this
    // computer has a voice.
    bool speechOn() const;
    void setSpeechOn(bool on);

    // The player's settings: the panel edits them, the series reads them,
    // the history keeps them per player.
    PlayerSettings& settings() { return settings_; }

    // The player's name, set once at start-up.
    const QString& playerName() const { return playerName_; }
    void setPlayerName(const QString& name);

    // The history of this account and its sending to the class's server.
    GameHistory& history() { return *history_; }

private:
    void connectMainScreen();
    // The name box and what follows it; a new series also when the
    // player's settings changed nothing.
    void askPlayer(bool newSeries);
    void askNextPlayer();
    // The quit question's top 10: whether it is shown.
    bool offerTopTen();
    // A sentence of the history's, in a box over the main screen.
    void tell(const QString& text);
    // A child with a screen reader needs time to listen: a player without
    // a choice of their own starts without a clock, and hears so once.
    // Whether the timing changed.
    bool timeToListen();

    Runtime& rt_;
    PlayerSettings settings_;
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
    bool handingOver_ = false; // from switchPlayer() until the next name
    std::unique_ptr<GameHistory> history_;
    std::unique_ptr<ButtonNames> buttonNames_;
    std::unique_ptr<Timer> listenNotice_;
};

} // namespace lumo
