#pragma once

#include "fundrail/base/tab_edges.h"

#include <QWidget>

#include <functional>
#include <vector>

class QScrollBar;

namespace fundrail {

/// A row of trapezoid tabs that hang from the top edge, with a scroller when they do not fit.
class TRedTabSet : public QWidget {
    Q_OBJECT

public:
    explicit TRedTabSet(QWidget* parent = nullptr);

    const TabSetLook& Look() const { return look_; }
    void SetLook(const TabSetLook& look);

    const QStringList& Tabs() const { return tabs_; }
    void SetTabs(const QStringList& tabs); ///< Selects the first.
    void InsertTab(int index, const QString& caption);
    void DeleteTab(int index);

    int TabIndex() const { return tabIndex_; }
    /// -1 selects none. Raises an `Error` for a tab that does not exist.
    void SetTabIndex(int index);

    int VisibleTabs() const { return static_cast<int>(LayoutTabs().size()); }

    /// Asked before the selection changes; false keeps it.
    std::function<bool(int newIndex)> onChange;

    // For `TTabStyle::tsOwnerDraw`.
    std::function<int(int index, int textWidth)> onMeasureTab;
    std::function<void(QPainter& painter, const QRect& rect, int index, bool selected)> onDrawTab;

    QSize sizeHint() const override;

signals:
    /// The selection has changed, by the user's doing or the program's.
    void OnClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Count() const { return static_cast<int>(tabs_.size()); }

    /// A tab's text area.
    struct PlacedTab {
        int index;
        int left;
        int width;
    };

    int ItemHeight() const;
    int TabWidth(int index) const;
    std::vector<PlacedTab> LayoutTabs(int first, int end) const;
    std::vector<PlacedTab> LayoutTabs() const;
    bool NeedsScroller() const;
    int TabsEnd() const;
    void MakeSelectedVisible();
    void TabsChanged();
    void UpdateScroller();
    void DrawTab(QPainter& painter, const PlacedTab& tab, bool isFirst, bool isLast) const;

    TabSetLook look_;
    QStringList tabs_;
    QList<int> accelerators_; ///< A shortcut id for each tab.
    int tabIndex_ = -1;
    int firstIndex_ = 0;
    QScrollBar* scroller_;
};

} // namespace fundrail
