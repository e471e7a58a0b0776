#pragma once

#include "screens/framework/grid/grid_model.h"

#include <QWidget>

class QComboBox;

/// One condition of a filter as a row of choices: the column, the operator and its values.
class ConditionEditor : public QWidget {
    Q_OBJECT

public:
    /// With a `fixedColumn` there is no choice of column, and the operator may be left empty.
    explicit ConditionEditor(const GridModel& model, std::optional<int> fixedColumn = {});

    void SetCondition(const FilterCondition& condition);
    std::optional<FilterCondition> Condition() const;

private:
    void OfferValues();
    void ShowValueEdits();
    std::optional<FilterOperator> Operator() const;

    const GridModel& model_;
    QComboBox* column_;
    QComboBox* operator_;
    QComboBox* firstValue_;
    QComboBox* secondValue_;
};
