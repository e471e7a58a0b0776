#pragma once

#include "fundrail/link/reply.h"

#include <array>

namespace fundrail {

/// The settings of one request: what "Bank.ini" said when it was created, and what its window has filled in.
struct TBankParas {
    static constexpr int DEFAULT_PORT = 12345;
    static constexpr int DEFAULT_TIME_OUT = 5000;
    static constexpr int DEFAULT_READ_TIME_OUT = 30'000;

    /// Also creates the logs folder.
    static TBankParas Load();

    QString host;
    int port = DEFAULT_PORT;
    // In milliseconds, and never without a limit: a setting that is not above 0 gives the default.
    int timeOut = DEFAULT_TIME_OUT;          ///< For connecting, proxy included.
    int readTimeOut = DEFAULT_READ_TIME_OUT; ///< For sending a request and receiving the whole of its reply.
    QString user;
    QString password;
    bool netBank = false;
    bool connectStyle = false; ///< The link stays open between requests.
    QString loadBankTypeItem;
    int selfSign = 0;
    std::array<QString, 18> optionKind; ///< The requests' display names.
    FieldLists fieldLists;
};

} // namespace fundrail
