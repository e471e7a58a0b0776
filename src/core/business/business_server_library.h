#pragma once

// The business server's contract, spelled as the server spells it. The module calls only `IDataService`, which the
// host offers. On false, an operation's last text is the reason.

#include "hostapi/business_service.h"
#include "platform/currency.h"

namespace business {

inline constexpr char LIBRARY_NAME[] = "BusinessServerLibrary";
inline constexpr char DATA_SERVICE_NAME[] = "DataService";
inline constexpr char DATA_SERVICE_ID[] = "{648BFECD-7A29-44CC-A3F5-7DA8ED8DA66B}";

using TBillNoListArray = QStringList;

struct TClientLoginRcd {
    QString aUserID;
    QString aFirmID;
    QString aPassword;
    QString aClientVersion;
    QString aComputerName;
    QString aMACAddress;
};

struct TManagerLoginRcd {
    QString aUserID;
    QString aPassword;
};

struct TClientGPNewWareApplyRcd {
    QString FirmID;
    QString FirmName;
    QString LinkMan;
    QString LinkTel;
    QString WareName;
};

struct TClientJJNewWareApplyRcd {
    QString FirmID;
    QString FirmName;
    QString LinkMan;
    QString LinkTel;
    QString WareName;
};

class IClientLoginService {
public:
    static constexpr char NAME[] = "ClientLoginService";
    static constexpr char ID[] = "{A1F778E2-F6BC-4DFB-B842-479DFBB6C1F9}";

    virtual bool Login(const TClientLoginRcd& loginRcd, QString& rtnMsg) = 0;
    virtual bool ManagerLogin(const TManagerLoginRcd& loginRcd, QString& rtnMsg) = 0;

protected:
    virtual ~IClientLoginService() = default;
};

class IJQService {
public:
    static constexpr char NAME[] = "JQService";
    static constexpr char ID[] = "{2768AB98-4607-401D-9B2F-67ECEE020AEE}";

    virtual bool Select_CDApply(const TStringArray& billList, int& allNum, QString& rtnMsg) = 0;
    virtual bool Select_CDSetRPT(const TStringArray& billList, const QString& waterID, QString& rtnMsg) = 0;
    virtual bool UnSelect_CDSetRPT(const QString& waterID, QString& rtnMsg) = 0;
    virtual bool Select_DepotID(const QString& depotID, const QString& wareID, const QString& brandID,
                                QString& rtnMsg) = 0;
    virtual bool CDDM_Apply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool JCDM_Apply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool GetWareAndDepotInfo(TStringArray& wareList, TStringArray& depotList) = 0;
    virtual bool MsgAwakeConfirm(const TStringArray& seqIDList, QString& rtnMsg) = 0;
    virtual bool PayMent_Apply(const QString& wSetDate, const QString& wSetNo, const QString& tradetype,
                               QString& rtnMsg) = 0;
    virtual bool ConferSet_Apply(const QString& wSetDate, const QString& wSetNo, int xyNum, const QString& oppFirmID,
                                 const QString& memo, QString& rtnMsg) = 0;
    virtual bool Set_Affirm(const QString& setDate, const QString& setNo, const QString& confirmItem,
                            const QString& dissentContent, const QString& tradetype, Currency setNum,
                            QString& rtnMsg) = 0;
    virtual bool Invoic_Affirm(const QString& setDate, const QString& setNo, const QString& confirmItem,
                               double ssInvoceMoney, const QString& tradetype, QString& rtnMsg) = 0;

protected:
    virtual ~IJQService() = default;
};

class ICDService {
public:
    static constexpr char NAME[] = "CDService";
    static constexpr char ID[] = "{CE68E325-FE02-47F0-9C69-2D9DBFF68B09}";

    virtual bool CD_DepotEnrolApply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool CD_DepotEnrolLossApply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool CD_DepotEnrolMailApply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool CD_DeoptSplit(const QString& billID, double num, QString& rtnMsg) = 0;
    virtual bool CD_DeoptSplitUnit(const QString& billID, double num, QString& rtnMsg) = 0;
    virtual bool CD_ImpawnApply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool CD_DepotMerge(const TStringArray& billList, QString& rtnMsg) = 0;

protected:
    virtual ~ICDService() = default;
};

class IGPService {
public:
    static constexpr char NAME[] = "GPService";
    static constexpr char ID[] = "{060BBB02-EE27-4C9D-AD0A-0AE2E5EF3865}";

    virtual bool GP_NewWareApply(const QString& linkMan, const QString& linkTel, const QString& newWareName,
                                 QString& rtnMsg) = 0;
    virtual bool GP_CDGPApplyEx(const QString& waterID, const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool GP_CDJCGPEx(const QString& waterID, const QString& cancelnum, const TStringArray& billList,
                             QString& rtnMsg) = 0;
    virtual bool GP_CDGPApplyZD(const QString& waterID, const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool GP_CDJCGPZD(const QString& waterID, const QString& cancelnum, const TStringArray& billList,
                             QString& rtnMsg) = 0;
    virtual bool GP_CDGPApply(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool GP_CDJCGP(const TStringArray& billList, QString& rtnMsg) = 0;
    virtual bool GP_PayMent_Apply(const QString& setDate, const QString& setNo, const QString& wareID,
                                  const QString& tradetype, int setNum, double payMoney, QString& rtnMsg) = 0;
    virtual bool GP_Invoic_Affirm(const QString& setDate, const QString& setNo, const QString& wareID,
                                  const QString& confirmItem, double ysInvoceMoney, const QString& ssInvoceMoney,
                                  QString& rtnMsg) = 0;
    virtual bool GP_Set_Affirm(const QString& setDate, const QString& setNo, const QString& wareID,
                               const QString& confirmItem, const QString& dissentContent, QString& rtnMsg) = 0;

protected:
    virtual ~IGPService() = default;
};

class IJJService {
public:
    static constexpr char NAME[] = "JJService";
    static constexpr char ID[] = "{9CD2958F-296E-4076-BBD8-EFAFE653AABC}";

    virtual bool JJ_NewWareApply(const QString& linkMan, const QString& linkTel, const QString& newWareName,
                                 QString& rtnMsg) = 0;
    virtual bool JJ_ClientApply(const QString& regDate, const QString& sectType, const QString& grantor,
                                const QString& grantorTel, const QString& haveFlag, const QString& jjWareKindName,
                                int num, const QString& model, const QString& makeDate, const QString& makeArea,
                                const QString& factory, const QString& brand, const QString& hourse,
                                const QString& sDate, const QString& diffRange, const QString& memo,
                                const QString& attrib, QString& rtnMsg) = 0;
    virtual bool JJ_ClientApplyEx(const QString& regDate, const QString& sectType, const QString& grantor,
                                  const QString& grantorTel, const QString& haveFlag, const QString& jjWareKindName,
                                  int num, const QString& model, const QString& makeDate, const QString& makeArea,
                                  const QString& factory, const QString& brand, const QString& hourse,
                                  const QString& sDate, const QString& diffRange, const QString& memo, double openPrice,
                                  double udRange, double rtnPrice, double highPrice, double onceNum,
                                  const QString& overPriceFlag, const QString& attrib, QString& rtnMsg) = 0;
    virtual bool JJ_ConsignJD(const QString& reqDate, const QString& waterID, const TStringArray& billList,
                              const QString& paybillflag, QString& rtnMsg) = 0;
    virtual bool JJ_JJMenApply(const QString& wareID, const QString& sectType, const QString& grantor,
                               const QString& grantorTel, const QString& haveFlag, QString& rtnMsg) = 0;
    virtual bool JJ_ConferSet_Apply(const QString& setDate, const QString& setNo, const QString& wareID,
                                    const QString& confirmItem, double ysInvoceMoney, double ssInvoceMoney,
                                    QString& rtnMsg) = 0;
    virtual bool Set_Affirm(const QString& setDate, const QString& setNo, const QString& wareID,
                            const QString& confirmItem, const QString& dissentContent, QString& rtnMsg) = 0;

protected:
    virtual ~IJJService() = default;
};

class IFileService {
public:
    static constexpr char NAME[] = "FileService";
    static constexpr char ID[] = "{42228AB6-5834-4BAF-8BFF-6D731436FD9A}";

    virtual bool UpLoadFile(const QString& fileName, const QByteArray& fileStream) = 0;
    virtual bool DownLoadFile(const QString& fileName, QString& rtnStr, QByteArray& fileStream) = 0;
    virtual bool DownMinImage(const QString& fileName, int width, int height, QString& rtnStr,
                              QByteArray& fileStream) = 0;

protected:
    virtual ~IFileService() = default;
};

} // namespace business
