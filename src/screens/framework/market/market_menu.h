#pragma once

#include <QMenu>

#include <functional>

class IniFile;

/// One command of the market pane's menus.
struct MarketMenuItem {
    QString name;
    QString caption;
    QString languageKey; ///< Its caption's key in the language file, if it has one.
    QKeySequence shortcut;
};

/// Fills a menu, in the words of the market screens' language file.
class MarketMenuBuilder {
public:
    MarketMenuBuilder(QMenu* menu, const IniFile& language, const char* section = "TechMenu");

    QAction* Add(const MarketMenuItem& item, std::function<void()> onClick) const;
    /// With a check mark that is read whenever the menu opens.
    void AddSwitch(const MarketMenuItem& item, std::function<bool()> isOn, std::function<void()> onClick) const;
    MarketMenuBuilder AddMenu(const MarketMenuItem& item, const char* section = "TechMenu") const;
    void AddSeparator() const { menu_->addSeparator(); }
    QMenu* Menu() const { return menu_; }

private:
    void Describe(QAction* action, const MarketMenuItem& item) const;

    QMenu* menu_;
    const IniFile& language_;
    const char* section_;
};

/// Opens the menu on a right click in `control`.
void SetPopupMenu(QWidget* control, QMenu* menu);

/// Triggers the menu's command for that key. The shortcuts are not Qt's to serve: the same keys mean other things in
/// the chart, the grid and the order screens, so each widget passes on its own.
void TriggerShortcut(const QMenu* menu, QKeyCombination key);
