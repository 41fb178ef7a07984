#include "app/game.h"

#include "app/endscreen.h"
#include "app/introscreen.h"
#include "app/mainscreen.h"

namespace lumo {

Game::Game(Runtime& rt) : rt_(rt), scoreFile_(rt.programFolder()) {}

Game::~Game()
{
    delete intro_;
    delete main_;
    delete end_;
    music_.reset();
    delete about_;
    delete scores_;
    for (const QPointer<HelpScreen>& h : helps_)
        delete h;
}

void Game::start()
{
    intro_ = new IntroScreen(rt_);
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

    main_ = new MainScreen(*this);
    main_->Load();
    main_->showMaximized();

    const QString prompt = QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + QStringLiteral("\r\n")
        + QStringLiteral("\r\n") + QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + QStringLiteral("\r\n")
        + QStringLiteral("voor iets meer uitleg bij dit programma.");
    playerName_ = rt_.inputBox(main_, prompt, QStringLiteral("JE NAAM IS ..."));
    if (playerName_.isEmpty())
        playerName_ = QStringLiteral("vriendje");

    // The intro goes now; it is deleted once its timer's tick has returned.
    if (IntroScreen* intro = intro_.data()) {
        intro_ = nullptr;
        intro->close();
        intro->deleteLater();
    }
}

void Game::quit()
{
    const BoxAnswer answer = rt_.messageBox(main_, QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                                            QStringLiteral("EINDE van ") + ProgramTitle + QStringLiteral("."),
                                            BoxButtons::YesNo, BoxIcon::Information);
    if (answer == BoxAnswer::Yes)
        scoresScreen().showCentred();
    else
        showEndScreen();
    closeAllHelpScreens();
    if (main_) {
        main_->closeFromQuit();
        main_->deleteLater();
    }
}

ScoresScreen& Game::scoresScreen()
{
    if (!scores_) {
        scores_ = new ScoresScreen(scoreFile_);
        connect(scores_, &ScoresScreen::sluitenClicked, this, [this] {
            showEndScreen();
            if (scores_) {
                scores_->close();
                scores_->deleteLater();
            }
        });
    }
    return *scores_;
}

void Game::showEndScreen()
{
    if (end_)
        return;
    end_ = new EndScreen(rt_, playerName_);
    end_->showMaximized();
}

void Game::openHelpScreen()
{
    // Each click opens one more; the main screen stays usable beside them.
    helps_.removeIf([](const QPointer<HelpScreen>& h) { return h.isNull(); });
    auto* help = new HelpScreen(rt_);
    helps_.append(help);
    help->show();
    // In front and with the keyboard, so that Escape closes it.
    help->activateWindow();
}

void Game::closeAllHelpScreens()
{
    // Closing deletes a help screen later; the pointer forgets it then.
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
    about_ = new AboutScreen(rt_);
    connect(about_, &AboutScreen::agreed, this, [this] {
        // The same main screen comes back, unchanged: no load routine runs.
        if (main_)
            main_->show();
        if (AboutScreen* about = about_.data()) {
            about_ = nullptr;
            about->close();
            about->deleteLater();
        }
    });
    about_->showMaximized();
    // Hidden, not stopped: an exercise goes on behind the about screen.
    if (main_)
        main_->hide();
}

void Game::toggleMusic()
{
    if (music_)
        music_->ToggleMusic();
}

} // namespace lumo
