#pragma once

// "Market.xml": the columns of the quote grid, which the grid and its settings dialog both read and write.

#include "platform/color.h"

#include <QString>

#include <optional>
#include <vector>

struct WareProperty;

inline constexpr char GRID_FONT_NAME[] = "宋体";
inline constexpr int GRID_FONT_SIZE = 11;

// The values of `TColDataRcd::Compare`. Any other gives white.
inline constexpr char COMPARE_NONE[] = "0";
inline constexpr char COMPARE_WITH_CLOSE[] = "1";
inline constexpr char COMPARE_WITH_ZERO[] = "2";

/// One column of the quote grid.
struct TColDataRcd {
    static constexpr int DEFAULT_WIDTH = 80;

    QString ID;
    const WareProperty* Property = nullptr; ///< What `ID` names, or none.
    QString Caption;
    QString Format;
    QString FontName = GRID_FONT_NAME;
    int FontSize = GRID_FONT_SIZE;
    QString Compare;
    ::Color Color = clWhite;
    Qt::Alignment Alignment = Qt::AlignHCenter;
    int Width = DEFAULT_WIDTH;
    bool Change = false;       ///< It flashes when its value changes.
    bool JudgeContNum = false; ///< A zero is a real value once the ware has traded.
    bool AllowSort = false;
    bool Visible = true;

    /// The quote slot whose changes it flashes for; none when it does not flash.
    std::optional<int> FlashSlot() const;
};

struct MarketLayout {
    std::optional<int> FixedNum; ///< The grid and the dialog each have a default of their own.
    QString DefaultSort = "WareID";
    QString FontName = GRID_FONT_NAME;
    int FontSize = GRID_FONT_SIZE;
    int MarketChangeMode = 0; ///< Other than 0, a flash fades.
    std::vector<TColDataRcd> Columns;
};

/// The layout file of this installation.
QString MarketLayoutFile();
/// What the trader is told about a file that cannot be read.
QString BadLayoutText(const QString& file);

/// None for a missing file and for one with another root. A damaged file raises an `Error`.
std::optional<MarketLayout> ReadMarketLayout(const QString& file);
/// Writes the layout into the existing file. Its other columns follow these, and its other attributes stay.
/// False when `ReadMarketLayout` would give none; a failed write raises an `Error`.
bool WriteMarketLayout(const QString& file, const MarketLayout& layout);
