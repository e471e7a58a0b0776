#pragma once

// Paths here may use "\" and any case: every function resolves them first.

#include <QByteArray>
#include <QString>

#include <optional>

/// The path with "/" and with each name spelled as the disk spells it. Names that do not exist stay as given.
QString ResolvePath(const QString& path);

/// The path trimmed and ending in a separator, unless it is empty.
QString IncludeBackslash(const QString& path);

bool FileExists(const QString& path);

/// Creates the folder and its missing parents.
bool EnsureFolder(const QString& path);

std::optional<QByteArray> ReadFile(const QString& path);

/// A file in code page 936, or in UTF-8 when it starts with that mark.
std::optional<QString> ReadTextFile(const QString& path);

/// What a write is sure of when the machine stops: either replaces the file whole or leaves it as it was, and
/// `Durable` also waits until the disk has it, which a file made again at each start does not need.
enum class Durability { Durable, Replaced };

/// Replaces the file as a whole or not at all, creating its folder when needed. `error` receives the reason. A file
/// that holds these bytes already is left alone.
[[nodiscard]] bool WriteFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                             Durability durability = Durability::Durable);
[[nodiscard]] bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr,
                                 Durability durability = Durability::Durable);

/// Adds to the end of a log, creating it and its folder when needed.
[[nodiscard]] bool AppendToFile(const QString& path, const QByteArray& bytes);
