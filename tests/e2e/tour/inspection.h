#pragma once

// What the tour looks for wherever it stops.

#include <QStringList>

class QWidget;

namespace exchange {
class Exchange;
}

/// The captions, entries and grid cells that the widget and its shown descendants hold.
QStringList ShownTexts(const QWidget* root);

/// Those texts that hold a dictionary key ("m2003", "v1001") or an unfilled placeholder in place of words.
QStringList RawTexts(const QStringList& texts);

/// The classes of the widget and its shown descendants.
QStringList ShownClasses(const QWidget* root);

/// Presses Tab until the focus comes round, and names the shown controls inside `root` that it never reached.
QStringList UnreachableControls(QWidget* root);

/// The requests so far for which the exchange has no answer. A screen may keep quiet about such a refusal.
QStringList UnansweredRequests(exchange::Exchange& exchange);

/// Qt keeps a type's description for good, so one that lies in a library dangles once that is unloaded.
QStringList TypesRegisteredByTheLibraries();

bool IsLoaded(const QString& libraryFile);
