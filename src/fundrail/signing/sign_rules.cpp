#include "fundrail/signing/sign_rules.h"

#include "controls/input/key_stroke.h"
#include "fundrail/link/bank_ini.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <algorithm>

namespace fundrail {

namespace {

constexpr char SIGNING_PROTOCOL[] = "10001";
constexpr QChar CHAR_PASTE = u'\x16';

/// The bytes above 0x7F are those with which the code page writes its punctuation and full-width forms.
constexpr std::string_view NOT_IN_CERTIFICATES = ",.?\xA1\xA3\xBF";

bool Has(const Record& row, const QString& field, const QString& value)
{
    return Trim(row.Text(field)) == value;
}

std::vector<Record> RulesOf(const DataSet& rules, const QString& bankId)
{
    std::vector<Record> records = rules.Records();
    std::erase_if(records, [&](const Record& rule) {
        return !Has(rule, "BankID", bankId) || !Has(rule, "PtlCode", SIGNING_PROTOCOL);
    });
    return records;
}

} // namespace

QList<Step> ParseSignOrder(const QString& text)
{
    const QStringList names{"selbank", "protocol", "mustinput", "mustot1", "mustot2", "execsign"};
    QList<Step> steps;
    for (const QString& name : text.split(u';')) {
        const qsizetype index = names.indexOf(LowerCase(Trim(name)));
        if (index >= 0 && !steps.contains(Step(index)))
            steps += Step(index);
    }
    if (steps.isEmpty())
        return {Step::SelBank, Step::MustInput, Step::MustOt1, Step::MustOt2, Step::ExecSign};
    return steps;
}

QList<Requirement> BankRequirements(const DataSet& rules, const QString& bankId)
{
    QList<Requirement> requirements;
    for (const Record& rule : RulesOf(rules, bankId))
        requirements += {Trim(rule.Text("CtlName")), Has(rule, "NeedInput", "1")};
    return requirements;
}

QList<Requirement> DependentRequirements(const DataSet& rules, const QString& bankId, const QString& field,
                                         const QString& value)
{
    QList<Requirement> requirements;
    for (const Record& rule : RulesOf(rules, bankId)) {
        if (Has(rule, "RelFdName", UpperCase(field)))
            requirements += {Trim(rule.Text("CtlName")), Has(rule, "RelCkValue", value)};
    }
    return requirements;
}

QString WebSigningAddress(const Record& bank)
{
    return Has(bank, "IfSendToBank", "1") && Has(bank, "NoSendRetState", "0") ? Trim(bank.Text("ActUrl")) : QString();
}

bool IsNumberKey(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == CHAR_BACKSPACE || key == CHAR_PASTE;
}

bool IsCertificateKey(QChar key)
{
    return key != CHAR_PASTE
           && ToCodePage(QString(key)).toStdString().find_first_of(NOT_IN_CERTIFICATES) == std::string::npos;
}

bool IsNameKey(QChar key)
{
    return key != CHAR_PASTE && key != u' ';
}

bool IsRelBankKey(QChar key)
{
    return !BankIni().ReadString("OwnSign", "punctuation").contains(key);
}

} // namespace fundrail
