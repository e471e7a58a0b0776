#include "tests/controls/form_test.h"

#include "controls/buttons/button.h"
#include "controls/buttons/control_button.h"
#include "controls/edits/memo.h"
#include "controls/input/handlers.h"
#include "platform/error.h"

namespace {

class Buttons : public FormTest {
protected:
    Buttons()
    {
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
        Watch(ok, &TQ7Button::OnClick, "ok");
        Watch(cancel, &TQ7Button::OnClick, "cancel");
    }

    TQ7BitBtn* ok = Add<TQ7BitBtn>("确定(&O)");
    TQ7BitBtn* cancel = Add<TQ7BitBtn>("取消");
};

TEST_F(Buttons, DialogKeysComeBeforeTheFocusedControl)
{
    Watch(EventsOf(other)->onKeyPress, "typed");
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(TakeLog(), "ok cancel ok");
    EXPECT_THAT(form.endings, testing::ElementsAre(mrOk, mrCancel, mrOk));

    Press(Qt::Key_Return, Qt::ShiftModifier);
    ok->setEnabled(false);
    cancel->hide();
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(TakeLog(), "typed typed typed");
}

TEST_F(Buttons, AFocusedButtonOrMemoKeepsEnterFromTheDefault)
{
    cancel->setFocus();
    Press(Qt::Key_Enter);
    Press(Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "cancel cancel");

    auto* memo = Add<TQ7Memo>();
    memo->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(memo->GetText(), "\r\n");
    memo->SetWantReturns(false);
    Press(Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "ok");
}

TEST_F(Buttons, TheFormSeesEachKeyOnceAndCanSwallowIt)
{
    const auto keys = DialogKeys::Of(&form);
    Watch(keys->onKeyDown, "down");
    keys->onKeyPress.Add(&form, [](QChar& key) { key = key == u'x' ? QChar() : key; });
    Press(Qt::Key_F7);
    Type("xy");
    EXPECT_EQ(TakeLog(), "down down down");
    EXPECT_EQ(other->GetText(), "y");
}

TEST_F(Buttons, NoFilterStaysOnAWindowThatOutlivesItsButtons)
{
    const std::weak_ptr<DialogKeys> keys = DialogKeys::Of(&form);
    delete ok;
    EXPECT_FALSE(keys.expired());
    delete cancel;
    EXPECT_TRUE(keys.expired());
}

TEST_F(Buttons, TheFormStaysOpenWhenTheHandlerVetoesOrFails)
{
    QObject::connect(ok, &TQ7Button::OnClick, ok, [&] {
        EXPECT_EQ(form.GetModalResult(), mrOk);
        form.SetModalResult(mrNone);
    });
    QObject::connect(cancel, &TQ7Button::OnClick, [] { throw Error("失败"); });
    SetHandlerErrorReporter([&](const QString& text) { log.append(text); });
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    SetHandlerErrorReporter({});
    EXPECT_EQ(TakeLog(), "ok cancel 失败");
    EXPECT_TRUE(form.endings.empty());
}

TEST_F(Buttons, ReleasingOutsideIsNoClick)
{
    QTest::mousePress(ok, Qt::LeftButton);
    QTest::mouseRelease(ok, Qt::LeftButton, {}, {-5, -5});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Buttons, ARepeatingButtonAlsoClicksOnRelease)
{
    auto* button = Add<TQ7ControlButton>();
    button->SetRepeatClicks(true);
    button->SetInitialDelay(1);
    Watch(button, &TQ7ControlButton::OnClick, "click");
    QTest::mousePress(button, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return log.size() >= 2; }));
    log.clear();
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(TakeLog(), "click");
}

TEST(BitButton, PlacesItsGlyphByLayoutAndMargin)
{
    TQ7BitBtn button;
    button.resize(80, 41);
    button.SetGlyph(QImage(32, 16, QImage::Format_RGB32));
    for (const auto& [layout, corner] : {std::pair(blGlyphLeft, QPoint(3, 13)),
                                         {blGlyphRight, {61, 13}},
                                         {blGlyphTop, {32, 4}},
                                         {blGlyphBottom, {32, 22}}}) {
        button.SetLayout(layout);
        EXPECT_EQ(button.GetGlyphRect(), QRect(corner, QSize(16, 16))) << layout;
    }
}

} // namespace
