// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the barest Qt Widgets program,
// one empty window the size of the game's intro screen. bench/startup.sh
// measures both side by side.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(391, 340);
    window.show();
    return app.exec();
}
