// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's history on the school's server: one connection (QPSQL), its
// tables created and migrated on first use, each exercise written once
// however often it is sent. The same SQL runs on a SQLite file, which the
// tests use to hold both drivers to one behaviour.
//
// A ServerStore belongs to the thread that opened it, and every call may
// wait for the network: the game calls it only from the sync worker's
// thread or from the command line.

#include "history/exerciserecord.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;
class QSqlError;

namespace lumo {

class HistoryConfig;

// One player of a class, as the teacher's overview shows it.
struct ClassOverviewRow {
    QString name; // as the player first typed it
    QString className;
    QString lastMachine; // where the player played last
    QDateTime lastPlayed;
    int exercises = 0;
    double shareFullyRight = 0; // 0..1
    int longestRow = 0;         // most figures remembered fully right; 0 if never
};

class ServerStore {
public:
    // What went wrong last, as far as the caller must act on it.
    enum class Fault {
        None,
        Unreachable,     // no connection, or it broke: try again later
        WrongPassword,   // the server refused the login
        UnknownDatabase, // the database (or the role) does not exist
        NoAccess,        // logged in, but the role may not do what Lumo needs
        NoTables,        // Lumo's tables are not there, and this login may not make them
        TimeLimit,       // a statement ran or waited for a lock past the time limit
        Failed,          // anything else
    };

    static constexpr int schemaVersion = 1;

    explicit ServerStore(const QString& connectionName);
    ~ServerStore();
    ServerStore(const ServerStore&) = delete;
    ServerStore& operator=(const ServerStore&) = delete;

    // Connects to the configured server and makes its tables ready.
    bool open(const HistoryConfig& config);
    // The same with a password typed by the user (a teacher's login): it
    // goes to the driver for this connection and is not kept.
    bool open(const HistoryConfig& config, const QString& password);
    // The same tables in a SQLite file.
    bool openFile(const QString& path);
    void close();
    bool isOpen() const;

    // Writes the exercise unless the server has its uuid already. True when
    // the server holds it afterwards.
    bool insert(const ExerciseRecord& record);

    // The players of one class (every class when className is empty).
    QList<ClassOverviewRow> classOverview(const QString& className, bool* ok = nullptr);
    // Every exercise of one class (every class when empty), by class, player
    // and time, with machine and class: the rows of the exported CSV.
    QList<ExerciseRecord> exportRecords(const QString& className, bool* ok = nullptr);
    // One player's exercises in one class, the oldest first: what a pupil's
    // own progress may show from other computers. On a school's server set
    // up for it this goes through the one function the pupils may call.
    QList<ExerciseRecord> ownExercises(const QString& player, const QString& className, bool* ok = nullptr);

    Fault fault() const { return fault_; }
    // The driver's text of the last error (never holds a password: none is
    // ever given to the driver).
    const QString& errorText() const { return errorText_; }

    // For the command line, which may wait: connects, reads, disconnects.
    // `why` is for the user (no password in it); `fault` is NoAccess when
    // the login was let in and refused the rows.
    static bool fetchExport(const HistoryConfig& config, QList<ExerciseRecord>* rows, QString* why,
                            Fault* fault = nullptr);

    // How a connection's or a statement's error is to be taken.
    static Fault classify(const QSqlError& error, bool connecting);

private:
    bool finishOpen();
    bool migrate();
    bool hasTable(const QString& table);
    bool fail(const QSqlError& error, bool connecting);
    bool fail(const QSqlQuery& query);
    bool isPostgres() const;

    QString name_;
    QSqlDatabase db_;
    std::unique_ptr<QSqlQuery> insert_;
    Fault fault_ = Fault::None;
    QString errorText_;
};

} // namespace lumo
