/*
 * Shows a bank's contract in a web view and decides whether the trader has accepted it.
 * `ReadWebSel` chooses what counts: at 0 the tick alone, at 1 also the value of an element on the
 * page, read when the tick is set, when the focus leaves the browser and again in `Check`. The
 * answers may come late, so `loads_` numbers the pages and an answer for an earlier one is
 * dropped.
 */
#include "fundrail/signing/contract_page.h"

#include "fundrail/base/none_form.h"
#include "fundrail/base/web_pages.h"
#include "fundrail/base/widgets.h"
#include "fundrail/link/bank_ini.h"
#include "platform/web_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace fundrail {

namespace {

// The name arrives as a JSON array, such as ["agree"], which the spread turns into the argument,
// so quotes in it stay part of the string.
constexpr char ELEMENT_VALUE[] = R"((name => {
    const element = document.getElementById(name) || document.getElementsByName(name)[0];
    return element ? String(element.value) : null;
})(...%1))";

QString Setting(const QString& key, const QString& fallback = {})
{
    return BankIni().ReadString("OwnSign", key, fallback);
}

QString ReadWebSel()
{
    return Setting("ReadWebSel", "0");
}

bool IsAgreement(const std::optional<QString>& value)
{
    return value == Setting("WebCheckValue", "1");
}

QString DisagreementText()
{
    const QString text = Setting("WebCheckFalseMsg");
    return text.isEmpty() ? "请选择同意后进行签约!" : text;
}

} // namespace

ContractPage::ContractPage(TfrmNoneForm& form)
    : form_(form)
    , browser_(Named<WebView>("wb_protocol"))
    , tick_(Named<QCheckBox>("cb_protocol", "已阅读，并且接受此协议"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(tick_, 0, Qt::AlignHCenter);
    connect(tick_, &QCheckBox::toggled, this, &ContractPage::TickChanged);
    // The focus goes to a widget that the engine creates and replaces by itself.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &ContractPage::FocusMoved);
}

ContractPage::~ContractPage()
{
    // The browser is deleted later, by the base class, and a focus change then would call into a
    // page already half destroyed.
    disconnect(focusWatch_);
}

void ContractPage::Load(const QString& bankId)
{
    ++loads_;
    // If it was set, this also emits `MayGoOn(false)` through `TickChanged`.
    tick_->setChecked(false);
    if (!browser_->Navigate(Setting("protocolurl") + "/BANK/" + QUrl::toPercentEncoding(bankId) + ".html"))
        form_.ShowMsg(BAD_WEB_ADDRESS);
}

void ContractPage::Check(const std::function<void(const std::optional<QString>&)>& done)
{
    const auto answer = [this, done](const QString& refusal) {
        done(tick_->isChecked() ? std::nullopt : std::optional(refusal));
    };
    if (ReadWebSel() != "1")
        return answer("继续签约请同意签约协议!");
    ReadElement([this, answer](const std::optional<QString>& value) {
        // A missing element gives none, which equals no setting, and so refuses as well.
        if (!IsAgreement(value))
            tick_->setChecked(false);
        answer(DisagreementText());
    });
}

void ContractPage::TickChanged(bool ticked)
{
    if (!ticked || ReadWebSel() == "0")
        return emit MayGoOn(ticked);
    ReadElement([this](const std::optional<QString>& value) {
        // The answer may come after the tick was removed or the page hidden.
        if (!tick_->isChecked() || !isVisible())
            return;
        if (IsAgreement(value))
            emit MayGoOn(true);
        // A value that is not agreement keeps the tick but sends no `MayGoOn`; only a missing
        // element leads to the refusal below.
        if (value)
            return;
        tick_->setChecked(false);
        if (Setting("WebCheckFalse", "0") == "0")
            form_.ShowMsg(DisagreementText(), MB_ICONHAND);
        else
            form_.reject();
    });
}

void ContractPage::FocusMoved(const QWidget* from, const QWidget* to)
{
    // Only a move from the browser to another widget of the program counts; `to` is null when the
    // program loses the focus.
    if (!from || !to || !browser_->isAncestorOf(from) || browser_->isAncestorOf(to) || ReadWebSel() != "1")
        return;
    ReadElement([this](const std::optional<QString>& value) {
        if (value && !IsAgreement(value))
            tick_->setChecked(false);
    });
}

void ContractPage::ReadElement(const ElementHandler& handler)
{
    // `load` is copied now: an answer asked for under load 3 is dropped once `Load` has made it 4.
    const auto deliver = [this, handler, load = loads_](const QVariant& result) {
        const auto value = result.typeId() == QMetaType::QString ? std::optional(result.toString()) : std::nullopt;
        if (load == loads_ && !form_.IsClosed())
            HandleEvent(this, [&] { handler(value); });
    };
    // Until then the engine still holds the previous bank's page.
    if (!browser_->IsLoaded())
        return deliver({});
    const QString arguments = QJsonDocument(QJsonArray{Setting("WebCheckName", "agree")}).toJson();
    browser_->RunScript(QString(ELEMENT_VALUE).arg(arguments), deliver);
}

} // namespace fundrail
