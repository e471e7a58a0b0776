/*
 * Holds the steps common to all components: SetData works out the look for a row, Arrange turns it
 * into a rectangle, and Paint and HitTest rely on that rectangle. Derived classes supply the
 * bounds and the drawing.
 */
#include "controls/cards/virtual_component.h"

TVirtualComponent::TVirtualComponent(ComponentProperties properties)
    : properties_(std::move(properties))
    , look_(properties_.look)
{
}

bool TVirtualComponent::SetData(const RowFields& row)
{
    std::optional<ComponentLook> look = Evaluate(row, TConditions::Scope::All);
    // After a failure the template's look returns, so nothing of the previous row remains.
    look_ = look ? std::move(*look) : properties_.look;
    return look.has_value();
}

void TVirtualComponent::Arrange(const QRect& given, const CardContext& context)
{
    drawn_ = look_.visible ? GetBounds(given, context) : QRect();
}

void TVirtualComponent::Paint(QPainter& painter, const CardContext& context) const
{
    // A container that was given no height still shows its children.
    if (!drawn_.isNull())
        Draw(painter, context);
}

const TVirtualComponent* TVirtualComponent::HitTest(QPoint point) const
{
    return look_.enabled && !drawn_.isEmpty() && drawn_.contains(point) ? this : nullptr;
}

QSize TVirtualComponent::SlotSize(const QRect&) const
{
    return properties_.bounds.size();
}

void TVirtualComponent::CollectSearchTexts(const RowFields&, QStringList&) const {}

// The caption starts as the field's value, as empty if conditions set the text, or else as the
// template's. Placeholders are filled last, so they also work in texts that a condition supplies.
std::optional<ComponentLook> TVirtualComponent::Evaluate(const RowFields& row, TConditions::Scope scope) const
{
    ComponentLook look = properties_.look;
    if (!properties_.field.isEmpty())
        look.caption = row.GetFieldValue(properties_.field);
    else if (properties_.conditions.SetsText())
        look.caption.clear();
    if (!properties_.conditions.Apply(row, scope, look))
        return std::nullopt;
    look.caption = FillPlaceholders(look.caption, row);
    return look;
}

// With A=1 and B=2, "{A}/{B}" becomes "1/2". Inserted values are not searched for placeholders
// again, and a brace that is never closed is copied as it stands.
QString TVirtualComponent::FillPlaceholders(const QString& caption, const RowFields& row) const
{
    QString result;
    qsizetype done = 0;
    while (true) {
        const qsizetype open = caption.indexOf(u'{', done);
        const qsizetype close = open < 0 ? -1 : caption.indexOf(u'}', open);
        if (close < 0)
            return result + caption.mid(done);
        result += caption.mid(done, open - done);
        result += FormatValue(row.GetFieldValue(caption.mid(open + 1, close - open - 1)));
        done = close + 1;
    }
}
