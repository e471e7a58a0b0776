/*
 * Examines a window, the sandbox's exchange and the process itself for what a walk through the
 * client should not leave: untranslated texts, controls out of Tab's reach, requests without an
 * answer, and types registered by a library. The checks on widgets share ShownWidgets, which gives
 * the root and its visible descendants. They work through meta-objects and properties, so they
 * also cover classes that are known only inside the loaded libraries.
 */
#include "tests/e2e/tour/inspection.h"

#include "sandbox/exchange/exchange.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <dlfcn.h>

namespace {

constexpr int MAX_USER_TYPES = 1000;

/// Tab goes through the sections of a date before it leaves.
constexpr int MAX_PRESSES_IN_A_CONTROL = 4;

/// The trade service's commands, apart from the login and from the market's requests.
constexpr std::uint16_t FIRST_COMMAND = 0x1200;
constexpr std::uint16_t LAST_COMMAND = 0x16FF;

QList<const QWidget*> ShownWidgets(const QWidget* root)
{
    // The root comes first and is taken without a visibility test; UnreachableControls relies on
    // that place to leave it out.
    QList<const QWidget*> shown{root};
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isVisible())
            shown << child;
    }
    return shown;
}

QStringList CellTexts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.headerData(column, Qt::Horizontal).toString();
        // The index has no parent, so only top-level rows are read.
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
    }
    return texts;
}

bool IsTabStop(const QWidget* widget)
{
    // Among buttons that exclude each other, the arrow keys move.
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const bool isAlternative = button && (button->autoExclusive() || button->group());
    // A widget with a focus proxy passes the focus on and is never the focus widget itself, so it
    // cannot be expected among those reached.
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && !isAlternative;
}

} // namespace

QStringList ShownTexts(const QWidget* root)
{
    QStringList texts;
    for (const QWidget* widget : ShownWidgets(root)) {
        // A property that the class lacks gives an invalid value and so an empty text, which is
        // removed at the end; no test of the class is needed.
        for (const char* property : {"text", "currentText", "plainText", "title", "windowTitle", "toolTip"})
            texts << widget->property(property).toString();
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model())
            texts << CellTexts(*view->model());
    }
    texts.removeAll(QString());
    return texts;
}

QStringList RawTexts(const QStringList& texts)
{
    // The key must stand apart: "m2003" and "(v1001)" match, "gm2003" and "m20031" do not. "%d"
    // and "%.2f" count as unfilled placeholders, a plain "50%" does not. The whole text that holds
    // the match is returned.
    return texts.filter(QRegularExpression(R"((?<![A-Za-z0-9])[mv]\d{4}(?!\d)|%(\.\d)?[sdf])"));
}

QStringList ShownClasses(const QWidget* root)
{
    QStringList names;
    for (const QWidget* widget : ShownWidgets(root))
        names << widget->metaObject()->className();
    return names;
}

QStringList UnreachableControls(QWidget* root)
{
    QWidget* window = root->window();
    QSet<const QWidget*> reached;
    // A newly reached control sets the count back to 0, and the loop ends after four presses in a
    // row on known ones, so a date's sections do not end it early. In a window where nothing takes
    // the focus, null is entered once and the fifth press ends the loop. The focus is left
    // wherever Tab last put it.
    for (int repeats = 0; repeats < MAX_PRESSES_IN_A_CONTROL;) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        repeats = reached.contains(window->focusWidget()) ? repeats + 1 : 0;
        reached << window->focusWidget();
    }

    QStringList names;
    for (const QWidget* widget : ShownWidgets(root).sliced(1)) {
        if (IsTabStop(widget) && !reached.contains(widget))
            names << QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
    }
    return names;
}

QStringList UnansweredRequests(exchange::Exchange& exchange)
{
    const std::vector<exchange::Received> requests = exchange.GetScript().Requests();
    return exchange.Run([&](exchange::Venue& venue) {
        QStringList unanswered;
        for (const exchange::Received& request : requests) {
            const auto& [code, name] = std::tie(request.code, request.name);
            // Codes outside the range are passed over. The code is listed in hexadecimal, so
            // 0x1203 appears as "1203".
            if (code >= FIRST_COMMAND && code <= LAST_COMMAND && !venue.commands.contains(code))
                unanswered << QString::number(code, 16);
            // A request can name a history or a function, and the name needs an entry in either
            // table. One request may thus be listed twice, by code and by name.
            if (!name.isEmpty() && !venue.histories.contains(name) && !venue.functions.contains(name))
                unanswered << name;
        }
        return unanswered;
    });
}

QStringList TypesRegisteredByTheLibraries()
{
    static const QRegularExpression LIBRARY_FILE("(Quillon|Fundrail)\\.so$");
    QStringList names;
    for (int id = QMetaType::User; id < QMetaType::User + MAX_USER_TYPES; ++id) {
        Dl_info place{};
        // `dladdr` finds the file that contains the address of the type's description. The pattern
        // is tied to the end of the path, so a file is matched by its own name and not by a
        // folder's.
        if (QMetaType::isRegistered(id) && dladdr(QMetaType(id).iface(), &place)
            && QString(place.dli_fname).contains(LIBRARY_FILE))
            names << QMetaType(id).name();
    }
    return names;
}

bool IsLoaded(const QString& libraryFile)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, but it still adds
    // a reference. Without the `dlclose` the check itself would keep the library loaded.
    void* library = dlopen(QFile::encodeName(libraryFile).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}
