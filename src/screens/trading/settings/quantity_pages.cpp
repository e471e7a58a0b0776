/*
 * Builds two tabs whose controls are bound to the members of one settings section each. The
 * constructors create the rows and register the controls in keys_. Load then refreshes the section
 * and shows it through those bindings, while Save takes the controls' values back into the section
 * before writing it. Edits that depend on a check box or radio button follow it through
 * EnableWith.
 */
#include "screens/trading/settings/quantity_pages.h"

#include "controls/edits/field_layout.h"
#include "core/settings/self_params.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Digits before the point, which set the largest value of the edit: 3 gives 999.
constexpr int PERCENT_DIGITS = 3;
constexpr int MONEY_DIGITS = 12;

enum LimitColumn { SWITCH_COLUMN, LABEL_COLUMN, EDIT_COLUMN, UNIT_COLUMN };
enum LimitRow { BASE_ROW, BUY_PRICE_ROW, SALE_PRICE_ROW, QUANTITY_ROW, BUY_STEP_ROW, SALE_STEP_ROW, NOTE_ROW };

} // namespace

LimitsPage::LimitsPage()
    : grid_(MakePageGrid(this))
{
    AddPriceLimits();
    AddQuantityLimits();
    // Must follow the last row, because the spare width goes to the column after those in use.
    // Here the units stand in column 3, so column 4 stretches.
    KeepTogether(grid_);
}

void LimitsPage::Load()
{
    TPriceNumTactic& limits = GetSelfParams().PriceNumTactic;
    limits.Load();
    keys_.Show(limits);
}

void LimitsPage::Save()
{
    TPriceNumTactic& limits = GetSelfParams().PriceNumTactic;
    // Overwrites only the bound members; others keep the values they have in memory.
    keys_.Take(limits);
    limits.Save();
}

QAbstractButton* LimitsPage::AddSwitch(const QString& name, const QString& caption, bool TPriceNumTactic::*key, int row)
{
    return keys_.Bind(AddControl<QCheckBox>(grid_, name, caption, row, SWITCH_COLUMN), key);
}

void LimitsPage::AddPriceLimits()
{
    QAbstractButton* limited = AddSwitch("chkPriceTactic", "启用价格限制", &TPriceNumTactic::PriceTactic, BASE_ROW);
    TQ7ComboBox* base = MakeChoice("cmbPrice", "价格极限基于", {"最新价", "卖一价", "买一价", "结算价", "昨结算价"});
    AddField(grid_, keys_.Bind(base, &TPriceNumTactic::PriceBaseKind), BASE_ROW, LABEL_COLUMN);
    // A disabled control stays bound, so its value is still saved while the switch is off.
    EnableWith(limited, {base});

    const auto addLimit = [&](const char* name, const char* caption, Currency TPriceNumTactic::*key, int row) {
        TQ7NumericEdit* edit = keys_.Bind(MakeAmountEdit(name, caption, PERCENT_DIGITS), key);
        AddField(grid_, edit, row, LABEL_COLUMN);
        grid_->addWidget(MakeNote("%"), row, UNIT_COLUMN);
        EnableWith(limited, {edit});
    };
    addLimit("edtBuyPriceUp", "买入上限", &TPriceNumTactic::BuyPriceUp, BUY_PRICE_ROW);
    addLimit("edtSalePriceDown", "卖出下限", &TPriceNumTactic::SalePriceDown, SALE_PRICE_ROW);
}

void LimitsPage::AddQuantityLimits()
{
    // Unlike the price rows, which share one switch, a quantity row is enabled by the switch
    // passed as `used`.
    const auto addEdit = [&](QAbstractButton* used, TQ7NumericEdit* edit, int TPriceNumTactic::*key, int row) {
        AddField(grid_, keys_.Bind(edit, key), row, LABEL_COLUMN);
        grid_->addWidget(MakeNote("手"), row, UNIT_COLUMN);
        EnableWith(used, {edit});
    };
    QAbstractButton* limited = AddSwitch("chkNumTactic", "启用数量限制", &TPriceNumTactic::NumTactic, QUANTITY_ROW);
    addEdit(limited, MakeWholeEdit("edtNumUp", "数量极限(买卖委托量) 上限"), &TPriceNumTactic::NumUp, QUANTITY_ROW);

    QAbstractButton* buyStep =
        AddSwitch("chkBuyMinNum", "买入数量最小变动单位", &TPriceNumTactic::BuyMinNumFlag, BUY_STEP_ROW);
    // No caption of its own, since the check box in the same row already names the value.
    addEdit(buyStep, MakeWholeEdit("edtBuyMinNum", {}), &TPriceNumTactic::BuyMinNum, BUY_STEP_ROW);

    QAbstractButton* saleStep =
        AddSwitch("chkSaleMinNum", "卖出数量最小变动单位", &TPriceNumTactic::SaleMinNumFlag, SALE_STEP_ROW);
    addEdit(saleStep, MakeWholeEdit("edtSaleMinNum", {}), &TPriceNumTactic::SaleMinNum, SALE_STEP_ROW);

    grid_->addWidget(MakeNote("如果小于系统设置的最小买入单位,以系统设置为准"), NOTE_ROW, 0, 1, -1);
}

PositionPage::PositionPage()
    : grid_(MakePageGrid(this))
{
    // The position in this list is the number stored in the section: 0 is the first kind and 2 the
    // fixed quantity. Reordering the kinds would change the meaning of settings already saved.
    AddSide("买入数量", &TNumTactic::BuyNumTacticKind,
            {{"rdbBuyUser", "自填"},
             {"rdbBuyAll", "全仓"},
             {"rdbBuyNum", "固定买入量", keys_.Bind(MakeWholeEdit("edtBuyNum", {}), &TNumTactic::BuyNum),
              "(手)  大于总可买量时,按总可买量 (设置须为最小买入单位的整数倍)"},
             {"rdbBuyMoney", "固定资金量",
              keys_.Bind(MakeAmountEdit("edtBuyMoney", {}, MONEY_DIGITS), &TNumTactic::BuyOfMoney),
              "(元)  大于可用资金时,按可用资金"}});
    AddSide("卖出数量", &TNumTactic::SaleNumTacticKind,
            {{"rdbSaleUser", "自填"},
             {"rdbSaleAll", "全仓"},
             {"rdbSaleNum", "固定卖出量", keys_.Bind(MakeWholeEdit("edtSaleNum", {}), &TNumTactic::SaleNum),
              "(手)  大于总可卖量时,按总可卖量"}});
    grid_->addWidget(MakeNote("(如果设置了 快捷策略里的“自动取对手价格” 选项，仓位策略设置不生效)"), grid_->rowCount(),
                     0, 1, -1);
    KeepTogether(grid_);
}

void PositionPage::Load()
{
    TNumTactic& position = GetSelfParams().NumTactic;
    position.Load();
    keys_.Show(position);
}

void PositionPage::Save()
{
    TNumTactic& position = GetSelfParams().NumTactic;
    keys_.Take(position);
    position.Save();
}

void PositionPage::AddSide(const QString& title, int TNumTactic::*key, std::initializer_list<Kind> kinds)
{
    QButtonGroup* group = keys_.Bind(new QButtonGroup(this), key);
    int row = grid_->rowCount();
    AddControl<QLabel>(grid_, {}, title, row, 0);
    for (const Kind& kind : kinds) {
        // The count before the button is added, so ids run 0, 1, 2 and so on without gaps.
        const int id = static_cast<int>(group->buttons().size());
        if (kind.edit)
            ++row;
        // On the buying side, ids 0 and 1 have no edit and take columns 1 and 2 beside the title.
        // Ids 2 and 3 each move down a row and start in column 1, with the edit in column 2 and
        // the note in column 3.
        auto* button = AddControl<QRadioButton>(grid_, kind.name, kind.caption, row, kind.edit ? 1 : 1 + id);
        group->addButton(button, id);
        if (kind.edit) {
            grid_->addWidget(kind.edit, row, 2);
            grid_->addWidget(MakeNote(kind.note), row, 3);
            EnableWith(button, {kind.edit});
        }
    }
    // Showing a stored number that has no button leaves the group alone. This default then stays
    // checked, and Save gets a real id instead of the -1 of a group with nothing checked.
    group->button(0)->setChecked(true);
}
