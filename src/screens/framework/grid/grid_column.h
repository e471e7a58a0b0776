#pragma once

#include "platform/data_set.h"
#include "platform/font.h"

#include <QPixmap>

/// Numbered as a description's ColKind.
enum class ColumnKind { Text = 0, Check = 1, Link = 2, Progress = 3, GlyphCheck = 4, Buttons = 6 };

/// Numbered as a description's CalcType.
enum class Summary { None = 0, Caption = 1, Count = 2, Sum = 3, Average = 4 };

/// Numbered as a description's ColIndex.
enum class SortOrder { None = 0, Ascending = 1, Descending = 2 };

/// How a grid shows one field of its data set.
struct GridColumn {
    QString fieldName;
    QString caption;
    FieldType type = FieldType::String;
    ColumnKind kind = ColumnKind::Text;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignHCenter;
    bool visible = true;
    bool offered = true; ///< The trader may show and hide it.
    bool filterable = false;
    bool sortable = false;
    SortOrder sortOrder = SortOrder::None; ///< When the grid opens.
    Summary summary = Summary::None;

    QString linkPrefix;
    QString displayFormat;
    QHash<QString, QString> codeTexts;
    std::vector<QPixmap> glyphs;
    std::optional<FontSpec> font;
    std::optional<Color> background;

    bool IsCheck() const { return kind == ColumnKind::Check || kind == ColumnKind::GlyphCheck; }

    /// True when its cells show the numbers that they hold.
    bool IsNumeric() const;

    QString DisplayText(const Value& value) const;
};

/// What a cell is about to show. A colour that is not set is the grid's.
struct CellLook {
    QString text;
    Qt::Alignment alignment;
    std::optional<Color> color;
    std::optional<Color> background;
};

/// Changes the look of the cell of `row` in the column of `field`, whose name is in capitals.
using DrawCellHandler = std::function<void(const Record& row, const QString& field, CellLook& look)>;

/// Orders two values of one field: null first, texts as their code page bytes.
int CompareValues(const Value& left, const Value& right);
