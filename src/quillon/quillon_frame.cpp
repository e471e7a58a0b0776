/*
 * Answers for this module toward the host: its main form, status texts, caption and code, and it
 * passes on layout changes and mouse movement. There is one shared frame, which keeps the last
 * market status and the trade sections between calls. Texts that need a lookup are made under a
 * guard, so a failure there gives an empty text.
 */
#include "quillon/quillon_frame.h"

#include "controls/input/handlers.h"
#include "controls/lists/skin_scroll_bar.h"
#include "core/host/host_link.h"
#include "core/host/module_files.h"
#include "core/messages/module_messages.h"
#include "core/params/texts.h"
#include "core/requests/table_query.h"
#include "core/settings/self_params.h"
#include "core/text/delimited_text.h"
#include "core/text/display_text.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "screens/trading/shell/main_form.h"

#include <QApplication>

namespace {

constexpr char MODULE_CODE[] = "VQ";
constexpr char SYSTEM_STATES[] = "VQSysSta";
constexpr char TRADE_STATES[] = "VQTradeSta";
constexpr int HOVER_DELAY_MS = 50;

/// The ST of this module's record in the host's list of markets, or empty.
QString OwnMarketState()
{
    for (const QString& record : SplitByChar(GetHostValue("Market.Sta"), RECORD_SEPARATOR)) {
        if (SameText(GetDelimitedValue("MID", record), MODULE_CODE))
            return GetDelimitedValue("ST", record);
    }
    return {};
}

QString DescribeMarketState(const QString& state)
{
    // The state must not be empty, which the caller checks. The first character picks the case,
    // while states outside A to C are looked up whole.
    switch (state.front().unicode()) {
    case u'A':
        return CodeText(SYSTEM_STATES, "1", "挂起");
    case u'B':
        return CodeText(SYSTEM_STATES, "2", "强行闭市");
    case u'C':
        return CodeText(SYSTEM_STATES, "3", "未交易");
    default:
        return CodeText(TRADE_STATES, state, "未知");
    }
}

/// Empty when the query fails.
QString QueryTradeSections()
{
    TQueryStringDataGeneral query;
    if (!query.Query("PL_VQ_TradeTime"))
        return {};
    QString sections;
    for (const FieldList& row : query.Rows()) {
        sections += Format("[%s]%s-%s ", row.Text("SECTNAME"), FormatTimeText(row.Text("STARTTIME")),
                           FormatTimeText(row.Text("ENDTIME")));
    }
    // Even without rows this holds the colon, so an empty result can only mean a failed query.
    return Format("%s%s:%s", GetSelfParams().Config.ModuleCaption, ReplaceWords("交易节"), sections);
}

/// No error may reach the host, so a text that cannot be made is empty.
template <typename Make>
QString GuardedText(Make make)
{
    QString text;
    Guarded([&] { text = make(); });
    return text;
}

} // namespace

TQuillonFrame::TQuillonFrame()
    : createdAt_(TickCount())
{
    GetScrollBarRes().LoadFromPath(GetModulePath() + "Resource/");
}

FormClass TQuillonFrame::GetMainFormClass()
{
    return [](QWidget* parent) {
        QWidget* form = nullptr;
        // The form stays null when making it fails.
        RunHandler([&] { form = FormClassOf<TfrmVQFormMain>(parent); });
        return form;
    };
}

void TQuillonFrame::NotifyLayoutChanged()
{
    TProcMessage::SendCode(MainFormWindow, TProcMessage::LAYOUT, NOTIFY_LAYOUT);
    TProcMessage::SendCode(OrderEntryWindow, TProcMessage::LAYOUT, NOTIFY_LAYOUT);
}

QString TQuillonFrame::GetMarketStatusText()
{
    return GuardedText([this] {
        // Without a state for this module, the last description found is given again.
        if (const QString state = OwnMarketState(); !state.isEmpty())
            marketStatus_ = DescribeMarketState(state);
        return marketStatus_;
    });
}

QString TQuillonFrame::GetTradeSectionText()
{
    return GuardedText([this] {
        if (!GetSelfParams().Config.SectionTimeVisible || !TParams::IsLoggedIn())
            return QString();
        // An empty text means not fetched yet or failed, so a failed query is tried again at the
        // next call, while a text once fetched is kept.
        if (tradeSections_.isEmpty())
            tradeSections_ = QueryTradeSections();
        return tradeSections_;
    });
}

QString TQuillonFrame::GetModuleCaption()
{
    return GuardedText([] { return GetSelfParams().Config.ModuleCaption; });
}

QString TQuillonFrame::GetModuleCode()
{
    return MODULE_CODE;
}

void TQuillonFrame::TrackMouseHover()
{
    if (TickCount() - createdAt_ < HOVER_DELAY_MS)
        return;

    // A press captures the mouse too, but `mouseGrabber` does not tell of that.
    QWidget* control = QApplication::widgetAt(QCursor::pos());
    const QWidget* capture = QWidget::mouseGrabber();
    // With no button down, the control under the mouse is remembered. Once one is pressed, that
    // control stands in for the capture, unless a widget has grabbed the mouse. Dragging from A to
    // B thus tells A of the leave but B of no enter.
    if (QApplication::mouseButtons() == Qt::NoButton)
        pressTarget_ = control;
    else if (!capture)
        capture = pressTarget_;
    hover_.MoveTo(control, capture);
}

TQuillonFrame& GetModuleFrame()
{
    // Made at the first call and kept beyond it, so that its address can be handed to the host.
    static TQuillonFrame frame;
    return frame;
}
