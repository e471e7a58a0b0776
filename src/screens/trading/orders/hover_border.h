#pragma once

class QLabel;

/// Frames a label that can be clicked while the mouse is over it.
void ShowBorderOnHover(QLabel* label);
