/*
 * Turns one program line into an Instruction by splitting it into a statement and sorting its body
 * by parentheses and operators. A call gets its routine from the function table, an operation from
 * the list of operators. The whole line is put in lower case first, quoted texts included.
 */
#include "market/formula/instruction.h"

#include "market/formula/formula_text.h"
#include "platform/text.h"

namespace {

/// Takes the body for an operation when it has an operator. A "-" that begins an operand is the sign of a number.
bool ParseOperation(const QString& body, Instruction& instruction)
{
    // "-5" is a plain value, while "3-2" passes the number test as well and has to go on as an
    // operation.
    if (IsNumberText(body) && body.lastIndexOf(u'-') <= 0)
        return false;
    const QString masked = MaskQuoted(body);
    // The first sign in list order wins, not the leftmost in the text, so "<=" has to come before
    // "<" or "a<=b" would leave "=b" as an operand.
    for (const auto& [sign, routine] : Operators()) {
        const QLatin1String text(sign);
        const int signLength = text == u'-' ? 1 : 0;
        // Passes over a leading sign: "-5-a" is split at 2 into "-5" and "a".
        qsizetype at = masked.indexOf(text, signLength);
        if (at < 0)
            at = masked.indexOf(text);
        if (at < 0)
            continue;
        const qsizetype start = at + text.size();
        // In "a--5" the search starts behind the second "-", so the right operand is "-5".
        const qsizetype end = masked.indexOf(text, start + signLength);
        instruction.routine = routine;
        instruction.arguments = {body.first(at), body.mid(start, end < 0 ? -1 : end - start)};
        return true;
    }
    return false;
}

} // namespace

Instruction Instruction::Parse(const QString& line)
{
    const Statement statement = Statement::Parse(LowerCase(line));
    const QString& body = statement.body;
    Instruction instruction{.line = line,
                            .name = statement.name,
                            .drawn = statement.mark == u":",
                            .style = statement.style.mid(1),
                            .arguments = {body}};

    const QString masked = MaskQuoted(body);
    const qsizetype open = masked.indexOf(u'(');
    const qsizetype close = masked.indexOf(u')');
    // Tested first, so that a title with parentheses is not taken for a call.
    if (IsSettingName(statement.name)) {
        instruction.kind = Kind::Setting;
        instruction.drawn = false;
    } else if (open >= 0 && open < close) {
        instruction.kind = Kind::Call;
        instruction.function = body.first(open);
        instruction.routine = FunctionTable().Find(instruction.function);
        instruction.arguments = GetFields(body.sliced(open + 1, close - open - 1), u',');
    } else if (open < 0 && close < 0) {
        instruction.kind = ParseOperation(body, instruction) ? Kind::Operation : Kind::Value;
    }
    return instruction;
}
