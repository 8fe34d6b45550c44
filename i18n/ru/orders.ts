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
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Текст підстави в наказі</source>
        <translation>Текст основания в приказе</translation>
    </message>
    <message>
        <source>Група наказів</source>
        <translation>Группа приказов</translation>
    </message>
    <message>
        <source>Скорочено</source>
        <translation>Сокращенно</translation>
    </message>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Параграф наказу</source>
        <translation>Параграф приказа</translation>
    </message>
    <message>
        <source>Текст в наказі</source>
        <translation>Текст в приказе</translation>
    </message>
    <message>
        <source>Група наказу</source>
        <translation>Группа приказа</translation>
    </message>
    <message>
        <source>Текст наказу</source>
        <translation>Текст приказа</translation>
    </message>
    <message>
        <source>Параграф</source>
        <translation>Параграф</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Тип перевірки</source>
        <translation>Тип проверки</translation>
    </message>
    <message>
        <source>Тип контролю</source>
        <translation>Тип контроля</translation>
    </message>
    <message>
        <source>Умова перевірки</source>
        <translation>Условие проверки</translation>
    </message>
    <message>
        <source>необов&apos;язкове поле</source>
        <translation>необязательное поле</translation>
    </message>
    <message>
        <source>обов&apos;язкове поле</source>
        <translation>обязательное поле</translation>
    </message>
    <message>
        <source>контроль відсутній</source>
        <translation>контроль отсутствует</translation>
    </message>
    <message>
        <source>помилка</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>попередження</source>
        <translation>предупреждение</translation>
    </message>
</context>
<context>
    <name>vc::orders::TDicOrderItemForm</name>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>редагувати запис</source>
        <translation>редактировать запись</translation>
    </message>
    <message>
        <source>новий запис</source>
        <translation>новая запись</translation>
    </message>
    <message>
        <source>реєстр</source>
        <translation>реестр</translation>
    </message>
    <message>
        <source>часто</source>
        <translation>часто</translation>
    </message>
    <message>
        <source>середньо</source>
        <translation>средне</translation>
    </message>
    <message>
        <source>рідко</source>
        <translation>редко</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Реєстр</source>
        <translation>Реестр</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Стаття КЗоТ</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Запис у трудовій</source>
        <translation>Запись в трудовой</translation>
    </message>
    <message>
        <source>Використання</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Дія наказу</source>
        <translation>Действие приказа</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Значення полів</source>
        <translation>Значения полей</translation>
    </message>
    <message>
        <source>Зразок</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Закінчення</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Підстава</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Необхідно ввести назву виду наказу.</source>
        <translation>Необходимо ввести название вида приказа.</translation>
    </message>
    <message>
        <source>Оберіть реєстр і тип наказу.</source>
        <translation>Выберите реестр и тип приказа.</translation>
    </message>
    <message>
        <source>Вибрати поле</source>
        <translation>Выбрать поле</translation>
    </message>
    <message>
        <source>Вибрати поле (Ctrl+F1)</source>
        <translation>Выбрать поле (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Поле</translation>
    </message>
</context>
<context>
    <name>vc::orders::TDicOrderItemsForm</name>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Стаття КЗоТ</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Зразок</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Треба вибрати пункт наказу!</source>
        <translation>Нужно выбрать пункт приказа!</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Копія</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>часто</source>
        <translation>часто</translation>
    </message>
    <message>
        <source>часто та середньо</source>
        <translation>часто и средне</translation>
    </message>
    <message>
        <source>часто, середньо та рідко</source>
        <translation>часто, средне и редко</translation>
    </message>
    <message>
        <source>Використання</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Зразок наказу</source>
        <translation>Образец приказа</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ви не маєте прав для зміни цього запису!</source>
        <translation>У вас нет прав на изменение этой записи!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Запис не вилучено.</source>
        <translation>Запись не удалена.</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Група наказу</source>
        <translation>Группа приказа</translation>
    </message>
    <message>
        <source>Текст в наказі</source>
        <translation>Текст в приказе</translation>
    </message>
    <message>
        <source>Фільтрувати за значенням</source>
        <translation>Фильтровать по значению</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
</context>
<context>
    <name>vc::orders::TDicOrderParagraphForm</name>
    <message>
        <source>Запис із вказаною назвою вже присутній у довіднику</source>
        <translation>Запись с указанным названием уже присутствует в справочнике</translation>
    </message>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Текст в наказі</source>
        <translation>Текст в приказе</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не є цілим числом</source>
        <translation>&apos;%1&apos; не является целым числом</translation>
    </message>
    <message>
        <source>Неможливо зберегти!!!
Вид наказу з таким кодом вже існує. Введіть інший код</source>
        <translation>Невозможно сохранить!!!
Вид приказа с таким кодом уже существует. Введите другой код</translation>
    </message>
    <message>
        <source>Тип наказу не збережено</source>
        <translation>Тип приказа не сохранен</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormDic_Fields</name>
    <message>
        <source>Поля. </source>
        <translation>Поля. </translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormDic_Gr_Nakaz</name>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormDic_Gr_Pitan</name>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormDic_Tables</name>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Поновлення довідників</source>
        <translation>Обновление справочников</translation>
    </message>
    <message>
        <source>Під час оновлення виникла помилка</source>
        <translation>Во время обновления возникла ошибка</translation>
    </message>
    <message>
        <source>Операція виконана успішно</source>
        <translation>Операция выполнена успешно</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormDic_Txt_Nakaz</name>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Параграф</source>
        <translation>Параграф</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormNakaz_Kadr</name>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>№ наказа</source>
        <translation>№ приказа</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>§</source>
        <translation>§</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormNakaz_Kadr_Punkt</name>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source>  від </source>
        <translation>  от </translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Редагування &gt;&gt;</source>
        <translation>Редактирование &gt;&gt;</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source> Закінчення </source>
        <translation> Окончание </translation>
    </message>
    <message>
        <source>Розділовий знак:</source>
        <translation>Знак препинания:</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Зкинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source> Підстава </source>
        <translation> Основание </translation>
    </message>
    <message>
        <source>особиста заява від </source>
        <translation>личное заявление от </translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Прізвище Ім&apos;я Побатькові</source>
        <translation>Фамилия Имя Отчество</translation>
    </message>
    <message>
        <source>посада та підрозділ</source>
        <translation>должность и подразделение</translation>
    </message>
    <message>
        <source>посада</source>
        <translation>должность</translation>
    </message>
    <message>
        <source>Перегляд &lt;&lt;</source>
        <translation>Просмотр &lt;&lt;</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Підстава:</source>
        <translation>Основание:</translation>
    </message>
    <message>
        <source>особиста заява </source>
        <translation>личное заявление </translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>р.</source>
        <translation>г.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormPersonnelSelect</name>
    <message>
        <source>Персонал </source>
        <translation>Персонал </translation>
    </message>
    <message>
        <source>    Вибрати</source>
        <translation>    Выбрать</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Ім&apos;я</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Побатькові</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народж.</source>
        <translation>Дата рожд.</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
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
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Посада в шт.роз.</source>
        <translation>Должность в шт.расп.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormReg_NakazEd</name>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>№ наказу</source>
        <translation>№ приказа</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Підпис</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Наказ, що ви редагуєте нічого не містить, тому підписати його неможливо</source>
        <translation>Приказ, который вы редактируете, ничего не содержит, поэтому подписать его невозможно</translation>
    </message>
    <message>
        <source>Номер наказу має бути цілим числом, самим або зі скороченням групи наказів, наприклад «%1».</source>
        <translation>Номер приказа должен быть целым числом, самим по себе или с сокращением группы приказов, например «%1».</translation>
    </message>
    <message>
        <source>Не заповнена дата наказу. Наказ не збережено.</source>
        <translation>Не заполнена дата приказа. Приказ не сохранён.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrder</name>
    <message>
        <source>У Вас відсутні права для виконання даної операції!</source>
        <translation>У Вас отсутствуют права для выполнения данной операции!</translation>
    </message>
    <message>
        <source>Зняти підпис з наказу може лише адміністратор</source>
        <translation>Снять подпись с приказа может только администратор</translation>
    </message>
    <message>
        <source>Вилучити наказ разом із записами може лише адміністратор</source>
        <translation>Удалить приказ вместе с записями может только администратор</translation>
    </message>
    <message>
        <source>Підписаний наказ не можна вилучити</source>
        <translation>Подписанный приказ нельзя удалить</translation>
    </message>
    <message>
        <source>Наказ №%1 не збережено: його вилучив інший користувач.</source>
        <translation>Приказ №%1 не сохранён: его удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Не заповнена дата наказу. Наказ не збережено.</source>
        <translation>Не заполнена дата приказа. Приказ не сохранён.</translation>
    </message>
    <message>
        <source>Наказ №%1 від %2 не вилучено: його або пов&apos;язаний з ним запис зараз змінює інший користувач. Спробуйте ще раз пізніше.</source>
        <translation>Приказ №%1 от %2 не удалён: его или связанную с ним запись сейчас изменяет другой пользователь. Попробуйте ещё раз позже.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderChargeSettingForm</name>
    <message>
        <source>Виконання обов&apos;язків</source>
        <translation>Исполнение обязанностей</translation>
    </message>
    <message>
        <source>на період відпустки</source>
        <translation>на период отпуска</translation>
    </message>
    <message>
        <source>на час відсутності</source>
        <translation>на время отсутствия</translation>
    </message>
    <message>
        <source>з окладом, доплатою, надбавкою</source>
        <translation>с окладом, доплатой, надбавкой</translation>
    </message>
    <message>
        <source>ПІБ (FIO)</source>
        <translation>ФИО (FIO)</translation>
    </message>
    <message>
        <source>Прізвище (PRIZVISCHE)</source>
        <translation>Фамилия (PRIZVISCHE)</translation>
    </message>
    <message>
        <source>Ім&apos;я (IMYA)</source>
        <translation>Имя (IMYA)</translation>
    </message>
    <message>
        <source>По-батькові (POBATKOVI)</source>
        <translation>Отчество (POBATKOVI)</translation>
    </message>
    <message>
        <source>Назва посади (NAZVA_POS_SHTAT)</source>
        <translation>Название должности (NAZVA_POS_SHTAT)</translation>
    </message>
    <message>
        <source>Назва підрозділу (NAZVA_PODR)</source>
        <translation>Название подразделения (NAZVA_PODR)</translation>
    </message>
    <message>
        <source>Не відмінювати</source>
        <translation>Не склонять</translation>
    </message>
    <message>
        <source>Називний</source>
        <translation>Именительный</translation>
    </message>
    <message>
        <source>Родовий</source>
        <translation>Родительный</translation>
    </message>
    <message>
        <source>Давальний</source>
        <translation>Дательный</translation>
    </message>
    <message>
        <source>Орудний</source>
        <translation>Творительный</translation>
    </message>
    <message>
        <source>Знахідний</source>
        <translation>Винительный</translation>
    </message>
    <message>
        <source>Місцевий</source>
        <translation>Предложный</translation>
    </message>
    <message>
        <source>Поле даних</source>
        <translation>Поле данных</translation>
    </message>
    <message>
        <source>Відмінок</source>
        <translation>Падеж</translation>
    </message>
    <message>
        <source>Шаблон</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Додати поле</source>
        <translation>Добавить поле</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderForm</name>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Новий наказ</source>
        <translation>Новый приказ</translation>
    </message>
    <message>
        <source>Новий пункт наказу</source>
        <translation>Новый пункт приказа</translation>
    </message>
    <message>
        <source>Редагувати номер і дату наказу</source>
        <translation>Редактировать номер и дату приказа</translation>
    </message>
    <message>
        <source>Вилучити наказ</source>
        <translation>Удалить приказ</translation>
    </message>
    <message>
        <source>Об&apos;єднати пункти</source>
        <translation>Объединить пункты</translation>
    </message>
    <message>
        <source>Друк наказу</source>
        <translation>Печать приказа</translation>
    </message>
    <message>
        <source>Перегляд пункту</source>
        <translation>Просмотр пункта</translation>
    </message>
    <message>
        <source>Зберегти текст</source>
        <translation>Сохранить текст</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва реестру</source>
        <translation>Название реестра</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Підписаний</source>
        <translation>Подписанный</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>№ §</source>
        <translation>№ §</translation>
    </message>
    <message>
        <source>Параграф</source>
        <translation>Параграф</translation>
    </message>
    <message>
        <source>№ пункта</source>
        <translation>№ пункта</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>підписані</source>
        <translation>подписанные</translation>
    </message>
    <message>
        <source>непідписані</source>
        <translation>неподписанные</translation>
    </message>
    <message>
        <source>Редагувати закінчення</source>
        <translation>Редактировать окончание</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Фiльтр (F12)</source>
        <translation>Фильтр (F12)</translation>
    </message>
    <message>
        <source>Скасувати фільтр (F9)</source>
        <translation>Отменить фильтр (F9)</translation>
    </message>
    <message>
        <source>№ наказу  з</source>
        <translation>№ приказа  с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Дата  з</source>
        <translation>Дата  с</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>Редагувати пункт наказу</source>
        <translation>Редактировать пункт приказа</translation>
    </message>
    <message>
        <source>Вилучити пункт наказу</source>
        <translation>Удалить пункт приказа</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source> підписаний.<byte value="xd"/>
</source>
        <translation> подписан.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Змінити або додати до нього пункти неможливо.</source>
        <translation>Изменить или добавить в него пункты невозможно.</translation>
    </message>
    <message>
        <source>Видалення пунктів що він містить неможливе.</source>
        <translation>Удаление пунктов, которые он содержит, невозможно.</translation>
    </message>
    <message>
        <source>Вилучення пункту наказу №</source>
        <translation>Удаление пункта приказа №</translation>
    </message>
    <message>
        <source>При введенні цього пункту були введенні записи у картки працівників (посади, атестація, відпустки, тощо)<byte value="xd"/>
</source>
        <translation>При вводе этого пункта были внесены записи в карточки работников (должности, аттестация, отпуска и т.п.)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Вилучити записи внесені наказом?</source>
        <translation>Удалить записи, внесенные приказом?</translation>
    </message>
    <message>
        <source>Видалення наказу неможливе.</source>
        <translation>Удаление приказа невозможно.</translation>
    </message>
    <message>
        <source>Вилучення наказу №</source>
        <translation>Удаление приказа №</translation>
    </message>
    <message>
        <source>При введенні наказу були введенні записи у картки працівників (посади, атестація, відпустки, тощо)<byte value="xd"/>
</source>
        <translation>При вводе приказа были внесены записи в карточки работников (должности, аттестация, отпуска и т.п.)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Наказ не вдалося надрукувати</source>
        <translation>Приказ не удалось напечатать</translation>
    </message>
    <message>
        <source>Змінити установу</source>
        <translation>Изменить учреждение</translation>
    </message>
    <message>
        <source>По всіх наказах</source>
        <translation>По всем приказам</translation>
    </message>
    <message>
        <source>Повтор пункту</source>
        <translation>Повтор пункта</translation>
    </message>
    <message>
        <source>Вибір декількох працівників</source>
        <translation>Выбор нескольких работников</translation>
    </message>
    <message>
        <source>Створювати нові пункти</source>
        <translation>Создавать новые пункты</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderItem</name>
    <message>
        <source>Текст підстави довший за %1 символів: скоротіть його</source>
        <translation>Текст основания длиннее %1 символов: сократите его</translation>
    </message>
    <message>
        <source>Наказ не знайдено</source>
        <translation>Приказ не найден</translation>
    </message>
    <message>
        <source>До підписаного наказу не можна додати пункт</source>
        <translation>В подписанный приказ нельзя добавить пункт</translation>
    </message>
    <message>
        <source>Пункт підписаного наказу не можна вилучити</source>
        <translation>Пункт подписанного приказа нельзя удалить</translation>
    </message>
    <message>
        <source>Пункт наказу №%1 від %2 зараз змінює інший користувач. Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.</source>
        <translation>Пункт приказа №%1 от %2 сейчас изменяет другой пользователь. Ваши изменения не сохранены: попробуйте сохранить ещё раз позже.</translation>
    </message>
    <message>
        <source>Пункт %1 наказу №%2 від %3 не вилучено: його або пов&apos;язаний з ним запис зараз змінює інший користувач. Спробуйте ще раз пізніше.</source>
        <translation>Пункт %1 приказа №%2 от %3 не удалён: его или связанную с ним запись сейчас изменяет другой пользователь. Попробуйте ещё раз позже.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderItemForm</name>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>  (підписаний)</source>
        <translation>  (подписанный)</translation>
    </message>
    <message>
        <source>  (непідписаний)</source>
        <translation>  (неподписанный)</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>&amp;Шаблон</source>
        <translation>&amp;Шаблон</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Підстава:</source>
        <translation>Основание:</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>пункт</source>
        <translation>пункт</translation>
    </message>
    <message>
        <source>Текст наказу був змінений. Зберегти зміни?</source>
        <translation>Текст приказа был изменен. Сохранить изменения?</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Підстава</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Додати в текст пункту або підстави</source>
        <translation>Добавить в текст пункта или основания</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Прізвище Ім&apos;я Побатькові</source>
        <translation>Фамилия Имя Отчество</translation>
    </message>
    <message>
        <source>посада та підрозділ</source>
        <translation>должность и подразделение</translation>
    </message>
    <message>
        <source>посада</source>
        <translation>должность</translation>
    </message>
    <message>
        <source>особиста заява</source>
        <translation>личное заявление</translation>
    </message>
    <message>
        <source>особисті заяви</source>
        <translation>личные заявления</translation>
    </message>
    <message>
        <source>з наказом ознайомлений</source>
        <translation>с приказом ознакомлен</translation>
    </message>
    <message>
        <source>з наказом ознайомлений ПІБ</source>
        <translation>с приказом ознакомлен ФИО</translation>
    </message>
    <message>
        <source>з номером</source>
        <translation>с номером</translation>
    </message>
    <message>
        <source>р.</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>. Особиста заява </source>
        <translation>. Личное заявление </translation>
    </message>
    <message>
        <source>Особиста заява </source>
        <translation>Личное заявление </translation>
    </message>
    <message>
        <source>Особисті заяви </source>
        <translation>Личные заявления </translation>
    </message>
    <message>
        <source>з наказом ознайомлений </source>
        <translation>с приказом ознакомлен </translation>
    </message>
    <message>
        <source>Виконання обов&apos;язків</source>
        <translation>Исполнение обязанностей</translation>
    </message>
    <message>
        <source>на період відпустки</source>
        <translation>на период отпуска</translation>
    </message>
    <message>
        <source>на час відсутності</source>
        <translation>на время отсутствия</translation>
    </message>
    <message>
        <source>З окладом, доплатою, надбавкою</source>
        <translation>С окладом, доплатой, надбавкой</translation>
    </message>
    <message>
        <source>, без змін посадового окладу.</source>
        <translation>, без изменений должностного оклада.</translation>
    </message>
    <message>
        <source>Пункт %1 наказу не збережено: його вилучив інший користувач.</source>
        <translation>Пункт %1 приказа не сохранён: его удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Пункт %1 наказу не збережено: його тим часом змінив інший користувач. Ваші зміни залишено у вікні; відкрийте наказ знову, щоб побачити чинний текст.</source>
        <translation>Пункт %1 приказа не сохранён: его тем временем изменил другой пользователь. Ваши изменения оставлены в окне; откройте приказ снова, чтобы увидеть действующий текст.</translation>
    </message>
    <message>
        <source>Пункт наказу зараз змінює інший користувач. Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.</source>
        <translation>Пункт приказа сейчас изменяет другой пользователь. Ваши изменения не сохранены: попробуйте сохранить ещё раз позже.</translation>
    </message>
    <message>
        <source>з наказом ознайомлена</source>
        <translation>с приказом ознакомлена</translation>
    </message>
    <message>
        <source>з наказом ознайомлена </source>
        <translation>с приказом ознакомлена </translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderItemUtil</name>
    <message>
        <source>Редактор запису &quot;%1&quot; недоступний: запис за цим пунктом наказу не створено.</source>
        <translation>Редактор записи &quot;%1&quot; недоступен: запись по этому пункту приказа не создана.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderText</name>
    <message>
        <source>Неправильне поле шаблону [%1] у позиції %2: очікується [ТАБЛИЦЯ.ПОЛЕ&lt;відмінок&gt;]</source>
        <translation>Неправильное поле шаблона [%1] в позиции %2: ожидается [ТАБЛИЦА.ПОЛЕ&lt;падеж&gt;]</translation>
    </message>
    <message>
        <source>Поле шаблону [%1] у позиції %2: таблиці %3 немає в базі даних</source>
        <translation>Поле шаблона [%1] в позиции %2: таблицы %3 нет в базе данных</translation>
    </message>
    <message>
        <source>Поле шаблону [%1] у позиції %2: таблиця %3 не має поля %4</source>
        <translation>Поле шаблона [%1] в позиции %2: в таблице %3 нет поля %4</translation>
    </message>
    <message>
        <source>Таблицю %1 не можна приєднати до %2: немає поля %3</source>
        <translation>Таблицу %1 нельзя присоединить к %2: нет поля %3</translation>
    </message>
    <message>
        <source>Запис трудової книжки за посадою потребує полів таблиці REG_KADR_RABOTA</source>
        <translation>Запись трудовой книжки по должности требует полей таблицы REG_KADR_RABOTA</translation>
    </message>
    <message>
        <source>Текст наказу не сформовано: %1</source>
        <translation>Текст приказа не сформирован: %1</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderUtil</name>
    <message>
        <source>Пункт наказу</source>
        <translation>Пункт приказа</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Текст пункту</source>
        <translation>Текст пункта</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Вибір працівника:   введення наказу №</source>
        <translation>Выбор работника:   ввод приказа №</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
</context>
<context>
    <name>vc::orders::TSelectFieldForm</name>
    <message>
        <source>Вибір полів</source>
        <translation>Выбор полей</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Відмінок</source>
        <translation>Падеж</translation>
    </message>
    <message>
        <source>Не відмінювати</source>
        <translation>Не склонять</translation>
    </message>
    <message>
        <source>Називний</source>
        <translation>Именительный</translation>
    </message>
    <message>
        <source>Родовий</source>
        <translation>Родительный</translation>
    </message>
    <message>
        <source>Давальний</source>
        <translation>Дательный</translation>
    </message>
    <message>
        <source>Орудний</source>
        <translation>Творительный</translation>
    </message>
    <message>
        <source>Знахідний</source>
        <translation>Винительный</translation>
    </message>
    <message>
        <source>Місцевий</source>
        <translation>Предложный</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
</context>
<context>
    <name>vc::orders::TStaffOrder</name>
    <message>
        <source>Наказ № %1 не збережено: його вилучив інший користувач.</source>
        <translation>Приказ № %1 не сохранён: его удалил другой пользователь.</translation>
    </message>
</context>
<context>
    <name>vc::orders::TStaffOrderForm</name>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Надати відпустку</source>
        <translation>Предоставить отпуск</translation>
    </message>
    <message>
        <source>Номер наказу</source>
        <translation>Номер приказа</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Опис наказу</source>
        <translation>Описание приказа</translation>
    </message>
    <message>
        <source>Шаблон</source>
        <translation>Шаблон</translation>
    </message>
</context>
<context>
    <name>vc::orders::TStaffOrdersForm</name>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Створити наказ</source>
        <translation>Создать приказ</translation>
    </message>
    <message>
        <source>Видалити наказ</source>
        <translation>Удалить приказ</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Видалити наказ № %1 від %2?</source>
        <translation>Удалить приказ № %1 от %2?</translation>
    </message>
</context>
<context>
    <name>vc::orders::TTxtNakazEditor</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Група наказів</source>
        <translation>Группа приказов</translation>
    </message>
    <message>
        <source>Параграф</source>
        <translation>Параграф</translation>
    </message>
</context>
</TS>
