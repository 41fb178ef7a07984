// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file itself (history.sqlite in the player's data folder):
// opening it on a connection of its own, setting a damaged file aside, and
// bringing its tables up to date. What is written and read in it is
// HistoryStore's; the CSV export is historycsv's.
//
// Each file object has its own database connection, so several (one per
// thread) can use the same file at once; the WAL journal and a busy timeout
// keep two games on one account from losing each other's rows. Every write
// takes the file's write lock at its start (BEGIN IMMEDIATE): one that
// would wait past the busy timeout fails at once and says so (wasBusy()),
// and the caller may try again later.
//
// The file is marked as Lumo's (SQLite's application_id). A file that is
// another program's database, by its mark or by tables that are not Lumo's
// (a link to it, say), is looked at and never written; so is a file of a
// newer Lumo, whose version is read before anything else is done with it.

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
        Foreign,     // another program's database: left as it is
    };

    // "Lumo" in SQLite's application_id.
    static constexpr qint32 ApplicationId = 0x4C756D6F;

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
    // false, with fault() set, when the history cannot be kept. A history
    // this user may read but not write (its file or its folder) is opened
    // to be read: open() is true, fault() ReadOnly and isWritable() false.
    bool open();
    bool isOpen() const { return open_; }
    bool isWritable() const { return open_ && !readOnly_; }

    // A second connection to a file another HistoryFile has opened (and so
    // checked and brought up to date), for a writer on another thread.
    bool attach();

    // Starts a write transaction holding the write lock (BEGIN IMMEDIATE).
    // False when the file is busy past the busy timeout (wasBusy()) or
    // cannot be written.
    bool beginWrite();
    // Whether the last beginWrite() failed because another connection held
    // the write lock.
    bool wasBusy() const { return busy_; }
    void clearBusy() { busy_ = false; }
    // How long a write waits for another connection's lock (BusyTimeoutMs
    // at first).
    static constexpr int BusyTimeoutMs = 5000;
    void setBusyTimeout(int ms);
    Fault fault() const { return fault_; }
    const QString& path() const { return path_; }
    // Where a damaged file went, when open() moved one aside.
    const QString& movedAside() const { return movedAside_; }

    // The open connection, for the store's writes and queries.
    QSqlDatabase database() const;

private:
    bool openConnection();
    Fault inspect(int* version);
    bool openReadOnly();
    Fault connect();
    Fault migrate();
    bool fail(Fault f);
    bool moveAside();
    void closeConnection();

    QString path_;
    QString connection_;
    bool open_ = false;
    bool readOnly_ = false;
    bool busy_ = false;
    Fault fault_ = Fault::None;
    QString movedAside_;
};

} // namespace lumo
