#include "controls/lists/skin_list_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

namespace {

int TextStart(Qt::Alignment alignment, int spareWidth)
{
    const int start = alignment & Qt::AlignHCenter ? spareWidth / 2 : alignment & Qt::AlignRight ? spareWidth - 2 : 3;
    return std::max(start, 1);
}

} // namespace

TSkinListView::TSkinListView(QObject* owner)
{
    setParent(owner);
}

void TSkinListView::SkinHeader(QTreeView* listView)
{
    listView->header()->setStyle(this);
    listView->header()->setFont(font.ToQFont());
}

void TSkinListView::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element != CE_Header && element != CE_HeaderEmptyArea)
        return QCommonStyle::drawControl(element, option, painter, widget);

    painter->fillRect(option->rect, ToQColor(lineColor));
    painter->fillRect(option->rect.adjusted(0, 0, -1, -1), ToQColor(headerColor));
    if (const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option))
        DrawItemText(*painter, *section);
}

void TSkinListView::DrawItemText(QPainter& painter, const QStyleOptionHeader& section) const
{
    painter.save();
    painter.setFont(font.ToQFont());
    painter.setPen(ToQColor(font.color));
    const QFontMetrics metrics = painter.fontMetrics();
    const int start = TextStart(section.textAlignment, section.rect.width() - metrics.horizontalAdvance(section.text));
    const QRect area = section.rect.adjusted(start, -1, 0, -1);
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(section.text, Qt::ElideRight, area.width()));
    painter.restore();
}
