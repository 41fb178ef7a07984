// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control and the image it shows: read from a file only when
// drawn, at the size drawn.

#include "base/twipslayout.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace lumo {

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

    // A button that is on or off (the music): a screen reader hears its
    // state, and hears it change.
    void setCheckable(bool on);
    bool isCheckable() const { return checkable_; }
    void setChecked(bool on);
    bool isChecked() const { return checked_; }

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
    bool checkable_ = false;
    bool checked_ = false;
};

} // namespace lumo
