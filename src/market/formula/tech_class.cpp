/*
 * Compiles a formula into instructions and runs them in order over the series of the store. Each
 * instruction may add computed series, constants, settings or entries of the draw list, which
 * refer to series by name. A run starts by forgetting the earlier results and output, and it ends
 * at the first instruction that fails. Texts for the user wait in a queue until they are taken.
 */
#include "market/formula/tech_class.h"

#include "market/formula/compiler.h"
#include "market/formula/formula_call.h"
#include "market/formula/formula_text.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/text.h"

#include <utility>

namespace {

constexpr const char* DEFAULT_COLORS[] = {"colorwhite", "coloryellow", "colormagenta",
                                          "colorgreen", "colorFF5C33", "colorblue"};

/// Scaled in decimal, since 0.015 as a binary fraction would not give exactly 150.
std::optional<Scaled> ParseNumber(const QString& text)
{
    const std::optional<Decimal> number = IsNumberText(text) ? ParseDecimal(text) : std::nullopt;
    if (!number)
        return std::nullopt;
    Real digits = 0;
    for (const char digit : number->digits)
        digits = digits * 10 + (digit - '0');
    // Powers of ten with a negative exponent have no exact binary form, so the code divides by the
    // positive power: digits 15 with exponent -3 give 15 * 10000 / 1000 = 150.
    const Real power = std::pow(Real(10), std::abs(number->exponent));
    const Scaled size = number->exponent < 0 ? digits * ONE / power : digits * ONE * power;
    return number->negative ? -size : size;
}

} // namespace

bool TTechClass::Compile(const QString& text)
{
    if (text.isEmpty()) {
        errorText_ = "程序长度不能为空!";
        messages_.append(errorText_);
        return false;
    }
    errorText_.clear();
    QStringList lines;
    // The lines go into a local list first, so an error leaves the old program and its output in
    // place.
    if (!Guarded([&] { lines = Translate(text); }, [this](const QString& error) { errorText_ = error; }))
        return false;
    if (!lines.isEmpty()) {
        ClearProgram();
        std::ranges::transform(lines, std::back_inserter(program_), Instruction::Parse);
        // The result is not passed on: a formula counts as compiled even when there are no bars
        // yet or its run stops early.
        Execute();
    }
    return true;
}

int TTechClass::Execute()
{
    if (program_.empty() || GetDataLen() == 0)
        return -1;
    ForgetResults();
    output_ = {};
    // Starting the colors over gives the lines the same ones at every run.
    colorTurn_ = 0;
    int passed = 0;
    for (const Instruction& instruction : program_) {
        if (!Run(instruction)) {
            if (instruction.kind == Instruction::Kind::Operation)
                Report(Format("\r\n第%d行发现错误:", passed + 1) + instruction.line);
            break;
        }
        ++passed;
    }
    return passed;
}

bool TTechClass::Run(const Instruction& instruction)
{
    if (instruction.drawn)
        AddLine(instruction.name, instruction.style);
    switch (instruction.kind) {
    case Instruction::Kind::Setting:
        ApplySetting(instruction.name, instruction.arguments.first());
        break;
    case Instruction::Kind::Value:
        AssignValue(instruction);
        break;
    case Instruction::Kind::Operation:
    case Instruction::Kind::Call: {
        FormulaCall call(*this, instruction);
        // An instruction without a routine counts as failed.
        return instruction.routine && instruction.routine(call);
    }
    case Instruction::Kind::Nothing:
        break;
    }
    return true;
}

void TTechClass::ApplySetting(const QString& name, const QString& value)
{
    if (name == u"techtitle")
        output_.TechTitle = value;
    else if (name == u"techname")
        output_.TechName = value;
    else if (name == u"drawk")
        output_.DrawK = value == u"true";
    else if (value.isEmpty() || value == u"bar")
        output_.KStyle = CandleStyle::Bar;
    else if (value == u"usa")
        output_.KStyle = CandleStyle::Usa;
}

void TTechClass::AssignValue(const Instruction& instruction)
{
    const QString& value = instruction.arguments.first();
    if (instruction.name.isEmpty()) {
        // This asks whether there is a number at all, so a value of 0 is drawn too.
        if (GetValue(value))
            AddLine(value, instruction.style);
    } else if (const TValueList* series = GetSeries(value)) {
        NewSeries(instruction.name, series->Count()).Values = series->Values;
    } else if (GetValue(value)) {
        // Kept as text, which `GetValue` parses at each use.
        output_.Constants.insert(instruction.name, value);
    }
}

void TTechClass::AddLine(const QString& name, QString style)
{
    // "colorstick" contains "color" as well, so it neither gets a default color nor uses up a
    // turn. The seventh line without a color takes the first again, as 6 % 6 = 0.
    if (!style.contains("color"))
        style.prepend(QString(DEFAULT_COLORS[colorTurn_++ % std::size(DEFAULT_COLORS)]) + u',');
    if (style.contains("colorstick"))
        output_.DrawList.push_back({DrawKind::ColorStick, {name, "colorred", "colorcyan"}, style});
    else
        output_.DrawList.push_back({DrawKind::SyLine, {name}, style});
}

std::optional<Scaled> TTechClass::GetValue(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // The fixed names come before the lookup, so a series called "pre" or "capital" does not
    // change their value.
    if (name == u"pre")
        return Source().PreClose.Raw();
    // The market sends neither finance nor index values.
    if (name == u"capital" || name == u"totalcapital")
        return 0;
    const TValueList* series = GetSeries(name);
    if (name == u"advance" || name == u"decline")
        return series ? std::nullopt : std::optional<Scaled>(0);
    if (series)
        return series->At(0).Raw();
    // An assigned constant gives its text, and any other name stands for itself, which makes "12"
    // a numeral and an unknown word no value.
    return ParseNumber(output_.Constants.value(name, name));
}

void TTechClass::ClearData()
{
    FreeResults();
    output_ = {};
}

void TTechClass::ClearProgram()
{
    ClearData();
    program_.clear();
    reported_.clear();
}

QStringList TTechClass::Program() const
{
    QStringList lines;
    for (const Instruction& instruction : program_)
        lines.append(instruction.line);
    return lines;
}

void TTechClass::Report(const QString& text)
{
    // `TakeMessages` does not empty `reported_`, so running the same program again does not repeat
    // a text already shown.
    if (reported_.contains(text))
        return;
    reported_.append(text);
    messages_.append(text);
}

QStringList TTechClass::TakeMessages()
{
    return std::exchange(messages_, {});
}
