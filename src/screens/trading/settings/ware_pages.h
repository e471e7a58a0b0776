#pragma once

#include "screens/trading/settings/settings_page.h"

class QBoxLayout;
class QTreeWidget;
class QTreeWidgetItem;

/// All wares on the left, the chosen ones on the right, and between them the buttons that move them.
class WareListsPage : public SettingsPage {
    Q_OBJECT

public:
    /// The columns' captions and widths from a section of "Lang\Views.ini".
    void LoadColumns(const QString& section);

protected:
    WareListsPage(const QString& allName, const QString& chosenName, const QString& detailCaption);

    /// Lists every ware and chooses none.
    void Reset();
    /// The chosen row that has this text in that column, without regard to case, or none.
    QTreeWidgetItem* FindChosen(int column, const QString& text) const;
    void AddChosen(const QString& wareId, const QString& detail);
    void DeleteSelected();
    void AddCommand(const QString& name, const QString& caption, std::function<void()> action);

    QTreeWidget* const AllWares;
    QTreeWidget* const Chosen;
    QBoxLayout* const Commands;
};

/// [CustomOrderWareTactic]: the wares that the order screens offer.
class CustomWaresPage : public WareListsPage {
    Q_OBJECT

public:
    CustomWaresPage();

    void Load() override;
    void Save() override;

private:
    void Choose(const QString& wareId);
    void ChooseSelected();
    void ChooseAll();
};

/// [CustomWareHotKeyTactic]: a letter or digit that stands for a ware.
class HotKeysPage : public WareListsPage {
    Q_OBJECT

public:
    HotKeysPage();

    void Load() override;
    void Save() override;

private:
    void AssignKey();

    TQ7Edit* const edtHotKey;
};
