#pragma once

// The pictures of the funds window's small buttons.

#include "platform/font.h"

#include <QIcon>

namespace fundrail {

QIcon SaveIcon();
QIcon PrintIcon();
QIcon CopyIcon();
QIcon LetterIcon(QChar letter, FontStyle style, const QColor& color = Qt::black);
QIcon AlignmentIcon(Qt::Alignment alignment);
QIcon BulletsIcon();
QIcon ColorsIcon();
QIcon ClearIcon();

/// A triangle that points to the left or the right; with a bar, to that end.
QIcon ScrollIcon(Qt::ArrowType direction, bool toEnd);

} // namespace fundrail
