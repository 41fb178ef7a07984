// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/widgets.h"

#include "base/datafile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace lumo {

QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QFont font(const QString& family, double points, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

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
        const bool known = std::any_of(entries_->begin(), entries_->end(),
                                       [&](const Entry& e) { return e.size == size; });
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

void Picture::click()
{
    if (isEnabled())
        Q_EMIT clicked();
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

namespace {
// The ring drawn inside `r`, `ring` pixels wide.
void paintRing(QPainter& p, const QRect& r, int ring)
{
    const int inner = std::max(1, ring / 3);
    auto band = [&p](const QRect& b, int t, const QColor& c) {
        p.fillRect(QRect(b.left(), b.top(), b.width(), t), c);
        p.fillRect(QRect(b.left(), b.bottom() - t + 1, b.width(), t), c);
        p.fillRect(QRect(b.left(), b.top(), t, b.height()), c);
        p.fillRect(QRect(b.right() - t + 1, b.top(), t, b.height()), c);
    };
    band(r, ring, Qt::black);
    band(r.adjusted(ring, ring, -ring, -ring), inner, Qt::white);
}

int ringWidth(QSize s)
{
    return std::max(3, (std::min(s.width(), s.height()) + 5) / 10);
}

// Lies over its control, takes no clicks, and draws the ring while the
// control has the focus.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* control) : QWidget(control), control_(control)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
        hide();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Show:
            follow();
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintRing(p, rect(), ringWidth(control_->size()));
    }

private:
    void follow()
    {
        QRect r = control_->rect();
        // An option is often given more room than its caption needs.
        if (qobject_cast<QAbstractButton*>(control_) && !qobject_cast<QPushButton*>(control_))
            r.setWidth(std::min(r.width(), control_->sizeHint().width() + ringWidth(control_->size()) * 2));
        setGeometry(r);
        setVisible(control_->hasFocus());
        raise();
    }

    QWidget* control_;
};
} // namespace

void addFocusRing(QWidget* w)
{
    new FocusRing(w);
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
    paintRing(p, rect(), std::max(3, (width() + 5) / 10));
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

Shape::Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels,
             const QColor& fill)
    : QWidget(parent), border_(border), borderPx_(borderPixels), penPx_(borderPixels), fill_(fill)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::setPenScale(double s)
{
    penPx_ = penAt(s, borderPx_);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    if (penPx_ > 0) {
        // The pen lies on the inside of the shape's rectangle.
        const int half = penPx_ / 2;
        QPen pen(border_, penPx_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(half, half, -(penPx_ - half), -(penPx_ - half)));
    }
}

namespace {
QString colorCss(const QColor& c)
{
    return c.name(QColor::HexRgb);
}
} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color,
                  const QFont& f)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QColor& face, const QFont& f)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; color: black;"
                                    " border: 2px outset %3; border-radius: 4px; }"
                                    "QPushButton#%1:pressed { border-style: inset; }"
                                    "QPushButton#%1:focus { border-color: #404040; }")
                         .arg(name, colorCss(face), colorCss(face.darker(130))));
    addFocusRing(b);
    return b;
}

void setBackground(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void styleFrame(QGroupBox* g, const QColor& background, const QColor& captionColor, const QFont& f)
{
    g->setFont(f);
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #808080;"
                                    " margin-top: 0px; }"
                                    "QGroupBox#%1::title { subcontrol-origin: padding;"
                                    " subcontrol-position: top left; left: 6px; top: 1px; color: %3; }")
                         .arg(g->objectName(), colorCss(background), colorCss(captionColor)));
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QColor& background, const QColor& captionColor, const QFont& f)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    styleFrame(g, background, captionColor, f);
    return g;
}

namespace {
class Unminimizer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::WindowStateChange && w->isMinimized()) {
            // Undone once the state change has been handled through.
            QMetaObject::invokeMethod(
                w,
                [w] {
                    if (QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr)
                        if (owner->isMinimized())
                            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                    w->show();
                    w->raise();
                    w->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
} // namespace

void keepFromMinimizing(QWidget* window)
{
    window->installEventFilter(new Unminimizer(window));
}

void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f)
{
    b->setFont(f);
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    b->setPalette(pal);
    addFocusRing(b);
}

} // namespace lumo
