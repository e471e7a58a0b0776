/*
 * Drives the books of receivers and pick-up persons through mouse clicks on their cards and the
 * dialogs behind them. The outcome is read in three places: the grid's rows, the chosen row that
 * the frame hands out, and the texts of the message boxes in the order they appeared. The sample
 * data starts with two receivers, the first of them ticked, and the expected values build on that.
 */
#include "tests/support/testing.h"

#include "screens/trading/delivery/address_book.h"
#include "tests/screens/support/level_picker_driver.h"
#include "tests/screens/trading/delivery/delivery_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AddressBook : public DeliveryTest {
protected:
    enum Column { TICK = 0, EDIT = 3, REMOVE = 4 };

    void ClickCard(int node, Column column) const
    {
        const TVirtualDrawTree& tree = book->Grid.Tree();
        // Rendering the viewport comes first, so that the click is aimed at the cell's rectangle
        // after the grid has been drawn.
        tree.viewport()->grab();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualRect(tree.model()->index(node, column)).center());
    }

    void EditCard(int node, std::function<void(QDialog&)> drive) const
    {
        const OnDialog dialog(std::move(drive));
        ClickCard(node, EDIT);
    }

    QStringList Values(const QString& field) const
    {
        QStringList values;
        for (const TMarketData& row : book->Grid.Rows())
            values << row.fields.GetFieldValue(field);
        return values;
    }

    AddressBookFrame* book = Open<TVQFrameRecvAddress>();
};

TEST_F(AddressBook, OneCardIsTickedAtMostAndWithoutOneTheDefaultIsChosen)
{
    EXPECT_THAT(Values("CHECK"), ElementsAre("1", "0"));
    // The keyword leaves the second receiver's card as node 0, while Values still lists both rows,
    // so the tick moves from the first row to the second.
    Type(book, "be_KeyWord", "李华");
    ClickCard(0, TICK);
    EXPECT_THAT(Values("CHECK"), ElementsAre("0", "1"));
    EXPECT_EQ(book->GetChosenRow().Text("RECV_NAME"), "李华");

    // Another click on the ticked card clears it, and the chosen row falls back to the first
    // receiver.
    ClickCard(0, TICK);
    EXPECT_THAT(Values("CHECK"), ElementsAre("0", "0"));
    EXPECT_EQ(book->GetChosenRow().Text("RECV_NAME"), "张明");
}

TEST_F(AddressBook, AReceiverIsCheckedFieldByFieldAndAddedUpToTheLimit)
{
    // Two cards exist, so one addition reaches the limit and the last click on btnAdd gets only
    // the message.
    Config().MaxRecvAddressCount = 3;
    ClickInto(book, "btnAdd", [](QDialog& dialog) {
        Click(&dialog, "btnOk");
        Type(&dialog, "edtMan", " 陈晨 ");
        Click(&dialog, "btnOk");
        // Only digits stay: 139-a55 without its last character ends up as 1395.
        Type(&dialog, "edtTel", "139-a55");
        QTest::keyClick(Child(&dialog, "edtTel"), Qt::Key_Backspace);
        Click(&dialog, "btnOk");

        Child(&dialog, "edtArea")->findChild<QAbstractButton*>()->click();
        const LevelPickerDriver picker(&dialog);
        picker.ClickLabels({"福建省", "福州市"});
        SaveScreen(picker.Window(), "delivery_area_picker");
        picker.ClickLabels({"鼓楼区"});
        Click(&dialog, "btnOk");
        // With the area's 18 bytes and the blank these are 100.
        Type(&dialog, "edtAddr", QString(40, u'路') + '1');
        // Forty two-byte characters and a digit are 81 bytes; 81 + 18 + 1 = 100 is already
        // refused.
        Click(&dialog, "btnOk");
        Type(&dialog, "edtAddr", "示范路1号");
        Click(&dialog, "chkDef");
        SaveScreen(&dialog, "delivery_receiver");
        Click(&dialog, "btnOk");
    });
    Click(book, "btnAdd");
    EXPECT_THAT(BoxTexts(), ElementsAre("请输入收货人姓名!", "请输入收货人的联系电话!", "请选择所在地区!",
                                        "请输入详细地址!", "所在地区和详细地址合计过长,请缩短详细地址!",
                                        "确定要新增这条记录吗?", "收货地址已更新!", "最多只能保存 3 个收货地址!"));
    EXPECT_THAT(Values("ISDEFAULT"), ElementsAre("N", "N", "Y"));
    const FieldList& added = book->GetChosenRow();
    EXPECT_EQ(added.Text("RECV_TEL"), "1395");
    EXPECT_EQ(added.Text("RECV_ADDRESS"), "福建省福州市鼓楼区 示范路1号");
    SaveScreen(book, "delivery_receiver_book");
}

TEST_F(AddressBook, TheAreaPickerStartsAtTheEntrysArea)
{
    EditCard(0, [](QDialog& dialog) {
        EXPECT_EQ(EditText(dialog, "edtAddr"), "示范路88号12层");
        Child(&dialog, "edtArea")->findChild<QAbstractButton*>()->click();
        EXPECT_THAT(LevelPickerDriver(&dialog).Tabs(), ElementsAre("上海市", "市辖区", "浦东新区"));
    });
}

TEST_F(AddressBook, OnlyARealChangeIsSentEvenOneOfLetterCase)
{
    book = Open<TVQFramePickAddress>();
    EditCard(0, [](QDialog& dialog) {
        SaveScreen(&dialog, "delivery_picker");
        // The blank behind the name is no change, so OK closes the dialog without a box.
        Type(&dialog, "edtMan", "王强 ");
        Click(&dialog, "btnOk");
        EXPECT_TRUE(dialog.isHidden());
    });
    EXPECT_THAT(BoxTexts(), IsEmpty());

    EditCard(0, [](QDialog& dialog) {
        Type(&dialog, "edtCarNo", "沪a00001");
        Click(&dialog, "btnOk");
    });
    EXPECT_THAT(Values("CARNO"), ElementsAre("沪a00001", ""));
    EXPECT_THAT(Values("ISDEFAULT"), ElementsAre("Y", "N"));
}

TEST_F(AddressBook, DeletingNeedsAYesAndARefusalKeepsTheCards)
{
    onBox = [](const ShownBox&) { return false; };
    ClickCard(0, REMOVE);
    onBox = {};
    // The refusal covers the next request only, so the third click deletes.
    Script().RefuseNext("151001", "地址正在使用");
    ClickCard(0, REMOVE);
    EXPECT_EQ(BoxTexts().constLast(), "更新收货地址失败,原因:地址正在使用");
    EXPECT_THAT(Values("RECV_NAME"), ElementsAre("张明", "李华"));

    ClickCard(0, REMOVE);
    EXPECT_THAT(Values("RECV_NAME"), ElementsAre("李华"));
    // The deleted card was the ticked one and the default, and the remaining one is neither, so no
    // row is chosen.
    EXPECT_TRUE(book->GetChosenRow().IsEmpty());
}

} // namespace
