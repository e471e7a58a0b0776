#pragma once

#include "platform/data_set.h"

/// The forms in which goods are to be delivered, such as two gift boxes and a case.
struct Specification {
    QString valueText; ///< For each style its id, 0x02, its count and 0x03, but for the last.
    QString displayText;
    Currency quantity;

    bool operator==(const Specification&) const = default;
};

/// The ware's records of the table of styles.
std::vector<Record> StylesOfWare(const DataSet& styles, const QString& wareId);

/// From the counts (NUM2) that were entered for the ware, each worth its conversion factor (NUM).
Specification CountedSpecification(const DataSet& styles, const QString& wareId);

/// From the specification page's answer, "SPEC=...&NUM=...". Its count is the quantity, without a factor.
Specification ParseSpecificationAnswer(const QString& answer);
