// SPDX-License-Identifier: GPL-3.0-or-later
// The progress library's entry point (see loadable/progresslibrary.h).
#include "history/syncworker.h"
#include "loadable/progresslibrary.h"
#include "progress/progresswindow.h"

namespace lumo {

namespace {

class Library : public ProgressLibrary {
public:
    QWidget* makeProgressWindow(const ProgressContext& c) override
    {
        auto* w = new ProgressWindow(c.rt, c.store, c.player, c.scale);
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (c.closed)
            QObject::connect(w, &ProgressWindow::closing, w, c.closed);
        if (SyncWorker* sync = c.sync) {
            // The window shows what the sender reports; it never waits for it.
            QObject::connect(sync, &SyncWorker::unsentChanged, w, &ProgressWindow::setUnsentCount);
            // A failure brings its reason along.
            QObject::connect(sync, &SyncWorker::classOverviewReady, w,
                             [w, sync](const QList<ClassOverviewRow>& rows, bool ok) {
                                 w->setServerFault(ok ? ServerStore::Fault::None : sync->lastFault());
                                 w->setClassOverview(rows, ok);
                             });
            QObject::connect(w, &ProgressWindow::classOverviewWanted, sync, &SyncWorker::requestClassOverview);
            QObject::connect(sync, &SyncWorker::classExportReady, w,
                             [w, sync](const QList<ExerciseRecord>& rows, bool ok) {
                                 w->setServerFault(ok ? ServerStore::Fault::None : sync->lastFault());
                                 w->setClassExport(rows, ok);
                             });
            QObject::connect(sync, &SyncWorker::classClosed, w, &ProgressWindow::setClassClosed);
            QObject::connect(w, &ProgressWindow::classExportWanted, sync, &SyncWorker::requestClassExport);
            // A server back after a gap brings the class's list as well.
            QObject::connect(sync, &SyncWorker::serverConnected, w, [sync] { sync->requestClassOverview(); });
            w->setClassServer(true);
            w->setUnsentCount(sync->unsentCount());
        }
        return w;
    }
};

} // namespace

} // namespace lumo

extern "C" Q_DECL_EXPORT lumo::ProgressLibrary* lumo_progress_library(int interfaceVersion)
{
    static lumo::Library library;
    return interfaceVersion == lumo::ProgressLibrary::InterfaceVersion ? &library : nullptr;
}
