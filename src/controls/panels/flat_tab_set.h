#pragma once

#include "controls/drawing/widget_look.h"
#include "controls/input/dialog_keys.h"
#include "controls/theme/theme.h"

#include <QTimer>
#include <QVariant>

#include <functional>
#include <vector>

class TQ7FlatTabSet;

/// The captions of a tab set, each with an object of its user's. Changes move the selection without asking `onChange`.
class TQ7FlatTabList {
public:
    explicit TQ7FlatTabList(TQ7FlatTabSet& owner)
        : owner_(owner)
    {
    }

    int Count() const { return static_cast<int>(captions_.size()); }
    const QStringList& Captions() const { return captions_; }
    QString Get(int index) const { return captions_.value(index); }
    QVariant GetObject(int index) const { return objects_.value(index); }

    int Add(const QString& caption, const QVariant& object = {});
    void AddStrings(const QStringList& captions);
    void Insert(int index, const QString& caption, const QVariant& object = {});
    void Put(int index, const QString& caption);

    /// The selection keeps its index, or moves to the last tab. Deleting the selected tab fires `OnClick`.
    void Delete(int index);
    void Clear();

private:
    TQ7FlatTabSet& owner_;
    QStringList captions_;
    QVariantList objects_;
};

enum TTabHighlightStyle { thsNone, thsTab, thsLine, thsRect };

/// One row of text tabs, with arrows at its ends that scroll them.
class TQ7FlatTabSet : public QWidget, public DialogKeyTarget {
    Q_OBJECT
    Q_PROPERTY(uint Color READ GetColor WRITE SetColor)

public:
    explicit TQ7FlatTabSet(QWidget* parent = nullptr);

    TQ7FlatTabList& Tabs() { return tabs_; }
    const TQ7FlatTabList& Tabs() const { return tabs_; }

    /// Replaces the tabs and selects the first one.
    void SetTabs(const QStringList& captions);

    int GetTabIndex() const { return tabIndex_; }

    /// Asks `onChange`, selects the tab (-1: none), brings it into view and fires `OnClick`.
    void SetTabIndex(int index);

    int GetFirstIndex() const { return firstIndex_; }
    int GetVisibleTabs() const { return static_cast<int>(tabRects_.size()); }

    /// Empty for a tab that is scrolled out.
    QRect GetTabRect(int index) const;

    void SetTabHighlightStyle(TTabHighlightStyle style) { SetAndRepaint(this, highlightStyle_, style); }

    /// The selected caption has no white shadow.
    void SetFlat(bool on) { SetAndRepaint(this, flat_, on); }
    void SetTabsMargin(int pixels);
    void SetScrollButtonSize(int pixels); ///< 0 draws no arrows.

    Color GetColor() const { return color_; }
    void SetColor(Color color) { SetAndRepaint(this, color_, color); }
    Color GetFrameColor() const { return frameColor_; }
    void SetFrameColor(Color color) { SetAndRepaint(this, frameColor_, color); }
    Color GetTabFrameColor() const { return tabFrameColor_; }
    void SetTabFrameColor(Color color) { SetAndRepaint(this, tabFrameColor_, color); }
    Color GetTabRectColor() const { return tabRectColor_; }
    void SetTabRectColor(Color color) { SetAndRepaint(this, tabRectColor_, color); }
    Color GetTabColorStart() const { return tabColorStart_; }
    void SetTabColorStart(Color color) { SetAndRepaint(this, tabColorStart_, color); }
    Color GetTabColorEnd() const { return tabColorEnd_; }
    void SetTabColorEnd(Color color) { SetAndRepaint(this, tabColorEnd_, color); }
    Color GetTabSelect() const { return tabSelect_; }
    void SetTabSelect(Color color) { SetAndRepaint(this, tabSelect_, color); }
    Color GetTabHot() const { return tabHot_; }
    void SetTabHot(Color color) { SetAndRepaint(this, tabHot_, color); }
    Color GetTabNormal() const { return tabNormal_; }
    void SetTabNormal(Color color) { SetAndRepaint(this, tabNormal_, color); }
    Color GetTabHighlight() const { return tabHighlight_; }
    void SetTabHighlight(Color color) { SetAndRepaint(this, tabHighlight_, color); }
    Color GetScrollEnable() const { return scrollEnable_; }
    void SetScrollEnable(Color color) { SetAndRepaint(this, scrollEnable_, color); }
    Color GetScrollDisable() const { return scrollDisable_; }
    void SetScrollDisable(Color color) { SetAndRepaint(this, scrollDisable_, color); }

    bool DialogChar(QChar character) override;

    QSize sizeHint() const override;

    /// Asked before the selection changes; false refuses.
    std::function<bool(int newTab)> onChange;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class TQ7FlatTabList;

    /// The value is the step by which the first visible tab moves.
    enum class Arrow { Left = -1, None = 0, Right = 1 };

    int TabWidth(int index) const;
    int TabsEnd() const { return width() - scrollButtonSize_; }
    void LayoutTabs();
    void SetFirstIndex(int index);
    void MakeSelectionVisible();

    int TabAt(int x) const;
    Arrow ArrowAt(int x) const;
    bool CanScroll(Arrow arrow) const;
    void Scroll();

    void DrawTab(QPainter& painter, int index) const;
    void DrawSelectionMark(QPainter& painter, const QRect& rect) const;
    void DrawScrollArrow(QPainter& painter, Arrow arrow) const;

    TQ7FlatTabList tabs_{*this};
    std::vector<QRect> tabRects_; ///< Of the tabs from the first visible one on.
    int tabIndex_ = -1;
    int firstIndex_ = 0;
    int hotTab_ = -1;
    Arrow hotArrow_ = Arrow::None;
    Arrow heldArrow_ = Arrow::None;
    QTimer scrollTimer_;

    TTabHighlightStyle highlightStyle_ = thsNone;
    bool flat_ = false;
    int tabsMargin_ = 8;
    int scrollButtonSize_ = 14;
    Color color_ = 0x555555;
    Color frameColor_ = 0x999999;
    Color tabFrameColor_ = 0x666666;
    Color tabRectColor_ = 0x666666;
    Color tabColorStart_ = 0xA4A4A4;
    Color tabColorEnd_ = 0xE6E6E6;
    Color tabSelect_ = clBlack;
    Color tabHot_ = clWhite;
    Color tabNormal_ = 0xBBBBBB;
    Color tabHighlight_ = Theme().UI_COLOR_RED;
    Color scrollEnable_ = clWhite;
    Color scrollDisable_ = 0x878787;
};
