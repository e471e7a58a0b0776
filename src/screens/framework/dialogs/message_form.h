#pragma once

#include "screens/framework/base/form_container_base.h"
#include "screens/framework/dialogs/log_list.h"

class GuideTree;
class TQ7DateEdit;
class TQ7Memo;

struct MessageLine {
    QString text;
    LogLineState state = LOG_LINE_PLAIN;

    bool operator==(const MessageLine&) const = default;
};

/// The messages of a file in the work logs' format. A null `day` gives those of every day.
std::vector<MessageLine> ParseMessages(const QString& fileText, QDate day);

/// Shows the message file of the selected category.
class TfrmSysMessageBase : public TfrmContainerBase {
    Q_OBJECT

protected:
    TfrmSysMessageBase();

    void InitForm() override;
    void PrepareForm() override;

    /// Each node's class name is its file's path from the host's folder, with "%s" for the trader's id.
    virtual void LoadCategories() {}
    virtual void ReloadMessages();
    virtual void BeginFill();
    virtual void EndFill();

    GuideTree* const TreeView;

private:
    QWidget* LayOutCategories();
    QWidget* LayOutMessages();
    void LoadMessageFile(const QString& file);

    TQ7DateEdit* const edtDate;
    THbListView* const ListView;
    TQ7Memo* const Memo;
    FlatPanel* const pnlHint;
    QString messageFile_;
};

/// The module's message form, whose categories are those of "MSGTree.dat".
class TfrmTZPMessage : public TfrmSysMessageBase {
    Q_OBJECT

protected:
    void LoadCategories() override;
};
