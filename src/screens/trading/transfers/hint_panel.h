#pragma once

class FlatPanel;

/// The red line of explanation on a transfer screen, with the text of that value key.
FlatPanel* MakeHintPanel(const char* valueKey);
