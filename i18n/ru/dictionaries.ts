<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>TableDef</name>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Оклад головного лікаря</source>
        <translation>Оклад главного врача</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Пріоритет</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Скорочена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Код КП</source>
        <translation>Код КП</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
    </message>
    <message>
        <source>Базовий рівень освіти</source>
        <translation>Базовый уровень образования</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Територіальний центр комплектування та соціальної підтримки</source>
        <translation>Территориальный центр комплектования и социальной поддержки</translation>
    </message>
    <message>
        <source>Відомості про роботу в трудовій книжці</source>
        <translation>Сведения о работе в трудовой книжке</translation>
    </message>
    <message>
        <source>Статті КЗпП</source>
        <translation>Статьи КЗоТ</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source>Правова база</source>
        <translation>Правовая база</translation>
    </message>
    <message>
        <source>Дата видання</source>
        <translation>Дата издания</translation>
    </message>
    <message>
        <source>Видавник</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Назва файла</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Скорчена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Родинний стан</source>
        <translation>Семейное положение</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>чоловіча</source>
        <translation>мужской</translation>
    </message>
    <message>
        <source>жіноча</source>
        <translation>женский</translation>
    </message>
    <message>
        <source>Тип оплати праці</source>
        <translation>Тип оплаты труда</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку</source>
        <translation>Графа тарификационного списка</translation>
    </message>
    <message>
        <source>Вид оплати праці</source>
        <translation>Вид оплаты труда</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Відсоток</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Ознака розрахунку</source>
        <translation>Признак расчёта</translation>
    </message>
    <message>
        <source>Скорочена назва (для тариф. списку)</source>
        <translation>Сокращённое название (для тариф. списка)</translation>
    </message>
    <message>
        <source>Графа тариф.спис.</source>
        <translation>Графа тариф.спис.</translation>
    </message>
    <message>
        <source>Обов&apos;язкова</source>
        <translation>Обязательная</translation>
    </message>
    <message>
        <source>Тип відпустки</source>
        <translation>Тип отпуска</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>За відпрацьований період</source>
        <translation>За отработанный период</translation>
    </message>
    <message>
        <source>Перенос на наступний рік</source>
        <translation>Перенос на следующий год</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Додавати свята</source>
        <translation>Добавлять праздники</translation>
    </message>
    <message>
        <source>Пояснення</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Назва звіту</source>
        <translation>Название отчёта</translation>
    </message>
    <message>
        <source>Звіти</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Код 1</source>
        <translation>Код 1</translation>
    </message>
    <message>
        <source>П1</source>
        <translation>Д1</translation>
    </message>
    <message>
        <source>Посада 1</source>
        <translation>Должность 1</translation>
    </message>
    <message>
        <source>Код 2</source>
        <translation>Код 2</translation>
    </message>
    <message>
        <source>П2</source>
        <translation>Д2</translation>
    </message>
    <message>
        <source>Посада 2</source>
        <translation>Должность 2</translation>
    </message>
    <message>
        <source>Сп.(код)</source>
        <translation>Сп.(код)</translation>
    </message>
    <message>
        <source>Сп.</source>
        <translation>Сп.</translation>
    </message>
    <message>
        <source>Т.м.п.(код)</source>
        <translation>Т.м.п.(код)</translation>
    </message>
    <message>
        <source>Т.м.п.</source>
        <translation>Т.м.п.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Назва у таблиці</source>
        <translation>Название в таблице</translation>
    </message>
    <message>
        <source>Назва у фільтрі</source>
        <translation>Название в фильтре</translation>
    </message>
    <message>
        <source>Текст підказки</source>
        <translation>Текст подсказки</translation>
    </message>
    <message>
        <source>Тарифна сітка</source>
        <translation>Тарифная сетка</translation>
    </message>
    <message>
        <source>Тарифний коефіцієнт</source>
        <translation>Тарифный коэффициент</translation>
    </message>
    <message>
        <source>Розмір посадового окладу</source>
        <translation>Размер должностного оклада</translation>
    </message>
    <message>
        <source>Мінімальна заробітна плата. Тарифний список</source>
        <translation>Минимальная заработная плата. Тарифный список</translation>
    </message>
    <message>
        <source>Початок дії</source>
        <translation>Начало действия</translation>
    </message>
    <message>
        <source>Мінімальна заробітна плата</source>
        <translation>Минимальная заработная плата</translation>
    </message>
    <message>
        <source>Значення для розрахунку</source>
        <translation>Значение для расчёта</translation>
    </message>
    <message>
        <source>Мінімальна заробітна пл.</source>
        <translation>Минимальная заработная пл.</translation>
    </message>
    <message>
        <source>Оклад завідуючого</source>
        <translation>Оклад заведующего</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Оклад завідувача</source>
        <translation>Оклад заведующего</translation>
    </message>
    <message>
        <source>Основний документ</source>
        <translation>Основной документ</translation>
    </message>
    <message>
        <source>Назва і фільтрі</source>
        <translation>Название в фильтре</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries</name>
    <message>
        <source>Ця дія дозволена лише користувачу з роллю адміністратора (POWERADMIN).</source>
        <translation>Это действие разрешено только пользователю с ролью администратора (POWERADMIN).</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Вхід адміністратора</source>
        <translation>Вход администратора</translation>
    </message>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Залежні таблиці</source>
        <translation>Зависимые таблицы</translation>
    </message>
    <message>
        <source>Показати залежні таблиці</source>
        <translation>Показать зависимые таблицы</translation>
    </message>
    <message>
        <source>Недопустимо велика дата</source>
        <translation>Недопустимо большая дата</translation>
    </message>
    <message>
        <source>Недопустимо мала дата</source>
        <translation>Недопустимо малая дата</translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення мінімальної заробітної плати.</source>
        <translation>Необходимо внести корректное значение минимальной заработной платы.</translation>
    </message>
    <message>
        <source>Необхідно внести значення мінімальної заробітної плати.</source>
        <translation>Необходимо внести значение минимальной заработной платы.</translation>
    </message>
    <message>
        <source>Значення мінімальної заробітної плати повинно бути більше за нуль.</source>
        <translation>Значение минимальной заработной платы должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення для розрахунку заробітної плати.</source>
        <translation>Необходимо внести корректное значение для расчёта заработной платы.</translation>
    </message>
    <message>
        <source>Значення для розрахунку заробітної плати повинно бути більше за нуль.</source>
        <translation>Значение для расчёта заработной платы должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Змінено оклад керівника згідно окладу </source>
        <translation>Изменён оклад руководителя согласно окладу </translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення окладу головного лікаря.</source>
        <translation>Необходимо внести корректное значение оклада главного врача.</translation>
    </message>
    <message>
        <source>Необхідно внести значення окладу головного лікаря.</source>
        <translation>Необходимо внести значение оклада главного врача.</translation>
    </message>
    <message>
        <source>Значення окладу головного лікаря повинно бути більше за нуль.</source>
        <translation>Значение оклада главного врача должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Пробіли на початку та кінці</source>
        <translation>Пробелы в начале и в конце</translation>
    </message>
    <message>
        <source>Подвійні пробіли</source>
        <translation>Двойные пробелы</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Тире</translation>
    </message>
    <message>
        <source>Записи, що не використовуються та такі, що дублюються</source>
        <translation>Неиспользуемые и дублирующиеся записи</translation>
    </message>
    <message>
        <source>Заміна регістру літер</source>
        <translation>Замена регистра букв</translation>
    </message>
    <message>
        <source>Виконані дії</source>
        <translation>Выполненные действия</translation>
    </message>
    <message>
        <source>Запис</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>помилка</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку не відповідає <byte value="xd"/>
типу оплати праці!</source>
        <translation>Графа тарификационного списка не соответствует <byte value="xd"/>
типу оплаты труда!</translation>
    </message>
    <message>
        <source>Для обов&apos;язкового виду праці <byte value="xd"/>
графа тарифікаційного списку має бути заповнена!</source>
        <translation>Для обязательного вида труда <byte value="xd"/>
графа тарификационного списка должна быть заполнена!</translation>
    </message>
    <message>
        <source>Невірний формат для поля &quot;Ознака розрахунку&quot;</source>
        <translation>Неверный формат для поля &quot;Признак расчёта&quot;</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>в</source>
        <translation>п</translation>
    </message>
    <message>
        <source>Відмінки (Ctrl+F1)</source>
        <translation>Падежи (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Приведення довідників до еталонного вигляду дозволено лише користувачу SYSDBA</source>
        <translation>Приведение справочников к эталонному виду разрешено только пользователю SYSDBA</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::ReportRows</name>
    <message>
        <source>Запит рядка довідника звітів не є одним запитом SELECT; його не виконано.</source>
        <translation>Запрос строки справочника отчётов не является одним запросом SELECT; он не выполнен.</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicMarkList</name>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Space - відмітити</source>
        <translation>Space - отметить</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicRecoder</name>
    <message>
        <source>Ви не маєте прав на заміну запису з кодом </source>
        <translation>Вы не имеете прав на замену записи с кодом </translation>
    </message>
    <message>
        <source>не коректний формат строки для перекодування</source>
        <translation>некорректный формат строки для перекодировки</translation>
    </message>
    <message>
        <source>Файл не існує</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Старий і новий коди збігаються: %1</source>
        <translation>Старый и новый коды совпадают: %1</translation>
    </message>
    <message>
        <source>Запису зі старим кодом %1 у довіднику немає</source>
        <translation>Записи со старым кодом %1 в справочнике нет</translation>
    </message>
    <message>
        <source>Запису з новим кодом %1 у довіднику немає</source>
        <translation>Записи с новым кодом %1 в справочнике нет</translation>
    </message>
    <message>
        <source>Довідник «%1»: </source>
        <translation>Справочник «%1»: </translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicVersions</name>
    <message>
        <source>Під час оновлення виникли помилки в наступних довідниках:<byte value="xd"/>
</source>
        <translation>Во время обновления возникли ошибки в следующих справочниках:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Помилка в залежному довіднику: </source>
        <translation>Ошибка в зависимом справочнике: </translation>
    </message>
    <message>
        <source>оновлено успішно</source>
        <translation>обновлено успешно</translation>
    </message>
    <message>
        <source>помилка під час оновлення</source>
        <translation>ошибка во время обновления</translation>
    </message>
    <message>
        <source>Довідник відсутній у DIC_TABLES</source>
        <translation>Справочник отсутствует в DIC_TABLES</translation>
    </message>
    <message>
        <source>Резервну копію %1 не створено</source>
        <translation>Резервная копия %1 не создана</translation>
    </message>
    <message>
        <source>не вдалося зробити страхову копію бази даних: </source>
        <translation>не удалось сделать страховочную копию базы данных: </translation>
    </message>
    <message>
        <source>Страхову копію бази даних не вдалося повернути: </source>
        <translation>Страховочную копию базы данных не удалось вернуть: </translation>
    </message>
    <message>
        <source>Копія збережена у файлі </source>
        <translation>Копия сохранена в файле </translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFDicCor_Tuning</name>
    <message>
        <source>Перекодування та корегування довідників</source>
        <translation>Перекодировка и корректировка справочников</translation>
    </message>
    <message>
        <source>Корегування довідників</source>
        <translation>Корректировка справочников</translation>
    </message>
    <message>
        <source>Перекодування довідників</source>
        <translation>Перекодировка справочников</translation>
    </message>
    <message>
        <source> Настройки </source>
        <translation> Настройки </translation>
    </message>
    <message>
        <source>Видаляти пробіли в кінці та на початку</source>
        <translation>Удалять пробелы в конце и в начале</translation>
    </message>
    <message>
        <source>Заміняти подвійні пробіли</source>
        <translation>Заменять двойные пробелы</translation>
    </message>
    <message>
        <source>Видаляти тире на початку</source>
        <translation>Удалять тире в начале</translation>
    </message>
    <message>
        <source>Видаляти записи з префіксами, що не використовуються</source>
        <translation>Удалять неиспользуемые записи с префиксами</translation>
    </message>
    <message>
        <source>Видаляти подвійні записи</source>
        <translation>Удалять двойные записи</translation>
    </message>
    <message>
        <source>Замінювати великі літери на маленькі</source>
        <translation>Заменять прописные буквы строчными</translation>
    </message>
    <message>
        <source>Виправляти першу заголовну літеру</source>
        <translation>Исправлять первую заглавную букву</translation>
    </message>
    <message>
        <source>Виправляти абревіатури</source>
        <translation>Исправлять аббревиатуры</translation>
    </message>
    <message>
        <source>Корегувати</source>
        <translation>Корректировать</translation>
    </message>
    <message>
        <source>Потрібно відмітити хоча б один довідник</source>
        <translation>Нужно отметить хотя бы один справочник</translation>
    </message>
    <message>
        <source>Не знайдено записiв, що потребують обробки</source>
        <translation>Не найдено записей, требующих обработки</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Старий код</source>
        <translation>Старый код</translation>
    </message>
    <message>
        <source>Новий код</source>
        <translation>Новый код</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Перекодування завершено</source>
        <translation>Перекодировка завершена</translation>
    </message>
    <message>
        <source>Перекодування з файлу</source>
        <translation>Перекодировка из файла</translation>
    </message>
    <message>
        <source>Дописувати файл</source>
        <translation>Дописывать файл</translation>
    </message>
    <message>
        <source>Зберігати протокол перекодування в файл</source>
        <translation>Сохранять протокол перекодировки в файл</translation>
    </message>
    <message>
        <source>Вкажіть старий код</source>
        <translation>Укажите старый код</translation>
    </message>
    <message>
        <source>Вкажіть новий код</source>
        <translation>Укажите новый код</translation>
    </message>
    <message>
        <source>Ви не маєте прав на заміну запису з кодом </source>
        <translation>Вы не имеете прав на замену записи с кодом </translation>
    </message>
    <message>
        <source>Під час перекодування виникла помилка</source>
        <translation>Во время перекодировки возникла ошибка</translation>
    </message>
    <message>
        <source>Файл не вказаний</source>
        <translation>Файл не указан</translation>
    </message>
    <message>
        <source>Файл не існує</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Файл для зберігання протоколу повинен відрізнятися від того, з якого відбувається перекодування</source>
        <translation>Файл для сохранения протокола должен отличаться от того, из которого выполняется перекодировка</translation>
    </message>
    <message>
        <source>Під час перекодування виникли помилки</source>
        <translation>Во время перекодировки возникли ошибки</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Версія в базі</source>
        <translation>Версия в базе</translation>
    </message>
    <message>
        <source>Еталонна версія</source>
        <translation>Эталонная версия</translation>
    </message>
    <message>
        <source>Приведення довідників до еталонного вигляду виконано успішно!</source>
        <translation>Приведение справочников к эталонному виду выполнено успешно!</translation>
    </message>
    <message>
        <source>Назва файлу</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Вкажіть файл для зберігання протоколу</source>
        <translation>Укажите файл для сохранения протокола</translation>
    </message>
    <message>
        <source>Корегувати помилкові записи</source>
        <translation>Корректировать ошибочные записи</translation>
    </message>
    <message>
        <source>Обробляти довідники, що виділені синім кольором</source>
        <translation>Обрабатывать справочники, выделенные синим цветом</translation>
    </message>
    <message>
        <source>Автоматично</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>По запиту у користувача</source>
        <translation>По запросу у пользователя</translation>
    </message>
    <message>
        <source> Список довідників, що потребують корегування </source>
        <translation> Список справочников, требующих корректировки </translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Не знайдено довідників, що потребують обробки</source>
        <translation>Не найдено справочников, требующих обработки</translation>
    </message>
    <message>
        <source>Замінити </source>
        <translation>Заменить </translation>
    </message>
    <message>
        <source> на </source>
        <translation> на </translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Приведення до еталонного вигляду</source>
        <translation>Приведение к эталонному виду</translation>
    </message>
    <message>
        <source>Привести довідники до еталонного вигляду</source>
        <translation>Привести справочники к эталонному виду</translation>
    </message>
    <message>
        <source>Вибрані</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Не вибрано жодного довідника</source>
        <translation>Не выбрано ни одного справочника</translation>
    </message>
    <message>
        <source> Протокол перекодування </source>
        <translation> Протокол перекодировки </translation>
    </message>
    <message>
        <source>Перезаписувати файл</source>
        <translation>Перезаписывать файл</translation>
    </message>
    <message>
        <source> Заміна літер </source>
        <translation> Замена букв </translation>
    </message>
    <message>
        <source>Корегування довідників...</source>
        <translation>Корректировка справочников...</translation>
    </message>
    <message>
        <source>Корегування не можливе!<byte value="xd"/>
В системі не знайдено MS Excel або OpenOffice.org Calc</source>
        <translation>Корректировка невозможна!<byte value="xd"/>
В системе не найдено MS Excel или OpenOffice.org Calc</translation>
    </message>
    <message>
        <source>Перезаписувати назву при перекодуванні з файлу</source>
        <translation>Перезаписывать название при перекодировании из файла</translation>
    </message>
    <message>
        <source>Запис, що залишається, отримує нову назву з рядка файлу</source>
        <translation>Оставшаяся запись получает новое название из строки файла</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFZalTables</name>
    <message>
        <source>Залежні таблиці</source>
        <translation>Зависимые таблицы</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Dolgnost</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Тип персонала</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Тарифн. розряд</source>
        <translation>Тарифн. разряд</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_HeadSalary</name>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_HeadSalaryEd</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Незнайдено керівника.<byte value="xd"/>
У штатному розписі керівнику необхідно встановити тип розрахунку &quot;оклад керівника&quot;</source>
        <translation>Не найден руководитель.<byte value="xd"/>
В штатном расписании руководителю необходимо установить тип расчёта &quot;оклад руководителя&quot;</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_MinSalary</name>
    <message>
        <source>Розрахунок окладів</source>
        <translation>Расчёт окладов</translation>
    </message>
    <message>
        <source>Перерахувати посадові оклади в тарифній сітці?<byte value="xd"/>
Мінімальна заробітна плата: </source>
        <translation>Пересчитать должностные оклады в тарифной сетке?<byte value="xd"/>
Минимальная заработная плата: </translation>
    </message>
    <message>
        <source> грн.<byte value="xd"/>
</source>
        <translation> грн.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Значення для розрахунку: </source>
        <translation>Значение для расчёта: </translation>
    </message>
    <message>
        <source>Заповніть мінімальну заробітну плату.</source>
        <translation>Заполните минимальную заработную плату.</translation>
    </message>
    <message>
        <source>Заповніть значення для розрахунку.</source>
        <translation>Заполните значение для расчёта.</translation>
    </message>
    <message>
        <source>Перерахунок виконано успішно.</source>
        <translation>Перерасчёт выполнен успешно.</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Тарифний коефіцієнт</source>
        <translation>Тарифный коэффициент</translation>
    </message>
    <message>
        <source>Розмір посадового окладу</source>
        <translation>Размер должностного оклада</translation>
    </message>
    <message>
        <source>Код запису</source>
        <translation>Код записи</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Opl</name>
    <message>
        <source>Назва виду оплати</source>
        <translation>Название вида оплаты</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Графа тариф. списку</source>
        <translation>Графа тариф. списка</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Rod_Stan</name>
    <message>
        <source>Відсутні права на додавання записів</source>
        <translation>Отсутствуют права на добавление записей</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Spec</name>
    <message>
        <source>Тип мед.персоналу</source>
        <translation>Тип мед.персонала</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Vid_Opl</name>
    <message>
        <source>Тип оплати праці</source>
        <translation>Тип оплаты труда</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Zakon</name>
    <message>
        <source>Відкрити файл</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; є програмою або сценарієм, тому не відкривається.</source>
        <translation>Файл &quot;%1&quot; является программой или сценарием, поэтому не открывается.</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Zvit</name>
    <message>
        <source>Вибрані рядки: </source>
        <translation>Выбранные строки: </translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Звіти. </source>
        <translation>Отчёты. </translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TOtherTypeEditor</name>
    <message>
        <source>Ви можете редагувати та додавати лише записи з типом медичного персоналу &quot;інші&quot;</source>
        <translation>Вы можете редактировать и добавлять только записи с типом медицинского персонала &quot;другие&quot;</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TPeriodListForm</name>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TRecodeRecordPicker</name>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Запис не вибрано</source>
        <translation>Запись не выбрана</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TSystemCodeDictionary</name>
    <message>
        <source>Тарифний розряд:</source>
        <translation>Тарифный разряд:</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TZakonEditor</name>
    <message>
        <source>Назва файла</source>
        <translation>Имя файла</translation>
    </message>
</context>
</TS>
