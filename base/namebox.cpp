// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/namebox.h"

#include "base/spoken.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumo {

NameBox::NameBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& earlier)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("lblNaam"));
    promptLabel->setTextFormat(Qt::PlainText);
    // Said with a stop between its lines, as the field's label.
    promptLabel->setAccessibleName(spokenText(prompt));
    layout->addWidget(promptLabel);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("txtNaam"));
    edit_->setAccessibleName(spokenText(prompt));
    promptLabel->setBuddy(edit_);
    edit_->installEventFilter(this);
    layout->addWidget(edit_);

    auto* listLabel = new QLabel(listText(), this);
    listLabel->setObjectName(QStringLiteral("lblSpelers"));
    layout->addWidget(listLabel);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstSpelers"));
    list_->setAccessibleName(listText());
    list_->addItems(earlier);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listLabel->setBuddy(list_);
    list_->installEventFilter(this);
    // As tall as the names need, up to a handful: a long class list
    // scrolls, and the box keeps its letters large (fitting a box on the
    // screen makes them smaller while the box is too tall).
    list_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    fitList();
    layout->addWidget(list_);
    // A click is enough for a child: the name is chosen and the box goes.
    connect(list_, &QListWidget::itemClicked, this, &NameBox::pick);
    connect(list_, &QListWidget::itemActivated, this, &NameBox::pick);
    // Moving through the list with the keys shows the name in the edit,
    // so that OK (Return) takes it.
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && list_->hasFocus())
            edit_->setText(item->text());
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    edit_->setFocus();
}

void NameBox::fitList()
{
    const int row = std::max(list_->sizeHintForRow(0), QFontMetrics(font()).height() + 2);
    list_->setMaximumHeight(MostRowsShown * row + 2 * list_->frameWidth());
}

void NameBox::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitList();
}

QString NameBox::name() const
{
    return edit_->text();
}

void NameBox::pick(QListWidgetItem* item)
{
    if (!item)
        return;
    edit_->setText(item->text());
    accept();
}

bool NameBox::eventFilter(QObject* watched, QEvent* e)
{
    // In the edit, the arrows go through the earlier names from the top.
    if (watched == edit_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && list_->count() > 0) {
            int row = list_->currentRow();
            row = key == Qt::Key_Down ? std::min(row + 1, list_->count() - 1) : std::max(row - 1, 0);
            list_->setCurrentRow(row);
            edit_->setText(list_->item(row)->text());
            return true;
        }
    }
    // In the list, Space picks the name as a click does.
    if (watched == list_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space
        && list_->currentItem()) {
        pick(list_->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace lumo
