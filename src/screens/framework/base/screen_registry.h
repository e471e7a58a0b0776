#pragma once

// The screens that a guide file can name.

#include "screens/framework/base/frame_base.h"

/// Makes a frame that is not set up yet.
using FrameClass = TFrameBase* (*)();

/// The first registration of a name stays.
void RegisterClassOnce(const QString& className, FrameClass frameClass);

/// Without regard to case; none for an unknown name.
FrameClass FindFrameClass(const QString& className);

/// Registers each screen under its class name.
template <std::derived_from<TFrameBase>... Frames>
void RegisterClassesOnce()
{
    static_assert((std::is_same_v<decltype(&Frames::metaObject), const QMetaObject* (Frames::*)() const> && ...),
                  "A screen needs Q_OBJECT to have a class name of its own");
    (RegisterClassOnce(Frames::staticMetaObject.className(), []() -> TFrameBase* { return DesignFrame<Frames>({}); }),
     ...);
}
