#pragma once

#include <optional>

/// What a piece of market data holds. Other numbers are ignored.
enum class DataKind {
    WareInfo = 1,
    Snapshot = 3,
    DayK = 4,
    Min1 = 5,
    HisMin1 = 6,
    ContDtlFull = 7,
    Trend = 8,
    Unused = 9,
    NewDay = 10,
    BlockDate = 11,
    WareIndex = 12,
    Category = 13,
    ContDtlPart = 14,
    Cqcx = 15,
};

/// The kind of data that the market server pushes under `code`; none for a code that carries no market data.
constexpr std::optional<DataKind> DataKindOfPush(int code)
{
    constexpr struct {
        int code;
        DataKind kind;
    } PUSHES[] = {
        {0xF014, DataKind::WareIndex}, {0xF016, DataKind::WareInfo},    {0xF050, DataKind::NewDay},
        {0xF100, DataKind::Snapshot},  {0xF110, DataKind::ContDtlPart}, {0xF112, DataKind::ContDtlFull},
        {0xF120, DataKind::Trend},     {0xF121, DataKind::Unused},      {0xF130, DataKind::Min1},
        {0xF131, DataKind::HisMin1},   {0xF140, DataKind::DayK},
    };
    for (const auto& push : PUSHES) {
        if (push.code == code)
            return push.kind;
    }
    return std::nullopt;
}
