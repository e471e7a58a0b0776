#include "fundrail/signing/sign_fields.h"

#include "controls/edits/date_edit.h"
#include "controls/edits/field_layout.h"
#include "controls/edits/memo.h"
#include "fundrail/base/widgets.h"
#include "fundrail/signing/bank_password_edit.h"
#include "fundrail/signing/dic_edit.h"
#include "fundrail/signing/lookup_box.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>

namespace fundrail {

struct FieldSpec {
    enum class Kind { Text, Code, Password, Lookup, Date, Memo };

    Step step;
    const char* name;
    const char* caption;
    const char* requestField; ///< Null for the one that travels in the header.
    int maxLength = 0;
    Kind kind = Kind::Text;
    const char* table = "";
    bool (*takes)(QChar key) = nullptr;
    bool ofAgent = false;
};

namespace {

using enum Step;
using enum FieldSpec::Kind;

// clang-format off
constexpr FieldSpec FIELDS[]{
    {SelBank, "ed_CustTradeID", "交易账号", "CustTradeID", 15},
    {SelBank, "ded_BankID", "银行类型", nullptr, 0, Code, "BankID"},

    {MustInput, "ed_FirmName", "交易商名称", "FirmName", 120, Text, "", IsNameKey},
    {MustInput, "ed_CustBankAcctNo", "银行账号", "CustBankAcctNo", 40, Text, "", IsNumberKey},
    {MustInput, "ded_Sign", "账户类型", "Sign", 0, Code, "BankAccType"},
    {MustInput, "ded_MoneyType", "币种", "MoneyType", 0, Code, "MoneyType"},
    {MustInput, "ded_CustOpenType", "客户类别", "CustOpenType", 0, Code, "CustOpenType"},
    {MustInput, "ded_CardIDType", "证件类型", "CardIDType", 0, Code, "CardIDType"},
    {MustInput, "ed_CardID", "证件编号", "CardID", 30, Text, "", IsCertificateKey},
    {MustInput, "ded_Area", "区域", "Area", 0, Code, "Area"},

    {MustOt1, "ed_PassWord", "银行密码", "CustBankPass", 6, Password},
    {MustOt1, "ed_FirmBankNo", "交易商银行编号", "FirmBankNo", 32},
    {MustOt1, "ded_Nationality", "国籍/地区", "Nationality", 0, Code, "Nationality"},
    {MustOt1, "ed_FaxNo", "传真", "FaxNo", 20, Text, "", IsNumberKey},
    {MustOt1, "ed_TelNo", "电话号码", "TelNo", 20, Text, "", IsNumberKey},
    {MustOt1, "ed_MoveTel", "手机", "MoveTel", 20, Text, "", IsNumberKey},
    {MustOt1, "ed_Email", "电子邮件", "Email", 30},
    {MustOt1, "edt_Province", "省", "Province", 30, Code, "Province"},
    {MustOt1, "edt_City", "市", "City", 30, Code},
    {MustOt1, "ed_CustAddress", "客户地址", "CustAddress", 60},
    {MustOt1, "ed_BankAddress", "开户银行地址", "BankAddress", 100},
    {MustOt1, "ed_BranchBank", "开户行分行", "BranchBank", 200},

    {MustOt2, "edt_AccBankName", "开户银行", "AccBankName", 100},
    {MustOt2, "ed_PostCode", "邮政编码", "PostCode", 6, Text, "", IsNumberKey},
    {MustOt2, "ed_BankSubId", "银行行号", "BankSubId", 0, Lookup},
    {MustOt2, "edt_BankIDIn", "开户行标识", "BankIDIn", 0, Code, "AccBankId"},
    {MustOt2, "ed_subBranchBank", "开户行支行", "SubBranchBank", 200},
    {MustOt2, "ed_Relbankid", "联行行号", "RelBankID", 20, Text, "", IsRelBankKey},
    {MustOt2, "edt_AcctType", "账号类型", "AcctType", 0, Code, "AcctType"},
    {MustOt2, "det_PreCheckDate", "预约有效期", "PreCheckDate", 0, Date},
    {MustOt2, "ed_relname", "姓名", "RelName", 60, Text, "", nullptr, true},
    {MustOt2, "ded_relcardidtype", "证件类型", "RelCardIDType", 0, Code, "CardIDType", nullptr, true},
    {MustOt2, "ed_relcardid", "证件号码", "RelCardID", 30, Text, "", IsCertificateKey, true},
    {MustOt2, "mm_Memo", "备注", "Memo", 200, Memo},
};
// clang-format on

using TextPair = std::pair<const char*, const char*>;

constexpr TextPair FIRM_COLUMNS[]{
    {"ed_FirmName", "FULLNAME"},
    {"ed_TelNo", "CONNPHONE"},
    {"ed_FaxNo", "FAX"},
    {"ed_PostCode", "ZIPCODE"},
    {"ed_CustAddress", "ADDRESS"},
    {"ed_Email", "EMAIL"},
    {"ed_MoveTel", "TELNO"},
    {"ed_CustBankAcctNo", "RMBBANKNO"},
    {"edt_AccBankName", "RMBBANKNAME"},
    {"ded_CustOpenType", "Custopentype"},
    {"ded_CardIDType", "Cardidtype"},
    {"ed_CardID", "Cardid"},
    {"ed_relname", "CONNPERSON"},
    {"ed_relcardid", "CARDNO"},
};

/// An identity card, and a local account in yuan at the bank itself.
constexpr TextPair FIRM_DEFAULTS[]{
    {"ded_relcardidtype", "1"}, {"ded_Sign", "0"}, {"ded_Area", "0"}, {"ded_MoneyType", "0"}};

constexpr char INITIAL_DATE[] = "2013-06-18";
constexpr char NO_DATE[] = "18991230";
constexpr int LABEL_WIDTH = 96;
constexpr int CELLS_PER_ROW = 4; ///< Two labels and two edits.

bool IsAlwaysRequired(const FieldSpec& spec)
{
    return spec.step == SelBank || spec.step == MustInput;
}

FieldControl* MakeField(const FieldSpec& spec)
{
    switch (spec.kind) {
    case Code: {
        auto* edit = new TQ7DicEdit;
        edit->SetUDic(spec.table);
        return edit;
    }
    case Password:
        return new BankPasswordEdit;
    case Lookup: {
        auto* box = new LookupBox;
        box->GetLabel()->setObjectName("lb_BankSubId");
        return box;
    }
    case Date: {
        auto* edit = new TQ7DateEdit;
        edit->SetText(INITIAL_DATE);
        return edit;
    }
    case Memo:
        return new TQ7Memo;
    default:
        return new TQ7Edit;
    }
}

void FilterInput(QWidget* edit, const FieldSpec& spec)
{
    if (spec.takes) {
        EventsOf(edit)->onKeyPress.Add(edit, [takes = spec.takes](QChar& key) {
            if (!takes(key))
                key = {};
        });
    }
    if (spec.takes || spec.kind == Password) {
        // The menu's paste would get round the filter.
        QObject::connect(EventsOf(edit), &ControlEvents::OnMouseDown, edit, [](const QMouseEvent& event) {
            if (event.button() == Qt::RightButton)
                QGuiApplication::clipboard()->clear();
        });
    }
}

QGridLayout* MakeGrid(QWidget* parent = nullptr)
{
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    for (int column = 0; column < CELLS_PER_ROW; column += 2) {
        grid->setColumnMinimumWidth(column, LABEL_WIDTH);
        grid->setColumnStretch(column + 1, 1);
    }
    return grid;
}

/// Adds the box of the agent's fields below what the page has so far.
QGridLayout* AddAgentGroup(QGridLayout* grid)
{
    auto* group = Named<QGroupBox>("gb_Agent", "授权代理人(法人)");
    grid->addWidget(group, grid->rowCount(), 0, 1, CELLS_PER_ROW);
    return MakeGrid(group);
}

} // namespace

QString SignFields::Entry::GetValue() const
{
    switch (spec->kind) {
    case Code:
        return Trim(static_cast<TQ7DicEdit*>(widget)->GetValue());
    case Password:
        return static_cast<BankPasswordEdit*>(widget)->Password();
    case Date:
        return static_cast<TQ7DateEdit*>(widget)->GetDate().toString("yyyyMMdd");
    case Memo:
        return Trim(static_cast<TQ7Memo*>(widget)->GetText());
    default:
        return TrimmedText(static_cast<QLineEdit*>(widget));
    }
}

void SignFields::Entry::SetRequired(bool on)
{
    required = on;
    SetFontColor(field->GetLabel(), on ? clMaroon : clWindowText);
}

/// What the message calls the field, when it must not be empty and is.
std::optional<QString> SignFields::Entry::MissingName() const
{
    if (!(required || IsAlwaysRequired(*spec)) || !GetValue().isEmpty())
        return std::nullopt;
    return widget->objectName() == "ed_CustBankAcctNo" ? "客户银行账号" : field->GetCaption();
}

void SignFields::BuildPage(Step step, QWidget* page)
{
    QGridLayout* grid = MakeGrid(page);
    grid->setContentsMargins(16, 20, 28, 12);
    QGridLayout* agentGrid = nullptr;
    for (const FieldSpec& spec : FIELDS) {
        if (spec.step != step)
            continue;
        if (spec.ofAgent && !agentGrid)
            agentGrid = AddAgentGroup(grid);
        AddEntry(spec, spec.ofAgent ? agentGrid : grid);
    }
    grid->setRowStretch(grid->rowCount(), 1);
}

void SignFields::AddEntry(const FieldSpec& spec, QGridLayout* grid)
{
    FieldControl* field = MakeField(spec);
    auto* widget = dynamic_cast<QWidget*>(field);
    widget->setObjectName(spec.name);
    widget->setParent(grid->parentWidget());
    field->SetCaption(spec.caption);
    field->SetMaxLength(spec.maxLength);
    FilterInput(widget, spec);

    if (spec.kind == Memo)
        AddField(grid, field, grid->rowCount(), 0, CELLS_PER_ROW - 1);
    else
        AddField(grid, field, grid->count() / CELLS_PER_ROW, grid->count() % CELLS_PER_ROW);
    entries_.push_back({&spec, widget, field});
    entries_.back().SetRequired(IsAlwaysRequired(spec));
}

const SignFields::Entry& SignFields::Find(const QString& name) const
{
    const auto entry = std::ranges::find(entries_, name, [](const Entry& each) { return each.widget->objectName(); });
    if (entry == entries_.end())
        throw Error("签约窗口没有控件" + name);
    return *entry;
}

void SignFields::SetValue(const QString& name, const QString& value)
{
    if (Find(name).spec->kind == Code)
        Get<TQ7DicEdit>(name)->SetValue(Trim(value));
    else
        Get<TQ7CustomEdit>(name)->SetText(Trim(value));
}

void SignFields::ShowFirm(const std::optional<Record>& firm)
{
    for (const auto& [name, column] : FIRM_COLUMNS)
        SetValue(name, firm ? firm->Text(column) : QString());
    for (const auto& [name, value] : FIRM_DEFAULTS)
        SetValue(name, firm ? value : "");
    SetValue("ed_FirmBankNo", firm ? ValueOf("ed_CustTradeID") : QString());
    SetValue("ded_Nationality", "CHN");
}

void SignFields::Apply(const QList<Requirement>& requirements)
{
    for (const auto& [control, required] : requirements) {
        for (Entry& entry : entries_) {
            if (SameText(control, entry.widget->objectName())
                || (entry.spec->kind == Lookup && SameText(control, entry.field->GetLabel()->objectName())))
                entry.SetRequired(required);
        }
    }
}

std::optional<Complaint> SignFields::Check(Step step) const
{
    // The branch number is asked for first, and the agent last.
    std::vector<Entry> entries = entries_;
    std::ranges::stable_sort(
        entries, {}, [](const Entry& entry) { return std::pair(entry.spec->ofAgent, entry.spec->kind != Lookup); });
    for (const Entry& entry : entries) {
        if (const auto name = entry.MissingName(); name && entry.spec->step == step)
            return Complaint{*name + "不能为空!", entry.widget};
    }
    if (const QString email = ValueOf("ed_Email"); step == MustOt1 && !email.isEmpty() && !email.contains(u'@'))
        return Complaint{"电子邮件不合法,缺少@标识符!", Get("ed_Email")};
    return std::nullopt;
}

FieldValues SignFields::RequestValues() const
{
    FieldValues values;
    for (const Entry& entry : entries_) {
        const QString value = entry.GetValue();
        if (entry.spec->requestField)
            values.insert(entry.spec->requestField, entry.spec->kind == Date && value.isEmpty() ? NO_DATE : value);
    }
    return values;
}

} // namespace fundrail
