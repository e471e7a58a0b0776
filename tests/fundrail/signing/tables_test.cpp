#include "tests/fundrail/support/bank_test.h"

#include "fundrail/base/none_form.h"
#include "fundrail/link/requests.h"
#include "fundrail/signing/data_packet.h"
#include "fundrail/signing/dictionaries.h"
#include "fundrail/signing/repository_manager.h"
#include "fundrail/signing/server_query.h"
#include "fundrail/signing/sign_rules.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

using namespace fundrail;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray Packet(const QString& fields, const QString& rows = {})
{
    return ToCodePage("<DataPacket><Fields>" + fields + "</Fields><Rows>" + rows + "</Rows></DataPacket>");
}

class SigningTablesTest : public BankTest {
public:
    SigningTablesTest()
    {
        ActAsLibrary("Fundrail");
        TBankLogin refused;
        refused.paras.user = "500001";
        EXPECT_FALSE(refused.Execute());
    }

    void Refuse(const QString& code) { Bank().AddScript(code, {.reply = bank::Refusal{"1", "不行"}.ToReply()}); }
    static CodeTable Table(const QString& name) { return Dictionaries().dicStrings.Rows(name); }

    TfrmNoneForm form{"form"};
};

} // namespace

TEST(DataPacket, KeepsTypesNullsAndBytes)
{
    const DataSet set = ParseDataPacket(
        Packet(R"(<Field Name="Name" Size="3"/><Field Name="N" Type="integer"/><Field Name="P" Type="Blob"/>)",
               R"(<Row name="東江" N="-7" P="AAEC"/><Row/>)"));
    ASSERT_EQ(set.RowCount(), 2);
    EXPECT_EQ(set.At(0).Text("NAME"), "東");
    EXPECT_EQ(set.At(0)["N"], Value(std::int64_t(-7)));
    EXPECT_EQ(set.At(0)["P"].AsBytes(), QByteArray("\0\1\2", 3));
    EXPECT_TRUE(set.At(1)["N"].IsNull());
}

TEST(DataPacket, DamageIsAnError)
{
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<Other/>"), Packet(R"(<Field Name="A"/>)").chopped(4),
          Packet(R"(<Field Name="A"/><Field Name="a"/>)"), Packet(R"(<Field Name="A" Type="Colour"/>)"),
          Packet(R"(<Field Name="A"/>)", R"(<Row B="1"/>)"),
          Packet(R"(<Field Name="A" Type="Integer"/>)", R"(<Row A="x"/>)"),
          Packet(R"(<Field Name="A" Type="Blob"/>)", R"(<Row A="*"/>)")})
        EXPECT_THROW(ParseDataPacket(bytes), Error) << bytes.constData();
}

TEST_F(SigningTablesTest, BothRoadsGiveTheSameBanksAndRules)
{
    for (const char* type : {"0", "1"}) {
        Dictionaries() = {};
        ASSERT_TRUE(LoadDictionaries(form, type));
        EXPECT_EQ(Table("bankid"), (CodeTable{{"001", "华岳银行"}, {"002", "江海银行"}, {"003", "云岭银行"}}));
        EXPECT_EQ(WebSigningAddress(Dictionaries().bankInfoSet.At(2)), sandbox->Web().Address("BANK/003.html"));
        EXPECT_EQ(Dictionaries().bankInfoSet.At(1).Text("SubCompId"), "02");
        EXPECT_EQ(BankRequirements(Dictionaries().ptlNeedData, "0").size(), 8);
        EXPECT_EQ(DependentRequirements(Dictionaries().ptlNeedData, "001", "Sign", "1").size(), 2);
        EXPECT_EQ(Table("ExMoneyType").value(0), (CodeRow{"0", "人民币"}));
    }
    EXPECT_EQ(Bank().Requests("70005").size(), 2);
}

TEST_F(SigningTablesTest, ItemNarrowsTheBanks)
{
    const std::tuple<const char*, const char*, int> cases[]{
        {"0", "001, 003", 2}, {"0", "90021", 0}, {"1", "90021", 1}, {"0", "x') OR ('1'='1", 0}};
    for (const auto& [type, item, banks] : cases) {
        SetBankIni("LoadBankType", "Item", item);
        ASSERT_TRUE(LoadDictionaries(form, type));
        EXPECT_EQ(Table("BankID").size(), banks) << item;
    }
}

TEST_F(SigningTablesTest, BadFileStopsTheLoadingWithItsMessage)
{
    const QString path = BankFile("XML/T_CardIDType.xml");
    const auto load = [&](const QByteArray& content) {
        EXPECT_TRUE(WriteFile(path, content));
        return LoadDictionaries(form, "0");
    };
    Dictionaries() = {};
    EXPECT_TRUE(load(Packet(R"(<Field Name="A"/><Field Name="B"/>)")));
    EXPECT_EQ(Table("CardIDType").size(), 4);
    EXPECT_TRUE(load(Packet(R"(<Field Name="A"/><Field Name="B"/>)", R"(<Row A=" 2 " B="护照"/>)")));
    EXPECT_EQ(Table("CardIDType"), (CodeTable{{"2", "护照"}}));

    EXPECT_FALSE(load("<a/>"));
    EXPECT_FALSE(load(Packet(R"(<Field Name="A"/>)")));
    QFile::remove(path);
    EXPECT_FALSE(LoadDictionaries(form, "0"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("加载文件" + path + "数据失败!数据包没有字段定义",
                                         "LoadFileDIC>>" + path + "缺少字段", path + "文件不存在!"));
}

TEST_F(SigningTablesTest, ServerFailureStopsTheLoadingWithItsMessage)
{
    Bank().AddScript("80003", {.reply = bank::Reply{.packet = "<DataPacket"}});
    EXPECT_FALSE(LoadDictionaries(form, "0"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("获取 [银行信息] 时发生错误!原因:\nInitBankList初始化银行信息列表失败!",
                                         "初始化失败!系统无法运行!"));
    Bank().AddScript("70005", {});
    Refuse("70005");
    EXPECT_FALSE(LoadDictionaries(form, "1"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("初始化系统必输项数据失败!"));
}

TEST_F(SigningTablesTest, ValueCannotChangeAQuery)
{
    EXPECT_EQ(QueryServerFor(queries::FIRM, {"500001"}).rows.value().RowCount(), 1);
    EXPECT_EQ(QueryServerFor(queries::FIRM, {"' OR '1'='1"}).rows.value().RowCount(), 0);
    for (const char* value : {"a\\", "a\nb"})
        EXPECT_FALSE(QueryServerFor(queries::FIRM, {value}).rows);
    EXPECT_EQ(Bank().Requests("80003").size(), 2);
}

TEST_F(SigningTablesTest, FrameMayEndInsideACharacter)
{
    for (const QString& text : {QString(1600, u'東'), "x" + QString(1600, u'東')})
        EXPECT_EQ(QueryServerFor("SELECT %1 AS T", {text}).rows.value().At(0).Text("T"), text);
}

TEST_F(SigningTablesTest, ServerOnlyReadsTheSigningTables)
{
    for (const char* sql :
         {"SELECT Password FROM Customers", "DELETE FROM T_City", "SELECT 1 AS A; DELETE FROM T_City"})
        EXPECT_FALSE(QueryServer(sql).rows) << sql;
    EXPECT_EQ(QueryServerFor(queries::CITIES, {"330000"}).rows.value().RowCount(), 3);
}

TEST_F(SigningTablesTest, ServerRefusesAnIncompleteOrRepeatedSigning)
{
    FieldValues values{
        {"CompId", "M001"}, {"SubCompId", "01"}, {"CustTradeID", "500001"}, {"CustMoneyPwd", FUNDS_PASSWORD}};
    for (const char* field :
         {"FirmName", "CustBankAcctNo", "Sign", "MoneyType", "CustOpenType", "CardIDType", "CardID", "Area"})
        values[field] = "0";
    TTraderSign request;
    request.bankId = "001";
    EXPECT_FALSE(request.Execute(values, [](const QString&) { return true; }).value());
    EXPECT_EQ(request.ReturnText(), "缺少必填项MoveTel");
    values["MoveTel"] = "1";
    EXPECT_TRUE(request.Execute(values, [](const QString&) { return true; }).value());
    EXPECT_FALSE(request.Execute(values, [](const QString&) { return true; }).value());
    EXPECT_EQ(request.ReturnText(), "该交易商已签约");
}

TEST_F(SigningTablesTest, RepositoryItemIsFetchedOnceAndFilteredAnew)
{
    TRepositoryManager manager(form);
    EXPECT_EQ(manager.GetRepositoryItem("relbankid", "bankid", "002")->rows.Records().size(), 3u);
    EXPECT_THAT(manager.GetRepositoryItem("RelBankID", "bankid", "' or '1'='1")->rows.Records(), IsEmpty());
    EXPECT_EQ(manager.GetRepositoryItem("RelBankID")->rows.Records().size(), 6u);
    EXPECT_FALSE(manager.GetRepositoryItem("Other"));
    EXPECT_EQ(Bank().Requests("80003").size(), 2);
}

TEST_F(SigningTablesTest, RepositoryFailuresAreShown)
{
    Refuse("80003");
    EXPECT_FALSE(TRepositoryManager(form).GetRepositoryItem("RelBankID"));
    TRepositoryManager manager(form);
    Refuse("80003");
    EXPECT_EQ(manager.GetRepositoryItem("RelBankID")->rows.RowCount(), 0);
    EXPECT_THAT(TakeBoxes(), ElementsAre("取sysRepositoryManager数据失败!", "GetTempData取数据失败!"));
}

TEST(RepositoryItem, ColumnsTakeTheirPiecesInOrder)
{
    DataSet definitions =
        DataSet::OfTexts({"ListFieldNames", "ListFieldCN", "ListFieldWidth", "DisplayFieldIndex", "RType"});
    definitions.AppendTexts({"A;B;P", "甲;乙", ";40", "1", "2"});
    definitions.AppendTexts({"A", "", "wide"});
    const DataSet rows({{"A"}, {"B"}, {"P", FieldType::Blob}});

    const RepositoryItem item = MakeRepositoryItem(definitions.At(0), rows).value();
    EXPECT_EQ(item.columns.at(0).width, std::nullopt);
    EXPECT_EQ(item.columns.at(1).width, 40);
    EXPECT_EQ(item.columns.at(2).caption, "");
    EXPECT_EQ(item.displayField, "B");
    EXPECT_EQ(item.pictureField, "P");
    EXPECT_FALSE(MakeRepositoryItem(definitions.At(1), rows));
}
