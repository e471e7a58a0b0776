#pragma once

#include "core/requests/operation.h"
#include "screens/framework/base/frame_container_base.h"
#include "screens/trading/orders/order_rules.h"

#include <array>

class QGridLayout;
class QLabel;
class QTimer;
class VolumeGauge;

/// Which figures of the five-level panel can be clicked, and who gets their text.
struct QuoteClicks {
    using Handler = std::function<void(const QString& text)>;

    Handler onPrice;
    Handler onVolume;
    int priceDepth = QUOTE_LEVELS;
    bool yesterdayClose = true;
};

/// A ware's best five offers and bids and its day's prices, beside the entry panel.
class TVQFrameMarketEx : public TTZPFrameBase {
    Q_OBJECT

public:
    explicit TVQFrameMarketEx(WareQueryKind queryKind = WareQueryKind::Spot);

    void BindClicks(const QuoteClicks& clicks);

    /// Does nothing for an empty code or the present one.
    void SetWare(const QString& wareId);
    void RefreshQuote();
    void ApplyQuote(const FieldList& quote);

protected:
    void InitFrame() override;

private:
    struct Level {
        QLabel* price;
        QLabel* volume;
        VolumeGauge* gauge;
    };

    /// What a ware query and a pushed quote call the same figures.
    struct FieldNames;

    Level AddLevel(QGridLayout* grid, int row, bool isAsk, int depth);
    void AddDayFigures(QGridLayout* grid);
    void Show(const FieldList& quote, const FieldNames& names);
    QString PriceText(Currency price) const;
    void UpdateVolumeBars();
    void UpdateColors();
    void FollowPollSettings();

    WareQueryKind queryKind_;
    QString wareId_;
    QString priceFormat_;
    Currency yesterdayClose_;
    int levelCount_ = QUOTE_LEVELS;

    std::array<Level, QUOTE_LEVELS> asks_; ///< Best first, as the bids.
    std::array<Level, QUOTE_LEVELS> bids_;
    QLabel* lblWareName_;
    QLabel* lblNewPrice_;
    QLabel* lblUpDown_;
    QLabel* lblUD_;
    QLabel* lblYesPrice_;
    QLabel* lblUp_;
    QLabel* lblDown_;
    QTimer* tmrUpdate_;
    QTimer* tmrON_;
};
