#pragma once

#include <QImage>

enum TButtonKind {
    bkCustom,
    bkLookup,
    bkDropDown,
    bkCalendar,
    bkAccept,
    bkReject,
    bkFolder,
    bkFind,
    bkSearch,
    bkCalc,
};

/// The built-in picture of that kind; `bkCustom` has none.
QImage ButtonKindGlyph(TButtonKind kind);
