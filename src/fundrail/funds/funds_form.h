#pragma once

#include "fundrail/funds/funds_session.h"

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace fundrail {

class ExchangePage;
class FundsPage;
class HistoryPage;
class LogPage;
class TRedTabSet;
class TransferPage;

/// The window of a trader who has logged in: a page for each operation, over the grid of that page's records.
class TfrmFundrail : public TfrmNoneForm {
public:
    enum Page {
        TRANSFER,
        HISTORY,
        PASSWORD,
        SUPERVISED_BALANCE,
        CARD_BALANCE,
        EXCHANGE,
        MARKET_FUNDS,
        APPLICATION,
        WITHDRAWAL,
        PRINT_RECORDS,
        LOG,
    };

    TfrmFundrail(const QString& user, const QString& fundsPassword, const DataSet& loginBankData);
    ~TfrmFundrail() override;

protected:
    void FormShow() override;
    void HandleMessage(const WindowMessage& message) override;
    bool event(QEvent* event) override;

private:
    void BuildPages();
    void AddPage(const QString& name, const QString& caption, FundsPage* page);
    void BuildStatusBar();
    void SetupWindow();
    void ApplySwitches();
    void StartWithOnlyAccount();
    void PageControlChange();
    void FilterHistory();
    void ReReadBalances();
    void FormActivate();

    FundsSession session_;
    QTabWidget* pageControl_;
    QStackedWidget* grids_;
    TRedTabSet* filterTabs_;
    QLabel* tips_;

    std::vector<FundsPage*> pages_; ///< All but the log, by `Page`.
    TransferPage* transfer_ = nullptr;
    HistoryPage* history_ = nullptr;
    ExchangePage* exchange_ = nullptr;
    LogPage* log_ = nullptr;

    bool wasBlocked_ = false; ///< A box has been open over the window since it was last active.
};

} // namespace fundrail
