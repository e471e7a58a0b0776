#pragma once

// The market pane's pictures, 16 pixels square.

#include "platform/color.h"

#include <QImage>

class TQ7PngImageList;

/// The positions of the tool bar's pictures in its image list, and in a picture file that replaces them.
enum class ToolIcon {
    QuoteList = 0,
    TimeShare = 1,
    FirstPeriod = 2, ///< Followed by the other K-line periods, in the order of their codes.
    Login = 16,
    Ticks = 22,
    Indicator = 23,
    Settings = 27,
    WiderBars = 34,
    NarrowerBars = 35,
    Order = 49,
    WareDetail = 50,
    KLine = 51,
};

/// The tiles of "Lang\kline.bmp" when there is that file, else the built-in pictures for that background.
void LoadToolIcons(TQ7PngImageList& images, Color background);

QImage CloseIcon();
QImage ExRightsIcon();
QImage LockIcon();

/// White on a dark background, and the theme's text colour on a light one.
Color InkOn(Color background);
