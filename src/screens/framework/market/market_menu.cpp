#include "screens/framework/market/market_menu.h"

#include "controls/input/handlers.h"
#include "core/params/words.h"
#include "platform/ini_file.h"

#include <QAbstractScrollArea>

MarketMenuBuilder::MarketMenuBuilder(QMenu* menu, const IniFile& language, const char* section)
    : menu_(menu)
    , language_(language)
    , section_(section)
{
}

QAction* MarketMenuBuilder::Add(const MarketMenuItem& item, std::function<void()> onClick) const
{
    QAction* action = menu_->addAction(QString());
    Describe(action, item);
    QObject::connect(action, &QAction::triggered, menu_, [onClick = std::move(onClick)] { RunHandler(onClick); });
    return action;
}

void MarketMenuBuilder::AddSwitch(const MarketMenuItem& item, std::function<bool()> isOn,
                                  std::function<void()> onClick) const
{
    QAction* action = Add(item, std::move(onClick));
    action->setCheckable(true);
    QObject::connect(menu_, &QMenu::aboutToShow, action,
                     [action, isOn = std::move(isOn)] { action->setChecked(isOn()); });
}

MarketMenuBuilder MarketMenuBuilder::AddMenu(const MarketMenuItem& item, const char* section) const
{
    QMenu* menu = menu_->addMenu(QString());
    Describe(menu->menuAction(), item);
    return {menu, language_, section};
}

void MarketMenuBuilder::Describe(QAction* action, const MarketMenuItem& item) const
{
    const QString caption = ReplaceWords(item.caption);
    action->setObjectName(item.name);
    action->setText(item.languageKey.isEmpty() ? caption : language_.ReadString(section_, item.languageKey, caption));
    action->setShortcut(item.shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

void SetPopupMenu(QWidget* control, QMenu* menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, menu](QPoint at) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(control);
        menu->popup((area ? area->viewport() : control)->mapToGlobal(at));
    });
}

void TriggerShortcut(const QMenu* menu, QKeyCombination key)
{
    const QKeySequence pressed(QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()));
    for (QAction* action : menu->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return action->trigger();
    }
}
