// SPDX-License-Identifier: GPL-3.0-or-later
// A picture as a button for the keyboard and a screen reader: the keys that
// click it, the ring that shows its focus, and what a screen reader hears.
#include "base/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace lumo;

namespace {
// A picture in a window of its own, the window active as on a desktop.
struct Shown {
    explicit Shown(int size)
    {
        window.resize(size + 20, size + 20);
        picture = new Picture(&window, QStringLiteral("imgTest"));
        picture->setGeometry(10, 10, size, size);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    Picture* picture = nullptr;
};

// How many pixels of the ring's black lie on the middle row, from the left.
int blackFromLeft(const QImage& image)
{
    const int y = image.height() / 2;
    int n = 0;
    while (n < image.width() && image.pixelColor(n, y) == QColor(Qt::black))
        ++n;
    return n;
}
} // namespace

class TestPictureKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysClickAButtonPicture_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << false << true << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false << true << 1;
        QTest::newRow("a key held down clicks once") << int(Qt::Key_Return) << 0 << true << true << 0;
        QTest::newRow("Ctrl+Return is no click")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << true << 0;
        QTest::newRow("a letter is no click") << int(Qt::Key_A) << 0 << false << true << 0;
        QTest::newRow("a plain picture takes no keys") << int(Qt::Key_Return) << 0 << false << false << 0;
    }
    void keysClickAButtonPicture()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, button);
        QFETCH(int, clicks);
        Picture p;
        p.setButton(button);
        QCOMPARE(p.focusPolicy(), button ? Qt::StrongFocus : Qt::NoFocus);
        QSignalSpy clicked(&p, &Picture::clicked);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
        QApplication::sendEvent(&p, &press);
        QCOMPARE(clicked.count(), clicks);
        // Keys it does not take go on to the screen it lies on.
        QCOMPARE(press.isAccepted(), button && key != Qt::Key_A && modifiers != Qt::ControlModifier);
    }

    void aDisabledPictureDoesNotClick()
    {
        Picture p;
        p.setButton(true);
        p.setEnabled(false);
        QSignalSpy clicked(&p, &Picture::clicked);
        p.click();
        QCOMPARE(clicked.count(), 0);
    }

    // The ring is thick and black at every size, at least 3 pixels and a
    // tenth of the picture, with white inside it; without the focus there
    // is none.
    void theFocusRingGrowsWithThePicture_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ring");
        QTest::newRow("small") << 20 << 3;
        QTest::newRow("the game's 41 pixels") << 41 << 4;
        QTest::newRow("twice as large") << 82 << 8;
        QTest::newRow("three times") << 123 << 12;
    }
    void theFocusRingGrowsWithThePicture()
    {
        QFETCH(int, size);
        QFETCH(int, ring);
        Shown s(size);
        s.picture->setButton(true);
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QCOMPARE(blackFromLeft(s.picture->grab().toImage()), 0);
        s.picture->setFocus();
        QVERIFY(s.picture->hasFocus());
        const QImage focused = s.picture->grab().toImage();
        QCOMPARE(blackFromLeft(focused), ring);
        QCOMPARE(focused.pixelColor(ring, size / 2), QColor(Qt::white));
        QCOMPARE(focused.pixelColor(size / 2, size - 1), QColor(Qt::black));
    }

    // A screen reader hears an image, or a button it can press, by name.
    void aScreenReaderHearsAnImageOrAButton()
    {
        Picture p;
        p.setAccessibleName(QStringLiteral("hond"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&p);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Graphic);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("hond"));
        QVERIFY(!a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        p.setButton(true);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(a->state().focusable);
        QSignalSpy clicked(&p, &Picture::clicked);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestPictureKeys)
#include "tst_picturekeys.moc"
