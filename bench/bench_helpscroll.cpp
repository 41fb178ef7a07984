// SPDX-License-Identifier: GPL-3.0-or-later
// One scroll step of the help screen with a full 3000-line help text: the
// copy of the background, the lines in and near the box, the copy to the
// visible box. Also the opening of such a screen (reading and the gradient),
// which every end of a pass repeats.
#include "base/qtruntime.h"
#include "audio/sdlaudio.h"
#include "help/helpscreen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumo;

namespace {
class BenchRuntime : public QtRuntime {
public:
    explicit BenchRuntime(QString folder)
        : QtRuntime(makeEffectPlayer(), makeMusicPlayer()), folder_(std::move(folder))
    {
    }
    QString programFolder() const override { return folder_; }

private:
    QString folder_;
};
} // namespace

class BenchHelpScroll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Data")));
        QFile f(dir_.filePath(QStringLiteral("Data/Help.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 3000; ++i)
            f.write("Regel " + QByteArray::number(i)
                    + ": zo speel je LUMO, het geheugenspel \x93met figuren\x94.\r\n");
    }

    void scrollTick3000Lines()
    {
        BenchRuntime rt(dir_.path());
        HelpScreen screen(rt);
        QCOMPARE(screen.lineCount(), 3000);
        // Fill the box with text first.
        for (int i = 0; i < 400; ++i)
            screen.scrollTick();
        QBENCHMARK
        {
            screen.scrollTick();
        }
        QVERIFY(!screen.frame().isNull());
    }

    void openScreen3000Lines()
    {
        BenchRuntime rt(dir_.path());
        QBENCHMARK
        {
            HelpScreen screen(rt);
        }
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(BenchHelpScroll)
#include "bench_helpscroll.moc"
