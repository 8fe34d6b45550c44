#include "office/office/OfficeTypes.h"

#include "core/db/Decimal.h"

namespace vc {

TExcelFontStyles OpenFSToFontStyles(TOpenFS style) {
    return MapByteSet<TExcelFontStyle, TOpenFSElement>(style, {{ofsBold, fsBold}, {ofsItalic, fsItalic}, {ofsUnderline, fsUnderline}});
}

TFieldType fieldTypeOf(const db::FieldInfo& field) {
    using F = db::FieldType;
    switch (field.type) {
    case F::SmallInt: return TFieldType::ftSmallint;
    case F::Integer: return TFieldType::ftInteger;
    case F::BigInt: return TFieldType::ftLargeint;
    case F::Numeric: return TFieldType::ftBCD;
    case F::Float:
    case F::Double: return TFieldType::ftFloat;
    case F::Date: return TFieldType::ftDate;
    case F::Time: return TFieldType::ftTime;
    case F::Timestamp: return TFieldType::ftDateTime;
    case F::Char:
    case F::VarChar: return TFieldType::ftString;
    default: break;
    }
    return field.binary ? TFieldType::ftBlob : TFieldType::ftMemo;
}

bool isIntegerType(TFieldType t) {
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}

bool isFloatType(TFieldType t) {
    return t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftBCD;
}

TOpenOfficeCF::TOpenOfficeCF(int angle, double width, double height, TFieldType dt)
    : _isRotateAngle(true), _isWidth(true), _isHeight(true), _isDataType(true), _rotateAngle(angle), _width(width),
      _height(height), _dataType(dt) {}

TOpenOfficeCF::TOpenOfficeCF(int fontColor) : _isFontColor(true), _fontColor(fontColor) {}

TOpenOfficeCF::TOpenOfficeCF(TOpenFS fontStyle) : _isFontStyle(true), _fontStyle(fontStyle) {}

TOpenOfficeCF::TOpenOfficeCF(TOpenHA horAlignment) : _isHorAlignment(true), _horAlignment(horAlignment) {}

TOpenOfficeCF::TOpenOfficeCF(bool wrapText) : _isWrapText(true), _wrapText(wrapText) {}

VariantArray2D VariantArray2D::transposed() const {
    VariantArray2D t(m_d2, m_d1);
    for (int i = 0; i < m_d1; ++i)
        for (int j = 0; j < m_d2; ++j)
            t.m_v[qsizetype(j) * m_d1 + i] = at(i, j);
    return t;
}

double numberOf(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

bool isArray(const QVariant& v) { return v.metaType() == QMetaType::fromType<VariantArray2D>(); }

VariantArray2D* arrayOf(QVariant& v) { return isArray(v) ? static_cast<VariantArray2D*>(v.data()) : nullptr; }

const VariantArray2D* arrayOf(const QVariant& v) {
    return isArray(v) ? static_cast<const VariantArray2D*>(v.constData()) : nullptr;
}

bool TransposeArray(QVariant& a) {
    const VariantArray2D* arr = arrayOf(a);
    if (!arr)
        return false;
    a = QVariant::fromValue(arr->transposed());
    return true;
}

} // namespace vc
