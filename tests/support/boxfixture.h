// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real runtime's boxes in a test: a QtRuntime that makes no sound, and
// a step that answers or reads the box once the event loop has shown it.

#include "base/qtruntime.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <type_traits>

namespace lumo::test {

class SilentPlayer : public EffectPlayer {
public:
    void playSync(const QByteArray&) override {}
};

class StillMusic : public MusicPlayer {
public:
    void setFileName(const QString&) override {}
    QString fileName() const override { return {}; }
    void play() override {}
    void stop() override {}
    int playState() const override { return Stopped; }
    void setRepeatCount(int) override {}
};

// The program's own runtime, real boxes and all, without a sound.
class SilentQtRuntime : public QtRuntime {
public:
    SilentQtRuntime() : QtRuntime(std::make_unique<SilentPlayer>(), std::make_unique<StillMusic>()) {}
};

// Runs `step` on the modal box once the event loop has shown it; the test
// fails when no box of that kind is open.
template <typename Box = QDialog>
void whenBoxOpen(std::type_identity_t<std::function<void(Box*)>> step)
{
    QTimer::singleShot(0, [step] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        QVERIFY(box);
        step(box);
    });
}

} // namespace lumo::test
