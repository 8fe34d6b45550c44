<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>InstitutionCopy</name>
    <message>
        <source>Вкажіть старий медичний заклад</source>
        <translation>Укажите старое медицинское учреждение</translation>
    </message>
    <message>
        <source>Вкажіть новий медичний заклад</source>
        <translation>Укажите новое медицинское учреждение</translation>
    </message>
    <message>
        <source>Старий і новий медичний заклад повинні бути різними</source>
        <translation>Старое и новое медицинское учреждение должны быть разными</translation>
    </message>
    <message>
        <source>Вкажіть назву підрозділу</source>
        <translation>Укажите название подразделения</translation>
    </message>
    <message>
        <source>Вибраний підрозділ не має номеру</source>
        <translation>Выбранное подразделение не имеет номера</translation>
    </message>
    <message>
        <source>помилка під час зміни статусу в новому ЛПЗ</source>
        <translation>ошибка при изменении статуса в новом ЛПУ</translation>
    </message>
    <message>
        <source>змінений статус в новому ЛПЗ</source>
        <translation>изменён статус в новом ЛПУ</translation>
    </message>
    <message>
        <source>помилка під час вилучення зі старого ЛПЗ</source>
        <translation>ошибка при удалении из старого ЛПУ</translation>
    </message>
    <message>
        <source>вилучено зі старого ЛПЗ</source>
        <translation>удалено из старого ЛПУ</translation>
    </message>
    <message>
        <source>помилка під час зміни статусу в старому ЛПЗ</source>
        <translation>ошибка при изменении статуса в старом ЛПУ</translation>
    </message>
    <message>
        <source>змінений статус в старому ЛПЗ</source>
        <translation>изменён статус в старом ЛПУ</translation>
    </message>
    <message>
        <source>Протокол корегування</source>
        <translation>Протокол корректировки</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Вилучено</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>так</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Особові картки</source>
        <translation>Личные карточки</translation>
    </message>
    <message>
        <source>ПІП</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Дія</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Копіювання: Підрозділ -&gt; ЛПЗ</source>
        <translation>Копирование: Подразделение -&gt; ЛПУ</translation>
    </message>
    <message>
        <source>Копіювання: ЛПЗ -&gt; Підрозділ</source>
        <translation>Копирование: ЛПУ -&gt; Подразделение</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територiя</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Номер закладу</source>
        <translation>Номер учреждения</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source> Старий медичний заклад </source>
        <translation> Старое медицинское учреждение </translation>
    </message>
    <message>
        <source> Новий медичний заклад </source>
        <translation> Новое медицинское учреждение </translation>
    </message>
    <message>
        <source> Підрозділ </source>
        <translation> Подразделение </translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Створювати нову картку працівника</source>
        <translation>Создавать новую карточку работника</translation>
    </message>
    <message>
        <source>Вилучати підрозділ і записи штатного розпису  зі старого ЛПЗ</source>
        <translation>Удалять подразделение и записи штатного расписания  из старого ЛПУ</translation>
    </message>
    <message>
        <source>Вилучати особові картки працівників зі старого ЛПЗ</source>
        <translation>Удалять личные карточки работников из старого ЛПУ</translation>
    </message>
    <message>
        <source> Протокол копіювання </source>
        <translation> Протокол копирования </translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Кількість записів</source>
        <translation>Количество записей</translation>
    </message>
    <message>
        <source>Скопійовано</source>
        <translation>Скопировано</translation>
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
        <source>По-батькові</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Дата народж.</source>
        <translation>Дата рожд.</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Відсутні дані для друку</source>
        <translation>Нет данных для печати</translation>
    </message>
    <message>
        <source>Потрібно вказати новий медичний заклад</source>
        <translation>Нужно указать новое медицинское учреждение</translation>
    </message>
    <message>
        <source>Увага!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Після копіювання зі старого ЛПЗ будуть вилучені:</source>
        <translation>После копирования из старого ЛПУ будут удалены:</translation>
    </message>
    <message>
        <source>- підрозділ, його підпорядковані підрозділи і записи штатного розпису;</source>
        <translation>- подразделение, его подчинённые подразделения и записи штатного расписания;</translation>
    </message>
    <message>
        <source>- особові картки працівників (картки працівників з іншими посадами в старому ЛПЗ змінять статус).</source>
        <translation>- личные карточки работников (карточки работников с другими должностями в старом ЛПУ изменят статус).</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Копіювання завершено успішно</source>
        <translation>Копирование завершено успешно</translation>
    </message>
    <message>
        <source>Копіювання завершено <byte value="xd"/>
Під час копіювання виникли помилки<byte value="xd"/>
Таблиці в яких виникли помилки виділені в протоколі червоним кольором<byte value="xd"/>
Через винекнення помилок при копіюванні, записи зі cтарого ЛПЗ не видалялись<byte value="xd"/>
Жодних змін до реєстру не внесено.</source>
        <translation>Копирование завершено <byte value="xd"/>
Во время копирования возникли ошибки<byte value="xd"/>
Таблицы, в которых возникли ошибки, выделены в протоколе красным цветом<byte value="xd"/>
Из-за ошибок при копировании записи из старого ЛПУ не удалялись<byte value="xd"/>
Никаких изменений в реестр не внесено.</translation>
    </message>
    <message>
        <source>Копіювання завершено <byte value="xd"/>
Під час копіювання виникли помилки<byte value="xd"/>
Таблиці в яких виникли помилки виділені в протоколі червоним кольором<byte value="xd"/>
Жодних змін до реєстру не внесено.</source>
        <translation>Копирование завершено <byte value="xd"/>
Во время копирования возникли ошибки<byte value="xd"/>
Таблицы, в которых возникли ошибки, выделены в протоколе красным цветом<byte value="xd"/>
Никаких изменений в реестр не внесено.</translation>
    </message>
    <message>
        <source>Не вдалося показати протокол корегування:</source>
        <translation>Не удалось показать протокол корректировки:</translation>
    </message>
    <message>
        <source>Деякі картки працівників не було скопійовано, <byte value="xd"/>
інформація про них вже була присутня в реєстрі кадрів. <byte value="xd"/>
Уся інформація була додана до вже існуючих карток. <byte value="xd"/>
Перелік вказаних працівників міститься у протоколі.</source>
        <translation>Некоторые карточки работников не были скопированы, <byte value="xd"/>
информация о них уже присутствовала в реестре кадров. <byte value="xd"/>
Вся информация была добавлена к уже существующим карточкам. <byte value="xd"/>
Перечень указанных работников содержится в протоколе.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Вихід з програми</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Веб-сторінка програми</source>
        <translation>Веб-страница программы</translation>
    </message>
    <message>
        <source>Перевірити наявність нової версії</source>
        <translation>Проверить наличие новой версии</translation>
    </message>
    <message>
        <source>Пароль!</source>
        <translation>Пароль!</translation>
    </message>
    <message>
        <source>Будь ласка, введіть пароль</source>
        <translation>Пожалуйста, введите пароль</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
</context>
<context>
    <name>SubdivisionCertificates</name>
    <message>
        <source>Дата видачі свідоцтва</source>
        <translation>Дата выдачи свидетельства</translation>
    </message>
    <message>
        <source>Термін дії свідоцтва до</source>
        <translation>Срок действия свидетельства до</translation>
    </message>
    <message>
        <source>серія</source>
        <translation>серия</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Орган з атестації</source>
        <translation>Орган по аттестации</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Автопідбір ширини поточної колонки</source>
        <translation>Автоподбор ширины текущей колонки</translation>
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
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Серія</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Свідоцтво про атестацію</source>
        <translation>Свидетельство об аттестации</translation>
    </message>
    <message>
        <source>Невірне значення</source>
        <translation>Неверное значение</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Subdivisions</name>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Відокремлений підрозділ</source>
        <translation>Обособленное подразделение</translation>
    </message>
    <message>
        <source>ні</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>так</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Стац/Пол/Дез</source>
        <translation>Стац/Пол/Дез</translation>
    </message>
    <message>
        <source>стаціонар</source>
        <translation>стационар</translation>
    </message>
    <message>
        <source>поліклініка</source>
        <translation>поликлиника</translation>
    </message>
    <message>
        <source>відділ проф.дезинфекції (для СЕС)</source>
        <translation>отдел проф.дезинфекции (для СЭС)</translation>
    </message>
    <message>
        <source>Бюджет/Госпрозр.</source>
        <translation>Бюджет/Хозрасч.</translation>
    </message>
    <message>
        <source>бюджет</source>
        <translation>бюджет</translation>
    </message>
    <message>
        <source>госпрозрахунок</source>
        <translation>хозрасчёт</translation>
    </message>
    <message>
        <source>Врах. в звіті розподілу інтернів</source>
        <translation>Учит. в отчёте распределения интернов</translation>
    </message>
    <message>
        <source>Врах. в тарифікаційному списку</source>
        <translation>Учит. в тарификационном списке</translation>
    </message>
    <message>
        <source>Розраховувати додаткові надбавки</source>
        <translation>Рассчитывать дополнительные надбавки</translation>
    </message>
    <message>
        <source>Підрозділ з підготовки кадрів, НДІ або орган управління</source>
        <translation>Подразделение по подготовке кадров, НИИ или орган управления</translation>
    </message>
    <message>
        <source>Адреса співпадає з адресою закладу</source>
        <translation>Адрес совпадает с адресом учреждения</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Область / Район / Населений пункт</source>
        <translation>Область / Район / Населённый пункт</translation>
    </message>
    <message>
        <source>Тип вулиці</source>
        <translation>Тип улицы</translation>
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
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Згідно інструкції <byte value="xd"/>
данні про посади працівників госпрозрахункових відділень<byte value="xd"/>
не включаються в таблицю 1100 форми 20.<byte value="xd"/>
Для збереження заданих значень виберіть - &quot;так&quot;,<byte value="xd"/>
для повернення до редагування виберіть - &quot;ні&quot;.<byte value="xd"/>
Зберегти?</source>
        <translation>Согласно инструкции <byte value="xd"/>
данные о должностях работников хозрасчётных отделений<byte value="xd"/>
не включаются в таблицу 1100 формы 20.<byte value="xd"/>
Для сохранения заданных значений выберите - &quot;так&quot;,<byte value="xd"/>
для возврата к редактированию выберите - &quot;ні&quot;.<byte value="xd"/>
Сохранить?</translation>
    </message>
    <message>
        <source>Ви впевнені, що цей підрозділ може одночасно бути<byte value="xd"/>
фізіотерапевтичним кабінетом і приймальним відділенням?</source>
        <translation>Вы уверены, что это подразделение может одновременно быть<byte value="xd"/>
физиотерапевтическим кабинетом и приёмным отделением?</translation>
    </message>
    <message>
        <source>Якщо заповнена довгота, то повинна бути заповнена широта!</source>
        <translation>Если заполнена долгота, то должна быть заполнена широта!</translation>
    </message>
    <message>
        <source>Якщо заповнена широта, то повинна бути заповнена довгота!</source>
        <translation>Если заполнена широта, то должна быть заполнена долгота!</translation>
    </message>
    <message>
        <source>Редагувати № підрозділу</source>
        <translation>Редактировать № подразделения</translation>
    </message>
    <message>
        <source>По даній команді буде виконана  зміна номера поточного підрозділу <byte value="xd"/>
(крім команди &quot;Перерахувати&quot;) і відповідне перерахування номерів <byte value="xd"/>
всіх наступних підрозділів. Номери розраховуються по-порядку. <byte value="xd"/>
Перераховуються тільки номери поточного рівня вкладеності підрозділів.</source>
        <translation>По данной команде будет выполнено  изменение номера текущего подразделения <byte value="xd"/>
(кроме команды &quot;Пересчитать&quot;) и соответствующий пересчёт номеров <byte value="xd"/>
всех следующих подразделений. Номера рассчитываются по порядку. <byte value="xd"/>
Пересчитываются только номера текущего уровня вложенности подразделений.</translation>
    </message>
    <message>
        <source>Перерахувати</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Збільшити на 1</source>
        <translation>Увеличить на 1</translation>
    </message>
    <message>
        <source>Зменшити на1</source>
        <translation>Уменьшить на 1</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>№ закладу</source>
        <translation>№ учреждения</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Повна назва закладу</source>
        <translation>Полное название учреждения</translation>
    </message>
    <message>
        <source>Скорочена назва закладу</source>
        <translation>Сокращённое название учреждения</translation>
    </message>
    <message>
        <source>Тип (скорочений)</source>
        <translation>Тип (сокращённый)</translation>
    </message>
    <message>
        <source>ЄДРПОУ</source>
        <translation>ЕГРПОУ</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Бюдж/Госпрозр</source>
        <translation>Бюдж/Хозрасч</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Врах.в ф.20 т.1100</source>
        <translation>Учит.в ф.20 т.1100</translation>
    </message>
    <message>
        <source>Фізіотер.каб.</source>
        <translation>Физиотер.каб.</translation>
    </message>
    <message>
        <source>Прийм.від.</source>
        <translation>Приём.отд.</translation>
    </message>
    <message>
        <source>Дата видачі свід.</source>
        <translation>Дата выдачи свид.</translation>
    </message>
    <message>
        <source>Свідоцтво</source>
        <translation>Свидетельство</translation>
    </message>
    <message>
        <source>Орган з атестації</source>
        <translation>Орган по аттестации</translation>
    </message>
    <message>
        <source>Термін дії свід.</source>
        <translation>Срок действия свид.</translation>
    </message>
    <message>
        <source>№ підрозділу в Терволкі</source>
        <translation>№ подразделения в Терволке</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Дата свідоцтва</source>
        <translation>Дата свидетельства</translation>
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
        <source>Свідотство</source>
        <translation>Свидетельство</translation>
    </message>
    <message>
        <source>Кількість підрозділів: </source>
        <translation>Количество подразделений: </translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Відображення закладів</source>
        <translation>Отображение учреждений</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Показувати: повний список</source>
        <translation>Показывать: полный список</translation>
    </message>
    <message>
        <source>по мед. закладам</source>
        <translation>по мед. учреждениям</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Автопідбір ширини поточної колонки</source>
        <translation>Автоподбор ширины текущей колонки</translation>
    </message>
    <message>
        <source>Поновити</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Вибрати усі підрозділи</source>
        <translation>Выбрать все подразделения</translation>
    </message>
    <message>
        <source>Зняти виділення з усіх підрозділів</source>
        <translation>Снять выделение со всех подразделений</translation>
    </message>
    <message>
        <source>Підрозділи.</source>
        <translation>Подразделения.</translation>
    </message>
    <message>
        <source>Кількість підрозділів:</source>
        <translation>Количество подразделений:</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Не було вибрано жодного підрозділу.<byte value="xd"/>
Для вибору необхідно відмітити потрібні підрозділи.<byte value="xd"/>
Продовжити порожній вибір?</source>
        <translation>Не было выбрано ни одного подразделения.<byte value="xd"/>
Для выбора необходимо отметить нужные подразделения.<byte value="xd"/>
Продолжить пустой выбор?</translation>
    </message>
    <message>
        <source>Спочатку потрібно внести медичний заклад!</source>
        <translation>Сначала нужно внести медицинское учреждение!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити підрозділ</source>
        <translation>Вы действительно хотите удалить подразделение</translation>
    </message>
    <message>
        <source>Увага!!!<byte value="xd"/>
1. По даному підрозділу існують записи в штатному розписі і вони теж будуть вилучені.<byte value="xd"/>
2. В реєстрі кадрів існують працівники, які працюють на посадах в даному підрозділі.<byte value="xd"/>
В разі вилучення підрозділу та відповідних посад з штатного розкладу, для працівників<byte value="xd"/>
потрібно змінити статус на звільнений та виконати корегування закладки посада.<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!!!<byte value="xd"/>
1. По данному подразделению существуют записи в штатном расписании, и они тоже будут удалены.<byte value="xd"/>
2. В реестре кадров существуют работники, которые работают на должностях в данном подразделении.<byte value="xd"/>
В случае удаления подразделения и соответствующих должностей из штатного расписания для работников<byte value="xd"/>
нужно изменить статус на уволенный и выполнить корректировку закладки должность.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Експорт в eHealth</source>
        <translation>Экспорт в eHealth</translation>
    </message>
</context>
<context>
    <name>TFormReg_UstanEd</name>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
</context>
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
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Акредитаційна комісія</source>
        <translation>Аккредитационная комиссия</translation>
    </message>
    <message>
        <source>Посада керівника</source>
        <translation>Должность руководителя</translation>
    </message>
    <message>
        <source>Сфера управління</source>
        <translation>Сфера управления</translation>
    </message>
    <message>
        <source>Організаційно-правова форма</source>
        <translation>Организационно-правовая форма</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Врах. в ф. 20</source>
        <translation>Учит. в ф. 20</translation>
    </message>
    <message>
        <source>Враховувати в формі 20 т.1100</source>
        <translation>Учитывать в форме 20 т.1100</translation>
    </message>
    <message>
        <source>Тип підрозділу за формою 20 таблиця 1001</source>
        <translation>Тип подразделения по форме 20 таблица 1001</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Тип закладу</source>
        <translation>Тип учреждения</translation>
    </message>
    <message>
        <source>Форма 20</source>
        <translation>Форма 20</translation>
    </message>
    <message>
        <source>Форма 47</source>
        <translation>Форма 47</translation>
    </message>
    <message>
        <source>Дод. 1</source>
        <translation>Доп. 1</translation>
    </message>
    <message>
        <source>Дод. 2</source>
        <translation>Доп. 2</translation>
    </message>
    <message>
        <source>Дод. 3</source>
        <translation>Доп. 3</translation>
    </message>
    <message>
        <source>так</source>
        <translation>да</translation>
    </message>
    <message>
        <source>ні</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Додатково 1</source>
        <translation>Дополнительно 1</translation>
    </message>
    <message>
        <source>Додатково 2</source>
        <translation>Дополнительно 2</translation>
    </message>
    <message>
        <source>Додатково 3</source>
        <translation>Дополнительно 3</translation>
    </message>
    <message>
        <source>Типи закладу (скорочений)</source>
        <translation>Типы учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Типи медичних установ</source>
        <translation>Типы медицинских учреждений</translation>
    </message>
    <message>
        <source>Назва типу медичної установи</source>
        <translation>Название типа медицинского учреждения</translation>
    </message>
    <message>
        <source>Області і міста республіканського підпорядкування</source>
        <translation>Области и города республиканского подчинения</translation>
    </message>
    <message>
        <source>Назва області</source>
        <translation>Название области</translation>
    </message>
    <message>
        <source>Тип населеного пункту</source>
        <translation>Тип населённого пункта</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Назва території</source>
        <translation>Название территории</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Райони</source>
        <translation>Районы</translation>
    </message>
    <message>
        <source>Назва району</source>
        <translation>Название района</translation>
    </message>
    <message>
        <source>Ознака</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Стара назва</source>
        <translation>Старое название</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Код н.п.</source>
        <translation>Код н.п.</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Код р-на</source>
        <translation>Код р-на</translation>
    </message>
    <message>
        <source>Тип нас. пункту</source>
        <translation>Тип нас. пункта</translation>
    </message>
    <message>
        <source>Райони і міста обласного підпорядкування</source>
        <translation>Районы и города областного подчинения</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Адміністративний район</source>
        <translation>Административный район</translation>
    </message>
    <message>
        <source>Місто обласного підпорядкування</source>
        <translation>Город областного подчинения</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Стац/Пол/Дез</source>
        <translation>Стац/Пол/Дез</translation>
    </message>
    <message>
        <source>Бюдж/Госпрозр</source>
        <translation>Бюдж/Хозрасч</translation>
    </message>
    <message>
        <source>Врах.в ф.20 т.1100</source>
        <translation>Учит.в ф.20 т.1100</translation>
    </message>
    <message>
        <source>Фізіотер.каб.</source>
        <translation>Физиотер.каб.</translation>
    </message>
    <message>
        <source>Прийм.від.</source>
        <translation>Приём.отд.</translation>
    </message>
    <message>
        <source>№ підрозділу в Терволкі</source>
        <translation>№ подразделения в Терволке</translation>
    </message>
    <message>
        <source>Врах. в ф.20 т.1100</source>
        <translation>Учит. в ф.20 т.1100</translation>
    </message>
    <message>
        <source>Фізіотерапевтичний кабінет</source>
        <translation>Физиотерапевтический кабинет</translation>
    </message>
    <message>
        <source>Приймальне відділення</source>
        <translation>Приёмное отделение</translation>
    </message>
    <message>
        <source>Тип підрозділу ф.20 т.1001</source>
        <translation>Тип подразделения ф.20 т.1001</translation>
    </message>
    <message>
        <source>Ознака населеного пункту</source>
        <translation>Признак населённого пункта</translation>
    </message>
    <message>
        <source>Рівень медичної допомоги</source>
        <translation>Уровень медицинской помощи</translation>
    </message>
    <message>
        <source>Третинний</source>
        <translation>Третичный</translation>
    </message>
    <message>
        <source>№ в Терволкі</source>
        <translation>№ в Терволке</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>Поверх</source>
        <translation>Этаж</translation>
    </message>
    <message>
        <source>Широта</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Довгота</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Індекс</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Вулиця</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Будинок</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Квартира</source>
        <translation>Квартира</translation>
    </message>
</context>
<context>
    <name>UstanPrint</name>
    <message>
        <source>Інформація про ЛПЗ</source>
        <translation>Информация о ЛПУ</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>№ закладу</source>
        <translation>№ учреждения</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Повна назва закладу</source>
        <translation>Полное название учреждения</translation>
    </message>
    <message>
        <source>ЄДРПОУ</source>
        <translation>ЕГРПОУ</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Скорочена назва закладу</source>
        <translation>Сокращённое название учреждения</translation>
    </message>
    <message>
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Заміни шт. розпису</source>
        <translation>Замены шт. расписания</translation>
    </message>
    <message>
        <source>Особові картки</source>
        <translation>Личные карточки</translation>
    </message>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>К-ть записів в реестрі</source>
        <translation>Кол-во записей в реестре</translation>
    </message>
    <message>
        <source>Відсутні записи для друку</source>
        <translation>Отсутствуют записи для печати</translation>
    </message>
    <message>
        <source>Список вилучених закладів</source>
        <translation>Список удалённых учреждений</translation>
    </message>
</context>
<context>
    <name>vc::TFormDic_Nas_Punkt</name>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Код обл.</source>
        <translation>Код обл.</translation>
    </message>
    <message>
        <source>Область, місто респ.підп.</source>
        <translation>Область, город респ.подч.</translation>
    </message>
    <message>
        <source>Код р-на</source>
        <translation>Код р-на</translation>
    </message>
    <message>
        <source>Район, місто обл.підп.</source>
        <translation>Район, город обл.подч.</translation>
    </message>
    <message>
        <source>Код н.п.</source>
        <translation>Код н.п.</translation>
    </message>
    <message>
        <source>Ознака</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Тип н.п.</source>
        <translation>Тип н.п.</translation>
    </message>
    <message>
        <source>Стара назва</source>
        <translation>Старое название</translation>
    </message>
    <message>
        <source>місто</source>
        <translation>город</translation>
    </message>
    <message>
        <source>село</source>
        <translation>село</translation>
    </message>
    <message>
        <source>селище міського типу</source>
        <translation>посёлок городского типа</translation>
    </message>
    <message>
        <source>ні</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>так</source>
        <translation>да</translation>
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
        <source>Фiльтр (F12)</source>
        <translation>Фильтр (F12)</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр (F9)</source>
        <translation>Отменить фильтр (F9)</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Тип нас. пункту</source>
        <translation>Тип нас. пункта</translation>
    </message>
    <message>
        <source>Довідник 2020</source>
        <translation>Справочник 2020</translation>
    </message>
    <message>
        <source>Увага! Фільтрація відбувається за новими і старими назвами.</source>
        <translation>Внимание! Фильтрация выполняется по новым и старым названиям.</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Табличне представлення даних</source>
        <translation>Табличное представление данных</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Ієрархічне представлення даних</source>
        <translation>Иерархическое представление данных</translation>
    </message>
    <message>
        <source>Показувати старі назви</source>
        <translation>Показывать старые названия</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Виберіть населений пункт!</source>
        <translation>Выберите населённый пункт!</translation>
    </message>
    <message>
        <source>Редагування можливе лише для населеного пункту!</source>
        <translation>Редактирование возможно только для населённого пункта!</translation>
    </message>
    <message>
        <source>Вилучати можна лише населені пункти!</source>
        <translation>Удалять можно только населённые пункты!</translation>
    </message>
    <message>
        <source>Ви не маєте прав для зміни цього запису!</source>
        <translation>Вы не имеете прав для изменения этой записи!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::TFormDic_Nas_PunktEd</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Код для збереження</source>
        <translation>Код для сохранения</translation>
    </message>
    <message>
        <source>Район, місто обл.підп.</source>
        <translation>Район, город обл.подч.</translation>
    </message>
    <message>
        <source>Область, місто респ.підп.</source>
        <translation>Область, город респ.подч.</translation>
    </message>
    <message>
        <source>Область має бути заповненена</source>
        <translation>Область должна быть заполнена</translation>
    </message>
    <message>
        <source>Район має бути заповнений</source>
        <translation>Район должен быть заполнен</translation>
    </message>
    <message>
        <source>Не коректне значення &quot;Ознаки&quot;</source>
        <translation>Некорректное значение &quot;Признака&quot;</translation>
    </message>
</context>
<context>
    <name>vc::ustan</name>
    <message>
        <source>Нова установа</source>
        <translation>Новое учреждение</translation>
    </message>
</context>
<context>
    <name>vc::ustan::TFormReg_Ustan</name>
    <message>
        <source>Реєстр медичних закладів</source>
        <translation>Реестр медицинских учреждений</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Поточний заклад</source>
        <translation>Текущее учреждение</translation>
    </message>
    <message>
        <source>Всі заклади</source>
        <translation>Все учреждения</translation>
    </message>
    <message>
        <source>Друк інформації про поточний заклад</source>
        <translation>Печать информации о текущем учреждении</translation>
    </message>
    <message>
        <source>Друк інформації про всі заклади</source>
        <translation>Печать информации обо всех учреждениях</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Вилучити всі заклади зі списку</source>
        <translation>Удалить все учреждения из списка</translation>
    </message>
    <message>
        <source>Вилучити всі порожні заклади зі списку</source>
        <translation>Удалить все пустые учреждения из списка</translation>
    </message>
    <message>
        <source>Додавати &quot;%&quot; до умов фільтра</source>
        <translation>Добавлять &quot;%&quot; к условиям фильтра</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Значення</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Інформація про заклад</source>
        <translation>Информация об учреждении</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>№ закладу</source>
        <translation>№ учреждения</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Тип закл.(повний)</source>
        <translation>Тип учр.(полный)</translation>
    </message>
    <message>
        <source>Тип закл.(скорочен.)</source>
        <translation>Тип учр.(сокращ.)</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>ЄДРПОУ</source>
        <translation>ЕГРПОУ</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Повна назва закладу</source>
        <translation>Полное название учреждения</translation>
    </message>
    <message>
        <source>Скорочена назва закладу</source>
        <translation>Сокращённое название учреждения</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Посада керівника</source>
        <translation>Должность руководителя</translation>
    </message>
    <message>
        <source>Керівник</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>Види економічної діяльності (за КВЕД)</source>
        <translation>Виды экономической деятельности (по КВЭД)</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Експорт в eHealth</source>
        <translation>Экспорт в eHealth</translation>
    </message>
    <message>
        <source>Поновити</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Автопідбір ширини поточної колонки</source>
        <translation>Автоподбор ширины текущей колонки</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Кількість медичних закладів:</source>
        <translation>Количество медицинских учреждений:</translation>
    </message>
    <message>
        <source>Спочатку потрібно внести медичний заклад!</source>
        <translation>Сначала нужно внести медицинское учреждение!</translation>
    </message>
    <message>
        <source>Необхідно вибрати організацію</source>
        <translation>Необходимо выбрать организацию</translation>
    </message>
    <message>
        <source>Увага!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>З поточного списку будуть вилучені всі заклади.</source>
        <translation>Из текущего списка будут удалены все учреждения.</translation>
    </message>
    <message>
        <source>Також з бази даних буде вилучена вся інформація по цим закладам:</source>
        <translation>Также из базы данных будет удалена вся информация по этим учреждениям:</translation>
    </message>
    <message>
        <source>підрозділи, штатний розпис, особові картки тощо.</source>
        <translation>подразделения, штатное расписание, личные карточки и т. п.</translation>
    </message>
    <message>
        <source>Вилучити?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Відсутні записи для вилучення</source>
        <translation>Отсутствуют записи для удаления</translation>
    </message>
    <message>
        <source>З поточного списку будуть вилучені всі заклади,</source>
        <translation>Из текущего списка будут удалены все учреждения,</translation>
    </message>
    <message>
        <source>що не містять записів в реестрах:</source>
        <translation>не содержащие записей в реестрах:</translation>
    </message>
    <message>
        <source>підрозділах, штатному розписі, особових картках тощо.</source>
        <translation>подразделениях, штатном расписании, личных карточках и т. п.</translation>
    </message>
    <message>
        <source>Записи вилучено успішно</source>
        <translation>Записи удалены успешно</translation>
    </message>
    <message>
        <source>Помилка під час вилучення. Не вдалося внести зміни до БД</source>
        <translation>Ошибка при удалении. Не удалось внести изменения в БД</translation>
    </message>
    <message>
        <source>Помилки не знайдені!</source>
        <translation>Ошибки не найдены!</translation>
    </message>
    <message>
        <source>MS Excel в системі не знайдено</source>
        <translation>MS Excel в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено</source>
        <translation>OpenOffice.org Calc в системе не найден</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
    </message>
    <message>
        <source>Не знайдено довідники для eHealth<byte value="xd"/>
Перевірте з&apos;єднання з мережею Internet</source>
        <translation>Не найдены справочники для eHealth<byte value="xd"/>
Проверьте соединение с сетью Internet</translation>
    </message>
    <message>
        <source>Ви намагаєтеся вилучити наступний медичний заклад: </source>
        <translation>Вы пытаетесь удалить следующее медицинское учреждение: </translation>
    </message>
    <message>
        <source>Всі залежні від нього дані,</source>
        <translation>Все зависящие от него данные,</translation>
    </message>
    <message>
        <source>наприклад: записи штатного розпису, кадри і т.і.,</source>
        <translation>например: записи штатного расписания, кадры и т. п.,</translation>
    </message>
    <message>
        <source>також будуть вилучені.</source>
        <translation>также будут удалены.</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте здійснити вилучення?</source>
        <translation>Вы действительно хотите выполнить удаление?</translation>
    </message>
</context>
<context>
    <name>vc::ustan::TFormReg_UstanEd</name>
    <message>
        <source>Реєстр медичних закладів</source>
        <translation>Реестр медицинских учреждений</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Номер закладу</source>
        <translation>Номер учреждения</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Скорочена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Публічна назва</source>
        <translation>Публичное название</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Ознака</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Тип закладу: Повний</source>
        <translation>Тип учреждения: Полный</translation>
    </message>
    <message>
        <source>Скорочений</source>
        <translation>Сокращённый</translation>
    </message>
    <message>
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Адреса реєстрації: Індекс</source>
        <translation>Адрес регистрации: Индекс</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Вулиця</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>буд.</source>
        <translation>д.</translation>
    </message>
    <message>
        <source>кв.</source>
        <translation>кв.</translation>
    </message>
    <message>
        <source>Посада керівника</source>
        <translation>Должность руководителя</translation>
    </message>
    <message>
        <source>Керівник</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Пос. кер. за шт. роз.</source>
        <translation>Долж. рук. по шт. расп.</translation>
    </message>
    <message>
        <source>Посада керівника за шт. роз.</source>
        <translation>Должность руководителя по шт. расп.</translation>
    </message>
    <message>
        <source>Керівник за шт. роз.</source>
        <translation>Руководитель по шт. расп.</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Секретар</source>
        <translation>Секретарь</translation>
    </message>
    <message>
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Сайт</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Факс</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Нач. відділу кадрів</source>
        <translation>Нач. отдела кадров</translation>
    </message>
    <message>
        <source>Начальник відділу кадрів</source>
        <translation>Начальник отдела кадров</translation>
    </message>
    <message>
        <source>Сфера управління</source>
        <translation>Сфера управления</translation>
    </message>
    <message>
        <source>Форма власності</source>
        <translation>Форма собственности</translation>
    </message>
    <message>
        <source>Рівень надання медичної допомоги</source>
        <translation>Уровень оказания медицинской помощи</translation>
    </message>
    <message>
        <source>Катег. закладу (СЕС)</source>
        <translation>Катег. учреждения (СЭС)</translation>
    </message>
    <message>
        <source>Категорія закладу (СЕС)</source>
        <translation>Категория учреждения (СЭС)</translation>
    </message>
    <message>
        <source>Реєстратура</source>
        <translation>Регистратура</translation>
    </message>
    <message>
        <source>Стіл довідок</source>
        <translation>Справочное бюро</translation>
    </message>
    <message>
        <source>Відповідальний черг.</source>
        <translation>Ответственный дежур.</translation>
    </message>
    <message>
        <source>Відповідальний черговий</source>
        <translation>Ответственный дежурный</translation>
    </message>
    <message>
        <source>Акредитаційний сертифікат</source>
        <translation>Аккредитационный сертификат</translation>
    </message>
    <message>
        <source>Додаткові відомості</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Підпорядкований органу виконавчої влади</source>
        <translation>Подчинён органу исполнительной власти</translation>
    </message>
    <message>
        <source>Заклад підготовки кадрів, НДІ або орган управління</source>
        <translation>Учреждение подготовки кадров, НИИ или орган управления</translation>
    </message>
    <message>
        <source>Лікувально-профілактичний заклад</source>
        <translation>Лечебно-профилактическое учреждение</translation>
    </message>
    <message>
        <source>Сільський адміністративний район</source>
        <translation>Сельский административный район</translation>
    </message>
    <message>
        <source>Враховувати в формі 20 таблицях 1100, 1101, 1104</source>
        <translation>Учитывать в форме 20 таблицах 1100, 1101, 1104</translation>
    </message>
    <message>
        <source>Всього ставок</source>
        <translation>Всего ставок</translation>
    </message>
    <message>
        <source>Лікарі</source>
        <translation>Врачи</translation>
    </message>
    <message>
        <source>Середній медперсонал</source>
        <translation>Средний медперсонал</translation>
    </message>
    <message>
        <source>Молодший медперсонал</source>
        <translation>Младший медперсонал</translation>
    </message>
    <message>
        <source>Провізори</source>
        <translation>Провизоры</translation>
    </message>
    <message>
        <source>Фармацевти</source>
        <translation>Фармацевты</translation>
    </message>
    <message>
        <source>Інші</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Співпадає з адресою реєстрації</source>
        <translation>Совпадает с адресом регистрации</translation>
    </message>
    <message>
        <source>Індекс, вулиця</source>
        <translation>Индекс, улица</translation>
    </message>
    <message>
        <source>Адреса, буд.</source>
        <translation>Адрес, д.</translation>
    </message>
    <message>
        <source>Організаційно-правова форма</source>
        <translation>Организационно-правовая форма</translation>
    </message>
    <message>
        <source>Види економічної діяльності (за КВЕД)</source>
        <translation>Виды экономической деятельности (по КВЭД)</translation>
    </message>
    <message>
        <source>Класи повинні мати формат коду у вигляді ХХ.ХХ, <byte value="xd"/>
де Х - десяткова цифра, наприклад: 35.30<byte value="xd"/>
 і розділятися за допомогою крапки з комою</source>
        <translation>Классы должны иметь формат кода в виде ХХ.ХХ, <byte value="xd"/>
где Х - десятичная цифра, например: 35.30<byte value="xd"/>
 и разделяться точкой с запятой</translation>
    </message>
    <message>
        <source>Ліцензії</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Невірне значення</source>
        <translation>Неверное значение</translation>
    </message>
    <message>
        <source>Додаткові телефони</source>
        <translation>Дополнительные телефоны</translation>
    </message>
</context>
<context>
    <name>vc::ustan::TUstanRecordEditor</name>
    <message>
        <source>Ліцензія медичного закладу</source>
        <translation>Лицензия медицинского учреждения</translation>
    </message>
    <message>
        <source>Акредитаційний сертифікат</source>
        <translation>Аккредитационный сертификат</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Невірне значення</source>
        <translation>Неверное значение</translation>
    </message>
</context>
<context>
    <name>vc::ustan::TUstanRecordList</name>
    <message>
        <source>Серія та номер</source>
        <translation>Серия и номер</translation>
    </message>
    <message>
        <source>Ким видано</source>
        <translation>Кем выдано</translation>
    </message>
    <message>
        <source>Термін дії з</source>
        <translation>Срок действия с</translation>
    </message>
    <message>
        <source>Термін дії по</source>
        <translation>Срок действия по</translation>
    </message>
    <message>
        <source>Тип ліцензії</source>
        <translation>Тип лицензии</translation>
    </message>
    <message>
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Номер наказу</source>
        <translation>Номер приказа</translation>
    </message>
    <message>
        <source>Реєстраційний номер</source>
        <translation>Регистрационный номер</translation>
    </message>
    <message>
        <source>Серія</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Акредитаційна комісія</source>
        <translation>Аккредитационная комиссия</translation>
    </message>
    <message>
        <source>Протокол МОЗ: Дата</source>
        <translation>Протокол МЗ: Дата</translation>
    </message>
    <message>
        <source>№ протоколу</source>
        <translation>№ протокола</translation>
    </message>
    <message>
        <source>Категорія закладу</source>
        <translation>Категория учреждения</translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Автопідбір ширини поточної колонки</source>
        <translation>Автоподбор ширины текущей колонки</translation>
    </message>
    <message>
        <source>Назва акред. комісії</source>
        <translation>Название аккред. комиссии</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
</TS>
