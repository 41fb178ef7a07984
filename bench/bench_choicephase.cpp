// The start of a choice phase: the shuffle of the grid and reading and
// decoding its 25 figure icons from disk, as every choice phase does.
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
        m.ui().cmdStarten->click();
        QBENCHMARK {
            m.series().StartChoicePhase();
        }
        QVERIFY(m.ui().imgKiezen[24]->hasPicture());
    }

    void shuffleAndIconsOnly()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QBENCHMARK {
            m.series().FillChoiceGrid();
            m.series().LoadChoicePictures();
        }
    }
};

QTEST_MAIN(BenchChoicePhase)
#include "bench_choicephase.moc"
