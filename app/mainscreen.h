// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen: the play area with its background picture, the controls
// of one exercise and the menu bar. It shows the series it owns (exercise/)
// and keeps the scrolling title and the menu's routines. What goes beyond
// this screen (help, about, music, quitting, the top 10) it only reports by
// its signals; the game decides.

#include "base/runtime.h"
#include "exercise/figurenames.h"
#include "exercise/series.h"
#include "exercise/seriesform.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumo {

class MusicForm;
class Picture;
class PlayerSettings;
class ScoreFile;
class Shape;
class SettingsPanel;
class MusicChooser;
class TwipsLayout;

class MainScreen : public QWidget, private SeriesForm {
    Q_OBJECT
public:
    // The controls, named as on screen (their objectNames are the same).
    struct Controls {
        Picture* img01 = nullptr;
        Picture* img02 = nullptr;
        QPushButton* cmdStarten = nullptr;
        QLabel* lblOpdracht2 = nullptr;
        QLabel* lblOpdracht = nullptr;
        QWidget* fraOpdracht = nullptr;
        Shape* shpOpdracht = nullptr;
        std::array<Picture*, MaxFigures> imgOpdracht{};
        QLabel* lblTijd = nullptr;
        QPushButton* cmdStarten2 = nullptr;
        QPushButton* cmdOpnieuw = nullptr;
        QLabel* lblOpdracht3 = nullptr;
        QProgressBar* prgBar1 = nullptr;
        QLabel* lblTijd2 = nullptr;
        QWidget* fraKiezen = nullptr;
        Shape* shpKiezen = nullptr;
        std::array<Picture*, 25> imgKiezen{};
        QWidget* fraAntwoord = nullptr;
        Shape* shpAntwoord = nullptr;
        std::array<Picture*, MaxFigures> imgAntwoord{};
        QPushButton* cmdControleer = nullptr;
        Picture* imgControle = nullptr;
        QLabel* lbl1 = nullptr;
        QLabel* lblScore = nullptr;
        QLabel* lbl2 = nullptr;
        QLabel* lblMaxScore = nullptr;
        Picture* imgGoed = nullptr;
        Picture* imgFout = nullptr;
        Shape* shp1 = nullptr;
        Picture* imgInfo = nullptr;
        Picture* imgMuziek = nullptr;
        Picture* imgMuziek2 = nullptr;
        Picture* imgHelp = nullptr;
        Picture* imgInstellen = nullptr;
        Picture* imgVoortgang = nullptr;
        Picture* imgSluiten = nullptr;
    };

    // How far the outlines of the rows (10 pixels) and of the grid (8) lie
    // outside their frames, in twips: the pictures stand only 120 twips in
    // from the frame's edge, and an outline laid over the frame would cover
    // their edges. Outside, it leaves them a pixel or more at any scale.
    static constexpr int RowOutlineTw = 60;
    static constexpr int GridOutlineTw = 30;

    // The runtime, the score file and the player's settings must outlive
    // the screen; without a music form there is no tune chooser.
    MainScreen(Runtime& rt, ScoreFile& scoreFile, MusicForm* music, PlayerSettings& settings,
               QWidget* parent = nullptr);
    ~MainScreen() override;

    const Controls& ui() const { return ui_; }
    Series& series() { return series_; }
    const Series& series() const { return series_; }
    SettingsPanel& settingsPanel() { return *settings_; }
    const Timer& tmrTitel() const { return *tmrTitel_; }
    // The play area's scale and place in the window.
    const TwipsLayout& layout() const { return *layout_; }

    // The load routine: the title starts scrolling afresh and a new series
    // begins.
    void Load();

    // The menu bar and the settings panel.
    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    // The music picture and the tune chooser show whether, and which, music
    // plays.
    void showMusicState();
    void imgHelp_Click();
    void imgInstellen_Click();
    void imgVoortgang_Click();
    void imgSluiten_Click();
    void cmdInstellen_Click();

    // One step of the scrolling title.
    void tmrTitel_Timer();
    // A click where no control lies.
    void Background_Click();
    // Whether a click at this point of the screen is a click on its
    // background: where no control lies, or on the menu bar's shape, an
    // outline or one of the two lines.
    bool isBackgroundAt(QPoint p) const;

    // Asked by the window manager to close (Alt+F4): leaves through the
    // quit question, as the quit picture does.
    void closeFromQuit();

    // Holds the exercise while something else has the child's attention.
    void holdExercise(Series::Hold why, bool held);
    // Who keeps the history hears of every series and checked exercise.
    void setSeriesEvents(SeriesEvents events) { series_.setEvents(std::move(events)); }

    // The player's name the series writes into the top 10.
    void setPlayerName(const QString& name) override;

    // On request, for a child who cannot see the screen (Ctrl+T, Ctrl+P):
    // the time left, and the score with the exercise.
    void tellTime();
    void tellScore();
    // The menu's own key (F10): the keyboard goes to the first menu
    // picture, also during an exercise.
    void focusMenu();
    // Tells a screen reader, wherever the focus is.
    void tellReader(const QString& text);

Q_SIGNALS:
    // The menu bar: the about screen, music on or off, help, quitting (also
    // asked by the window manager's close).
    void aboutRequested();
    void musicToggleRequested();
    void helpRequested();
    void progressRequested();
    void quitRequested();
    // A click where no control lies (or Escape with nothing open).
    void backgroundClicked();
    // The ten rows of the top 10 after every check.
    void topTenChanged(const QStringList& rows);
    // The series gave the nameless player a name.
    void playerNameChanged(const QString& name);

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildPlayArea();
    void buildMenuBar();
    QString figurePath(const QString& figure) const;
    int lineWidth() const;

    // Says the Dutch name of the figure in grid picture k, when it shows one.
    void speakFigure(int k);

    // The keyboard and a screen reader: the Tab order, the pictures that
    // are buttons, and a name for every picture and counter.
    void setUpKeysAndNames();
    // The names of the pictures and rows that never change in a series.
    void showNames();
    // Every caption, tip and name that does not follow the series, in the
    // language used now: at the start and after the language changed.
    void showTexts();
    QString figureName(const QString& figure) const;
    // The answer row's name: what has been picked so far.
    void showAnswerName();
    // The grid is one stop for Tab: the picture that last had the focus.
    // The arrows move over the grid, stopping at its edges.
    void focusGridPicture(int k);
    void makeGridTabStop(int k);
    int gridIndexOf(const QObject* o) const;
    // The big button of the phase, pressed by Return when the focus is on
    // nothing that takes Return itself.
    QPushButton* phaseButton() const;
    // A letter typed on the grid: the next picture whose name starts with
    // it, after the one with the focus, round the grid.
    void typeAhead(const QString& letter, int from);
    std::array<Picture*, 7> menuPictures() const;
    bool exerciseRuns() const;
    // Clears the focus when it is on (or in) one of these, about to hide.
    void releaseFocus(std::initializer_list<QWidget*> going);
    // A message for a screen reader, and for voorlezen when `speak`.
    void notice(const QString& name, const QString& text, bool speak);

    // SeriesForm: how the series shows itself here.
    QString playerName() const override;
    void showBackground(int number) override;
    void ResetRoundDisplay() override;
    void showLevel(const LevelInfo& level) override;
    void showStartButton(bool shown) override;
    void showTaskFrames(const LevelInfo& level) override;
    void placeMemorizeCountdown(int leftTw, int topTw) override;
    void showTask(const std::array<QString, MaxFigures>& figures) override;
    void showMemorizeCountdown(int seconds) override;
    void hideMemorizeCountdown() override;
    void showChoicePhase() override;
    void showGrid(const std::array<QString, 25>& figures) override;
    void showChoiceCountdown(int seconds) override;
    void tellTimeLeft(int seconds) override;
    void showTimeBar(int value) override;
    void showAnswer(int slot, int gridIndex) override;
    void showCheck() override;
    void showMark(bool right) override;
    void showMessage(const QString& title, const QString& text) override;
    void showScore(int score) override;
    void showExercisesDone(int count) override;
    void showSeriesEnd() override;
    void showTopTen(const QStringList& rows) override;

    Runtime& rt_;
    Controls ui_;
    TwipsLayout* layout_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    MusicChooser* chooser_ = nullptr;
    std::unique_ptr<Timer> tmrTitel_;
    // How long the mouse rests on a grid picture before its name is said.
    static constexpr int HoverMs = 500;
    std::unique_ptr<Timer> hoverTimer_;
    int hovered_ = -1; // the grid picture under the mouse
    FigureNames figureNames_;
    int gridTabStop_ = 0;
    // Figures in the rows of this exercise, and answer slots filled.
    int rowFigures_ = 3;
    int answersShown_ = 0;
    QString titleText_;
    QString playerName_;
    bool quitting_ = false;
    // "De tijd is om." has just been said: the check's message waits for it.
    bool timeUpSaid_ = false;
    // The game itself puts the focus on the grid: voorlezen says no name.
    bool quietFocus_ = false;
    Series series_;
};

} // namespace lumo
