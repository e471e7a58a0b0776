// The files that a trader can be handed or that an installation brings: settings, lists, dictionaries, layouts,
// guides, pictures and sounds.

#include "tests/fuzz/fuzz.h"

#include "core/dictionary/xml_base.h"
#include "core/host/module_files.h"
#include "core/session/resource_tables.h"
#include "core/settings/config.h"
#include "core/settings/config_ex.h"
#include "core/settings/logs_tactic.h"
#include "core/settings/order_tactics.h"
#include "core/settings/self_params.h"
#include "core/settings/shortcut_tactic.h"
#include "core/settings/sound_tactic.h"
#include "core/widgets/captions.h"
#include "fundrail/link/bank_ini.h"
#include "fundrail/link/bank_paras.h"
#include "fundrail/link/money_servers.h"
#include "fundrail/records/grid_layout.h"
#include "fundrail/records/grid_param.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/library.h"
#include "platform/media.h"
#include "platform/sound.h"
#include "platform/word_replacer.h"
#include "screens/framework/dialogs/message_form.h"
#include "screens/framework/grid/grid_filter.h"
#include "screens/framework/market/market_layout.h"
#include "screens/framework/navigation/guide_tree.h"
#include "screens/trading/delivery/detail_card.h"
#include "tests/core/support/session_test.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QIODevice>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

/// Every value of every section, as each kind of value.
void ReadEverything(const IniFile& file)
{
    for (const QString& section : file.Sections()) {
        for (const IniEntry& entry : file.ReadSection(section)) {
            file.ReadString(section, entry.key);
            file.ReadInteger(section, entry.key);
            file.ReadBool(section, entry.key);
        }
    }
}

void Write(const QString& path, const QByteArray& bytes)
{
    EnsureFolder(QFileInfo(path).path());
    if (!WriteFile(path, bytes))
        qFatal("Cannot write %s", qUtf8Printable(path));
}

/// The module's layers joined to the sandbox's host, as the library has them once it is loaded.
class FuzzedModule : public ModuleTest {};

} // namespace

// A case is an INI file, read as each of the files that are one: the module's settings, the tables' list, the word
// lists, the dictionary's overrides, the language files of forms and lists, and the bank's settings.
TEST_F(FuzzedModule, IniFiles)
{
    const QTemporaryDir folder;
    const QString bank = folder.filePath("Fundrail");
    // A form and a list whose texts the language files can change.
    QWidget form;
    form.setObjectName("frmTest");
    (new QLabel("商品", &form))->setObjectName("lblWare");
    (new QPushButton("确定", &form))->setObjectName("btnOk");
    QStandardItemModel columns(2, 3);
    QTreeView view;
    view.setObjectName("lvTest");
    view.setModel(&columns);
    Fuzz("ini_files", [&](const QByteArray& bytes) {
        for (const QString& file :
             {UserFile("Config.ini"), LibraryFile("Lang/Dicts.ini"), LibraryFile("Lang/WordList.ini"),
              LibraryFile("Lang/Form.ini"), LibraryFile("Lang/Views.ini"), folder.filePath("FileList.ini"),
              folder.filePath("WordList.ini"), folder.filePath("Bank.ini")})
            Write(file, bytes);
        ReadEverything(IniFile(folder.filePath("FileList.ini")));

        Restart();
        TSelfParams& settings = GetSelfParams();
        settings.Config.Load();
        settings.ConfigEx.Load();
        settings.PriceNumTactic.Load();
        settings.NumTactic.Load();
        settings.ShortcutTactic.Load();
        settings.SoundTactic.Load();
        settings.LogsTactic.Load();
        settings.DownOrderTactic.Load();
        settings.CustomOrderWareTactic.Load();
        settings.CustomWareHotKeyTactic.Load();
        settings.Message.GetText("m2129");

        LoadFormCaptions(&form, LibraryFile("Lang/Form.ini"));
        LoadListViewCaptions(&view);

        TDataResourceManager tables;
        tables.LoadFileList(folder.path());
        TWordReplaceClass words;
        words.AddFolder(folder.path());
        words.Replace("买入 卖出 交易商 VQ");

        const auto restore = qScopeGuard([module = ::LibraryFile()] { SetLibraryFile(module); });
        SetLibraryFile(bank);
        fundrail::TBankParas::Load();
        fundrail::TGridParam::Load();
        fundrail::ReadMoneyServers(0, fundrail::MoneyServerCount());
        fundrail::ReadSectionValues("Values");
    });
}

// A case is a grid layout of the bank's screens: the lines of a section of its settings.
TEST(Fuzzed, GridLayouts)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Bank.ini");
    Fuzz("grid_layouts", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        const IniFile file(path);
        for (const QString& section : file.Sections()) {
            for (const auto kind : {fundrail::LayoutKind::ByFieldName, fundrail::LayoutKind::ByTag}) {
                const fundrail::GridLayout layout = fundrail::ParseGridLayout(file.ReadSection(section), kind);
                int total = 0;
                for (const fundrail::GridColumn& column : layout.columns)
                    total += column.width;
                fundrail::SpaceColumnWidth(800, total);
            }
        }
    });
}

// A case is the dictionary file: its texts, grids, function codes and protocols.
TEST_F(FuzzedModule, Dictionary)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Quillon.dat");
    Fuzz("dictionary", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        Guarded(
            [&] {
                TDictionaries dictionaries(path);
                dictionaries.StringXML.ReadString("Message", "m2129");
                dictionaries.StringXML.ReadInteger("Conts", "MaxRow");
                dictionaries.GridXML.LoadColumns();
                for (const auto& grid : dictionaries.GridXML.Entries())
                    dictionaries.GridXML.FindGrid(grid.Code);
                dictionaries.FunctionCodeXML.FindCode("SimpleFrame", "TradeChgApply");
                for (const auto& protocol : dictionaries.ProtocolManager.Entries())
                    dictionaries.ProtocolManager.BuildRequestText(protocol.Code, FieldList::Parse("A=1|B=2"));
            },
            [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
    });
}

// A case is the quote grid's layout file.
TEST(Fuzzed, MarketLayout)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Market.xml");
    Fuzz("market_layout", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        Guarded(
            [&] {
                if (std::optional<MarketLayout> layout = ReadMarketLayout(path)) {
                    for (const TColDataRcd& column : layout->Columns)
                        column.FlashSlot();
                    WriteMarketLayout(path, *layout);
                    ReadMarketLayout(path);
                }
            },
            [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
    });
}

// A case is a saved grid filter.
TEST(Fuzzed, GridFilter)
{
    const std::vector<GridColumn> columns = {{.fieldName = "WAREID", .caption = "商品", .filterable = true},
                                             {.fieldName = "NUM", .caption = "数量", .type = FieldType::Integer}};
    Fuzz("grid_filter", [&](const QByteArray& bytes) {
        if (const std::optional<GridFilter> filter = LoadFilter(bytes)) {
            DescribeFilter(*filter, columns);
            CompileFilter(*filter, columns);
            EXPECT_EQ(LoadFilter(SaveFilter(*filter)), filter);
        }
    });
}

// A case is a guide file, with lines that include others; the same loader reads the message categories.
TEST_F(FuzzedModule, GuideFiles)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("GuideTree.Dat");
    GuideTree tree;
    tree.resize(200, 400);
    Fuzz("guide_files", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        TInitTreeView loader;
        loader.RightsKey = "1,2,3,GH";
        loader.LoadGuide(path);
        loader.BuildTree(&tree, "VQ");
        tree.grab();
        for (const QDate day : {QDate(), QDate(2024, 2, 29)})
            ParseMessages(FromCodePage(bytes), day);
    });
}

// A case is the picture strip of the guide tree.
TEST(Fuzzed, ClientIcon)
{
    GuideTree tree;
    tree.resize(200, 200);
    const std::vector<GuideNode> nodes = {
        {{.Caption = "行情", .NodeId = 1, .ImageIndex = 0, .SelectedIndex = 3}, {}},
        {{.Caption = "委托", .NodeId = 2, .ImageIndex = 1000, .SelectedIndex = -1}, {}}};
    Fuzz("client_icon", [&](const QByteArray& bytes) {
        tree.SetIcons(QImage::fromData(bytes));
        tree.Fill(nodes);
        tree.grab();
    });
}

// A case is a MIDI file, rendered for a few seconds of sound at most: a long one plays as it is rendered.
TEST(Fuzzed, MidiFiles)
{
    constexpr int SAMPLE_RATE = 22050;
    constexpr qint64 MOST_BYTES = qint64{SAMPLE_RATE} * 4 * 3;
    const QTemporaryDir folder;
    const QString path = folder.filePath("sound.mid");
    ASSERT_TRUE(Media());
    Fuzz("midi_files", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        QString error;
        const std::unique_ptr<QIODevice> rendering = Media()->RenderMidi(path, SAMPLE_RATE, &error);
        if (!rendering) {
            EXPECT_FALSE(error.isEmpty());
            return;
        }
        char samples[8192];
        for (qint64 read = 0; read < MOST_BYTES && !rendering->atEnd();) {
            const qint64 count = rendering->read(samples, sizeof samples);
            if (count <= 0)
                break;
            read += count;
        }
    });
}

// A case is a WAV file, as the sound of an event plays it: checked, and only then loaded by Qt. A file that the decoder
// neither takes nor refuses stays loading without a sound, as it does for the trader, until the next sound replaces it.
TEST(Fuzzed, WaveFiles)
{
    constexpr int MOST_LOADING_MS = 200;
    const QTemporaryDir folder;
    const QString path = folder.filePath("sound.wav");
    Fuzz("wave_files", [&](const QByteArray& bytes) {
        QBuffer checked;
        checked.setData(bytes);
        if (!checked.open(QIODevice::ReadOnly) || !IsWholeWaveFile(checked))
            return;
        ASSERT_TRUE(WriteFile(path, bytes));
        QSoundEffect effect;
        effect.setMuted(true);
        effect.setSource(QUrl::fromLocalFile(path));
        const QDeadlineTimer loading(MOST_LOADING_MS);
        while (effect.status() == QSoundEffect::Loading && !loading.hasExpired())
            QTest::qWait(1);
        if (effect.status() == QSoundEffect::Ready)
            effect.play();
    });
}

// A case is a description of a pick-up application's details or of its styles.
TEST_F(FuzzedModule, PickUpDescriptions)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("PickInfo.xml");
    const FieldList application = FieldList::Parse("PICKID=100|WAREID=TEA01|NUM=20|STATUS=A|EXPRESS_NO=SF1");
    const std::vector<FieldList> styles = {FieldList::Parse("STYLENAME=礼盒|NUM=2"), FieldList::Parse("NUM=x")};
    Fuzz("pick_up_descriptions", [&](const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path, bytes));
        Guarded(
            [&] {
                const TXMLBase description(path);
                DetailCard details;
                details.resize(300, 400);
                details.ShowApplication(description.Root(), application);
                details.grab();
                DetailCard kinds;
                kinds.ShowStyles(description.Root(), styles);
                kinds.grab();
            },
            [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
    });
}
