#include "game.h"

namespace lumo {

Game::Game(Runtime& rt) : rt_(rt) {}
Game::~Game() = default;

void Game::start() {}

} // namespace lumo
