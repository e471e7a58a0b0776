#pragma once

#include "core/text/field_list.h"
#include "platform/xml.h"

#include <QScrollArea>

class TQ7LabelGrid;

/// A column of cells that "row" elements describe, each overlapping the frame of the one above.
class DetailCard : public QScrollArea {
    Q_OBJECT

public:
    explicit DetailCard(QWidget* parent = nullptr);

    /// A cell for each row of the description that applies to the application.
    void ShowApplication(pugi::xml_node root, const FieldList& application);

    /// A cell for each record of STYLENAME and NUM. The description's root gives their look.
    void ShowStyles(pugi::xml_node root, const std::vector<FieldList>& styles);

signals:
    void OnButtonClick(int tag, TQ7LabelGrid* cell);

private:
    TQ7LabelGrid* AddCell(pugi::xml_node row, const QString& value);
    void AddButton(pugi::xml_node row, TQ7LabelGrid* cell);

    int nextTop_ = 0;
};
