#pragma once
// Value types shared by the office export interfaces, their implementations and the report
// code: alignments, orientation, cursor directions, the font-style and border sets, the
// cell-format descriptor and the two-dimensional value arrays handed to the writers.

#include "core/db/Query.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vc {

enum TOpenHA : std::uint8_t { ohaDefault, ohaLeft, ohaCenter, ohaRight };
enum TOpenVA : std::uint8_t { ovaDefault, ovaTop, ovaCenter, ovaBottom };
// opoTemplate: the page keeps the orientation its template gives (a new document's portrait).
enum TOpenPO : std::uint8_t { opoPortrait, opoLandscape, opoTemplate };
enum TMoveDirection : std::uint8_t { mdLeft, mdUp, mdRight, mdDown };

// A set of one byte: bit n is the element with ordinal n.
template <typename E>
class ByteSet {
public:
    constexpr ByteSet() = default;
    constexpr ByteSet(std::initializer_list<E> items) {
        for (E e : items)
            m_bits |= std::uint8_t(1u << unsigned(e));
    }
    static constexpr ByteSet fromBits(std::uint8_t bits) {
        ByteSet s;
        s.m_bits = bits;
        return s;
    }
    constexpr bool contains(E e) const { return m_bits & (1u << unsigned(e)); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr std::uint8_t bits() const { return m_bits; }
    constexpr ByteSet& operator<<(E e) {
        m_bits |= std::uint8_t(1u << unsigned(e));
        return *this;
    }
    friend constexpr bool operator==(ByteSet a, ByteSet b) { return a.m_bits == b.m_bits; }

private:
    std::uint8_t m_bits = 0;
};

// The elements of `from` that `pairs` name, each as the element paired with it.
template <typename To, typename From>
ByteSet<To> MapByteSet(ByteSet<From> from, std::initializer_list<std::pair<From, To>> pairs) {
    ByteSet<To> to;
    for (const auto& [a, b] : pairs)
        if (from.contains(a))
            to << b;
    return to;
}

enum TOpenFSElement : std::uint8_t { ofsBold, ofsUnderline, ofsItalic, ofsStrikeOut };
using TOpenFS = ByteSet<TOpenFSElement>;

enum TOpenBSElement : std::uint8_t { obsLeft, obsTop, obsRight, obsBottom, obsInsideVertical, obsInsideHorizontal };
using TOpenBS = ByteSet<TOpenBSElement>;

// The platform's font-style set.
enum TExcelFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TExcelFontStyles = ByteSet<TExcelFontStyle>;

// Bold, italic and underline carry over; strike-out is dropped.
TExcelFontStyles OpenFSToFontStyles(TOpenFS style);

// Kind of value in cells, as the data sets type their fields.
enum class TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftFloat, ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftBoolean, ftMemo, ftBlob };

// The kind of a database field as the exports see it.
TFieldType fieldTypeOf(const db::FieldInfo& field);
bool isIntegerType(TFieldType t);  // small, plain and large integers
bool isFloatType(TFieldType t);    // floating, currency and exact numbers

// A cell format: each property is applied only when its Is… flag is set.
//
// Units: Width 1 = one character in the Microsoft implementation, 2 mm in the OpenOffice one;
// Height 1 = 25 points in the Microsoft implementation, 1 cm in the OpenOffice table writers
// (the OpenOffice FormatRange takes both in 2 mm).
class TOpenOfficeCF {
public:
    TOpenOfficeCF() = default;
    TOpenOfficeCF(int angle, double width, double height, TFieldType dt);
    explicit TOpenOfficeCF(int fontColor);
    explicit TOpenOfficeCF(TOpenFS fontStyle);
    explicit TOpenOfficeCF(TOpenHA horAlignment);
    explicit TOpenOfficeCF(bool wrapText);
    // A copy: every field and flag; IsMergeCells follows MergeCells.
    TOpenOfficeCF(const TOpenOfficeCF& other) = default;
    TOpenOfficeCF& operator=(const TOpenOfficeCF& other) = default;

    int RotateAngle() const { return _rotateAngle; }
    void setRotateAngle(int v) { _rotateAngle = v; }
    double Width() const { return _width; }
    void setWidth(double v) { _width = v; }
    double Height() const { return _height; }
    void setHeight(double v) { _height = v; }
    TFieldType DataType() const { return _dataType; }
    void setDataType(TFieldType v) { _dataType = v; }
    TOpenFS FontStyle() const { return _fontStyle; }
    void setFontStyle(TOpenFS v) { _fontStyle = v; }
    int FontColor() const { return _fontColor; }
    void setFontColor(int v) { _fontColor = v; }
    TOpenHA HorAlignment() const { return _horAlignment; }
    void setHorAlignment(TOpenHA v) { _horAlignment = v; }
    TOpenVA VerAlignment() const { return _verAlignment; }
    void setVerAlignment(TOpenVA v) { _verAlignment = v; }
    int MergeCells() const { return _mergeCells; }
    void setMergeCells(int v) { _mergeCells = v; }
    bool WrapText() const { return _wrapText; }
    void setWrapText(bool v) { _wrapText = v; }

    bool IsRotateAngle() const { return _isRotateAngle; }
    void setIsRotateAngle(bool v) { _isRotateAngle = v; }
    bool IsWidth() const { return _isWidth; }
    void setIsWidth(bool v) { _isWidth = v; }
    bool IsHeight() const { return _isHeight; }
    void setIsHeight(bool v) { _isHeight = v; }
    bool IsDataType() const { return _isDataType; }
    void setIsDataType(bool v) { _isDataType = v; }
    bool IsFontStyle() const { return _isFontStyle; }
    void setIsFontStyle(bool v) { _isFontStyle = v; }
    bool IsFontColor() const { return _isFontColor; }
    void setIsFontColor(bool v) { _isFontColor = v; }
    bool IsHorAlignment() const { return _isHorAlignment; }
    void setIsHorAlignment(bool v) { _isHorAlignment = v; }
    bool IsVerAlignment() const { return _isVerAlignment; }
    void setIsVerAlignment(bool v) { _isVerAlignment = v; }
    bool IsWrapText() const { return _isWrapText; }
    void setIsWrapText(bool v) { _isWrapText = v; }
    // True exactly when MergeCells is above 0.
    bool IsMergeCells() const { return _mergeCells > 0; }

private:
    bool _isRotateAngle = false;
    bool _isWidth = false;
    bool _isHeight = false;
    bool _isDataType = false;
    bool _isFontStyle = false;
    bool _isFontColor = false;
    bool _isHorAlignment = false;
    bool _isVerAlignment = false;
    bool _isWrapText = false;
    int _rotateAngle = 0;
    double _width = -1;
    double _height = -1;
    TFieldType _dataType = TFieldType::ftString;
    int _mergeCells = 0;
    TOpenFS _fontStyle;
    int _fontColor = 0;
    TOpenHA _horAlignment = ohaDefault;
    TOpenVA _verAlignment = ovaDefault;
    bool _wrapText = false;
};

// A two-dimensional array of values with 0-based bounds [0..dim1-1, 0..dim2-1]. The report
// code fills it as [row, column]; the Calc writers transpose it in place before the bulk write,
// after which the caller's array is [column, row]. A null (invalid) QVariant is an empty value.
class VariantArray2D {
public:
    VariantArray2D() = default;
    VariantArray2D(int dim1, int dim2) : m_d1(dim1), m_d2(dim2), m_v(qsizetype(dim1) * dim2) {}
    static VariantArray2D fromRows(const QList<QVariantList>& rows) { return fromRowsOf(rows); }
    // Row i of `rows` as [i, j]; the longest row sets the second dimension, a shorter one leaves
    // its last elements empty.
    template <class Rows>
    static VariantArray2D fromRowsOf(const Rows& rows) {
        int cols = 0;
        for (const auto& r : rows)
            cols = std::max(cols, int(r.size()));
        VariantArray2D a(int(rows.size()), cols);
        for (int i = 0; i < int(rows.size()); ++i)
            for (int j = 0; j < int(rows[i].size()); ++j)
                a.set(i, j, rows[i][j]);
        return a;
    }

    int dim1() const { return m_d1; } // elements of the first index (rows before transposing)
    int dim2() const { return m_d2; }
    bool isEmpty() const { return m_d1 == 0 || m_d2 == 0; }
    const QVariant& at(int i, int j) const { return m_v.at(qsizetype(i) * m_d2 + j); }
    QVariant& operator()(int i, int j) { return m_v[qsizetype(i) * m_d2 + j]; }
    void set(int i, int j, const QVariant& v) { m_v[qsizetype(i) * m_d2 + j] = v; }
    VariantArray2D transposed() const;

private:
    int m_d1 = 0, m_d2 = 0;
    QVector<QVariant> m_v;
};

// The array held by a Variant, when it holds one.
bool isArray(const QVariant& v);
VariantArray2D* arrayOf(QVariant& v);
const VariantArray2D* arrayOf(const QVariant& v);
inline QVariant toVariant(const VariantArray2D& a) { return QVariant::fromValue(a); }

// Replaces the array in the caller's variable by its transposition ([j, i] = old [i, j]).
// A variable that holds no array is left alone; false then.
bool TransposeArray(QVariant& a);

// The number a value holds (exact numbers of the database included); 0 for none.
double numberOf(const QVariant& v);

// TColor (0x00BBGGRR) to the office's 0x00RRGGBB.
inline int SwapRedBlue(int color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace vc

Q_DECLARE_METATYPE(vc::VariantArray2D)
