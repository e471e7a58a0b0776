#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <dlfcn.h>

bool IsCapsLockOn()
{
    // Qt has no such query. Where it runs on X11 it has loaded Xlib, which nothing here needs to be linked with.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    void* xlib = x11 && x11->display() ? dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (!xlib)
        return false;
    const auto release = qScopeGuard([xlib] { dlclose(xlib); });

    constexpr unsigned CORE_KEYBOARD = 0x100;
    constexpr unsigned CAPS_LOCK = 1;
    using GetIndicatorState = int(Display*, unsigned device, unsigned* state);
    auto* getState = reinterpret_cast<GetIndicatorState*>(dlsym(xlib, "XkbGetIndicatorState"));
    unsigned state = 0;
    return getState && getState(x11->display(), CORE_KEYBOARD, &state) == 0 && (state & CAPS_LOCK);
}
