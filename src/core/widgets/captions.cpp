#include "core/widgets/captions.h"

#include "core/host/module_files.h"
#include "core/logs/debug_output.h"
#include "core/widgets/control_utilities.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/text.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

namespace {

enum class Translation { None, Words, WordsThenLines };

struct CaptionRule {
    const char* className;
    const char* property;
    Translation translation;
};

/// The first class that a component has decides.
constexpr CaptionRule RULES[] = {
    {"TQ7ComboBox", "Caption", Translation::Words},
    {"TQ7DateEdit", "Caption", Translation::Words},
    {"TQ7NumericEdit", "Caption", Translation::Words},
    {"TQ7ButtonEdit", "Caption", Translation::Words},
    {"TQ7Edit", "Caption", Translation::Words},
    {"TQ7LabelGrid", "Caption", Translation::Words},
    {"TQ7BitBtn", "Caption", Translation::Words},
    {"TQ7FlatButton", "Caption", Translation::Words},
    {"TQ7Button", "Caption", Translation::None},
    {"TQ7Panel", "Caption", Translation::None},
    {"FlatPanel", "Caption", Translation::Words},
    {"TQ7HTMLLabel", "Caption", Translation::WordsThenLines},
    {"QLabel", "text", Translation::WordsThenLines},
    {"QRadioButton", "text", Translation::WordsThenLines},
    {"QToolButton", "text", Translation::None},
    {"QCheckBox", "text", Translation::None},
    {"QAbstractButton", "text", Translation::Words},
    {"QGroupBox", "title", Translation::None},
    {"QMenu", "title", Translation::None},
    {"QAction", "text", Translation::None},
};

/// One text of a form, and its place in a language file.
struct Caption {
    QString name; ///< The component's.
    QString text;
    std::function<void(const QString&)> set;
    Translation translation = Translation::None;
    QString key = name + ".Caption";
    QString sectionSuffix;
};

void AddOwnCaption(QObject* component, std::vector<Caption>& captions)
{
    // A bound label is reached through its control.
    if (component->inherits("TBoundLabel"))
        return;
    const auto* rule = std::find_if(std::begin(RULES), std::end(RULES), [&](const CaptionRule& candidate) {
        return component->inherits(candidate.className) && HasProperty(component, candidate.property);
    });
    if (rule != std::end(RULES)) {
        captions.push_back({component->objectName(), component->property(rule->property).toString(),
                            [=](const QString& text) { component->setProperty(rule->property, text); },
                            rule->translation});
    }
}

void AddItemCaptions(QComboBox* box, std::vector<Caption>& captions)
{
    for (int i = 0; i < box->count(); ++i) {
        captions.push_back({.name = box->objectName(),
                            .text = box->itemText(i),
                            .set = [=](const QString& text) { box->setItemText(i, text); },
                            .key = "Item" + QString::number(i + 1),
                            .sectionSuffix = box->objectName() + ".Caption"});
    }
}

void AddTabCaptions(QTabWidget* tabs, std::vector<Caption>& captions)
{
    for (int i = 0; i < tabs->count(); ++i) {
        captions.push_back({tabs->widget(i)->objectName(), tabs->tabText(i),
                            [=](const QString& text) { tabs->setTabText(i, text); }, Translation::Words});
    }
}

std::vector<Caption> CaptionsOf(QWidget* form)
{
    std::vector<Caption> captions;
    if (!IsFrame(form)) {
        captions.push_back({.name = form->metaObject()->className(),
                            .text = form->windowTitle(),
                            .set = [form](const QString& text) { form->setWindowTitle(text); },
                            .key = "Caption"});
    }
    for (QObject* component : OwnedComponents(form)) {
        AddOwnCaption(component, captions);
        if (auto* box = qobject_cast<QComboBox*>(component); box && box->property("Tag") == TAG_TRANSLATE_ITEMS)
            AddItemCaptions(box, captions);
        if (auto* tabs = qobject_cast<QTabWidget*>(component))
            AddTabCaptions(tabs, captions);
    }
    return captions;
}

QString FormSection(const QWidget* form, const QString& prefix)
{
    const QString className = form->metaObject()->className();
    return IsBlank(prefix) ? className : prefix + u'.' + className;
}

bool HasDoubleByteCharacter(const QString& text)
{
    const QByteArray bytes = ToCodePage(text);
    const auto bothHigh = [](unsigned char first, unsigned char second) { return first > 159 && second > 159; };
    return std::adjacent_find(bytes.begin(), bytes.end(), bothHigh) != bytes.end();
}

QString ReadLines(const IniFile& file, const QString& section)
{
    // No section has more lines than keys, whatever its count claims.
    const int count =
        static_cast<int>(std::min<qsizetype>(file.ReadInteger(section, "Count"), file.ReadSection(section).size()));
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << file.ReadString(section, "Item" + QString::number(i));
    return lines.join(u'\n');
}

/// A view's section of "Lang\Views.ini". Its keys count from 1.
class ViewTexts {
public:
    ViewTexts(const QAbstractItemView* view, const QString& section)
        : file_(GetModulePath() + "Lang/Views.ini")
        , section_(IsBlank(section) ? view->objectName() : section)
        , model_(view->model())
    {
    }

    bool Exists() const { return model_ && !IsBlank(section_) && file_.HasSection(section_); }

    void LoadTitles() const
    {
        for (int column = 0; column < model_->columnCount(); ++column) {
            if (const auto text = file_.Find(section_, Key("Column", column)))
                model_->setHeaderData(column, Qt::Horizontal, *text, Qt::DisplayRole);
        }
    }

    void LoadWidths(QTreeView* view) const
    {
        for (int column = 0; column < model_->columnCount(); ++column) {
            if (const int width = file_.ReadInteger(section_, Key("ColumnWidth", column), -1); width >= 0)
                view->setColumnWidth(column, width);
        }
    }

    void LoadItems() const
    {
        for (int row = 0; row < model_->rowCount(); ++row) {
            for (int column = 0; column < model_->columnCount(); ++column) {
                const QString key = column == 0 ? Key("Item", row) : Key("SubItem", row) + QString::number(column);
                if (const auto text = file_.Find(section_, key))
                    model_->setData(model_->index(row, column), *text);
            }
        }
    }

private:
    static QString Key(const char* name, int index) { return name + QString::number(index + 1); }

    IniFile file_;
    QString section_;
    QAbstractItemModel* model_;
};

} // namespace

void LoadFormCaptions(QWidget* form, const QString& iniFile, const QString& prefix)
{
    const IniFile file(iniFile);
    const QString section = FormSection(form, prefix);
    if (!file.HasSection(section))
        return;
    for (const Caption& caption : CaptionsOf(form)) {
        const QString text = file.ReadString(section + caption.sectionSuffix, caption.key);
        if (!caption.name.isEmpty() && !IsBlank(text))
            caption.set(text);
    }
}

void SaveFormCaptions(QWidget* form, const QString& iniFile, const QString& prefix)
{
    IniFile file(iniFile);
    const QString section = FormSection(form, prefix);
    DebugOut("LANG 文件名:" + iniFile + " 小节:" + section);
    for (const Caption& caption : CaptionsOf(form)) {
        if (caption.name.isEmpty() || !HasDoubleByteCharacter(caption.text))
            continue;
        file.WriteString(section + caption.sectionSuffix, caption.key, caption.text);
        DebugOut("LANG Caption:" + caption.text + " 小节:" + section + caption.sectionSuffix + " 节点:" + caption.key);
    }
    if (QString error; !file.Save(&error))
        throw Error(error);
}

void TranslateCaptions(QWidget* form, const std::function<QString(const QString&)>& translate)
{
    const IniFile wordData(GetModulePath() + "WordData.ini");
    for (const Caption& caption : CaptionsOf(form)) {
        if (caption.translation == Translation::None)
            continue;
        const bool takesLines = caption.translation == Translation::WordsThenLines;
        const QString lines = takesLines ? ReadLines(wordData, form->objectName() + u'.' + caption.name) : QString();
        if (const QString text = IsBlank(lines) ? translate(caption.text) : lines; text != caption.text)
            caption.set(text);
    }
}

void LoadListViewCaptions(QTreeView* view, const QString& section, bool columnsOnly)
{
    const ViewTexts texts(view, section);
    if (!texts.Exists())
        return;
    texts.LoadTitles();
    texts.LoadWidths(view);
    if (!columnsOnly)
        texts.LoadItems();
}

void LoadGridEhCaptions(QAbstractItemView* grid, const QString& section)
{
    if (const ViewTexts texts(grid, section); texts.Exists())
        texts.LoadTitles();
}
