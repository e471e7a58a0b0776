#pragma once

#include "market/chart/chart_view.h"
#include "market/chart/pane_drawing.h"

/// One horizontal band of the chart: a formula, and the picture of its results. What follows the cursor is drawn apart
/// from the rest, so that the rest can be kept.
class ChartPane {
public:
    ChartPane(BarSource& source, const ChartContent& content)
        : formula_(source)
        , content_(content)
    {
    }

    TTechClass& Formula() { return formula_; }
    const PaneGeometry& Geometry() const { return geometry_; }

    /// A formula that has a name turns the title on again.
    void SetShowTitle(bool show) { showTitle_ = show; }

    /// Lays the pane out and draws all that stays when the cursor moves.
    void DrawLine(Canvas& canvas, PaneLayout layout, const ChartView& view);

    /// The title's values, the cursor's labels and the ex-rights markers, for a cursor at row `cursorY` of this pane.
    /// Gives the left edge of the value label when there is one.
    std::optional<int> DrawCursorLayer(Canvas& canvas, const ChartView& view, int cursorY,
                                       std::optional<QPoint> mouse) const;

    /// `canvas` covers the whole chart, since the box is higher than a pane.
    void DrawReadOut(Canvas& canvas, int cursorBar) const;

    bool MouseOverMarker(QPoint mouse) const;

    /// -1 outside the series, and for its first bar.
    int CloseY(int bar) const;

private:
    struct Marker {
        int x;
        QRect hotArea;
    };

    PaneDrawing On(Canvas& canvas) const { return {canvas, geometry_, formula_, content_}; }
    void ReportMissingPrices();
    void FindMarkers(const Canvas& canvas);
    void DrawTitle(Canvas& canvas);
    void DrawTitleValues(Canvas& canvas, int bar) const;
    void DrawFrame(Canvas& canvas) const;
    void DrawHeader(Canvas& canvas) const;
    void DrawHighAndLow(Canvas& canvas) const;
    void DrawMark(Canvas& canvas, int bar, Currency price) const;
    void DrawMarkers(Canvas& canvas, std::optional<QPoint> mouse) const;

    TTechClass formula_;
    const ChartContent& content_;
    bool showTitle_ = true;

    // As last drawn.
    PaneGeometry geometry_;
    bool drawn_ = false;
    std::vector<DrawEntry> entries_;
    std::vector<Marker> markers_;
    int titleX_ = 0; ///< Where the title's values begin.
};
