#pragma once
// tests/data/access/calcFieldTestV2010.accdb, a database Access 2010 wrote: its table Table1 holds
// calculated columns of many result types. Each column whose values the file's source publishes (as
// Access shows them), in the forms the Access reader gives: currency and decimals without trailing
// zeros (Access shows 83333.3333 and 50.325000), singles at 7 significant digits (2583.2092),
// "True" and "False".

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace calcfieldtest {

inline const QString FileName = QStringLiteral("calcFieldTestV2010.accdb");
inline const QString Table = QStringLiteral("Table1");

// Each column's name and the values of its four records.
inline QList<QPair<QString, QStringList>> columns() {
    using namespace Qt::StringLiterals;
    return {
        {u"ID"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {u"LastFirst"_s, {u"Wayne, Bruce"_s, u"Simpson, Bart"_s, u"Doe, John"_s, u"User, Test"_s}},
        {u"LastFirstLen"_s, {u"12"_s, u"13"_s, u"9"_s, u"10"_s}},
        {u"MonthlySalary"_s, {u"83333.3333"_s, u"-0.0833"_s, u"0"_s, u"8.3333"_s}},
        {u"IsRich"_s, {u"True"_s, u"False"_s, u"False"_s, u"False"_s}},
        {u"AllNames"_s,
         {u"Wayne, Bruce=Wayne, Bruce"_s, u"Simpson, Bart=Simpson, Bart"_s, u"Doe, John=Doe, John"_s,
          u"User, Test=User, Test"_s}},
        {u"WeeklySalary"_s, {u"19230.7692307692"_s, u"-0.0192307692307692"_s, u"0"_s, u"1.92307692307692"_s}},
        {u"SalaryTest"_s, {u"1000000"_s, u"-1"_s, u"0"_s, u"100"_s}},
        {u"BoolTest"_s, {u"True"_s, u"True"_s, u"True"_s, u"True"_s}},
        {u"DecimalTest"_s, {u"50.325"_s, u"-36.2222"_s, u"0.0123"_s, u"102030405060.654321"_s}},
        {u"FloatTest"_s, {u"2583.209"_s, u"0.003588959"_s, u"0"_s, u"1.27413E-10"_s}},
        {u"BigNumTest"_s,
         {u"56505085819.42479129657228018"_s, u"-0.0784734499180612994241100748"_s, u"0"_s,
          u"0.000000278701928982421698083"_s}},
    };
}

// The values of one of those columns; none for another name.
inline QStringList valuesOf(const QString& column) {
    for (const QPair<QString, QStringList>& c : columns())
        if (c.first == column) return c.second;
    return {};
}

} // namespace calcfieldtest
