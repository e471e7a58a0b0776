#pragma once

#include "controls/drawing/widget_look.h"
#include "controls/input/dialog_keys.h"

#include <functional>

/// A narrow strip of tabs, one under the other, whose captions read downwards.
class TVerticalSheet : public QWidget, public DialogKeyTarget {
    Q_OBJECT

public:
    explicit TVerticalSheet(QWidget* parent = nullptr);

    const QStringList& Tabs() const { return tabs_; }
    void SetTabs(const QStringList& tabs); ///< Selects the first one.
    void AddTab(const QString& caption) { InsertTab(Count(), caption); }
    void InsertTab(int index, const QString& caption); ///< The selection stays with its caption.
    void PutTab(int index, const QString& caption);
    void DeleteTab(int index); ///< The selection keeps its index.
    void ClearTabs() { SetTabs({}); }

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index); ///< Raises an `Error` unless the index is a tab's or -1.
    QRect TabRect(int index) const;

    void SetStartMargin(int margin) { SetAndRepaint(this, startMargin_, margin); }
    void SetSelectedColor(Color color) { SetAndRepaint(this, selectedColor_, color); }
    void SetUnselectedColor(Color color) { SetAndRepaint(this, unselectedColor_, color); }
    void SetSelectedFontColor(Color color) { SetAndRepaint(this, selectedFontColor_, color); }
    void SetUnSelectFontColor(Color color) { SetAndRepaint(this, unSelectFontColor_, color); }
    void SetLineColor(Color color) { SetAndRepaint(this, lineColor_, color); }
    void SetBackgroundColor(Color color) { SetAndRepaint(this, backgroundColor_, color); }

    QSize sizeHint() const override;
    bool DialogChar(QChar character) override;

    /// One for each tab, for the owner's use.
    QStringList values;

    /// Asked before the selection changes; false refuses.
    std::function<bool(int newIndex)> onChange;

signals:
    void OnClick(); ///< The selection has changed.

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Count() const { return static_cast<int>(tabs_.size()); }
    bool SelectFirst(const std::function<bool(int index)>& matches);

    QStringList tabs_;
    int tabIndex_ = -1;
    int startMargin_ = 5;
    Color selectedColor_ = 0x7A7A7A;
    Color unselectedColor_ = 0xEBF2F2;
    Color selectedFontColor_ = clWhite;
    Color unSelectFontColor_ = 0x4F4F4F;
    Color lineColor_ = 0x4B4B4B;
    Color backgroundColor_ = clBtnFace;
};
