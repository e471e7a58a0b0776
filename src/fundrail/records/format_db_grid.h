#pragma once

#include "platform/data_set.h"

#include <QTableView>

namespace fundrail {

/// A column that the program lays out itself.
struct GridColumn {
    QString field;
    QString caption;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// A grid of records, whose look, columns and menu come from "Bank.ini".
class TFormatDBGrid : public QTableView {
public:
    enum class Layout {
        ByFieldName, ///< A column shows the field that is the key of its line.
        ByTag,       ///< A column shows the field "Col" + its `ColTag` entry.
    };

    /// Its layout section is `nodeHead` + `name`.
    explicit TFormatDBGrid(const QString& name, const QString& nodeHead = {}, QWidget* parent = nullptr);

    // To be set before formatting.
    bool spaceColFlag = true;
    bool columnResize = true;
    bool allowFooter = true; ///< False overrides [GridParam] FooterCountFlag.

    /// Applies the style and builds the columns of the layout section, and the popup menu when asked. The grid's own
    /// `actions()` come first in that menu.
    void FormatDBGrid(Layout layout, bool showMenu);

    /// Only the style, for a grid with the program's own columns.
    void ApplyGridStyle(const std::vector<GridColumn>& columns);

    /// The field's column shows the text that belongs to its code.
    void SetCodeList(const QString& field, const QStringList& codes, const QStringList& texts);

    /// The rows may lack fields that the columns name. The grid's filter stays, and the first row becomes current.
    void SetRows(DataSet rows);
    void SetFilter(DataSet::Filter filter);

    /// Its `Row()` counts in the set given to `SetRows`.
    std::optional<Record> CurrentRecord() const;

private:
    class Model;

    QString nodeName_;
    Model* model_;
};

} // namespace fundrail
