#pragma once

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

enum class DrawKind {
    SyLine,
    PloyLine,
    StickLine,
    DrawKLine,
    DrawIcon,
    DrawText,
    PartLine,
    ColorStick,
    VolStick,
    Twr,
    Btx
};

/// Something that a formula wants drawn.
struct DrawEntry {
    DrawKind kind;
    QStringList arguments;
    QString style; ///< Words between commas.

    bool operator==(const DrawEntry&) const = default;
};

/// A parameter that INPUT has declared.
struct InputParam {
    QString Name;
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    std::int64_t DefaultValue = 0;
    std::int64_t Value = 0;
};

enum class CandleStyle { Bar, Usa };

/// What a run leaves besides its series. Names and texts are in lower case.
struct FormulaOutput {
    QHash<QString, QString> Constants;
    std::vector<InputParam> InputParams;
    std::vector<DrawEntry> DrawList;
    QString TechName;
    QString TechTitle;
    std::optional<bool> DrawK; ///< Unset, only the main pane draws the price bars.
    CandleStyle KStyle = CandleStyle::Bar;
};
