<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>GridToExcel</name>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>шаблон «%1» не відкрито</source>
        <translation>шаблон «%1» не открыт</translation>
    </message>
    <message>
        <source>(станом на: %1р.)</source>
        <translation>(по состоянию на: %1г.)</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Помилка під час запуску Excel</source>
        <translation>Ошибка при запуске Excel</translation>
    </message>
</context>
<context>
    <name>Office</name>
    <message>
        <source>немає дозволу на запис</source>
        <translation>нет разрешения на запись</translation>
    </message>
    <message>
        <source>тека доступна лише для читання</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>на диску не вистачає місця</source>
        <translation>на диске не хватает места</translation>
    </message>
    <message>
        <source>теку не знайдено</source>
        <translation>папка не найдена</translation>
    </message>
    <message>
        <source>помилка запису (%1)</source>
        <translation>ошибка записи (%1)</translation>
    </message>
    <message>
        <source>офісний пакет не зміг записати файл</source>
        <translation>офисный пакет не смог записать файл</translation>
    </message>
    <message>
        <source>не вдалося створити теку</source>
        <translation>не удалось создать папку</translation>
    </message>
    <message>
        <source>не вдалося підібрати ім&apos;я файлу</source>
        <translation>не удалось подобрать имя файла</translation>
    </message>
    <message>
        <source>Не вдалося запустити офісний пакет: %1.</source>
        <translation>Не удалось запустить офисный пакет: %1.</translation>
    </message>
    <message>
        <source>Документ «%1» не створено: %2.</source>
        <translation>Документ «%1» не создан: %2.</translation>
    </message>
    <message>
        <source>без назви</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>не вдалося створити тимчасову теку</source>
        <translation>не удалось создать временную папку</translation>
    </message>
    <message>
        <source>Документ «%1» не збережено в теці «%2»: %3.</source>
        <translation>Документ «%1» не сохранён в папке «%2»: %3.</translation>
    </message>
    <message>
        <source>Експорт не виконано: %1.</source>
        <translation>Экспорт не выполнен: %1.</translation>
    </message>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>Сторінка </source>
        <translation>Страница </translation>
    </message>
</context>
<context>
    <name>SpreadSheet</name>
    <message>
        <source>Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено</source>
        <translation>Необходимый офисный пакет (Microsoft Excel или OpenOffice.org Calc) в системе не найден</translation>
    </message>
    <message>
        <source>Microsoft Excel в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в OpenOffice.org Calc</source>
        <translation>Microsoft Excel в системе не найден.<byte value="xd"/>
 Хотите выполнить экспорт в OpenOffice.org Calc</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в Microsoft Excel </source>
        <translation>OpenOffice.org Calc в системе не найден.<byte value="xd"/>
 Хотите выполнить экспорт в Microsoft Excel </translation>
    </message>
</context>
<context>
    <name>SpreadsheetOutput</name>
    <message>
        <source>MS Excel в системі не знайдено</source>
        <translation>MS Excel в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено</source>
        <translation>OpenOffice.org Calc в системе не найден</translation>
    </message>
</context>
<context>
    <name>SuiteChoice</name>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено</source>
        <translation>OpenOffice.org Calc в системе не найден</translation>
    </message>
    <message>
        <source>MS Word в системі не знайдено</source>
        <translation>MS Word в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте відкрити файл в MS Word?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете открыть файл в MS Word?</translation>
    </message>
    <message>
        <source>MS Excel в системі не знайдено</source>
        <translation>MS Excel в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте відкрити файл в MS Excel?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете открыть файл в MS Excel?</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте зробити експорт в MS Excel?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете выполнить экспорт в MS Excel?</translation>
    </message>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>(станом на: %1р.)</source>
        <translation>(по состоянию на: %1г.)</translation>
    </message>
</context>
<context>
    <name>vc::output</name>
    <message>
        <source>Документ збережено у файлі:</source>
        <translation>Документ сохранён в файле:</translation>
    </message>
</context>
</TS>
