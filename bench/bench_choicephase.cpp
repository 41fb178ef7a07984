// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a choice phase: the shuffle of the grid and reading,
// decoding and drawing its 25 figure icons, as every choice phase does.
// Goal: well inside one 60 Hz frame (16 ms), aiming for 4 ms.
#include "support/gamefixture.h"

#include "base/widgets.h"

#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

class BenchChoicePhase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startChoicePhase()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.ui().cmdStarten->click();
        QBENCHMARK
        {
            m.series().StartChoicePhase();
            m.ui().fraKiezen->repaint(); // icons are decoded when drawn
        }
        QVERIFY(m.ui().imgKiezen[24]->hasPicture());
        QVERIFY(!m.ui().imgKiezen[24]->decodedSize().isEmpty());
    }

    // The same start with the icons read but not yet drawn: what the
    // shuffle and the file reads cost before any decoding.
    void startWithoutDrawing()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.ui().cmdStarten->click();
        QBENCHMARK
        {
            m.series().StartChoicePhase();
        }
        QVERIFY(m.ui().imgKiezen[24]->hasPicture());
    }
};

QTEST_MAIN(BenchChoicePhase)
#include "bench_choicephase.moc"
