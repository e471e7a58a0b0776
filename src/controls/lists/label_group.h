#pragma once

#include "platform/font.h"

#include <QAbstractButton>

#include <vector>

struct LabelOption {
    QString key;
    QString caption;
    QString extra;
    bool selected = false;
};

/// One option of a label group. It is lit while it is selected or under the mouse.
class TJXGroupLabel : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int TEXT_INDENT = 8;

    TJXGroupLabel(LabelOption option, Color highlightColor, QWidget* parent);

    const LabelOption& Option() const { return option_; }
    void SetSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LabelOption option_;
    Color highlightColor_;
};

/// Options as clickable labels in columns, of which one can be selected. Set its members before adding labels.
class TJXLabelGroup : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void AddLabel(const LabelOption& option);
    void Clear();
    int GetCount() const { return static_cast<int>(labels_.size()); }
    TJXGroupLabel* Label(int index) const { return labels_.at(index); }

    /// The labels are laid out when the outermost bracket closes.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void ArrangeLabels();

    /// As high as the labels need.
    QSize sizeHint() const override;

    FontSpec labelFont{.name = "MS Sans Serif", .size = 8};
    int columns = 1;
    int leftMargin = 8; ///< It narrows the columns without moving them.
    int topMargin = 8;
    int rowSpacing = 3;
    int rowHeight = 27;

signals:
    /// The receiver may clear the group. While nothing is connected, a click selects nothing.
    void OnLabelClick(const LabelOption& option);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LabelClick(TJXGroupLabel* clicked);
    int ColumnCount() const { return std::max(columns, 1); }

    std::vector<TJXGroupLabel*> labels_;
    int updateCount_ = 0;
};
