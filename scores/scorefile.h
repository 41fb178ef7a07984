// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that carries the top-10 table from one check to the next and
// from one run to the next: Data/scores1.dat under the program folder.
// One ScoreFile serves the whole run: the main screen and the top-10
// screen share it, so a table that could not be saved is still shown.

#include "scores/scoretable.h"

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace lumo {

class ScoreFile {
public:
    explicit ScoreFile(QString programFolder);
    ~ScoreFile();
    ScoreFile(const ScoreFile&) = delete;
    ScoreFile& operator=(const ScoreFile&) = delete;

    // <programFolder>/Data/scores1.dat, the table shipped with the game.
    QString path() const;
    // scores1.dat in the player's own data folder: where the table lives
    // when the program folder cannot be written (an installed game).
    QString userPath() const;
    // Where the next save goes: path() or userPath().
    QString savePath() const;

    // Reads the records into places 1, 2, ...; places after the last record
    // read keep their values. A missing or unreadable file, or anything but
    // a regular file (a symbolic link too), reads no record. After a failed
    // save the table that could not be saved is read instead, for the rest
    // of the run; should another run have saved meanwhile, that run's table
    // is read with this run's unsaved entries offered to it.
    void read(ScoreTable& table) const;

    // Replaces the file with the table, or leaves the old file whole when
    // that fails; a program folder that cannot be written sends the table
    // to userPath(). Only a regular file is ever replaced, never through a
    // symbolic link. The file is read again first: when another run has
    // saved since this run last read it, only the entries this run has not
    // yet written are offered to the file's table, so nothing the other run
    // wrote is lost and nothing of this run enters twice. Returns the path
    // written, or the empty text when nothing could be; then the table is
    // kept for this run (see read()) until a later save succeeds.
    QString write(const ScoreTable& table);

    // True from a failed save until a save succeeds: the table lives only in
    // this run's memory.
    bool unsaved() const { return unsaved_.has_value(); }

    // Whether the table can live beside the program: Data (or, while it is
    // missing, the program folder) can be written and is not open to every
    // user without the sticky bit (where anyone could put a link in the
    // table's place), the file is a regular file that can be written or is
    // not there yet, and the lock's place holds a regular file or nothing.
    bool programFolderWritable() const;

    // Whether the program folder is there at all. When it cannot be found,
    // nothing is saved anywhere: a table written now would start from
    // nothing and stand in for the real one.
    bool programFolderFound() const;

    // Keeps other runs of the game away from the table while one reads,
    // changes and writes it: a lock file beside the table, released when the
    // Lock goes. Never holds the game for long: when the lock cannot be had
    // within the wait (another run holds it, or the place cannot be written),
    // the Lock holds nothing and the game goes on without it. A lock left by
    // a run that ended without releasing it is taken over, and a symbolic
    // link that points nowhere is removed; anything else in the lock's place
    // that is not a regular file is no lock and is not waited for.
    class Lock {
    public:
        Lock();
        Lock(Lock&&) noexcept;
        Lock& operator=(Lock&&) noexcept;
        ~Lock();
        bool isLocked() const { return file_ != nullptr; }

    private:
        friend class ScoreFile;
        std::unique_ptr<QLockFile> file_;
    };
    static constexpr int LockWaitMs = 1500;
    static constexpr int StaleLockMs = 10000;
    static constexpr int LockRetryMs = 5;
    // Once the lock is held, files that a save cut short left beside the
    // table are removed (see removeLeftovers()).
    Lock lock(int waitMs = LockWaitMs) const;

    // Removes what an interrupted save left in the folder of savePath(): a
    // file named like the table plus a dot and six letters or digits that
    // holds a table as the game writes it, whole or cut short. Nothing else
    // is touched. Returns the number of files removed. Call it only while
    // holding the lock, or a save of another run could lose its file.
    int removeLeftovers() const;

private:
    // The file that read() takes the table from.
    QString readPath() const;
    // Whether another run has saved since this run last saw the file: the
    // same file now holds another table.
    bool changedSinceSeen(const QString& from, const ScoreTable& onDisk) const;

    QString programFolder_;
    // The table of a failed save, and the file's table as this run last
    // found it (read or written): what this run added is the difference.
    mutable std::optional<ScoreTable> unsaved_;
    mutable std::optional<ScoreTable> seen_;
    mutable QString seenFrom_;
};

// The message, shown once a run, when a save found no place at all: the
// scores stay in the top 10 only until the game ends.
QString ScoresNotKeptTitle();
QString ScoresNotKeptText();

} // namespace lumo
