/*
 * Builds the game's widgets and their looks from twips positions: pictures, shapes, labels,
 * buttons and captioned frames. PictureData holds either a ready image or a file path; for a file
 * it lists the distinct stored sizes once, on first use, and decodes only the size asked for.
 * Picture asks for its own size in device pixels when it paints, and keeps that image until its
 * size changes, a new picture is set or it is hidden. The make… helpers create a named child of
 * the parent; buttons and frames are styled by a style sheet keyed on that object name.
 */
#include "widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImageReader>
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

std::shared_ptr<const PictureData> PictureData::fromFile(const QString& path)
{
    auto data = std::make_shared<PictureData>();
    data->path_ = path;
    return data;
}

// The list is built on the first call and kept in `entries_` for later calls. An empty path gives
// an empty list. A size seen twice keeps the first index. Reading stops at the first frame that
// cannot be reached or has no valid size.
const std::vector<PictureData::Entry>& PictureData::entries() const
{
    if (entries_)
        return *entries_;
    entries_.emplace();
    if (path_.isEmpty())
        return *entries_;
    QImageReader reader(path_);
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
    // Smallest area first, so decode() can take the first entry that is large enough. For example,
    // an icon stored at 48, 16 and 32 pixels becomes 16, 32, 48. Sizes with equal areas, such as
    // 16×32 and 32×16, have no fixed order.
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
    // An image given through fromImage is returned as it is. A file with no readable sizes, or an
    // empty request, gives a null image.
    if (!image_.isNull() || stored.empty() || devicePixels.isEmpty())
        return image_;
    // Takes the smallest entry that covers the request in both directions, else the largest. With
    // 16, 32 and 48: a request for 40×40 reads 48, shrunk to 40×40. A request for 64×64 reads 48
    // at full size.
    auto entry = std::find_if(stored.begin(), stored.end(), [&](const Entry& e) {
        return e.size.width() >= devicePixels.width() && e.size.height() >= devicePixels.height();
    });
    if (entry == stored.end())
        entry = std::prev(stored.end());
    QImageReader reader(path_);
    // A frame that can no longer be reached gives a null image.
    if (entry->index > 0 && !reader.jumpToImage(entry->index))
        return {};
    // Shrunk while reading (a JPEG decodes straight to the smaller size);
    // a picture drawn larger than stored is stretched when painted.
    if (entry->size != devicePixels && entry->size.width() >= devicePixels.width()
        && entry->size.height() >= devicePixels.height())
        reader.setScaledSize(devicePixels);
    return reader.read();
}

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent)
{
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
    // Clearing the cached image makes the next paint decode the new picture.
    shown_ = QImage();
    shownFor_ = QSize();
    update();
}

void Picture::setBorder(bool on)
{
    border_ = on;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (hasPicture()) {
        // For example, a 100×50 widget at a ratio of 1.5 asks for 150×75 pixels.
        const QSize want = (QSizeF(size()) * devicePixelRatioF()).toSize();
        if (shownFor_ != want) {
            shown_ = data_->decode(want);
            shownFor_ = want;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), shown_);
    }
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::hideEvent(QHideEvent* e)
{
    // Frees the decoded image while the widget is hidden; the next paint decodes it again.
    shown_ = QImage();
    shownFor_ = QSize();
    QWidget::hideEvent(e);
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    // Only a left press arms the click. The event is accepted, so the press does not reach the
    // parent.
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    e->accept();
    // Every release disarms. A click is sent only for a left release inside the widget after a
    // left press.
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

Shape::Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels,
             const QColor& fill)
    : QWidget(parent), border_(border), borderPx_(borderPixels), fill_(fill)
{
    setObjectName(name);
    // Clicks pass through a shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    if (borderPx_ > 0) {
        // The pen lies on the inside of the shape's rectangle.
        const int half = borderPx_ / 2;
        QPen pen(border_, borderPx_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(half, half, -(borderPx_ - half), -(borderPx_ - half)));
    }
}

namespace {
QString colorCss(const QColor& c)
{
    // Alpha is dropped, so a colour becomes #rrggbb.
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
    // Text is always shown as written, never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* makeAutoLabel(QWidget* parent, const QString& name, const QString& text,
                      const QColor& color, const QFont& f, int leftTw, int topTw)
{
    QLabel* l = makeLabel(parent, name, text, color, f);
    l->move(tw(leftTw), tw(topTw));
    // Sized last, after the font and text are set, so the label fits them.
    l->adjustSize();
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QColor& face, const QFont& f)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(f);
    // The `#name` selector keeps the rule to this one button. The border is drawn in a darker
    // shade of the face colour.
    b->setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; color: black;"
                                    " border: 2px outset %3; border-radius: 4px; }"
                                    "QPushButton#%1:pressed { border-style: inset; }"
                                    "QPushButton#%1:focus { border-color: #404040; }")
                         .arg(name, colorCss(face), colorCss(face.darker(130))));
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
    // The selector uses the box's current object name, so the name must be set before this is
    // called.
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
    // The name is set first, because styleFrame builds its selector from it.
    styleFrame(g, background, captionColor, f);
    return g;
}

void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f)
{
    b->setFont(f);
    // Without auto fill, the Window colour set below would not be painted behind the button.
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    b->setPalette(pal);
}

} // namespace lumo
