#pragma once

#include "screens/framework/query/today_query_frame.h"
#include "tests/screens/support/screen_test.h"

/// A session whose dictionary also has the entries of fixtures/dictionary.xml, with the list "Stock" open.
class ListTest : public ScreenTest {
public:
    ListTest();

    /// A row text from items that "|" separates.
    static QString Row(QString items) { return items.replace(u'|', FIELD_SEPARATOR); }

    /// Replaces the list by a new one of that function code.
    void OpenList(const QString& functionCode);
    void AddStock();

    GridDriver Grid() const { return GridDriver(list); }
    GridModel& Model() const { return list->cxGridDBTableView->Model(); }

    TTZPFrameThisQueryBase* list = nullptr;
};
