#include "screens/framework/base/builders.h"

#include <QTreeWidgetItem>

namespace {

constexpr Color BUTTON_COLOR = 0xFFDFB0;
constexpr Color BUTTON_FRAME_COLOR = 0xAD9C8C;

} // namespace

void Fill(QWidget* parent, QWidget* child, int stretch)
{
    if (!parent->layout()) {
        auto* stack = new QVBoxLayout(parent);
        stack->setContentsMargins({});
        stack->setSpacing(0);
    }
    if (auto* box = qobject_cast<QBoxLayout*>(parent->layout()))
        box->addWidget(child, stretch);
    else
        parent->layout()->addWidget(child);
}

TQ7Container* MakeContainer(const QString& name, int frameWidth)
{
    auto* container = MakeControl<TQ7Container>(name);
    container->SetFrameWidth(frameWidth);
    return container;
}

QLabel* MakeLabel(const QString& name, const QString& text)
{
    auto* label = MakeControl<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

TQ7BitBtn* MakeButton(const QString& name, const QString& caption, std::function<void()> onClick)
{
    auto* button = MakeControl<TQ7BitBtn>(name, caption);
    button->SetFlatButtonColor(BUTTON_COLOR);
    button->SetFrameColor(BUTTON_FRAME_COLOR);
    if (onClick)
        QObject::connect(button, &TQ7BitBtn::OnClick, button, std::move(onClick));
    return button;
}

QWidgetList WidgetsOf(const QLayout* layout)
{
    QWidgetList widgets;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            widgets.append(item->widget());
        else if (item->layout())
            widgets.append(WidgetsOf(item->layout()));
    }
    return widgets;
}

void ChainTabOrder(QWidgetList widgets)
{
    widgets.removeIf([](const QWidget* widget) { return !(widget->focusPolicy() & Qt::TabFocus); });
    for (qsizetype index = 1; index < widgets.size(); ++index)
        QWidget::setTabOrder(widgets[index - 1], widgets[index]);
}

void AlignCell(QTreeWidgetItem* item, int column, Qt::Alignment alignment)
{
    item->setData(column, Qt::TextAlignmentRole, alignment.toInt());
}
