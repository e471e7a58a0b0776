/*
 * Prepares the session that list tests start from. The constructor merges extra entries into the
 * dictionary file, restarts and opens the "Stock" list; AddStock then fills whichever list is
 * open. The merged file has to be saved before Restart, so that the restarted session finds the
 * added entries.
 */
#include "tests/screens/framework/list_test.h"

#include "core/settings/self_params.h"
#include "platform/xml.h"

namespace {

// Matches entries by section name and Code. A known entry keeps its own children and gets the
// added ones behind them; an unknown one is copied whole. A section that the target lacks is a
// null node, on which append_copy does nothing, so its entries are left out.
void MergeDictionary(pugi::xml_node target, pugi::xml_node additions)
{
    for (const pugi::xml_node section : additions.children()) {
        for (const pugi::xml_node entry : section.children()) {
            pugi::xml_node targetSection = target.child(section.name());
            pugi::xml_node known = targetSection.find_child_by_attribute("Code", entry.attribute("Code").value());
            if (!known) {
                targetSection.append_copy(entry);
                continue;
            }
            for (const pugi::xml_node item : entry.children())
                known.append_copy(item);
        }
    }
}

} // namespace

ListTest::ListTest()
{
    const QString file = GetSelfParams().Paths.GetDictFile();
    pugi::xml_document dictionary;
    pugi::xml_document additions;
    EXPECT_TRUE(LoadXml(file, dictionary));
    EXPECT_TRUE(LoadXml(SourceFile("tests/screens/framework/fixtures/dictionary.xml"), additions));
    MergeDictionary(dictionary.document_element(), additions.document_element());
    EXPECT_TRUE(SaveXml(file, dictionary));
    Restart();
    OpenList("Stock");
}

void ListTest::OpenList(const QString& functionCode)
{
    list = Open<TTZPFrameThisQueryBase>();
    list->SetFunctionCode(functionCode);
    QCoreApplication::processEvents();
}

void ListTest::AddStock()
{
    for (const char* row :
         {"ID=A1|NAME=龙井|BUYORSAL=B|PRICE=10.5|NUM=9|DONE=40|STAR=1",
          "ID=A2|NAME=白茶|BUYORSAL=S|PRICE=0|NUM=100|DONE=100",
          "ID=B1|NAME=<普&洱>|BUYORSAL=S|PRICE=7.25|NUM=20|DONE=5", "ID=B2|NAME=龙井|BUYORSAL=P|PRICE=2.25|NUM=-3"})
        list->AddRow(Row(row));
}
