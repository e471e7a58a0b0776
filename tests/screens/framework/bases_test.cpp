/*
 * Exercises the base classes for dialogs, dock forms, page frames, theming and the web frame by
 * deriving small samples from them and driving these with simulated keys, clicks and messages. The
 * samples add two edit fields, plus counters and callbacks through which a test sees when a
 * protected hook ran. ShowModal does not return until its dialog closes, so a test creates an
 * OnDialog object first and does its typing and checks in that callback. Frames are opened inside
 * the fixture's panel, whose destruction must also end them.
 */
#include "tests/screens/support/screen_test.h"

#include "controls/edits/combo_box.h"
#include "controls/edits/edit.h"
#include "controls/lists/skin_list_view.h"
#include "controls/panels/label_grid.h"
#include "controls/theme/theme.h"
#include "core/params/words.h"
#include "platform/application.h"
#include "screens/framework/base/dialog_forms.h"
#include "screens/framework/base/dock_form_base.h"
#include "screens/framework/base/page_frames.h"
#include "screens/framework/base/skin_handler.h"
#include "screens/framework/base/title_bar.h"
#include "screens/framework/base/web_browser_frame.h"

#include <QMenu>
#include <QScreen>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

using BasesTest = ScreenTest;

// The base is a template parameter so that the same fields and the same commit rule can run on
// both TfrmTZPDialogFormBase and TfrmDialogFormBase. Inherited members need this-> here, because
// names from a dependent base are not found by plain lookup.
template <typename Base>
class SampleDialog : public Base {
public:
    explicit SampleDialog(bool canMaximize = false)
    {
        this->CanMaximize = canMaximize;
        this->setWindowTitle("指定转让");
        this->setMinimumWidth(340);
        QFormLayout* form = MakeFormLayout(this->Q7Container1);
        price = AddField<TQ7Edit>(form, "edtPrice", "转让价格");
        AddField<TQ7Edit>(form, "edtNumber", "数量");
    }

    TQ7Edit* price;
    int preparations = 0;

protected:
    // Counts preparations, which lets a test show that a second ShowModal on the same form does
    // not prepare it again.
    void PrepareForm() override
    {
        Base::PrepareForm();
        ++preparations;
    }

    // Gives a test three outcomes to choose by typing: an empty price refuses, "!" throws, and
    // other text such as "12" accepts.
    bool Commit() override
    {
        if (price->GetText() == "!")
            throw Error("出错");
        return !price->GetText().isEmpty();
    }
};

using ModuleDialog = SampleDialog<TfrmTZPDialogFormBase>;

// Two edits and a button in a fixed order, which the key navigation test walks through. The
// counter and the callback make message delivery and DoneFrame visible from outside.
class Fields : public TTZPFrameBase {
public:
    Fields()
    {
        QFormLayout* form = MakeFormLayout(Q7Container);
        first = AddField<TQ7Edit>(form, "edtFirst", "商品");
        second = AddField<TQ7Edit>(form, "edtSecond", "数量");
        form->addRow(button);
    }

    TQ7Edit* first;
    TQ7Edit* second;
    // Created by a member initializer, so it already exists when the constructor body adds it to
    // the form.
    TQ7BitBtn* button = MakeButton("btnGo", "下单");
    std::function<void()> onDone;
    int messages = 0;

protected:
    // The check is needed because most tests leave onDone empty, and calling an empty
    // std::function throws.
    void DoneFrame() override
    {
        if (onDone)
            onDone();
    }
    void HandleMessage(WindowMessage&) override { ++messages; }
};

template <typename Base>
class Pages : public Base {
public:
    Pages()
    {
        Fill(this->Page->AddPage("TabSheet1", "持仓汇总(&A)"), inner);
        this->Page->AddPage("TabSheet2", "委托");
    }

    // Initialized before the constructor body runs, which hands it to Fill for the first page.
    Fields* inner = DesignFrame<Fields>("FrameFields");
};

class LoadingPages : public Pages<TVQPageFrameBase> {
public:
    QList<int> loaded;

protected:
    // Selects the second page before setting PageEventsEnabled. The test expects this start page
    // to be reported exactly once, so the order of these lines matters.
    void InitFrame() override
    {
        TVQPageFrameBase::InitFrame();
        inner->ShowFrame();
        Page->setCurrentIndex(1);
        PageEventsEnabled = true;
    }
    void PageChanged() override { loaded << Page->currentIndex(); }
};

} // namespace

TEST_F(BasesTest, DialogClosesOnlyWhenItCommits)
{
    const auto form = CreateForm<ModuleDialog>();
    const OnDialog drive([&](QDialog& dialog) {
        EXPECT_EQ(dialog.focusWidget()->objectName(), "edtPrice");
        SaveScreen(&dialog, "dialog_module");
        // The price is still empty here, so neither Return nor the OK button may close the dialog.
        // The "!" that follows makes Commit throw, which must show the message and leave the
        // dialog open; "12" finally closes it with mrOk.
        QTest::keyClick(form->price, Qt::Key_Return);
        Click(&dialog, "btnOk");
        Type(&dialog, "edtPrice", "!");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        Type(&dialog, "edtPrice", "12");
        Click(&dialog, "btnOk");
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_THAT(BoxTexts(), ElementsAre("出错"));

    // Shows the same form object a second time, now left by Escape, so the single preparation
    // counted at the end covers two showings.
    const OnDialog escape([&](QDialog& dialog) {
        QTest::keyClick(form->price, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->preparations, 1);
}

TEST_F(BasesTest, EscapeClosesADialogOrADropDownButNoOtherForm)
{
    struct Plain : TfrmTZPFormBase {};
    struct DropDown : TfrmDockFormBase {};
    // Waits for activation before sending Escape, then reports whether the form survived the key.
    const auto staysOpen = [](TfrmBase& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Escape);
        return form.isVisible();
    };
    EXPECT_TRUE(staysOpen(*CreateForm<Plain>()));
    EXPECT_FALSE(staysOpen(*CreateForm<DropDown>()));

    const auto framed = CreateForm<SampleDialog<TfrmDialogFormBase>>();
    SaveScreen(framed.get(), "dialog_with_header");
    // With its cancel button hidden the framed dialog must still close on Escape, while the
    // skinned one below must stay open under the same condition.
    framed->btnCancel->hide();
    EXPECT_FALSE(staysOpen(*framed));
    const auto skinned = CreateForm<ModuleDialog>();
    skinned->btnCancel->hide();
    EXPECT_TRUE(staysOpen(*skinned));

    const auto dropDown = CreateForm<DropDown>();
    dropDown->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dropDown.get()));
    // Activating another window is the second way to dismiss a drop-down, and it takes effect
    // through events, hence the wait.
    panel->activateWindow();
    EXPECT_TRUE(WaitFor([&] { return !dropDown->isVisible(); }));
}

TEST_F(BasesTest, SkinnedTitleMaximizesRestoresAndDrags)
{
    const auto form = CreateForm<ModuleDialog>(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QRect normal = form->geometry();
    // Moves the cursor 30 pixels to the right. The release is again at x 100 because positions are
    // relative to the title, which has followed the cursor by then.
    const auto drag = [&] {
        QTest::mousePress(form->pnlDummyTitle, Qt::LeftButton, {}, {100, 10});
        QTest::mouseMove(form->pnlDummyTitle, {130, 10});
        QTest::mouseRelease(form->pnlDummyTitle, Qt::LeftButton, {}, {100, 10});
    };

    Click(form.get(), "bt_Max2");
    AdvanceTime(std::chrono::seconds(1));
    // Dragging a maximized form must leave it in place; the same drag after restoring shifts it by
    // 30 pixels.
    drag();
    EXPECT_EQ(form->geometry(), form->screen()->availableGeometry());
    Click(form.get(), "bt_Max");
    EXPECT_EQ(form->geometry(), normal);
    AdvanceTime(std::chrono::seconds(1));
    drag();
    EXPECT_EQ(form->geometry(), normal.translated(30, 0));

    const auto fixed = CreateForm<ModuleDialog>();
    // Built without canMaximize, so a double click on the title must do nothing and the maximize
    // button stays hidden.
    QTest::mouseDClick(fixed->pnlDummyTitle, Qt::LeftButton);
    EXPECT_FALSE(fixed->Maximized());
    EXPECT_TRUE(Child(fixed.get(), "bt_Max2")->isHidden());
}

TEST_F(BasesTest, TextsComeFromTheLanguageFilesAndTheWordList)
{
    // The sections carry the base class names, yet they apply to the derived samples. The word
    // list then works on the result: the file turns the caption into 转让商品, and 商品=藏品 makes it
    // 转让藏品. Files and replacer are in place before the form is created.
    PutTextFile(LibraryFile("Lang/Form.ini"), "[TfrmTZPDialogFormBase]\nCaption=转让商品\nbtnOk.Caption=OK\n");
    PutTextFile(LibraryFile("Lang/Frame.ini"), "[TTZPFrameBase]\nedtSecond.Caption=商品数量\n");
    PutTextFile(LibraryFile("WordList.ini"), "[VagueList]\n商品=藏品\n");
    GetWordReplacer() = LoadWordLists();

    const auto form = CreateForm<ModuleDialog>();
    form->show();
    EXPECT_EQ(form->pnlDummyTitle->Title(), "转让藏品");
    EXPECT_EQ(form->btnOk->text(), "OK");
    EXPECT_EQ(Open<Fields>()->second->GetCaption(), "藏品数量");
}

TEST_F(BasesTest, FreedFrameEndsAtOnceButOutlivesTheHandlerAndItsBox)
{
    // QPointer turns null when the frame is deleted, which is how the test tells a frame that has
    // ended from one that is gone.
    const QPointer frame = Open<Fields>();
    const WindowHandle handle = frame->FrameWindow();
    auto* timer = new QTimer(frame);
    timer->start(1000);
    int cleanUps = 0;
    frame->onDone = [&] { ++cleanUps; };
    SendWindowMessage(handle, {WM_USER});

    // Frees the frame while a modal dialog is open. Its window handle, timer and DoneFrame must
    // end at once, but the object itself has to survive even a run of deferred deletions until the
    // dialog has closed.
    const OnDialog logOutMeanwhile([&](QDialog&) {
        FreeFrame(frame);
        EXPECT_TRUE(frame->isHidden() && !handle && !timer->isActive() && cleanUps == 1);
        RunDeferredDeletions();
    });
    CreateForm<ModuleDialog>()->ShowModal();
    ASSERT_TRUE(frame);
    // Two messages are sent in this test, one before FreeFrame and one after, and the count must
    // stay at one.
    SendWindowMessage(frame.data(), {WM_USER});
    EXPECT_EQ(frame->messages, 1);
    // The comma expression runs the pending deletions on every poll and then yields whether the
    // frame is gone. The clean-up count stays at one, so deletion does not call DoneFrame again.
    EXPECT_TRUE(WaitFor([&] { return RunDeferredDeletions(), !frame; }));
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(BasesTest, PagesLoadOnlyAfterSetUpAndInnerFramesEndWithTheirWindow)
{
    auto* pages = Open<LoadingPages>(7);
    pages->Page->setCurrentIndex(0);
    pages->ReloadFrame(0);
    // The 1 is the start page, the first 0 comes from switching pages and the second 0 from
    // ReloadFrame on the page already shown.
    EXPECT_THAT(pages->loaded, ElementsAre(1, 0, 0));
    EXPECT_EQ(pages->FrameParam(), 7);
    SaveScreen(panel.get(), "frame_pages");

    bool done = false;
    pages->inner->onDone = [&] { done = true; };
    // Destroys the window instead of freeing the frame, and the inner frame must still get its
    // DoneFrame. The pages pointer must not be used after this.
    panel.reset();
    EXPECT_TRUE(done);
}

TEST_F(BasesTest, SidePagesStartAtTheFirst)
{
    auto* pages = Open<Pages<TFramePageBase>>();
    EXPECT_EQ(pages->Page->currentIndex(), 0);
    // Unlike LoadingPages, this sample does not call ShowFrame on its inner frame, so it must
    // still be uninitialized.
    EXPECT_FALSE(pages->inner->Initialized());
    SaveScreen(panel.get(), "frame_side_pages");
}

TEST_F(BasesTest, KeysMoveBetweenFieldsAndReachTheirHandlersOnce)
{
    auto* frame = Open<Fields>();
    int seen = 0;
    int clicks = 0;
    // Serves as the context of both handlers. It is declared after the counters and so destroyed
    // before them, which disconnects the button's lambda while its captured counter still exists.
    const QObject watcher;
    EventsOf(frame->first)->onKeyDown.Add(&watcher, [&](KeyStroke&) { ++seen; });
    QObject::connect(frame->button, &TQ7BitBtn::OnClick, &watcher, [&] { ++clicks; });
    frame->first->setFocus();
    // Pairs a key with the control that must have focus afterwards. Space does not move on, and
    // Return on the button clicks it instead of leaving it, which accounts for the one click. The
    // first edit has focus for the first stroke alone, hence seen is 1.
    const std::pair<Qt::Key, QWidget*> moves[] = {{Qt::Key_Return, frame->second},
                                                  {Qt::Key_Space, frame->second},
                                                  {Qt::Key_Right, frame->button},
                                                  {Qt::Key_Return, frame->button},
                                                  {Qt::Key_Left, frame->second}};
    for (const auto& [key, focused] : moves) {
        KeyStroke stroke{key};
        frame->NavigateByKey(panel.get(), stroke);
        EXPECT_EQ(panel->focusWidget(), focused) << key;
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BasesTest, ThemeRecolorsKnownClassesAndSparesTaggedOnes)
{
    auto* root = MakeControl<TQ7Container>("root", {}, panel.get());
    auto* spared = MakeControl<TQ7Container>("spared", {}, root);
    SetTag(spared, TAG_NO_THEME);
    const auto label = [](QWidget* parent, Color color) {
        auto* made = new QLabel(parent);
        SetFontColor(made, color);
        return made;
    };
    // Black and red are mapped to theme colors and blue is left as it is. The last label keeps its
    // red because its parent carries the tag.
    const std::pair<QLabel*, Color> labels[] = {{label(root, clBlack), Theme().UI_COLOR_DEFAULT_FONT},
                                                {label(root, clRed), Theme().UI_COLOR_RED},
                                                {label(root, clBlue), clBlue},
                                                {label(spared, clRed), clRed}};
    auto* button = MakeControl<TQ7BitBtn>("button", {}, root);
    button->setFixedHeight(24);
    button->setFont(MakeFont());
    auto* ownFont = MakeControl<TQ7Edit>("edit", {}, root);
    ownFont->setFont(MakeFont("Tahoma"));
    auto* listView = new QTreeWidget(root);
    listView->setFont(MakeFont("Tahoma"));

    // Applied twice on purpose: the button must end at 22 and not shrink further, and the tree
    // must end up with one TSkinListView, not two.
    ApplySkin(root);
    ApplySkin(root);
    for (const auto& [control, color] : labels)
        EXPECT_EQ(FontColorOf(control), color);
    EXPECT_EQ(root->GetColor(), Theme().UI_COLOR_PANEL_BACK);
    EXPECT_EQ(button->height(), 22);
    EXPECT_EQ(button->font(), MakeFont(Theme().UI_FONT_DEFAULT_NAME, 10));
    EXPECT_EQ(ownFont->font().family(), "Tahoma");
    EXPECT_EQ(listView->font().family(), Theme().UI_FONT_DEFAULT_NAME);
    EXPECT_EQ(listView->findChildren<TSkinListView*>().size(), 1);
}

TEST_F(BasesTest, WebFrameLoadsAPageAndItsMenuLoadsItAgain)
{
    auto* frame = Open<TFrameWebBrowserBase>();
    int loads = 0;
    const QObject watcher;
    // Adds one for a successful load and nothing for a failed one.
    QObject::connect(frame->WebBrowser, &WebView::LoadFinished, &watcher, [&](bool ok) { loads += ok; });
    PutTextFile(UserFile("page.html"), "<p>page</p>");
    frame->ShowFile(UserFile("page.html"));
    ASSERT_TRUE(WaitFor([&] { return loads == 1; }));
    // Sent straight to the child under the point, as a real right click would be, so the test also
    // covers the way from that child to the frame's menu.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {20, 20}, frame->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(frame->childAt(20, 20), &rightClick);
    ASSERT_EQ(QApplication::activePopupWidget(), frame->popMenu);
    Child<QAction>(frame, "N1")->trigger();
    EXPECT_TRUE(WaitFor([&] { return loads == 2; }));
}
