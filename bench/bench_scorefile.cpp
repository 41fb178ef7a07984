// SPDX-License-Identifier: GPL-3.0-or-later
// The score file is read, updated, written and read again after every
// checked exercise, on the UI thread: that round must stay well below what
// a player could notice.
#include "scores/scorefile.h"
#include "scores/scoretable.h"

#include <QtTest>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lumo;

class BenchScoreFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void parseAndSerialize()
    {
        ScoreTable t{};
        for (int k = 0; k < 10; ++k)
            t[k] = ScoreEntry{QString::fromUtf8("Ren\u00e9e van den Berg %1").arg(k), 200.0 - k, 3};
        const QByteArray bytes = SerializeScoreTable(t);
        QBENCHMARK
        {
            ScoreTable back{};
            ParseScoreTable(bytes, back);
            QVERIFY(SerializeScoreTable(back) == bytes);
        }
    }

    void rowsForTheList()
    {
        ScoreTable t{};
        for (int k = 0; k < 10; ++k)
            t[k] = ScoreEntry{QStringLiteral("Speler %1").arg(k), 200.0 - k, 2};
        QBENCHMARK
        {
            QStringList rows;
            for (int k = 1; k <= 10; ++k)
                rows << FormatScoreRow(t, k);
            QCOMPARE(rows.size(), 10);
        }
    }

    // LoadScoreList, InsertScore, SaveScoreList, LoadScoreList on a real file.
    void checkRoundOnDisk()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Data")));
        ScoreFile file(dir.path());
        ScoreTable t{};
        file.write(t);
        double score = 0;
        QBENCHMARK
        {
            file.read(t);
            InsertScore(t, QStringLiteral("Anna"), ++score, 2);
            file.write(t);
            file.read(t);
        }
    }
};

QTEST_MAIN(BenchScoreFile)
#include "bench_scorefile.moc"
