#pragma once

#include "screens/framework/base/frame_container_base.h"

class QTreeWidget;

/// The day's funds in figures, three to a row.
class TVQFrameMoneyEx : public TTZPFrameBase {
    Q_OBJECT

public:
    TVQFrameMoneyEx();

    /// A failed query leaves the figures.
    void QueryMoney();

protected:
    void InitFrame() override;

private:
    void TranslateLabels();

    QTreeWidget* const lvMoney_;
    QStringList labels_; ///< Translated, in the order of the figures.
};
