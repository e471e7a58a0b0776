#include "core/dictionary/expression.h"

#include "platform/text.h"

#include <cmath>
#include <vector>

namespace {

constexpr int SUM = 1;
constexpr int PRODUCT = 2;

/// 0 for anything but an operator.
int Priority(QChar character)
{
    if (character == u'*' || character == u'/')
        return PRODUCT;
    return character == u'+' || character == u'-' ? SUM : 0;
}

double Apply(double left, QChar operation, double right)
{
    switch (operation.unicode()) {
    case u'+':
        return left + right;
    case u'-':
        return left - right;
    case u'*':
        return left * right;
    default:
        return right == 0 ? 0 : left / right;
    }
}

/// Reads a formula character by character onto a stack of numbers and one of operators. False is a failure.
class Evaluator {
public:
    bool Read(QChar character)
    {
        const bool isSign = character == u'-' && number_.isEmpty() && previous_ != u')';
        previous_ = character;
        if (isSign || character == u'.' || (character >= u'0' && character <= u'9')) {
            number_ += character;
            return true;
        }
        if (!EndNumber())
            return false;
        if (character == u')')
            return CloseGroup();
        if (character != u'(' && (Priority(character) == 0 || !Reduce(Priority(character))))
            return false;
        operators_.push_back(character);
        return true;
    }

    std::optional<double> Finish()
    {
        bool good = EndNumber();
        while (good && !operators_.empty())
            good = CloseGroup();
        if (!good || numbers_.size() != 1 || !std::isfinite(numbers_.front()))
            return std::nullopt;
        return numbers_.front();
    }

private:
    bool EndNumber()
    {
        if (number_.isEmpty())
            return true;
        const std::optional<double> number = ParseFloat(number_);
        numbers_.push_back(number.value_or(0));
        number_.clear();
        return number.has_value();
    }

    bool Reduce(int priority)
    {
        while (!operators_.empty() && Priority(operators_.back()) >= priority) {
            if (numbers_.size() < 2)
                return false;
            const double right = numbers_.back();
            numbers_.pop_back();
            numbers_.back() = Apply(numbers_.back(), operators_.back(), right);
            operators_.pop_back();
        }
        return true;
    }

    bool CloseGroup()
    {
        if (!Reduce(SUM))
            return false;
        if (!operators_.empty())
            operators_.pop_back();
        return true;
    }

    std::vector<double> numbers_;
    std::vector<QChar> operators_;
    QString number_;
    QChar previous_;
};

} // namespace

std::optional<double> EvalExpression(const QString& text)
{
    Evaluator evaluator;
    for (const QChar character : text.endsWith(u'=') ? text.chopped(1) : text) {
        if (!evaluator.Read(character))
            return std::nullopt;
    }
    return evaluator.Finish();
}

double EvalFloat(const QString& text)
{
    return EvalExpression(text).value_or(0);
}
