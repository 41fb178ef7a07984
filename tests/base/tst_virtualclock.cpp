// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual clock is what every screen test stands on: ticks must come one
// interval after switching on, in time order, never after switching off.
#include "support/testruntime.h"

#include <QtTest>

using namespace lumo;
using namespace lumo::test;

class TestVirtualClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstTickOneIntervalAfterSwitchingOn()
    {
        TestRuntime rt;
        auto t = rt.createTimer(1000);
        int ticks = 0;
        t->setHandler([&] { ++ticks; });
        // Time passes before switching on, so the interval counts from setEnabled and not from
        // creation: the first tick is due at 500 + 1000 = 1500.
        rt.clock.advance(500);
        t->setEnabled(true);
        rt.clock.advance(999);
        QCOMPARE(ticks, 0);
        rt.clock.advance(1);
        QCOMPARE(ticks, 1);
        // 3000 ms more reach 4500 and give ticks at 2500, 3500 and 4500, four in all.
        rt.clock.advance(3000);
        QCOMPARE(ticks, 4);
    }

    void switchedOffTimerGivesNoMoreTicks()
    {
        TestRuntime rt;
        auto t = rt.createTimer(100);
        int ticks = 0;
        t->setHandler([&] {
            // Switching off from inside the timer's own handler stops it at once: the tick at 200
            // is the last of the hundred that 10000 ms would otherwise give.
            if (++ticks == 2)
                t->setEnabled(false);
        });
        t->setEnabled(true);
        rt.clock.advance(10000);
        QCOMPARE(ticks, 2);
    }

    void ticksOfSeveralTimersComeInTimeOrder()
    {
        TestRuntime rt;
        auto a = rt.createTimer(600);
        auto b = rt.createTimer(1000);
        QStringList order;
        a->setHandler([&] { order << QStringLiteral("a%1").arg(rt.clock.now()); });
        b->setHandler([&] { order << QStringLiteral("b%1").arg(rt.clock.now()); });
        a->setEnabled(true);
        b->setEnabled(true);
        // One advance runs the handlers in due-time order across timers, not timer by timer, and
        // now() reports each tick's own time.
        rt.clock.advance(2000);
        QCOMPARE(order, QStringList({"a600", "b1000", "a1200", "a1800", "b2000"}));
    }

    void destroyedTimerNeverTicks()
    {
        TestRuntime rt;
        int ticks = 0;
        {
            auto t = rt.createTimer(100);
            t->setHandler([&] { ++ticks; });
            t->setEnabled(true);
        }
        rt.clock.advance(1000);
        QCOMPARE(ticks, 0);
    }

    void aBoxHeldOpenLetsOtherTimersTick()
    {
        TestRuntime rt;
        auto marquee = rt.createTimer(600);
        int ticks = 0;
        marquee->setHandler([&] { ++ticks; });
        marquee->setEnabled(true);
        // The handler stands in for a box held open: time passing inside it still drives other
        // timers, so the marquee ticks 6000 / 600 = 10 times before messageBox returns.
        rt.onMessage = [&](const BoxRecord&) {
            rt.clock.advance(6000);
            return BoxAnswer::Ok;
        };
        rt.messageBox(nullptr, "x", "y", BoxButtons::Ok, BoxIcon::Information);
        QCOMPARE(ticks, 10);
        QCOMPARE(rt.boxes.size(), size_t(1));
    }
};

QTEST_MAIN(TestVirtualClock)
#include "tst_virtualclock.moc"
