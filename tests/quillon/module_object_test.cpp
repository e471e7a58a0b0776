/*
 * Tests the module from the host's side: loaded as a library with its window opened and closed, as
 * a TQuillonFrame made directly, and through the HoverTracker alone. The two aliases give the
 * fixtures the suite names under which the tests are listed. Host values, scripted answers, the
 * clock and the hook that ends the process are replaced by the fixtures, so a test sets them
 * before the call that reads them.
 */
#include "tests/support/testing.h"

#include "core/messages/module_messages.h"
#include "core/settings/self_params.h"
#include "platform/files.h"
#include "quillon/quillon_frame.h"
#include "tests/core/support/session_test.h"

#include <QDir>
#include <QHBoxLayout>

using testing::ElementsAre;

namespace {

using ModuleObject = SessionTest;
using LoadedLibrary = SandboxTest;

// Writes down enter as E and leave as L in the order of arrival, so one string shows both which
// events came and their sequence.
class HoverProbe : public QWidget {
public:
    QString events;

protected:
    void enterEvent(QEnterEvent*) override { events += 'E'; }
    void leaveEvent(QEvent*) override { events += 'L'; }
};

} // namespace

TEST_F(LoadedLibrary, RegistersItsModuleObjectAndCreatesItsFolders)
{
    OpenWindow();
    ITradeModule* module = Host().Module();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->GetModuleCaption(), "Lunmark");
    // A cast to a reference throws if the interface is missing, so the test fails here instead of
    // going on with a null pointer.
    EXPECT_EQ(dynamic_cast<IModuleID&>(*module).GetModuleID(), "Quillon.Main");
    EXPECT_TRUE(dynamic_cast<IHoverTracker*>(module));
    EXPECT_THAT(QDir(Files().UserFolder() + "Quillon").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                testing::IsSupersetOf({"Bak", "Data", "Lang", "Logs", "Report", "Resource", "Temp"}));
}

TEST_F(LoadedLibrary, LogsByTheReplacedClockAndAddsToItsLogAfterARestart)
{
    Exchange().Run([](exchange::Venue& venue) {
        venue.resources.Add("TB_RZRH_COMDBCONFIG", exchange::Row{{"CFGID", "x"}, {"CFGCODE", "1"}});
    });
    Exchange().WriteResources(Files().ResourceFolder());
    LogIn();
    // Two full runs on the same day share one log file. The second must add its line behind the
    // first, which is why the checks want 10 o'clock at the start and 11 o'clock after a line
    // break.
    for (const int hour : {10, 11}) {
        SetNow({{2024, 2, 29}, {hour, 0}});
        OpenWindow();
        CloseWindow();
    }
    const QString log = ReadTextFile(Files().CommonFolder() + "Quillon/Logs/2024-02-29.Log").value_or(QString());
    // An octal escape ends after three digits, so \001 is the separator and 2024 the year.
    EXPECT_TRUE(log.startsWith("lgError\0012024-02-29 10:")) << log;
    EXPECT_TRUE(log.contains("\r\nlgError\0012024-02-29 11:")) << log;
}

TEST_F(LoadedLibrary, EndsTheProcessThroughTheReplacedHookWhenItsDictionaryIsDamaged)
{
    // The unclosed element makes the dictionary unreadable. It has to be in place before the
    // window opens.
    PutTextFile(Files().CommonFolder() + "Quillon/Quillon.dat", "<Root>");
    LogIn();
    EXPECT_FALSE(OpenWindow().MainForm());
    EXPECT_GT(processEndings, 0);
    EXPECT_TRUE(boxes.value(0).text.endsWith("已损坏,系统无法正常启动!"));
}

TEST_F(ModuleObject, TheMarketStatusStaysWhileTheHostHasNoNewOne)
{
    const char* cases[][2] = {
        {"", ""},
        {"MID=XX\1ST=A\6mid=vq\1ST= B2\1\6", "强行闭市"},
        {"MID=XX\1ST=A", "强行闭市"},
        {"MID=VQ\1ST= ", "强行闭市"},
        {"MID=VQ\1ST=1", "交易中"},
        {"MID=VQ\1ST=X", "未知"},
    };
    // One module serves all cases, so their order matters: the third value names XX alone and the
    // fourth has a blank status, and both must keep the text that the second one set.
    TQuillonFrame module;
    for (const auto& [value, text] : cases) {
        Host().SetHostValue("Market.Sta", value);
        EXPECT_EQ(module.GetMarketStatusText(), text) << value;
    }
}

TEST_F(ModuleObject, TheTradeSectionsAreAskedForUntilTheyArrive)
{
    TQuillonFrame module;
    Script().RefuseNext(exchange::TRADE_TIME, "忙");
    Script().AnswerNext(exchange::TRADE_TIME, "SECTNAME\1STARTTIME\1ENDTIME\6AM\1 93000\001113000\6");
    // The first call meets the refusal and gives nothing; the second asks again and gets the
    // answer. The third must still give the sections, though one answer was queued.
    EXPECT_EQ(module.GetTradeSectionText(), "");
    EXPECT_EQ(module.GetTradeSectionText(), "Lunmark交易节:[AM]09:30:00-11:30:00 ");
    EXPECT_EQ(module.GetTradeSectionText(), "Lunmark交易节:[AM]09:30:00-11:30:00 ");
    GetSelfParams().Config.SectionTimeVisible = false;
    EXPECT_EQ(module.GetTradeSectionText(), "");
}

TEST_F(ModuleObject, ALayoutChangeReachesTheMainWindowAndOrderEntry)
{
    MessageRecorder window;
    // Both windows are the same recorder, so a single change leaves two messages, one for each.
    MainFormWindow = OrderEntryWindow = &window;
    TQuillonFrame().PanesChanged();
    ASSERT_THAT(window.Codes(), ElementsAre(2012, 2012));
    EXPECT_EQ(window.messages[0].number, 1230);
}

TEST_F(ModuleObject, ADragLightsNoControlThatItPasses)
{
    QWidget form;
    HoverProbe pressed, passed;
    auto* row = new QHBoxLayout(&form);
    row->addWidget(&pressed);
    row->addWidget(&passed);
    form.resize(200, 100);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    TQuillonFrame module;
    AdvanceTime(std::chrono::seconds(1));
    // Clears the events after the cursor has moved, so that the result holds what TrackMouseHover
    // brings about, as pressed/passed.
    const auto moveTo = [&](const QWidget& control) {
        QCursor::setPos(form.mapToGlobal(control.geometry().center()));
        pressed.events.clear();
        passed.events.clear();
        module.TrackMouseHover();
        return pressed.events + u'/' + passed.events;
    };
    EXPECT_EQ(moveTo(pressed), "E/");
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, pressed.geometry().center());
    EXPECT_EQ(moveTo(passed), "L/");
    // Lets go of the button so that Qt does not carry it as pressed into later tests.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, passed.geometry().center());
}

// The second argument is the control that holds the mouse. The first two calls give one E, as
// nothing changes between them. Over second, while first holds the mouse, first gets L and second
// nothing; going back gives E, and leaving both gives L.
TEST(Hover, OnlyAChangeIsToldAndOnlyToTheCapturingControl)
{
    HoverTracker tracker;
    HoverProbe first, second;
    tracker.MoveTo(&first, nullptr);
    tracker.MoveTo(&first, nullptr);
    tracker.MoveTo(&second, &first);
    tracker.MoveTo(&first, &first);
    tracker.MoveTo(nullptr, nullptr);
    EXPECT_EQ(first.events, "ELEL");
    EXPECT_EQ(second.events, "");

    auto gone = std::make_unique<HoverProbe>();
    tracker.MoveTo(gone.get(), nullptr);
    // The control under the mouse is destroyed while the tracker still knows it; the next move
    // must send it no leave event and still tell second.
    gone.reset();
    tracker.MoveTo(&second, nullptr);
    EXPECT_EQ(second.events, "E");
}
