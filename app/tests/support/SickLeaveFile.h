#pragma once
// A file of the sick-leave import as the electronic register exports it, for the end-to-end tests.

#include <QFile>
#include <QString>
#include <QTest>

namespace vc::apptest {

// Writes to `path` an export of one certificate (ЕЛН-7731, 03.03.2031 to 07.03.2031) of a person
// the demo does not hold (Невідома Мар'яна Петрівна, identification number 0000000001).
inline void WriteUnknownPersonSickLeave(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROWDATA><Rows><Row><NP_SURNAME>Невідома</NP_SURNAME>"
            "<NP_NAME>Мар'яна</NP_NAME><NP_PATRONYMIC>Петрівна</NP_PATRONYMIC><NP_NUMIDENT>0000000001</NP_NUMIDENT>"
            "<WIC_NUM>ЕЛН-7731</WIC_NUM><WIC_DT_BEGIN>2031-03-03</WIC_DT_BEGIN><WIC_DT_END>2031-03-07</WIC_DT_END>"
            "<HOSPITAL_CODE>01994213</HOSPITAL_CODE><HOSPITAL_NAME>Кам'янець-Подільська міська лікарня</HOSPITAL_NAME>"
            "<WIC_CD>1</WIC_CD></Row></Rows></ROWDATA>\n");
}

} // namespace vc::apptest
