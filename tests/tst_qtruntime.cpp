// SPDX-License-Identifier: GPL-3.0-or-later
// The real runtime's boxes: the answer they report, and a box that the
// window manager minimizes comes straight back with its main window.
#include "base/qtruntime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumo;

namespace {
class SilentPlayer : public EffectPlayer {
public:
    void playSync(const QByteArray&) override {}
};
class StillMusic : public MusicPlayer {
public:
    void setFileName(const QString&) override {}
    QString fileName() const override { return {}; }
    void play() override {}
    void stop() override {}
    int playState() const override { return Stopped; }
    void setRepeatCount(int) override {}
};

// Runs `step` on the modal box once the event loop has shown it.
void whenBoxOpen(std::function<void(QMessageBox*)> step)
{
    QTimer::singleShot(0, [step] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        step(box);
    });
}
} // namespace

class TestQtRuntime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yesNoAnswers_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes << BoxAnswer::Yes;
        QTest::newRow("No") << QMessageBox::No << BoxAnswer::No;
    }
    void yesNoAnswers()
    {
        QFETCH(QMessageBox::StandardButton, press);
        QtRuntime rt(std::make_unique<SilentPlayer>(), std::make_unique<StillMusic>());
        whenBoxOpen([press](QMessageBox* box) {
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            box->button(press)->click();
        });
        QTEST(rt.messageBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), BoxButtons::YesNo,
                            BoxIcon::Information),
              "answer");
    }

    // A box that the game waits on stays reachable: minimizing it (and with
    // it the window it belongs to) is undone.
    void aMinimizedBoxComesBack()
    {
        QWidget main;
        main.show();
        QtRuntime rt(std::make_unique<SilentPlayer>(), std::make_unique<StillMusic>());
        bool restored = false;
        whenBoxOpen([&](QMessageBox* box) {
            main.setWindowState(Qt::WindowMinimized);
            box->setWindowState(Qt::WindowMinimized);
            QTimer::singleShot(0, [&, box] {
                restored = !box->isMinimized() && box->isVisible() && !main.isMinimized();
                box->button(QMessageBox::Ok)->click();
            });
        });
        rt.messageBox(&main, QStringLiteral("OEPS !"), QStringLiteral("OEPS !"), BoxButtons::Ok,
                      BoxIcon::Information);
        QVERIFY(restored);
    }
};

QTEST_MAIN(TestQtRuntime)
#include "tst_qtruntime.moc"
