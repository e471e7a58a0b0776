#include "tests/support/testing.h"

#include "core/host/host_link.h"
#include "core/params/params.h"
#include "core/requests/unknown_outcomes.h"
#include "core/session/session.h"
#include "tests/core/support/session_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const SentRequest ORDER{.function = "PL_XJ_DownOrder",
                        .fields = {{"WAREID", "TEA01"}, {"BUYORSAL", "B"}, {"PRICE", "100"}, {"NUM", "2"}},
                        .caption = "委托(商品代码:TEA01)",
                        .checkIn = "当日委托"};

SentRequest With(const QString& name, const QString& value)
{
    SentRequest request = ORDER;
    request.fields.Set(name, value);
    return request;
}

class UnknownOutcomesTest : public SessionTest {
public:
    UnknownOutcomesTest()
    {
        GetUnknownOutcomes().Listen(&list, [this] { ++listRereads; });
    }

    /// The questions asked before sending, each answered no.
    QStringList Questions(const SentRequest& request)
    {
        onBox = [](const ShownBox&) { return false; };
        const qsizetype before = boxes.size();
        EXPECT_FALSE(MaySendAgain(request) && boxes.size() > before);
        onBox = {};
        QStringList texts;
        for (qsizetype box = before; box < boxes.size(); ++box)
            texts << boxes[box].text;
        return texts;
    }

    QObject list; ///< Such as the open orders.
    int listRereads = 0;
};

} // namespace

TEST_F(UnknownOutcomesTest, AnUnknownOutcomeIsAWarningInTheLogAndTheSameRequestAsksFirst)
{
    SetNow({{2026, 3, 2}, {10, 15, 30}});
    EXPECT_TRUE(MaySendAgain(ORDER));
    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知:等待服务器应答超时");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].kind, BoxKind::Warning);
    EXPECT_TRUE(boxes[0].text.startsWith("委托结果未知:等待服务器应答超时\n\n")) << boxes[0].text;
    EXPECT_TRUE(boxes[0].text.contains("“当日委托”")) << boxes[0].text;
    EXPECT_THAT(LogTexts(LogKind::Order), ElementsAre("委托结果未知:等待服务器应答超时"));

    // The same, also written otherwise, and an hour later: named with the time that it was first lost; no sends
    // nothing. A second report keeps that time.
    AdvanceTime(std::chrono::hours(1));
    ReportUnknownOutcome(With("PRICE", "100.00"), LogKind::Order, "委托结果未知");
    for (const SentRequest& same : {ORDER, With("PRICE", "100.00"), With("NUM", " 2")}) {
        const QStringList asked = Questions(same);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0], "委托(商品代码:TEA01)于10:15:30仍没有收到结果,交易所可能已经办理。\n\n"
                            "请先在“当日委托”中核对。确定要再次发送吗?");
        EXPECT_EQ(boxes.last().answer, DefaultAnswer::No); // Enter answers it no.
    }
    onBox = [](const ShownBox& box) { return box.kind == BoxKind::Question; };
    EXPECT_TRUE(MaySendAgain(ORDER));

    // Another request, or another trader's, asks nothing.
    for (const SentRequest& other : {With("NUM", "3"), With("BUYORSAL", "S")})
        EXPECT_THAT(Questions(other), IsEmpty());
    SentRequest cancel = ORDER;
    cancel.function = "PL_Repeal";
    EXPECT_THAT(Questions(cancel), IsEmpty());
    GetParams().User.TraderID = "100002";
    EXPECT_THAT(Questions(ORDER), IsEmpty());
}

TEST_F(UnknownOutcomesTest, AQuestionOnAnotherDayGivesTheDate)
{
    SetNow({{2026, 3, 2}, {23, 59, 30}});
    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知");
    AdvanceTime(std::chrono::seconds(29));
    ASSERT_THAT(Questions(ORDER), testing::SizeIs(1));
    EXPECT_TRUE(boxes.last().text.startsWith("委托(商品代码:TEA01)于23:59:30仍没有")) << boxes.last().text;
    AdvanceTime(std::chrono::seconds(2));
    ASSERT_THAT(Questions(ORDER), testing::SizeIs(1));
    EXPECT_TRUE(boxes.last().text.startsWith("委托(商品代码:TEA01)于2026-03-02 23:59:30仍没有")) << boxes.last().text;
}

TEST_F(UnknownOutcomesTest, TheMemoryOutlivesALoginAndEndsWithTheSession)
{
    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知");
    LogIn();
    EXPECT_THAT(Questions(ORDER), testing::SizeIs(1));

    FreeSessionData();
    EXPECT_EQ(GetUnknownOutcomes().Count(), 0);
    EXPECT_TRUE(MaySendAgain(ORDER));
}

TEST_F(UnknownOutcomesTest, TheScreensCatchUpAsSoonAsTheConnectionAllows)
{
    int rereads = 0;
    auto screen = std::make_unique<QObject>();
    const CatchUp catchUp{screen.get(), [&] { ++rereads; }};

    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知", catchUp);
    EXPECT_EQ(rereads, 1);
    EXPECT_EQ(listRereads, 1);

    // Cut: nothing is re-read until the trader is logged in again, and then at once, without a press.
    Host().Trade().Close();
    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知", catchUp);
    ReportUnknownOutcome(ORDER, LogKind::Order, "委托结果未知",
                         {std::make_unique<QObject>().get(), [&] { rereads += 10; }});
    EXPECT_EQ(rereads, 1);
    EXPECT_EQ(GetUnknownOutcomes().Waiting(), 2);
    QTest::qWait(700);
    EXPECT_EQ(rereads, 1);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return GetUnknownOutcomes().Waiting() == 0; }));
    EXPECT_EQ(rereads, 2); // The screen that has gone re-reads nothing.
    EXPECT_EQ(listRereads, 2);
}
