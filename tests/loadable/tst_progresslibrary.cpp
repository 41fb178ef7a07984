// SPDX-License-Identifier: GPL-3.0-or-later
// The progress library as the game loads it: the built lumo-progress.so,
// found by its full name in the program's folder, opens "Mijn voortgang"
// with the program's own history; a folder without it, or a library made
// for another version, gives a reason and nothing else.
#include "history/historystore.h"
#include "loadable/progresslibrary.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QLabel>
#include <QLibrary>
#include <QTemporaryDir>

using namespace lumo;

class TestProgressLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First, as nothing is loaded yet: a folder without the library.
    void aFolderWithoutTheLibrary()
    {
        QTemporaryDir empty;
        QString why;
        QVERIFY(!loadProgressLibrary(empty.path(), &why));
        QVERIFY2(why.contains(QLatin1String("lumo-progress.so")) && why.contains(QLatin1String("missing")),
                 qPrintable(why));
        QVERIFY(!loadProgressLibrary(QString(), &why));
    }

    void opensMijnVoortgang()
    {
        QString why;
        ProgressLibrary* library = loadProgressLibrary(QStringLiteral(LUMO_DIST_DIR), &why);
        QVERIFY2(library, qPrintable(why));
        // Loaded once: a second call gives the same library.
        QCOMPARE(loadProgressLibrary(QStringLiteral(LUMO_DIST_DIR), &why), library);

        QTemporaryDir dir;
        HistoryStore store(HistoryStore::fileIn(dir.path()));
        QVERIFY(store.open());
        const QString anna = store.remember(QStringLiteral("Anna"), QDateTime::currentDateTime());
        test::TestRuntime rt;
        int closed = 0;
        QPointer<QWidget> w =
            library->makeProgressWindow({rt, store, anna, 1.0, nullptr, [&closed] { ++closed; }, {}});
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), progressTitle());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        w->show();
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("chtRij")));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblVoortgang"))->text(),
                 QStringLiteral("Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!"));
        w->close();
        QCOMPARE(closed, 1);
        QTRY_VERIFY(w.isNull());
    }

    // The entry point refuses a game of another version of the interface.
    void anotherInterfaceVersion()
    {
        QLibrary file(QStringLiteral(LUMO_DIST_DIR "/") + QLatin1String(ProgressLibraryFile));
        auto* entry = reinterpret_cast<ProgressLibraryEntryFunction*>(file.resolve(ProgressLibraryEntry));
        QVERIFY2(entry, qPrintable(file.errorString()));
        QVERIFY(entry(ProgressLibrary::InterfaceVersion));
        QVERIFY(!entry(ProgressLibrary::InterfaceVersion + 1));
    }
};

QTEST_MAIN(TestProgressLibrary)
#include "tst_progresslibrary.moc"
