// The start of a choice phase: the shuffle of the grid and reading,
// decoding and drawing its 25 figure icons, as every choice phase does.
// Goal: well inside one 60 Hz frame (16 ms), aiming for 4 ms.
#include "support/gamefixture.h"

#include "app/widgets.h"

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
        m.cmdStarten->click();
        QBENCHMARK {
            m.StartChoicePhase();
            m.fraKiezen->repaint(); // icons are decoded when drawn
        }
        QVERIFY(m.imgKiezen[24]->hasPicture());
        QVERIFY(!m.imgKiezen[24]->decodedSize().isEmpty());
    }

    void shuffleAndIconsOnly()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.fraKiezen->show();
        QBENCHMARK {
            m.FillChoiceGrid();
            m.LoadChoicePictures();
            m.fraKiezen->repaint();
        }
    }
};

QTEST_MAIN(BenchChoicePhase)
#include "bench_choicephase.moc"
