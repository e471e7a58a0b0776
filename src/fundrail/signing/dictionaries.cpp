#include "fundrail/signing/dictionaries.h"

#include "fundrail/base/message_status.h"
#include "fundrail/base/none_form.h"
#include "fundrail/link/requests.h"
#include "fundrail/signing/data_packet.h"
#include "fundrail/signing/server_query.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/text.h"

namespace fundrail {

namespace {

constexpr int FULL_PROGRESS = 100;

// The values of FuncFlag.
constexpr char LIST_BANKS[] = "0";
constexpr char LIST_RULES[] = "2";

/// A failure that has a box of its own. Any other is shown with the name of its step.
class StepError : public Error {
public:
    StepError(const QString& text, int flags)
        : Error(text)
        , flags(flags)
    {
    }

    int flags;
};

struct LoadStep {
    QString name;
    int progress;
    std::function<void()> run;
};

DataSet LoadXmlPacket(const QString& file, int leastFields)
{
    const QString path = ResolvePath(LibraryFolder() + "XML\\" + file);
    if (!FileExists(path))
        throw StepError(path + "文件不存在!", MB_ICONHAND);
    const auto bytes = ReadFile(path);
    if (!bytes)
        throw StepError("LoadFileDIC>>无法读取文件" + path, MB_ICONHAND);

    DataSet set;
    Guarded([&] { set = ParseDataPacket(*bytes); },
            [&](const QString& reason) { throw StepError("加载文件" + path + "数据失败!" + reason, MB_ICONHAND); });
    if (set.FieldCount() < leastFields)
        throw StepError("LoadFileDIC>>" + path + "缺少字段", MB_ICONHAND);
    return set;
}

/// A file without rows leaves the tables as they are.
void LoadXmlDictionary(const QString& file, const QStringList& names)
{
    const CodeTable rows = CodeTableOf(LoadXmlPacket(file, 2));
    if (rows.isEmpty())
        return;
    for (const QString& name : names)
        Dictionaries().dicStrings.SetDictionary(name, rows);
}

void LoadDisplayDictionaries()
{
    LoadXmlDictionary("T_Province.xml", {"Province"});
    LoadXmlDictionary("T_City.xml", {"City"});
    LoadXmlDictionary("T_StPtlCode.xml", {"PTLCODE"});
    LoadXmlDictionary("T_FIRMLIMITPARAM_STPtlCode.xml", {"LimitPtlCode"});
    LoadXmlDictionary("T_BankCode.xml", {"AccBankId"});
}

DataSet TextFields(std::initializer_list<std::pair<const char*, int>> namesAndSizes)
{
    DataSet set;
    for (const auto& [name, size] : namesAndSizes)
        set.AddField({name, FieldType::String, size});
    return set;
}

/// Adds a row from ProRet, a list such as "COMPID=1,SUBCOMPID=2" whose keys are the names of the fields.
int AppendItems(DataSet& set, const Record& answer)
{
    const int row = set.Append();
    for (const QString& item : answer.Text("ProRet").split(u','))
        set.SetText(row, set.IndexOf(Trim(item.section(u'=', 0, 0))), item.section(u'=', 1));
    return row;
}

std::optional<DataSet> InitBankListBySql(const QString& wanted)
{
    if (IsBlank(wanted))
        return QueryServer(queries::BANKS).rows;
    QStringList ids;
    for (const QString& id : wanted.split(u','))
        ids += Trim(id);
    return QueryServerFor(QString(queries::BANKS) + queries::ONLY_THESE_BANKS, ids).rows;
}

std::optional<DataSet> InitBankListByFunction(const QString& wanted)
{
    TTd70005 request;
    if (!request.Execute({{"FuncFlag", LIST_BANKS}}))
        return std::nullopt;

    DataSet banks = TextFields({{"BankID", 10},
                                {"BankName", 100},
                                {"CompId", 20},
                                {"SubCompId", 20},
                                {"IfSendToBank", 2},
                                {"NoSendRetState", 2},
                                {"ActUrl", 200}});
    for (const Record& answer : request.Rows().Records()) {
        const QString line = SplitLines(answer.Text("Param")).value(0);
        const QString id = line.section(u'=', 0, 0);
        if (!IsBlank(wanted) && !wanted.contains(id))
            continue;
        const int row = AppendItems(banks, answer);
        banks.SetText(row, banks.IndexOf("BankID"), id);
        banks.SetText(row, banks.IndexOf("BankName"), line.section(u'=', 1));
    }
    return banks;
}

void InitBankList(bool byFunction)
{
    const QString wanted = TBankParas::Load().loadBankTypeItem;
    const auto banks = byFunction ? InitBankListByFunction(wanted) : InitBankListBySql(wanted);
    if (!banks)
        throw Error("InitBankList初始化银行信息列表失败!");
    Dictionaries().bankInfoSet = *banks;
    Dictionaries().dicStrings.SetDictionary("BankID",
                                            CodeTableOf(*banks, banks->IndexOf("BankID"), banks->IndexOf("BankName")));
}

std::optional<DataSet> LoadPtlNeedByFunction()
{
    TTd70005 request;
    if (!request.Execute({{"FuncFlag", LIST_RULES}}))
        return std::nullopt;

    DataSet rules = TextFields({{"BankID", 10},
                                {"PtlCode", 10},
                                {"FdName", 50},
                                {"RelFdName", 50},
                                {"RelCkValue", 50},
                                {"NeedInput", 2},
                                {"CtlName", 50}});
    for (const Record& answer : request.Rows().Records())
        AppendItems(rules, answer);
    return rules;
}

void LoadPtlNeed(bool byFunction)
{
    const auto rules = byFunction ? LoadPtlNeedByFunction() : QueryServer(queries::RULES).rows;
    if (!rules)
        throw StepError("初始化系统必输项数据失败!", 0);
    Dictionaries().ptlNeedData = *rules;
}

std::vector<LoadStep> LoadSteps(bool byFunction)
{
    return {
        {"银行信息", 0, [=] { InitBankList(byFunction); }},
        {"证件信息", 15, [] { LoadXmlDictionary("T_CardIDType.xml", {"CardIDType"}); }},
        {"国家/地区信息", 20, [] { LoadXmlDictionary("T_CountryAreaCode.xml", {"Nationality"}); }},
        {"币种信息", 40,
         [] {
             LoadXmlDictionary("T_MoneyTypeCode.xml", {"MoneyType", "BaseMoneyType", "ExMoneyType"});
         }},
        {"数据显示字典", 60, LoadDisplayDictionaries},
        {"系统信息必输项", 80, [=] { LoadPtlNeed(byFunction); }},
        {"银行行号", 90, [] { Dictionaries().relBankData = LoadXmlPacket("T_RELBANKINFO.xml", 1); }},
    };
}

} // namespace

SigningTables& Dictionaries()
{
    static SigningTables tables;
    return tables;
}

bool LoadDictionaries(TfrmNoneForm& form, const QString& loadDataType)
{
    QString stepName;
    try {
        // It stays on top, so it must be gone before a box opens.
        TMessageStatus status;
        for (const LoadStep& step : LoadSteps(loadDataType == "1")) {
            stepName = step.name;
            status.ShowStatus("正在获取 [" + stepName + "] ...", step.progress, true, FULL_PROGRESS);
            step.run();
        }
        return true;
    } catch (const StepError& error) {
        form.ShowMsg(ErrorText(error), error.flags);
    } catch (const Error& error) {
        form.ShowMsg("获取 [" + stepName + "] 时发生错误!原因:\n" + ErrorText(error));
        form.ShowMsg("初始化失败!系统无法运行!");
    }
    return false;
}

} // namespace fundrail
