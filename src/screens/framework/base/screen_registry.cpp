/*
 * Keeps a map from upper-cased class names to the functions that make their frames.
 */
#include "screens/framework/base/screen_registry.h"

#include "platform/text.h"

#include <map>

namespace {

std::map<QString, FrameClass>& Registry()
{
    // Made on first use, so a registration during static initialisation finds it ready.
    static std::map<QString, FrameClass> classes;
    return classes;
}

} // namespace

void RegisterClassOnce(const QString& className, FrameClass frameClass)
{
    Registry().emplace(UpperCase(className), frameClass);
}

FrameClass FindFrameClass(const QString& className)
{
    const auto found = Registry().find(UpperCase(Trim(className)));
    return found == Registry().end() ? nullptr : found->second;
}
