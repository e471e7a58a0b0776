#pragma once

// What one cell of the quote grid shows.

#include <QColor>
#include <QString>

#include <optional>

class TWareClass;
struct TColDataRcd;

/// The pace at which flashing columns are repainted, and at which a flash fades.
inline constexpr int FLASH_STEP_MS = 280;

QString QuoteText(const TColDataRcd& column, const TWareClass& ware);
QColor QuoteColor(const TColDataRcd& column, const TWareClass& ware);

/// The background of a cell whose value changed `age` milliseconds ago; none once the flash is over.
std::optional<QColor> FlashColor(int changeMode, std::int64_t age);
/// For how many milliseconds after a change its column is repainted.
int FlashRepaintTime(int changeMode);
