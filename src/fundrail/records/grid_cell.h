#pragma once

// The cells of a record grid as they look on the screen and on paper.

#include "fundrail/records/grid_param.h"
#include "fundrail/records/record_model.h"

class QPainter;

namespace fundrail {

struct GridCell {
    static constexpr int TEXT_MARGIN = 3;

    QString text;
    Qt::Alignment alignment;
    FontSpec font;
    Color color;
};

GridCell TitleCell(const RecordModel& model, const TGridParam& param, int column);
GridCell DataCell(const RecordModel& model, const TGridParam& param, int row, int column);
GridCell TotalCell(const RecordModel& model, const TGridParam& param, int column);

/// A text that does not fit ends in an ellipsis, so that a cut amount cannot pass for a whole one.
void DrawCell(QPainter& painter, const QRect& rect, const GridCell& cell);

} // namespace fundrail
