// SPDX-License-Identifier: GPL-3.0-or-later
// The progress library's entry point (see loadable/progresslibrary.h).
#include "base/language.h"
#include "history/adultpin.h"
#include "history/historyconfig.h"
#include "history/servercheck.h"
#include "history/syncworker.h"
#include "loadable/progresslibrary.h"
#include "progress/adultswindow.h"
#include "progress/pinlock.h"
#include "progress/progresswindow.h"
#include "progress/report.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace lumo {

namespace {

// The adults' place of one "Mijn voortgang" window: one at a time, in the
// adults' own language when they chose one, the game's coming back when it
// closes.
struct AdultsPlace {
    QPointer<AdultsWindow> open;
    const QObject* current = nullptr; // the one whose closing brings the game's language back
    Language before = Language::Nederlands;
};

void showAdults(ProgressWindow* w, const ProgressContext& c, const std::shared_ptr<AdultsPlace>& place);

// Asked for with the PIN, closed with the window it came from.
void openAdults(ProgressWindow* w, const ProgressContext& c, const std::shared_ptr<AdultsPlace>& place)
{
    if (place->open) {
        place->open->raise();
        place->open->activateWindow();
        return;
    }
    QObject* keeper = c.keeper ? c.keeper : static_cast<QObject*>(w);
    auto* gate = keeper->findChild<PinGate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!gate)
        gate = new PinGate(c.rt, adultPinFileIn(c.rt.dataFolder()), keeper);
    place->before = currentLanguage();
    const QString chosen = readAdultLanguage(adultLanguageFileIn(c.rt.dataFolder()));
    if (!chosen.isEmpty())
        useLanguage(languageFromCode(chosen, place->before));
    if (!gate->ask(w)) {
        useLanguage(place->before);
        return;
    }
    showAdults(w, c, place);
}

void showAdults(ProgressWindow* w, const ProgressContext& c, const std::shared_ptr<AdultsPlace>& place)
{
    auto* adults = new AdultsWindow(c.rt, c.store, c.pictureNames, c.scale, w);
    adults->setAttribute(Qt::WA_DeleteOnClose);
    if (c.switchPlayer)
        adults->setSwitchPlayer(c.switchPlayer);
    if (SyncWorker* sync = c.sync) {
        // A failure brings its reason along.
        QObject::connect(sync, &SyncWorker::classOverviewReady, adults,
                         [adults, sync](const QList<ClassOverviewRow>& rows, bool ok) {
                             adults->setServerFault(ok ? ServerStore::Fault::None : sync->lastFault());
                             adults->setClassOverview(rows, ok);
                         });
        QObject::connect(adults, &AdultsWindow::classOverviewWanted, sync, &SyncWorker::requestClassOverview);
        QObject::connect(sync, &SyncWorker::classExportReady, adults,
                         [adults, sync](const QList<ExerciseRecord>& rows, bool ok) {
                             adults->setServerFault(ok ? ServerStore::Fault::None : sync->lastFault());
                             adults->setClassExport(rows, ok);
                         });
        QObject::connect(sync, &SyncWorker::classClosed, adults, &AdultsWindow::setClassClosed);
        QObject::connect(adults, &AdultsWindow::classExportWanted, sync, &SyncWorker::requestClassExport);
        // The sender's news of the connection, where the check (with its
        // reasons) is not at hand.
        const bool checked = c.classConfig && c.classConfig->hasServer();
        QObject::connect(sync, &SyncWorker::serverConnected, adults, [adults, sync, checked] {
            if (!checked)
                adults->setConnection(AdultsWindow::connectionText(ServerStore::Fault::None));
            sync->requestClassOverview();
        });
        if (!checked)
            QObject::connect(sync, &SyncWorker::serverRefused, adults, [adults](ServerStore::Fault f) {
                adults->setConnection(AdultsWindow::connectionText(f));
            });
        QObject::connect(adults, &AdultsWindow::connectionTestWanted, sync, &SyncWorker::kick);
        QObject::connect(adults, &AdultsWindow::childExercisesWanted, sync, &SyncWorker::requestOwnExercises);
        QObject::connect(sync, &SyncWorker::ownExercisesReady, adults, &AdultsWindow::setChildExercises);
        adults->setSync(sync);
    }
    if (const HistoryConfig* config = c.classConfig; config && config->hasServer())
        adults->setServerCheck([config = *config] { return checkServer(config); });
    // Another language for the place: kept for the next time, and the place
    // built again in it (its texts are made once, as it opens).
    QObject::connect(adults, &AdultsWindow::screenLanguageChosen, w, [w, c, place, adults](const QString& code) {
        writeAdultLanguage(adultLanguageFileIn(c.rt.dataFolder()), code);
        useLanguage(languageFromCode(code, currentLanguage()));
        place->open = nullptr;
        adults->close();
        showAdults(w, c, place);
    });
    // Outlives the window this came from, which takes the place along.
    QObject::connect(adults, &QObject::destroyed, QCoreApplication::instance(), [place](QObject* gone) {
        if (gone == place->current) {
            place->current = nullptr;
            useLanguage(place->before);
        }
    });
    place->open = adults;
    place->current = adults;
    adults->show();
    adults->activateWindow();
}

class Library : public ProgressLibrary {
public:
    QWidget* makeProgressWindow(const ProgressContext& c) override
    {
        auto* w = new ProgressWindow(c.rt, c.store, c.player, c.scale);
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (c.closed)
            QObject::connect(w, &ProgressWindow::closing, w, c.closed);
        auto adults = std::make_shared<AdultsPlace>();
        QObject::connect(w, &ProgressWindow::adultsWanted, w, [w, c, adults] { openAdults(w, c, adults); });
        if (SyncWorker* sync = c.sync) {
            // The window shows what the sender reports; it never waits for it.
            QObject::connect(sync, &SyncWorker::unsentChanged, w, &ProgressWindow::setUnsentCount);
            w->setClassServer(true);
            w->setUnsentCount(sync->unsentCount());
        }
        return w;
    }

    QString writeReport(HistoryStore& store, const QString& player, const QString& file) override
    {
        QList<ReportData> data;
        const QStringList players = player.isEmpty() ? store.players() : QStringList{player};
        for (const QString& p : players)
            data << reportData(store, p);
        if (data.isEmpty())
            return QCoreApplication::translate("lumo::ProgressEntry",
                                               "er is nog geen kind om een rapport van te maken");
        return writeReportPdf(file, data);
    }
};

} // namespace

} // namespace lumo

extern "C" Q_DECL_EXPORT lumo::ProgressLibrary* lumo_progress_library(int interfaceVersion)
{
    static lumo::Library library;
    return interfaceVersion == lumo::ProgressLibrary::InterfaceVersion ? &library : nullptr;
}
