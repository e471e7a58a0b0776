/*
 * Builds the left-aligned panel with red text that explains a transfer screen, its wording looked
 * up by key.
 */
#include "screens/trading/transfers/hint_panel.h"

#include "core/params/texts.h"
#include "screens/framework/base/builders.h"

FlatPanel* MakeHintPanel(const char* valueKey)
{
    auto* panel = MakeControl<FlatPanel>("pnlHint", ValueText(valueKey));
    SetTag(panel, TAG_NO_THEME);
    panel->SetColor(clNone);
    panel->SetAlignment(Qt::AlignLeft);
    SetFontColor(panel, clRed);
    return panel;
}
