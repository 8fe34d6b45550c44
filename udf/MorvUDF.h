/*
 * MorvUDF: external functions that the Firebird server loads for the institution
 * databases. Every argument comes by reference, as the server passes the arguments
 * of a declared external function. The library keeps no state: both functions may
 * run at once on any number of server threads.
 */
#ifndef VELLUMCARE_MORVUDF_H
#define VELLUMCARE_MORVUDF_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define MORVUDF_EXPORT __declspec(dllexport)
#define MORVUDF_CALL __cdecl
#else
#define MORVUDF_EXPORT __attribute__((visibility("default")))
#define MORVUDF_CALL
#endif

/*
 * Lower-cases a zero-terminated Windows-1251 string in its own buffer and returns
 * that buffer (nothing is allocated; the server must not free the result).
 * A null pointer is returned as it came (the server reads it as NULL).
 */
MORVUDF_EXPORT char *MORVUDF_CALL Lower_ib(char *text);

/*
 * Rounds *value to the nearest multiple of 1 / *scale, halves away from zero, through
 * a 64-bit integer: scale 100 keeps two decimals, 1 a whole number, 0.01 hundreds.
 * Arguments the rounding cannot use give a defined result instead of a fault:
 * - no value, or a value that is not a finite number: 0;
 * - no scale, a zero scale or a scale that is not a finite number: the value unchanged;
 * - a value whose scaled form lies outside the 64-bit integer range: the value
 *   unchanged (a double that large is already a multiple of 1 / scale).
 * A negative scale rounds as its absolute value does.
 */
MORVUDF_EXPORT double MORVUDF_CALL Trunc_ib(const double *value, const double *scale);

#ifdef __cplusplus
}
#endif

#endif /* VELLUMCARE_MORVUDF_H */
