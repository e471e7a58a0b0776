#include "tests/support/testing.h"

#include "controls/buttons/button.h"
#include "controls/edits/combo_box.h"
#include "controls/edits/numeric_edit.h"
#include "core/widgets/captions.h"
#include "core/widgets/control_utilities.h"
#include "platform/ini_file.h"
#include "tests/core/support/session_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QTreeWidget>

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

class Captions : public ModuleTest {
public:
    Captions()
    {
        form.setObjectName("frmOrder");
        price->SetCaption("价格");
        side->setProperty("Tag", TAG_TRANSLATE_ITEMS);
        side->addItems({"买", "卖"});
        ok->SetCaption("OK");
    }

    QDialog form;
    QWidget* panel = new QWidget(&form);
    QLabel* hint = Named(new QLabel("提示", panel), "lblHint");
    QCheckBox* all = Named(new QCheckBox("全部", panel), "chkAll");
    TQ7NumericEdit* price = Named(new TQ7NumericEdit(panel), "edtPrice");
    TQ7ComboBox* side = Named(new TQ7ComboBox(panel), "cmbSide");
    TQ7BitBtn* ok = Named(new TQ7BitBtn(panel), "btnOk");
    QAction* nestedItem = Named((new QMenu(&form))->addMenu("更多")->addAction("导出"), "miExport");
    QLabel* foreign = Named(new QLabel("别处", new QDialog(&form)), "lblHint");
};

using KeyDispatch = Captions;

} // namespace

TEST_F(Captions, ComeFromTheFormsSectionUnlessBlank)
{
    const QString file = LibraryFile("Lang/Form.ini");
    PutTextFile(file, "[VQ.QDialog]\nCaption=Order\nlblHint.Caption=Hint\nedtPrice.Caption=\nbtnOk.Caption="
                      "Go\nmiExport.Caption=Export\n"
                      "[VQ.QDialogcmbSide.Caption]\nItem2=Sell\n");
    LoadFormCaptions(&form, file);
    EXPECT_EQ(hint->text(), "提示");
    LoadFormCaptions(&form, file, "VQ");
    EXPECT_THAT((QStringList{form.windowTitle(), hint->text(), price->GetCaption(), ok->GetCaption(),
                             nestedItem->text(), side->itemText(0), side->itemText(1), foreign->text()}),
                testing::ElementsAre("Order", "Hint", "价格", "Go", "Export", "买", "Sell", "别处"));
}

TEST_F(Captions, OnlyChineseOnesAreSaved)
{
    SaveFormCaptions(&form, LibraryFile("Saved.ini"));
    const IniFile saved(LibraryFile("Saved.ini"));
    EXPECT_EQ(saved.ReadString("QDialog", "edtPrice.Caption"), "价格");
    EXPECT_EQ(saved.ReadString("QDialogcmbSide.Caption", "Item1"), "买");
    EXPECT_FALSE(saved.Find("QDialog", "btnOk.Caption"));
}

TEST_F(Captions, AreTranslatedOnceAndLabelsMayTakeLines)
{
    PutTextFile(LibraryFile("WordData.ini"), "[frmOrder.lblHint]\nCount=2\nItem0=一\nItem1=二\n");
    TranslateCaptions(&form, [](const QString& text) { return text.isEmpty() ? text : text + u'*'; });
    EXPECT_THAT((QStringList{hint->text(), price->GetCaption(), ok->GetCaption(), all->text(), side->itemText(0),
                             foreign->text()}),
                testing::ElementsAre("一\n二", "价格*", "OK*", "全部", "买", "别处"));
}

TEST_F(Captions, OfAListCountFromOne)
{
    QTreeWidget list;
    list.setHeaderLabels({"a", "b"});
    auto* row = new QTreeWidgetItem(&list, {"x", "y"});
    PutTextFile(LibraryFile("Lang/Views.ini"), "[Money]\nColumn2=金额\nColumnWidth1=77\nSubItem11=余额\n");
    LoadListViewCaptions(&list, "Money", true);
    EXPECT_EQ(std::tuple(list.headerItem()->text(0), list.headerItem()->text(1), list.columnWidth(0), row->text(1)),
              std::tuple("a", "金额", 77, "y"));
    LoadListViewCaptions(Named(&list, "Money"));
    EXPECT_EQ(row->text(0) + row->text(1), "x余额");
}

TEST_F(KeyDispatch, EnterClicksTheFocusedButtonOfTheFormItIsOfferedTo)
{
    int clicks = 0;
    const QObject watcher;
    QObject::connect(ok, &QAbstractButton::clicked, &watcher, [&] { ++clicks; });
    QWidgetList handled;
    const KeyHandlers handlers{[&](QWidget* control, int&) { handled << control; },
                               [](const QAbstractButton* button) { return qobject_cast<const TQ7BitBtn*>(button); }};
    int key = Qt::Key_Return;

    price->setFocus();
    EXPECT_FALSE(DispatchKeyToActiveControl(panel, key, &form, handlers));
    ok->setFocus();
    EXPECT_FALSE(DispatchKeyToActiveControl(foreign, key, &form, handlers));
    EXPECT_TRUE(DispatchKeyToActiveControl(panel, key, &form, handlers));
    EXPECT_EQ(std::tie(key, clicks), std::tuple(0, 1));
    EXPECT_EQ(handled, (QWidgetList{price, ok}));
}

TEST(ControlUtilities, APopUpStaysInsideTheWorkArea)
{
    const QRect area(0, 0, 800, 600);
    EXPECT_EQ(BoundsBelow({100, 100, 80, 20}, {200, 300}, area), QRect(100, 121, 200, 300));
    EXPECT_EQ(BoundsBelow({700, 500, 80, 20}, {200, 300}, area), QRect(600, 200, 200, 300));
    EXPECT_EQ(BoundsBelow({100, 400, 80, 20}, {900, 500}, area), QRect(0, 0, 800, 400));
    EXPECT_EQ(BoundsBelow({-10, 100, 80, 20}, {200, 550}, area), QRect(0, 121, 200, 479));
}

TEST(ControlUtilities, ANumberKeepsOnePointAndItsDecimals)
{
    const struct {
        const char* text;
        int start, end;
        char16_t key;
        bool accepted;
    } cases[] = {
        {"12", 2, 2, u'.', true},     {"12.3", 4, 4, u'4', true},    {"12.34", 5, 5, u'5', false},
        {"12.34", 3, 3, u'5', false}, {"12.34", 5, 5, u'\b', true},  {"12.34", 2, 2, u'5', true},
        {"12.34", 4, 5, u'5', true},  {"12.345", 5, 6, u'5', false}, {"12.3", 1, 1, u'.', false},
        {"12.3", 0, 2, u'.', false},  {"12.3", 2, 3, u'.', true},    {"12.3", 3, 4, u'.', false},
    };
    for (const auto& [text, start, end, key, accepted] : cases)
        EXPECT_EQ(CheckDecimalKey(text, start, end, key, 2), accepted) << text << ' ' << start << ' ' << end;
}
