// SPDX-License-Identifier: GPL-3.0-or-later
// The real runtime's boxes: the answer they report, and a box that the
// window manager minimizes comes straight back with its main window.
#include "base/buttonnames.h"
#include "base/qtruntime.h"
#include "support/boxfixture.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString AccessibilityService = QStringLiteral("org.a11y.Bus");

bool serviceRegistered()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(AccessibilityService).value();
}

} // namespace

class TestQtRuntime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whether a screen reader runs is asked of the desktop's accessibility
    // service on a real session bus of the test's own: no reader without
    // the service (and asking does not start it), and what the service
    // says while it runs, as a desktop sets it when it starts a reader.
    void theDesktopTellsOfAScreenReader()
    {
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        QVERIFY2(bus.waitForStarted(), "dbus-daemon is missing (./install-deps.sh --test installs it)");
        QVERIFY(bus.waitForReadyRead(10000));
        // Before anything in this process has opened the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
        SilentQtRuntime rt;
        QVERIFY(!rt.screenReaderRunning());
        QVERIFY(!serviceRegistered());
        for (bool reader : {true, false}) {
            QProcess launcher;
            launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                           {"--launch-immediately", reader ? "--screen-reader=1" : "--screen-reader=0"});
            QVERIFY(launcher.waitForStarted());
            QVERIFY(QTest::qWaitFor(serviceRegistered, 10000));
            QCOMPARE(rt.screenReaderRunning(), reader);
            launcher.terminate();
            QVERIFY(launcher.waitForFinished(10000));
            QVERIFY(QTest::qWaitFor([] { return !serviceRegistered(); }, 10000));
        }
        bus.terminate();
        QVERIFY(bus.waitForFinished(10000));
    }

    // A question answers what was pressed; Return gives its default,
    // "Nee" where saying yes would lose something.
    void yesNoAnswers_data()
    {
        QTest::addColumn<BoxButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("Yes") << BoxButtons::YesNo << QMessageBox::Yes << BoxAnswer::Yes;
        QTest::newRow("No") << BoxButtons::YesNo << QMessageBox::No << BoxAnswer::No;
        QTest::newRow("Return, Ja the default") << BoxButtons::YesNo << QMessageBox::NoButton << BoxAnswer::Yes;
        QTest::newRow("Return, Nee the default")
            << BoxButtons::YesNoDefaultNo << QMessageBox::NoButton << BoxAnswer::No;
        QTest::newRow("Yes where Nee is the default")
            << BoxButtons::YesNoDefaultNo << QMessageBox::Yes << BoxAnswer::Yes;
    }
    void yesNoAnswers()
    {
        QFETCH(BoxButtons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        SilentQtRuntime rt;
        whenBoxOpen<QMessageBox>([press, buttons](QMessageBox* box) {
            const auto expected = buttons == BoxButtons::YesNo ? QMessageBox::Yes : QMessageBox::No;
            QCOMPARE(box->defaultButton(), box->button(expected));
            if (press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(press)->click();
        });
        QTEST(rt.messageBox(nullptr, QStringLiteral("?"), QStringLiteral("t"), buttons, BoxIcon::Information),
              "answer");
    }

    // With voorlezen on, a box names the button the keyboard is on once its
    // text has been read, and each button Tab reaches, as every button of
    // the game is named.
    void theBoxNamesItsButtons()
    {
        auto speaker = std::make_unique<RecordingSpeaker>();
        RecordingSpeaker& voice = *speaker;
        QtRuntime rt(std::make_unique<SilentPlayer>(), std::make_unique<StillMusic>(), std::move(speaker));
        ButtonNames names(rt);
        qApp->installEventFilter(&names);
        rt.setSpeechOn(true);
        rt.speak(QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QString yes;
        QString no;
        bool tabbed = false;
        whenBoxOpen<QMessageBox>([&](QMessageBox* box) {
            yes = ButtonNames::nameOf(box->button(QMessageBox::Yes));
            no = ButtonNames::nameOf(box->button(QMessageBox::No));
            QApplication::setActiveWindow(box);
            if (QTest::qWaitForWindowActive(box)) {
                QTest::keyClick(box, Qt::Key_Tab);
                tabbed = QApplication::focusWidget() == box->button(QMessageBox::No);
            }
            box->button(QMessageBox::No)->click();
        });
        rt.messageBox(nullptr, QStringLiteral("Wil je de 10 hoogste scores zien ?"), QStringLiteral("EINDE"),
                      BoxButtons::YesNo, BoxIcon::Information);
        qApp->removeEventFilter(&names);
        QVERIFY(tabbed);
        QVERIFY(!yes.contains(QLatin1Char('&')) && !yes.isEmpty());
        QCOMPARE(voice.texts, QStringList({QStringLiteral("Wil je de 10 hoogste scores zien ?"), yes, no}));
    }

    // A box that the game waits on stays reachable: minimizing it (and with
    // it the window it belongs to) is undone.
    void aMinimizedBoxComesBack()
    {
        QWidget main;
        main.show();
        SilentQtRuntime rt;
        bool restored = false;
        whenBoxOpen<QMessageBox>([&](QMessageBox* box) {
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

    // A box larger than the screen (here: a long text on the test's 800 x
    // 600 screen; so too any box on a screen of 200 x 200, or at a tiny
    // scale factor) is made to fit: the box and its buttons lie inside the
    // screen's free area, with nothing cut off.
    void boxesStayOnTheScreen_data()
    {
        QTest::addColumn<bool>("input");
        QTest::newRow("message box") << false;
        QTest::newRow("name box") << true;
    }
    void boxesStayOnTheScreen()
    {
        QFETCH(bool, input);
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("Regel %1 van een heel lange tekst").arg(i);
        SilentQtRuntime rt;
        bool inside = false;
        QString seen;
        QTimer::singleShot(0, [&] {
            // After the box has sized and placed itself.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(box);
                const QRect area = box->screen()->availableGeometry();
                inside = area.contains(box->geometry());
                QVERIFY(box->size().width() >= box->minimumSizeHint().width());
                QVERIFY(box->size().height() >= box->minimumSizeHint().height());
                const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
                QVERIFY(!buttons.isEmpty());
                for (QPushButton* b : buttons) {
                    const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                    if (!area.contains(r))
                        seen += b->text() + QLatin1Char(' ');
                }
                box->accept();
            });
        });
        if (input)
            rt.inputBox(nullptr, lines.join(QStringLiteral("\r\n")), QStringLiteral("JE NAAM IS ..."));
        else
            rt.messageBox(nullptr, lines.join(QStringLiteral("\r\n")), QStringLiteral("t"), BoxButtons::Ok,
                          BoxIcon::Information);
        QVERIFY(inside);
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("off the screen: ") + seen));
    }
};

QTEST_MAIN(TestQtRuntime)
#include "tst_qtruntime.moc"
