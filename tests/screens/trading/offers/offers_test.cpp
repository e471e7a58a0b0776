/*
 * Opens the offer and counter-offer screens, works their grids and dialogs as a trader would, and
 * compares the requests sent, the boxes shown and the rows that remain. The OnDialog handler has
 * to exist before the click on the grid, because the dialog is answered while that click is still
 * running. onBox decides between yes and no in the message boxes, and the expectations after the
 * click read what both left behind.
 */
#include "tests/screens/trading/orders/order_screen_test.h"

#include "core/params/texts.h"
#include "sandbox/exchange/offers/offers.h"
#include "screens/trading/offers/offer_frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Offers = OrderScreenTest;

TEST_F(Offers, AnOfferGoesOutWithoutAPriceAndOnlyOnceItIsConfirmed)
{
    auto* screen = Open<TVQFrameOfferQuery>();
    const GridDriver grid(screen);
    SaveScreen(screen, "offers_waiting");
    {
        // False answers the question with no, so pressing btnOk in the dialog sends nothing. onBox
        // outlives this block, unlike the handler below, and is therefore reset before the
        // accepting round.
        onBox = [](const ShownBox&) { return false; };
        const OnDialog decline([](QDialog& dialog) { Click(&dialog, "btnOk"); });
        grid.DoubleClickCell(0, "WARENAME");
        EXPECT_THAT(Sent(exchange::APPLY_OFFER), IsEmpty());
        EXPECT_EQ(Sent(exchange::QUERY_WAITING_OFFERS).size(), 1);
    }
    onBox = {};
    const OnDialog accept([](QDialog& dialog) {
        EXPECT_FALSE(Child(&dialog, "edtPrice")->isVisible());
        SaveScreen(&dialog, "offer_dialog");
        Click(&dialog, "btnOk");
    });
    grid.ClickCell(0, "OPT");
    EXPECT_THAT(Sent(exchange::APPLY_OFFER), ElementsAre("WAREID=TEA01 PRICE=0 FTYPE=A"));
    EXPECT_EQ(boxes.last().text, "要约申请成功!");
    EXPECT_THAT(grid.Column("WAREID"), ElementsAre("GRN01"));
}

TEST_F(Offers, ACounterOfferMustBeAboveTheOfferPrice)
{
    auto* screen = Open<TVQFrameCounterOfferQuery>();
    const OnDialog counter([](QDialog& dialog) {
        // 0 brings m2105, 280 itself brings m2106, and 280.01 is the first price to reach the
        // question. The dialog stays open after a refusal, which lets one handler try all three.
        for (const char* price : {"0", "280", "280.01"}) {
            Type(&dialog, "edtPrice", price);
            SaveScreen(&dialog, "counter_offer_dialog");
            Click(&dialog, "btnOk");
        }
    });
    GridDriver(screen).ClickCell(0, "OPT");
    EXPECT_THAT(BoxTexts(),
                ElementsAre(MessageText("m2105"), MessageText("m2106"), "确定要提交反要约申请吗?", "反要约申请成功!"));
    EXPECT_THAT(Sent(exchange::APPLY_OFFER), ElementsAre("WAREID=TEA02 PRICE=280.01 FTYPE=B"));
    SaveScreen(screen, "counter_offers_waiting");

    screen->Page->setCurrentIndex(1);
    EXPECT_THAT(GridDriver(screen).Column("PRICE"), ElementsAre("280.01", "108.00"));
    SaveScreen(screen, "counter_offers_made");
}

TEST_F(Offers, ALostAnswerSaysThePriceChangeMayHaveBeenMade)
{
    auto* screen = Open<TVQFrameOfferQuery>();
    screen->Page->setCurrentIndex(1);
    Script().CutAfterNext(exchange::REPRICE_OFFER);
    const OnDialog reprice([](QDialog& dialog) {
        Type(&dialog, "edtPrice", "1310.5");
        Click(&dialog, "btnOk");
        // An unknown outcome leaves the dialog open, so the handler rejects it to let the click on
        // the grid return.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    GridDriver(screen).ClickCell(0, "OPT");
    EXPECT_THAT(Sent(exchange::REPRICE_OFFER), testing::SizeIs(1));
    EXPECT_TRUE(ShowsUnknownOutcome("修改要约价格结果未知:", LogKind::Order));

    // The dialog opened again for the same price asks first.
    LogIn();
    RefuseSecondSends();
    const OnDialog again([](QDialog& dialog) {
        Type(&dialog, "edtPrice", "1310.5");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    GridDriver(screen).ClickCell(0, "OPT");
    EXPECT_TRUE(AskedBeforeSendingAgain("修改要约价格(商品代码:"));
    EXPECT_THAT(Sent(exchange::REPRICE_OFFER), testing::SizeIs(1));
}

TEST_F(Offers, ARefusedPriceChangeCanBeTriedAgain)
{
    auto* screen = Open<TVQFrameOfferQuery>();
    screen->Page->setCurrentIndex(1);
    const GridDriver grid(screen);
    Script().RefuseNext(exchange::REPRICE_OFFER, "要约已截止");
    const OnDialog reprice([](QDialog& dialog) {
        // The first press comes before a price is typed and gives m2115, the second is refused by
        // the exchange, and the third goes through from the same dialog. Hence value(1) below is
        // the second request sent.
        Click(&dialog, "btnOk");
        Type(&dialog, "edtPrice", "1310.5");
        SaveScreen(&dialog, "offer_price_dialog");
        Click(&dialog, "btnOk");
        Click(&dialog, "btnOk");
    });
    grid.ClickCell(0, "OPT");
    EXPECT_EQ(BoxTexts().value(0), MessageText("m2115"));
    EXPECT_EQ(BoxTexts().value(2), "修改要约价格失败,原因:要约已截止");
    EXPECT_EQ(Sent(exchange::REPRICE_OFFER).value(1),
              "WAREID=WIN01 PRICE=1310.5 ORDDATE=" + exchange::BookDate(1) + " ORDNO=840003");
    EXPECT_THAT(grid.Column("INVPRC"), ElementsAre("1310.50"));
    SaveScreen(screen, "offers_made");
}
