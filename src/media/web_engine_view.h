#pragma once

#include "platform/media.h"

/// A view of Qt's web engine, as the platform's `WebView` uses it.
std::unique_ptr<WebEngineView> MakeWebEngineView(QWidget& parent, const QStringList& interceptedSchemes,
                                                 WebEngineEvents events);
