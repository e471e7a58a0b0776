#pragma once

#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidgetItem>

/// Ties controls to the members of a settings section. Each `Bind...` gives its control back.
template <typename Section>
class KeyBindings {
public:
    void Show(const Section& section) const
    {
        for (const Binding& binding : bindings_)
            binding.show(section);
    }

    void Take(Section& section) const
    {
        for (const Binding& binding : bindings_)
            binding.take(section);
    }

    QAbstractButton* Bind(QAbstractButton* box, bool Section::*key)
    {
        Add(
            key, [=](bool on) { box->setChecked(on); }, [=] { return box->isChecked(); });
        return box;
    }

    QListWidgetItem* Bind(QListWidgetItem* item, bool Section::*key)
    {
        Add(
            key, [=](bool on) { item->setCheckState(on ? Qt::Checked : Qt::Unchecked); },
            [=] { return item->checkState() == Qt::Checked; });
        return item;
    }

    /// The key is the id of the checked button.
    QButtonGroup* Bind(QButtonGroup* group, int Section::*key)
    {
        const auto show = [=](int id) {
            if (QAbstractButton* button = group->button(id))
                button->setChecked(true);
        };
        Add(key, show, [=] { return group->checkedId(); });
        return group;
    }

    TQ7NumericEdit* Bind(TQ7NumericEdit* edit, Currency Section::*key)
    {
        Add(
            key, [=](Currency value) { edit->SetValue(value); }, [=] { return edit->FinishEntry(); });
        return edit;
    }

    /// The edit counts in whole multiples of `unit`.
    TQ7NumericEdit* Bind(TQ7NumericEdit* edit, int Section::*key, int unit = 1)
    {
        Add(
            key, [=](int value) { edit->SetValue(value / unit); },
            [=] { return static_cast<int>(edit->FinishEntry().Trunc()) * unit; });
        return edit;
    }

    /// The first item is "yes".
    TQ7ComboBox* Bind(TQ7ComboBox* list, bool Section::*key)
    {
        Add(
            key, [=](bool on) { list->SetItemIndex(on ? 0 : 1); }, [=] { return list->GetItemIndex() == 0; });
        return list;
    }

    /// The key is the item's index. One that the list lacks leaves its selection alone.
    TQ7ComboBox* Bind(TQ7ComboBox* list, int Section::*key)
    {
        const auto show = [=](int index) {
            if (index >= 0 && index < list->count())
                list->SetItemIndex(index);
        };
        Add(key, show, [=] { return list->GetItemIndex(); });
        return list;
    }

    /// The key is the item's code, or `fallback` when that is no number.
    TQ7ComboBox* BindCode(TQ7ComboBox* list, int Section::*key, int fallback)
    {
        Add(
            key, [=](int code) { list->SetItemIndex(list->IndexOfValue(QString::number(code))); },
            [=] { return ParseInt(list->GetValue()).value_or(fallback); });
        return list;
    }

private:
    struct Binding {
        std::function<void(const Section&)> show;
        std::function<void(Section&)> take;
    };

    template <typename T>
    void Add(T Section::*key, auto show, auto take)
    {
        bindings_.push_back(
            {[=](const Section& section) { show(section.*key); }, [=](Section& section) { section.*key = take(); }});
    }

    std::vector<Binding> bindings_;
};

/// The `unit` of an edit that shows a key of milliseconds as seconds.
inline constexpr int MILLISECONDS_PER_SECOND = 1000;
