-- The simulated bank's signing tables, which any client may query. A statement ends with a semicolon at the end of a
-- line. In an address, {web} is the sandbox's web server.

CREATE TABLE T_BankInfo (BankID TEXT PRIMARY KEY, BankName TEXT, CompId TEXT, SubCompId TEXT, CheckInOut TEXT,
    CompBankAcctNo TEXT, CompBalaAcctNo TEXT);
INSERT INTO T_BankInfo VALUES
    ('001', '华岳银行', 'M001', '01', '1', '6200001999000001', '6200001999000002'),
    ('002', '江海银行', 'M001', '02', '1', '6200002999000001', '6200002999000002'),
    ('003', '云岭银行', 'M001', '03', '1', '6200003999000001', '6200003999000002'),
    ('999', '汇兑账户', 'M001', '99', '1', '6200999999000001', '6200999999000002');

-- Bank 003 signs on its own web site, and nobody can sign with 999.
CREATE TABLE T_PtlSend (BankID TEXT, PtlCode TEXT, IfSendToBank TEXT, NoSendRetState TEXT, ActUrl TEXT);
INSERT INTO T_PtlSend VALUES
    ('001', '50003', '0', '0', ''),
    ('001', '50005', '0', '0', ''),
    ('002', '50003', '0', '0', ''),
    ('003', '50003', '1', '0', '{web}BANK/003.html'),
    ('999', '50003', '1', '1', '');

-- The rules of bank 0 take back the marks of the bank chosen before, so it has one for every control named here.
-- A rule with RELFDNAME makes its control required while that field has the value RELCKVALUE.
CREATE TABLE T_PtlNeed (BANKID TEXT, ORDERNO INTEGER, FDNAME TEXT, CTLNAME TEXT, NEEDINPUT TEXT, RELFDNAME TEXT,
    RELCKVALUE TEXT, PTLCODE TEXT DEFAULT '10001', FDDEFAULT TEXT, ERRNO TEXT, ERRINFO TEXT, MEMO TEXT);
INSERT INTO T_PtlNeed (BANKID, ORDERNO, FDNAME, CTLNAME, NEEDINPUT, RELFDNAME, RELCKVALUE) VALUES
    ('001', 1, 'MoveTel', 'ed_MoveTel', '1', '', ''),
    ('001', 2, 'BankIDIn', 'edt_BankIDIn', '0', 'Sign', '1'),
    ('001', 3, 'RelBankID', 'ed_RelBankID', '0', 'Sign', '1'),
    ('002', 1, 'CustBankPass', 'ed_PassWord', '1', '', ''),
    ('002', 2, 'Province', 'edt_Province', '1', '', ''),
    ('002', 3, 'City', 'edt_City', '1', '', ''),
    ('002', 4, 'BankSubId', 'lb_BankSubId', '1', '', ''),
    ('002', 5, 'RelName', 'ed_RelName', '1', '', '');
INSERT INTO T_PtlNeed (BANKID, ORDERNO, FDNAME, CTLNAME, NEEDINPUT, RELFDNAME, RELCKVALUE)
    SELECT '0', MIN(rowid), FDNAME, CTLNAME, '0', '', '' FROM T_PtlNeed GROUP BY CTLNAME;

CREATE TABLE V_Firms (FIRMID TEXT PRIMARY KEY, FULLNAME TEXT, ADDRESS TEXT, CONNPHONE TEXT, ZIPCODE TEXT, FAX TEXT,
    EMAIL TEXT, RMBBANKNAME TEXT, RMBBANKNO TEXT, KIND TEXT, TELNO TEXT, REGCAPITAL INTEGER, CONNPERSON TEXT,
    CARDNO TEXT, Custopentype TEXT, Cardidtype TEXT, Cardid TEXT);
INSERT INTO V_Firms VALUES
    ('500001', '西湖茶行有限公司', '杭州市示例路1号', '057100000001', '310000', '057100000002', 'trader@example.com',
     '江海银行杭州分行', '6200002000500001', '1', '13000000001', 5000000, '张三', '000000198001010001', '1', '9',
     '000000000500001');

CREATE TABLE T_City (CityCode TEXT PRIMARY KEY, CityName TEXT, ProvinceCode TEXT AS (substr(CityCode, 1, 2) || '0000'));
INSERT INTO T_City VALUES
    ('110100', '北京市'), ('310100', '上海市'), ('320100', '南京市'), ('320200', '无锡市'), ('320500', '苏州市'),
    ('330100', '杭州市'), ('330200', '宁波市'), ('330300', '温州市'), ('370100', '济南市'), ('370200', '青岛市'),
    ('440100', '广州市'), ('440300', '深圳市'), ('510100', '成都市');

CREATE TABLE T_RelBankInfo (bankid TEXT, RelBankID TEXT PRIMARY KEY, RelBankName TEXT);
INSERT INTO T_RelBankInfo VALUES
    ('001', '901100000011', '华岳银行北京分行'),
    ('001', '901290000027', '华岳银行上海分行'),
    ('002', '902331000015', '江海银行杭州分行'),
    ('002', '902332000023', '江海银行宁波分行'),
    ('002', '902581000031', '江海银行广州分行'),
    ('003', '903651000018', '云岭银行成都分行');

CREATE TABLE sysRepositoryManager (PROID TEXT, CodeID TEXT, DBID TEXT, sqlString TEXT, Sizeable INTEGER, Width INTEGER,
    ShowHeader INTEGER, KeyFieldNames TEXT, ListFieldNames TEXT, ListFieldIndex INTEGER, DisplayFieldIndex INTEGER,
    ListFieldCN TEXT, ListFieldWidth TEXT, RType INTEGER);
INSERT INTO sysRepositoryManager VALUES
    ('BK', 'RelBankID', '', 'SELECT bankid, RelBankID, RelBankName FROM T_RelBankInfo ORDER BY RelBankID', 1, 300, 1,
     'RelBankID', 'RelBankID;RelBankName', 0, 0, '行号;名称', '100;170', 1);
