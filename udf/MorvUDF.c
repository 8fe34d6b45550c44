/*
 * MorvUDF: the lower-casing and rounding functions of the institution databases.
 * Plain C on purpose: the server loads this module into its own process, so it
 * depends on nothing but the C runtime and never faults on a bad argument.
 */
#include "MorvUDF.h"

#include <math.h>
#include <stdint.h>

/* Small letter of one Windows-1251 byte; every other byte maps to itself. */
static unsigned char lower_cp1251(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0u && c <= 0xDFu)) /* Latin; А..Я */
        return (unsigned char)(c + 0x20u);
    switch (c) {
    case 0x80u: return 0x90u; /* Ђ ђ */
    case 0x81u: return 0x83u; /* Ѓ ѓ */
    case 0x8Au: return 0x9Au; /* Љ љ */
    case 0x8Cu: return 0x9Cu; /* Њ њ */
    case 0x8Du: return 0x9Du; /* Ќ ќ */
    case 0x8Eu: return 0x9Eu; /* Ћ ћ */
    case 0x8Fu: return 0x9Fu; /* Џ џ */
    case 0xA1u: return 0xA2u; /* Ў ў */
    case 0xA3u: return 0xBCu; /* Ј ј */
    case 0xA5u: return 0xB4u; /* Ґ ґ */
    case 0xA8u: return 0xB8u; /* Ё ё */
    case 0xAAu: return 0xBAu; /* Є є */
    case 0xAFu: return 0xBFu; /* Ї ї */
    case 0xB2u: return 0xB3u; /* І і */
    case 0xBDu: return 0xBEu; /* Ѕ ѕ */
    default: return c;
    }
}

char *MORVUDF_CALL Lower_ib(char *text)
{
    if (!text)
        return text;
    for (unsigned char *p = (unsigned char *)text; *p; ++p)
        *p = lower_cp1251(*p);
    return text;
}

double MORVUDF_CALL Trunc_ib(const double *value, const double *scale)
{
    if (!value || !isfinite(*value))
        return 0.0;
    const double v = *value;
    if (!scale || !isfinite(*scale) || *scale == 0.0)
        return v;
    const long double s = *scale;

    /* Scale in extended precision and move half a unit away from zero (the sign of
       the product, so that a negative scale rounds like its absolute value). */
    const long double product = (long double)v * s;
    const long double x = product >= 0.0L ? product + 0.5L : product - 0.5L;

    /* Beyond the 64-bit range the conversion is undefined; a double that large is
       already a whole number of 1 / scale steps, so the value stays as it is. */
    if (!(x >= -0x1p63L && x < 0x1p63L))
        return v;

    const int64_t units = (int64_t)x; /* C conversion truncates toward zero */
    return (double)((long double)units / s);
}
