#include "platform/ui/grid_filter.hpp"

#include "platform/ui/grid_texts.hpp"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

GridFilter::GridFilter(const QString& caption, const QStringList& values, const std::optional<QString>& current,
                       QWidget* parent)
    : Form(parent), Values(new QListWidget(this))
{
    setObjectName("GridFilter");
    setWindowTitle(caption);
    Values->setObjectName("Values");
    Values->addItem(gridText(GridFilterAll));
    Values->addItems(values);
    const int at = current ? int(values.indexOf(*current)) : -1;
    Values->setCurrentRow(at < 0 ? 0 : at + 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            [this] { setModalResult(ModalResult::Ok); });
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            [this] { setModalResult(ModalResult::Cancel); });
    connect(Values, &QListWidget::itemDoubleClicked, this, [this] { setModalResult(ModalResult::Ok); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Values);
    layout->addWidget(buttons);
}

std::optional<QString> GridFilter::choice() const
{
    const int row = Values->currentRow();
    if (row <= 0)
        return std::nullopt;
    return Values->item(row)->text();
}

}
