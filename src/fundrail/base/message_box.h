#pragma once

#include <QMessageBox>

#include <functional>

namespace fundrail {

// A box's style: its buttons in the low four bits, then its icon, then which button Enter presses.
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_TOPMOST = 0x40000;

inline constexpr char BOX_CAPTION[] = "系统提示";

/// Shows plain text and gives the button pressed. A box that is closed otherwise counts as its last button.
QMessageBox::StandardButton ShowMsgBox(QWidget* parent, const QString& text, const QString& caption, int style);

/// Runs an event handler of `control`; a failure that escapes it is shown in a box.
void HandleEvent(QWidget* control, const std::function<void()>& handler);

} // namespace fundrail
