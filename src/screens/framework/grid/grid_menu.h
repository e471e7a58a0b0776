#pragma once

#include <QMenu>
#include <QPointer>

class GridView;

/// A grid's pop-up menu, made from the nine lines of the code table "GridMenus".
class GridMenu : public QMenu {
    Q_OBJECT

public:
    explicit GridMenu(GridView& view);

    /// Replaces the items of an earlier call; items that a screen has added stay in front. A line is
    /// "caption,name,,enabled,visible,image".
    void BuildMenu(const QStringList& lines);

signals:
    /// The name of the item, in small letters.
    void CommandChosen(const QString& name);

private:
    QAction* AddItem(QMenu* menu, const QString& line);
    QMenu* AddSubmenu(const QString& line);
    void AddSeparator();
    void ShowViewState();

    GridView& view_;
    QPointer<QMenu> columnMenu_;
    QPointer<QAction> autoWidthItem_;
};
