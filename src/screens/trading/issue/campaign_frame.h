#pragma once

#include "screens/framework/grid/market_grid_frame.h"

class FieldList;

/// The exchange's campaigns as cards: the trader reads about one in the browser, joins it or leaves it.
class TVQFrameCampaign : public TFrameMarketGrid {
    Q_OBJECT

public:
    /// A failed query leaves the list empty.
    void QueryData() override;

protected:
    void InitFrame() override;
    void FunctionCodeChanged() override;
    void ComponentClick(const ComponentClickInfo& click) override;

private:
    void ReadAddresses();
    void OpenPage(const QString& url) const;
    void ToggleJoining(const FieldList& campaign, const QString& caption);

    QString rootAddress_;
    QString viewFormat_;
};
