/*
 * Checks the formula compiler from both ends. Translate is called directly to see the program text
 * it emits, and the fixture's pane shows what a refused formula leaves behind. Program lines come
 * out in upper case with one operation each, and later lines read temporaries defined by earlier
 * ones, so their order matters.
 */
#include "tests/market/formula/formula_fixture.h"

#include "market/formula/compiler.h"
#include "platform/error.h"

TEST(Compiler, FlattensStatementsToOneOperationEach)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"ma5 : MA(close, 5), colorred, LineThick2;", {"MA5:MA(CLOSE,5),COLORRED,LINETHICK2"}},
        {"A:=B+C*D-E", {"@_0_0:=C*D", "@_0_1:=B+@_0_0", "A:=@_0_1-E"}},
        {"X:=A|B&C|D", {"@_0_0:=A|B", "@_0_1:=C|D", "X:=@_0_0&@_0_1"}},
        {"X=A>=B and C<=D", {"@_0_0:=C<=D", "@_0_1:=A>=B", "X=@_0_1&@_0_0"}},
        {"MACD:=2*(DIFF-DEA), COLORSTICK;", {"@_0_0:=DIFF-DEA", "MACD:=2*@_0_0,COLORSTICK"}},
        {"IF(A=B,1,0)", {"L_0_0:=A=B", "IF(L_0_0,1,0)"}},
        {"* note\n\n# note\nA:=C; B:=(O+C)/2;", {"A:=C", "@_3_1:=O+C", "B:=@_3_1/2"}},
        {"X:=V*-1", {"X:=V*-1"}},
        {"X:=-C*2", {"X:=-C*2"}},
        {"X:=-1+A+B", {"@_0_0:=-1+A", "X:=@_0_0+B"}},
        {"X:=MA(-1*C,5)", {"@_0_0:=-1*C", "X:=MA(@_0_0,5)"}},
        {"X:=IF(A,-1,-2)", {"X:=IF(A,-1,-2)"}},
        {"X:=MAX(-1,A+B)", {"@_0_0:=A+B", "X:=MAX(-1,@_0_0)"}},
        {"X:((A+B))", {"@_0_0:=A+B", "X:@_0_0"}},
        {"DRAWTEXT(A>B,L,'Buy: (a-b); now')", {"L_0_0:=A>B", "DRAWTEXT(L_0_0,L,'Buy: (a-b); now')"}},
    };
    for (const auto& [formula, program] : cases)
        EXPECT_EQ(Translate(formula), program) << formula;
}

TEST(Compiler, ReusesALineOnlyWhileItStillHoldsThatValue)
{
    // The last program line shows the choice. R:=A*2 reads A again, whereas @_0_2, numbered after
    // A:=C-O and A:=H, means that C-O is computed anew.
    const std::pair<const char*, const char*> cases[] = {
        {"A:=C-O; R:=(C-O)*2", "R:=A*2"},
        {"A:=(C-O)*3; R:=(C-O)*2", "R:=@_0_0*2"},
        {"A:=C-OPEN; R:=(C-O)*2", "R:=@_0_1*2"},        // only its beginning is the same
        {"A:=C-O; A:=H; R:=(C-O)*2", "R:=@_0_2*2"},     // the name is assigned again
        {"A:=C-O; CLOSE:=H; R:=(C-O)*2", "R:=@_0_2*2"}, // an operand is, under its other name
        {"A:=MA(A,2); R:=MA(A,2)*2", "R:=@_0_1*2"},     // the line changes its own operand
        {"A:=(H+C*O)/2; R:=(C*O)*2", "R:=@_0_3*2"},     // the outer temporary took the inner one's name
        {"(C):=C; R:=(C)*2", "R:=@_0_1*2"},             // the name is no operand
    };
    for (const auto& [formula, lastLine] : cases)
        EXPECT_EQ(Translate(formula).constLast(), lastLine) << formula;
}

TEST_F(FormulaTest, AFaultyFormulaNamesItsLineAndKeepsTheOldProgram)
{
    Feed("close", "1 2");
    Run("R:C*2");
    const std::pair<const char*, const char*> cases[] = {
        {"A:=1;\n\nB:=MA(C,5;", "第 3 行:括号不配匹"},
        {"B:=)C(", "第 1 行:括号不配匹"},
        {"# note\nB:=FOO(C)+1", "第2行 函数:FOO 尚不支持!"},
        {"B:=CLOSE(C+1)", "第1行 函数:CLOSE 尚不支持!"},
        {"B:=C+O+", "第 1 行:运算符不配匹!"},
        {"B:=*C*O*", "第 1 行:运算符不配匹!"},
        {"", "程序长度不能为空!"},
    };
    for (const auto& [formula, text] : cases) {
        EXPECT_FALSE(pane.Compile(formula));
        EXPECT_EQ(pane.ErrorText(), text);
    }
    // Notes alone count as compiled, yet program and result stay and a message is queued. The
    // refusals above only set ErrorText, hence one message in all.
    EXPECT_TRUE(pane.Compile("# nothing but a note"));
    EXPECT_EQ(pane.Program(), QStringList{"R:C*2"});
    EXPECT_EQ(Result(), Numbers("2 4"));
    EXPECT_EQ(pane.TakeMessages(), QStringList{"程序长度不能为空!"});
}

TEST(FunctionTable, HoldsEachNameOnce)
{
    // Registering or removing a function changes this count.
    EXPECT_EQ(FunctionTable().Count(), 113);
    TTechFuncList table = FunctionTable();
    EXPECT_THROW(table.Register("MA", nullptr), Error);
    EXPECT_NE(table.Find("Ma"), nullptr);
}
