#pragma once
// The spreadsheet layer of the statistical reports: one abstract spreadsheet with two engines,
// TExcel (the Microsoft choice, XLSX) and TCalc (the OpenOffice choice, ODS), both written by
// the program's own office; the engine choice from the setting; and the copy of a grid into a
// value array. No operation raises to its caller: failures are false, -1 or "," (and a log
// line where told).
//
// Units: a width unit is one Excel column-width character (2 mm); a height unit is 25 points
// on the Excel engine and 2 mm on the Calc engine. GetRowHeight and GetColWidth give back the
// same units, so a size read and written again is unchanged.

#include "office/office/GridData.h"
#include "office/office/OfficeTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace vc::uOffice {

enum TOfficeHorAlignment : std::uint8_t { ohaDefault, ohaLeft, ohaCenter, ohaRight };
enum TOfficeVerAlignment : std::uint8_t { ovaDefault, ovaTop, ovaCenter, ovaBottom };
enum TOfficePaperSize : std::uint8_t { opfA3, opfA4, opfA5, opfB4, opfB5, opfLetter, opfLegal, opfTabloid, opfUser };
enum TOfficePaperOrientation : std::uint8_t { opoPortrait, opoLandscape };
enum TOfficeBorderElement : std::uint8_t { obsLeft, obsTop, obsRight, obsBottom, obsHorizontal, obsVertical };
using TOfficeBorderStyle = ByteSet<TOfficeBorderElement>;
enum TOfficeFontElement : std::uint8_t { ofsBold, ofsUnderline, ofsItalic, ofsStrikeOut };
using TOfficeFontStyle = ByteSet<TOfficeFontElement>;

inline TOfficeBorderStyle allBorders() { return TOfficeBorderStyle::fromBits(63); }

// A request to format a range: only the properties whose flag is on are applied. Writing a
// value does not set its flag; the Set… setters set both.
class TOfficeFormat {
public:
#define VC_PROP(type, name, init)                                                                                      \
public:                                                                                                                \
    type name() const { return _##name; }                                                                              \
    void set##name##Value(type v) { _##name = v; }                                                                     \
    bool Is##name() const { return _is##name; }                                                                        \
    void setIs##name(bool on) { _is##name = on; }                                                                      \
    void Set##name(bool enabled, type v) {                                                                             \
        _is##name = enabled;                                                                                           \
        _##name = v;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    bool _is##name = false;                                                                                            \
    type _##name = init;

    VC_PROP(int, RotateAngle, 0)
    VC_PROP(double, Width, -1.0)
    VC_PROP(double, Height, -1.0)
    VC_PROP(TFieldType, DataType, TFieldType::ftString)
    VC_PROP(QString, NumberFormat, QString())
    VC_PROP(bool, MergeCells, false)
    VC_PROP(TOfficeFontStyle, FontStyle, TOfficeFontStyle())
    VC_PROP(int, FontColor, 0)
    VC_PROP(double, FontSize, 0)
    VC_PROP(TOfficeHorAlignment, HorAlignment, ohaDefault)
    VC_PROP(TOfficeVerAlignment, VerAlignment, ovaDefault)
    VC_PROP(bool, WrapText, false)
#undef VC_PROP
};

class TOfficePaperFormat {
public:
    TOfficePaperFormat() = default;
    TOfficePaperFormat(TOfficePaperOrientation orientation, TOfficePaperSize size, double left, double top, double right,
                       double bottom)
        : _orientation(orientation), _size(size), _leftMargin(left), _topMargin(top), _rightMargin(right),
          _bottomMargin(bottom) {}
    TOfficePaperOrientation _orientation = opoPortrait;
    TOfficePaperSize _size = opfA4;
    double _leftMargin = 0, _topMargin = 0, _rightMargin = 0, _bottomMargin = 0; // inches
};

// A column header: every node a header cell, its children the sub-columns, a leaf one column.
// A node's format is applied to its cell once and then dropped from the node.
struct TOfficeHatNode {
    QString text;
    std::optional<TOfficeFormat> format;
    QList<TOfficeHatNode> children;

    TOfficeHatNode() = default;
    explicit TOfficeHatNode(QString caption, QList<TOfficeHatNode> kids = {})
        : text(std::move(caption)), children(std::move(kids)) {}
};
using TOfficeHat = QList<TOfficeHatNode>;

class TOffice {
public:
    virtual ~TOffice();
    virtual bool CreateDocument() = 0;
    virtual bool OpenDocument(const QString& FileUrl, bool Visible) = 0;
    virtual bool DocumentVisible() = 0;
    virtual bool CloseDocument() = 0;
    virtual bool FormatPage(const TOfficePaperFormat& pFormat) = 0;
    virtual bool Scale(int width, int height) = 0;
};

class TSpreadSheet : public TOffice {
public:
    ~TSpreadSheet() override;

    bool CreateDocument() override;
    bool OpenDocument(const QString& FileUrl, bool Visible) override;
    bool DocumentVisible() override;
    bool CloseDocument() override;
    bool FormatPage(const TOfficePaperFormat& pFormat) override;
    bool Scale(int width, int height) override;

    virtual bool InsertIntoCell(int col, int row, QVariant& data);
    virtual bool InsertRow(int row, int count);
    virtual bool DeleteRow(int row, int count);
    // data: a VariantArray2D [row, column]. The Calc engine replaces the caller's array by its
    // PrepareCalcDataArray form.
    virtual bool FillRange(int left, int top, QVariant& data);
    virtual bool ReadRange(int left, int top, int right, int bottom, QVariant& data);
    virtual bool SetRangeBorder(int left, int top, int right, int bottom, TOfficeBorderStyle border);
    virtual bool FormatRange(int left, int top, int right, int bottom, TOfficeFormat& format);
    virtual bool SetActiveSheet(int index);
    virtual bool SetSheetName(int index, const QString& name);
    virtual double GetRowHeight(int row);
    virtual double GetColWidth(int col);
    virtual QString GetDecimalSeparator();
    // A multi-level column header from (left, top); returns its depth (0 for a flat one).
    int InsertTreeHat(TOfficeHat& hat, int left, int top);
    int InsertTreeHatEh(TOfficeHat& hat, int left, int top);
    // "name=value" lines where the tag cell stands (rows inserted for the second line on);
    // with right > 0 each value is merged up to that column at the height its text needs.
    virtual bool ReplaceConditions(const QStringList& conditions, int offset, int right, const QString& tag);
    // "name=value" lines: the cells whose text is the name get the value.
    virtual bool ReplaceData(const QStringList& templates);

    bool IsExcel() const;
    struct Impl;

protected:
    explicit TSpreadSheet(bool excel);
    std::unique_ptr<Impl> d;
};

class TExcel : public TSpreadSheet {
public:
    TExcel();
    static bool IsInstalled();
};

class TCalc : public TSpreadSheet {
public:
    TCalc();
    static bool IsInstalled();
};

// The engine by the setting isPrintApplication and what is installed; false (and the user
// told) when there is none.
bool ChooseSpreadsheetEngine(std::unique_ptr<TSpreadSheet>& engine);
// What the grid shows, [row, column], the first skipCols visible columns left out; with
// titles the first row holds the column titles. rowCount > 0 limits the rows.
bool ExportGridToArray(TGridData& grid, QVariant& data, bool withTitles, int skipCols, int rowCount);
int VisibleColumnCount(TGridData& grid, int from);
// The Calc engine's form of an array: [column, row], nulls made empty texts.
void PrepareCalcDataArray(QVariant& data);

} // namespace vc::uOffice
