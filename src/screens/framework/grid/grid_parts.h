#pragma once

// What the pieces of a grid and its filter dialogs share.

#include <QPushButton>

#include <functional>

inline constexpr int CELL_INSET = 4;

/// One line, centred vertically, with an ellipsis where it is cut.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment);

QPushButton* MakeGridButton(const QString& name, const QString& caption, std::function<void()> onClick);
