// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session on the virtual clock: clicks at random points of
// every visible window, keys, time passing, boxes answered at random, game
// after game. After every event the promises hold: the score is never
// negative, the answer row never holds more pictures than the exercise has
// figures, the table file is always ten well-formed records, there is at
// most one about screen, and the program ends only through its end screen.
//
// LUMO_SOAK_EVENTS (default 10000) and LUMO_SOAK_SEED (default 1) choose
// the run; tools/soak.sh runs any number. A failure names the seed and the
// event, so the run can be repeated exactly.
#include "support/gamefixture.h"

#include "app/endscreen.h"
#include "base/widgets.h"
#include "scores/scoretable.h"

#include <QApplication>
#include <QtTest>

#include <random>

using namespace lumo;
using namespace lumo::test;

namespace {

// Reads the variable as a 64-bit integer. If it is unset or not a number, toLongLong leaves ok
// false and the fallback is returned.
qint64 envNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// Only shown, not minimized windows with a positive width and height count. clickSomewhere picks
// coordinates with pick(width), and pick(0) has no valid range.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->width() > 0 && w->height() > 0)
            out << w;
    return out;
}

// One mt19937 makes every choice and also seeds each new game's generator, so the whole session
// follows from the seed.
class Soak {
public:
    Soak(quint32 seed) : gen_(seed) { newGame(); }

    // One random event, then the promises. Returns an empty text or what
    // went wrong.
    QString step()
    {
        // 45 of 100 events are clicks, 30 are keys and 25 are time passing. One time step in eight
        // jumps 1000·pick(20) ms (pick(20)=7 gives 7000 ms); the others move 1 to 1500 ms.
        const int kind = pick(100);
        if (kind < 45)
            clickSomewhere();
        else if (kind < 75)
            pressKey();
        else
            game_->rt.clock.advance(pick(8) == 0 ? 1000 * pick(20) : 1 + pick(1500));
        // Widgets queued by deleteLater are destroyed before the check, so it does not count
        // windows that are already going away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString fault = check();
        // A new game starts only when the checks passed and the game reported an end. After a
        // fault the failing game stays as it is.
        if (fault.isEmpty() && game_->rt.endCount > 0) {
            ++gamesEnded_;
            newGame();
        }
        return fault;
    }

    int gamesEnded() const { return gamesEnded_; }
    // How many boxes of each title were answered.
    const QMap<QString, int>& boxes() const { return boxes_; }

private:
    // Uniform over 0..n-1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    void newGame()
    {
        // The old fixture is destroyed and its deferred deletions flushed before the new one is
        // made, so its windows are gone before the next game's appear.
        game_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game_ = std::make_unique<GameFixture>();
        TestRuntime& rt = game_->rt;
        rt.generator.seed(gen_());
        // Text boxes get one of five names at random: empty, a plain name, only spaces, one with
        // quotes and a non-ASCII letter, and 40 characters.
        rt.onInput = [this](const BoxRecord&) {
            const QStringList names{QString(), QStringLiteral("Anna"), QStringLiteral("   "),
                                    QStringLiteral("Zoë \"de snelle\""), QString(40, QLatin1Char('x'))};
            return names[pick(int(names.size()))];
        };
        // Each box is counted by its title. One box in four advances the clock by up to 2999 ms
        // while it is open. Yes/No boxes get a random answer; all others get Ok.
        rt.onMessage = [this](const BoxRecord& box) {
            ++boxes_[box.title];
            // A box may stay open a while; the title keeps scrolling.
            if (pick(4) == 0)
                game_->rt.clock.advance(pick(3000));
            if (box.buttons == BoxButtons::YesNo)
                return pick(2) ? BoxAnswer::Yes : BoxAnswer::No;
            return BoxAnswer::Ok;
        };
        game_->game->start();
        // Whether an end screen was seen is kept per game.
        endScreenSeen_ = false;
    }

    void clickSomewhere()
    {
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty())
            return;
        QWidget* window = windows[pick(int(windows.size()))];
        // childAt finds the deepest child at the point. mapFrom turns the point into that child's
        // coordinates, so the click lands at the chosen spot.
        const QPoint at(pick(window->width()), pick(window->height()));
        QWidget* target = window->childAt(at);
        if (!target)
            target = window;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
    }

    void pressKey()
    {
        static const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_A, Qt::AltModifier},     {Qt::Key_F4, Qt::AltModifier}};
        QWidget* target = QApplication::focusWidget();
        const QList<QWidget*> windows = visibleWindows();
        // The focused widget is used two times in three. Otherwise, or when nothing has focus, a
        // random visible window gets the key.
        if (!target || pick(3) == 0) {
            if (windows.isEmpty())
                return;
            target = windows[pick(int(windows.size()))];
        }
        // One key in five is a random lowercase letter instead of a key from the list.
        if (pick(5) == 0) {
            QTest::keyClick(target, char('a' + pick(26)));
            return;
        }
        const auto& [key, mods] = keys[pick(int(keys.size()))];
        QTest::keyClick(target, key, mods);
    }

    QString check()
    {
        TestRuntime& rt = game_->rt;
        // The score and answer-row checks run only while a main screen exists.
        if (MainScreen* m = game_->game->mainScreen()) {
            const SeriesState& s = m->series().state();
            if (s.Score < 0)
                return QStringLiteral("negative score %1").arg(s.Score);
            int shownAnswers = 0;
            for (const Picture* p : m->ui().imgAntwoord)
                if (!p->isHidden() && p->hasPicture())
                    ++shownAnswers;
            // In the Choice and Checked phases the limit is s.txtControle, otherwise 5. With
            // txtControle 3 during Choice, four shown answers fail.
            const int figures =
                m->series().phase() == Phase::Choice || m->series().phase() == Phase::Checked ? s.txtControle : 5;
            if (shownAnswers > figures)
                return QStringLiteral("%1 answers shown for %2 figures").arg(shownAnswers).arg(figures);
        }

        // The table file must parse into ScoreTableSize records and serialize back to the same
        // bytes.
        const QByteArray bytes = game_->folder.read(QStringLiteral("Data/scores1.dat"));
        ScoreTable table{};
        if (ParseScoreTable(bytes, table) != ScoreTableSize || SerializeScoreTable(table) != bytes)
            return QStringLiteral("the table file is not ten well-formed records");

        // Counts the visible top-level windows named "frmGebruik".
        int abouts = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmGebruik") && w->isVisible())
                ++abouts;
        if (abouts > 1)
            return QStringLiteral("%1 about screens").arg(abouts);

        // endScreenSeen_ stays set once an end screen has existed, so an end after that screen
        // closed still passes.
        EndScreen* end = game_->game->endScreen();
        if (end)
            endScreenSeen_ = true;
        if (rt.endCount > 0 && !endScreenSeen_)
            return QStringLiteral("the program ended without its end screen");
        return QString();
    }

    std::mt19937 gen_;
    std::unique_ptr<GameFixture> game_;
    bool endScreenSeen_ = false;
    int gamesEnded_ = 0;
    QMap<QString, int> boxes_;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Test mode makes QStandardPaths use test folders instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void randomSession()
    {
        const qint64 events = envNumber("LUMO_SOAK_EVENTS", 10000);
        // The seed is cut to 32 bits for mt19937.
        const auto seed = quint32(envNumber("LUMO_SOAK_SEED", 1));
        Soak soak(seed);
        // Events count from 1, so the failure message names the failing event, and repeating with
        // that count stops right there.
        for (qint64 n = 1; n <= events; ++n) {
            const QString fault = soak.step();
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 (repeat with LUMO_SOAK_SEED=%1 "
                                                "LUMO_SOAK_EVENTS=%2)")
                                     .arg(seed)
                                     .arg(n)
                                     .arg(fault)));
        }
        // One entry per box title, in the key order of the QMap, with how often it was answered.
        QStringList seen;
        for (auto it = soak.boxes().cbegin(); it != soak.boxes().cend(); ++it)
            seen << QStringLiteral("%1 \"%2\"").arg(it.value()).arg(it.key());
        qInfo("seed %u: %lld events, %d games played to their end; boxes: %s", seed, events, soak.gamesEnded(),
              qPrintable(seen.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
