#pragma once

#include "controls/cards/draw_tree.h"
#include "controls/cards/market_rows.h"
#include "controls/cards/virtual_component.h"
#include "controls/drawing/png_image_list.h"

#include <QPointer>

#include <memory>

class TemplateNode;

/// A click on a card's component. It is a copy, so its receiver may clear the rows or load another template.
struct ComponentClickInfo {
    int node = NO_NODE;
    int column = -1;
    QString name; ///< Empty, like the caption, when the click lay beside every cell.
    QString caption;
};

/// Which filters `ClearFilters` removes.
struct FilterOrigins {
    bool runTime = false;
    bool fromTemplate = false;
};

/// Turns a draw tree into a list of cards or lines that an XML template describes. It keeps rows by key, and filters,
/// searches and sorts them.
class TQ7MarketGridWrap : public QObject {
    Q_OBJECT

public:
    /// Raises an `Error` unless the owner is a `TVirtualDrawTree`.
    explicit TQ7MarketGridWrap(QObject* owner);
    ~TQ7MarketGridWrap() override;

    TVirtualDrawTree& Tree() const { return *tree_; }

    /// Raises an `Error` for a missing or damaged file; the components read until then stay.
    void LoadTemplate(const QString& fileName);
    void ClearTemplate();
    const QString& TemplateFile() const { return templateFile_; }

    /// What icons draw from. It is not owned.
    void SetImages(const TQ7PngImageList* images);
    void SetImageFolder(const QString& folder) { imageFolder_ = folder; } ///< For templates loaded from now on.

    /// Replaces the row of that key or adds one. `text` is NAME=value entries between `ROW_SEPARATOR`s.
    void UpdateRow(const QString& key, const QString& text);
    void ClearRows();
    std::optional<TMarketData> FindRow(const QString& key) const;
    std::optional<TMarketData> GetRowData(int node) const;
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<TMarketData>& Rows() const { return rows_; }
    const std::vector<int>& VisibleIndex() const { return visibleIndex_; } ///< For each node, its place in `Rows`.

    /// Raises an `Error` for a filter that `TFilterItem` refuses.
    void AddFilter(const QString& field, FieldType fieldType, const QString& symbol, const QString& value,
                   FilterOrigin origin = FilterOrigin::RunTime);
    void ClearFilters(FilterOrigins origins);

    /// Shows the rows whose labels, or their pinyin initials, hold every one of the blank-separated words.
    void SetSearchText(const QString& text);

    /// Every change filters and sorts again, except inside these brackets, which nest. See `MarketGridUpdate`.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void ApplyFilters();
    void Refresh();

signals:
    void OnComponentClick(const ComponentClickInfo& click);

    /// Also after a click on the header, without a node.
    void OnCellMouseDown(const TreeCell& cell);

private:
    struct CellComponent {
        int column;
        std::unique_ptr<TVirtualComponent> component;
    };

    /// The component under the mouse.
    struct Hot {
        const TVirtualComponent* component = nullptr;
        int node = NO_NODE;
        bool pressed = false;

        bool operator==(const Hot&) const = default;
    };

    void LoadGrid(const TemplateNode& grid);
    void LoadComponents(const TemplateNode& templet);

    bool Accepts(const TMarketData& row);
    const QString& SearchTextOf(const TMarketData& row);
    void Sort();

    CardContext ContextOf(int node) const;
    bool Evaluate(int node);
    std::vector<const TVirtualComponent*> ArrangeCell(int node, int column);
    const TVirtualComponent* ComponentAt(const TreeCell& cell);

    void Track(const TreeCell& cell, bool pressed);
    void CellClick(const TreeCell& cell);
    void HeaderClick(int column);

    QPointer<TVirtualDrawTree> tree_;
    QPointer<const TQ7PngImageList> images_;
    QString imageFolder_;
    QString templateFile_;
    std::vector<CellComponent> components_;

    std::vector<TMarketData> rows_;
    std::vector<QString> searchTexts_; ///< One for each row; empty until a search needs it.
    QHash<QString, int> rowsByKey_;
    std::vector<int> visibleIndex_;
    std::vector<TFilterItem> filters_;
    std::vector<TSortItem> sorts_;
    QStringList searchWords_;
    int updateCount_ = 0;

    int evaluatedRow_ = -1; ///< The row that the components stand for.
    Hot hot_;
};

/// An update bracket that closes also when the work inside it fails.
class MarketGridUpdate {
public:
    explicit MarketGridUpdate(TQ7MarketGridWrap& grid)
        : grid_(grid)
    {
        grid_.BeginUpdate();
    }
    ~MarketGridUpdate() { grid_.EndUpdate(); }
    Q_DISABLE_COPY_MOVE(MarketGridUpdate)

private:
    TQ7MarketGridWrap& grid_;
};
