/*
 * Shows a column of tabs with captions running downwards, at most one of them selected. Positions
 * are not stored: TabRect() measures the captions each time for both painting and mouse hits, so a
 * change to the tabs only needs a repaint. Clicks and accelerators meet in SelectFirst() and go on
 * to SetTabIndex(), where onChange may refuse before OnClick goes out. DeleteTab() emits OnClick
 * without asking onChange.
 */
#include "controls/lists/vertical_sheet.h"

#include "controls/input/handlers.h"
#include "platform/error.h"
#include "platform/font.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int SHEET_WIDTH = 21;
constexpr int SHEET_HEIGHT = 200;
constexpr int TAB_PADDING = 30;
constexpr int CAPTION_TOP = 10;
constexpr int CAPTION_CENTER = 11;
constexpr char16_t FIRST_UPRIGHT_CHARACTER = 0x2E80;

void CheckIndex(int index, int first, int last)
{
    if (index < first || index > last)
        throw Error("Tab index out of bounds");
}

/// The caption without the "&" that marks its accelerator.
QString ShownText(QString caption)
{
    // Searching on from mark + 1 skips the character that moved into the gap, so a doubled mark
    // keeps one: "A&&B" becomes "A&B".
    for (qsizetype mark = caption.indexOf(u'&'); mark >= 0; mark = caption.indexOf(u'&', mark + 1))
        caption.remove(mark, 1);
    return caption;
}

/// Han characters stand upright; everything else lies on its side.
void DrawDownwards(QPainter& painter, int top, const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    for (const QChar character : text) {
        const int advance = metrics.horizontalAdvance(character);
        painter.save();
        painter.translate(CAPTION_CENTER, top + advance / 2); // NOLINT(bugprone-integer-division): whole pixels
        if (character.unicode() < FIRST_UPRIGHT_CHARACTER)
            painter.rotate(90);
        // With an ascent of 12 and a descent of 4 the baseline lies 4 below the middle, which
        // leaves 8 on either side.
        painter.drawText(-advance / 2, (metrics.ascent() - metrics.descent()) / 2, character);
        painter.restore();
        top += advance;
    }
}

} // namespace

TVerticalSheet::TVerticalSheet(QWidget* parent)
    : QWidget(parent)
{
    setFont(MakeFont("宋体", 10));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    resize(SHEET_WIDTH, SHEET_HEIGHT);
}

void TVerticalSheet::SetTabs(const QStringList& tabs)
{
    tabs_ = tabs;
    // Without the reset, SetTabIndex(0) would return early when tab 0 was already selected. If
    // onChange refuses, no tab is selected.
    tabIndex_ = -1;
    update();
    if (!tabs_.isEmpty())
        SetTabIndex(0);
}

void TVerticalSheet::InsertTab(int index, const QString& caption)
{
    CheckIndex(index, 0, Count());
    tabs_.insert(index, caption);
    // With tab 1 selected, inserting at 1 moves the selection to 2; -1 stays, as no valid index is
    // below 0.
    if (index <= tabIndex_)
        ++tabIndex_;
    update();
}

void TVerticalSheet::PutTab(int index, const QString& caption)
{
    CheckIndex(index, 0, Count() - 1);
    tabs_[index] = caption;
    update();
}

void TVerticalSheet::DeleteTab(int index)
{
    CheckIndex(index, 0, Count() - 1);
    const bool wasSelected = index == tabIndex_;
    tabs_.removeAt(index);
    // Deleting the last of three tabs while it is selected moves the selection from 2 to 1;
    // deleting the only tab leaves -1.
    tabIndex_ = std::min(tabIndex_, Count() - 1);
    update();
    if (wasSelected)
        emit OnClick();
}

void TVerticalSheet::SetTabIndex(int index)
{
    CheckIndex(index, -1, Count() - 1);
    if (index == tabIndex_ || (onChange && !onChange(index)))
        return;
    SetAndRepaint(this, tabIndex_, index);
    emit OnClick();
}

QRect TVerticalSheet::TabRect(int index) const
{
    // With a start margin of 5 and captions 24 and 36 wide, tab 0 takes 54 pixels from 5 and tab 1
    // takes 66 from 59.
    const auto length = [&](int tab) {
        return fontMetrics().horizontalAdvance(ShownText(tabs_.value(tab))) + TAB_PADDING;
    };
    int top = startMargin_;
    for (int tab = 0; tab < index; ++tab)
        top += length(tab);
    return {0, top, SHEET_WIDTH, length(index)};
}

QSize TVerticalSheet::sizeHint() const
{
    return {SHEET_WIDTH, SHEET_HEIGHT};
}

bool TVerticalSheet::DialogChar(QChar character)
{
    // The raw caption is passed, since ShownText() would have removed the mark.
    return SelectFirst([&](int index) { return IsAccelerator(character, tabs_[index]); });
}

void TVerticalSheet::showEvent(QShowEvent*)
{
    JoinDialogKeys(this);
}

void TVerticalSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(backgroundColor_));
    painter.fillRect(width() - 1, 0, 1, height(), ToQColor(lineColor_));
    for (int index = 0; index < Count(); ++index) {
        const bool selected = index == tabIndex_;
        const QRect tab = TabRect(index);
        const int top = tab.y();
        const int bottom = top + tab.height();
        painter.setPen(ToQColor(lineColor_));
        painter.setBrush(ToQColor(selected ? selectedColor_ : unselectedColor_));
        painter.drawPolygon(QPolygon({{1, top + 2}, {3, top}, {20, top}, {20, bottom}, {1, bottom - 10}}));
        painter.setPen(ToQColor(selected ? selectedFontColor_ : unSelectFontColor_));
        DrawDownwards(painter, top + CAPTION_TOP, ShownText(tabs_[index]));
    }
}

void TVerticalSheet::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);

    const int y = event->position().toPoint().y();
    // Both ends count, so the row shared by two neighbours goes to the upper tab, which is tested
    // first.
    SelectFirst([&](int index) {
        const QRect tab = TabRect(index);
        return y >= tab.y() && y <= tab.y() + tab.height();
    });
}

bool TVerticalSheet::SelectFirst(const std::function<bool(int)>& matches)
{
    int index = 0;
    while (index < Count() && !matches(index))
        ++index;
    if (index == Count())
        return false;
    // The result tells that a tab matched, even when onChange refuses it.
    RunHandler([&] { SetTabIndex(index); });
    return true;
}
