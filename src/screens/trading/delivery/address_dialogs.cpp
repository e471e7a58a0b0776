/*
 * Edits one address book entry in a form and returns it as a field list. The constructors of the
 * derived dialogs add the lines, and AddEdit notes which of them must not be blank. InitForm then
 * completes the form and keeps a snapshot of the entry. Commit first checks the input and then
 * compares it with that snapshot, so that callers see mrOk only for a real change.
 */
#include "screens/trading/delivery/address_dialogs.h"

#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "platform/code_page.h"
#include "platform/text.h"
#include "screens/framework/dialogs/multi_level_select_dialog.h"
#include "screens/trading/delivery/depots.h"

#include <QCheckBox>

namespace {

constexpr int FORM_WIDTH = 440;
constexpr int FORM_MARGIN = 16;
constexpr int SHORT_TEXT = 30;
constexpr int LONG_TEXT = 100;
/// In bytes; an address must be shorter.
constexpr int ADDRESS_LIMIT = 100;

QString TextOf(const TQ7CustomEdit* edit)
{
    return Trim(edit->GetText());
}

/// The area and the rest. An address without a blank has no area.
TextPair SplitAddress(const FieldList& entry)
{
    const QString address = entry.Text("RECV_ADDRESS");
    return address.contains(u' ') ? SplitAtText(address, u' ') : TextPair{{}, address};
}

} // namespace

// A blank flag counts as not default.
bool IsDefaultEntry(const FieldList& entry)
{
    return SameText(entry.Text("ISDEFAULT"), u"Y");
}

AddressDialog::AddressDialog(const QString& title, const QString& defaultCaption, const FieldList& entry)
    : form_(MakeFormLayout(Q7Container1))
    , chkDef(MakeControl<QCheckBox>("chkDef", defaultCaption, Q7Container1))
{
    setWindowTitle(title);
    setMinimumWidth(FORM_WIDTH);
    btnOk->SetCaption("保 存");
    form_->setContentsMargins(FORM_MARGIN, FORM_MARGIN, FORM_MARGIN, 0);
    chkDef->setChecked(IsDefaultEntry(entry));
}

FieldList AddressDialog::Entry() const
{
    return EditedFields().Add("ISDEFAULT", chkDef->isChecked() ? "Y" : "N");
}

// Reports only the first blank edit, in the order in which the lines were added.
std::optional<InputFault> AddressDialog::CheckInput() const
{
    for (const auto& [edit, fault] : required_) {
        if (IsBlank(edit->GetText()))
            return fault;
    }
    return {};
}

void AddressDialog::InitForm()
{
    // Added here and not in the constructor, so that the check box stands below the lines that the
    // derived constructors have added.
    form_->addRow(QString(), chkDef);
    ChainTabOrder(WidgetsOf(form_));
    TfrmTZPDialogFormBase::InitForm();
    // Can't be taken in the base constructor, where the derived EditedFields isn't available yet.
    // Both sides of the later comparison are trimmed, so blanks added around a text are no change.
    initial_ = Entry();
}

bool AddressDialog::Commit()
{
    if (!Passes(this, CheckInput()))
        return false;
    // Still returns true, as the input is valid, but the result mrCancel keeps the caller from
    // sending an unchanged entry. The check above runs first, so an untouched new entry is refused
    // for its blank edits.
    if (Entry() == initial_)
        SetModalResult(mrCancel);
    return true;
}

// The edits are made in the order in which the class declares them, which sets the order of the
// lines and of the blank checks.
TfrmVQRecvAddressDialog::TfrmVQRecvAddressDialog(const FieldList& entry)
    : AddressDialog("收货信息", "设置为默认收货地址", entry)
    , edtMan(AddEdit({"edtMan", "收货人", SHORT_TEXT, "m2019"}, entry.Text("RECV_NAME")))
    , edtTel(AddEdit({"edtTel", "联系电话", SHORT_TEXT, "m2020"}, entry.Text("RECV_TEL")))
    , edtArea(AddEdit<TQ7ButtonEdit>({"edtArea", "所在地区", 0, "m2101"}, SplitAddress(entry).left))
    , edtAddr(AddEdit({"edtAddr", "详细地址", LONG_TEXT, "m2018"}, SplitAddress(entry).right))
{
    edtArea->SetAllowKeyEdit(false);
    edtArea->SetButtonKind(bkDropDown);
    connect(edtArea, &TQ7ButtonEdit::OnButtonClick, this, &TfrmVQRecvAddressDialog::ChooseArea);
    // Keys that aren't printable, such as Backspace, pass even when only digits are allowed. The
    // setting is read at each key press.
    EventsOf(edtTel)->onKeyPress.Add(this, [](QChar& key) {
        if (GetSelfParams().Config.TelNumberOnly && IsPrintable(key) && (key < u'0' || key > u'9'))
            key = {};
    });
}

FieldList TfrmVQRecvAddressDialog::EditedFields() const
{
    return {{"RECV_NAME", TextOf(edtMan)}, {"RECV_TEL", TextOf(edtTel)}, {"RECV_ADDRESS", Address()}};
}

std::optional<InputFault> TfrmVQRecvAddressDialog::CheckInput() const
{
    if (const auto fault = AddressDialog::CheckInput())
        return fault;
    // The limit covers the area, the blank and the rest together: 99 bytes pass, 100 are refused.
    if (ByteLength(Address()) >= ADDRESS_LIMIT)
        return InputFault{"m2102", "edtAddr"};
    return {};
}

// The counterpart of SplitAddress, which looks for the blank put in here.
QString TfrmVQRecvAddressDialog::Address() const
{
    return TextOf(edtArea) + u' ' + TextOf(edtAddr);
}

void TfrmVQRecvAddressDialog::ChooseArea()
{
    // Areas without a full name are left out, because the full name is what goes into the edit and
    // later into the address.
    const TNodeItems areas = LoadAreas(AreaFilter::WithFullName);
    // An area that came with the entry is mere text without a key, so its key is looked up by
    // name. Once an area has been picked, the edit's value holds the key.
    const QString key = edtArea->GetValue().isEmpty() ? areas.FindKeyByCaption(TextOf(edtArea)) : edtArea->GetValue();
    const auto* picker =
        TfrmMultiLevelSelectDialog::DropDown(edtArea, {.Levels = areas, .CurrentKey = key, .ReportEveryLevel = true});
    connect(picker, &TfrmMultiLevelSelectDialog::OnSelect, this, [this](const TNodeItem& area) {
        edtArea->SetValue(area.Key);
        edtArea->SetText(area.FullName);
    });
}

// The car number has no message for a blank edit, so it alone may be left empty.
TfrmVQPickAddressDialog::TfrmVQPickAddressDialog(const FieldList& entry)
    : AddressDialog("提货信息", "设置为默认提货人", entry)
    , edtMan(AddEdit({"edtMan", "提货人", SHORT_TEXT, "m2021"}, entry.Text("PICKNAME")))
    , edtCardNo(AddEdit({"edtCardNo", "身份证号", SHORT_TEXT, "m2022"}, entry.Text("PICKCARDNO")))
    , edtCarNo(AddEdit({"edtCarNo", "车牌号", LONG_TEXT}, entry.Text("CARNO")))
    , edtTel(AddEdit({"edtTel", "联系电话", LONG_TEXT, "m2024"}, entry.Text("PICKTEL")))
{
}

FieldList TfrmVQPickAddressDialog::EditedFields() const
{
    return {{"PICKNAME", TextOf(edtMan)},
            {"PICKCARDNO", TextOf(edtCardNo)},
            {"CARNO", TextOf(edtCarNo)},
            {"PICKTEL", TextOf(edtTel)}};
}
