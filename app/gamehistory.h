// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history beside the game: this account's history file, the worker
// that sends it to the class's server, the record of every checked
// exercise, and the sentences the child hears when any of it goes wrong.
// Game makes the windows; this keeps what is played.
//
// What is sent to the class's server is the row recordOf() makes at each
// check, kept first in the local history; the worker (history/syncworker.h)
// sends the rows not yet sent, with this computer's name and class where
// a row was kept without them (history/outbox.cpp).

#include "base/language.h"
#include "base/runtime.h"
#include "history/serverstore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace lumo {

struct CheckedExercise;
struct ExerciseRecord;
struct SeriesEvents;
class HistoryConfig;
class HistoryStore;
class HistoryWriter;
class PlayerSettings;
class SyncWorker;

class GameHistory : public QObject {
    Q_OBJECT
public:
    // The runtime and the settings must outlive the history.
    GameHistory(Runtime& rt, PlayerSettings& settings, QObject* parent = nullptr);
    ~GameHistory() override;

    // The class's server as this computer knows it. By default the
    // machine's and the account's lumo.conf say where it is, and this
    // computer goes by its host name; a test sets a computer of its own
    // before open().
    void setClassServer(const HistoryConfig& config, const QString& machine = QString());
    // The class server's settings, as set; null without one.
    const HistoryConfig* classConfig() const { return classConfig_.get(); }

    // Whether the top 10 is kept this run (the box that says the history
    // is not kept tells so only then). Kept unless told otherwise.
    void setScoresKept(std::function<bool()> kept) { scoresKept_ = std::move(kept); }

    // Opens this account's history, once, and starts sending it where a
    // class's server is set. Nothing is said yet: the name box comes first.
    void open();
    // The players of this account, the last one first: the name box offers
    // them.
    QStringList players() const;
    // The player has a name: what went wrong before is said now, the player
    // is remembered and their own settings loaded. True when those differ
    // from the ones played with so far (a new series is then due); the
    // game calls keepSettings() after it.
    bool startPlayer(const QString& name);
    // Whether the player has a timing of their own in the history (false
    // for a new player, or without a history).
    bool playerChoseTiming() const { return playerChoseTiming_; }
    // Whether this computer's last player had voorlezen on: the name box is
    // then read to the next.
    bool lastPlayerListened() const;
    // The language this computer's last player chose: the name box speaks
    // it to the next.
    Language lastPlayerLanguage() const;
    // Keeps the settings as they now stand with the player; false when they
    // could not be written.
    bool keepSettings();

    // What the series tells the history: each series and checked exercise.
    SeriesEvents seriesEvents();
    // The row kept, and sent to the class's server, for a checked exercise.
    ExerciseRecord recordOf(const CheckedExercise& done) const;

    // Quitting: no more boxes, and the sender is asked to end; nothing
    // waits for it.
    void stopSending();

    // The history of this account, to be read; null when there is none
    // this run. What is played is kept in it only while kept() holds.
    HistoryStore* store() const;
    bool kept() const;
    // Writes what is played without making the check wait; null when
    // nothing is kept.
    HistoryWriter* writer() const { return writer_.get(); }
    // The player as the history knows them (the name as first typed).
    const QString& player() const { return player_; }
    // Sends the history to the class's server; null without one.
    SyncWorker* syncWorker() const { return sync_.get(); }

    // The one plain Dutch sentence for a server that will not let Lumo in.
    static QString serverRefusalText(ServerStore::Fault fault);

Q_SIGNALS:
    // A sentence for the child, in a box over the main screen; said once
    // each, in the order things happen.
    void tell(const QString& text);

private:
    void startSending();
    // Once a run, and never over the name box: the server will not have us.
    void serverRefused(ServerStore::Fault fault);
    // Once a run: the history is not kept from here on. The store stays
    // until the game ends, for a window that still shows it.
    void notKept();
    // The player's settings as they are kept: voorlezen as the player chose
    // it, also when this run has no voice.
    QMap<QString, QString> settingsToKeep() const;
    QString machine() const;
    void seriesStarted();
    void exerciseChecked(const CheckedExercise& done);
    void seriesEnded();

    Runtime& rt_;
    PlayerSettings& settings_;
    std::unique_ptr<HistoryStore> store_;
    std::unique_ptr<HistoryWriter> writer_;
    std::function<bool()> scoresKept_;
    std::optional<QString> savedSpeech_; // voorlezen as the player's saved settings have it
    std::unique_ptr<HistoryConfig> classConfig_;
    QString machine_; // as a test names it; else lumo.conf's, or the host name
    std::unique_ptr<SyncWorker> sync_;
    QString player_;
    bool playerChoseTiming_ = false;
    bool kept_ = true;
    bool named_ = false;                        // the name box has been answered
    bool ending_ = false;                       // quitting: nothing more is said
    std::optional<ServerStore::Fault> refusal_; // heard before the name was asked
    bool refusalTold_ = false;
    // The series being played, as the history numbers it once written (0
    // until then); shared with the writes that wait for it.
    std::shared_ptr<qint64> seriesId_ = std::make_shared<qint64>(0);
    QDateTime seriesStart_;
};

} // namespace lumo
