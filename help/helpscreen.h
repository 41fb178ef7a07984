// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help screen: the lines of Data/Help.txt scroll slowly upwards over a
// blue-to-black background, one pixel every 100 ms. After the last line has
// left the box at the top, the screen reloads, starts again from the bottom
// and offers "Sluiten".

#include "base/runtime.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QPainter;
class QPushButton;

namespace lumo {

class TwipsLayout;

// The visible scroll box: shows the last finished frame, nothing else. A
// screen reader reads the whole text it scrolls, line by line, as the
// box's accessible text, a read-only text with a caret that the arrow keys
// move from line to line: the drawing itself says nothing to it.
class HelpFrameBox : public QWidget {
    Q_OBJECT
public:
    HelpFrameBox(QWidget* parent, const QString& name);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // Where a reader reads: a character offset in the text.
    int caret() const { return caret_; }
    void setCaret(int offset);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
    QString text_;
    int caret_ = 0;
};

class HelpScreen : public QWidget {
    Q_OBJECT
public:
    // Shown when Data/Help.txt is missing, cannot be read or has no
    // visible text.
    static QString missingHelpText();

    // Drawn at the given scale (the main screen's): the window, the box and
    // the scrolling text grow together.
    explicit HelpScreen(Runtime& rt, double scale = 1.0, QWidget* parent = nullptr);
    ~HelpScreen() override;

    int lineCount() const { return lineCount_; }
    const QStringList& helpLines() const { return helpLines_; }
    int scrollOffset() const { return scrollOffset_; }
    // What the visible box shows: the last finished frame.
    QImage frame() const;
    bool closeButtonShown() const;
    bool isScrolling() const;

    // The Timer handler of tmrVeld: one scroll step.
    void scrollTick();
    // The Click handler of cmdEinde.
    void closeClicked();

Q_SIGNALS:
    // The screen is closing, from whichever side.
    void closing(HelpScreen* screen);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void loadScreen();
    void setUpWorkBuffer();
    void paintBackBuffer();
    void beginWorkBuffer(QPainter& p, const QFont& f);

    Runtime& rt_;
    TwipsLayout* layout_ = nullptr;
    qreal dpr_ = 1.0;

    HelpFrameBox* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
    std::unique_ptr<Timer> tmrVeld;

    // The off-screen drawing surfaces: each frame is composed in the work
    // buffer on a copy of the painted background, so the visible box only
    // ever receives finished frames.
    QImage picBuffer;
    QImage picBackBuffer;

    QStringList helpLines_;
    int lineCount_ = 0;
    int scrollOffset_ = 0;
};

} // namespace lumo
