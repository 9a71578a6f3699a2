#pragma once
// A workbook read for its cell texts: the sheet names in workbook order and the text of every cell
// by sheet, row and column, as the readers (openworkbook.h) fill it.
//
// Cell text (WorkbookCellText): text as stored; numbers with at most 15 significant digits and no
// trailing zeros ("12", "0.1", "1E+20"); truth values "True" and "False"; error values in their
// text form without surrounding spaces ("#N/A", "#DIV/0!"); numbers in a date or time style as
// "yyyy-MM-dd", followed by " H:mm:ss" when the time of day is not 0; an empty cell as "".

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class Workbook final {
public:
    // The sheet names in workbook order (worksheets, chart sheets and macro sheets alike).
    const QStringList& sheetNames() const { return names_; }

    // The text of the cell at row and column (1-based) of the sheet named sheet, the name matched
    // without regard to case as the spreadsheet program does (the first such sheet); "" for an empty
    // cell, a position outside the sheet or a sheet the workbook does not have.
    QString cellText(const QString& sheet, int row, int column) const;

    // The last row and the last column that hold a non-empty cell in the sheet; 0 and 0 for an empty
    // sheet or one the workbook does not have.
    int lastRow(const QString& sheet) const;
    int lastColumn(const QString& sheet) const;

    // Building, for the readers: a new sheet (its index), and a cell's text (empty text stores
    // nothing). Rows and columns start at 1.
    int addSheet(const QString& name);
    void setCell(int sheet, int row, int column, const QString& text);
    qsizetype cellCount() const { return cellCount_; }

private:
    struct Sheet {
        QHash<quint64, QString> cells;
        int lastRow = 0;
        int lastColumn = 0;
    };
    const Sheet* findSheet(const QString& name) const;

    QStringList names_;
    std::vector<Sheet> sheets_;
    qsizetype cellCount_ = 0;
};

// The cell text forms shared by both readers.
namespace WorkbookCellText {

// The day numbering of a workbook: serial 1 is 1900-01-01 or 1904-01-02.
enum class DateSystem { From1900, From1904 };

QString number(double value);
QString truth(bool value);
QString error(const QString& text);
// The serial as date text; the number text when the serial is outside the dates the system can
// show (negative, or past 9999-12-31).
QString date(double serial, DateSystem system);

// Whether a number format shows a date or a time: the built-in date and time formats by their
// number (also those of the East Asian versions), else a format code with a day, month, year, hour
// or second part outside quotes, brackets and escapes. An empty code means the format's built-in one.
bool isDateFormat(int formatId, const QString& code);

} // namespace WorkbookCellText
