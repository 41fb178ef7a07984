// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small building blocks shared by all screens: twips, pictures that load a
// file and stretch it, outline shapes, and helpers that give labels, buttons
// and frames their colours and fonts.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "base/twips.h"
#include "base/twipslayout.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;
class QGroupBox;
class QAbstractButton;

namespace lumo {

QRect twRect(int left, int top, int width, int height);

// A font by face and size in points, e.g. font("Arial", 15.75, true).
QFont font(const QString& family, double points, bool bold = false, bool underline = false);

// The image a picture shows, as a file to read or an image in memory. A
// file is only looked at here (is it a picture, which sizes does it hold: an
// icon holds several); it is decoded when drawn, at the size drawn, so that
// a big file stretched small costs only the small image, and a large screen
// or a 200 % scale still gets every pixel the file has.
class PictureData {
public:
    static std::shared_ptr<const PictureData> fromFile(const QString& path);
    static std::shared_ptr<const PictureData> fromImage(const QImage& image);

    bool isNull() const { return entries().empty() && image_.isNull(); }
    // The picture to draw into this many device pixels: from a file, the
    // smallest stored image at least that large (else the largest), read
    // and shrunk to the size; an image in memory as it is.
    QImage decode(QSize devicePixels) const;

private:
    struct Entry {
        int index; // image number in the file
        QSize size;
    };
    // The sizes the file holds, smallest first; the file is first looked at
    // here, so a picture made before its window is shown costs nothing then.
    const std::vector<Entry>& entries() const;

    QString path_;
    mutable std::optional<std::vector<Entry>> entries_;
    QImage image_;
};

// A picture control: shows a file stretched to its own size, clickable.
// A file that is missing or cannot be read leaves the picture empty. The
// decoded image is kept only while the picture is shown.
// A screen reader hears it as an image, or as a button once it is made one;
// either way by its accessible name.
class Picture : public QWidget, public ScaledPens {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr, const QString& name = QString());

    void load(const QString& path); // empty path clears
    void clear();
    void setPicture(std::shared_ptr<const PictureData> data);
    std::shared_ptr<const PictureData> picture() const { return data_; }
    bool hasPicture() const { return data_ && !data_->isNull(); }
    // The size of the image held for drawing; empty while none is held.
    QSize decodedSize() const { return shown_.size(); }

    // A picture's text tag.
    QString tag;

    // Draws a single thin border around the picture.
    void setBorder(bool on);
    // The border grows with the screen's scale.
    void setPenScale(double s) override;

    // A picture that is a button for the keyboard and a screen reader as
    // well: it takes the focus (Tab, or a click), shows it with a ring, and
    // Enter, Return or Space click it as the mouse does.
    void setButton(bool on);
    bool isButton() const { return button_; }
    // What a click does, for the keys and a screen reader's press action.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void paintFocusRing(QPainter& p) const;

    std::shared_ptr<const PictureData> data_;
    QImage shown_; // data_ decoded for the size last drawn
    QSize shownFor_;
    bool border_ = false;
    int borderPx_ = 1;
    bool pressed_ = false;
    bool button_ = false;
};

// An outline rectangle (a "shape"): drawn over what lies beneath it but
// transparent for the mouse, so a click on it counts as a click on the
// screen behind.
class Shape : public QWidget, public ScaledPens {
public:
    Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels,
          const QColor& fill = QColor());

    // The outline's width in pixels, as drawn at the screen's scale.
    int borderWidth() const { return penPx_; }
    void setPenScale(double s) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor border_;
    int borderPx_;
    int penPx_;
    QColor fill_;
};

// A label with a transparent background, a colour and a font.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color,
                  const QFont& f);

// A button with a coloured face, as the game's big friendly buttons look.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QColor& face, const QFont& f);

// Gives a widget a plain background colour.
void setBackground(QWidget* w, const QColor& color);

// Gives a frame (with its object name set) its background, caption colour
// and font.
void styleFrame(QGroupBox* g, const QColor& background, const QColor& captionColor, const QFont& f);
// A frame with a caption in the given colours.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QColor& background, const QColor& captionColor, const QFont& f);

// Keeps a window the game waits on from being minimized away (a tool
// window has no task-bar entry to bring it back; a box would take its main
// screen along): a minimize is undone at once, for the window and for the
// window it belongs to.
void keepFromMinimizing(QWidget* window);

// Sets the text colour and background of an option button or check box.
void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f);

} // namespace lumo
