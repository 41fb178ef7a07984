// SPDX-License-Identifier: GPL-3.0-or-later
// One relayout of the main screen: the window manager gives it 1920 x 1050
// (from the design size) and every control, font, style sheet and outline
// is laid out again at scale 1.75. Resizing must stay smooth: goal under
// 4 ms median. Each round starts from the design size, which is not timed.
#include "support/gamefixture.h"

#include "base/twipslayout.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace lumo;
using namespace lumo::test;

namespace {

double medianRelayoutMs(MainScreen& m, QSize from, QSize to)
{
    std::vector<double> ms;
    for (int round = 0; round < 41; ++round) {
        m.resize(from);
        QElapsedTimer t;
        t.start();
        m.resize(to);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

} // namespace

class BenchRelayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qunsetenv("LUMO_SCALE"); }

    // The main screen as a player sees it in the choice phase: the grid,
    // the rows, the bar and the labels shown.
    void relayoutInChoicePhase()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        const double ms = medianRelayoutMs(m, QSize(840, 600), QSize(1920, 1050));
        QCOMPARE(m.layout().scale(), 1.75);
        qInfo("median of one relayout: %.3f ms", ms);
        QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    }

    // A window being dragged larger: one pixel more each time, the scale
    // changing a little at every step.
    void relayoutByOnePixel()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        const double ms = medianRelayoutMs(m, QSize(1919, 1049), QSize(1920, 1050));
        qInfo("median of one relayout: %.3f ms", ms);
        QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    }
};

QTEST_MAIN(BenchRelayout)
#include "bench_relayout.moc"
