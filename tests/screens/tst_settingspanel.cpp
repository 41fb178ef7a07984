// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel shows the player's settings and edits them: the tests
// guard the start values, the exact captions, that each group keeps exactly
// one choice, that the settings change with every click and the panel with
// every change of the settings, and the order of "Sluiten" (frames hidden
// first, then the new series).
#include "screens/settingspanel.h"

#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "settings/playersettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace lumo;

namespace {

struct Fixture {
    Fixture()
        : main(std::make_unique<QWidget>()),
          layout(new TwipsLayout(main.get(), ScreenDesignTw, TwipsLayout::Sizing::SizeWindow)),
          panel(new SettingsPanel(main.get(), *layout, settings))
    {
    }
    template <class T>
    T* control(const QString& name) const
    {
        return main->findChild<T*>(name);
    }
    QAbstractButton* button(const QString& name) const { return control<QAbstractButton>(name); }

    PlayerSettings settings;
    std::unique_ptr<QWidget> main;
    TwipsLayout* layout;
    SettingsPanel* panel;
};

const QStringList AllFrames = {"fraInstellen", "fraInstellen2", "fraInstellen3", "fraTijd"};
const QStringList NewChoices = {"optVanzelf", "optGewoon", "optMeerTijd", "optGeenTijd"};

} // namespace

class TestSettingsPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every run starts with 3 figures, 10 exercises and sounds on, the panel
    // hidden.
    void startsWithThreeFiguresTenExercisesSoundsOnHidden()
    {
        Fixture f;
        QVERIFY(f.button("opt1")->isChecked());
        QVERIFY(f.button("opt7")->isChecked());
        QVERIFY(f.button("chkGeluid")->isChecked());
        QVERIFY(f.button("optGewoon")->isChecked());
        for (const char* other : {"opt2", "opt3", "opt8", "opt9", "optVanzelf", "optMeerTijd", "optGeenTijd"})
            QVERIFY2(!f.button(other)->isChecked(), other);
        QCOMPARE(f.settings.figures(), 3);
        QCOMPARE(figuresModeName(f.settings.figuresAutomatic()), QStringLiteral("gekozen"));
        QCOMPARE(f.settings.timing(), Timing::Gewoon);
        QCOMPARE(f.settings.exercisesPerSeries(), 10);
        QCOMPARE(f.settings.soundsOn(), true);
        QVERIFY(!f.panel->isShown());
        f.main->show();
        for (const QString& name : AllFrames)
            QVERIFY2(!f.control<QGroupBox>(name)->isVisible(), qPrintable(name));
    }

    // The captions are the game's own texts, trailing blanks included; each
    // control sits in its own frame at its place.
    void controlsHaveTheirCaptionsAndPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        // The figures' frame has grown upwards by a row for "vanzelf".
        QTest::newRow("figures frame") << "fraInstellen2"
                                       << ""
                                       << "aantal figuren ? " << twRect(1800, 3810, 2895, 1245);
        QTest::newRow("optVanzelf") << "optVanzelf"
                                    << "fraInstellen2"
                                    << "vanzelf" << twRect(120, 750, 2535, 390);
        QTest::newRow("time frame") << "fraTijd"
                                    << ""
                                    << "tijd ?" << twRect(4680, 3810, 2895, 1635);
        QTest::newRow("optGewoon") << "optGewoon"
                                   << "fraTijd"
                                   << "gewoon" << twRect(120, 360, 2535, 390);
        QTest::newRow("optMeerTijd") << "optMeerTijd"
                                     << "fraTijd"
                                     << "meer tijd" << twRect(120, 750, 2535, 390);
        QTest::newRow("optGeenTijd") << "optGeenTijd"
                                     << "fraTijd"
                                     << "geen tijd" << twRect(120, 1140, 2535, 390);
        QTest::newRow("exercises frame") << "fraInstellen3"
                                         << ""
                                         << "aantal oefeningen ? " << twRect(1800, 5040, 2895, 855);
        QTest::newRow("sounds frame") << "fraInstellen"
                                      << ""
                                      << "geluiden ?" << twRect(1800, 5880, 2895, 1455);
        QTest::newRow("opt1") << "opt1"
                              << "fraInstellen2"
                              << "3" << twRect(120, 360, 2535, 390);
        QTest::newRow("opt2") << "opt2"
                              << "fraInstellen2"
                              << "4" << twRect(1080, 360, 735, 390);
        QTest::newRow("opt3") << "opt3"
                              << "fraInstellen2"
                              << "5" << twRect(2040, 360, 735, 390);
        QTest::newRow("opt7") << "opt7"
                              << "fraInstellen3"
                              << "10" << twRect(120, 360, 735, 390);
        QTest::newRow("opt8") << "opt8"
                              << "fraInstellen3"
                              << "20" << twRect(1080, 360, 855, 390);
        QTest::newRow("opt9") << "opt9"
                              << "fraInstellen3"
                              << "30" << twRect(2040, 360, 735, 390);
        QTest::newRow("chkGeluid") << "chkGeluid"
                                   << "fraInstellen"
                                   << "aan / uit" << twRect(120, 480, 1575, 255);
        QTest::newRow("cmdInstellen") << "cmdInstellen"
                                      << "fraInstellen"
                                      << "Sluiten" << twRect(960, 840, 1095, 495);
    }
    void controlsHaveTheirCaptionsAndPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        Fixture f;
        auto* w = f.control<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
        if (parentName.isEmpty()) {
            QCOMPARE(w->parentWidget(), f.main.get());
            QCOMPARE(qobject_cast<QGroupBox*>(w)->title(), caption);
        } else {
            QCOMPARE(w->parentWidget()->objectName(), parentName);
            QCOMPARE(qobject_cast<QAbstractButton*>(w)->text(), caption);
        }
    }

    // opt1 is wide enough to reach under opt2 and opt3: a click on their
    // captions must land on them, not on opt1.
    void narrowFigureOptionsLieAboveTheWideOne()
    {
        Fixture f;
        QWidget* frame = f.control<QGroupBox>("fraInstellen2");
        for (const char* name : {"opt2", "opt3"}) {
            QWidget* opt = f.control<QWidget>(name);
            QCOMPARE(frame->childAt(opt->geometry().center()), opt);
        }
    }

    // A click on an option selects it and clears the others of its group
    // only; the readers see the new value at once, the panel stays open and
    // nothing else happens until "Sluiten".
    void choosingAnOptionIsReadAtOnce_data()
    {
        QTest::addColumn<QString>("before"); // chosen first, so every row is a change
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("exercises");
        QTest::newRow("3 to 4 figures") << "opt1"
                                        << "opt2" << 4 << 10;
        QTest::newRow("3 to 5 figures") << "opt1"
                                        << "opt3" << 5 << 10;
        QTest::newRow("5 back to 3 figures") << "opt3"
                                             << "opt1" << 3 << 10;
        QTest::newRow("10 to 20 exercises") << "opt7"
                                            << "opt8" << 3 << 20;
        QTest::newRow("10 to 30 exercises") << "opt7"
                                            << "opt9" << 3 << 30;
        QTest::newRow("30 back to 10 exercises") << "opt9"
                                                 << "opt7" << 3 << 10;
    }
    void choosingAnOptionIsReadAtOnce()
    {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(int, figures);
        QFETCH(int, exercises);
        Fixture f;
        f.main->show();
        f.panel->show();
        f.button(before)->click();
        QSignalSpy sluiten(f.panel, &SettingsPanel::sluitenClicked);

        QAbstractButton* b = f.button(option);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, b->height() / 2));

        QVERIFY(b->isChecked());
        QCOMPARE(f.settings.figures(), figures);
        QCOMPARE(f.settings.exercisesPerSeries(), exercises);
        QVERIFY(f.panel->isShown());
        QCOMPARE(sluiten.count(), 0);
    }

    // Each group holds exactly one choice, whatever is clicked, also a click
    // on the option already chosen.
    void eachGroupKeepsExactlyOneChoice()
    {
        Fixture f;
        const QList<QStringList> groups = {{"opt1", "opt2", "opt3", "optVanzelf"},
                                           {"opt7", "opt8", "opt9"},
                                           {"optGewoon", "optMeerTijd", "optGeenTijd"}};
        for (const QStringList& group : groups) {
            for (const QString& clicked : {group[2], group[2], group[0], group[1], group[1]}) {
                f.button(clicked)->click();
                int checked = 0;
                for (const QString& name : group)
                    checked += f.button(name)->isChecked() ? 1 : 0;
                QCOMPARE(checked, 1);
                QVERIFY(f.button(clicked)->isChecked());
            }
        }
        // The groups do not reach into each other.
        QVERIFY(f.button("opt2")->isChecked());
        QVERIFY(f.button("opt8")->isChecked());
        QVERIFY(f.button("optMeerTijd")->isChecked());
    }

    // The choices a player keeps, read and set as words in the settings,
    // show in the panel at once; an unknown word changes nothing. Setting
    // starts no series.
    void choicesReadAndSetAsWords_data()
    {
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("timing");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("mode");
        QTest::newRow("4, meer tijd") << "4"
                                      << "meer tijd"
                                      << "opt2 optMeerTijd"
                                      << "gekozen";
        QTest::newRow("vanzelf, geen tijd") << "vanzelf"
                                            << "geen tijd"
                                            << "optVanzelf optGeenTijd"
                                            << "vanzelf";
        QTest::newRow("5, gewoon") << "5"
                                   << "gewoon"
                                   << "opt3 optGewoon"
                                   << "gekozen";
        QTest::newRow("unknown words") << "9"
                                       << "snel"
                                       << "opt1 optGewoon"
                                       << "gekozen";
    }
    void choicesReadAndSetAsWords()
    {
        QFETCH(QString, figures);
        QFETCH(QString, timing);
        QFETCH(QString, checked);
        Fixture f;
        QSignalSpy sluiten(f.panel, &SettingsPanel::sluitenClicked);
        f.settings.load({{"figuren", figures}, {"tijd", timing}});
        const QStringList want = checked.split(' ');
        QVERIFY(f.button(want[0])->isChecked());
        QVERIFY(f.button(want[1])->isChecked());
        QTEST(figuresModeName(f.settings.figuresAutomatic()), "mode");
        QCOMPARE(f.settings.toMap().value("figuren"),
                 f.button(want[0])->text() == "vanzelf" ? "vanzelf" : f.button(want[0])->text());
        QCOMPARE(f.settings.toMap().value("tijd"), f.button(want[1])->text());
        QCOMPARE(f.settings.figuresAutomatic(), want[0] == "optVanzelf");
        QCOMPARE(f.settings.figures(), want[0] == "optVanzelf" ? 0 : f.button(want[0])->text().toInt());
        QCOMPARE(sluiten.count(), 0);
        QVERIFY(!f.panel->isShown());

        // Back from "vanzelf" to a chosen number.
        f.settings.setFiguresAutomatic(false);
        QVERIFY(!f.settings.figuresAutomatic());
        QVERIFY(f.settings.figures() >= 3);
        QVERIFY(!f.button("optVanzelf")->isChecked());
    }

    // At every scale the new choices show their whole caption inside their
    // frame, and no two frames of the panel cover each other's controls.
    void newChoicesFitAtEveryScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("small window") << 700.0 / 840;
        QTest::newRow("classic") << 1.0;
        QTest::newRow("1366 x 768") << 740.0 / 600;
        QTest::newRow("1920 x 1080") << 1.75;
        QTest::newRow("large") << 3.0;
    }
    void newChoicesFitAtEveryScale()
    {
        QFETCH(double, scale);
        Fixture f;
        f.layout->setScale(scale);
        f.main->show();
        f.panel->show();
        QCoreApplication::processEvents();
        for (const QString& name : NewChoices + QStringList{"opt3", "opt7", "chkGeluid"}) {
            auto* b = f.control<QAbstractButton>(name);
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(name));
            QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(name));
            // The caption is drawn where a click lands on it.
            QCOMPARE(b->parentWidget()->childAt(b->geometry().center()), b);
        }
        for (const QString& a : AllFrames)
            for (const QString& b : AllFrames) {
                if (a == b)
                    continue;
                QWidget* frame = f.control<QWidget>(b);
                for (QAbstractButton* c : f.control<QWidget>(a)->findChildren<QAbstractButton*>()) {
                    const QRect onMain(c->mapTo(f.main.get(), QPoint(0, 0)), c->size());
                    QVERIFY2(!onMain.intersects(frame->geometry()), qPrintable(c->objectName() + " under " + b));
                }
            }
    }

    // A screen reader names every new choice by its caption and hears the
    // frame's question with it.
    void newChoicesAreNamed()
    {
        Fixture f;
        for (const QString& name : NewChoices) {
            auto* b = f.control<QAbstractButton>(name);
            QCOMPARE(b->accessibleName(), b->text());
            QCOMPARE(b->accessibleDescription(), qobject_cast<QGroupBox*>(b->parentWidget())->title().trimmed());
            QVERIFY(b->focusPolicy() & Qt::TabFocus);
        }
    }

    // The sound switch is read live; figures and exercises do not move.
    void soundSwitchIsReadAtOnce()
    {
        Fixture f;
        QAbstractButton* chk = f.button("chkGeluid");
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
        QCOMPARE(f.settings.soundsOn(), false);
        chk->click();
        QCOMPARE(f.settings.soundsOn(), true);
        QCOMPARE(f.settings.figures(), 3);
        QCOMPARE(f.settings.exercisesPerSeries(), 10);
    }

    // Opening shows all three frames and changes no setting; opening again
    // keeps it open.
    void openingShowsAllThreeFrames()
    {
        Fixture f;
        f.main->show();
        f.button("opt2")->click();
        f.panel->show();
        f.panel->show();
        QVERIFY(f.panel->isShown());
        for (const QString& name : AllFrames)
            QVERIFY2(f.control<QGroupBox>(name)->isVisible(), qPrintable(name));
        QCOMPARE(f.settings.figures(), 4);
        f.panel->hide();
        QVERIFY(!f.panel->isShown());
        for (const QString& name : AllFrames)
            QVERIFY2(!f.control<QGroupBox>(name)->isVisible(), qPrintable(name));
    }

    // The open panel lies above controls the main screen made after it.
    void openPanelLiesAboveLaterControls()
    {
        Fixture f;
        auto* later = new QWidget(f.main.get());
        later->setGeometry(0, 0, 1024, 768);
        f.main->show();
        f.panel->show();
        QWidget* opt2 = f.control<QWidget>("opt2");
        const QPoint centre = opt2->mapTo(f.main.get(), opt2->rect().center());
        QCOMPARE(f.main->childAt(centre), opt2);
    }

    // The panel says it is open while the main screen itself is hidden
    // behind the about screen.
    void openStateHoldsWhileMainScreenIsHidden()
    {
        Fixture f;
        f.panel->show();
        QVERIFY(!f.main->isVisible());
        QVERIFY(f.panel->isShown());
    }

    // "Sluiten" hides the frames before the new series starts (the main
    // screen's load routine runs in the handler), keeps the choices and
    // announces itself once per click.
    void sluitenHidesTheFramesThenStartsTheNewSeries()
    {
        Fixture f;
        f.main->show();
        f.panel->show();
        f.button("opt3")->click();
        f.button("opt8")->click();
        f.button("chkGeluid")->click();

        QStringList seen;
        QObject::connect(f.panel, &SettingsPanel::sluitenClicked, [&] {
            QStringList visible;
            for (const QString& name : AllFrames)
                if (f.control<QGroupBox>(name)->isVisible())
                    visible << name;
            seen << (f.panel->isShown() ? "shown" : "hidden") + QStringLiteral(" ") + visible.join(',')
                    + QString::number(f.settings.figures()) + QString::number(f.settings.exercisesPerSeries())
                    + QString::number(f.settings.soundsOn());
        });
        QTest::mouseClick(f.button("cmdInstellen"), Qt::LeftButton);
        QCOMPARE(seen, QStringList({"hidden 5200"}));
        QVERIFY(!f.panel->isShown());

        // Closing a closed panel again (the button is out of reach then, but
        // the handler must not depend on it) runs the series start again.
        f.button("cmdInstellen")->click();
        QCOMPARE(seen.size(), 2);
    }
};

QTEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
