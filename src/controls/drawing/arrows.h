#pragma once

#include "platform/color.h"

#include <QRect>

class QPainter;

enum class ArrowDirection { Up, Down, Left, Right };

/// A small triangle in the middle of `rect`.
void FillArrow(QPainter& painter, const QRect& rect, ArrowDirection direction, Color color);

// Black, or grey when not enabled; a pressed arrow lies one pixel further right and down.
void DrawArrow(QPainter& painter, const QRect& rect, bool enabled, bool pressed, ArrowDirection direction);
void DrawDropDownArrow(QPainter& painter, const QRect& rect, bool enabled, bool pressed);
