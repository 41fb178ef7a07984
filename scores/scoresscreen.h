// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-10 screen frmScores1: the ten rows of the score table in a list
// that only shows, and "Sluiten", which leads on to the end screen.

#include "scores/scorefile.h"
#include "scores/scoretable.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace lumo {

class TwipsLayout;

class ScoresScreen : public QWidget {
    Q_OBJECT
public:
    // Runs the screen's load: caption, then FillTopTenList from the file.
    // The screen stays hidden until showCentred(). The file is the game's
    // one ScoreFile and must outlive the screen.
    explicit ScoresScreen(const ScoreFile& file, QWidget* parent = nullptr);
    ScoresScreen(ScoreFile&&, QWidget* = nullptr) = delete;

    QListWidget* lstScores() const { return lstScores_; }
    QPushButton* cmdSluiten() const { return cmdSluiten_; }
    const ScoreTable& table() const { return table_; }

    // Reads the file into the screen's own table and shows its ten rows.
    void FillTopTenList();
    // Replaces the rows (the main screen's LoadScoreList fills them).
    void setRows(const QStringList& rows);
    // Shows the main screen's table, read and written after a check.
    void setTable(const ScoreTable& table);
    // The player of the series being played and their running score: the
    // row that holds it tells a reader so ("dat ben jij").
    void setPlayer(const QString& name, double score);
    // The place of that row, 0 when it is not in the table.
    int playerPlace() const;
    // What a reader hears when the screen opens: the player's place, then
    // the places taken, each a sentence ("3. Robin, 130 punten.").
    QString heardRows() const;

    // The screen is drawn at the scale of the screen it follows; its window
    // takes the design's size at that scale.
    void setScale(double s);
    double scale() const;

    void showCentred();

Q_SIGNALS:
    // "Sluiten" pressed, by click or Enter: the end screen comes next, and
    // whoever shows it closes this screen.
    void sluitenClicked();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdSluitenClick();

    // The ten rows as the table holds them, each its own item for a reader.
    void showTable();

    const ScoreFile& file_;
    ScoreTable table_{};
    QString player_;
    double playerScore_ = 0;
    QListWidget* lstScores_ = nullptr;
    QPushButton* cmdSluiten_ = nullptr;
    TwipsLayout* layout_ = nullptr;
    bool sluitenDone_ = false;
};

} // namespace lumo
