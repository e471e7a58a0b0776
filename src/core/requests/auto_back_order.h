#pragma once

#include "core/requests/data_base.h"
#include "core/requests/packet_codes.h"

/// Listens for pushed order reports. The owner window gets `WM_MODULE_NOTIFY` for each row, with the push code as p2
/// and the row as text; then `OrderEntryWindow` gets the code alone.
class TAutoBackOrder : public TTradeDataBase {
public:
    TAutoBackOrder();

    static QString GetCaption();

private:
    void AnswerArrived() override;
};
