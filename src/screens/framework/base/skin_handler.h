#pragma once

class QWidget;

/// Gives the theme's fonts and colours to a control and to everything inside it, short of what carries
/// `TAG_NO_THEME`. Doing it again changes nothing.
void ApplySkin(QWidget* control);

/// The same for one control, by its exact class. Among Qt's own these are known: `QLabel`, `QRadioButton`, `QFrame`
/// (a plain panel), `QSplitter` and `QTreeWidget` (a list view).
void ApplySkinByClassName(QWidget* control);
