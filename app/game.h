#pragma once
// The program as a whole: which screens exist, the player's name, and the
// ways between the screens (start-up, help, about, quitting, the end).

#include "runtime.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace lumo {

class Game : public QObject {
    Q_OBJECT
public:
    static inline const QString ProgramTitle = QStringLiteral("LUMO");

    explicit Game(Runtime& rt);
    ~Game() override;

    void start();
    Runtime& runtime() { return rt_; }

    // The player's name, set once at start-up.
    QString PlayerName;

private:
    Runtime& rt_;
};

} // namespace lumo
