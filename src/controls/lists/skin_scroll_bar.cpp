#include "controls/lists/skin_scroll_bar.h"

#include "controls/drawing/nine_slice.h"
#include "controls/drawing/png_functions.h"
#include "platform/files.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {

constexpr int THICKNESS = 17;
constexpr int SHORTEST_THUMB = 9;
constexpr int SHORTEST_THUMB_WITH_GRIP = 16;
constexpr int ARROW_FRAMES = 23;
constexpr int BAR_FRAMES = 4;
constexpr int TRACK_ENABLED = 1;
constexpr int TRACK_DISABLED = 3;

/// Where a bar's pieces lie in the strips.
struct BarPictures {
    QImage TScrollBarRes::*track;
    QImage TScrollBarRes::*thumb;
    QMargins trackMargins;
    QMargins thumbMargins;
    int firstArrow;
    int lastArrow;
    int grip;
};

const BarPictures& PicturesOf(Qt::Orientation orientation)
{
    static constexpr BarPictures horizontal{
        &TScrollBarRes::horizontalTrack, &TScrollBarRes::horizontalThumb, {0, 3, 0, 0}, {3, 3, 3, 3}, 1, 5, 17};
    static constexpr BarPictures vertical{
        &TScrollBarRes::verticalTrack, &TScrollBarRes::verticalThumb, {3, 0, 1, 0}, {4, 3, 3, 3}, 9, 13, 20};
    return orientation == Qt::Vertical ? vertical : horizontal;
}

/// How far the frame of the part's state lies after its normal one.
int StateOffset(const QStyleOptionSlider& option, QStyle::SubControl part, int hotOffset)
{
    if (!(option.activeSubControls & part))
        return 0;
    return option.state & QStyle::State_Sunken ? 1 : hotOffset;
}

} // namespace

void TScrollBarRes::LoadFromPath(const QString& folder)
{
    const auto load = [&](QImage& strip, const char* file, bool magentaIsTransparent) {
        const QImage image(ResolvePath(IncludeBackslash(folder) + file));
        if (image.isNull())
            return;
        strip = magentaIsTransparent ? PngFromMaskColor(image, clFuchsia) : image;
        loaded = true;
    };
    load(arrows, "SB_SArrow.bmp", true);
    load(horizontalTrack, "SB_HBar.bmp", true);
    load(verticalTrack, "SB_VBar.bmp", true);
    load(horizontalThumb, "SB_HSlider.bmp", false);
    load(verticalThumb, "SB_VSlider.bmp", false);
}

TScrollBarRes& GetScrollBarRes()
{
    static TScrollBarRes strips;
    return strips;
}

void AttachSkinScrollBar(QAbstractScrollArea* control)
{
    if (GetScrollBarRes().loaded)
        (new TSkinScrollBar(control))->AttachTo(control);
}

void DrawSkinFrame(QPainter& painter, const QImage& strip, int count, int number, const QRect& target, QMargins margins)
{
    const int width = strip.width() / count;
    DrawNineSlice(painter, target, strip, {(number - 1) * width, 0, width, strip.height()}, margins);
}

TSkinScrollBar::TSkinScrollBar(QObject* owner, Qt::Orientation orientation)
    : orientation_(orientation)
{
    setParent(owner);
}

void TSkinScrollBar::AttachTo(QAbstractScrollArea* control)
{
    QScrollBar* bar = orientation_ == Qt::Vertical ? control->verticalScrollBar() : control->horizontalScrollBar();
    bar->setStyle(this);
    bar->setAttribute(Qt::WA_Hover);
}

int TSkinScrollBar::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ScrollBarExtent)
        return THICKNESS;
    return metric == PM_ScrollBarSliderMin ? SHORTEST_THUMB : QCommonStyle::pixelMetric(metric, option, widget);
}

int TSkinScrollBar::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* result) const
{
    return hint == SH_ScrollBar_ContextMenu ? 0 : QCommonStyle::styleHint(hint, option, widget, result);
}

void TSkinScrollBar::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QCommonStyle::drawComplexControl(control, option, painter, widget);

    const TScrollBarRes& strips = GetScrollBarRes();
    const BarPictures& pictures = PicturesOf(orientation_);
    const auto rectOf = [&](SubControl part) { return subControlRect(control, bar, part, widget); };
    const auto drawArrow = [&](SubControl part, int frame) {
        DrawSkinFrame(*painter, strips.arrows, ARROW_FRAMES, frame + StateOffset(*bar, part, 3), rectOf(part));
    };
    const bool enabled = bar->state & State_Enabled && bar->maximum > bar->minimum;

    painter->fillRect(bar->rect, ToQColor(clBtnFace));
    DrawSkinFrame(*painter, strips.*pictures.track, BAR_FRAMES, enabled ? TRACK_ENABLED : TRACK_DISABLED,
                  rectOf(SC_ScrollBarGroove), pictures.trackMargins);
    drawArrow(SC_ScrollBarSubLine, pictures.firstArrow);
    drawArrow(SC_ScrollBarAddLine, pictures.lastArrow);
    if (enabled)
        DrawThumb(*painter, *bar, rectOf(SC_ScrollBarSlider));
}

void TSkinScrollBar::DrawThumb(QPainter& painter, const QStyleOptionSlider& option, const QRect& thumb) const
{
    const TScrollBarRes& strips = GetScrollBarRes();
    const BarPictures& pictures = PicturesOf(orientation_);
    const int state = StateOffset(option, SC_ScrollBarSlider, 2);
    DrawSkinFrame(painter, strips.*pictures.thumb, BAR_FRAMES, 1 + state, thumb, pictures.thumbMargins);

    if ((orientation_ == Qt::Vertical ? thumb.height() : thumb.width()) < SHORTEST_THUMB_WITH_GRIP)
        return;
    const QPoint inset((thumb.width() - THICKNESS) / 2, (thumb.height() - THICKNESS) / 2);
    DrawSkinFrame(painter, strips.arrows, ARROW_FRAMES, pictures.grip + state,
                  {thumb.topLeft() + inset, QSize(THICKNESS, THICKNESS)});
}
