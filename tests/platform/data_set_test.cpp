/*
 * Fills small data sets from text and checks what their records return: values in the type of
 * their field, null for blanks and unknown names, and a current row that stays with its record.
 */
#include "platform/data_set.h"
#include "tests/support/testing.h"

TEST(DataSet, TextsAreStoredInTheirFieldsTypes)
{
    DataSet set({{"Name", FieldType::String, 5},
                 {"Num", FieldType::Integer},
                 {"Price", FieldType::Currency},
                 {"Day", FieldType::Date},
                 {"At", FieldType::Time}});
    // Name holds five bytes and each of these characters takes two, so 中国 fills four and the third
    // is dropped whole.
    const Record full = set.At(set.AppendTexts({"中国黄金", "0", "10.50", "20240229", "93005"}));
    EXPECT_EQ(full.Text("NAME"), "中国");
    EXPECT_FALSE(full["num"].IsNull());
    EXPECT_EQ(full["price"].AsCurrency(), "10.5"_c);
    EXPECT_EQ(full.Text("Day") + ' ' + full.Text("At"), "2024-02-29 09:30:05");
    EXPECT_TRUE(full["Missing"].IsNull());

    EXPECT_FALSE(set.SetText(0, 3, "20230229"));
    EXPECT_TRUE(set.SetText(0, 1, " "));
    EXPECT_TRUE(full["Day"].IsNull() && full["Num"].IsNull());
}

TEST(DataSet, TheCurrentRowFollowsRemovalsAndTheFilter)
{
    DataSet set = DataSet::OfTexts({"Id"});
    for (const char* id : {"a", "b", "c", "d"})
        set.AppendTexts({id});
    // Row 2 is "c". Removing row 0 moves it to row 1, and the filter then hides it, which leaves
    // "b" as the current row.
    set.SetCurrent(2);
    set.Remove(0);
    EXPECT_EQ(set.Current()->Text("Id"), "c");

    set.SetFilter([](const Record& record) { return record.Text("Id") < "c"; });
    EXPECT_EQ(set.Current()->Text("Id"), "b");
    EXPECT_EQ(set.Records().size(), 1u);
    EXPECT_FALSE(set.Find("Id", "d"));
}
