#pragma once

// What every test includes.

#include "platform/currency.h"

#include <QDateTime>
#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const Currency& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

/// "10.5"_c
Currency operator""_c(const char* text, std::size_t length);

/// Runs the event loop until `condition` holds; false when it does not within a generous time.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

/// Saves the widget's picture as build/screens/<name>.png.
void SaveScreen(QWidget* widget, const QString& name);

/// A file of the source tree, such as "tests/core/fixtures/ware.dat".
QString SourceFile(const QString& path);

/// The descendant of that name, which must exist.
template <typename Widget = QWidget>
Widget* Child(const QObject* parent, const QString& name)
{
    if (auto* child = parent->findChild<Widget*>(name))
        return child;
    throw std::runtime_error("There is no control named " + name.toStdString());
}
