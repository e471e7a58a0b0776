#include "platform/font.h"

#include "platform/text.h"

#include <algorithm>

namespace {

constexpr int MAX_PIXELS = 1000;

int PixelSize(int points)
{
    const std::int64_t pixels = points < 0 ? -std::int64_t(points) : (std::int64_t(points) * 96 + 36) / 72;
    return pixels == 0 ? 12 : static_cast<int>(std::min<std::int64_t>(pixels, MAX_PIXELS));
}

/// The layouts count on 宋体's half-width digits, which Qt's own fallback does not have.
QString StandInFor(const QString& family)
{
    const bool halfWidth = family == "宋体" || family == "新宋体" || family == "黑体" || SameText(family, "SimSun");
    return halfWidth ? "WenQuanYi Zen Hei Mono" : "WenQuanYi Zen Hei";
}

} // namespace

QFont FontSpec::ToQFont() const
{
    QFont font = MakeFont(name, size, style);
    // Only a pitch that is asked for, since one that is set makes the font a face of its own, set up again.
    if (pitch != 0)
        font.setFixedPitch(pitch == 2);
    return font;
}

QFont MakeFont(const QString& family, int points, FontStyle style)
{
    QFont font;
    font.setFamilies({family, StandInFor(family)});
    font.setPixelSize(PixelSize(points));
    // The stand-ins carry no hints of their own, and FreeType's own hinting of a Han character costs much: the fonts
    // made up a third of the time that a host waited at the start for the main window.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

FontStyle StyleFromText(const QString& text)
{
    const QString letters = UpperCase(text);
    return {letters.contains(u'B'), letters.contains(u'I'), letters.contains(u'U'), letters.contains(u'S')};
}

FontSpec FontFromText(const QString& text, FontSpec base, QStringView separators)
{
    QString line = text;
    for (const QChar separator : separators)
        line.replace(separator, u',');
    const QStringList fields = line.split(u',');
    const auto field = [&](int index) { return Trim(fields.value(index)); };

    if (!field(0).isEmpty())
        base.name = field(0);
    base.size = ParseInt(field(1)).value_or(base.size);
    if (fields.size() > 2)
        base.style = StyleFromText(field(2));
    base.pitch = ParseInt(field(3)).value_or(base.pitch);
    base.color = ParseColor(field(4)).value_or(base.color);
    return base;
}
