#include "app/game.h"
#include "app/qtruntime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    lumo::QtRuntime runtime(std::make_unique<lumo::SilentEffectPlayer>(),
                            std::make_unique<lumo::SilentMusicPlayer>());
    lumo::Game game(runtime);
    game.start();
    return app.exec();
}
