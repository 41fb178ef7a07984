// SPDX-License-Identifier: GPL-3.0-or-later
// The real message and name boxes speak as large as the screen they are
// shown over (at most twice the normal size, never smaller than normal) and
// keep Qt's standard buttons.
#include "base/qtruntime.h"
#include "base/twips.h"
#include "base/twipslayout.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumo;

namespace {

// What the box showed, read while it is open, before it is answered.
struct Seen {
    double points = 0;
    QStringList buttons;
    double labelPoints = 0;
};

// Answers the box that is about to open with its default button.
void answerNextBox(Seen& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.points = box->font().pointSizeF();
        if (auto* label = box->findChild<QLabel*>())
            seen.labelPoints = label->font().pointSizeF();
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons())
            seen.buttons << b->text().remove(QLatin1Char('&'));
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->defaultButton()->click();
        else
            box->accept();
    });
}

} // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxesFollowTheScreen_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("factor");
        QTest::newRow("classic size") << 1.0 << 1.0;
        QTest::newRow("a large screen") << 1.75 << 1.75;
        QTest::newRow("a very large screen: at most twice") << 3.0 << 2.0;
        QTest::newRow("a small screen: never smaller") << 0.6 << 1.0;
    }
    void boxesFollowTheScreen()
    {
        QFETCH(double, scale);
        QFETCH(double, factor);
        QWidget screen;
        new TwipsLayout(&screen, ScreenDesignTw, TwipsLayout::Sizing::CentreInWindow, scale);
        screen.show();
        QCOMPARE(boxScale(&screen), factor);
        const double normal = QApplication::font().pointSizeF();
        QtRuntime rt(nullptr, nullptr);

        Seen message;
        answerNextBox(message);
        QCOMPARE(rt.messageBox(&screen, QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                               QStringLiteral("EINDE van LUMO."), BoxButtons::YesNo, BoxIcon::Information),
                 BoxAnswer::Yes);
        QCOMPARE(message.points, normal * factor);
        QCOMPARE(message.labelPoints, normal * factor);
        QCOMPARE(message.buttons.size(), 2);

        Seen name;
        answerNextBox(name);
        rt.inputBox(&screen, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(name.points, normal * factor);
        QCOMPARE(name.buttons.size(), 2);
    }

    // The name box with earlier players: every earlier player stands in a
    // list under the edit, the edit starts empty (OK still gives the empty
    // answer), a click on a name picks it at once, the list is reached
    // with Tab and picks with Return or Space, the arrows in the edit go
    // through the names from the top, and typing replaces what stands there.
    // Keys: v and ^ the arrows, ! Ctrl+A, > Tab, _ Space, @ a click on
    // Anna, / Return; other letters are typed. Return ends each script
    // unless the box is gone already.
    void nameBoxOffersEarlierPlayers_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK at once") << ""
                                    << "";
        QTest::newRow("one down") << "v"
                                  << "Bram";
        QTest::newRow("two down") << "vv"
                                  << "Anna";
        QTest::newRow("down and up") << "vv^"
                                     << "Bram";
        QTest::newRow("typed") << "Kim"
                               << "Kim";
        QTest::newRow("down, then typed over") << "v!Kim"
                                               << "Kim";
        QTest::newRow("a click picks") << "@"
                                       << "Anna";
        QTest::newRow("typed, then a click") << "Ki@"
                                             << "Anna";
        QTest::newRow("Tab to the list, Return") << ">v/"
                                                 << "Anna";
        QTest::newRow("Tab to the list, Space") << ">_"
                                                << "Bram";
    }
    void nameBoxOffersEarlierPlayers()
    {
        QFETCH(QString, keys);
        QFETCH(QString, answer);
        QtRuntime rt(nullptr, nullptr);
        QStringList offered;
        QString listName;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* list = box->findChild<QListWidget*>(QStringLiteral("lstSpelers"));
            QVERIFY(list);
            QVERIFY(list->isVisible());
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            listName = list->accessibleName();
            auto* label = box->findChild<QLabel*>(QStringLiteral("lblSpelers"));
            QVERIFY(label && label->buddy() == list);
            auto* edit = box->findChild<QLineEdit*>(QStringLiteral("txtNaam"));
            QVERIFY(edit && edit->text().isEmpty());
            QVERIFY(QTest::qWaitForWindowActive(box));
            QCOMPARE(QApplication::focusWidget(), edit);
            auto focused = [] { return QApplication::focusWidget(); };
            for (const QChar k : keys) {
                if (k == QLatin1Char('v'))
                    QTest::keyClick(focused(), Qt::Key_Down);
                else if (k == QLatin1Char('^'))
                    QTest::keyClick(focused(), Qt::Key_Up);
                else if (k == QLatin1Char('!'))
                    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
                else if (k == QLatin1Char('>'))
                    QTest::keyClick(focused(), Qt::Key_Tab);
                else if (k == QLatin1Char('_'))
                    QTest::keyClick(focused(), Qt::Key_Space);
                else if (k == QLatin1Char('/'))
                    QTest::keyClick(focused(), Qt::Key_Return);
                else if (k == QLatin1Char('@'))
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->item(1)).center());
                else
                    QTest::keyClicks(focused(), QString(k));
            }
            if (box->isVisible())
                QTest::keyClick(focused(), Qt::Key_Return);
        });
        QCOMPARE(rt.inputBox(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."),
                             {QStringLiteral("Bram"), QStringLiteral("Anna")}),
                 answer);
        QCOMPARE(offered, QStringList({"Bram", "Anna"}));
        QCOMPARE(listName, QStringLiteral("Of klik op je naam:"));
    }

    // A class's worth of names: the list scrolls, and the box keeps its
    // letters as large as they were (it fits on the screen as it is).
    void nameBoxWithAClassKeepsItsSize()
    {
        QtRuntime rt(nullptr, nullptr);
        QStringList names;
        for (int i = 1; i <= 30; ++i)
            names << QStringLiteral("Kind %1").arg(i);
        double points = 0;
        int listed = 0;
        bool scrolls = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QCoreApplication::processEvents();
            points = box->font().pointSizeF();
            auto* list = box->findChild<QListWidget*>(QStringLiteral("lstSpelers"));
            listed = list->count();
            scrolls = list->verticalScrollBar()->maximum() > 0;
            QVERIFY(box->frameGeometry().height() <= box->screen()->availableGeometry().height());
            box->reject();
        });
        QCOMPARE(
            rt.inputBox(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."), names),
            QString());
        QCOMPARE(points, QApplication::font().pointSizeF());
        QCOMPARE(listed, 30);
        QVERIFY(scrolls);
    }

    // A box without a screen behind it is drawn at the normal size.
    void boxWithoutParent() { QCOMPARE(boxScale(nullptr), 1.0); }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
