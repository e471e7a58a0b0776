#pragma once

#include "platform/color.h"
#include "screens/framework/navigation/guide.h"

#include <QTreeWidget>

/// The nodes of a guide file. Only the mouse and the program move its selection.
class GuideTree : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int NODE_ID_ROLE = Qt::UserRole;

    explicit GuideTree(QWidget* parent = nullptr);

    /// A strip of square pictures, which the nodes name by position. It serves the next `Fill`.
    void SetIcons(const QImage& strip) { icons_ = strip; }
    void SetColor(Color color);

    /// Replaces the nodes and expands the first one.
    void Fill(const std::vector<GuideNode>& roots);

    // Each is none when there is no such node.
    const TNodeDate* NodeOf(const QTreeWidgetItem* item) const;
    const TNodeDate* SelectedNode() const { return NodeOf(currentItem()); }
    QTreeWidgetItem* FindItem(int nodeId) const;

signals:
    /// The mouse has selected a node and let go of it. A handler may raise.
    void OnClick();

protected:
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AddNodes(QTreeWidgetItem* parent, const std::vector<GuideNode>& nodes);
    QPixmap Picture(int index) const;

    std::vector<std::pair<QTreeWidgetItem*, TNodeDate>> nodes_;
    QImage icons_;
    bool nodePressed_ = false;
};

class TInitTreeView : public TInitGuideBase {
public:
    /// False, and nothing done, without a tree or without lines.
    bool BuildTree(GuideTree* tree, const QString& tradeType, const DataSet* overrides = nullptr) const;
};

/// The one loader, whose rights key serves every tree.
TInitTreeView& GetGuideLoader();
