// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the languages of the classroom: Dutch whatever the computer's
// own language, each other language whole (its words, its figure names, its
// help), chosen per player and kept, the name box in the last player's
// language, and every caption whole in its place at the usual screen sizes.
#include "support/gamefixture.h"

#include "audio/musicchooser.h"
#include "base/picture.h"
#include "base/language.h"
#include "exercise/figurenames.h"
#include "help/helptext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>

using namespace lumo;
using namespace lumo::test;

Q_DECLARE_METATYPE(lumo::Language)

namespace {

QString assetPath(const QString& relative)
{
    return QStringLiteral(LUMO_ASSETS_DIR "/") + relative;
}

void chooseLanguage(MainScreen& m, Language language)
{
    if (!m.settingsPanel().isShown())
        m.imgInstellen_Click();
    QComboBox* box = m.settingsPanel().cboTaal();
    // As the player does: the arrows on the list, one language at a time.
    box->setFocus();
    const int wanted = box->findData(languageCode(language));
    while (box->currentIndex() != wanted)
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    // The windows hear of the new language through their event queue.
    QCoreApplication::processEvents();
}

const BoxRecord* lastBoxTitled(const TestRuntime& rt, const QString& title)
{
    for (auto it = rt.boxes.rbegin(); it != rt.boxes.rend(); ++it)
        if (it->title == title)
            return &*it;
    return nullptr;
}

// The captions shown on a window that do not fit the room their control
// gives them: the text would be cut. A label that wraps must be tall
// enough for its lines.
QStringList cutCaptions(QWidget* screen)
{
    QStringList out;
    auto check = [&out](QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            out << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(screen) || b->text().isEmpty())
            continue;
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        if (qobject_cast<QPushButton*>(b)) {
            // The agreement button breaks its long caption over two lines.
            if (b->objectName() != QLatin1String("cmdSluit"))
                check(b, text, b->fontMetrics().horizontalAdvance(text), b->width() - 4);
            continue;
        }
        QStyleOptionButton opt;
        opt.initFrom(b);
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect contents = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        check(b, text, b->fontMetrics().horizontalAdvance(text), contents.width());
    }
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(screen) || l->text().isEmpty())
            continue;
        if (l->wordWrap()) {
            check(l, l->text(), l->heightForWidth(l->width()), l->height());
            continue;
        }
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        check(l, l->text(), widest, l->contentsRect().width());
    }
    for (QGroupBox* g : screen->findChildren<QGroupBox*>())
        if (g->isVisibleTo(screen) && !g->title().isEmpty())
            check(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()), g->width());
    return out;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever a test chose, the next starts in the game's own Dutch.
    void cleanup() { useLanguage(Language::Nederlands); }

    // A number and its word: Dutch one and many; Polish and Ukrainian
    // their own form for 2, 3 and 4 (not 12 to 14), Ukrainian the word for
    // one after 21, 31, ...
    void countedWords_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("said");
        QTest::newRow("nl 1") << Language::Nederlands << 1 << QStringLiteral("1 oefening");
        QTest::newRow("nl 3") << Language::Nederlands << 3 << QStringLiteral("3 oefeningen");
        QTest::newRow("en 2") << Language::English << 2 << QStringLiteral("2 exercises");
        QTest::newRow("pl 1") << Language::Polski << 1 << QString::fromUtf8("1 ćwiczenie");
        QTest::newRow("pl 2") << Language::Polski << 2 << QString::fromUtf8("2 ćwiczenia");
        QTest::newRow("pl 5") << Language::Polski << 5 << QString::fromUtf8("5 ćwiczeń");
        QTest::newRow("pl 12") << Language::Polski << 12 << QString::fromUtf8("12 ćwiczeń");
        QTest::newRow("pl 22") << Language::Polski << 22 << QString::fromUtf8("22 ćwiczenia");
        QTest::newRow("pl 21") << Language::Polski << 21 << QString::fromUtf8("21 ćwiczeń");
        QTest::newRow("uk 3") << Language::Oekraiens << 3 << QString::fromUtf8("3 вправи");
        QTest::newRow("uk 11") << Language::Oekraiens << 11 << QString::fromUtf8("11 вправ");
        QTest::newRow("uk 21") << Language::Oekraiens << 21 << QString::fromUtf8("21 вправа");
        QTest::newRow("uk 25") << Language::Oekraiens << 25 << QString::fromUtf8("25 вправ");
    }
    void countedWords()
    {
        QFETCH(Language, language);
        QFETCH(int, n);
        QFETCH(QString, said);
        useLanguage(language);
        QCOMPARE(countText(n, "lumo::Counts", "oefening", "oefeningen"), said);
    }

    // Each language ships its translation, 25 different figure names (the
    // letter keys find a figure by its first letter) and its whole help
    // text, with lines no longer than the Dutch help's.
    void everyLanguageIsWhole_data()
    {
        QTest::addColumn<Language>("language");
        for (Language l : AllLanguages)
            QTest::newRow(qPrintable(languageCode(l))) << l;
    }
    void everyLanguageIsWhole()
    {
        QFETCH(Language, language);
        if (language != Language::Nederlands)
            QVERIFY(QFile::exists(QStringLiteral(":/i18n/lumo_%1.qm").arg(languageCode(language))));
        const FigureNames names = loadFigureNames(assetPath(figureNamesFile(language)));
        QSet<QString> different;
        for (int n = 0; n < 25; ++n) {
            QVERIFY2(names[std::size_t(n)] != unnamedFigure(n), qPrintable(unnamedFigure(n)));
            different.insert(names[std::size_t(n)].toLower());
        }
        QCOMPARE(different.size(), 25);

        const std::optional<QStringList> help = loadHelpFile(assetPath(helpFile(language)));
        QVERIFY(help);
        QVERIFY(help->size() >= 60);
        for (const QString& line : *help)
            QVERIFY2(line.size() <= 42, qPrintable(line));
        QVERIFY(help->last().contains(QLatin1String("LUMO")));
        // No byte order mark or broken letter in what is shown.
        QVERIFY(!help->first().startsWith(QChar(0xFEFF)));
        QVERIFY(!help->join(QString()).contains(QChar::ReplacementCharacter));
    }

    // The language is the player's choice, never the computer's: under an
    // English or Turkish system locale the game speaks Dutch, byte for byte.
    void dutchWhateverTheComputersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QStringLiteral("en_US");
        QTest::newRow("Turkish") << QStringLiteral("tr_TR");
    }
    void dutchWhateverTheComputersLanguage()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        qputenv("LANG", (locale + QStringLiteral(".UTF-8")).toLatin1());
        qputenv("LANGUAGE", locale.toLatin1());
        GameFixture f;
        MainScreen& m = f.start();
        QVERIFY(
            f.rt.boxes.front().text.startsWith(QLatin1String("Vul even je naam in. (maximum 15 tekens a.u.b.)")));
        QCOMPARE(f.rt.boxes.front().title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(currentLanguage(), Language::Nederlands);
        QCOMPARE(m.ui().cmdStarten->text(), QStringLiteral("Starten"));
        QCOMPARE(m.ui().lbl1->text(), QStringLiteral("Je punten :"));
        QCOMPARE(m.ui().imgInstellen->accessibleName(), QStringLiteral("INSTELLINGEN"));
        QCOMPARE(m.settingsPanel().fraTijd()->title(), QStringLiteral("tijd ?"));
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        const BoxRecord* prima = lastBoxTitled(f.rt, QStringLiteral("PRIMA !"));
        QVERIFY(prima);
        QVERIFY(prima->text.startsWith(QLatin1String("Je hebt ALLES JUIST onthouden.")));
        qunsetenv("LANGUAGE");
        qunsetenv("LANG");
    }

    // A player who chose English plays in English: the screen, the messages,
    // the help and the top 10; her next start is English from the name box
    // on. The computer's next player, whose own language is Dutch, gets the
    // name box in English (the last player's) and then plays in Dutch.
    void eachPlayerInTheirOwnLanguage()
    {
        GameFixture f;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // Each language named in itself, Dutch first.
        QStringList offered;
        for (int i = 0; i < m.settingsPanel().cboTaal()->count(); ++i)
            offered << m.settingsPanel().cboTaal()->itemText(i);
        QCOMPARE(offered,
                 QString::fromUtf8("Nederlands,English,Deutsch,Français,Türkçe,Polski,Українська")
                     .split(QLatin1Char(',')));
        chooseLanguage(m, Language::English);
        QCOMPARE(currentLanguage(), Language::English);
        QCOMPARE(m.ui().cmdStarten->text(), QStringLiteral("Start"));
        QCOMPARE(m.settingsPanel().fraTijd()->title(), QStringLiteral("time ?"));
        QCOMPARE(m.ui().imgHelp->accessibleName(), QStringLiteral("HELP : Explanation"));
        closeSettings(m);

        m.series().cmdStarten_Click();
        QVERIFY(m.ui().fraOpdracht->accessibleName().startsWith(QLatin1String("Remember: ")));
        playRightAnswer(m);
        const BoxRecord* done = lastBoxTitled(f.rt, QStringLiteral("WELL DONE !"));
        QVERIFY(done);
        QVERIFY(done->text.startsWith(QLatin1String("You remembered EVERYTHING RIGHT.")));

        f.game->openHelpScreen();
        QCOMPARE(f.game->helpScreens().last()->helpLines().first(), QStringLiteral("HELP for LUMO"));
        f.game->closeAllHelpScreens();

        ScoresScreen& top = f.game->scoresScreen();
        top.setPlayer(QStringLiteral("Anna"), state(m).Score);
        QCOMPARE(top.windowTitle(), QStringLiteral("  LUMO  -  THE TOP 10."));
        QVERIFY2(top.heardRows().startsWith(QLatin1String("You are in place 1.")), qPrintable(top.heardRows()));
        QCOMPARE(top.findChild<QPushButton*>(QStringLiteral("cmdSluiten"))->text(), QStringLiteral("Close"));

        // Anna's next start is English from the name box on.
        f.game.reset();
        f.rt.boxes.clear();
        f.newGame();
        MainScreen& anna = f.start(QStringLiteral("Anna"));
        QCOMPARE(f.rt.boxes.front().title, QStringLiteral("YOUR NAME IS ..."));
        QVERIFY(f.rt.boxes.front().text.startsWith(QLatin1String("Please type your name.")));
        QCOMPARE(anna.ui().cmdStarten->text(), QStringLiteral("Start"));
        QCOMPARE(anna.settingsPanel().cboTaal()->currentText(), QStringLiteral("English"));

        // The next player on this computer: the name box is the last
        // player's English, the game Bram's own Dutch.
        f.game.reset();
        f.rt.boxes.clear();
        f.newGame();
        MainScreen& bram = f.start(QStringLiteral("Bram"));
        QCOMPARE(f.rt.boxes.front().title, QStringLiteral("YOUR NAME IS ..."));
        QCOMPARE(currentLanguage(), Language::Nederlands);
        QCOMPARE(bram.ui().cmdStarten->text(), QStringLiteral("Starten"));
        QCOMPARE(bram.ui().imgHelp->accessibleName(), QStringLiteral("HELP : Uitleg"));
        QCOMPARE(bram.settingsPanel().cboTaal()->currentText(), QStringLiteral("Nederlands"));
        bram.series().cmdStarten_Click();
        playRightAnswer(bram);
        QVERIFY(lastBoxTitled(f.rt, QStringLiteral("PRIMA !")));
    }

    // Every caption of the main screen (with the settings panel and the tune
    // chooser open), the top 10, the help and the about screen shows whole in
    // every language at 1366 x 768 and 1920 x 1080: a longer translation
    // takes a smaller font.
    void captionsFitTheirPlaces_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QSize>("client");
        for (Language l : AllLanguages) {
            QTest::addRow("%s 1366 x 768", qPrintable(languageCode(l))) << l << QSize(1366, 749);
            QTest::addRow("%s 1920 x 1080", qPrintable(languageCode(l))) << l << QSize(1920, 1061);
        }
    }
    void captionsFitTheirPlaces()
    {
        QFETCH(Language, language);
        QFETCH(QSize, client);
        GameFixture f;
        MainScreen& m = f.start();
        f.game->settings().setLanguage(language);
        resizeClient(m, client);
        auto look = [&](QWidget* screen, const char* when) {
            QCOMPARE(cutCaptions(screen).join(QStringLiteral(", ")) + when, QString() + when);
        };
        look(&m, " idle");
        m.imgInstellen_Click();
        look(&m, " settings");
        closeSettings(m);
        m.imgMuziek2_Click();
        look(&m, " tunes");
        m.findChild<MusicChooser*>()->okButton()->click();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        look(&m, " choosing");

        ScoresScreen& top = f.game->scoresScreen();
        top.setScale(f.game->screenScale());
        look(&top, " top 10");
        f.game->openHelpScreen();
        look(f.game->helpScreens().last(), " help");
        f.game->openAboutScreen();
        resizeClient(*f.game->aboutScreen(), client);
        look(f.game->aboutScreen(), " about");
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
