#pragma once

// Captions from the language files beside the library. A control is known by its class and its object name; the
// controls of a nested frame or window belong to that one.

#include <QString>

#include <functional>

class QAbstractItemView;
class QTreeView;
class QWidget;

/// The controls lie above this layer, so each says how its "Caption" is translated with
/// `Q_CLASSINFO("CaptionTranslation", ...)`: "None", "Words" or "WordsThenLines", or CAPTION_REACHED_ELSEWHERE for a
/// label whose text is its control's. A class says it for its subclasses too, until one of them says otherwise. Qt's
/// own classes are known by their classes.
inline constexpr char CAPTION_TRANSLATION[] = "CaptionTranslation";
inline constexpr char CAPTION_REACHED_ELSEWHERE[] = "ReachedThroughItsControl";

/// A combo box whose property "Tag" has this value takes its items from the language file too.
inline constexpr int TAG_TRANSLATE_ITEMS = 100;

/// From the section named after the form's class, behind "prefix." when there is one. Blank texts change nothing.
void LoadFormCaptions(QWidget* form, const QString& iniFile, const QString& prefix = {});

/// Writes the form's Chinese captions in the same layout, for a translator. Raises an `Error` when that fails.
void SaveFormCaptions(QWidget* form, const QString& iniFile, const QString& prefix = {});

/// Passes the captions through `translate`; a label that "WordData.ini" has lines for then takes those.
void TranslateCaptions(QWidget* form, const std::function<QString(const QString&)>& translate);

// From "Lang\Views.ini", into the view's model. A blank section means the view's object name.
void LoadListViewCaptions(QTreeView* view, const QString& section = {}, bool columnsOnly = false);
void LoadGridEhCaptions(QAbstractItemView* grid, const QString& section = {});
