// SPDX-License-Identifier: GPL-3.0-or-later
// An effect sound must reach the player exactly as stored: a lost last
// block, a padded block or a changed byte gives a clipped or noisy sound.
// Any failure must give an empty image (silence), never an error.
#include "audio/soundfile.h"
#include "support/testruntime.h"

#include <QtTest>

#include <sys/stat.h>

using namespace lumo;
using namespace lumo::test;

namespace {

// n bytes that run through every value 0..255, shifted by offset.
QByteArray ramp(int n, int offset = 0)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i + offset) & 0xFF);
    return bytes;
}

} // namespace

class TestAudioLoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imageIsTheWholeFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty file") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("shorter than a block (300)") << 300;
        QTest::newRow("one byte short of a block") << 1023;
        QTest::newRow("exactly one block") << 1024;
        QTest::newRow("one byte over a block") << 1025;
        QTest::newRow("exactly two blocks (2048)") << 2048;
        QTest::newRow("several blocks and a tail") << 5 * 1024 + 77;
    }
    void imageIsTheWholeFile()
    {
        QFETCH(int, size);
        ProgramFolder folder{QStringList()};
        const QByteArray bytes = ramp(size);
        QVERIFY(folder.write("Geluid/goed.wav", bytes));

        const QByteArray image = LoadSoundFile(folder.path(), "goed.wav");
        QCOMPARE(image.size(), size);
        QCOMPARE(image, bytes);
    }

    // Rotating a ramp through all 256 offsets puts every byte value at
    // every position of a two-block file.
    void everyByteValueAtEveryPosition()
    {
        ProgramFolder folder{QStringList()};
        for (int offset = 0; offset < 256; ++offset) {
            const QByteArray bytes = ramp(2048, offset);
            QVERIFY(folder.write("Geluid/fout.wav", bytes));
            const QByteArray image = LoadSoundFile(folder.path(), "fout.wav");
            if (image != bytes)
                QFAIL(qPrintable(QStringLiteral("bytes changed with offset %1").arg(offset)));
        }
    }

    void failureGivesEmptyImage_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no Geluid folder") << "none";
        QTest::newRow("Geluid without the file") << "other file only";
        QTest::newRow("Geluid is a file") << "Geluid is a file";
        QTest::newRow("the name is a folder") << "name is a folder";
        QTest::newRow("a named pipe in its place") << "pipe";
    }
    void failureGivesEmptyImage()
    {
        QFETCH(QString, setup);
        ProgramFolder folder{QStringList()};
        if (setup == "other file only")
            QVERIFY(folder.write("Geluid/fout.wav", ramp(100)));
        else if (setup == "Geluid is a file")
            QVERIFY(folder.write("Geluid", ramp(100)));
        else if (setup == "name is a folder")
            QVERIFY(QDir().mkpath(folder.file("Geluid/goed.wav")));
        else if (setup == "pipe") {
            // Reading it would wait for a writer for ever.
            QVERIFY(QDir().mkpath(folder.file("Geluid")));
            QCOMPARE(::mkfifo(QFile::encodeName(folder.file("Geluid/goed.wav")).constData(), 0644), 0);
        }

        const QByteArray image = LoadSoundFile(folder.path(), "goed.wav");
        QVERIFY(image.isEmpty());
    }

    // The sounds lie under the program folder; a Geluid folder in the
    // current directory must not be used.
    void looksOnlyUnderTheGivenFolder()
    {
        ProgramFolder program{QStringList()};
        ProgramFolder elsewhere{QStringList()};
        QVERIFY(elsewhere.write("Geluid/goed.wav", ramp(50)));
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const QByteArray image = LoadSoundFile(program.path(), "goed.wav");
        QDir::setCurrent(old);
        QVERIFY(image.isEmpty());
    }
};

QTEST_MAIN(TestAudioLoad)
#include "tst_audio_load.moc"
