<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>vc::service::TDbExport</name>
    <message>
        <source>Не вказано файл експорту.</source>
        <translation>Не указан файл экспорта.</translation>
    </message>
</context>
<context>
    <name>vc::service::TFDbExportConfirmation</name>
    <message>
        <source>Файл експорту</source>
        <translation>Файл экспорта</translation>
    </message>
    <message>
        <source>Файли обміну (*.xml)</source>
        <translation>Файлы обмена (*.xml)</translation>
    </message>
    <message>
        <source>Експорт інформації</source>
        <translation>Экспорт информации</translation>
    </message>
    <message>
        <source>Експортувати фотографії працівників</source>
        <translation>Экспортировать фотографии работников</translation>
    </message>
    <message>
        <source>Експортувати реєстр наказів</source>
        <translation>Экспортировать реестр приказов</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Вкажіть файл експорту.</source>
        <translation>Укажите файл экспорта.</translation>
    </message>
    <message>
        <source>Неможливо створити папку %1</source>
        <translation>Невозможно создать папку %1</translation>
    </message>
</context>
</TS>
