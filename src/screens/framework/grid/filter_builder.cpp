#include "screens/framework/grid/filter_builder.h"

#include "controls/theme/grid_style.h"
#include "core/host/host_link.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/format.h"
#include "screens/framework/grid/condition_editor.h"
#include "screens/framework/grid/grid_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>

namespace {

constexpr QSize DIALOG_SIZE(600, 340);
constexpr int GROUP_INDENT = 20;
constexpr int REMOVE_BUTTON_WIDTH = 44;
constexpr char FILE_FILTER[] = "过滤条件 (*.flt)|*.flt";

/// The bits of a conjunction's index.
constexpr int ANY = 1;
constexpr int NEGATED = 2;

} // namespace

/// A conjunction above its conditions and inner groups.
class FilterGroupEditor : public QWidget {
public:
    FilterGroupEditor(const GridModel& model, const GridFilter& filter)
        : model_(model)
        , conjunction_(new QComboBox)
        , members_(new QVBoxLayout)
    {
        conjunction_->setObjectName("cmbConjunction");
        conjunction_->addItems({"并且", "或者", "非 (并且)", "非 (或者)"});
        conjunction_->setCurrentIndex((filter.any ? ANY : 0) | (filter.negated ? NEGATED : 0));

        auto* head = new QHBoxLayout;
        head->addWidget(conjunction_);
        head->addWidget(MakeGridButton("btnAddCondition", "添加条件", [this] { AddCondition(); }));
        head->addWidget(MakeGridButton("btnAddGroup", "添加组", [this] { AddGroup({}); }));
        head->addStretch();
        members_->setContentsMargins(GROUP_INDENT, 0, 0, 0);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addLayout(head);
        layout->addLayout(members_);
        layout->addStretch();

        for (const FilterCondition& condition : filter.conditions)
            AddCondition()->SetCondition(condition);
        for (const GridFilter& group : filter.groups)
            AddGroup(group);
    }

    GridFilter Filter() const
    {
        GridFilter filter{(conjunction_->currentIndex() & ANY) != 0, (conjunction_->currentIndex() & NEGATED) != 0};
        for (const ConditionEditor* editor : conditions_) {
            if (const auto condition = editor->Condition())
                filter.conditions.push_back(*condition);
        }
        for (const FilterGroupEditor* editor : groups_)
            filter.groups.push_back(editor->Filter());
        return filter;
    }

private:
    ConditionEditor* AddCondition() { return AddMember(conditions_, new ConditionEditor(model_)); }
    void AddGroup(const GridFilter& group) { AddMember(groups_, new FilterGroupEditor(model_, group)); }

    template <typename Editor>
    Editor* AddMember(std::vector<Editor*>& editors, Editor* editor)
    {
        auto* line = new QWidget;
        auto* remove = MakeGridButton("btnRemove", "删除", [&editors, editor, line] {
            std::erase(editors, editor);
            line->deleteLater();
        });
        remove->setFixedWidth(REMOVE_BUTTON_WIDTH);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins({});
        row->addWidget(remove, 0, Qt::AlignTop);
        row->addWidget(editor, 1);
        members_->addWidget(line);
        ApplyGridStyle(line);
        return editors.emplace_back(editor);
    }

    const GridModel& model_;
    QComboBox* conjunction_;
    QVBoxLayout* members_;
    std::vector<ConditionEditor*> conditions_;
    std::vector<FilterGroupEditor*> groups_;
};

TfmFilterControlDialog::TfmFilterControlDialog(GridView& view)
    : QDialog(&view)
    , model_(view.Model())
    , area_(new QScrollArea)
{
    setWindowTitle("条件过滤窗口");
    setFont(view.font());
    resize(DIALOG_SIZE);
    area_->setWidgetResizable(true);
    area_->setBackgroundRole(QPalette::Base);

    auto* ok = MakeGridButton("btnOk", "确认", [this] {
        Apply();
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeGridButton("btnOpen", "&打开...", [this] { Open(); }));
    buttons->addWidget(MakeGridButton("btnSave", "另存...", [this] { SaveAs(); }));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(MakeGridButton("btnCancel", "取消", [this] { reject(); }));
    buttons->addWidget(MakeGridButton("btnApply", "应用", [this] { Apply(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("定制条件过滤"));
    layout->addWidget(area_, 1);
    layout->addLayout(buttons);
    ok->setDefault(true);
    Edit(model_.Filter());
}

void TfmFilterControlDialog::Edit(const GridFilter& filter)
{
    root_ = new FilterGroupEditor(model_, filter);
    root_->setContentsMargins(8, 8, 8, 8);
    area_->setWidget(root_);
    ApplyGridStyle(this);
}

void TfmFilterControlDialog::Apply()
{
    model_.SetFilter(root_->Filter());
}

void TfmFilterControlDialog::Open() // NOLINT(bugprone-virtual-near-miss)
{
    const QPointer alive(this);
    const auto file = AskOpenFile(this, FILE_FILTER);
    if (!file || !alive)
        return;
    if (const auto filter = LoadFilter(ReadFile(*file).value_or(QByteArray())))
        Edit(*filter);
    else
        HostShowError(Format("[%s]不是有效的过滤条件文件!", *file));
}

void TfmFilterControlDialog::SaveAs()
{
    const QByteArray bytes = SaveFilter(root_->Filter());
    QString error;
    if (const auto file = AskSaveFile(this, FILE_FILTER); file && !WriteFile(file->path, bytes, &error))
        HostShowError(error);
}

void ShowFilterBuilder(GridView& view)
{
    auto* dialog = new TfmFilterControlDialog(view);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
