#include "screens/framework/base/frame_base.h"

#include "controls/buttons/button.h"
#include "controls/input/handlers.h"
#include "core/host/module_files.h"
#include "core/params/words.h"
#include "core/widgets/captions.h"
#include "core/widgets/control_utilities.h"
#include "platform/font.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int BOX_POLL_MS = 100;

/// Each with the step by which it moves the focus.
constexpr std::pair<Qt::Key, int> NAVIGATION_KEYS[] = {
    {Qt::Key_Tab, +1}, {Qt::Key_Return, +1}, {Qt::Key_Right, +1}, {Qt::Key_Left, -1}};

/// A handle that can end before its frame does.
class FrameHandle : public QObject {
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent* event) override { parent()->event(event); }
};

/// Qt would delete the frame inside the event loop of an open box, under the handler that opened it.
void DeleteWhenNoBoxIsOpen(QWidget* frame)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        QTimer::singleShot(BOX_POLL_MS, frame, [frame] { DeleteWhenNoBoxIsOpen(frame); });
    else
        frame->deleteLater();
}

QWidget* FrameOf(QWidget* control)
{
    while (control && !qobject_cast<TFrameBase*>(control))
        control = control->parentWidget();
    return control;
}

void SelectNextControl(QWidget* from, int step)
{
    const auto advance = [step](QWidget* widget) {
        return step > 0 ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* next = advance(from); next != from; next = advance(next)) {
        if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && next->isEnabled()
            && next->window() == from->window() && next->isVisibleTo(next->window()))
            return next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

} // namespace

TFrameBase::TFrameBase()
    : window_(new FrameHandle(this))
{
    setFont(MakeFont());
}

void TFrameBase::ShowFrame()
{
    if (std::exchange(initialized_, true))
        return;
    // Without a parent the frame would open as a window of its own.
    const auto showAnyway = qScopeGuard([this] {
        if (parentWidget() && !finished_)
            show();
    });
    InitFrame();
}

void TFrameBase::Open(QWidget* owner, int param)
{
    if (owner)
        Fill(owner, this);
    SetFrameParam(param);
    ShowFrame();
}

void TFrameBase::ReloadFrame(int param)
{
    if (param != 0)
        SetFrameParam(param);
    RefreshFrame();
}

void TFrameBase::NavigateByKey(QWidget* form, KeyStroke& key)
{
    const auto known = std::find_if(std::begin(NAVIGATION_KEYS), std::end(NAVIGATION_KEYS),
                                    [&](const auto& candidate) { return candidate.first == key.key; });
    QWidget* focused = form->focusWidget();
    if (known == std::end(NAVIGATION_KEYS) || !isAncestorOf(focused))
        return;

    const auto runHandlers = [&](QWidget* control, int&) {
        const QPointer events = EventsOf(control);
        RunHandler([&] { events->onKeyDown.Run(key); });
        if (events && key.key != 0)
            RunHandler([&] { events->onKeyUp.Run(key); });
    };
    const auto returnClicks = [](const QAbstractButton* button) { return qobject_cast<const TQ7BitBtn*>(button); };
    const bool clicked = DispatchKeyToActiveControl(FrameOf(focused), key.key, form, {runHandlers, returnClicks});
    if (!clicked && key.key != 0 && form->focusWidget())
        SelectNextControl(form->focusWidget(), known->second);
    key.Swallow();
}

void TFrameBase::SetFrameCaption(const QString& text)
{
    caption_ = ReplaceWords(text);
}

void TFrameBase::InitFrame()
{
    TranslateTexts();
}

void TFrameBase::TranslateTexts()
{
    LoadLanguageTexts();
    TranslateCaptions(this, ReplaceWords);
}

void TFrameBase::LoadLanguageTexts()
{
    LoadFormCaptions(this, GetModulePath() + "Lang\\Frame.ini");
}

void TFrameBase::Finish()
{
    if (std::exchange(finished_, true))
        return;
    if (initialized_)
        RunHandler([this] { DoneFrame(); });
    delete window_;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    // A frame's clean-up may delete frames that are still to be visited.
    const QList<TFrameBase*> inside = findChildren<TFrameBase*>();
    for (const QPointer<TFrameBase>& frame : QList<QPointer<TFrameBase>>(inside.begin(), inside.end())) {
        if (frame)
            frame->Finish();
    }
}

void TFrameBase::customEvent(QEvent* event)
{
    if (WindowMessage* message = MessageEvent::From(event); message && !finished_)
        RunHandler([&] { HandleMessage(*message); });
}

void FreeFrame(TFrameBase* frame)
{
    if (!frame || frame->finished_)
        return;
    frame->hide();
    frame->Finish();
    DeleteWhenNoBoxIsOpen(frame);
}
