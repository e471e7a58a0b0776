#pragma once

// Guide files: one line for each node of a navigation tree, indented by two blanks for each level.

#include "platform/data_set.h"
#include "platform/word_replacer.h"

/// What choosing a node does. Any other number hands the node to the host.
enum class NodeKind { Screen = 0, HostForm = 1, HostCommand = 2, Query = 3, Action = 4 };

/// The fields of a guide line, in their order.
struct TNodeDate {
    QString Caption;
    int Value1 = 0;
    int NodeId = 0;
    int Value3 = 0;
    int ImageIndex = 0;
    int SelectedIndex = 0;
    int Visible = 0;
    NodeKind Kind = NodeKind::Screen;
    QString Rights;
    QString ClassName;
    QString Param;

    const QString& Target() const { return Param.isEmpty() ? ClassName : Param; }
};

struct GuideNode {
    TNodeDate data;
    std::vector<GuideNode> children;
};

/// Reads a guide file and decides which of its nodes a trader sees.
class TInitGuideBase {
public:
    TInitGuideBase();

    /// Replaces the lines, with every "EXP" line expanded by the file that it names in the program's folder, within a
    /// bound for all of them. A missing guide file changes nothing.
    void LoadGuide(const QString& fileName);
    bool HasLines() const { return !lines_.isEmpty(); }

    /// The nodes that the rights allow. A row of `overrides` for the node and the trade type gives its caption, its
    /// icons and whether it is shown.
    std::vector<GuideNode> BuildNodes(const QString& tradeType, const DataSet* overrides) const;

    /// The rights of the logged-in firm.
    QString RightsKey;

private:
    struct Build;

    std::vector<GuideNode> ReadChildren(const Build& build, qsizetype firstLine, int level) const;
    std::optional<TNodeDate> ReadNode(const Build& build, const QString& line) const;

    QStringList lines_;
    TWordReplaceClass words_;
};
