// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file itself (history.sqlite in the player's data folder):
// opening it on a connection of its own, setting a damaged file aside, and
// bringing its tables up to date. What is written and read in it is
// HistoryStore's; the CSV export is historycsv's.
//
// Each file object has its own database connection, so several (one per
// thread) can use the same file at once; the WAL journal and a busy timeout
// keep two games on one account from losing each other's rows.

#include <QSqlDatabase>
#include <QString>

namespace lumo {

class HistoryFile {
public:
    // Why a history is not kept.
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

    explicit HistoryFile(QString path);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // Opens the file, creating it and its folder when needed, and brings
    // its schema up to date. A damaged file (or one that is no database at
    // all) is renamed aside with the date and a fresh one started. Returns
    // false, with fault() set, when the history cannot be kept.
    bool open();
    bool isOpen() const { return open_; }
    Fault fault() const { return fault_; }
    const QString& path() const { return path_; }
    // Where a damaged file went, when open() moved one aside.
    const QString& movedAside() const { return movedAside_; }

    // The open connection, for the store's writes and queries.
    QSqlDatabase database() const;

private:
    bool openConnection();
    Fault connect();
    bool migrate(int from);
    bool fail(Fault f);
    bool moveAside();
    void closeConnection();

    QString path_;
    QString connection_;
    bool open_ = false;
    Fault fault_ = Fault::None;
    QString movedAside_;
};

} // namespace lumo
