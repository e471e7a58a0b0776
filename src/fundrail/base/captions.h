#pragma once

// How an installation rewords the captions of a window.

class QWidget;

namespace fundrail {

/// Passes them through "WordList.ini" of the library's folder and then of the host program's.
void ApplyWordReplace(QWidget* form);

/// Gives the labels and buttons that [IOLabel] and [IOButton] of "Bank.ini" name their captions from there.
void ApplyCaptions(QWidget* form);

} // namespace fundrail
