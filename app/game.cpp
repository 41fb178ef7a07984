// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game.h"

#include "app/commandwords.h"
#include "app/endscreen.h"
#include "app/gamehistory.h"
#include "app/introscreen.h"
#include "app/mainscreen.h"
#include "audio/musicform.h"
#include "base/buttonnames.h"
#include "base/language.h"
#include "base/playername.h"
#include "base/twips.h"
#include "base/twipslayout.h"
#include "help/helpscreen.h"
#include "history/historystore.h"
#include "loadable/progresslibrary.h"
#include "screens/aboutscreen.h"
#include "scores/scoresscreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace lumo {

QString FilesNotFoundText()
{
    return Game::tr("De bestanden van het spel zijn niet te vinden.");
}

QString ListeningText()
{
    return Game::tr("Je speelt zonder tijd, zodat je rustig kunt luisteren. "
                    "Dat kun je veranderen bij de instellingen, bij tijd.");
}

namespace {

// How the game's top-level windows are owned, all of them (intro, main,
// help, about, top 10, end, "Mijn voortgang"): each is made here with
// makeWindow() (or by the progress library, to the same rule) and deletes
// itself when it is closed (Qt::WA_DeleteOnClose); Game only watches it
// through a QPointer, which forgets it then. A window goes by being closed,
// never by delete or deleteLater. Only Game's destructor deletes at once
// what is still open, as no event loop runs after it to do so. (The music
// form is no window: Game owns it outright.)
template <class Window, class... Args>
Window* makeWindow(Args&&... args)
{
    auto* w = new Window(std::forward<Args>(args)...);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

} // namespace

Game::Game(Runtime& rt)
    : rt_(rt), scoreFile_(rt.programFolder()), history_(std::make_unique<GameHistory>(rt, settings_)),
      buttonNames_(std::make_unique<ButtonNames>(rt))
{
    // Voorlezen and the language follow the settings, whoever changed them.
    connect(&settings_, &PlayerSettings::changed, this, [this] {
        rt_.setSpeechOn(settings_.speechOn());
        useLanguage(settings_.language());
    });
    connect(history_.get(), &GameHistory::tell, this, &Game::tell);
    history_->setScoresKept([this] { return scoreFile_.programFolderFound() && !scoreFile_.unsaved(); });
    // Voorlezen names the buttons of every window of the game.
    qApp->installEventFilter(buttonNames_.get());
}

Game::~Game()
{
    // Ask the sender to end first; it may still be finishing a network
    // call while the windows go.
    history_->stopSending();
    // What is still open goes now (see makeWindow).
    delete intro_;
    delete main_;
    delete end_;
    music_.reset();
    delete about_;
    delete scores_;
    delete progress_;
    for (const QPointer<HelpScreen>& h : helps_)
        delete h;
    history_.reset();
}

IntroScreen* Game::intro() const
{
    return intro_;
}

MainScreen* Game::mainScreen() const
{
    return main_;
}

EndScreen* Game::endScreen() const
{
    return end_;
}

AboutScreen* Game::aboutScreen() const
{
    return about_;
}

QWidget* Game::progressWindow() const
{
    return progress_;
}

void Game::tell(const QString& text)
{
    rt_.messageBox(main_, text, ProgramTitle, BoxButtons::Ok, BoxIcon::Information);
}

void Game::start()
{
    // Before any window: the scale a maximized main screen would take.
    lastScale_ = maximizedScale(QGuiApplication::primaryScreen(), ScreenDesignTw);
    intro_ = makeWindow<IntroScreen>(rt_, lastScale_);
    intro_->onTimer = [this] { startupSequence(); };
    intro_->showCentred();
}

void Game::startupSequence()
{
    // Once only, also while the name box stays open past the next tick.
    intro_->timer1().setEnabled(false);

    // The hidden music form; its load already starts the default tune,
    // and the sequence then runs the same three steps once more.
    music_ = std::make_unique<MusicForm>(rt_);
    music_->load();
    music_->StartDefaultMusic();
    music_->ToggleMusic();
    music_->ToggleMusic();

    main_ = makeWindow<MainScreen>(rt_, scoreFile_, music_.get(), settings_);
    connectMainScreen();
    main_->setSeriesEvents(history_->seriesEvents());
    main_->Load();
    // Laid out for the whole screen from the start, so that the name box
    // over it already speaks at its scale; maximizing then trims the size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main_->setGeometry(screen->availableGeometry());
    main_->showMaximized();

    // Without its folder the game has no pictures, sounds or table: said
    // once, and nothing is saved (see ScoreFile).
    if (!scoreFile_.programFolderFound())
        rt_.messageBox(main_, FilesNotFoundText(), ProgramTitle, BoxButtons::Ok, BoxIcon::Information);

    // The history is opened once the window is up: the name box offers
    // the earlier players of this account.
    history_->open();
    askPlayer(false);

    // The intro goes now; it is deleted once its timer's tick has returned.
    if (IntroScreen* intro = intro_.data()) {
        intro_ = nullptr;
        intro->close();
    }
}

void Game::askPlayer(bool newSeries)
{
    // The name box speaks the language of the computer's last player.
    useLanguage(history_->lastPlayerLanguage());
    const QString prompt = tr("Vul even je naam in. (maximum 15 tekens a.u.b.)") + QStringLiteral("\r\n")
        + QStringLiteral("\r\n") + tr("Gebruik in dit scherm even de knop 'HELP'") + QStringLiteral("\r\n")
        + tr("voor iets meer uitleg bij dit programma.");
    const QStringList earlier = history_->players();
    // Voorlezen at the name box: as the computer's last player left it.
    if (history_->lastPlayerListened())
        setSpeechOn(true);
    rt_.speak(prompt);
    const QString name = WithoutControlCharacters(rt_.inputBox(main_, prompt, tr("JE NAAM IS ..."), earlier));
    setPlayerName(name.isEmpty() ? QStringLiteral("vriendje") : name);

    // The player's own choices start a series of their own; a new player
    // starts exactly as before.
    const bool ownSettings = history_->startPlayer(playerName_);
    // The name box spoke the last player's language; the game speaks this
    // player's own (a new player's is Dutch).
    useLanguage(settings_.language());
    const bool listening = timeToListen();
    if ((newSeries || ownSettings || listening) && main_)
        main_->Load();
    history_->keepSettings();
}

void Game::switchPlayer()
{
    if (!main_ || handingOver_ || end_)
        return;
    handingOver_ = true;
    // The windows of the child who played go; the series stops where it
    // stands, as quitting stops it.
    if (QWidget* progress = progress_.data())
        progress->close();
    closeAllHelpScreens();
    main_->series().stopTimers();
    if (offerTopTen())
        return; // the name box follows the top 10's "Sluiten"
    askNextPlayer();
}

void Game::askNextPlayer()
{
    handingOver_ = false;
    if (!main_)
        return;
    // The next child starts from the game's own settings; their own, if
    // the history has any, come over them.
    settings_.setValues(SettingsValues());
    askPlayer(true);
}

bool Game::timeToListen()
{
    if (!main_ || history_->playerChoseTiming() || !rt_.screenReaderRunning())
        return false;
    if (settings_.timing() == Timing::GeenTijd)
        return false;
    settings_.setTiming(Timing::GeenTijd);
    // Said a moment later, once the reader has told of the window the name
    // box gave way to; a notice would be cut off by it.
    listenNotice_ = rt_.createTimer(1000);
    listenNotice_->setHandler([this] {
        listenNotice_->setEnabled(false);
        if (main_)
            main_->tellReader(ListeningText());
    });
    listenNotice_->setEnabled(true);
    return true;
}

void Game::connectMainScreen()
{
    // The main screen reports; what happens beyond it is decided here.
    connect(main_, &MainScreen::aboutRequested, this, &Game::openAboutScreen);
    connect(main_, &MainScreen::musicToggleRequested, this, &Game::toggleMusic);
    connect(main_, &MainScreen::helpRequested, this, &Game::openHelpScreen);
    connect(main_, &MainScreen::progressRequested, this, &Game::openProgressWindow);
    connect(main_, &MainScreen::quitRequested, this, &Game::quit);
    connect(main_, &MainScreen::backgroundClicked, this, &Game::closeAllHelpScreens);
    // The first refill creates the top-10 screen, hidden, so that its list
    // is filled whenever it is finally shown.
    connect(main_, &MainScreen::topTenChanged, this, [this] {
        if (main_)
            scoresScreen().setTable(main_->series().state().scoreTable);
    });
    connect(main_, &MainScreen::playerNameChanged, this, [this](const QString& name) { playerName_ = name; });
}

void Game::setPlayerName(const QString& name)
{
    playerName_ = name;
    if (main_)
        main_->setPlayerName(name);
}

void Game::quit()
{
    if (handingOver_)
        return;
    if (!offerTopTen())
        showEndScreen();
    closeAllHelpScreens();
    if (main_)
        main_->closeFromQuit();
}

bool Game::offerTopTen()
{
    const QString question = tr("Wil je de 10 hoogste scores zien ?");
    const QString title = tr("EINDE van %1.").arg(ProgramTitle);
    rt_.speak(title + QLatin1Char('\n') + question);
    const BoxAnswer answer = rt_.messageBox(main_, question, title, BoxButtons::YesNo, BoxIcon::Information);
    lastScale_ = screenScale();
    if (answer != BoxAnswer::Yes)
        return false;
    ScoresScreen& top = scoresScreen();
    // The series' running score stands in the table if it entered: a
    // reader hears which row is the child's.
    if (main_ && main_->series().state().ExercisesDone > 0)
        top.setPlayer(playerName_, main_->series().state().Score);
    // Read before "Sluiten" takes the keyboard, whose name then waits.
    rt_.speak(top.windowTitle().trimmed() + QLatin1Char('\n') + top.heardRows());
    top.setScale(lastScale_);
    top.showCentred();
    return true;
}

ScoresScreen& Game::scoresScreen()
{
    if (!scores_) {
        scores_ = makeWindow<ScoresScreen>(scoreFile_);
        connect(scores_, &ScoresScreen::sluitenClicked, this, [this] {
            // After the top 10 comes the end, or the next child's name.
            if (handingOver_)
                askNextPlayer();
            else
                showEndScreen();
            if (scores_)
                scores_->close();
        });
    }
    return *scores_;
}

void Game::showEndScreen()
{
    if (end_)
        return;
    // The program ends with this screen: whatever is not sent by now goes
    // at the next start. The sender is only told; nothing here waits for it.
    history_->stopSending();
    end_ = makeWindow<EndScreen>(rt_, playerName_, screenScale());
    end_->showMaximized();
}

void Game::openHelpScreen()
{
    // Each click opens one more; the main screen stays usable beside them.
    helps_.removeIf([](const QPointer<HelpScreen>& h) { return h.isNull(); });
    auto* help = makeWindow<HelpScreen>(rt_, screenScale());
    helps_.append(help);
    connect(help, &HelpScreen::closing, this, [this](HelpScreen* closing) {
        const bool othersOpen =
            std::any_of(helps_.cbegin(), helps_.cend(),
                        [closing](const QPointer<HelpScreen>& h) { return h && h != closing && h->isVisible(); });
        if (!othersOpen && main_)
            main_->holdExercise(Series::Hold::HelpScreen, false);
        // The text stops with the screen it was read from.
        if (reading_ == closing && rt_.textsSpoken() == readingText_) {
            reading_ = nullptr;
            rt_.stopSpeaking();
        }
    });
    help->show();
    if (rt_.speechOn()) {
        reading_ = help;
        rt_.speak(help->helpLines().join(QLatin1Char('\n')));
        readingText_ = rt_.textsSpoken();
    }
    // The exercise waits while the child reads.
    if (main_)
        main_->holdExercise(Series::Hold::HelpScreen, true);
    // In front and with the keyboard, so that Escape closes it.
    help->activateWindow();
}

void Game::closeAllHelpScreens()
{
    // A closed help screen is deleted later; the pointer forgets it then.
    for (const QPointer<HelpScreen>& h : std::as_const(helps_))
        if (h)
            h->close();
}

QList<HelpScreen*> Game::helpScreens() const
{
    QList<HelpScreen*> out;
    for (const QPointer<HelpScreen>& h : helps_)
        if (h && h->isVisible())
            out << h.data();
    return out;
}

void Game::openAboutScreen()
{
    if (about_)
        return;
    about_ = makeWindow<AboutScreen>(rt_);
    connect(about_, &AboutScreen::agreed, this, [this] {
        // The same main screen comes back, unchanged: no load routine runs,
        // and the exercise goes on where it stood.
        if (main_) {
            main_->show();
            main_->holdExercise(Series::Hold::AboutScreen, false);
        }
        if (AboutScreen* about = about_.data()) {
            about_ = nullptr;
            about->close();
        }
    });
    about_->showMaximized();
    // Hidden, not closed; the exercise waits behind the about screen.
    if (main_) {
        main_->holdExercise(Series::Hold::AboutScreen, true);
        main_->hide();
    }
}

void Game::openProgressWindow()
{
    if (progress_) {
        progress_->raise();
        progress_->activateWindow();
        return;
    }
    HistoryStore* h = history_->store();
    if (!h) {
        rt_.messageBox(main_, tr("Lumo bewaart deze keer geen oefeningen, dus er is nog niets te zien."),
                       progressTitle().trimmed(), BoxButtons::Ok, BoxIcon::Information);
        return;
    }
    if (!progressLibrary_) {
        QString why;
        progressLibrary_ = loadProgressLibrary(rt_.programFolder(), &why);
        if (!progressLibrary_) {
            // The game plays on; the adult who looks at the terminal learns why.
            qWarning("lumo: Mijn voortgang cannot be opened: %s", qPrintable(why));
            rt_.messageBox(main_,
                           tr("Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.")
                               + QStringLiteral("\r\n")
                               + tr("Je kunt gewoon verder spelen. Vraag een grote mens om Lumo "
                                    "opnieuw te installeren."),
                           progressTitle().trimmed(), BoxButtons::Ok, BoxIcon::Information);
            return;
        }
    }
    ProgressContext context{rt_,
                            *h,
                            history_->player(),
                            screenScale(),
                            history_->syncWorker(),
                            [this] {
                                if (main_)
                                    main_->holdExercise(Series::Hold::ProgressWindow, false);
                            },
                            csvPictureNames(rt_.programFolder()),
                            [this] { switchPlayer(); },
                            this,
                            history_->classConfig()};
    progress_ = progressLibrary_->makeProgressWindow(context);
    if (main_)
        main_->holdExercise(Series::Hold::ProgressWindow, true);
    progress_->show();
    progress_->activateWindow();
}

double Game::screenScale() const
{
    return main_ ? main_->layout().scale() : lastScale_;
}

bool Game::speechOn() const
{
    return rt_.speechOn();
}

void Game::setSpeechOn(bool on)
{
    settings_.setSpeechOn(on && rt_.speechAvailable());
}

void Game::toggleMusic()
{
    if (music_)
        music_->ToggleMusic();
}

} // namespace lumo
