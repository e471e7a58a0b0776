#pragma once

#include "core/dictionary/string_xml.h"
#include "platform/data_set.h"

#include <QSet>

/// The members are the attributes of a column's element.
struct TGridColumn {
    QString AEntityID;
    QString TableName;
    QString FieldName;
    QString FieldDesc;
    QString DataField;
    bool Visible = false;
    bool SysVisible = false;
    int ColIndex = 0;
    int ColWidth = 80;
    ::FieldType FieldType = ::FieldType::String;
    int FieldSize = 30;
    int Alignment = 2;
    int CalcType = 0;
    QString DisplayFormat;
    QString DictCode;
    QString ColFont;
    int ColKind = 0;
    QString ColButtonBMP;
    bool ColFilter = false;
    QString ColColor;
    pugi::xml_node Node;
};

using TGridInfo = TEntryInfo<TGridColumn>;

/// The grid descriptions of the section "Grid". A grid's columns are read from its element when it is first found,
/// since a session shows few of the grids.
class TGridXML : public TXMLManager<TGridColumn> {
public:
    /// Makes the folder "XMLS" beside the library, as `MakeFolder` does.
    explicit TGridXML(const QString& fileName);

    /// The folder "XMLS" beside the library, which holds the descriptions that some screens show.
    static void MakeFolder();

    const TGridInfo* FindGrid(const QString& code);

    /// Reads the grid's columns from its element again; those of all grids for none.
    void LoadColumns(const TGridInfo* grid = nullptr);

    /// The code tables that a column's `DictCode` names, from the dictionary beside the library.
    const TStringXML& Strings() const { return strings_; }

private:
    void ReadColumns(TGridInfo& grid);

    TStringXML strings_;
    QSet<const TGridInfo*> read_;
};
