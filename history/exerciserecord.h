// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One checked exercise as the history keeps it, on the player's own
// computer (SQLite) and, where a school configures one, on the class's
// server (PostgreSQL). Both stores hold it in a table `exercises` with
// these columns; the local one adds `sent` (0 until the server has it)
// and `series_id`:
//
//   uuid TEXT UNIQUE, player TEXT, played_at TEXT ('yyyy-MM-ddTHH:mm:ss',
//   local time), figures INTEGER, task TEXT, answer TEXT (figure numbers
//   joined by single blanks; an empty answer slot is '-'),
//   right_positions INTEGER, fully_right INTEGER (0 or 1), points INTEGER,
//   time_bonus INTEGER, seconds_used INTEGER, timing TEXT, level_mode TEXT,
//   machine TEXT, class_name TEXT

#include <QDateTime>
#include <QList>
#include <QString>

namespace lumo {

struct ExerciseRecord {
    QString uuid;   // without braces; unique across every computer
    QString player; // the name as the player first typed it
    QDateTime playedAt;
    int figures = 0;
    QList<int> task;   // figure numbers, in order
    QList<int> answer; // -1 where no figure was picked
    int rightPositions = 0;
    bool fullyRight = false;
    int points = 0;
    int timeBonus = 0;
    int secondsUsed = 0;
    QString timing = QStringLiteral("gewoon");     // "gewoon", "meer tijd", "geen tijd"
    QString levelMode = QStringLiteral("gekozen"); // "gekozen" or "vanzelf"
    QString machine;
    QString className;
};

} // namespace lumo
