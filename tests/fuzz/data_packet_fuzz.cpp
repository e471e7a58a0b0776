/*
 * Parses a case as a data packet and, when it parses, builds its code table and, if it has a
 * current record, a repository item from it; a refusal must come with a reason.
 */
#include "tests/fuzz/fuzz.h"

#include "fundrail/signing/code_tables.h"
#include "fundrail/signing/data_packet.h"
#include "fundrail/signing/repository_manager.h"
#include "platform/error.h"

using namespace fundrail;

TEST(Fuzzed, DataPacket)
{
    Fuzz("data_packet", [](const QByteArray& bytes) {
        Guarded(
            [&] {
                const DataSet set = ParseDataPacket(bytes);
                EXPECT_EQ(CodeTableOf(set).size(), set.RowCount());
                if (const auto definition = set.Current())
                    MakeRepositoryItem(*definition, set);
            },
            [](const QString& reason) { EXPECT_FALSE(reason.isEmpty()); });
    });
}
