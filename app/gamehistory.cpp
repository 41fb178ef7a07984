// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gamehistory.h"

#include "exercise/series.h"
#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/historywriter.h"
#include "history/syncworker.h"
#include "settings/playersettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUuid>

namespace lumo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString movedAsideText(const QString& file)
{
    return GameHistory::tr("Het bestand met de oefeningen van vroeger was kapot.") + CrLf
        + GameHistory::tr("Het is opzij gezet als %1,").arg(QFileInfo(file).fileName()) + CrLf
        + GameHistory::tr("en Lumo begint een nieuw bestand.");
}

QString serverSettingWrongText()
{
    return QCoreApplication::translate(
               "lumo::GameHistory",
               "De instelling voor de klassenserver klopt niet, dus Lumo stuurt niets naar de school.")
        + CrLf
        + QCoreApplication::translate(
               "lumo::GameHistory",
               "Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.");
}

// Why, when the file itself says it; and the top 10 only when it is kept.
QString configUnreadText()
{
    return QCoreApplication::translate("lumo::GameHistory",
                                       "Lumo kan de instellingen van de school (lumo.conf) niet goed lezen.")
        + CrLf
        + QCoreApplication::translate(
               "lumo::GameHistory",
               "Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.");
}

QString notKeptText(HistoryFile::Fault why, bool scoresKept)
{
    QString text = QCoreApplication::translate("lumo::GameHistory",
                                               "Lumo kan deze keer niet bewaren welke oefeningen je maakt.")
        + CrLf;
    if (why == HistoryFile::Fault::ReadOnly)
        text += QCoreApplication::translate("lumo::GameHistory",
                                            "Het bestand met je oefeningen mag alleen gelezen worden.")
            + CrLf
            + QCoreApplication::translate("lumo::GameHistory", "Wat je eerder deed, kun je nog wel bekijken.")
            + CrLf;
    else if (why == HistoryFile::Fault::Foreign)
        text += QCoreApplication::translate(
                    "lumo::GameHistory",
                    "Waar Lumo de oefeningen bewaart, staat een bestand van een ander programma.")
            + CrLf + QCoreApplication::translate("lumo::GameHistory", "Lumo laat dat bestand met rust.") + CrLf;
    return text
        + (scoresKept ? QCoreApplication::translate(
               "lumo::GameHistory", "Je kunt gewoon spelen, en de 10 hoogste scores blijven bewaard.")
                      : QCoreApplication::translate("lumo::GameHistory", "Je kunt gewoon spelen."));
}

const QString SpeechSetting = QCoreApplication::translate("lumo::GameHistory", "voorlezen");

} // namespace

QString GameHistory::serverRefusalText(ServerStore::Fault fault)
{
    const QString kept =
        QLatin1Char(' ') + tr("Je oefeningen blijven op deze computer bewaard. Zeg het tegen je juf of meester.");
    switch (fault) {
    case ServerStore::Fault::WrongPassword:
        return QCoreApplication::translate("lumo::GameHistory",
                                           "De klassenserver laat Lumo niet binnen: het wachtwoord klopt niet.")
            + kept;
    case ServerStore::Fault::UnknownDatabase:
        return QCoreApplication::translate("lumo::GameHistory",
                                           "De klassenserver kent de database van Lumo niet.")
            + kept;
    case ServerStore::Fault::NoTables:
        return QCoreApplication::translate("lumo::GameHistory", "De klassenserver is nog niet klaar voor Lumo.")
            + kept;
    default:
        return QCoreApplication::translate("lumo::GameHistory", "De klassenserver geeft Lumo geen toegang.")
            + kept;
    }
}

GameHistory::GameHistory(Runtime& rt, PlayerSettings& settings, QObject* parent)
    : QObject(parent), rt_(rt), settings_(settings)
{
}

GameHistory::~GameHistory()
{
    // The sender first: it may still be finishing a network call, and it
    // waits for that no longer than its own bound. Then the writer: what
    // still waits for another program's lock is lost with the game.
    sync_.reset();
    writer_.reset();
    store_.reset();
}

void GameHistory::setClassServer(const HistoryConfig& config, const QString& machine)
{
    classConfig_ = std::make_unique<HistoryConfig>(config);
    if (!machine.isEmpty())
        machine_ = machine;
}

QString GameHistory::machine() const
{
    if (!machine_.isEmpty())
        return machine_;
    return classConfig_ ? classConfig_->machine() : HistoryConfig::machineName();
}

void GameHistory::open()
{
    if (store_)
        return;
    const QString folder = rt_.dataFolder();
    store_ =
        std::make_unique<HistoryStore>(HistoryStore::fileIn(folder.isEmpty() ? QStringLiteral(".") : folder));
    if (!classConfig_)
        classConfig_ = std::make_unique<HistoryConfig>(HistoryConfig::load());
    if (!store_->open() || !store_->isWritable())
        return;
    writer_ = std::make_unique<HistoryWriter>(*store_);
    connect(writer_.get(), &HistoryWriter::written, this, [this] {
        if (sync_)
            sync_->kick();
    });
    connect(writer_.get(), &HistoryWriter::failed, this, &GameHistory::notKept);
    startSending();
}

HistoryStore* GameHistory::store() const
{
    return store_ && store_->isOpen() ? store_.get() : nullptr;
}

bool GameHistory::kept() const
{
    return kept_ && writer_;
}

SettingsMap GameHistory::settingsToKeep() const
{
    SettingsMap map = settings_.toMap();
    // Without a voice this run plays in silence; the child's choice stays.
    if (!rt_.speechAvailable() && savedSpeech_)
        map.insert(SpeechSetting, *savedSpeech_);
    return map;
}

QStringList GameHistory::players() const
{
    HistoryStore* h = store();
    return h ? h->players() : QStringList();
}

void GameHistory::startSending()
{
    if (!classConfig_->hasServer() || sync_)
        return;
    sync_ = std::make_unique<SyncWorker>(store_->filePath(), *classConfig_, machine());
    connect(sync_.get(), &SyncWorker::serverRefused, this, &GameHistory::serverRefused);
    sync_->start();
}

bool GameHistory::startPlayer(const QString& name)
{
    // What is wrong with the history or its server is told to the first
    // child only, not again at each change of player.
    const bool first = !named_;
    named_ = true;
    if (first && store_ && !store_->movedAside().isEmpty())
        Q_EMIT tell(movedAsideText(store_->movedAside()));
    if (first && classConfig_ && !classConfig_->fileProblems().isEmpty())
        Q_EMIT tell(configUnreadText());
    else if (first && kept() && classConfig_ && classConfig_->problem() != HistoryConfig::Problem::None)
        Q_EMIT tell(serverSettingWrongText());
    if (refusal_)
        serverRefused(*refusal_);
    HistoryStore* h = store();
    if (!h) {
        notKept();
        return false;
    }
    if (kept()) {
        player_ = h->remember(name, QDateTime::currentDateTime());
        if (player_.isEmpty()) {
            notKept();
            return false;
        }
    } else {
        // Read, not written: a player known here is shown their own.
        notKept();
        player_ = h->knownName(name);
    }
    const SettingsValues before = settings_.values();
    const SettingsMap saved = player_.isEmpty() ? SettingsMap() : h->settings(player_);
    playerChoseTiming_ = settingsHaveTiming(saved);
    if (saved.contains(SpeechSetting))
        savedSpeech_ = saved.value(SpeechSetting);
    settings_.load(saved);
    // A player who had voorlezen on elsewhere plays in silence here, this
    // run only.
    if (!rt_.speechAvailable())
        settings_.setSpeechOn(false);
    return settings_.values() != before;
}

bool GameHistory::lastPlayerListened() const
{
    // Kept per player, and so for the computer: whoever played here last
    // decides whether the name box is read.
    HistoryStore* h = store();
    if (!h)
        return false;
    const QString last = h->lastPlayer();
    return !last.isEmpty() && settingsFromMap(h->settings(last)).speech;
}

Language GameHistory::lastPlayerLanguage() const
{
    // As with voorlezen: the language the last player chose. Without a
    // history, or for a new computer, the game's own Dutch.
    HistoryStore* h = store();
    if (!h)
        return Language::Nederlands;
    const QString last = h->lastPlayer();
    return last.isEmpty() ? Language::Nederlands : settingsFromMap(h->settings(last)).language;
}

bool GameHistory::keepSettings()
{
    if (!kept() || player_.isEmpty())
        return true;
    // Written without waiting; a write that fails says so once (notKept).
    writer_->write(
        [player = player_, map = settingsToKeep()](HistoryStore& s) { return s.setSettings(player, map); });
    return true;
}

void GameHistory::serverRefused(ServerStore::Fault fault)
{
    // Said once, the queue kept; the game plays on as if nothing happened.
    if (refusalTold_ || ending_)
        return;
    if (!named_) {
        refusal_ = fault;
        return;
    }
    refusalTold_ = true;
    refusal_.reset();
    Q_EMIT tell(serverRefusalText(fault));
}

void GameHistory::notKept()
{
    if (!kept_)
        return;
    kept_ = false;
    const HistoryFile::Fault why = store_ ? store_->fault() : HistoryFile::Fault::None;
    Q_EMIT tell(notKeptText(why, !scoresKept_ || scoresKept_()));
}

void GameHistory::stopSending()
{
    ending_ = true;
    // Whatever is not sent by now goes at the next start.
    if (sync_)
        sync_->stop(0);
}

SeriesEvents GameHistory::seriesEvents()
{
    SeriesEvents events;
    events.started = [this] { seriesStarted(); };
    events.checked = [this](const CheckedExercise& done) { exerciseChecked(done); };
    events.ended = [this] { seriesEnded(); };
    return events;
}

void GameHistory::seriesStarted()
{
    seriesId_ = std::make_shared<qint64>(0);
    seriesStart_ = QDateTime::currentDateTime();
    // Every new series (also after the settings panel) keeps the player's
    // choices.
    if (!keepSettings())
        notKept();
}

ExerciseRecord GameHistory::recordOf(const CheckedExercise& done) const
{
    ExerciseRecord r;
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = player_;
    r.playedAt = QDateTime::currentDateTime();
    r.figures = done.figures;
    for (int p = 0; p < done.figures && p < int(done.task.size()); ++p) {
        r.task << done.task[p].toInt();
        bool ok = false;
        const int a = done.answer[p].toInt(&ok);
        r.answer << (ok ? a : -1);
    }
    r.rightPositions = done.rightPositions;
    r.fullyRight = done.allRight;
    r.points = done.points;
    r.timeBonus = done.allRight ? done.timeBonus : 0;
    r.secondsUsed = done.secondsUsed;
    r.timing = done.timing;
    r.levelMode = done.levelMode;
    r.machine = machine();
    if (sync_)
        r.className = classConfig_->className();
    return r;
}

void GameHistory::exerciseChecked(const CheckedExercise& done)
{
    if (!kept() || player_.isEmpty())
        return;
    // Written at once when the file is free, before the child sees the
    // message, so that a kill meanwhile loses nothing; when another
    // program holds the file, it waits in memory and the check goes on.
    writer_->write([record = recordOf(done), player = player_, series = seriesId_, start = seriesStart_,
                    played = settings_.toMap()](HistoryStore& s) {
        // A parent may have deleted this player's history meanwhile: the
        // player plays on, and is known again from this exercise on.
        if (s.knownName(player).isEmpty()) {
            if (s.remember(player, QDateTime::currentDateTime()).isEmpty())
                return false;
            *series = 0;
        }
        if (*series == 0)
            *series = s.startSeries(player, start, played);
        return *series != 0 && s.record(record, *series);
    });
    // The automatic row's next length goes with the player.
    if (automaticFromName(done.levelMode))
        keepSettings();
}

void GameHistory::seriesEnded()
{
    if (!kept())
        return;
    writer_->write([series = seriesId_](HistoryStore& s) {
        return *series == 0 || s.endSeries(*series, QDateTime::currentDateTime());
    });
}

} // namespace lumo
