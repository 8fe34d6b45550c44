<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>vc::service::RestorePoint</name>
    <message>
        <source>Попередня точка відновлення (якщо була) залишилась без змін.</source>
        <translation>Предыдущая точка восстановления (если была) осталась без изменений.</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано! Файл бази даних не знайдено: %1</source>
        <translation>Резервирование базы данных не выполнено! Файл базы данных не найден: %1</translation>
    </message>
    <message>
        <source>Резервування бази даних...</source>
        <translation>Резервирование базы данных...</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано! %1</source>
        <translation>Резервирование базы данных не выполнено! %1</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано! %1 %2</source>
        <translation>Резервирование базы данных не выполнено! %1 %2</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано! Перевірка архіву: %1 %2</source>
        <translation>Резервирование базы данных не выполнено! Проверка архива: %1 %2</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано! Не вдалося записати файл %1. %2</source>
        <translation>Резервирование базы данных не выполнено! Не удалось записать файл %1. %2</translation>
    </message>
    <message>
        <source>База даних залишилась без змін.</source>
        <translation>База данных осталась без изменений.</translation>
    </message>
    <message>
        <source>Відновлення бази даних не виконано: не вдалося створити тимчасову папку поруч із файлом бази даних (%1). %2</source>
        <translation>Восстановление базы данных не выполнено: не удалось создать временную папку рядом с файлом базы данных (%1). %2</translation>
    </message>
    <message>
        <source>Відновлення Бази Даних</source>
        <translation>Восстановление Базы Данных</translation>
    </message>
    <message>
        <source>Відновлення бази даних не виконано: %1 (%2). %3</source>
        <translation>Восстановление базы данных не выполнено: %1 (%2). %3</translation>
    </message>
    <message>
        <source>В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.</source>
        <translation>В данном архиве отсутствует файл VELLUMCARE.GDB, восстановление базы данных невозможно.</translation>
    </message>
    <message>
        <source>Відновлення бази даних не виконано: файл бази даних %1 зайнятий іншою програмою або користувачем. %2</source>
        <translation>Восстановление базы данных не выполнено: файл базы данных %1 занят другой программой или пользователем. %2</translation>
    </message>
    <message>
        <source>Відновлення бази даних не виконано: не вдалося замінити файл %1. %2</source>
        <translation>Восстановление базы данных не выполнено: не удалось заменить файл %1. %2</translation>
    </message>
    <message>
        <source>Резервування бази даних не виконано: база даних знаходиться на іншому комп&apos;ютері.</source>
        <translation>Резервирование базы данных не выполнено: база данных находится на другом компьютере.</translation>
    </message>
    <message>
        <source>Відновлення бази даних не виконано: база даних знаходиться на іншому комп&apos;ютері.</source>
        <translation>Восстановление базы данных не выполнено: база данных находится на другом компьютере.</translation>
    </message>
</context>
<context>
    <name>vc::service::TArchive</name>
    <message>
        <source>Зачекайте, будь ласка. Відбувається розархівування.</source>
        <translation>Подождите, пожалуйста. Выполняется разархивирование.</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Відбувається архівація.</source>
        <translation>Подождите, пожалуйста. Выполняется архивация.</translation>
    </message>
    <message>
        <source>Помилок не виявлено</source>
        <translation>Ошибок не обнаружено</translation>
    </message>
    <message>
        <source>Помилка під час створення тимчасової папки!</source>
        <translation>Ошибка при создании временной папки!</translation>
    </message>
    <message>
        <source>Помилка пiд час видалення тимчасової папки</source>
        <translation>Ошибка при удалении временной папки</translation>
    </message>
    <message>
        <source>Некоректний формат архіву, відсутній необхідний файл</source>
        <translation>Некорректный формат архива, отсутствует необходимый файл</translation>
    </message>
    <message>
        <source>Невказане ім&apos;я архіву</source>
        <translation>Не указано имя архива</translation>
    </message>
    <message>
        <source>Архів не знайдений</source>
        <translation>Архив не найден</translation>
    </message>
    <message>
        <source>Архів пошкоджений</source>
        <translation>Архив поврежден</translation>
    </message>
    <message>
        <source>Невідомий тип архіву</source>
        <translation>Неизвестный тип архива</translation>
    </message>
    <message>
        <source>Помилка під час перегляду архіву</source>
        <translation>Ошибка при просмотре архива</translation>
    </message>
    <message>
        <source>Помилка під час розархівування</source>
        <translation>Ошибка при разархивировании</translation>
    </message>
    <message>
        <source>Помилка під час створення архіву</source>
        <translation>Ошибка при создании архива</translation>
    </message>
    <message>
        <source>Відсутня програма архівації: 7zz</source>
        <translation>Отсутствует программа архивации: 7zz</translation>
    </message>
    <message>
        <source>Відсутня бібліотека читання архівів RAR</source>
        <translation>Отсутствует библиотека чтения архивов RAR</translation>
    </message>
</context>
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
<context>
    <name>vc::service::TGBak</name>
    <message>
        <source>Корегування виконано успішно!</source>
        <translation>Корректировка выполнена успешно!</translation>
    </message>
    <message>
        <source>Помилка під час переведення БД у монопольний режим</source>
        <translation>Ошибка при переводе БД в монопольный режим</translation>
    </message>
    <message>
        <source>Помилка під час перевірки БД</source>
        <translation>Ошибка при проверке БД</translation>
    </message>
    <message>
        <source>Помилка під час резервування БД</source>
        <translation>Ошибка при резервировании БД</translation>
    </message>
    <message>
        <source>Помилка під час пробного відновлення БД</source>
        <translation>Ошибка при пробном восстановлении БД</translation>
    </message>
    <message>
        <source>Помилка під час відновлення БД</source>
        <translation>Ошибка при восстановлении БД</translation>
    </message>
    <message>
        <source>Помилка під час виведення БД з монопольного режиму</source>
        <translation>Ошибка при выводе БД из монопольного режима</translation>
    </message>
    <message>
        <source>Помилка під час корегування</source>
        <translation>Ошибка при корректировке</translation>
    </message>
    <message>
        <source>Корегування дозволено лише користувачу SYSDBA</source>
        <translation>Корректировка разрешена только пользователю SYSDBA</translation>
    </message>
    <message>
        <source>Пошкоджено тригера</source>
        <translation>Повреждены триггеры</translation>
    </message>
    <message>
        <source>Кількість записів у реєстрах до і після корегування відрізняється</source>
        <translation>Количество записей в реестрах до и после корректировки отличается</translation>
    </message>
    <message>
        <source>Базу даних повернуто до стану перед корегуванням (gdb_old.7z).</source>
        <translation>База данных возвращена в состояние перед корректировкой (gdb_old.7z).</translation>
    </message>
    <message>
        <source>Необхідно зробити відновлення!</source>
        <translation>Необходимо выполнить восстановление!</translation>
    </message>
    <message>
        <source>База даних залишилась без змін.</source>
        <translation>База данных осталась без изменений.</translation>
    </message>
    <message>
        <source>Не вдається перевести БД у монопольний режим!<byte value="xd"/>
Можливо до неї під&apos;єднані інші користувачі.</source>
        <translation>Не удается перевести БД в монопольный режим!<byte value="xd"/>
Возможно к ней подключены другие пользователи.</translation>
    </message>
    <message>
        <source>Список користувачів, що під&apos;єднані до БД:<byte value="xd"/>
</source>
        <translation>Список пользователей, подключенных к БД:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Спробувати ще раз?</source>
        <translation>Попробовать ещё раз?</translation>
    </message>
</context>
<context>
    <name>vc::service::TUpdate</name>
    <message>
        <source>Оновлення бази виконано!<byte value="xd"/>
Для остаточного завершення процесу оновлення та перевірки бази даних<byte value="xd"/>
необхідно, перед початком роботи, виконати повну перевірку штатного<byte value="xd"/>
розпису та реєстру кадрів, і виправити виявленні помилки.</source>
        <translation>Обновление базы выполнено!<byte value="xd"/>
Для окончательного завершения процесса обновления и проверки базы данных<byte value="xd"/>
необходимо, перед началом работы, выполнить полную проверку штатного<byte value="xd"/>
расписания и реестра кадров, и исправить обнаруженные ошибки.</translation>
    </message>
    <message>
        <source>Для оновлення бази потрібно зайти під користувачем SYSDBA.</source>
        <translation>Для обновления базы необходимо войти под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>Помилка під час резервування бази.</source>
        <translation>Ошибка при резервировании базы.</translation>
    </message>
    <message>
        <source>Відсутній файл поновлення.</source>
        <translation>Отсутствует файл обновления.</translation>
    </message>
    <message>
        <source>Під час попереднього оновлення бази виникли помилки!</source>
        <translation>При предыдущем обновлении базы возникли ошибки!</translation>
    </message>
    <message>
        <source>Помилка при корегуванні бази!</source>
        <translation>Ошибка при корректировке базы!</translation>
    </message>
    <message>
        <source>Помилка під час виконання команд з оновлення.</source>
        <translation>Ошибка при выполнении команд обновления.</translation>
    </message>
    <message>
        <source>Відсутній номер версії бази.</source>
        <translation>Отсутствует номер версии базы.</translation>
    </message>
    <message>
        <source>Версія бази (%1) не відповідає версії програми (%2), <byte value="xd"/>
що розрахована на роботу з версією (%3).</source>
        <translation>Версия базы (%1) не соответствует версии программы (%2), <byte value="xd"/>
рассчитанной на работу с версией (%3).</translation>
    </message>
    <message>
        <source>Продовження роботи з програмою неможливо!</source>
        <translation>Продолжение работы с программой невозможно!</translation>
    </message>
</context>
</TS>
