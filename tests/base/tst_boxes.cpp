// SPDX-License-Identifier: GPL-3.0-or-later
// The real message and name boxes speak as large as the screen they are
// shown over (at most twice the normal size, never smaller than normal) and
// keep Qt's standard buttons.
#include "base/qtruntime.h"
#include "base/twips.h"
#include "base/twipslayout.h"

#include <QApplication>
#include <QComboBox>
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

    // The name box with earlier players: the edit starts empty (OK still
    // gives the empty answer), the arrows go through the names from the
    // top, and typing replaces what stands there.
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
        QTest::newRow("typed") << "Kim"
                               << "Kim";
        QTest::newRow("down, then typed over") << "v!Kim"
                                               << "Kim";
    }
    void nameBoxOffersEarlierPlayers()
    {
        QFETCH(QString, keys);
        QFETCH(QString, answer);
        QtRuntime rt(nullptr, nullptr);
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* combo = box->findChild<QComboBox*>();
            QVERIFY(combo);
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            QVERIFY(combo->currentText().isEmpty());
            QWidget* edit = combo->lineEdit();
            QVERIFY(edit);
            for (int i = 0; i < keys.size(); ++i) {
                if (keys[i] == QLatin1Char('v'))
                    QTest::keyClick(edit, Qt::Key_Down);
                else if (keys[i] == QLatin1Char('!'))
                    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                else
                    QTest::keyClicks(edit, QString(keys[i]));
            }
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(rt.inputBox(nullptr, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."),
                             {QStringLiteral("Bram"), QStringLiteral("Anna")}),
                 answer);
        QCOMPARE(offered, QStringList({"Bram", "Anna"}));
    }

    // A box without a screen behind it is drawn at the normal size.
    void boxWithoutParent() { QCOMPARE(boxScale(nullptr), 1.0); }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
