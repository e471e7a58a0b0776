#pragma once

#include "platform/color.h"

#include <QImage>
#include <QTreeWidget>

#include <functional>

struct ListViewOptions {
    bool reportView = true; ///< Columns under a header; otherwise the captions alone.
    QChar expSeparator = u'\t';
    bool sorted = true; ///< A click on a column sorts by it.
    bool drawSortSign = true;

    bool drawBackColor = false; ///< Rows take the colours below.
    Color color1 = 0xF0FBFD;
    Color color2 = 0xFFE6E7;
    int colorRowCount = 5;
    bool drawFirstColor = false;
    Color firstColor = 0xFFE6E7;
    bool drawLastColor = false;
    Color lastColor = 0xFFE6E7;

    bool drawFontColor = false; ///< A row's state index picks its text colour from `fontColors`.
    QStringList fontColors;

    bool drawBackground = false; ///< Outside report view, `picture` is tiled behind the rows.
    QImage picture;
};

Color RowBackColor(const ListViewOptions& options, int row, int rowCount);

/// A read-only list whose rows lie in coloured bands, and which sorts by a clicked column.
class THbListView : public QTreeWidget {
    Q_OBJECT

public:
    enum class CompareKind { Text, Numeric };

    explicit THbListView(QWidget* parent = nullptr);

    const ListViewOptions& Options() const { return options_; }
    void SetOptions(const ListViewOptions& options);
    void SetCompareKind(int column, CompareKind kind);

    /// `texts` are the caption and the sub-items.
    QTreeWidgetItem* AddItem(const QStringList& texts, int stateIndex = -1);

    /// Takes the other list's columns and the texts of its items.
    void Assign(const THbListView& source);

    int SortedColumn() const { return sortedColumn_; } ///< -1 before the first click.
    Qt::SortOrder SortDirection() const { return direction_; }

    /// When set, it is called in place of sorting.
    std::function<void(int column)> onColumnClick;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ColumnClick(int column);
    void SortItems();

    ListViewOptions options_;
    int sortedColumn_ = -1;
    Qt::SortOrder direction_ = Qt::AscendingOrder;
};
