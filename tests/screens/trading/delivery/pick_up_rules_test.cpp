/*
 * Checks the rules of a pick-up and the text handling of the choice pages as plain functions,
 * without windows or an exchange. In the first test each case changes a fresh valid application
 * and its terms, and where it brings in two faults it fixes which one is reported.
 */
#include "tests/support/testing.h"

#include "screens/trading/delivery/choice_page.h"
#include "screens/trading/delivery/depots.h"
#include "screens/trading/delivery/pick_up_rules.h"

namespace {

TEST(PickUpRules, TheFirstFaultIsReported)
{
    using Change = std::function<void(PickUpApplication&, PickUpTerms&)>;
    const std::pair<QString, Change> cases[] = {
        {"", [](auto&, auto&) {}},
        {"m2015", [](auto& a, auto& t) { a.specification = {}, t.depotTakesWare = false; }},
        {"m2016", [](auto& a, auto&) { a.depotId.clear(), a.specification.quantity = 0; }},
        {"m2016", [](auto&, auto& t) { t.depotTakesWare = false; }},
        {"m2017", [](auto& a, auto&) { a.specification.quantity = 0; }},
        {"m2017", [](auto&, auto& t) { t.maximum = "9.99"_c; }},
        {"m2061", [](auto& a, auto&) { a.contact = {}, a.password.clear(); }},
        {"m2025", [](auto& a, auto&) { a.password = a.repeatedPassword = " "; }},
        {"m2089", [](auto& a, auto&) { a.repeatedPassword = "pw "; }},
        {"", [](auto&, auto& t) { t.availableMoney = 0; }},
        {"", [](auto& a, auto&) { a.way = PickWay::ByMail, a.password.clear(); }},
        {"m2060", [](auto& a, auto& t) { a.way = PickWay::ByMail, a.contact = {}, t.availableMoney = "4.99"_c; }},
        {"", [](auto& a, auto& t) { a.way = PickWay::ByMail, t.availableMoney = t.freightRate = 0; }},
        {"m2058", [](auto& a, auto&) { a.way = PickWay::ByMail, a.contact = {}; }},
    };
    for (int index = 0; const auto& [message, change] : cases) {
        PickUpApplication application{.depotId = "D01",
                                      .specification = {"A", "标准装(10)", 10},
                                      .contact = {{"KEYID", 1}},
                                      .password = "pw",
                                      .repeatedPassword = "pw"};
        // Freight by mail is 10 * 0.5 = 5, exactly the money at hand, so 4.99 is too little. In
        // person no freight is due, and a balance of 0 passes.
        PickUpTerms terms{.depotTakesWare = true, .maximum = 10, .freightRate = "0.5"_c, .availableMoney = 5};
        change(application, terms);
        EXPECT_EQ(CheckPickUp(application, terms).value_or(InputFault{""}).message, message) << "case " << index++;
    }
}

TEST(PickUpRules, TheWaresOwnKindHoldsOverTheSetting)
{
    // A blank kind leaves the choice to the setting, where 0 means in person. An unknown kind such
    // as x does not fall back to it: no single way is prescribed.
    EXPECT_EQ(OnlyPickWay(" ", 0), PickWay::InPerson);
    EXPECT_EQ(OnlyPickWay("1", 0), PickWay::ByMail);
    EXPECT_EQ(OnlyPickWay("x", 0), std::nullopt);
    EXPECT_EQ(OnlyPickWay("", 7), std::nullopt);
}

TEST(ChoicePages, DepotNamesAreDecodedTwiceAndLoseTheirControlCharacters)
{
    // %25E4%25BB%2593%2BA first becomes %E4%BB%93+A and then 仓 A, the plus read as a blank. %B2%D6
    // is 仓 in GBK and no valid UTF-8. Broken escapes stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"%25E4%25BB%2593%2BA", "仓 A"}, {"%E4%BB%93", "仓"},  {"%B2%D6", "仓"},
        {"a%250D%250A%2501b", "ab"},     {"5%zz%4", "5%zz%4"}, {"", ""},
    };
    for (const auto& [encoded, name] : cases)
        EXPECT_EQ(ParseDepotAnswer(QString("id=D1@DEPOTNAME=") + encoded), (Depot{"D1", name})) << encoded;
}

TEST(ChoicePages, ValuesCannotChangeTheAddress)
{
    // The placeholder B inside A's value is encoded and not filled in, and the value's slash and
    // ampersand are encoded as well.
    EXPECT_EQ(FillAddress("http://h/<A>?a=<A>&b=<B>", {{"A", "../x&<B>"}, {"B", "仓"}}),
              "http://h/..%2Fx%26%3CB%3E?a=..%2Fx%26%3CB%3E&b=%E4%BB%93");
}

} // namespace
