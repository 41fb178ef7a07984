// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every child's history on the player's own computer: the players of this
// account with their settings, each series and every checked exercise,
// written and read in the history file (historyfile.h opens it and keeps
// its tables up to date; historycsv.h exports it).

#include "history/exerciserecord.h"
#include "history/historyfile.h"
#include "settings/playersettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace lumo {

// One line of the overview for parents and teachers.
struct PlayerOverview {
    QString name;
    QDateTime lastPlayed;
    int exercises = 0;
    int fullyRight = 0;
    int longestRight = 0; // the most figures of an exercise fully right
};

// What one player did on one day.
struct DayStats {
    QDate day;
    int exercises = 0;
    int fullyRight = 0;
    int longestRight = 0; // 0 when nothing was fully right that day
    int rightPositions = 0;
    int positions = 0;       // figures asked, summed over the exercises
    int automaticLength = 0; // the longest row "vanzelf" gave; 0 when not played so that day
    int secondsPlayed = 0;   // the time played, as PlayTime counts it
};

// The time a child played on one day, from their exercises taken in the
// order they were checked: from one check to the next, unless that is more
// than PauseSeconds (a pause, not counted), and for the first exercise after
// a pause (or of the day) the seconds it took to choose, all that is known
// of it. Times are seconds since midnight, as the clock on the wall said.
class PlayTime {
public:
    static constexpr int PauseSeconds = 5 * 60;
    void add(int secondOfDay, int secondsUsed)
    {
        const int gap = secondOfDay - last_;
        seconds_ += last_ >= 0 && gap >= 0 && gap <= PauseSeconds ? gap : std::max(0, secondsUsed);
        last_ = secondOfDay;
    }
    int seconds() const { return seconds_; }

private:
    int last_ = -1;
    int seconds_ = 0;
};

class HistoryStore {
public:
    using Fault = HistoryFile::Fault;
    static constexpr int SchemaVersion = HistoryFile::SchemaVersion;

    // The history file in a data folder.
    static QString fileIn(const QString& dataFolder) { return HistoryFile::fileIn(dataFolder); }

    explicit HistoryStore(QString filePath) : file_(std::move(filePath)) {}
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens the file (see HistoryFile::open()): false, with fault() set,
    // when the history cannot be kept.
    bool open() { return file_.open(); }
    bool isOpen() const { return file_.isOpen(); }
    // Whether what is played is kept: false for a history that can only
    // be read (fault() ReadOnly).
    bool isWritable() const { return file_.isWritable(); }
    // A second connection to a history another store has opened: see
    // HistoryFile::attach().
    bool attach() { return file_.attach(); }
    // Whether the last write failed only because another connection held
    // the file's write lock: it may be tried again.
    bool wasBusy() const { return file_.wasBusy(); }
    void clearBusy() { file_.clearBusy(); }
    void setBusyTimeout(int ms) { file_.setBusyTimeout(ms); }
    Fault fault() const { return file_.fault(); }
    const QString& filePath() const { return file_.path(); }
    // Where a damaged file went, when open() moved one aside.
    const QString& movedAside() const { return file_.movedAside(); }
    const HistoryFile& file() const { return file_; }

    // The player of a typed name: the name compared trimmed and without
    // regard to case, kept as first typed. remember() also marks the player
    // as the one who played last; it returns the name as kept, or the empty
    // text when nothing could be written.
    QString remember(const QString& typed, const QDateTime& when);
    QString knownName(const QString& typed);
    // The players, the one who played last first.
    QStringList players();
    QString lastPlayer();

    // A player's own settings; an unknown player has none.
    SettingsMap settings(const QString& player);
    bool setSettings(const QString& player, const SettingsMap& settings);

    // A series: its start with the settings it is played with, its end.
    // startSeries returns its id, 0 when it could not be written.
    qint64 startSeries(const QString& player, const QDateTime& start, const SettingsMap& settings);
    bool endSeries(qint64 seriesId, const QDateTime& end);

    // One checked exercise, in one transaction of its own.
    bool record(const ExerciseRecord& exercise, qint64 seriesId = 0);
    // Every exercise, the oldest first (of one player, when given).
    QList<ExerciseRecord> exercises(const QString& player = QString());

    QList<PlayerOverview> overview();
    // The days a player played, the oldest first; from `from` on when given.
    QList<DayStats> days(const QString& player, const QDate& from = QDate());
    // Forgets a player: exercises, series, settings and name.
    bool deletePlayer(const QString& player);

private:
    HistoryFile file_;
};

} // namespace lumo
