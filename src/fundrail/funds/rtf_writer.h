#pragma once

#include <QByteArray>

class QTextDocument;

namespace fundrail {

/// The document's paragraphs with their alignment and bullets, and its text with font, size, style and colour.
QByteArray ToRtf(const QTextDocument& document);

} // namespace fundrail
