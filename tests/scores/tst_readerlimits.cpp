// SPDX-License-Identifier: GPL-3.0-or-later
// The score-file and help-text readers given damaged files far larger than
// any real one: a 10 MB line, a million lines, a gigabyte without a line
// end. Each comes from a device that makes its bytes as they are read, so
// the test holds none of it; the readers must give the right lines, read
// no further than their limits, and stop as soon as they have enough.
#include "help/helptext.h"
#include "scores/scoretable.h"

#include <QtTest>

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace lumo;

namespace {

// A read-only device of `head`, then `repeat` copies of `unit`, then
// `tail`, made as it is read. Counts the bytes handed out.
class MadeUpFile : public QIODevice {
public:
    MadeUpFile(QByteArray head, QByteArray unit, qint64 repeat, QByteArray tail)
        : head_(std::move(head)), unit_(std::move(unit)), repeat_(repeat), tail_(std::move(tail))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return head_.size() + unit_.size() * repeat_ + tail_.size(); }
    bool isSequential() const override { return true; }
    qint64 handedOut() const { return pos_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize && pos_ < size()) {
            const auto [part, offset] = partAt(pos_);
            const qint64 take = std::min<qint64>(maxSize - n, part.size() - offset);
            std::memcpy(data + n, part.data() + offset, size_t(take));
            n += take;
            pos_ += take;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // The piece of the file that holds byte `at`, and where in it.
    std::pair<QByteArrayView, qint64> partAt(qint64 at) const
    {
        if (at < head_.size())
            return {head_, at};
        at -= head_.size();
        if (at < unit_.size() * repeat_)
            return {unit_, at % unit_.size()};
        return {tail_, at - unit_.size() * repeat_};
    }

    QByteArray head_;
    QByteArray unit_;
    qint64 repeat_;
    QByteArray tail_;
    qint64 pos_ = 0;
};

const QByteArray GoodLines = "\"Anna\",35,2\r\n\"Bram\",20,1\r\n";
constexpr qint64 TenMB = 10'000'000;

} // namespace

class TestReaderLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Damaged score files: what is read, and how far the reader goes.
    void scoreFileReader_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<qint64>("repeat");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("first");
        QTest::addColumn<qint64>("readAtMost");

        QTest::newRow("10 MB line, then good lines")
            << QByteArray() << QByteArray("x") << TenMB << "\r\n" + GoodLines << 2 << "Anna" << TenMB + 100;
        QTest::newRow("10 MB name, then good lines") << QByteArray("\"") << QByteArray("n") << TenMB
                                                     << "\",99,3\r\n" + GoodLines << 2 << "Anna" << TenMB + 100;
        QTest::newRow("a million records: the first ten")
            << QByteArray() << QByteArray("\"Cas\",9,1\r\n") << qint64(1'000'000) << QByteArray() << 10 << "Cas"
            << qint64(64 * 1024);
        QTest::newRow("a million empty lines, then good lines")
            << QByteArray() << QByteArray("\r\n") << qint64(1'000'000) << GoodLines << 2 << "Anna"
            << qint64(2'000'000) + GoodLines.size();
        QTest::newRow("a gigabyte without a line end")
            << QByteArray() << QByteArray("abcdefgh") << (qint64(1) << 27) << QByteArray() << 0 << "old"
            << MaxScoreFileBytes;
    }
    void scoreFileReader()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, unit);
        QFETCH(qint64, repeat);
        QFETCH(QByteArray, tail);
        QFETCH(int, records);
        QFETCH(QString, first);
        QFETCH(qint64, readAtMost);

        MadeUpFile file(head, unit, repeat, tail);
        ScoreTable t;
        t.fill(ScoreEntry{"old", 1, 1});
        bool failed = true;
        QCOMPARE(ParseScoreTable(file, t, &failed), records);
        QVERIFY(!failed);
        QCOMPARE(t[0].name, first);
        QVERIFY2(file.handedOut() <= readAtMost, qPrintable(QString::number(file.handedOut())));
        if (records == 2) {
            QCOMPARE(t[1], (ScoreEntry{"Bram", 20, 1}));
            QCOMPARE(t[2], (ScoreEntry{"old", 1, 1}));
        }
        for (const ScoreEntry& e : t)
            QVERIFY(e.name.size() <= MaxStoredNameLength);
    }

    // Damaged help files: at most 3000 lines, at most MaxHelpBytes read.
    void helpTextReader_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<qint64>("repeat");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qint64>("longest");
        QTest::addColumn<qint64>("readAtMost");

        QTest::newRow("a million lines: the first 3000")
            << QByteArray("regel\r\n") << qint64(1'000'000) << MaxHelpLines << qint64(5) << qint64(128 * 1024);
        QTest::newRow("10 MB without a line end: the limit")
            << QByteArray("x\n") << TenMB / 2 << 1 << MaxHelpBytes << MaxHelpBytes;
        QTest::newRow("a gigabyte of line ends")
            << QByteArray("\r") << (qint64(1) << 30) << MaxHelpLines << qint64(0) << qint64(128 * 1024);
    }
    void helpTextReader()
    {
        QFETCH(QByteArray, unit);
        QFETCH(qint64, repeat);
        QFETCH(int, lines);
        QFETCH(qint64, longest);
        QFETCH(qint64, readAtMost);

        MadeUpFile file(QByteArray(), unit, repeat, QByteArray());
        bool failed = true;
        const QStringList read = readHelpLines(file, MaxHelpLines, &failed);
        QVERIFY(!failed);
        QCOMPARE(read.size(), lines);
        qint64 widest = 0;
        for (const QString& l : read)
            widest = std::max<qint64>(widest, l.size());
        QCOMPARE(widest, longest);
        QVERIFY2(file.handedOut() <= readAtMost, qPrintable(QString::number(file.handedOut())));
    }
};

QTEST_GUILESS_MAIN(TestReaderLimits)
#include "tst_readerlimits.moc"
