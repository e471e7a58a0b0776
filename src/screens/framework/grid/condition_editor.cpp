#include "screens/framework/grid/condition_editor.h"

#include "platform/text.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int CHOICE_WIDTH = 100;
constexpr int MAX_OFFERED_VALUES = 500;

QComboBox* AddCombo(QHBoxLayout* row, const char* name, bool editable)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(CHOICE_WIDTH);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (editable)
        combo->setCompleter(nullptr);
    row->addWidget(combo, editable ? 1 : 0);
    return combo;
}

QString ListText(QStringList values)
{
    for (QString& value : values) {
        if (value.contains(u',') || value.contains(u' ') || value.contains(u'"'))
            value = u'"' + value.replace(u'"', "\"\"") + u'"';
    }
    return values.join(u',');
}

} // namespace

ConditionEditor::ConditionEditor(const GridModel& model, std::optional<int> fixedColumn)
    : model_(model)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    column_ = AddCombo(row, "cmbColumn", false);
    operator_ = AddCombo(row, "cmbOperator", false);
    firstValue_ = AddCombo(row, "cmbValue", true);
    secondValue_ = AddCombo(row, "cmbSecondValue", true);

    for (int column = 0; column < model.columnCount(); ++column) {
        if (fixedColumn ? column == fixedColumn : model.Columns()[column].filterable)
            column_->addItem(model.Columns()[column].caption, column);
    }
    if (fixedColumn) {
        column_->hide();
        operator_->addItem({});
    }
    for (const FilterOperatorInfo& info : FilterOperators())
        operator_->addItem(info.caption, static_cast<int>(info.op));

    connect(column_, &QComboBox::currentIndexChanged, this, &ConditionEditor::OfferValues);
    connect(operator_, &QComboBox::currentIndexChanged, this, &ConditionEditor::ShowValueEdits);
    OfferValues();
    ShowValueEdits();
}

void ConditionEditor::SetCondition(const FilterCondition& condition)
{
    const bool isList = InfoOf(condition.op).valueCount == FilterOperatorInfo::ANY_NUMBER;
    column_->setCurrentIndex(column_->findData(model_.ColumnOf(condition.field)));
    operator_->setCurrentIndex(operator_->findData(static_cast<int>(condition.op)));
    firstValue_->setEditText(isList ? ListText(condition.values) : condition.values.value(0));
    secondValue_->setEditText(condition.values.value(1));
}

std::optional<FilterCondition> ConditionEditor::Condition() const
{
    const auto op = Operator();
    if (!op || column_->currentIndex() < 0)
        return std::nullopt;
    const int count = InfoOf(*op).valueCount;
    const QStringList typed{Trim(firstValue_->currentText()), Trim(secondValue_->currentText())};
    return FilterCondition{model_.Columns()[column_->currentData().toInt()].fieldName, *op,
                           count == FilterOperatorInfo::ANY_NUMBER ? SplitQuotedList(typed[0]) : typed.mid(0, count)};
}

void ConditionEditor::OfferValues()
{
    const QStringList values = column_->currentIndex() < 0
                                   ? QStringList()
                                   : model_.DistinctTexts(column_->currentData().toInt()).mid(0, MAX_OFFERED_VALUES);
    for (QComboBox* combo : {firstValue_, secondValue_}) {
        combo->clear();
        combo->addItems(values);
        combo->setCurrentIndex(-1);
    }
}

void ConditionEditor::ShowValueEdits()
{
    const auto op = Operator();
    const int count = op ? InfoOf(*op).valueCount : 0;
    firstValue_->setEnabled(count != 0);
    firstValue_->lineEdit()->setPlaceholderText(count == FilterOperatorInfo::ANY_NUMBER ? "多个值用逗号分隔" : "");
    secondValue_->setVisible(count == 2);
}

std::optional<FilterOperator> ConditionEditor::Operator() const
{
    const QVariant chosen = operator_->currentData();
    return chosen.isValid() ? std::optional(static_cast<FilterOperator>(chosen.toInt())) : std::nullopt;
}
