#pragma once

// XML files as pugixml documents, which hold UTF-8 whatever the file's encoding.

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

/// Reads code page 936, or UTF-8 when the declaration or a byte order mark says so. `error` receives the reason.
[[nodiscard]] bool ParseXml(const QByteArray& bytes, pugi::xml_document& document, QString* error = nullptr);
[[nodiscard]] bool LoadXml(const QString& path, pugi::xml_document& document, QString* error = nullptr);

/// The document in code page 936, with its declaration.
QByteArray XmlBytes(const pugi::xml_document& document);
[[nodiscard]] bool SaveXml(const QString& path, const pugi::xml_document& document, QString* error = nullptr);

QString Attribute(pugi::xml_node node, const char* name, const QString& fallback = {});
int IntAttribute(pugi::xml_node node, const char* name, int fallback = 0);

/// Changes the attribute in its place, or adds it at the end.
void SetAttribute(pugi::xml_node node, const char* name, const QString& value);
