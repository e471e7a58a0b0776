/*
 * Breaks a formula into a list of small steps to be carried out from top to bottom. Each statement
 * is normalized, its parentheses are replaced from the inside out by named temporaries, and what
 * remains is split into single operations by precedence. The steps are appended to program_, and
 * FindTemp looks back through it to reuse a result. Unmatched parentheses or operators end the
 * translation with an Error that names the line.
 */
#include "market/formula/compiler.h"

#include "market/formula/formula_text.h"
#include "market/formula/function_table.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int MAX_STATEMENTS_A_LINE = 100;
constexpr int ONE_OPERATION = 3; // tokens

// The blank or parenthesis next to a word is part of its pattern, so an "and" within a longer name
// stays. The words must therefore be replaced before the blanks go.
constexpr std::pair<const char*, const char*> OPERATOR_WORDS[] = {{")and ", ")&"}, {")and( ", ")&("}, {" and ", "&"},
                                                                  {")or ", ")|"},  {")or(", ")|("},   {" or ", "|"}};

/// From the tightest. The operators of one row go from left to right.
constexpr const char* PRECEDENCE[][2] = {{"*", "/"}, {"+", "-"}, {"^"}, {"<"}, {"<="},
                                         {">="},     {">"},      {"="}, {"|"}, {"&"}};

/// The line without blanks and in upper case, quoted parts aside.
QString Normalize(QString line)
{
    for (const auto& [word, sign] : OPERATOR_WORDS)
        line = ReplaceText(line, word, sign);
    // The mask is read with the indexes of the line, so both must keep the same length. Where they
    // differ the character is quoted, and it keeps its case.
    const QString masked = MaskQuoted(line);
    const QString upper = UpperCase(line);
    QString result;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (masked[i] > u' ')
            result += masked[i] == line[i] ? upper[i] : line[i];
    }
    return result;
}

QStringList Tokenize(const QString& expression)
{
    const QString masked = MaskQuoted(expression);
    QStringList tokens;
    bool inOperand = false;
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = masked[i];
        // A minus where an operand is due is a sign: A>=-3 gives A, >= and -3, the = being joined
        // to the > before it.
        const bool isSign = c == u'-' && !inOperand;
        const bool isOperand = !IsOperator(c) || isSign;
        const bool endsComparison = c == u'=' && !tokens.isEmpty() && (tokens.last() == u"<" || tokens.last() == u">");
        if ((isOperand && inOperand) || endsComparison)
            tokens.last() += expression[i];
        else
            tokens.append(expression[i]);
        inOperand = isOperand;
    }
    return tokens;
}

/// Whether operands and operators take turns, with an operand at either end.
bool Alternate(const QStringList& tokens)
{
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (IsOperator(tokens[i].back()) != (i % 2 == 1))
            return false;
    }
    return tokens.size() % 2 == 1;
}

/// One spelling for all the names of a series.
QString SeriesKey(const QString& name)
{
    return ResolveAlias(LowerCase(name));
}

/// The series and numbers that the right side of a program line reads.
QStringList Operands(const QString& body)
{
    QString list = MaskQuoted(body);
    // Drops a function name with its parenthesis. Without one, indexOf gives -1 and nothing is
    // removed. MA(A,5) leads to the keys of A and 5.
    list.remove(0, list.indexOf(u'(') + 1);
    std::ranges::replace_if(
        list, [](QChar c) { return IsOperator(c) || c == u')'; }, u',');
    QStringList keys = list.split(u',', Qt::SkipEmptyParts);
    std::ranges::transform(keys, keys.begin(), SeriesKey);
    return keys;
}

/// Any text before an assignment mark is a name, but only one that reads as one operand can stand in an expression.
bool CanStandIn(const QString& name)
{
    const auto isSyntax = [](QChar c) { return IsOperator(c) || QStringView(u"(),:'").contains(c); };
    return !IsNumberText(name) && !IsSettingName(name) && std::ranges::none_of(name, isSyntax);
}

/// The innermost pair of parentheses that closes first, with what stands around it.
struct Group {
    // For A+MA(B,5)*C the prefix is A+, the function MA, the inside B,5 and the rest *C. The
    // function is empty for plain parentheses.
    QString prefix;
    QString function;
    QString inside;
    QString rest;
};

class Translator {
public:
    void CompileLine(const QString& text, int line);
    QStringList Program() const;

private:
    void CompileStatement(Statement statement);
    void CompileExpression(Statement statement);
    Group FirstGroup(const QString& body) const;
    QString FlattenCall(const Group& group, bool assigned);
    QString Temporary(const QString& text, bool inner);
    QString NewName(bool inner) const { return Format(inner ? "@_%d_%d" : "L_%d_%d", line_, program_.size()); }
    QString FindTemp(const QString& text) const;
    [[noreturn]] void Fail(const QString& text) const { throw Error(Format("第 %d 行:", line_ + 1) + text); }

    std::vector<Statement> program_;
    // Counted from 0; the messages add 1.
    int line_ = 0;
};

void Translator::CompileLine(const QString& text, int line)
{
    line_ = line;
    if (text.startsWith(u'*') || text.startsWith(u'#'))
        return;
    for (const QString& statement : GetFields(Normalize(text), u';').mid(0, MAX_STATEMENTS_A_LINE)) {
        const QString masked = MaskQuoted(statement);
        if (masked.count(u'(') != masked.count(u')'))
            Fail("括号不配匹");
        CompileStatement(Statement::Parse(statement));
    }
}

QStringList Translator::Program() const
{
    QStringList lines;
    for (const Statement& statement : program_)
        lines.append(statement.ToText());
    return lines;
}

void Translator::CompileStatement(Statement statement)
{
    const bool assigned = !statement.mark.isEmpty();
    // X:=MA(A+B,5)*2 on the first line adds @_0_0:=A+B, then @_0_1:=MA(@_0_0,5), and ends with
    // X:=@_0_1*2. A round that does not leave the loop replaces one pair of parentheses by a name,
    // so the loop comes to an end.
    while (MaskQuoted(statement.body).contains(u')')) {
        const Group group = FirstGroup(statement.body);
        const bool whole = group.prefix.isEmpty() && group.rest.isEmpty();
        const bool isCall = !group.function.isEmpty();
        if (whole && isCall && std::ranges::none_of(MaskQuoted(group.inside), IsOperator))
            break;
        const QString text = isCall ? FlattenCall(group, assigned) : group.inside;
        // Leaving here is necessary for a call: MA(A,-5) would come back unchanged round after
        // round, since the test above takes its sign for an operator.
        if (whole) {
            statement.body = text;
            break;
        }
        const bool inner = assigned || (!group.prefix.isEmpty() && !group.rest.startsWith(u','));
        statement.body = group.prefix + Temporary(text, inner) + group.rest;
    }
    CompileExpression(statement);
}

Group Translator::FirstGroup(const QString& body) const
{
    const QString masked = MaskQuoted(body);
    // No pair closes before the first ), so the nearest ( before it is its partner and nothing
    // nested lies between. The caller has made sure that there is a ) outside quotes.
    const qsizetype close = masked.indexOf(u')');
    const qsizetype open = masked.lastIndexOf(u'(', close);
    if (open < 0)
        Fail("括号不配匹");
    qsizetype start = open;
    while (start > 0 && masked[start - 1] >= u'A' && masked[start - 1] <= u'Z')
        --start;
    return {body.first(start), body.sliced(start, open - start), body.sliced(open + 1, close - open - 1),
            body.sliced(close + 1)};
}

QString Translator::FlattenCall(const Group& group, bool assigned)
{
    if (!FunctionTable().Find(group.function))
        throw Error(Format("第%d行 函数:%s 尚不支持!", line_ + 1, group.function));
    QStringList arguments = GetFields(group.inside, u',');
    for (QString& argument : arguments) {
        if (CountOperators(argument) > 0)
            argument = Temporary(argument, assigned || !group.prefix.isEmpty());
    }
    return group.function + u'(' + arguments.join(u',') + u')';
}

/// The name of a line that computes `text`, which is added unless there is one.
QString Translator::Temporary(const QString& text, bool inner)
{
    if (QString found = FindTemp(text); !found.isEmpty())
        return found;
    // The name is taken before the steps of the expression are added, so the first step may bear
    // it too: A+B*C can give @_0_0:=B*C, then @_0_0:=A+@_0_0. The lines must therefore keep their
    // order.
    QString name = NewName(inner);
    CompileExpression({name, ":=", text});
    return name;
}

/// A line will do only while neither its name nor one of its operands has been assigned again.
QString Translator::FindTemp(const QString& text) const
{
    const QStringList operands = Operands(text);
    QStringList assignedLater;
    QString found;
    for (auto line = program_.rbegin(); line != program_.rend(); ++line) {
        const QString key = SeriesKey(line->name);
        // Older lines used an earlier value of that operand. After X:=A-B and A:=C, a new A-B has
        // to be computed again.
        if (operands.contains(key))
            break;
        if (line->mark == u":=" && line->body == text && !assignedLater.contains(key) && CanStandIn(key))
            found = line->name;
        assignedLater.append(key);
    }
    return found;
}

void Translator::CompileExpression(Statement statement)
{
    // The only operators left in a call are the signs of its numbers.
    if (CountOperators(statement.body) > 1 && !statement.body.endsWith(u')')) {
        QStringList tokens = Tokenize(statement.body);
        if (!Alternate(tokens))
            Fail("运算符不配匹!");
        // The rows are taken in turn, so | binds before &: A&B|C means A&(B|C). The last operation
        // stays in the statement itself, under its own name.
        for (const auto& [first, second] : PRECEDENCE) {
            for (qsizetype at = 1; at < tokens.size() && tokens.size() > ONE_OPERATION;) {
                if (tokens[at] != first && tokens[at] != second) {
                    at += 2;
                    continue;
                }
                program_.push_back({NewName(true), ":=", tokens.sliced(at - 1, ONE_OPERATION).join(QString())});
                // The result takes the place of its left operand, and the index now points to the
                // next operator, which makes A-B-C mean (A-B)-C.
                tokens.remove(at, 2);
                tokens[at - 1] = program_.back().name;
            }
        }
        statement.body = tokens.join(QString());
    }
    program_.push_back(std::move(statement));
}

} // namespace

QStringList Translate(const QString& formula)
{
    Translator translator;
    int line = 0;
    // One translator serves all lines, so later ones can reuse earlier temporaries. Skipped lines
    // count too, which keeps the line numbers in messages true to the text.
    for (const QString& text : SplitLines(formula))
        translator.CompileLine(Trim(text), line++);
    return translator.Program();
}
