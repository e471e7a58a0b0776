/*
 * Records which hooks a run reaches in strings that the lambdas capture by reference. Hooks are
 * tied to a context object when added, and a run hands one value by reference from hook to hook.
 * The tests then change what a run depends on while it is going or between two runs: the value,
 * the contexts and the list's owner.
 */
#include "tests/support/testing.h"

#include "controls/input/hook_list.h"
#include "controls/input/key_stroke.h"

#include <QWidget>

#include <memory>
#include <stdexcept>

namespace {

TEST(HookList, HooksRunInTheirOrderAndEachSeesWhatTheOneBeforeLeft)
{
    QObject context;
    HookList<KeyStroke> hooks;
    QStringList seen;
    hooks.Add(&context, [&](KeyStroke& key) {
        seen.append(QString::number(key.key));
        key.key = Qt::Key_B;
    });
    hooks.Add(&context, [&](KeyStroke& key) {
        seen.append(QString::number(key.key));
        // Swallowing sets the key to 0 but does not end the run, so the third hook still records
        // "0".
        key.Swallow();
    });
    hooks.Add(&context, [&](KeyStroke& key) { seen.append(QString::number(key.key)); });

    KeyStroke key{Qt::Key_A};
    hooks.Run(key);
    EXPECT_EQ(seen, QStringList({QString::number(Qt::Key_A), QString::number(Qt::Key_B), "0"}));
    EXPECT_EQ(key.key, 0);
}

TEST(HookList, AHookGoesWithItsContext)
{
    HookList<QChar> hooks;
    QObject stays;
    auto goes = std::make_unique<QWidget>();
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> held = captured;
    QString seen;
    hooks.Add(&stays, [&](QChar& key) { seen += key; });
    hooks.Add(goes.get(), [&seen, captured](QChar&) { seen += u'!'; });
    hooks.Add(&stays, [&](QChar& key) { seen += key.toUpper(); });

    QChar key = u'a';
    hooks.Run(key);
    goes.reset();
    // The hook's capture now holds the last reference, so held expires only if the list has
    // destroyed the hook and not merely skipped it.
    captured.reset();
    hooks.Run(key);
    EXPECT_EQ(seen, "a!AaA");
    EXPECT_TRUE(held.expired()) << "the dead context's hook still holds what it captured";
}

TEST(HookList, ARunOutlivesWhatItsHooksDestroy)
{
    struct Owner {
        HookList<int> hooks;
    };
    auto owner = std::make_unique<Owner>();
    auto later = std::make_unique<QObject>();
    QObject context;
    QStringList seen;
    owner->hooks.Add(&context, [&](int& value) {
        seen.append("first");
        later.reset();
        owner->hooks.Add(&context, [&](int&) { seen.append("added"); });
        ++value;
    });
    owner->hooks.Add(later.get(), [&](int&) { seen.append("later"); });
    owner->hooks.Add(&context, [&](int& value) {
        seen.append("last");
        if (value > 2)
            owner.reset();
    });
    owner->hooks.Add(&context, [&](int& value) {
        seen.append("thrown");
        if (value > 1)
            throw std::runtime_error("refused");
    });
    owner->hooks.Add(&context, [&](int&) { seen.append("after"); });

    // The first hook raises value to 1, 2 and 3 over the three runs. At 1 no condition holds, and
    // the hook added meanwhile must wait for a later run. At 2 the fourth hook throws before
    // "after"; at 3 the third destroys the list, and nothing behind it may run.
    int value = 0;
    owner->hooks.Run(value);
    EXPECT_EQ(seen, QStringList({"first", "last", "thrown", "after"}));

    seen.clear();
    EXPECT_THROW(owner->hooks.Run(value), std::runtime_error);
    EXPECT_EQ(seen, QStringList({"first", "last", "thrown"}));

    seen.clear();
    owner->hooks.Run(value);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, QStringList({"first", "last"}));
}

} // namespace
