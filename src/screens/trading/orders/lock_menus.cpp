#include "screens/trading/orders/lock_menus.h"

#include "controls/input/handlers.h"
#include "core/settings/self_params.h"
#include "platform/format.h"
#include "screens/framework/base/tags.h"
#include "screens/trading/orders/order_rules.h"

#include <QActionGroup>

namespace {

constexpr char UNLOCKED[] = "不锁定";

constexpr std::pair<const char*, const char*> FIXED_RATIOS[] = {
    {"m_n0", UNLOCKED},      {"m_all", "①-全仓(1/1)"}, {"m_21", "②-1/2 (1/2)"}, {"m_31", "③-1/3 (1/3)"},
    {"m_41", "④-1/4 (1/4)"}, {"m_51", "⑤-1/5 (1/5)"},  {"m_61", "⑥-1/6 (1/6)"},
};
static_assert(std::size(FIXED_RATIOS) == NUM_KIND_FIRST_CUSTOM);

} // namespace

LockMenu::LockMenu(const QString& name, QWidget* parent)
    : QMenu(parent)
    , kinds_(new QActionGroup(this))
{
    setObjectName(name);
    kinds_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(kinds_, &QActionGroup::triggered, this,
            [this](QAction* item) { Fire(this, &LockMenu::OnChoose, TagOf(item)); });
}

void LockMenu::OpenBelow(const QWidget* button, int kind)
{
    for (QAction* item : Kinds())
        item->setChecked(TagOf(item) == kind);
    popup(button->mapToGlobal(QPoint(0, button->height())));
}

QAction* LockMenu::AddKind(const QString& name, const QString& caption, QAction* before)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    item->setCheckable(true);
    SetTag(item, static_cast<int>(Kinds().size()));
    insertAction(before, kinds_->addAction(item));
    return item;
}

QList<QAction*> LockMenu::Kinds() const
{
    return kinds_->actions();
}

PriceLockMenu::PriceLockMenu(Side side, QWidget* parent)
    : LockMenu(side == Side::Buy ? "pmS" : "pmB", parent)
{
    const bool buys = side == Side::Buy;
    const QString name = buys ? "m_S%d" : "m_B%d";
    AddKind(Format(name, PRICE_KIND_NONE), UNLOCKED);
    for (int level = 1; const char* numeral : {"一", "二", "三", "四", "五"})
        AddKind(Format(name, level++), Format(buys ? "锁定卖%s价" : "锁定买%s价", numeral));
    AddKind(buys ? "m_up" : "m_down", buys ? "锁定涨停价" : "锁定跌停价");
}

QuantityLockMenu::QuantityLockMenu(QWidget* parent)
    : LockMenu("pmN", parent)
{
    for (const auto& [name, caption] : FIXED_RATIOS)
        AddKind(name, caption);
    custom_ = addAction("自定义", this, [this] { Fire(this, &QuantityLockMenu::OnCustomize); });
    custom_->setObjectName("m_custom");
}

void QuantityLockMenu::BuildRatioMenu()
{
    qDeleteAll(Kinds().mid(NUM_KIND_FIRST_CUSTOM));
    for (const TLockNumRcd& ratio : GetSelfParams().ConfigEx.LockNums)
        AddKind({}, Format("%s (%d/%d)", ratio.Name, ratio.Numerator, ratio.Denominator).replace("&", "&&"), custom_);
}
