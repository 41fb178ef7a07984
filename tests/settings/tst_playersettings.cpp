// SPDX-License-Identifier: GPL-3.0-or-later
// A player's settings and their words in the history: every setting goes
// out under its key and comes back, a key that is missing or a word that
// cannot be read leaves the setting as it stood, keys of other versions are
// passed over, and a change is told once.
#include "settings/playersettings.h"

#include <QSignalSpy>
#include <QtTest>

using namespace lumo;

namespace {

// "figuren=4;tijd=gewoon" as a map, and back, in the map's own order.
SettingsMap mapOf(const QString& text)
{
    SettingsMap map;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        map.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return map;
}

QString textOf(const SettingsMap& map)
{
    QStringList pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value();
    return pairs.join(QLatin1Char(';'));
}

const QString NewPlayer =
    QStringLiteral("figuren=3;geluiden=aan;oefeningen=10;rijlengte=3;taal=nl;tijd=gewoon;voorlezen=uit");

} // namespace

class TestPlayerSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each setting under its own key, in the words the history has always
    // held; a new player's are the game's first start.
    void settingsGoOutAsWords_data()
    {
        QTest::addColumn<SettingsValues>("values");
        QTest::addColumn<QString>("words");
        QTest::newRow("a new player") << SettingsValues{} << NewPlayer;
        SettingsValues all;
        all.figures = 5;
        all.timing = Timing::MeerTijd;
        all.exercises = 30;
        all.sounds = false;
        all.speech = true;
        all.automaticLength = 6;
        all.language = Language::Oekraiens;
        QTest::newRow("every setting changed")
            << all << "figuren=5;geluiden=uit;oefeningen=30;rijlengte=6;taal=uk;tijd=meer tijd;voorlezen=aan";
        SettingsValues automatic;
        automatic.automatic = true;
        automatic.figures = 4; // the number chosen before stays behind "vanzelf"
        automatic.automaticLength = 7;
        automatic.timing = Timing::GeenTijd;
        automatic.exercises = 20;
        QTest::newRow("vanzelf")
            << automatic
            << "figuren=vanzelf;geluiden=aan;oefeningen=20;rijlengte=7;taal=nl;tijd=geen tijd;voorlezen=uit";
    }
    void settingsGoOutAsWords()
    {
        QFETCH(SettingsValues, values);
        QFETCH(QString, words);
        QCOMPARE(textOf(settingsToMap(values)), words);
        // And they come back as they went.
        SettingsValues back = settingsFromMap(settingsToMap(values));
        if (values.automatic)
            back.figures = values.figures; // "vanzelf" does not carry the number behind it
        QVERIFY(back == values);
    }

    // What the history held, read over a new player's settings and written
    // again: a setting whose key is missing, or whose word cannot be read,
    // stays as it was.
    void storedWordsComeBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("every setting")
            << "figuren=4;geluiden=uit;oefeningen=20;rijlengte=5;taal=tr;tijd=meer tijd;voorlezen=aan"
            << "figuren=4;geluiden=uit;oefeningen=20;rijlengte=5;taal=tr;tijd=meer tijd;voorlezen=aan";
        QTest::newRow("nothing stored") << "" << NewPlayer;
        QTest::newRow("missing keys keep their settings")
            << "tijd=geen tijd"
            << "figuren=3;geluiden=aan;oefeningen=10;rijlengte=3;taal=nl;tijd=geen tijd;voorlezen=uit";
        QTest::newRow("unknown keys and languages are passed over")
            << "figuren=5;taal=fries;later-toegevoegd=ja"
            << "figuren=5;geluiden=aan;oefeningen=10;rijlengte=3;taal=nl;tijd=gewoon;voorlezen=uit";
        // The first history kept only these three; later settings start as
        // for a new player.
        QTest::newRow("an older version's settings")
            << "figuren=5;oefeningen=30;geluiden=uit"
            << "figuren=5;geluiden=uit;oefeningen=30;rijlengte=3;taal=nl;tijd=gewoon;voorlezen=uit";
        QTest::newRow("vanzelf")
            << "figuren=vanzelf;rijlengte=6"
            << "figuren=vanzelf;geluiden=aan;oefeningen=10;rijlengte=6;taal=nl;tijd=gewoon;voorlezen=uit";
        // A word that cannot be read changes nothing, except where the game
        // always took it another way: other numbers of exercises are the
        // smallest, sounds are on unless "uit", voorlezen only on when "aan",
        // and a row length is kept within 2 .. 7.
        QTest::newRow("words that cannot be read")
            << "figuren=9;tijd=snel;oefeningen=15;geluiden=misschien;voorlezen=ja;rijlengte=twaalf;taal=Deutsch"
            << "figuren=3;geluiden=aan;oefeningen=10;rijlengte=2;taal=nl;tijd=gewoon;voorlezen=uit";
        QTest::newRow("row lengths out of reach")
            << "rijlengte=12"
            << "figuren=3;geluiden=aan;oefeningen=10;rijlengte=7;taal=nl;tijd=gewoon;voorlezen=uit";
        QTest::newRow("empty words")
            << "figuren=;tijd=;oefeningen=;geluiden=;voorlezen="
            << "figuren=3;geluiden=aan;oefeningen=10;rijlengte=3;taal=nl;tijd=gewoon;voorlezen=uit";
    }
    void storedWordsComeBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QCOMPARE(textOf(settingsToMap(settingsFromMap(mapOf(stored)))), read);
    }

    // Reading over settings that are not a new player's: the missing and
    // unreadable keep those, not the first start's.
    void missingKeysKeepTheCurrentSettings()
    {
        PlayerSettings s;
        s.setFigures(5);
        s.setTiming(Timing::GeenTijd);
        s.setSoundsOn(false);
        s.load(mapOf(QStringLiteral("oefeningen=20;tijd=snel")));
        QCOMPARE(s.figures(), 5);
        QCOMPARE(s.timing(), Timing::GeenTijd);
        QVERIFY(!s.soundsOn());
        QCOMPARE(s.exercisesPerSeries(), 20);
        // "vanzelf" read over a chosen number keeps the number behind it.
        s.load(mapOf(QStringLiteral("figuren=vanzelf")));
        QCOMPARE(s.figures(), 0);
        s.setFiguresAutomatic(false);
        QCOMPARE(s.figures(), 5);
    }

    // Whoever shows or follows the settings hears of a change once, and of
    // no change not at all, however it was made.
    void aChangeIsToldOnce()
    {
        PlayerSettings s;
        QSignalSpy changed(&s, &PlayerSettings::changed);
        s.setFigures(3);
        s.setFigures(8);
        s.setExercisesPerSeries(10);
        s.load(mapOf(NewPlayer));
        QCOMPARE(changed.count(), 0);
        s.setFigures(4);
        QCOMPARE(changed.count(), 1);
        s.load(mapOf(QStringLiteral("figuren=5;geluiden=uit;tijd=meer tijd")));
        QCOMPARE(changed.count(), 2);
        s.set(&SettingsValues::speech, true);
        QCOMPARE(changed.count(), 3);
        s.setAutomaticLength(40);
        QCOMPARE(s.automaticLength(), MaxFigures);
        QCOMPARE(changed.count(), 4);
    }
};

QTEST_GUILESS_MAIN(TestPlayerSettings)
#include "tst_playersettings.moc"
