/*
 * Lets the user put up to two conditions on one column, joined by "and" or "or". The constructor
 * fills the editors and radio buttons from the part of the model's filter that concerns the
 * column. Apply builds that part anew and merges it back, so conditions on other columns stay. The
 * model's filter does not change until the OK button calls Apply.
 */
#include "screens/framework/grid/filter_dialog.h"

#include "controls/theme/grid_style.h"
#include "screens/framework/grid/condition_editor.h"
#include "screens/framework/grid/grid_parts.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int DIALOG_WIDTH = 420;

} // namespace

// The initializers of field_ and editors_ read model_, so model_ must stay declared before them.
TcxFilterDialog::TcxFilterDialog(GridView& view, int column)
    : QDialog(&view)
    , model_(view.Model())
    , field_(model_.Columns()[column].fieldName)
    , editors_{new ConditionEditor(model_, column), new ConditionEditor(model_, column)}
    , either_(new QRadioButton("或"))
{
    setWindowTitle("数据筛选");
    setFont(view.font());
    setMinimumWidth(DIALOG_WIDTH);

    auto* both = new QRadioButton("与");
    both->setObjectName("rbAnd");
    either_->setObjectName("rbOr");
    auto* conjunctions = new QHBoxLayout;
    conjunctions->addWidget(both);
    conjunctions->addWidget(either_);
    conjunctions->addStretch();

    auto* group = new QGroupBox(model_.Columns()[column].caption + u' ');
    auto* conditions = new QVBoxLayout(group);
    conditions->addWidget(editors_[0]);
    conditions->addLayout(conjunctions);
    conditions->addWidget(editors_[1]);

    auto* ok = MakeGridButton("btnOk", "确认", [this] { Apply(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("提示:"));
    bottom->addWidget(new QLabel("使用 % 号可以填补剩余字节"), 1);
    bottom->addWidget(ok);
    bottom->addWidget(MakeGridButton("btnCancel", "取消", [this] { reject(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("筛选条件"));
    layout->addWidget(group, 1);
    layout->addLayout(bottom);
    ok->setDefault(true);
    ApplyGridStyle(this);

    const GridFilter current = ColumnFilter(model_.Filter(), field_);
    (current.any ? either_ : both)->setChecked(true);
    editors_[0]->SetCondition({field_});
    // The filter can hold more conditions than there are editors. The bound keeps the index in
    // range: of three conditions, the first two are shown.
    for (std::size_t i = 0; i < std::min(current.conditions.size(), editors_.size()); ++i)
        editors_[i]->SetCondition(current.conditions[i]);
}

void TcxFilterDialog::Apply()
{
    GridFilter conditions{.any = either_->isChecked()};
    for (const ConditionEditor* editor : editors_) {
        // An editor without a condition adds nothing. With both empty, the merge only removes the
        // column's old conditions.
        if (const auto condition = editor->Condition())
            conditions.conditions.push_back(*condition);
    }
    model_.SetFilter(WithColumnFilter(model_.Filter(), field_, conditions));
    accept();
}

void ShowColumnFilterDialog(GridView& view, int column)
{
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    auto* dialog = new TcxFilterDialog(view, column);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
