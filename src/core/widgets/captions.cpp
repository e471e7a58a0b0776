#include "core/widgets/captions.h"

#include "core/host/module_files.h"
#include "core/logs/debug_output.h"
#include "core/widgets/control_utilities.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMetaClassInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace {

enum class Translation { None, Words, WordsThenLines };

struct CaptionRule {
    const QMetaObject* type;
    const char* property;
    Translation translation;
};

/// Qt's classes, of which the first that a component has decides.
const CaptionRule QT_RULES[] = {
    {&QLabel::staticMetaObject, "text", Translation::WordsThenLines},
    {&QRadioButton::staticMetaObject, "text", Translation::WordsThenLines},
    {&QToolButton::staticMetaObject, "text", Translation::None},
    {&QCheckBox::staticMetaObject, "text", Translation::None},
    {&QAbstractButton::staticMetaObject, "text", Translation::Words},
    {&QGroupBox::staticMetaObject, "title", Translation::None},
    {&QMenu::staticMetaObject, "title", Translation::None},
    {&QAction::staticMetaObject, "text", Translation::None},
};

/// What a control above this layer says of its "Caption" (CAPTION_TRANSLATION), or nothing.
QLatin1StringView DeclaredTranslation(const QObject* component)
{
    const QMetaObject* type = component->metaObject();
    const int index = type->indexOfClassInfo(CAPTION_TRANSLATION);
    return index < 0 ? QLatin1StringView() : QLatin1StringView(type->classInfo(index).value());
}

Translation TranslationNamed(QLatin1StringView name)
{
    if (name == "Words")
        return Translation::Words;
    return name == "WordsThenLines" ? Translation::WordsThenLines : Translation::None;
}

/// One text of a form, and its place in a language file.
struct Caption {
    QString name; ///< The component's.
    QString text;
    std::function<void(const QString&)> set;
    Translation translation = Translation::None;
    QString key = name + ".Caption";
    QString sectionSuffix;
};

void AddCaption(QObject* component, const char* property, Translation translation, std::vector<Caption>& captions)
{
    captions.push_back({component->objectName(), component->property(property).toString(),
                        [=](const QString& text) { component->setProperty(property, text); }, translation});
}

void AddOwnCaption(QObject* component, std::vector<Caption>& captions)
{
    const QLatin1StringView declared = DeclaredTranslation(component);
    if (declared == CAPTION_REACHED_ELSEWHERE)
        return;
    if (!declared.isEmpty() && HasProperty(component, "Caption"))
        return AddCaption(component, "Caption", TranslationNamed(declared), captions);
    const auto* rule = std::find_if(std::begin(QT_RULES), std::end(QT_RULES), [&](const CaptionRule& candidate) {
        return component->metaObject()->inherits(candidate.type) && HasProperty(component, candidate.property);
    });
    if (rule != std::end(QT_RULES))
        AddCaption(component, rule->property, rule->translation, captions);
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
    // Read only for a caption that takes lines from it: most screens have none, and each would read it again.
    std::optional<IniFile> wordData;
    for (const Caption& caption : CaptionsOf(form)) {
        if (caption.translation == Translation::None)
            continue;
        const bool takesLines = caption.translation == Translation::WordsThenLines;
        if (takesLines && !wordData)
            wordData.emplace(GetModulePath() + "WordData.ini");
        const QString lines = takesLines ? ReadLines(*wordData, form->objectName() + u'.' + caption.name) : QString();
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
