// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every child's history on the player's own computer: the players of this
// account with their settings, each series and every checked exercise, in
// one SQLite file (history.sqlite in the player's data folder).
//
// Each store has its own database connection, so several stores (one per
// thread) can use the same file at once; the WAL journal and a busy timeout
// keep two games on one account from losing each other's rows.

#include "history/exerciserecord.h"
#include "settings/playersettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QIODevice;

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
};

class HistoryStore {
public:
    // Why a store is not kept.
    enum class Fault {
        None,
        Directory,   // a folder stands in the file's place
        ReadOnly,    // the file or its folder cannot be written
        Newer,       // written by a newer version of the game
        Damaged,     // damaged and could not be moved aside
        WriteFailed, // a write failed (a full disk, say)
    };

    // The schema this version writes; PRAGMA user_version holds it.
    static constexpr int SchemaVersion = 1;

    // The history file in a data folder.
    static QString fileIn(const QString& dataFolder);

    explicit HistoryStore(QString filePath);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens the file, creating it and its folder when needed, and brings
    // its schema up to date. A damaged file (or one that is no database at
    // all) is renamed aside with the date and a fresh one started. Returns
    // false, with fault() set, when the history cannot be kept.
    bool open();
    bool isOpen() const { return open_; }
    Fault fault() const { return fault_; }
    const QString& filePath() const { return path_; }
    // Where a damaged file went, when open() moved one aside.
    const QString& movedAside() const { return movedAside_; }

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
    QList<DayStats> days(const QString& player);
    // Forgets a player: exercises, series, settings and name.
    bool deletePlayer(const QString& player);

    // Every exercise of every player as CSV for a spreadsheet (UTF-8 with
    // a byte-order mark, ';' between the fields). Returns false with a
    // reason when the file cannot be written.
    bool exportCsv(const QString& file, QString* error = nullptr);
    bool exportCsv(QIODevice& out);

private:
    bool openConnection();
    Fault connect();
    bool migrate(int from);
    bool fail(Fault f);
    bool moveAside();

    QString path_;
    QString connection_;
    bool open_ = false;
    Fault fault_ = Fault::None;
    QString movedAside_;
};

// The CSV header line's fields, in order.
QStringList historyCsvColumns();

// A class's exercises (from its server) as CSV, laid out as
// HistoryStore::exportCsv() lays them out, with two more fields at the end
// of every line: klas;computer.
bool exportClassCsv(const QList<ExerciseRecord>& rows, QIODevice& out);
bool exportClassCsv(const QList<ExerciseRecord>& rows, const QString& file, QString* error = nullptr);

} // namespace lumo
