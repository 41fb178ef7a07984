#pragma once
// Temporary stand-in until the settings panel lands.
#include <QObject>
#include <QWidget>
#include <functional>
namespace lumo {
class SettingsPanel : public QObject {
public:
    explicit SettingsPanel(QWidget* mainScreen) : QObject(mainScreen) {}
    int figures() const { return figures_; }
    int exercisesPerSeries() const { return exercises_; }
    bool soundsOn() const { return sounds_; }
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    std::function<void()> onSluiten;
    int figures_ = 3, exercises_ = 10;
    bool sounds_ = true, shown_ = false;
};
}
