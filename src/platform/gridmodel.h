#pragma once
// The cells a grid shows (platform/cellgrid.h): a header row and rows of text cells, each with a
// background colour. Grid row 0 is the header (the view's horizontal header); model row r is grid
// row r + 1. Out-of-range rows or columns read as "" (white) and are not written. Colours are BGR as
// the handlers write them (255 = red, 0xFFFFFF = white); data() gives them as a quint32 under
// BackColorRole (this library has no QColor), and the grid shows them as background colours.

#include <QAbstractTableModel>
#include <QString>
#include <QtGlobal>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { BackColorRole = Qt::UserRole };

    using QAbstractTableModel::QAbstractTableModel;

    // rows() counts the header row too.
    virtual int rows() const = 0;
    virtual void setRows(int n) = 0; // grows with empty rows or cuts at the end; at least 1
    virtual int cols() const = 0;
    virtual void setCols(int n) = 0;
    virtual QString text(int gridRow, int col) const = 0;
    virtual void setText(int gridRow, int col, const QString& text) = 0;
    virtual quint32 backColor(int gridRow, int col) const = 0;
    // Every cell of the data rows first..last (grid rows, inclusive) takes the colour; one signal.
    virtual void setRowsBackColor(int firstGridRow, int lastGridRow, quint32 color) = 0;
};
