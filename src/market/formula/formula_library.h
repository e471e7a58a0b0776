#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TFormulaRcd {
    QString Name;
    QString Title;
    QString Text;
    bool Listed = false; ///< The indicator menus offer it.
};

/// The named indicator formulas.
class TTechFormulaClass {
public:
    /// Replaces the list by "Formula.dat" beside the library, or by the built-in copy when there is no such file.
    /// Raises an `Error` when the file is damaged, and keeps the formulas read up to there.
    void Load();
    void Clear() { formulas_.clear(); }

    const std::vector<TFormulaRcd>& Formulas() const { return formulas_; }
    int GetCount() const { return static_cast<int>(formulas_.size()); }
    const TFormulaRcd& GetFormula(int index) const { return formulas_.at(index); }

    int IndexOf(const QString& name) const;      ///< Case counts; -1 when there is none.
    QString FindText(const QString& name) const; ///< Empty when there is none.

private:
    void Unpack(QByteArrayView packed);

    std::vector<TFormulaRcd> formulas_;
};

/// The library in use. The first call loads it, and tells the user when the file is damaged.
const TTechFormulaClass& GetTechFormula();
