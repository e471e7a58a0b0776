#pragma once

// What every screen builds itself from, beside the routines of field_layout.h.

#include "controls/buttons/button.h"
#include "controls/edits/field_layout.h"
#include "controls/panels/container.h"
#include "controls/panels/panel.h"
#include "screens/framework/base/flat_panel.h"
#include "screens/framework/base/tags.h"

#include <QLabel>

class QTreeWidgetItem;

/// The background of the screens that keep their own light colours.
inline constexpr Color SCREEN_COLOR = 0xF6F3EC;
inline constexpr int DEFAULT_FRAME_WIDTH = 5;

/// Stacks `child` below what `parent` already holds, without margins; a `stretch` of 0 keeps it at its own height.
void Fill(QWidget* parent, QWidget* child, int stretch = 1);

TQ7Container* MakeContainer(const QString& name, int frameWidth);

/// Its text is never read as markup.
QLabel* MakeLabel(const QString& name, const QString& text);

/// A button in the colours of the tool bars. What `onClick` raises is shown to the trader.
TQ7BitBtn* MakeButton(const QString& name, const QString& caption, std::function<void()> onClick = {});

/// The widgets of a layout and of the layouts inside it, in order.
QWidgetList WidgetsOf(const QLayout* layout);

/// Makes Tab visit these in turn, leaving out those that take no focus.
void ChainTabOrder(QWidgetList widgets);

/// In place of `setTextAlignment`, which registers a type with Qt that would outlive the library.
void AlignCell(QTreeWidgetItem* item, int column, Qt::Alignment alignment);
