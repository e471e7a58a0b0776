#pragma once

// A record grid's columns as a section of "Bank.ini" describes them.

#include "platform/data_set.h"
#include "platform/font.h"
#include "platform/ini_file.h"

namespace fundrail {

enum class LayoutKind {
    ByFieldName, ///< A column shows the field that is the key of its line.
    ByTag,       ///< A column shows the field "Col" + its `ColTag` entry.
};

enum class Total { None, Caption, Count, Sum, Average };

// The tags that make a column special.
inline constexpr int CHECK_BOX_TAG = 97;
inline constexpr int SPACER_TAG = 98;
inline constexpr int EDIT_BUTTON_TAG = 99;

struct GridColumn {
    QString field;
    QString caption;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
    int tag = 0;
    bool visible = true;
    bool numeric = false; ///< Its texts are sorted and exported as numbers.
    QString displayFormat;
    Total total = Total::None;
    std::optional<Color> color;
    std::optional<Color> fontColor;
    FontStyle fontStyle;
    QString hint;

    bool HasTitleButton() const { return tag != CHECK_BOX_TAG && tag != SPACER_TAG && tag != EDIT_BUTTON_TAG; }
};

struct GridLayout {
    std::vector<GridColumn> columns;
    std::vector<Field> fields; ///< Of a data set that matches the columns.
};

/// The first nine lines are, by position, lists with an entry for each column; every further line is a column. A
/// faulty entry is written to the error log and ends the columns or the fields.
GridLayout ParseGridLayout(const QList<IniEntry>& lines, LayoutKind kind);

/// What the spacer takes of a grid that is `width` wide, beside columns of `total` pixels.
int SpaceColumnWidth(int width, int total);

} // namespace fundrail
