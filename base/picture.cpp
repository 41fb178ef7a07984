// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/picture.h"

#include "base/datafile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumo {

namespace {
// A picture's file is read only when it is a regular file (or compiled in):
// a pipe or a device in a picture's place would hold the game.
bool openPictureFile(QFile& file)
{
    if (file.fileName().startsWith(QLatin1Char(':')))
        return file.open(QIODevice::ReadOnly);
    return openRegularFile(file);
}
} // namespace

std::shared_ptr<const PictureData> PictureData::fromFile(const QString& path)
{
    auto data = std::make_shared<PictureData>();
    data->path_ = path;
    return data;
}

const std::vector<PictureData::Entry>& PictureData::entries() const
{
    if (entries_)
        return *entries_;
    entries_.emplace();
    QFile file(path_);
    if (path_.isEmpty() || !openPictureFile(file))
        return *entries_;
    QImageReader reader(&file);
    // Only an icon stores one picture at several sizes; the frames of a GIF
    // all have its size, and the first is the picture.
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            break;
        const bool known =
            std::any_of(entries_->begin(), entries_->end(), [&](const Entry& e) { return e.size == size; });
        if (!known)
            entries_->push_back({i, size});
    }
    std::sort(entries_->begin(), entries_->end(), [](const Entry& a, const Entry& b) {
        return a.size.width() * a.size.height() < b.size.width() * b.size.height();
    });
    return *entries_;
}

std::shared_ptr<const PictureData> PictureData::fromImage(const QImage& image)
{
    auto data = std::make_shared<PictureData>();
    data->image_ = image;
    return data;
}

QImage PictureData::decode(QSize devicePixels) const
{
    const std::vector<Entry>& stored = entries();
    if (!image_.isNull() || stored.empty() || devicePixels.isEmpty())
        return image_;
    auto entry = std::find_if(stored.begin(), stored.end(), [&](const Entry& e) {
        return e.size.width() >= devicePixels.width() && e.size.height() >= devicePixels.height();
    });
    if (entry == stored.end())
        entry = std::prev(stored.end());
    QFile file(path_);
    if (!openPictureFile(file))
        return {};
    QImageReader reader(&file);
    if (entry->index > 0 && !reader.jumpToImage(entry->index))
        return {};
    // Shrunk while reading (a JPEG decodes straight to the smaller size);
    // a picture drawn larger than stored is stretched when painted.
    if (entry->size != devicePixels && entry->size.width() >= devicePixels.width()
        && entry->size.height() >= devicePixels.height())
        reader.setScaledSize(devicePixels);
    QImage image = reader.read();
    // A picture without transparency (the photographs behind the play
    // area) is held in three bytes a pixel instead of four: it is the
    // largest image the game holds, and drawing converts it as it goes.
    if (!image.hasAlphaChannel() && image.depth() == 32)
        image.convertTo(QImage::Format_RGB888);
    return image;
}

namespace {

// How a screen reader sees a picture: an image, or a button it can press.
// Without this it would hear a plain widget, an unnamed "filler".
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(Picture* p) : QAccessibleWidget(p, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return picture()->isButton() ? QAccessible::Button : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (picture()->isCheckable()) {
            s.checkable = true;
            s.checked = picture()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->isButton())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && picture()->isButton())
            picture()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Picture::staticMetaObject.className()) && object && object->isWidgetType())
        return new PictureAccessible(static_cast<Picture*>(object));
    return nullptr;
}

} // namespace

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::load(const QString& path)
{
    if (path.isEmpty()) {
        clear();
        return;
    }
    setPicture(PictureData::fromFile(path));
}

void Picture::clear()
{
    setPicture(nullptr);
}

void Picture::setPicture(std::shared_ptr<const PictureData> data)
{
    data_ = std::move(data);
    shown_ = QImage();
    shownFor_ = QSize();
    update();
}

void Picture::setBorder(bool on)
{
    border_ = on;
    update();
}

void Picture::setPenScale(double s)
{
    borderPx_ = penAt(s, 1);
    update();
}

void Picture::setButton(bool on)
{
    button_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void Picture::setCheckable(bool on)
{
    checkable_ = on;
}

void Picture::setChecked(bool on)
{
    if (on == checked_)
        return;
    checked_ = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Picture::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (hasPicture()) {
        const QSize want = (QSizeF(size()) * devicePixelRatioF()).toSize();
        if (shownFor_ != want) {
            shown_ = data_->decode(want);
            shownFor_ = want;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), shown_);
    }
    if (border_) {
        // The border lies on the inside of the picture.
        const int half = borderPx_ / 2;
        QPen pen(Qt::black, borderPx_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(rect().adjusted(half, half, -(borderPx_ - half), -(borderPx_ - half)));
    }
    if (hasFocus())
        paintFocusRing(p);
}

void Picture::paintFocusRing(QPainter& p) const
{
    // Thick and black with a white line inside: clear on the light yellow
    // of the grid and the menu bar, and on a dark figure as well. Its width
    // follows the picture's, so it grows with the screen.
    const int ring = std::max(3, (width() + 5) / 10);
    const int inner = std::max(1, ring / 3);
    auto band = [&p](const QRect& r, int t, const QColor& c) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), t), c);
        p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), c);
        p.fillRect(QRect(r.left(), r.top(), t, r.height()), c);
        p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), c);
    };
    band(rect(), ring, Qt::black);
    band(rect().adjusted(ring, ring, -ring, -ring), inner, Qt::white);
}

void Picture::keyPressEvent(QKeyEvent* e)
{
    const bool activates = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (button_ && activates && plain) {
        e->accept();
        // A key held down clicks once: a child who rests on it should not
        // fill the whole answer row.
        if (!e->isAutoRepeat())
            click();
        return;
    }
    // Everything else goes to the screen the picture lies on (the grid's
    // arrows, the default button).
    QWidget::keyPressEvent(e);
}

void Picture::hideEvent(QHideEvent* e)
{
    shown_ = QImage();
    shownFor_ = QSize();
    QWidget::hideEvent(e);
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    e->accept();
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace lumo
