#include "fundrail/funds/rtf_writer.h"

#include <QTextBlock>
#include <QTextDocument>

namespace fundrail {

namespace {

QString Escaped(const QString& text)
{
    QString rtf;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            rtf += u'\\' + QString(character);
        else if (character == QChar::LineSeparator) // a soft break, as Shift+Enter or <br> leaves it
            rtf += "\\line ";
        else if (character.unicode() < u' ' || character.unicode() > u'~')
            rtf += QString("\\u%1?").arg(static_cast<qint16>(character.unicode()));
        else
            rtf += character;
    }
    return rtf;
}

QString ParagraphStart(const QTextBlock& block)
{
    const Qt::Alignment alignment = block.blockFormat().alignment();
    const char* align = alignment & Qt::AlignHCenter ? "\\qc " : alignment & Qt::AlignRight ? "\\qr " : "\\ql ";
    return QString("\\pard") + align + (block.textList() ? "\\bullet\\tab " : "");
}

/// Writes text, and collects the tables that it refers to.
class RunWriter {
public:
    explicit RunWriter(const QFont& defaultFont)
        : defaultFont_(defaultFont)
    {
    }

    QString Run(const QTextFragment& fragment)
    {
        constexpr double POINTS_PER_PIXEL = 0.75;
        const QFont font = fragment.charFormat().font().resolve(defaultFont_);
        const QColor color = fragment.charFormat().foreground().color();
        const double points = font.pixelSize() > 0 ? font.pixelSize() * POINTS_PER_PIXEL : font.pointSizeF();
        const QString colorEntry =
            QString("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());

        QString run = QString("{\\f%1\\cf%2\\fs%3")
                          .arg(IndexIn(fonts_, font.family()))
                          .arg(IndexIn(colors_, colorEntry))
                          .arg(qRound(points * 2));
        run += font.bold() ? "\\b" : "";
        run += font.italic() ? "\\i" : "";
        run += font.underline() ? "\\ul" : "";
        run += font.strikeOut() ? "\\strike" : "";
        return run + u' ' + Escaped(fragment.text()) + u'}';
    }

    QString Tables() const
    {
        QString fonts;
        for (int index = 0; index < fonts_.size(); ++index)
            fonts += QString("{\\f%1 ").arg(index) + Escaped(fonts_[index]) + ";}";
        return "{\\fonttbl" + fonts + "}{\\colortbl" + colors_.join(QString()) + "}\r\n";
    }

private:
    static qsizetype IndexIn(QStringList& table, const QString& entry)
    {
        if (!table.contains(entry))
            table += entry;
        return table.indexOf(entry);
    }

    QFont defaultFont_;
    QStringList fonts_;
    QStringList colors_;
};

} // namespace

QByteArray ToRtf(const QTextDocument& document)
{
    RunWriter writer(document.defaultFont());
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += ParagraphStart(block);
        for (auto part = block.begin(); !part.atEnd(); ++part)
            body += writer.Run(part.fragment());
        body += "\\par\r\n";
    }
    return QString("{\\rtf1\\ansi\\uc1" + writer.Tables() + body + u'}').toLatin1();
}

} // namespace fundrail
