#pragma once

#include <QColor>

/// The colours of the charts and of the ranking board.
struct TDrawColor {
    QColor FrameColor{190, 20, 10};
    QColor DotColor{132, 0, 0};
    QColor BackColor{0, 0, 0};
    QColor RiseColor{255, 60, 57};
    QColor FallColor{0, 231, 0};
    QColor EqualColor{255, 255, 255};
    QColor VolumeColor{255, 255, 0};
    QColor TitleColor{197, 212, 253};
    QColor RiseBarColor{255, 96, 96};
    QColor FallBarColor{0, 255, 255};
    QColor ButtonColor{127, 191, 255};
    QColor ButtonHotColor{255, 150, 63};
    QColor CaptionColor{231, 231, 231};

    /// The colour of a figure above, below or at its reference.
    template <typename Number>
    constexpr QColor Against(Number value, Number reference) const
    {
        return value > reference ? RiseColor : value < reference ? FallColor : EqualColor;
    }
};

inline constexpr TDrawColor DrawColor;
