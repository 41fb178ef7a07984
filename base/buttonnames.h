// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voorlezen names the buttons: a child who cannot read hears "Starten",
// "Juist ?", "OK" or "Nee" when the mouse rests on a button a moment, or the
// keyboard reaches it. Watches every window of the game; the names wait
// until the text being read has been said (Runtime::speakName).

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace lumo {

class Runtime;
class Timer;

class ButtonNames : public QObject {
    Q_OBJECT
public:
    // How long the mouse rests on a button before its name is said, as on
    // a grid picture.
    static constexpr int RestMs = 500;
    // A widget with this property set to true is named like a button (the
    // menu's pictures); push buttons always are.
    static constexpr const char* SayNameProperty = "lumoSayName";

    explicit ButtonNames(Runtime& rt, QObject* parent = nullptr);
    ~ButtonNames() override;

    // The name a button is heard by: its accessible name, else its caption
    // without the underline marks of its shortcut.
    static QString nameOf(const QWidget* w);
    static bool isNamed(const QObject* o);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void sayName(const QWidget* w);

    Runtime& rt_;
    std::unique_ptr<Timer> rest_;
    // Set on a window once a button in it has had the focus.
    static constexpr const char* NamedInWindowProperty = "lumoButtonNamed";

    QPointer<QWidget> under_; // the button the mouse rests on
};

} // namespace lumo
