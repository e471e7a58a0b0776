#pragma once

// The rules of the signing window that need no window.

#include "platform/data_set.h"

namespace fundrail {

enum class Step { SelBank, Protocol, MustInput, MustOt1, MustOt2, ExecSign };

/// The steps of an order text such as "selbank;mustinput;execsign". Unknown and repeated names are dropped, and a text
/// that names no step gives the default order.
QList<Step> ParseSignOrder(const QString& text);

/// What the server's rules say about one control.
struct Requirement {
    QString control;
    bool required = false;
};

/// Those of a bank, to be applied in their order.
QList<Requirement> BankRequirements(const DataSet& rules, const QString& bankId);

/// Those of a bank that depend on the value of another field.
QList<Requirement> DependentRequirements(const DataSet& rules, const QString& bankId, const QString& field,
                                         const QString& value);

/// Where a row of the bank list sends its traders to sign; empty when they sign here.
QString WebSigningAddress(const Record& bank);

// Whether an edit takes a typed character.
bool IsNumberKey(QChar key);
bool IsCertificateKey(QChar key);
bool IsNameKey(QChar key);
bool IsRelBankKey(QChar key);

} // namespace fundrail
