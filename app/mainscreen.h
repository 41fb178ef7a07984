#pragma once
// The main screen: the play area with its background picture, the controls
// of one exercise, the menu bar and the state of the current series. The
// exercise routines live in exercise/, the score routines in scores/.

#include "runtime.h"
#include "scores/scoretable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumo {

class Game;
class Picture;
class Shape;
class SettingsPanel;
class MusicChooser;

class MainScreen : public QWidget {
    Q_OBJECT
public:
    explicit MainScreen(Game& game, QWidget* parent = nullptr);
    ~MainScreen() override;

    // The load routine: starts a new series.
    void Load();
    // Hides every control of an exercise.
    void ResetRoundDisplay();

    // One exercise (exercise/).
    void cmdStarten_Click();
    void LayoutTaskFrames();
    void StartMemorizePhase();
    void DrawTask();
    void LoadTaskPictures();
    void tmrTijd_Timer();
    void cmdStarten2_Click();
    void StartChoicePhase();
    void FillChoiceGrid();
    void LoadChoicePictures();
    void imgKiezen_Click(int index);
    void tmrTijd2_Timer();
    void cmdControleer_Click();
    void cmdOpnieuw_Click();

    // The top-10 table (scores/).
    void LoadScoreList();
    void InsertScore();
    void SaveScoreList();

    // The menu bar and the settings panel.
    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void imgHelp_Click();
    void imgInstellen_Click();
    void imgSluiten_Click();
    void cmdInstellen_Click();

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

    SettingsPanel& settings() { return *settings_; }
    Timer& tmrTitel() { return *tmrTitel_; }
    Timer& tmrTijd() { return *tmrTijd_; }
    Timer& tmrTijd2() { return *tmrTijd2_; }

    // The figure count chosen in the settings, read afresh at every use.
    int selectedFigures() const;

    // State of the series.
    QString TitleText;
    int BackgroundNumber = 0;
    int Level = 1;
    int Score = 0;
    int ExercisesDone = 0;
    QString txtAantalOef = QStringLiteral("10");
    QByteArray GoodSound;
    QByteArray WrongSound;
    int ClickCount = 0;
    int MemorizeSeconds = 0;
    int ChoiceSeconds = 0;

    // Working fields of the exercise.
    std::array<QString, 5> txtOpdracht;
    std::array<QString, 25> txtKiezen;
    std::array<QString, 5> txtAntwoord;
    QString txtControle;
    QString txtJuist;
    QString txtBonus;
    QStringList lstGetallen;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildPlayArea();
    void buildMenuBar();
    QString figurePath(const QString& figure) const;

    Game& game_;
    Runtime& rt_;
    bool quitting_ = false;

public:
    // Controls, named as on screen.
    Picture* img01 = nullptr;
    Picture* img02 = nullptr;
    QPushButton* cmdStarten = nullptr;
    QLabel* lblOpdracht2 = nullptr;
    QLabel* lblOpdracht = nullptr;
    QWidget* fraOpdracht = nullptr;
    Shape* shpOpdracht = nullptr;
    std::array<Picture*, 5> imgOpdracht{};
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
    std::array<Picture*, 5> imgAntwoord{};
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
    Picture* imgSluiten = nullptr;

private:
    std::unique_ptr<Timer> tmrTitel_;
    std::unique_ptr<Timer> tmrTijd_;
    std::unique_ptr<Timer> tmrTijd2_;
    SettingsPanel* settings_ = nullptr;
    MusicChooser* chooser_ = nullptr;
    ScoreTable scoreTable_{};
    // The player has been told that the scores cannot be kept: once a run.
    bool scoresNotKeptTold_ = false;
};

} // namespace lumo
