#pragma once

#include "screens/framework/base/form_base.h"

class IniFile;
class PageControl;
class QTreeWidget;
class TQ7BitBtn;
class TWareClass;
struct CqcxRecord;

/// The pieces of an ex-rights record's text, each named as its key in the language file.
struct CqcxFormats {
    void Load(const IniFile& language);
    QString TextOf(const CqcxRecord& record) const;

    QString cqcx_Num = "(每%d股";
    QString cqcx_NumPrice = " 配%d股,价格%s元/股";
    QString cqcx_NumSend = " 送%d股";
    QString cqcx_Dividend = " 红利%s元";
};

/// A ware's ex-rights records, newest first.
class TFrmCqcxInfo : public TfrmBase {
    Q_OBJECT

public:
    TFrmCqcxInfo();

    void ShowWare(const TWareClass& ware);

protected:
    void InitForm() override;

private:
    PageControl* const pgc1;
    QTreeWidget* const lv1;
    TQ7BitBtn* const btn1;
    CqcxFormats formats_;
};

/// Without a ware the list is empty.
void ShowCqcxInfo(const TWareClass* ware);
