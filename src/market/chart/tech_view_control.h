#pragma once

#include "market/chart/chart_button.h"
#include "market/chart/chart_content.h"
#include "market/chart/chart_types.h"
#include "market/chart/chart_view.h"
#include "market/chart/pane_heights.h"
#include "market/chart/quote_board.h"
#include "market/formula/series_store.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class ChartPane;
class TCqcxMenu;
class TTechClass;
class TWareClass;

/// What the mouse is over. `psGS1` to `psGS10` are the panes and `psKSize` is a boundary between two of them.
enum TPointStyle { psNone, psGS1 = 4, psGS10 = 13, psKSize = 15, psInfo, psInfoIcon = 18, psBtn = 23, psTab };

/// The chart of one ware: K-lines or the time-share in indicator panes beside a quote board, or the day's ticks in
/// pages. It holds only what its feeders push into it, and asks for older bars through `OnApplyData`.
class TTechViewControl : public QWidget {
    Q_OBJECT

public:
    explicit TTechViewControl(QWidget* parent = nullptr);
    ~TTechViewControl() override;

    // Feeding. Brackets nest; the formulas run and the chart is drawn when the outermost one closes.

    bool BeginUpdate();
    void EndUpdate();

    /// `refresh` marks the last series of a batch.
    void AppendSeries(const QString& name, std::span<const Currency> values, bool refresh = false);
    void PrependSeries(const QString& name, std::span<const Currency> values, bool refresh = false);
    void DropLastBars(int count);
    void DropFirstBars(int count);
    void SetTradeTimes(const QString& sections); ///< Such as "09:30-11:30,13:00-15:00".

    int GetDataLen(const QString& name = {}) const;              ///< Without a name, the number of bars.
    int IndexOfValue(const QString& name, Currency value) const; ///< -1 when there is none.
    Currency GetFirstValue(const QString& name) const;           ///< `NoValue` when there is none.
    Currency GetLastValue(const QString& name) const;

    /// The ware's quote slots, in its own order.
    void SetQuote(std::span<const Currency> values);

    // These three are shown with max(2, `DigitNum`) decimals, whichever of them is set first.
    void SetPreClose(Currency price);
    void SetTrendCeiling(Currency price);
    void SetTrendFloor(Currency price);

    void AddInfoTick(const ChartTick& tick);
    void AddDetailTick(const ChartTick& tick);
    const std::vector<ChartTick>& InfoTicks() const { return content_.infoTicks; }
    const std::vector<ChartTick>& DetailTicks() const { return content_.detailTicks; }
    void ShowLastTickPage();
    int TickPage() const { return tickPages_.current; } ///< From 1; -1 until the tick list is drawn.

    /// The ware is only kept for `Ware`; `hasExRights` says which days (yyyymmdd) get a marker.
    void SetWare(TWareClass* ware, std::function<bool(int date)> hasExRights = {});
    TWareClass* Ware() const { return ware_; }

    ChartHistory& History() { return history_; }
    void SetAllowRequest(bool allow) { allowRequest_ = allow; }
    bool AllowRequest() const { return allowRequest_; }
    int VisibleBarCount() const { return view_.visibleBars; } ///< As of the last drawing of K-lines.

    void Clear();       ///< For another ware.
    void ResetData();   ///< For another period: keeps the ware, its quote and its reference prices.
    void CqcxChanged(); ///< For another adjustment: keeps the ticks too.

    /// Has the whole chart drawn anew; `update` alone shows the last picture again.
    void Invalidate();

    // What is shown.

    /// False for a pane outside 0 to 9, and for a formula that does not compile.
    bool SetFormula(int pane, const QString& text);
    const TTechClass& Pane(int index) const;

    const QString& WareName() const { return content_.wareName; }
    void SetWareName(const QString& name) { Change(content_.wareName, name); }
    const QString& WareID() const { return content_.wareID; }
    void SetWareID(const QString& id) { Change(content_.wareID, id); }
    const QString& Week() const { return content_.periodText; } ///< The caption of a period of any length.
    void SetWeek(const QString& caption) { Change(content_.periodText, caption); }
    int DigitNum() const { return content_.decimals; }
    void SetDigitNum(int decimals);
    int MarketLevel() const { return content_.marketLevel; }
    void SetMarketLevel(int levels); ///< Limited to 0 to 10.

    TChartStyle ChartStyle() const { return content_.style; }
    void SetChartStyle(TChartStyle style);
    void ShowContDtl(); ///< Enters the tick list, from which Escape returns.
    ChartPeriod GetPeriod() const { return content_.period; }
    void SetPeriod(ChartPeriod period) { Change(content_.period, period); }
    int GetPeriodCount() const { return periodCount_; } ///< The minutes or days of a period of any length.
    void SetPeriodCount(int count) { periodCount_ = count; }
    bool IsMinuteKLine() const { return ChartStyle() == csKLine && IsMinutePeriod(GetPeriod()); }
    bool IsDayKLine() const { return ChartStyle() == csKLine && IsDayPeriod(GetPeriod()); }

    TcqcxKind cqcxKind() const { return content_.cqcxKind; }
    void SetcqcxKind(TcqcxKind kind);
    bool cqcxNum() const { return cqcxNum_; } ///< Volumes are adjusted too.
    void SetcqcxNum(bool adjusted);

    // The view.

    int LeftBar() const { return view_.leftBar; }
    void SetLeftBar(int bar); ///< Ignored unless 0 < `bar` < the number of bars.
    int Scale() const { return view_.spacing; }
    void SetScale(int spacing); ///< Pixels a bar; ignored below 2.
    void ZoomIn() { Change(view_.spacing, view_.spacing + 1); }
    void ZoomOut() { Change(view_.spacing, std::max(view_.spacing - 1, 1)); }
    int CursorBar() const { return view_.cursorBar; }

    int TechWindows() const { return heights_.Count(); }
    void SetTechWindows(int count); ///< Ignored outside 1 to 10.
    int PaneHeight(int index) const { return heights_.Height(index); }
    int ActivePane() const { return activePane_; }

    bool ShowCursor() const { return view_.showCursor; }
    void SetShowCursor(bool show);
    bool ShowTop() const { return showTop_; }
    void SetShowTop(bool show);
    bool ShowBottom() const { return showBottom_; }
    void SetShowBottom(bool show) { Change(showBottom_, show); }
    bool ShowLeft() const { return showLeft_; }
    void SetShowLeft(bool show) { Change(showLeft_, show); }
    bool ShowRight() const { return showRight_; }
    void SetShowRight(bool show);
    bool ShowCurWindow() const { return showCurWindow_; }
    void SetShowCurWindow(bool show) { Change(showCurWindow_, show); }
    bool ShowInfoWindow() const { return showInfoWindow_; }
    void SetShowInfoWindow(bool show) { Change(showInfoWindow_, show); }

    TPointStyle WeiStyle() const { return weiStyle_; }          ///< What the last hit test found.
    ChartButtonKind ButtonKind() const { return button_.kind; } ///< The button that was hit last.

    /// Writes a bitmap file whatever the name's extension. `error` receives the reason of a failure.
    [[nodiscard]] bool SavePicture(const QString& fileName, QString* error = nullptr);

signals:
    /// More bars are wanted (see `History`). It is raised from the drawing too, and not again until allowed.
    void OnApplyData();
    void ONMouseWheelUp();   ///< The previous ware is wanted.
    void ONMouseWheelDown(); ///< The next ware is wanted.
    void OnViewChange();     ///< The tick list was entered or left.
    void OnShowCqcxInfo();   ///< An ex-rights marker of `Ware` was clicked.
    void OnDblClick();       ///< On the quote board, its title or the ex-rights switch.
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers); ///< A key that the chart has not used up.

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TCqcxMenu;

    template <typename Setting>
    void Change(Setting& setting, const Setting& value)
    {
        if (std::exchange(setting, value) != value)
            Invalidate();
    }

    ChartPane& MainPane() const { return *panes_.front(); }
    void NoteOverflow(bool stored);
    void InvalidateBoard();
    void RunFormulas();
    void ShowFormulaMessages();
    void RequestHistory(int bars);

    // Drawing
    int ChartWidth() const;
    QRect InfoRect() const;
    int LeftAxisWidth() const;
    int RightAxisWidth() const;
    QRect PaneRect(int pane) const;
    void ReDraw();
    void FitImages();
    void SettleView();
    void DrawPanes();
    void DrawBoard();
    void DrawTickList();
    QRegion DrawCursorLayer();
    void DrawCross(Canvas& canvas, int right) const;
    void UpdateCursorLayer();

    // Input
    void HitTest(QPoint point);
    TPointStyle StyleAt(QPoint point) const;
    void PressButton();
    void Drag(QPoint point);
    void MoveCursorTo(int x);
    void PlaceCursorOnBar();
    void ForgetCursor();
    void StepLeft();
    void StepRight();
    void FollowWithPointer();
    bool TurnPage(int pages);
    void AskForWare(int direction);
    bool HandleKey(int key);

    ChartContent content_;
    BarSource source_;
    TWareClass* ware_ = nullptr;
    std::vector<std::unique_ptr<ChartPane>> panes_;
    TCqcxMenu* cqcxMenu_ = nullptr;
    ChartHistory history_;
    int periodCount_ = 0;
    bool cqcxNum_ = false;
    bool allowRequest_ = false;
    int updateCount_ = 0;
    bool formulasStale_ = false;

    ChartView view_;
    PaneHeights heights_;
    int activePane_ = 0;
    bool showTop_ = true;
    bool showBottom_ = true;
    bool showLeft_ = true;
    bool showRight_ = true;
    bool rightAxis_ = false; ///< Follows `showRight_` once that or the style has been set.
    bool showCurWindow_ = true;
    bool showInfoWindow_ = true;
    TChartStyle styleBeforeTicks_ = csNone;
    TickPages tickPages_;

    QImage picture_; ///< What does not follow the mouse.
    QImage frame_;   ///< The picture under the cursor layer: what the screen shows.
    std::vector<QRect> cursorLayer_;
    bool pictureStale_ = true;
    bool boardStale_ = false;

    std::vector<ChartButton> buttons_;
    ChartButton button_;
    TPointStyle weiStyle_ = psNone;
    std::optional<QPoint> mouse_;
    std::optional<QPoint> dragStart_;
    std::vector<QPoint> warps_; ///< Where the arrow keys have put the pointer since the user last moved it.
};

/// Holds the chart's update bracket open while it lives.
class ChartUpdate {
public:
    explicit ChartUpdate(TTechViewControl& chart)
        : chart_(chart)
    {
        chart_.BeginUpdate();
    }
    ~ChartUpdate() { chart_.EndUpdate(); }
    Q_DISABLE_COPY_MOVE(ChartUpdate)

private:
    TTechViewControl& chart_;
};
