/*
 * Swaps the screens of one panel. A class name is looked up in the registry; a frame already of
 * that class is reloaded, and another is freed and replaced by one that is opened, reloaded and
 * aligned.
 */
#include "screens/framework/base/frame_builder.h"

#include "core/params/params.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

TFrameBuilder::TFrameBuilder(QWidget* panel)
    : panel_(panel)
{
}

TFrameBuilder::~TFrameBuilder()
{
    FreeFrame();
}

void TFrameBuilder::Build(const QString& className, int param)
{
    // A frame whose set-up failed is dropped first, so asking for its class again builds it afresh
    // and does not reload it.
    if (!setUp_)
        FreeFrame();
    const FrameClass wanted = FindFrameClass(className);
    if (!wanted)
        throw Error(Format("没有配置活动的Frame [%s]...", className));
    if (frame_ && wanted == frameClass_)
        return frame_->ReloadFrame(param);

    FreeFrame();
    frameClass_ = wanted;
    // A screen's set-up may choose another screen, or end the session and this builder with it.
    const QPointer frame = frame_ = wanted();
    frame->Open(panel_, param);
    // Tests the local pointer before any member is touched, because the builder itself may be gone
    // by now.
    if (!frame || !frame->FrameWindow())
        return;
    setUp_ = true;
    frame->ReloadFrame(param);
    frame->AlignFrame();
}

void TFrameBuilder::FreeFrame()
{
    setUp_ = false;
    FreeAndClear(frame_);
}

void TFrameDirector::Construct(const QString& className, int param)
{
    if (IsBlank(className))
        return;
    Guarded([&] { builder_.Build(className, param); },
            [](const QString& reason) { TLogsClass::WriteDailyError("TFrameDirector.Construct->" + reason); });
}
