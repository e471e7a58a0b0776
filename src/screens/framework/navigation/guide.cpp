#include "screens/framework/navigation/guide.h"

#include "core/params/words.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int INDENT = 2;
constexpr int INCLUDE_NAME_AT = 4;
/// What the includes of one guide add in all. Far above any guide that an installation brings (a few hundred lines),
/// and far below what costs: the same file named again and again would otherwise be read and built each time.
constexpr qsizetype MAX_INCLUDED_BYTES = 1 << 20;
constexpr qsizetype MAX_INCLUDED_LINES = 20'000;

enum GuideField { CAPTION, VALUE_1, NODE_ID, VALUE_3, IMAGE, SELECTED_IMAGE, VISIBLE, KIND, RIGHTS, CLASS_NAME, PARAM };

/// Every blank counts, wherever it stands.
int LevelOf(const QString& line)
{
    return static_cast<int>(line.count(u' '));
}

bool HasRights(const QString& held, const QString& wanted)
{
    for (const QString& alternative : wanted.split(u'|')) {
        if (!IsBlank(alternative) && held.contains(Trim(alternative)))
            return true;
    }
    return FileExists(ProgramFolder() + wanted);
}

std::optional<Record> FindOverride(const DataSet* overrides, const QString& nodeId, const QString& tradeType)
{
    for (const Record& record : overrides ? overrides->Records() : std::vector<Record>()) {
        if (Trim(record.Text("LISTID")) == nodeId && Trim(record.Text("TRADETYPE")) == tradeType)
            return record;
    }
    return std::nullopt;
}

/// What is left of the includes' bound in all.
struct IncludeBudget {
    qsizetype bytes = MAX_INCLUDED_BYTES;
    qsizetype lines = MAX_INCLUDED_LINES;
    bool spent = false; ///< Once an include would have gone past it, no other is read.
};

/// The lines of an included file, named relative to the program's folder. A name that leads out of that folder and
/// a file that is missing add nothing, and so does every include from the first that would go past the budget.
QStringList ReadInclude(const QString& name, IncludeBudget& budget)
{
    QString folder = QDir::cleanPath(ProgramFolder());
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const QString path = QDir::cleanPath(folder + QString(name).replace(u'\\', u'/'));
    if (budget.spent || !path.startsWith(folder))
        return {};
    const QString file = ResolvePath(path);
    const qint64 size = QFileInfo(file).size();
    budget.spent = size > budget.bytes;
    if (budget.spent)
        return {};
    QStringList lines = SplitLines(ReadTextFile(file).value_or(QString()));
    budget.bytes -= size;
    budget.lines -= lines.size();
    budget.spent = budget.lines < 0;
    return budget.spent ? QStringList() : lines;
}

} // namespace

struct TInitGuideBase::Build {
    QString tradeType;
    const DataSet* overrides;
};

TInitGuideBase::TInitGuideBase()
    : words_(LoadWordLists())
{
}

void TInitGuideBase::LoadGuide(const QString& fileName)
{
    const auto text = ReadTextFile(fileName);
    if (!text)
        return;
    lines_.clear();
    IncludeBudget budget;
    for (const QString& line : SplitLines(*text)) {
        if (StartsWithText(Trim(line), "EXP")) {
            lines_ += ReadInclude(Trim(Trim(line).mid(INCLUDE_NAME_AT)), budget);
        } else {
            lines_ += line;
        }
    }
    std::transform(lines_.begin(), lines_.end(), lines_.begin(), TrimRight);
}

std::vector<GuideNode> TInitGuideBase::BuildNodes(const QString& tradeType, const DataSet* overrides) const
{
    const Build build{tradeType, overrides};
    std::vector<GuideNode> roots;
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        if (lines_[line].startsWith("  "))
            continue;
        if (auto node = ReadNode(build, lines_[line]))
            roots.push_back({std::move(*node), ReadChildren(build, line + 1, INDENT)});
    }
    return roots;
}

std::vector<GuideNode> TInitGuideBase::ReadChildren(const Build& build, qsizetype firstLine, int level) const
{
    std::vector<GuideNode> children;
    for (qsizetype line = firstLine; line < lines_.size() && LevelOf(lines_[line]) >= level; ++line) {
        if (LevelOf(lines_[line]) > level)
            continue;
        if (auto node = ReadNode(build, lines_[line]))
            children.push_back({std::move(*node), ReadChildren(build, line + 1, level + INDENT)});
    }
    return children;
}

std::optional<TNodeDate> TInitGuideBase::ReadNode(const Build& build, const QString& line) const
{
    const QStringList fields = line.split(u',');
    const auto text = [&](GuideField field) { return Trim(fields.value(field)); };
    const auto number = [&](GuideField field, int fallback = 0) { return ParseInt(text(field)).value_or(fallback); };

    if (!text(RIGHTS).isEmpty() && !HasRights(RightsKey + u',' + build.tradeType, text(RIGHTS)))
        return std::nullopt;

    TNodeDate node{
        .Caption = words_.Replace(text(CAPTION)),
        .Value1 = number(VALUE_1),
        .NodeId = number(NODE_ID),
        .Value3 = number(VALUE_3),
        .ImageIndex = number(IMAGE),
        .SelectedIndex = number(SELECTED_IMAGE),
        .Visible = number(VISIBLE),
        .Kind = static_cast<NodeKind>(number(KIND)),
        .Rights = text(RIGHTS),
        .ClassName = text(CLASS_NAME),
        .Param = text(PARAM),
    };
    const auto own = FindOverride(build.overrides, text(NODE_ID), build.tradeType);
    if (own) {
        node.Caption = Trim(own->Text("NEWNAME"));
        node.ImageIndex = static_cast<int>((*own)["ICONID"].AsInteger());
        node.SelectedIndex = static_cast<int>((*own)["ACTIVEICONID"].AsInteger());
        node.Visible = static_cast<int>((*own)["ISVISIBLE"].AsInteger());
    }
    const bool shown = (own ? node.Visible : number(VISIBLE, 1)) != 0;
    return shown ? std::optional(node) : std::nullopt;
}
