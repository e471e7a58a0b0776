/*
 * Decides whether a pick-up application can be sent and builds the fields that carry it.
 * CheckPickUp tests what both ways share, passes on to the check for the chosen way, and stops at
 * the first fault. PickUpRequest checks nothing itself, so it needs an application that has
 * passed.
 */
#include "screens/trading/delivery/pick_up_rules.h"

#include "core/params/words.h"
#include "core/text/display_text.h"
#include "platform/text.h"

namespace {

std::optional<InputFault> CheckMailing(const PickUpApplication& application, const PickUpTerms& terms)
{
    // Freight is charged by the unit: 10 units at a rate of 2.5 need 25, and exactly 25 available
    // is enough.
    if (terms.availableMoney < application.specification.quantity * terms.freightRate)
        return InputFault{"m2060"};
    if (application.contact.IsEmpty())
        return InputFault{"m2058"};
    return {};
}

std::optional<InputFault> CheckFetching(const PickUpApplication& application)
{
    if (application.contact.IsEmpty())
        return InputFault{"m2061"};
    if (IsBlank(application.password))
        return InputFault{"m2025", "edtTHPass"};
    // Compared as typed, so a trailing space in only one of the two counts as a difference.
    if (application.password != application.repeatedPassword)
        return InputFault{"m2089", "edtTHPass2"};
    return {};
}

} // namespace

std::optional<PickWay> OnlyPickWay(const QString& pickType, int defaultKind)
{
    // With InPerson as 0 and ByMail as 1, "1" gives ByMail, and a blank type with a default of 0
    // gives InPerson. A number such as 2 matches neither, which leaves both ways open.
    const std::optional<int> kind = IsBlank(pickType) ? defaultKind : ParseInt(Trim(pickType));
    for (const PickWay way : {PickWay::InPerson, PickWay::ByMail}) {
        if (kind == static_cast<int>(way))
            return way;
    }
    return {};
}

QString FreightText(Currency quantity, Currency freightRate)
{
    // The wording for free freight depends on the rate alone; a quantity of zero at a real rate
    // still shows an amount.
    return freightRate == 0 ? ReplaceWords("免运费") : FormatMoneyText((quantity * freightRate).ToString());
}

std::optional<InputFault> CheckPickUp(const PickUpApplication& application, const PickUpTerms& terms)
{
    const Specification& goods = application.specification;
    if (IsBlank(goods.displayText))
        return InputFault{"m2015", "edtSpec"};
    if (application.depotId.isEmpty() || !terms.depotTakesWare)
        return InputFault{"m2016", "lbgDepot"};
    // The maximum itself is allowed: with 50, a quantity of 50 passes and 51 does not.
    if (goods.quantity <= 0 || goods.quantity > terms.maximum)
        return InputFault{"m2017", "edtNum"};
    return application.way == PickWay::ByMail ? CheckMailing(application, terms) : CheckFetching(application);
}

FieldList PickUpRequest(const PickUpApplication& application)
{
    FieldList body{{"WAREID", application.wareId},
                   {"DEPOTID", application.depotId},
                   {"PICKNUM", application.specification.quantity},
                   {"PICKTYPE", static_cast<int>(application.way)},
                   {"PICK_STYLE", application.specification.valueText}};
    // A contact field goes out under the name it has on the card, so the card has to use these
    // very names.
    const auto addContact = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            body.Add(name, application.contact.Text(name));
    };
    if (application.way == PickWay::ByMail) {
        addContact({"RECV_ADDRESS", "RECV_NAME", "RECV_TEL"});
    } else {
        addContact({"PICKNAME", "PICKCARDNO", "CARNO", "PICKTEL"});
        body.Add("PICKPWD", Trim(application.password));
    }
    return body.Add("MEMO", Trim(application.memo)).Add("PICKFLAG", application.borrows ? "B" : "P");
}
