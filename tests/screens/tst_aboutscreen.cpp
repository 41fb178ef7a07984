// SPDX-License-Identifier: GPL-3.0-or-later
// The about screen: its caption and texts, the two links handed to the
// runtime exactly as written (each click again), the agreement button and
// its Alt+A, and an agreement text that can be read but not changed.
#include "screens/aboutscreen.h"
#include "screens/aboutsettings.h"

#include "base/widgets.h"
#include "support/testruntime.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString MailUrl =
    QStringLiteral("mailto:info@daviro.example?subject=Een bedenking, een vraagje, ... voor DAVIRO.");
const QString WebUrl = QStringLiteral("http://www.daviro.example/ [new window]");

template <class T>
T* control(QWidget& screen, const QString& name)
{
    T* w = screen.findChild<T*>(name);
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

} // namespace

class TestAboutScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The caption has three leading blanks; there is no close, minimize or
    // maximize button.
    void windowHasItsCaptionAndNoControlBox()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        QCOMPARE(screen.objectName(), QStringLiteral("frmGebruik"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("   DAVIRO - Uw partner in educatieve software"));
        const Qt::WindowFlags flags = screen.windowFlags();
        QVERIFY(screen.isWindow());
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    }

    // The labels and the button carry the game's own texts at their places;
    // the link labels show the two settings.
    void controlsHaveTheirTextsAndPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::newRow("lblEmail") << "lblEmail"
                                  << "E-mail : " << twRect(3840, 240, 1095, 375);
        QTest::newRow("lblMail") << "lblMail"
                                 << "info@daviro.example" << twRect(5760, 240, 3255, 375);
        QTest::newRow("lblWebsite") << "lblWebsite"
                                    << "Website : " << twRect(3840, 1680, 1455, 375);
        QTest::newRow("lblURL") << "lblURL"
                                << "http://www.daviro.example/" << twRect(5760, 1680, 3735, 375);
        QTest::newRow("lblGebruik") << "lblGebruik"
                                    << "GEBRUIKSOVEREENKOMST" << twRect(360, 2760, 4455, 495);
        QTest::newRow("cmdSluit") << "cmdSluit"
                                  << "Ik heb de overeenkomst gelezen en ga &akkoord"
                                  << twRect(4680, 7440, 3375, 615);
    }
    void controlsHaveTheirTextsAndPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        TestRuntime rt;
        AboutScreen screen(rt);
        QWidget* w = control<QWidget>(screen, name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
        if (auto* label = qobject_cast<QLabel*>(w))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton*>(w)->text(), text);
    }

    // The links look like links: underlined, while the plain labels are not.
    void linksAreUnderlined()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        QVERIFY(control<QLabel>(screen, "lblMail")->font().underline());
        QVERIFY(control<QLabel>(screen, "lblURL")->font().underline());
        QVERIFY(!control<QLabel>(screen, "lblEmail")->font().underline());
        QVERIFY(control<QLabel>(screen, "lblGebruik")->font().underline());
    }

    // Each click on a link hands its URL to the runtime again: the mail link
    // with its subject exactly as written (not percent-encoded), the web
    // address for a new window. The other link is not touched.
    void eachClickOnALinkHandsItsUrlOver_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::newRow("mail link") << "lblMail" << MailUrl;
        QTest::newRow("web link") << "lblURL" << WebUrl;
    }
    void eachClickOnALinkHandsItsUrlOver()
    {
        QFETCH(QString, link);
        QFETCH(QString, url);
        TestRuntime rt;
        AboutScreen screen(rt);
        screen.show();
        QLabel* label = control<QLabel>(screen, link);
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(label, Qt::LeftButton);
            QCOMPARE(rt.openedUrls.size(), i);
        }
        QCOMPARE(rt.openedUrls, QStringList({url, url, url}));
    }

    // Only a whole left click opens a link: a right click, a press that is
    // let go outside the link or on the other link opens nothing, and a
    // double click opens it once.
    void onlyAWholeLeftClickOpensALink_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("right click") << "right" << QStringList();
        QTest::newRow("let go outside") << "outside" << QStringList();
        QTest::newRow("pressed on mail, let go on web") << "across" << QStringList();
        QTest::newRow("double click") << "double" << QStringList({MailUrl});
    }
    void onlyAWholeLeftClickOpensALink()
    {
        QFETCH(QString, gesture);
        QFETCH(QStringList, opened);
        TestRuntime rt;
        AboutScreen screen(rt);
        screen.show();
        QLabel* mail = control<QLabel>(screen, "lblMail");
        QLabel* web = control<QLabel>(screen, "lblURL");
        if (gesture == "right") {
            QTest::mouseClick(mail, Qt::RightButton);
        } else if (gesture == "outside") {
            QTest::mousePress(mail, Qt::LeftButton);
            QTest::mouseRelease(mail, Qt::LeftButton, {}, QPoint(mail->width() + 20, -5));
        } else if (gesture == "across") {
            QTest::mousePress(mail, Qt::LeftButton);
            QTest::mouseRelease(web, Qt::LeftButton);
        } else {
            // What a widget receives for a double click: press, release,
            // double click, release.
            QTest::mouseClick(mail, Qt::LeftButton);
            QTest::mouseDClick(mail, Qt::LeftButton);
            QTest::mouseRelease(mail, Qt::LeftButton);
        }
        QCOMPARE(rt.openedUrls, opened);
    }

    // The link addresses live in one place; the labels show them and the
    // links use them.
    void linksUseTheAddressSettings()
    {
        QCOMPARE(about::mailLink(), MailUrl);
        QCOMPARE(about::WebSiteAddress + " [new window]", WebUrl);
        TestRuntime rt;
        AboutScreen screen(rt);
        QCOMPARE(control<QLabel>(screen, "lblMail")->text(), about::ContactMailAddress);
        QCOMPARE(control<QLabel>(screen, "lblURL")->text(), about::WebSiteAddress);
    }

    // The button's "&" makes Alt+A its shortcut; the button and the shortcut
    // both say "agreed", once per press, and open no link.
    void agreementButtonAndAltAAgree()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        QSignalSpy agreed(&screen, &AboutScreen::agreed);
        auto* button = control<QPushButton>(screen, "cmdSluit");
        QCOMPARE(button->shortcut(), QKeySequence(QStringLiteral("Alt+A")));

        screen.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(agreed.count(), 1);

        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(&screen, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(agreed.count(), 2);
        QVERIFY(rt.openedUrls.isEmpty());
    }

    // The button's caption is wider than the button: it must wrap onto two
    // lines with its ends inside the button, not be cut off at both sides.
    void agreementCaptionWrapsInsteadOfBeingCutOff()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        screen.show();
        auto* button = control<QPushButton>(screen, "cmdSluit");
        const QImage image = button->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const int margin = qRound(4 * dpr);
        QList<int> inkRows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 80)
                    continue;
                QVERIFY2(x >= margin && x < image.width() - margin,
                         qPrintable(QStringLiteral("text at the edge, x=%1").arg(x)));
                if (inkRows.isEmpty() || inkRows.last() != y)
                    inkRows << y;
            }
        }
        QVERIFY(!inkRows.isEmpty());
        int bands = 1;
        for (int i = 1; i < inkRows.size(); ++i)
            if (inkRows[i] > inkRows[i - 1] + 1)
                ++bands;
        QCOMPARE(bands, 2);
    }

    // Alt+A works while the agreement text has the focus too: the text box
    // takes no letters.
    void altAWorksFromTheAgreementText()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        QSignalSpy agreed(&screen, &AboutScreen::agreed);
        screen.show();
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* text = control<QPlainTextEdit>(screen, "Text2");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(agreed.count(), 1);
    }

    // The agreement can be scrolled and selected but not changed: typing,
    // deleting, cutting and pasting leave it as it was.
    void agreementTextCannotBeChanged()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        screen.show();
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* text = control<QPlainTextEdit>(screen, "Text2");
        const QString before = text->toPlainText();
        QVERIFY(!before.isEmpty());
        QVERIFY(text->isReadOnly());

        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier); // select all
        QVERIFY(text->textCursor().hasSelection());
        QApplication::clipboard()->setText(QStringLiteral("ingeplakt"));
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), before);

        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(text->verticalScrollBar()->maximum() > 0); // longer than the box
        QCOMPARE(text->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(text->geometry(), twRect(360, 3360, 11535, 3735));
    }

    // The compiled-in agreement: Dutch, about 5,200 characters in about 50
    // lines, paragraphs apart, naming the maker by its brand.
    void agreementTextIsCompiledIn()
    {
        const QString text = loadAgreementText();
        QVERIFY(text.size() > 4800 && text.size() < 5600);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 45 && lines.size() <= 55);
        QVERIFY(lines.count(QString()) >= 10);
        QVERIFY(text.contains(QStringLiteral("DAVIRO")));
        QVERIFY(text.contains(QStringLiteral("kopiëren"))); // read as UTF-8

        TestRuntime rt;
        AboutScreen screen(rt);
        QCOMPARE(control<QPlainTextEdit>(screen, "Text2")->toPlainText(), text);
    }

    // A text file with Windows line ends reads as plain lines; a missing
    // file gives nothing instead of a failure.
    void agreementLoaderTakesCrLfAndMissingFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tekst.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Eerste regel\r\n\r\nDerde r\xc3\xa9gel\r\n");
        file.close();
        QCOMPARE(loadAgreementText(path), QStringLiteral("Eerste regel\n\nDerde régel\n"));
        QCOMPARE(loadAgreementText(dir.filePath(QStringLiteral("weg.txt"))), QString());
    }

    // The pointer's hot spot is the tip of the finger: the middle of the
    // topmost opaque row of the hand picture.
    void fingertipIsTheTopOfTheOpaquePart_data()
    {
        QTest::addColumn<QRect>("finger"); // an opaque block on a clear 32 x 32 picture
        QTest::addColumn<QPoint>("tip");
        QTest::newRow("finger left of the middle") << QRect(9, 2, 4, 20) << QPoint(10, 2);
        QTest::newRow("finger in the top row") << QRect(15, 0, 3, 10) << QPoint(16, 0);
        QTest::newRow("nothing opaque") << QRect() << QPoint(0, 0);
    }
    void fingertipIsTheTopOfTheOpaquePart()
    {
        QFETCH(QRect, finger);
        QFETCH(QPoint, tip);
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        if (!finger.isNull()) {
            QPainter p(&image);
            p.fillRect(finger, Qt::black);
            // The palm below is wider; it must not move the tip.
            p.fillRect(QRect(4, finger.bottom(), 24, 8), Qt::black);
        }
        QCOMPARE(fingertip(image), tip);
        QCOMPARE(fingertip(QImage()), QPoint(0, 0));
    }

    // The pointer over both links is the hand picture, with the system's
    // hand in its place when the picture is missing.
    void linksShowTheHandPointer()
    {
        QCOMPARE(handCursor(QStringLiteral(":/ui/geen-hand.png")).shape(), Qt::PointingHandCursor);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.png"));
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(QRect(6, 1, 5, 25), Qt::black);
        QVERIFY(image.save(path));
        const QCursor hand = handCursor(path);
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), QPoint(8, 1));

        TestRuntime rt;
        AboutScreen screen(rt);
        const Qt::CursorShape expected =
            QFile::exists(QStringLiteral(":/ui/hand.png")) ? Qt::BitmapCursor : Qt::PointingHandCursor;
        QCOMPARE(control<QLabel>(screen, "lblMail")->cursor().shape(), expected);
        QCOMPARE(control<QLabel>(screen, "lblURL")->cursor().shape(), expected);
        QCOMPARE(control<QLabel>(screen, "lblEmail")->cursor().shape(), Qt::ArrowCursor);
    }

    // The logo shows the compiled-in picture; without it the picture stays
    // empty and the screen still opens.
    void logoShowsTheMakersPicture()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        auto* logo = control<Picture>(screen, "imgLogo");
        QVERIFY(logo);
        QCOMPARE(logo->geometry(), twRect(360, 240, 3240, 2220));
        QCOMPARE(logo->hasPicture(), QFile::exists(QStringLiteral(":/ui/logo.png")));
    }

    // The agreement button is the only way back: a close asked by the window
    // system is refused (the main screen is hidden and would never return),
    // while the program itself can close the screen.
    void windowSystemCannotCloseTheScreen()
    {
        TestRuntime rt;
        AboutScreen screen(rt);
        QSignalSpy agreed(&screen, &AboutScreen::agreed);
        screen.show();

        // A close from the window system arrives as a spontaneous event
        // (sendEvent would clear that mark, so it goes through notify).
        QCloseEvent fromWindowSystem;
        QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
        QVERIFY(fromWindowSystem.spontaneous());
        qApp->notify(&screen, &fromWindowSystem);
        QVERIFY(!fromWindowSystem.isAccepted());
        QVERIFY(screen.isVisible());
        QCOMPARE(agreed.count(), 0);

        QVERIFY(screen.close());
        QVERIFY(!screen.isVisible());
    }
};

QTEST_MAIN(TestAboutScreen)
#include "tst_aboutscreen.moc"
