// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about screen: the maker's logo, two links (mail and web site) and the
// usage agreement. Its one button is the only way back to the main screen.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumo {

class Picture;
class Runtime;

// The agreement text from a file or resource, with line ends made plain;
// empty when it cannot be read.
QString loadAgreementText(const QString& path = QStringLiteral(":/ui/overeenkomst.txt"));

// The hot spot of a pointer picture of a hand pointing up: the middle of the
// topmost opaque row, i.e. the tip of the finger. (0, 0) for an empty or
// fully transparent picture.
QPoint fingertip(const QImage& image);

// The pointer shown over the links: the hand picture, or the system's hand
// when the picture is missing.
QCursor handCursor(const QString& path = QStringLiteral(":/ui/hand.png"));

class AboutScreen : public QWidget {
    Q_OBJECT
public:
    static QString caption();
    // The screen has no close box and Escape does not close it: a screen
    // reader tells the way out, when the screen opens and at Escape.
    static QString wayOut();

    explicit AboutScreen(Runtime& rt, QWidget* parent = nullptr);

Q_SIGNALS:
    // The agreement button (or Alt+A) was pressed: the main screen comes
    // back and this screen closes.
    void agreed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static void paintWrappedCaption(QPushButton* button);
    void openMailLink();
    void openWebLink();

    Runtime& rt_;
    Picture* imgLogo_;
    QLabel* lblEmail_;
    QLabel* lblMail_;
    QLabel* lblWebsite_;
    QLabel* lblURL_;
    QLabel* lblGebruik_;
    QPlainTextEdit* Text2_;
    QPushButton* cmdSluit_;
    QCursor curHand_;
    QObject* pressedLink_ = nullptr;
};

} // namespace lumo
