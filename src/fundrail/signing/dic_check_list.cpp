/*
 * Draws a small popup of codes and texts and waits in it for the user's choice. `Choose` places
 * and shows the window, then runs `loop_` until the window is hidden, however it was closed.
 * `accepted_` is filled just before that when the choice came from Return or a double click, and
 * stays empty otherwise. The items stand in the order of the rows given, so the answer is an index
 * into them.
 */
#include "fundrail/signing/dic_check_list.h"

#include "controls/input/control_events.h"
#include "fundrail/base/widgets.h"
#include "platform/code_page.h"
#include "platform/color.h"
#include "platform/format.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

namespace fundrail {

namespace {

constexpr QSize WINDOW_SIZE(203, 140);
constexpr int TITLE_HEIGHT = 18;
constexpr int BOX_SIZE = 16;
constexpr int ITEM_HEIGHT = 12;
constexpr int CODE_WIDTH = 6; ///< In code page bytes.
constexpr int SELECTION_INDENT = 7;
constexpr int TEXT_INDENT = 8;
constexpr int MARKER_STROKES = 5;

constexpr QColor TITLE_COLOR(0x42, 0x99, 0xC8);
constexpr QColor SELECTION_COLOR(0xFF, 0xEF, 0xC6);
constexpr QColor MARKER_COLOR(0x21, 0xA6, 0x21);

class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, ITEM_HEIGHT}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect item = option.rect;
        painter->save();
        painter->fillRect(item, Qt::white);
        if (option.state & QStyle::State_Selected)
            DrawSelection(*painter, item);
        painter->setPen(Qt::black);
        painter->drawText(item.adjusted(TEXT_INDENT, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
        painter->restore();
    }

private:
    static void DrawSelection(QPainter& painter, const QRect& item)
    {
        painter.fillRect(item.adjusted(SELECTION_INDENT, 0, 0, 0), SELECTION_COLOR);
        // Strokes one pixel wide and 9, 7, 5, 3 and 1 high, each starting a pixel lower, form a
        // triangle that points right, centred 6 pixels below the item's top.
        for (int i = 0; i < MARKER_STROKES; ++i)
            painter.fillRect(item.left() + i, item.top() + i + 2, 1, 2 * (MARKER_STROKES - i) - 1, MARKER_COLOR);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        // A one-pixel pen draws a rectangle's right and bottom lines one pixel outside it, hence
        // the -1.
        painter.drawRect(item.adjusted(0, 0, -1, -1));
    }
};

void DrawListIcon(QPainter& painter)
{
    painter.fillRect(2, 2, 12, 12, Qt::white);
    for (const int y : {4, 7, 10}) {
        painter.fillRect(4, y, 2, 2, MARKER_COLOR);
        painter.fillRect(7, y, 5, 2, TITLE_COLOR);
    }
}

void DrawCloseBox(QPainter& painter)
{
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(3, 3, BOX_SIZE - 4, BOX_SIZE - 4);
    painter.drawLine(3, BOX_SIZE - 4, BOX_SIZE - 4, 3);
}

QLabel* MakePicture(const QString& name, void (*draw)(QPainter&))
{
    auto* picture = Named<QLabel>(name);
    picture->setPixmap(DrawIcon(draw).pixmap(BOX_SIZE));
    return picture;
}

} // namespace

// `drop.top()` is where the list begins, and `drop.height()` the strip above it that stays free
// when the list goes upwards.
QPoint DropListPosition(const QRect& drop, const QSize& list, const QRect& screen)
{
    QPoint position(std::max(drop.left(), screen.left()), std::max(drop.top(), screen.top()));
    // With its left edge at 1800 on a screen 1920 wide, a list 203 wide moves to 1717. Left plus
    // width is used because `QRect::right()` is one less.
    position.setX(std::min(position.x(), screen.left() + screen.width() - list.width()));
    // On a screen 1080 high, a list 140 high at 1000 would end at 1140; with a drop height of 20
    // it moves to 840 and ends at 980.
    if (position.y() + list.height() > screen.top() + screen.height())
        position.ry() -= list.height() + drop.height();
    return position;
}

Tfrm_DicCheckList::Tfrm_DicCheckList(QWidget* edit, const CodeTable& rows)
    : DraggableWindow(edit, Qt::Popup)
    , list_(Named<QListWidget>("lb_List"))
{
    setObjectName("frm_DicCheckList");
    setFixedSize(WINDOW_SIZE);

    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setItemDelegate(new RowDelegate(list_));
    // A longer code is cut for display only; the accepted index still leads to the full one.
    for (const CodeRow& row : rows)
        list_->addItem(Format("%-6s| %s", LeftBytes(row.code, CODE_WIDTH), row.text));
    connect(list_, &QListWidget::itemDoubleClicked, this, &Tfrm_DicCheckList::Accept);

    auto* headings = new QHBoxLayout;
    headings->setContentsMargins(TEXT_INDENT, 2, 0, 2);
    headings->addWidget(MakeLabel("lb_Code", "编号", ToQColor(clMaroon)));
    headings->addWidget(MakeLabel("lb_Name", "名称", ToQColor(clMaroon)), 1);
    headings->setSpacing(fontMetrics().horizontalAdvance("  | "));

    auto* layout = new QVBoxLayout(this);
    // Leaves the one-pixel frame from `paintEvent` uncovered.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(MakeTitleStrip());
    layout->addLayout(headings);
    layout->addWidget(list_);
}

std::optional<int> Tfrm_DicCheckList::Choose(const QRect& drop, int preselected)
{
    move(DropListPosition(drop, size(), parentWidget()->screen()->geometry()));
    show();
    list_->setCurrentRow(preselected);
    list_->setFocus(Qt::PopupFocusReason);
    // The window may already be hidden again, and its `hideEvent` has then quit a loop that was
    // not yet running; `exec` would wait without end.
    if (isVisible())
        loop_.exec();
    return accepted_;
}

void Tfrm_DicCheckList::keyPressEvent(QKeyEvent* event)
{
    if (KeyStroke::Of(*event).key == Qt::Key_Return)
        Accept();
    else if (event->key() == Qt::Key_Escape)
        close();
}

void Tfrm_DicCheckList::hideEvent(QHideEvent*)
{
    // The one place that ends the wait, so Escape, the close box, `Accept` and a click outside the
    // popup all return to `Choose`.
    loop_.quit();
}

void Tfrm_DicCheckList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), TITLE_COLOR);
    // What remains of the first fill is a frame of one pixel and the title strip, 18 high.
    painter.fillRect(rect().adjusted(1, 1 + TITLE_HEIGHT, -1, -1), Qt::white);
}

QWidget* Tfrm_DicCheckList::MakeTitleStrip()
{
    QLabel* closeBox = MakePicture("pb_Close", DrawCloseBox);
    connect(EventsOf(closeBox), &ControlEvents::OnMouseClick, this, &QWidget::close);

    auto* strip = new QWidget;
    strip->setFixedHeight(TITLE_HEIGHT);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(0);
    layout->addWidget(MakePicture("img_Icon", DrawListIcon));
    layout->addWidget(MakeLabel("MovePanel", " 通用浏览器", Qt::white), 1);
    layout->addWidget(closeBox);
    return strip;
}

void Tfrm_DicCheckList::Accept()
{
    // With no rows this would be -1; `ShowDicList` opens no list for an empty table.
    accepted_ = list_->currentRow();
    close();
}

} // namespace fundrail
