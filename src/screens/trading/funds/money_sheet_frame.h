#pragma once

#include "core/settings/config.h"
#include "screens/framework/base/frame_container_base.h"

#include <span>

class QTreeWidget;

/// The answer to a money query, as rows of captions and values.
class MoneySheetFrame : public TTZPFrameBase {
    Q_OBJECT

public:
    struct Figure {
        int row;
        int pair;
        const char* label;
        const char* field;
        bool ConfigKeys::*shownBy = nullptr;
    };

    /// A failed query leaves the figures.
    void QueryMoney();

protected:
    struct Sheet {
        const char* protocol;
        const char* section;             ///< Of the language file.
        std::span<const Figure> figures; ///< Row by row.
        int pairs;
        int firstColumn = 0;
        int rowHeight = 22;
    };

    explicit MoneySheetFrame(const Sheet& sheet);

    void InitFrame() override;

    QTreeWidget* const lvMoney;

private:
    int LabelColumn(const Figure& figure) const { return sheet_.firstColumn + 2 * figure.pair; }

    Sheet sheet_;
    QStringList labels_; ///< Translated, in the order of the figures.
};
