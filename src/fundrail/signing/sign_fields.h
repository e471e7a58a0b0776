#pragma once

#include "fundrail/link/bank_transfer.h"
#include "fundrail/signing/sign_rules.h"

class FieldControl;
class QGridLayout;
class QWidget;

namespace fundrail {

struct FieldSpec;

/// Why a page cannot be left.
struct Complaint {
    QString text;
    QWidget* control;
};

/// The edits of the signing window, by their names: what they hold, and which of them must be filled in.
class SignFields {
public:
    /// Creates the step's edits on its page, which then owns them.
    void BuildPage(Step step, QWidget* page);

    template <typename Control = QWidget>
    Control* Get(const QString& name) const
    {
        return static_cast<Control*>(Find(name).widget);
    }

    /// Trimmed. That of a dictionary edit is its code.
    QString ValueOf(const QString& name) const { return Find(name).GetValue(); }
    void SetValue(const QString& name, const QString& value);

    /// Shows the trader's row of the firms view, or empties the edits when there is none.
    void ShowFirm(const std::optional<Record>& firm);

    void Apply(const QList<Requirement>& requirements);
    std::optional<Complaint> Check(Step step) const;

    /// The part of the signing request that the edits give.
    FieldValues RequestValues() const;

private:
    struct Entry {
        QString GetValue() const;
        void SetRequired(bool on);
        std::optional<QString> MissingName() const;

        const FieldSpec* spec;
        QWidget* widget;
        FieldControl* field;
        bool required = false;
    };

    void AddEntry(const FieldSpec& spec, QGridLayout* grid);
    const Entry& Find(const QString& name) const;

    std::vector<Entry> entries_;
};

} // namespace fundrail
