#pragma once

#include "platform/data_set.h"

#include <QString>

class TWareClass;

/// A value of a quote record that layouts, sorts and rankings know by name.
struct WareProperty {
    static constexpr int NO_SLOT = -1;

    const char* name;
    int slot = NO_SLOT;
    Value (*getter)(const TWareClass&) = nullptr; ///< For a property without a slot.

    /// A `Currency` for a slot.
    Value Get(const TWareClass& ware) const;
};

/// Without regard to case; none for an unknown name.
const WareProperty* FindWareProperty(const QString& name);
