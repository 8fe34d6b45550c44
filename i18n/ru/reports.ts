<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>Conditions</name>
    <message>
        <source>Елемент умови має бути об&apos;єктом JSON.</source>
        <translation>Элемент условия должен быть объектом JSON.</translation>
    </message>
    <message>
        <source>Умова без поля.</source>
        <translation>Условие без поля.</translation>
    </message>
</context>
<context>
    <name>JsonData</name>
    <message>
        <source>Текст не є документом JSON: %1</source>
        <translation>Текст не является документом JSON: %1</translation>
    </message>
    <message>
        <source>Документ JSON має бути об&apos;єктом.</source>
        <translation>Документ JSON должен быть объектом.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Журнал обліку прийняття на роботу</source>
        <translation>Журнал учёта приёма на работу</translation>
    </message>
    <message>
        <source>Журнал обліку звільнення працівників</source>
        <translation>Журнал учёта увольнения работников</translation>
    </message>
    <message>
        <source>Укомплектованість</source>
        <translation>Укомплектованность</translation>
    </message>
    <message>
        <source>Розподіл по віку</source>
        <translation>Распределение по возрасту</translation>
    </message>
    <message>
        <source>Кількість вакантних посад та зайнятих за сумісництвом</source>
        <translation>Количество вакантных должностей и занятых по совместительству</translation>
    </message>
    <message>
        <source>Кількість працюючих пенсіонерів</source>
        <translation>Количество работающих пенсионеров</translation>
    </message>
    <message>
        <source>Кількість працівників на неповних ставках</source>
        <translation>Количество работников на неполных ставках</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Не атестовані</source>
        <translation>Не аттестованные</translation>
    </message>
    <message>
        <source>Підвищення кваліфікації</source>
        <translation>Повышение квалификации</translation>
    </message>
</context>
<context>
    <name>PhoneDirectory</name>
    <message>
        <source> роб: </source>
        <translation> раб: </translation>
    </message>
    <message>
        <source> дом: </source>
        <translation> дом: </translation>
    </message>
    <message>
        <source> моб: </source>
        <translation> моб: </translation>
    </message>
    <message>
        <source>Реєстратура</source>
        <translation>Регистратура</translation>
    </message>
    <message>
        <source>Стіл довідок</source>
        <translation>Справочный стол</translation>
    </message>
    <message>
        <source>Черговий лікар</source>
        <translation>Дежурный врач</translation>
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
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
</context>
<context>
    <name>ReportConfiguration</name>
    <message>
        <source>Значення &quot;%1&quot; конфігурації звіту має бути числом.</source>
        <translation>Значение &quot;%1&quot; конфигурации отчёта должно быть числом.</translation>
    </message>
    <message>
        <source>Конфігурація звіту: &quot;%1&quot; має бути масивом.</source>
        <translation>Конфигурация отчёта: &quot;%1&quot; должно быть массивом.</translation>
    </message>
    <message>
        <source>Конфігурація звіту: елемент %1 масиву &quot;%2&quot; має бути об&apos;єктом.</source>
        <translation>Конфигурация отчёта: элемент %1 массива &quot;%2&quot; должен быть объектом.</translation>
    </message>
    <message>
        <source>Конфігурація звіту порожня.</source>
        <translation>Конфигурация отчёта пуста.</translation>
    </message>
    <message>
        <source>Конфігурація звіту не має головного рядка &quot;main&quot;.</source>
        <translation>Конфигурация отчёта не имеет главной строки &quot;main&quot;.</translation>
    </message>
    <message>
        <source>Звіт №%1 не має конфігурації в таблиці REPORTS.</source>
        <translation>Отчёт №%1 не имеет конфигурации в таблице REPORTS.</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>головний рядок</source>
        <translation>главная строка</translation>
    </message>
    <message>
        <source>рядок %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>Звіт «%1», %2: текст SQL конфігурації не є одним запитом SELECT, його не виконано. Звіт не сформовано.</source>
        <translation>Отчёт «%1», %2: текст SQL конфигурации не является одним запросом SELECT, он не выполнен. Отчёт не сформирован.</translation>
    </message>
    <message>
        <source>Звіт «%1», %2: помилка запиту: %3. Звіт не сформовано.</source>
        <translation>Отчёт «%1», %2: ошибка запроса: %3. Отчёт не сформирован.</translation>
    </message>
    <message>
        <source>Звіт «%1»: графа %2 не має імені поля, або воно повторюється.</source>
        <translation>Отчёт «%1»: графа %2 не имеет имени поля, или оно повторяется.</translation>
    </message>
    <message>
        <source>Звіт «%1», %2: немає тексту SQL №%3.</source>
        <translation>Отчёт «%1», %2: нет текста SQL №%3.</translation>
    </message>
    <message>
        <source>, графа «%1»</source>
        <translation>, графа «%1»</translation>
    </message>
    <message>
        <source>Звіт «%1», %2: %3 Звіт не сформовано.</source>
        <translation>Отчёт «%1», %2: %3 Отчёт не сформирован.</translation>
    </message>
</context>
<context>
    <name>TCheck_RxSpinEdit</name>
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
    <name>TCommonReport</name>
    <message>
        <source>Військовозобов&apos;язаний</source>
        <translation>Военнообязанный</translation>
    </message>
    <message>
        <source>Невійськовозобов&apos;язаний</source>
        <translation>Невоеннообязанный</translation>
    </message>
    <message>
        <source>Призовник</source>
        <translation>Призывник</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>Прізвище, ім&apos;я, по батькові</source>
        <translation>Фамилия, имя, отчество</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Стан</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Установа</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Від. до військ.сл.</source>
        <translation>Отн. к воен.сл.</translation>
    </message>
    <message>
        <source>Склад</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Військ. звання</source>
        <translation>Воинское звание</translation>
    </message>
    <message>
        <source>Наявність &quot;СО&quot;,&quot;МП&quot;</source>
        <translation>Наличие &quot;СУ&quot;,&quot;МП&quot;</translation>
    </message>
    <message>
        <source>ВОС</source>
        <translation>ВУС</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Звіт «%1» не сформовано: не обчислено рядок «%2», графу «%3».
%4</source>
        <translation>Отчёт «%1» не сформирован: не вычислена строка «%2», графа «%3».
%4</translation>
    </message>
</context>
<context>
    <name>TForm20Report</name>
    <message>
        <source>Невірний номер рядка: &quot;%1&quot;. Номери рядків пишуть цілими числами через кому.</source>
        <translation>Неверный номер строки: &quot;%1&quot;. Номера строк пишут целыми числами через запятую.</translation>
    </message>
    <message>
        <source>Всього: шт-х</source>
        <translation>Всего: шт-х</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Полікл.: шт-х</source>
        <translation>Полик.: шт-х</translation>
    </message>
    <message>
        <source>Штатних прац.</source>
        <translation>Штатных раб.</translation>
    </message>
    <message>
        <source>Лікарі-лаборанти</source>
        <translation>Врачи-лаборанты</translation>
    </message>
    <message>
        <source>Лікарі-статистики</source>
        <translation>Врачи-статистики</translation>
    </message>
    <message>
        <source>Лікарі з лікувальної фізкультури</source>
        <translation>Врачи по лечебной физкультуре</translation>
    </message>
    <message>
        <source>Психологи</source>
        <translation>Психологи</translation>
    </message>
    <message>
        <source>Кільк. пунктів</source>
        <translation>Колич. пунктов</translation>
    </message>
    <message>
        <source>Лікарі</source>
        <translation>Врачи</translation>
    </message>
    <message>
        <source>Зубні</source>
        <translation>Зубные</translation>
    </message>
    <message>
        <source>Середній мед.перс.</source>
        <translation>Средний мед.перс.</translation>
    </message>
    <message>
        <source>Штатних</source>
        <translation>Штатных</translation>
    </message>
    <message>
        <source>Усього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>%1, рядок %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>%1: запит рядка не є одним запитом SELECT; його не виконано, звіт зупинено.</source>
        <translation>%1: запрос строки не является одним запросом SELECT; он не выполнен, отчёт остановлен.</translation>
    </message>
    <message>
        <source>%1: запит рядка не виконано, звіт зупинено.
%2</source>
        <translation>%1: запрос строки не выполнен, отчёт остановлен.
%2</translation>
    </message>
    <message>
        <source>%1: у запиті рядка немає стовпця %2; звіт зупинено.</source>
        <translation>%1: в запросе строки нет столбца %2; отчёт остановлен.</translation>
    </message>
    <message>
        <source>%1: невірна межа коду посади.
%2</source>
        <translation>%1: неверная граница кода должности.
%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3, посада %4): %5</source>
        <translation>%1: %2 (%3, должность %4): %5</translation>
    </message>
    <message>
        <source>не вказано тип персоналу працівника; не перенесено</source>
        <translation>не указан тип персонала работника; не перенесено</translation>
    </message>
    <message>
        <source>немає жодного запису про освіту; не перенесено</source>
        <translation>нет ни одной записи об образовании; не перенесено</translation>
    </message>
    <message>
        <source>Кількість фізичних осіб</source>
        <translation>Количество физических лиц</translation>
    </message>
    <message>
        <source>%1: посада &quot;%2&quot; (%3) без спеціальності: не відомо, чи вона стоматологічна; враховано як не стоматологічну</source>
        <translation>%1: должность &quot;%2&quot; (%3) без специальности: неизвестно, стоматологическая ли она; учтена как не стоматологическая</translation>
    </message>
    <message>
        <source>Найменування посад</source>
        <translation>Наименование должностей</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Треба вибрати хоча б один рядок!</source>
        <translation>Нужно выбрать хотя бы одну строку!</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1100. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1101. Кількість фізичних осіб спеціалістів з вищою немедичною освітою</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1101. Количество физических лиц специалистов с высшим немедицинским образованием</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1103. Пункти охорони здоров&apos;я</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1103. Пункты здравоохранения</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1104. Штати відділень на госпрозрахунку та спецкоштах</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1104. Штаты отделений на хозрасчёте и спецсредствах</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1105. Кількість посад лікарів у госпрозрахункових наркологічних кабінетах</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1105. Количество должностей врачей в хозрасчётных наркологических кабинетах</translation>
    </message>
    <message>
        <source>Форма 20. Звіт лікувально-проф. закладу. Табл.1105. Діяльність пункту (відділення) невідкладної медичної допомоги. Штати (кількість)</source>
        <translation>Форма 20. Отчёт лечебно-проф. учреждения. Табл.1105. Деятельность пункта (отделения) неотложной медицинской помощи. Штаты (количество)</translation>
    </message>
</context>
<context>
    <name>TFormRows</name>
    <message>
        <source>Додайте визначення цих рядків за бланком форми у довіднику «Звіти» меню адміністратора («ADMIN» → «Звіти» → «Звіти»; це меню бачить лише користувач %1 з роллю POWERADMIN) або перенесіть довідник «Звіти» з установи, де вони є, архівом обміну («Сервіс» → «Експорт інформації» там і «Сервіс» → «Імпорт інформації» тут).</source>
        <translation>Добавьте определения этих строк по бланку формы в справочнике «Звіти» меню администратора («ADMIN» → «Звіти» → «Звіти»; это меню видит только пользователь %1 с ролью POWERADMIN) или перенесите справочник «Звіти» из учреждения, где они есть, архивом обмена («Сервіс» → «Експорт інформації» там и «Сервіс» → «Імпорт інформації» здесь).</translation>
    </message>
    <message>
        <source>У довіднику «Звіти» немає жодного визначення рядків цієї таблиці: звіт буде порожнім.</source>
        <translation>В справочнике «Звіти» нет ни одного определения строк этой таблицы: отчёт будет пустым.</translation>
    </message>
    <message>
        <source>У визначеннях рядків цієї таблиці немає рядків %1, на які спирається розрахунок форми (є лише рядки %2): їх не буде ні пораховано, ні надруковано, а перенесення між рядками до них не потраплять.</source>
        <translation>В определениях строк этой таблицы нет строк %1, на которые опирается расчёт формы (есть только строки %2): они не будут ни посчитаны, ни напечатаны, а переносы между строками в них не попадут.</translation>
    </message>
    <message>
        <source>У довіднику «Звіти» немає жодного визначення рядків цієї форми: звіт буде порожнім.</source>
        <translation>В справочнике «Звіти» нет ни одного определения строк этой формы: отчёт будет пустым.</translation>
    </message>
    <message>
        <source>Визначення рядків цієї форми містять лише рядки за категоріями персоналу (%1); рядків окремих спеціальностей бланка немає: їх не буде ні пораховано, ні надруковано.</source>
        <translation>Определения строк этой формы содержат только строки по категориям персонала (%1); строк отдельных специальностей бланка нет: они не будут ни посчитаны, ни напечатаны.</translation>
    </message>
</context>
<context>
    <name>TFormSelectView</name>
    <message>
        <source>зайнята</source>
        <translation>занята</translation>
    </message>
    <message>
        <source>вiльна</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>вільна тимчасово (декрет, навчання, тощо)</source>
        <translation>свободна временно (декрет, учёба и т.п.)</translation>
    </message>
    <message>
        <source>без ставки</source>
        <translation>без ставки</translation>
    </message>
</context>
<context>
    <name>TQualListReport</name>
    <message>
        <source>Відомості про відповідність освітнім та кваліфікаційним вимогам лікарів</source>
        <translation>Сведения о соответствии образовательным и квалификационным требованиям врачей</translation>
    </message>
    <message>
        <source>Відомості про відповідність освітнім та кваліфікаційним вимогам молодших спеціалістів</source>
        <translation>Сведения о соответствии образовательным и квалификационным требованиям младших специалистов</translation>
    </message>
    <message>
        <source>Відомості по атестації робітників</source>
        <translation>Сведения по аттестации работников</translation>
    </message>
    <message>
        <source>Прізвище, власне ім’я та по батькові (за наявності)</source>
        <translation>Фамилия, собственное имя и отчество (при наличии)</translation>
    </message>
    <message>
        <source>Найменування посади (зокрема посади, на яку буде зараховано)</source>
        <translation>Наименование должности (в том числе должности, на которую будет зачислен)</translation>
    </message>
    <message>
        <source>Порядковий номер</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>Основна робота або за сумісництвом</source>
        <translation>Основная работа или по совместительству</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Серія</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Дата закінчення</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Ким виданий</source>
        <translation>Кем выдан</translation>
    </message>
    <message>
        <source>Категорія(за наявності)</source>
        <translation>Категория(при наличии)</translation>
    </message>
    <message>
        <source>Диплом (спеціальність, серія, номер, дата видачі, ким виданий)</source>
        <translation>Диплом (специальность, серия, номер, дата выдачи, кем выдан)</translation>
    </message>
    <message>
        <source>Серифікат спеціаліста (спеціальність, серія, номер, дата видачі, ким виданий)</source>
        <translation>Сертификат специалиста (специальность, серия, номер, дата выдачи, кем выдан)</translation>
    </message>
    <message>
        <source>Свідоцтво про проходження підвищення кваліфікації (спеціальність, серія, номер, дата видачі, ким виданий)</source>
        <translation>Свидетельство о прохождении повышения квалификации (специальность, серия, номер, дата выдачи, кем выдан)</translation>
    </message>
    <message>
        <source>Посвідчення про присвоєння (підтвердження) кваліфікаційної категорії (спеціальність, серія, номер, дата видачі, ким виданий, категорія)(за наявності)</source>
        <translation>Удостоверение о присвоении (подтверждении) квалификационной категории (специальность, серия, номер, дата выдачи, кем выдано, категория)(при наличии)</translation>
    </message>
    <message>
        <source>усі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>основна робота</source>
        <translation>основная работа</translation>
    </message>
    <message>
        <source>за сумісництвом</source>
        <translation>по совместительству</translation>
    </message>
    <message>
        <source>, серія: %1</source>
        <translation>, серия: %1</translation>
    </message>
    <message>
        <source> №%1</source>
        <translation> №%1</translation>
    </message>
    <message>
        <source>, від %1</source>
        <translation>, от %1</translation>
    </message>
    <message>
        <source>, виданий: %1</source>
        <translation>, выдан: %1</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>, виданий: </source>
        <translation>, выдан: </translation>
    </message>
    <message>
        <source>, категорія: </source>
        <translation>, категория: </translation>
    </message>
</context>
<context>
    <name>TReport10POI</name>
    <message>
        <source>Звіт про зайнятість і працевлаштування осіб з інвалідністю</source>
        <translation>Отчёт о занятости и трудоустройстве лиц с инвалидностью</translation>
    </message>
    <message>
        <source>Фактично за рік</source>
        <translation>Фактически за год</translation>
    </message>
    <message>
        <source>з них чоловіків</source>
        <translation>из них мужчин</translation>
    </message>
    <message>
        <source>з них жінок</source>
        <translation>из них женщин</translation>
    </message>
    <message>
        <source>місце проживання у місті чоловіків</source>
        <translation>место проживания в городе мужчин</translation>
    </message>
    <message>
        <source>місце проживання у місті жінок</source>
        <translation>место проживания в городе женщин</translation>
    </message>
    <message>
        <source>місце проживання у сільских н.п. чоловіків</source>
        <translation>место проживания в сельских н.п. мужчин</translation>
    </message>
    <message>
        <source>місце проживання у сільских н.п. жінок</source>
        <translation>место проживания в сельских н.п. женщин</translation>
    </message>
    <message>
        <source>за віком (18-35) чоловіків</source>
        <translation>по возрасту (18-35) мужчин</translation>
    </message>
    <message>
        <source>за віком (18-35) жінок</source>
        <translation>по возрасту (18-35) женщин</translation>
    </message>
    <message>
        <source>за віком (36-60) чоловіків</source>
        <translation>по возрасту (36-60) мужчин</translation>
    </message>
    <message>
        <source>за віком (36-60) жінок</source>
        <translation>по возрасту (36-60) женщин</translation>
    </message>
    <message>
        <source>за віком (понад 60) чоловіків</source>
        <translation>по возрасту (свыше 60) мужчин</translation>
    </message>
    <message>
        <source>за віком (понад 60) жінок</source>
        <translation>по возрасту (свыше 60) женщин</translation>
    </message>
    <message>
        <source>№п/п</source>
        <translation>№п/п</translation>
    </message>
    <message>
        <source>Середньооблікова кількість штатних працівників облікового складу, осіб</source>
        <translation>Среднеучётная численность штатных работников учётного состава, человек</translation>
    </message>
    <message>
        <source>з них: середньооблікова кількість штатних працівників, яким відповідно до чинного законодавства встановлено інвалідність, осіб</source>
        <translation>из них: среднеучётная численность штатных работников, которым в соответствии с действующим законодательством установлена инвалидность, человек</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>Прізвище, ім&apos;я, по батькові</source>
        <translation>Фамилия, имя, отчество</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Установа</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Стан</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
</context>
<context>
    <name>TReport6B</name>
    <message>
        <source>Форма 6-Б. Про чисельність працюючих та військовозобов&apos;язаних</source>
        <translation>Форма 6-Б. О численности работающих и военнообязанных</translation>
    </message>
    <message>
        <source>Ч-ть військ-х</source>
        <translation>Ч-ть военн-х</translation>
    </message>
    <message>
        <source>Ч-ть офіцер.</source>
        <translation>Ч-ть офицер.</translation>
    </message>
    <message>
        <source>Ч-ть серж.</source>
        <translation>Ч-ть серж.</translation>
    </message>
    <message>
        <source>Ч-ть ряд-х</source>
        <translation>Ч-ть ряд-х</translation>
    </message>
    <message>
        <source>К-ть забр.</source>
        <translation>К-во забр.</translation>
    </message>
    <message>
        <source>К-ть забр. офіц.</source>
        <translation>К-во забр. офиц.</translation>
    </message>
    <message>
        <source>К-ть забр. ряд. до 35</source>
        <translation>К-во забр. ряд. до 35</translation>
    </message>
    <message>
        <source>К-ть забр. ряд. 35-40</source>
        <translation>К-во забр. ряд. 35-40</translation>
    </message>
    <message>
        <source>К-ть забр. ряд. 40-45</source>
        <translation>К-во забр. ряд. 40-45</translation>
    </message>
    <message>
        <source>К-ть забр. ряд. 45-60</source>
        <translation>К-во забр. ряд. 45-60</translation>
    </message>
    <message>
        <source>Ч-ть незабр. без м.п.</source>
        <translation>Ч-ть незабр. без м.п.</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>№п/п</source>
        <translation>№п/п</translation>
    </message>
    <message>
        <source>Ч-ть працюючих</source>
        <translation>Ч-ть работающих</translation>
    </message>
    <message>
        <source>Керівники</source>
        <translation>Руководители</translation>
    </message>
    <message>
        <source>Професіонали</source>
        <translation>Профессионалы</translation>
    </message>
    <message>
        <source>Фахівці</source>
        <translation>Специалисты</translation>
    </message>
    <message>
        <source>Технічні службовці</source>
        <translation>Технические служащие</translation>
    </message>
    <message>
        <source>Працівники сфери торгівлі та послуг</source>
        <translation>Работники сферы торговли и услуг</translation>
    </message>
    <message>
        <source>Кваліфіковані робітники сільського та лісового господарства, риборозведення та рибальства</source>
        <translation>Квалифицированные рабочие сельского и лесного хозяйства, рыбоводства и рыболовства</translation>
    </message>
    <message>
        <source>Кваліфіковані робітники</source>
        <translation>Квалифицированные рабочие</translation>
    </message>
    <message>
        <source>Робітники з обслуговування, експлуатації та контролювання за роботою технологічного устаткування, складання устаткування та машин</source>
        <translation>Рабочие по обслуживанию, эксплуатации и контролю за работой технологического оборудования, сборке оборудования и машин</translation>
    </message>
    <message>
        <source>Найпростіші професії</source>
        <translation>Простейшие профессии</translation>
    </message>
    <message>
        <source>Студенти</source>
        <translation>Студенты</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>TReport6BT2</name>
    <message>
        <source>Керівний склад (всього)</source>
        <translation>Руководящий состав (всего)</translation>
    </message>
    <message>
        <source>з них лікарів</source>
        <translation>из них врачей</translation>
    </message>
    <message>
        <source>Лікарі (всього)</source>
        <translation>Врачи (всего)</translation>
    </message>
    <message>
        <source>з них Хірурги (всього)</source>
        <translation>из них Хирурги (всего)</translation>
    </message>
    <message>
        <source>хір.загальн.</source>
        <translation>хир.общ.</translation>
    </message>
    <message>
        <source>нейрохірург</source>
        <translation>нейрохирург</translation>
    </message>
    <message>
        <source>торок.хірург</source>
        <translation>торак.хирург</translation>
    </message>
    <message>
        <source>серд.-судинна хір.</source>
        <translation>серд.-сосудистая хир.</translation>
    </message>
    <message>
        <source>хірург.леген.-туб.</source>
        <translation>хирург.лёгоч.-туб.</translation>
    </message>
    <message>
        <source>хірург.уролог.</source>
        <translation>хирург.уролог.</translation>
    </message>
    <message>
        <source>хірург-гінеколог</source>
        <translation>хирург-гинеколог</translation>
    </message>
    <message>
        <source>хірург-проктолог</source>
        <translation>хирург-проктолог</translation>
    </message>
    <message>
        <source>хірург-онголог</source>
        <translation>хирург-онколог</translation>
    </message>
    <message>
        <source>хірург-дитяч.</source>
        <translation>хирург-детск.</translation>
    </message>
    <message>
        <source>хірург.щел. лицев. </source>
        <translation>хирург.челюст. лицев. </translation>
    </message>
    <message>
        <source>хірург-травм.ортоп.</source>
        <translation>хирург-травм.ортоп.</translation>
    </message>
    <message>
        <source>хірург терміч.враж.</source>
        <translation>хирург термич.пораж.</translation>
    </message>
    <message>
        <source>хірург-офтальмолог</source>
        <translation>хирург-офтальмолог</translation>
    </message>
    <message>
        <source>хірург-лор</source>
        <translation>хирург-лор</translation>
    </message>
    <message>
        <source>хірург стоматолог</source>
        <translation>хирург стоматолог</translation>
    </message>
    <message>
        <source>в т.ч.маючих ВОС: </source>
        <translation>в т.ч.имеющих ВУС: </translation>
    </message>
    <message>
        <source>902401 (невропатолог)</source>
        <translation>902401 (невропатолог)</translation>
    </message>
    <message>
        <source>902001 (терапевти)</source>
        <translation>902001 (терапевты)</translation>
    </message>
    <message>
        <source>Педіатри </source>
        <translation>Педиатры </translation>
    </message>
    <message>
        <source>902901 (стоматол. лікувальн.)</source>
        <translation>902901 (стоматол. лечебн.)</translation>
    </message>
    <message>
        <source>901400 (анестез. реанімат.)</source>
        <translation>901400 (анестез. реанимат.)</translation>
    </message>
    <message>
        <source>905000 (епідеміологи)-всього</source>
        <translation>905000 (эпидемиологи)-всего</translation>
    </message>
    <message>
        <source>905200 (бактеріологи і вірусологи)</source>
        <translation>905200 (бактериологи и вирусологи)</translation>
    </message>
    <message>
        <source> - з них маючих ВОС 905300 (ОНІ)</source>
        <translation> - из них имеющих ВУС 905300 (ООИ)</translation>
    </message>
    <message>
        <source>902300 (інфекціоністи)</source>
        <translation>902300 (инфекционисты)</translation>
    </message>
    <message>
        <source> - з них маючих ВОС 902302 (ОНІ)</source>
        <translation> - из них имеющих ВУС 902302 (ООИ)</translation>
    </message>
    <message>
        <source>904300 (лікарі-лаборанти)</source>
        <translation>904300 (врачи-лаборанты)</translation>
    </message>
    <message>
        <source> - з них маючих ВОС: 904300 (клін.лаб.)</source>
        <translation> - из них имеющих ВУС: 904300 (клин.лаб.)</translation>
    </message>
    <message>
        <source> - з них маючих ВОС: 905500 (бак.лаб.)</source>
        <translation> - из них имеющих ВУС: 905500 (бак.лаб.)</translation>
    </message>
    <message>
        <source>в т.ч.маючих ВОС: 904500 (токсикологи)</source>
        <translation>в т.ч.имеющих ВУС: 904500 (токсикологи)</translation>
    </message>
    <message>
        <source>Інші лікарі</source>
        <translation>Другие врачи</translation>
    </message>
    <message>
        <source>Середній медичний персонал (всього)</source>
        <translation>Средний медицинский персонал (всего)</translation>
    </message>
    <message>
        <source>в т.ч. 879544 (операц. сестри)</source>
        <translation>в т.ч. 879544 (операц. сёстры)</translation>
    </message>
    <message>
        <source>909000 (провізори )</source>
        <translation>909000 (провизоры )</translation>
    </message>
    <message>
        <source>879959 (фармацевти)</source>
        <translation>879959 (фармацевты)</translation>
    </message>
    <message>
        <source>Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників</source>
        <translation>Таблица по отдельным врачебным и военно-учётным специальностям сотрудников</translation>
    </message>
    <message>
        <source>Кількість в/зобов’яз.</source>
        <translation>Количество в/обяз.</translation>
    </message>
    <message>
        <source>в т.ч.чол.</source>
        <translation>в т.ч.муж.</translation>
    </message>
    <message>
        <source>Заброньовано</source>
        <translation>Забронировано</translation>
    </message>
    <message>
        <source>К-ть незабр. без моб.р.</source>
        <translation>К-во незабр. без моб.р.</translation>
    </message>
    <message>
        <source>К-ть маючих моб.р.</source>
        <translation>К-во имеющих моб.р.</translation>
    </message>
    <message>
        <source>№п/п</source>
        <translation>№п/п</translation>
    </message>
    <message>
        <source>Назва спеціальностей і ВОС</source>
        <translation>Название специальностей и ВУС</translation>
    </message>
    <message>
        <source>Всього працюючих</source>
        <translation>Всего работающих</translation>
    </message>
</context>
<context>
    <name>TReport6PV</name>
    <message>
        <source>Форма 6-ПВ       Наказ Держстату України 16.08.2012 № 355</source>
        <translation>Форма 6-ПВ       Приказ Госстата Украины 16.08.2012 № 355</translation>
    </message>
    <message>
        <source>Назва показників</source>
        <translation>Название показателей</translation>
    </message>
    <message>
        <source>Код рядка</source>
        <translation>Код строки</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>З них жінки</source>
        <translation>Из них женщины</translation>
    </message>
    <message>
        <source>Не вказано звітний рік</source>
        <translation>Не указан отчётный год</translation>
    </message>
    <message>
        <source>немає дати народження: вік не визначено (рядок %1)</source>
        <translation>нет даты рождения: возраст не определён (строка %1)</translation>
    </message>
    <message>
        <source>посада без коду класифікатора професій або без поточної посади: категорію персоналу не визначено (рядки 14010-14030)</source>
        <translation>должность без кода классификатора профессий или без текущей должности: категория персонала не определена (строки 14010-14030)</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Назва установи</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Статус прац-ка</source>
        <translation>Статус раб-ка</translation>
    </message>
    <message>
        <source>Тип медп.</source>
        <translation>Тип медп.</translation>
    </message>
</context>
<context>
    <name>TReportForm</name>
    <message>
        <source>Назва посади в шт.розписі.</source>
        <translation>Название должности в шт.расписании.</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Зайнято ставок</source>
        <translation>Занято ставок</translation>
    </message>
    <message>
        <source>Фіз.осіб</source>
        <translation>Физ.лиц</translation>
    </message>
    <message>
        <source>Назва установи</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Осн.пос.</source>
        <translation>Осн.долж.</translation>
    </message>
    <message>
        <source>З якого часу</source>
        <translation>С какого времени</translation>
    </message>
    <message>
        <source>Звільнений</source>
        <translation>Уволен</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Термін працевлаштування</source>
        <translation>Срок трудоустройства</translation>
    </message>
    <message>
        <source>На час відсутності осн.прац.</source>
        <translation>На время отсутствия осн.раб.</translation>
    </message>
</context>
<context>
    <name>TReportPersonMilitaryRecord</name>
    <message>
        <source>Списки персонального військового обліку</source>
        <translation>Списки персонального воинского учёта</translation>
    </message>
    <message>
        <source>Порядковий номер</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>Категорія військового обов&apos;язку</source>
        <translation>Категория воинской обязанности</translation>
    </message>
    <message>
        <source>Військове звання</source>
        <translation>Воинское звание</translation>
    </message>
    <message>
        <source>Прізвище, власне ім’я та по батькові (за наявності)</source>
        <translation>Фамилия, собственное имя и отчество (при наличии)</translation>
    </message>
    <message>
        <source>Число, місяць, рік народження</source>
        <translation>Число, месяц, год рождения</translation>
    </message>
    <message>
        <source>Реєстраційний номер облікового запису в Єдиному державному реєстрі призовників, військовозобов’язаних та резервістів</source>
        <translation>Регистрационный номер учётной записи в Едином государственном реестре призывников, военнообязанных и резервистов</translation>
    </message>
    <message>
        <source>Реєстраційний номер облікової картки платника податків (за наявності)</source>
        <translation>Регистрационный номер учётной карточки налогоплательщика (при наличии)</translation>
    </message>
    <message>
        <source>Військово-облікова спеціальність</source>
        <translation>Военно-учётная специальность</translation>
    </message>
    <message>
        <source>Реквізити військово-облікового документа (серія(за наявності), номер, ким та коли видано, час та дата формування)</source>
        <translation>Реквизиты военно-учётного документа (серия(при наличии), номер, кем и когда выдан, время и дата формирования)</translation>
    </message>
    <message>
        <source>Реквізити паспорта громадянина України(серія (за наявності), номер, ким та коли видано)</source>
        <translation>Реквизиты паспорта гражданина Украины(серия (при наличии), номер, кем и когда выдан)</translation>
    </message>
    <message>
        <source>Адреса задекларованого/зареєстрованого або фактичного місця проживання</source>
        <translation>Адрес задекларированного/зарегистрированного или фактического места проживания</translation>
    </message>
    <message>
        <source>Найменування територіального центру комплектування та соціальної підтримки, органу СБУ, відповідного підрозділу розвідувального ограну, в якому перебуває на військовому обліку</source>
        <translation>Наименование территориального центра комплектования и социальной поддержки, органа СБУ, соответствующего подразделения разведывательного органа, в котором состоит на воинском учёте</translation>
    </message>
    <message>
        <source>Відомості про наявність відстрочки від призиву на військову службу (направлення для проходження базової військової служби)</source>
        <translation>Сведения о наличии отсрочки от призыва на военную службу (направления для прохождения базовой военной службы)</translation>
    </message>
    <message>
        <source>Відомості про перебування на спеціальному військовому обліку</source>
        <translation>Сведения о пребывании на специальном воинском учёте</translation>
    </message>
    <message>
        <source>Відомості про проходження військової служби</source>
        <translation>Сведения о прохождении военной службы</translation>
    </message>
    <message>
        <source>Відомості про наявність мобілізаційного розпорядження (дата видачі)</source>
        <translation>Сведения о наличии мобилизационного распоряжения (дата выдачи)</translation>
    </message>
    <message>
        <source>Посада, реквізити акта про призначення на посаду/звільнення з посади</source>
        <translation>Должность, реквизиты акта о назначении на должность/освобождении от должности</translation>
    </message>
    <message>
        <source>Реквізити повідомлення про призначення на посаду/звільнення з посади</source>
        <translation>Реквизиты уведомления о назначении на должность/освобождении от должности</translation>
    </message>
    <message>
        <source>усі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Військовозобов&apos;язаний</source>
        <translation>Военнообязанный</translation>
    </message>
    <message>
        <source>Призовник</source>
        <translation>Призывник</translation>
    </message>
    <message>
        <source>Резервіст</source>
        <translation>Резервист</translation>
    </message>
    <message>
        <source>виданий </source>
        <translation>выдан </translation>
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
        <source>, дата: </source>
        <translation>, дата: </translation>
    </message>
    <message>
        <source>, виданий </source>
        <translation>, выдан </translation>
    </message>
    <message>
        <source>, наказ №</source>
        <translation>, приказ №</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source> обл., </source>
        <translation> обл., </translation>
    </message>
    <message>
        <source> р-н</source>
        <translation> р-н</translation>
    </message>
</context>
<context>
    <name>TSesFormBuilder</name>
    <message>
        <source>%1, рядок %2: %3 не виконано.
%4</source>
        <translation>%1, строка %2: %3 не выполнено.
%4</translation>
    </message>
    <message>
        <source>(перелік рядків)</source>
        <translation>(перечень строк)</translation>
    </message>
    <message>
        <source>%1, рядок %2: власний запит рядка не є одним запитом SELECT; звіт не сформовано.</source>
        <translation>%1, строка %2: собственный запрос строки не является одним запросом SELECT; отчёт не сформирован.</translation>
    </message>
    <message>
        <source>Бюджет: шт.</source>
        <translation>Бюджет: шт.</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Фіз.осіб</source>
        <translation>Физ.лиц</translation>
    </message>
    <message>
        <source>Госпрозр.: шт.</source>
        <translation>Хозрасч.: шт.</translation>
    </message>
    <message>
        <source>Від.дез.: шт.</source>
        <translation>Отд.дез.: шт.</translation>
    </message>
    <message>
        <source>Госпрозр.: ф.ос.</source>
        <translation>Хозрасч.: ф.л.</translation>
    </message>
    <message>
        <source>Штатних</source>
        <translation>Штатных</translation>
    </message>
    <message>
        <source>Фіз. осіб</source>
        <translation>Физ. лиц</translation>
    </message>
    <message>
        <source>З вищ.немед.осв.</source>
        <translation>С высш.немед.обр.</translation>
    </message>
    <message>
        <source>Не повн.роб.день</source>
        <translation>Неполн.раб.день</translation>
    </message>
    <message>
        <source>Всього лікарів (ГУ)</source>
        <translation>Всего врачей (ГУ)</translation>
    </message>
    <message>
        <source>Всього середніх мед. працівників (ГУ)</source>
        <translation>Всего средних мед. работников (ГУ)</translation>
    </message>
    <message>
        <source>Всього лікарів (ЛЦ)</source>
        <translation>Всего врачей (ЛЦ)</translation>
    </message>
    <message>
        <source>Всього середніх мед. працівників (ЛЦ)</source>
        <translation>Всего средних мед. работников (ЛЦ)</translation>
    </message>
    <message>
        <source>Пройшли курси у звітному році (ГУ)</source>
        <translation>Прошли курсы в отчётном году (ГУ)</translation>
    </message>
    <message>
        <source>Пройшли курси у звітному році (ЛЦ)</source>
        <translation>Прошли курсы в отчётном году (ЛЦ)</translation>
    </message>
    <message>
        <source>Пройшли курси за останні 5 років (ГУ)</source>
        <translation>Прошли курсы за последние 5 лет (ГУ)</translation>
    </message>
    <message>
        <source>Пройшли курси за останні 5 років (ЛЦ)</source>
        <translation>Прошли курсы за последние 5 лет (ЛЦ)</translation>
    </message>
    <message>
        <source>Всього фізичних осіб (ГУ)</source>
        <translation>Всего физических лиц (ГУ)</translation>
    </message>
    <message>
        <source>Всього фізичних осіб (ЛЦ)</source>
        <translation>Всего физических лиц (ЛЦ)</translation>
    </message>
    <message>
        <source>З них мають кваліфікаційну категорію (ГУ)</source>
        <translation>Из них имеют квалификационную категорию (ГУ)</translation>
    </message>
    <message>
        <source>З них мають кваліфікаційну категорію (ЛЦ)</source>
        <translation>Из них имеют квалификационную категорию (ЛЦ)</translation>
    </message>
    <message>
        <source>Вища (ГУ)</source>
        <translation>Высшая (ГУ)</translation>
    </message>
    <message>
        <source>Вища (ЛЦ)</source>
        <translation>Высшая (ЛЦ)</translation>
    </message>
    <message>
        <source>I (ГУ)</source>
        <translation>I (ГУ)</translation>
    </message>
    <message>
        <source>I (ЛЦ)</source>
        <translation>I (ЛЦ)</translation>
    </message>
    <message>
        <source>II (ГУ)</source>
        <translation>II (ГУ)</translation>
    </message>
    <message>
        <source>II (ЛЦ)</source>
        <translation>II (ЛЦ)</translation>
    </message>
    <message>
        <source>лік.спец. (ГУ)</source>
        <translation>вр.спец. (ГУ)</translation>
    </message>
    <message>
        <source>лік.спец. (ЛЦ)</source>
        <translation>вр.спец. (ЛЦ)</translation>
    </message>
    <message>
        <source>Найменування посад</source>
        <translation>Наименование должностей</translation>
    </message>
    <message>
        <source>Посади лікарів</source>
        <translation>Должности врачей</translation>
    </message>
    <message>
        <source>Посади середніх медичних працівників</source>
        <translation>Должности средних медицинских работников</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Форма 40 (2013 р). Звіт про роботу СЕС. Табл.7. Кількість лікарів, які підвищили кваліфікацію.</source>
        <translation>Форма 40 (2013 г). Отчёт о работе СЭС. Табл.7. Количество врачей, повысивших квалификацию.</translation>
    </message>
    <message>
        <source>Форма 40 (2013р). Звіт про роботу СЕС. Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію.</source>
        <translation>Форма 40 (2013г). Отчёт о работе СЭС. Табл.7а. Количество средних медицинских работников, повысивших квалификацию.</translation>
    </message>
    <message>
        <source>Форма 40 (2013р). Звіт про роботу СЕС. Табл.8. Атестація лікарів-спеціалістів.</source>
        <translation>Форма 40 (2013г). Отчёт о работе СЭС. Табл.8. Аттестация врачей-специалистов.</translation>
    </message>
    <message>
        <source>Форма 40 (2013р). Звіт про роботу СЕС. Табл.8а. Атестація середніх медичних працівників.</source>
        <translation>Форма 40 (2013г). Отчёт о работе СЭС. Табл.8а. Аттестация средних медицинских работников.</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Номер рядка &quot;%1&quot; не є числом. Введіть номери рядків через кому, наприклад: 1,2,3</source>
        <translation>Номер строки &quot;%1&quot; не является числом. Введите номера строк через запятую, например: 1,2,3</translation>
    </message>
    <message>
        <source>Невідомий звіт: %1</source>
        <translation>Неизвестный отчёт: %1</translation>
    </message>
    <message>
        <source>Треба вибрати хоча б один рядок!</source>
        <translation>Нужно выбрать хотя бы одну строку!</translation>
    </message>
    <message>
        <source>Вкажіть звітний рік.</source>
        <translation>Укажите отчётный год.</translation>
    </message>
    <message>
        <source>Вкажіть дату звіту.</source>
        <translation>Укажите дату отчёта.</translation>
    </message>
    <message>
        <source>Форма 46, ЛЦ, таблиця 1</source>
        <translation>Форма 46, ЛЦ, таблица 1</translation>
    </message>
    <message>
        <source>Форма 46, ГУ, таблиця 1</source>
        <translation>Форма 46, ГУ, таблица 1</translation>
    </message>
    <message>
        <source>Форма 46, ЛЦ, таблиця 2</source>
        <translation>Форма 46, ЛЦ, таблица 2</translation>
    </message>
    <message>
        <source>Форма 46, ГУ, таблиця 2</source>
        <translation>Форма 46, ГУ, таблица 2</translation>
    </message>
    <message>
        <source>Форма 40, таблиця 7</source>
        <translation>Форма 40, таблица 7</translation>
    </message>
    <message>
        <source>Форма 40, таблиця 7а</source>
        <translation>Форма 40, таблица 7а</translation>
    </message>
    <message>
        <source>Форма 40, таблиця 8</source>
        <translation>Форма 40, таблица 8</translation>
    </message>
    <message>
        <source>Форма 40, таблиця 8а</source>
        <translation>Форма 40, таблица 8а</translation>
    </message>
    <message>
        <source>вибір рядків звіту</source>
        <translation>выбор строк отчёта</translation>
    </message>
    <message>
        <source>вибір підрозділів</source>
        <translation>выбор подразделений</translation>
    </message>
    <message>
        <source>умови рядка</source>
        <translation>условия строки</translation>
    </message>
    <message>
        <source>власний запит рядка</source>
        <translation>собственный запрос строки</translation>
    </message>
    <message>
        <source>запит рядка</source>
        <translation>запрос строки</translation>
    </message>
    <message>
        <source>пошук курсів працівника</source>
        <translation>поиск курсов работника</translation>
    </message>
    <message>
        <source>Посада без спеціальності: атестацію не визначено, враховано лише у загальній кількості (рядок %1)</source>
        <translation>Должность без специальности: аттестация не определена, учтён только в общем количестве (строка %1)</translation>
    </message>
    <message>
        <source>пошук атестації працівника</source>
        <translation>поиск аттестации работника</translation>
    </message>
    <message>
        <source>підрахунок ставок без відпрацювання робочого часу</source>
        <translation>подсчёт ставок без отработки рабочего времени</translation>
    </message>
    <message>
        <source>підрахунок працівників посади</source>
        <translation>подсчёт работников должности</translation>
    </message>
    <message>
        <source>опис умов звіту</source>
        <translation>описание условий отчёта</translation>
    </message>
    <message>
        <source>Форма 46 (2013р). Звіт про штати СЕС. ГУ ДСЕС. Табл.1. Штати закладу на кінець звітного року.</source>
        <translation>Форма 46 (2013г). Отчёт о штатах СЭС. ГУ ГСЭС. Табл.1. Штаты учреждения на конец отчётного года.</translation>
    </message>
    <message>
        <source>Форма 46 (2013р). Звіт про штати СЕС. ГУ ДСЕС. Табл.2. Посади на кінець звітного року.</source>
        <translation>Форма 46 (2013г). Отчёт о штатах СЭС. ГУ ГСЭС. Табл.2. Должности на конец отчётного года.</translation>
    </message>
    <message>
        <source>Форма 46 (2013р). Звіт про штати СЕС. ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року.</source>
        <translation>Форма 46 (2013г). Отчёт о штатах СЭС. ЛЦ ГСЭС. Табл.1. Штаты учреждения на конец отчётного года.</translation>
    </message>
    <message>
        <source>Форма 46 (2013р). Звіт про штати СЕС. ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року.</source>
        <translation>Форма 46 (2013г). Отчёт о штатах СЭС. ЛЦ ГСЭС. Табл.2. Должности на конец отчётного года.</translation>
    </message>
    <message>
        <source>Табл.7. Кількість лікарів, які підвищили кваліфікацію (версія 2013р.)</source>
        <translation>Табл.7. Количество врачей, повысивших квалификацию (версия 2013г.)</translation>
    </message>
    <message>
        <source>Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію (версія 2013р.)</source>
        <translation>Табл.7а. Количество средних медицинских работников, повысивших квалификацию (версия 2013г.)</translation>
    </message>
    <message>
        <source>Табл.8. Атестація лікарів-спеціалістів (версія 2013р.)</source>
        <translation>Табл.8. Аттестация врачей-специалистов (версия 2013г.)</translation>
    </message>
    <message>
        <source>Табл.8а. Атестація середніх медичних працівників (версія 2013р.)</source>
        <translation>Табл.8а. Аттестация средних медицинских работников (версия 2013г.)</translation>
    </message>
    <message>
        <source>%1, рядок %2: %3 Звіт не сформовано.</source>
        <translation>%1, строка %2: %3 Отчёт не сформирован.</translation>
    </message>
</context>
<context>
    <name>TUnivers_Sel</name>
    <message>
        <source>РЕЗУЛЬТАТИ</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>Мед.закл.</source>
        <translation>Мед.учр.</translation>
    </message>
    <message>
        <source>Мед. заклад</source>
        <translation>Мед. учреждение</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Шт.розкл.</source>
        <translation>Шт.расп.</translation>
    </message>
    <message>
        <source>Штат. розпис</source>
        <translation>Штат. расписание</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Пасп.дані</source>
        <translation>Пасп.данные</translation>
    </message>
    <message>
        <source>Паспортні дані</source>
        <translation>Паспортные данные</translation>
    </message>
    <message>
        <source>Склад сім&apos;ї</source>
        <translation>Состав семьи</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Наук.ст.</source>
        <translation>Уч.ст.</translation>
    </message>
    <message>
        <source>Науковий ст.</source>
        <translation>Учёная ст.</translation>
    </message>
    <message>
        <source>Науковий ступінь</source>
        <translation>Учёная степень</translation>
    </message>
    <message>
        <source>Кваліфік.</source>
        <translation>Квалиф.</translation>
    </message>
    <message>
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Держсл.</source>
        <translation>Госсл.</translation>
    </message>
    <message>
        <source>Держслужба</source>
        <translation>Госслужба</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Гол.спец.</source>
        <translation>Гл.спец.</translation>
    </message>
    <message>
        <source>Головн. спец.</source>
        <translation>Главн. спец.</translation>
    </message>
    <message>
        <source>Головний спеціаліст</source>
        <translation>Главный специалист</translation>
    </message>
    <message>
        <source>Відсутність</source>
        <translation>Отсутствие</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Війс.обл.</source>
        <translation>Воин.уч.</translation>
    </message>
    <message>
        <source>Військ. облік</source>
        <translation>Воинск. учёт</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Кат.,пенсії</source>
        <translation>Кат.,пенсии</translation>
    </message>
    <message>
        <source>Катег., пенсії</source>
        <translation>Катег., пенсии</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>Нагороди</source>
        <translation>Награды</translation>
    </message>
    <message>
        <source>Нагороди, відзнаки</source>
        <translation>Награды, отличия</translation>
    </message>
    <message>
        <source>Виб.орг.</source>
        <translation>Выб.орг.</translation>
    </message>
    <message>
        <source>Вибірні органи</source>
        <translation>Выборные органы</translation>
    </message>
    <message>
        <source>Виборні органи</source>
        <translation>Выборные органы</translation>
    </message>
    <message>
        <source>Труд.кн.</source>
        <translation>Труд.кн.</translation>
    </message>
    <message>
        <source>Труд. книжка</source>
        <translation>Труд. книжка</translation>
    </message>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>Зміна пріз.</source>
        <translation>Смена фам.</translation>
    </message>
    <message>
        <source>Зміна прізвищ.</source>
        <translation>Смена фамил.</translation>
    </message>
    <message>
        <source>Зміна прізвища</source>
        <translation>Смена фамилии</translation>
    </message>
    <message>
        <source>Іноз.мови</source>
        <translation>Иностр.языки</translation>
    </message>
    <message>
        <source>Іноземні мови</source>
        <translation>Иностранные языки</translation>
    </message>
    <message>
        <source>Ліцензія</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Акр.серт.</source>
        <translation>Акр.серт.</translation>
    </message>
    <message>
        <source>Акред.сертиф.</source>
        <translation>Аккред.сертиф.</translation>
    </message>
    <message>
        <source>Акредитаційний сертифікат</source>
        <translation>Аккредитационный сертификат</translation>
    </message>
    <message>
        <source>Дод.відом.</source>
        <translation>Доп.свед.</translation>
    </message>
    <message>
        <source>Додатк. відом.</source>
        <translation>Дополн. свед.</translation>
    </message>
    <message>
        <source>Додаткові відомості</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Опл.праці</source>
        <translation>Опл.труда</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Вчене зв.</source>
        <translation>Учёное зв.</translation>
    </message>
    <message>
        <source>Вчене звання</source>
        <translation>Учёное звание</translation>
    </message>
    <message>
        <source>Академ.н.</source>
        <translation>Академ.н.</translation>
    </message>
    <message>
        <source>Академія наук</source>
        <translation>Академия наук</translation>
    </message>
    <message>
        <source>Участь в академіях наук, наукових організаціях</source>
        <translation>Участие в академиях наук, научных организациях</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Ліц.закл.</source>
        <translation>Лиц.учр.</translation>
    </message>
    <message>
        <source>Ліцен.закладу</source>
        <translation>Лиценз.учреждения</translation>
    </message>
    <message>
        <source>Ліцензії закладу</source>
        <translation>Лицензии учреждения</translation>
    </message>
    <message>
        <source>Стан запису</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Сума ставок</source>
        <translation>Сумма ставок</translation>
    </message>
</context>
<context>
    <name>TWorkerByYearReport</name>
    <message>
        <source>Перелік працівників на кінець року</source>
        <translation>Перечень работников на конец года</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Адреса реєстрації (повна)</source>
        <translation>Адрес регистрации (полный)</translation>
    </message>
    <message>
        <source>Район  (фактична адр.)</source>
        <translation>Район  (фактический адр.)</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Основна посада</source>
        <translation>Основная должность</translation>
    </message>
    <message>
        <source>Розмір ставки</source>
        <translation>Размер ставки</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада в штатному розп.</source>
        <translation>Должность в штатном расп.</translation>
    </message>
    <message>
        <source>Спеціальність основна</source>
        <translation>Специальность основная</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Дата прийому на посаду</source>
        <translation>Дата приёма на должность</translation>
    </message>
    <message>
        <source>Дата звільнення з посади</source>
        <translation>Дата увольнения с должности</translation>
    </message>
    <message>
        <source>усі</source>
        <translation>все</translation>
    </message>
</context>
<context>
    <name>UniversalColumns</name>
    <message>
        <source>case REG_USTANm.RURALDISTRICT when 0 then &apos;ні&apos; when 1 then &apos;так&apos; else &apos;&apos; end RURALDISTRICT</source>
        <translation>case REG_USTANm.RURALDISTRICT when 0 then &apos;нет&apos; when 1 then &apos;да&apos; else &apos;&apos; end RURALDISTRICT</translation>
    </message>
    <message>
        <source>case REG_SHTATm.RIVEN_BASE when &apos;1&apos; then &apos;вища&apos; when &apos;2&apos; then &apos;середня спеціальна&apos; when &apos;3&apos; then &apos;-&apos; else &apos;&apos; end RIVEN_BASE</source>
        <translation>case REG_SHTATm.RIVEN_BASE when &apos;1&apos; then &apos;высшее&apos; when &apos;2&apos; then &apos;среднее специальное&apos; when &apos;3&apos; then &apos;-&apos; else &apos;&apos; end RIVEN_BASE</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD2.ST_POL when &apos;0&apos; then &apos;стаціонар&apos; when &apos;1&apos; then &apos;поліклініка&apos; when &apos;3&apos; then &apos;відділ проф.дезинфекції (для СЕС)&apos; when &apos;2&apos; then &apos;-&apos; else &apos;&apos; end ST_POL</source>
        <translation>case DIC_PODRAZD2.ST_POL when &apos;0&apos; then &apos;стационар&apos; when &apos;1&apos; then &apos;поликлиника&apos; when &apos;3&apos; then &apos;отдел проф.дезинфекции (для СЭС)&apos; when &apos;2&apos; then &apos;-&apos; else &apos;&apos; end ST_POL</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD3.BUD_HOZ when &apos;0&apos; then &apos;бюджет&apos; when &apos;1&apos; then &apos;госпрозрахунок&apos; else &apos;&apos; end BUD_HOZ</source>
        <translation>case DIC_PODRAZD3.BUD_HOZ when &apos;0&apos; then &apos;бюджет&apos; when &apos;1&apos; then &apos;хозрасчёт&apos; else &apos;&apos; end BUD_HOZ</translation>
    </message>
    <message>
        <source>case REG_KADR_RABOTAm.STAN_ZAPISI when &apos;1&apos; then &apos;зайнята&apos; when &apos;2&apos; then &apos;вільна&apos; when &apos;3&apos; then &apos;вільна тимчасово (декрет, навчання, тощо)&apos; when &apos;4&apos; then &apos;без ставки&apos; else &apos;&apos; end STAN_ZAPISI</source>
        <translation>case REG_KADR_RABOTAm.STAN_ZAPISI when &apos;1&apos; then &apos;занята&apos; when &apos;2&apos; then &apos;свободна&apos; when &apos;3&apos; then &apos;свободна временно (декрет, учёба и т.п.)&apos; when &apos;4&apos; then &apos;без ставки&apos; else &apos;&apos; end STAN_ZAPISI</translation>
    </message>
    <message>
        <source>case REG_KADR_VIDPm.MATERIALHELP when &apos;1&apos; then &apos;так&apos; when &apos;0&apos; then &apos;ні&apos; else &apos;&apos; end MATERIALHELP</source>
        <translation>case REG_KADR_VIDPm.MATERIALHELP when &apos;1&apos; then &apos;да&apos; when &apos;0&apos; then &apos;нет&apos; else &apos;&apos; end MATERIALHELP</translation>
    </message>
    <message>
        <source>case REG_KADR_VIYSKm.VIDNOSHENNYA when &apos;0&apos; then &apos;Військовозобов`язаний&apos; when &apos;1&apos; then &apos;Невійськовозобов`язаний&apos; when &apos;2&apos; then &apos;Призовник&apos; else &apos;&apos; end VIDNOSHENNYA</source>
        <translation>case REG_KADR_VIYSKm.VIDNOSHENNYA when &apos;0&apos; then &apos;Военнообязанный&apos; when &apos;1&apos; then &apos;Невоеннообязанный&apos; when &apos;2&apos; then &apos;Призывник&apos; else &apos;&apos; end VIDNOSHENNYA</translation>
    </message>
    <message>
        <source>case REG_KADR_VIYSKm.PIDSTAVA when &apos;0&apos; then &apos;Особисто&apos; when &apos;1&apos; then &apos;Согласно переліку посад та професій&apos; else &apos;&apos; end PIDSTAVA</source>
        <translation>case REG_KADR_VIYSKm.PIDSTAVA when &apos;0&apos; then &apos;Лично&apos; when &apos;1&apos; then &apos;Согласно перечню должностей и профессий&apos; else &apos;&apos; end PIDSTAVA</translation>
    </message>
    <message>
        <source>case REG_KADR_PD0.IS_AUTO when &apos;1&apos; then &apos;так&apos; when &apos;0&apos; then &apos;ні&apos; else &apos;&apos; end IS_AUTO</source>
        <translation>case REG_KADR_PD0.IS_AUTO when &apos;1&apos; then &apos;да&apos; when &apos;0&apos; then &apos;нет&apos; else &apos;&apos; end IS_AUTO</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD0m.ST_POL when &apos;0&apos; then &apos;стаціонар&apos; when &apos;1&apos; then &apos;поліклініка&apos; when &apos;3&apos; then &apos;відділ проф.дезинфекції (для СЕС)&apos; when &apos;2&apos; then &apos;-&apos; else &apos;&apos; end ST_POL</source>
        <translation>case DIC_PODRAZD0m.ST_POL when &apos;0&apos; then &apos;стационар&apos; when &apos;1&apos; then &apos;поликлиника&apos; when &apos;3&apos; then &apos;отдел проф.дезинфекции (для СЭС)&apos; when &apos;2&apos; then &apos;-&apos; else &apos;&apos; end ST_POL</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD0m.BUD_HOZ when &apos;0&apos; then &apos;бюджет&apos; when &apos;1&apos; then &apos;госпрозрахунок&apos; else &apos;&apos; end BUD_HOZ</source>
        <translation>case DIC_PODRAZD0m.BUD_HOZ when &apos;0&apos; then &apos;бюджет&apos; when &apos;1&apos; then &apos;хозрасчёт&apos; else &apos;&apos; end BUD_HOZ</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD0m.PAYMENT when &apos;1&apos; then &apos;так&apos; when &apos;0&apos; then &apos;ні&apos; else &apos;&apos; end PAYMENT</source>
        <translation>case DIC_PODRAZD0m.PAYMENT when &apos;1&apos; then &apos;да&apos; when &apos;0&apos; then &apos;нет&apos; else &apos;&apos; end PAYMENT</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD0m.INTERNREPORT when &apos;1&apos; then &apos;так&apos; when &apos;0&apos; then &apos;ні&apos; else &apos;&apos; end INTERNREPORT</source>
        <translation>case DIC_PODRAZD0m.INTERNREPORT when &apos;1&apos; then &apos;да&apos; when &apos;0&apos; then &apos;нет&apos; else &apos;&apos; end INTERNREPORT</translation>
    </message>
    <message>
        <source>case DIC_PODRAZD0m.ADDPAYMENT when &apos;1&apos; then &apos;так&apos; when &apos;0&apos; then &apos;ні&apos; else &apos;&apos; end ADDPAYMENT</source>
        <translation>case DIC_PODRAZD0m.ADDPAYMENT when &apos;1&apos; then &apos;да&apos; when &apos;0&apos; then &apos;нет&apos; else &apos;&apos; end ADDPAYMENT</translation>
    </message>
</context>
<context>
    <name>UniversalCriteria</name>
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
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Підпорядк.орг.викон.влади</source>
        <translation>Подчин.орг.исполн.власти</translation>
    </message>
    <message>
        <source>Ознака</source>
        <translation>Признак</translation>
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
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Публічна назва</source>
        <translation>Публичное название</translation>
    </message>
    <message>
        <source>Організац.-правова форма</source>
        <translation>Организац.-правовая форма</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Посада керівника за шт.р.</source>
        <translation>Должность руководителя по шт.р.</translation>
    </message>
    <message>
        <source>Керівник</source>
        <translation>Руководитель</translation>
    </message>
    <message>
        <source>Телефон керівника</source>
        <translation>Телефон руководителя</translation>
    </message>
    <message>
        <source>Секретар</source>
        <translation>Секретарь</translation>
    </message>
    <message>
        <source>Телефон секретара</source>
        <translation>Телефон секретаря</translation>
    </message>
    <message>
        <source>Факс</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Начальник відділу кадрів</source>
        <translation>Начальник отдела кадров</translation>
    </message>
    <message>
        <source>Телеф. нач.відділу кадр.</source>
        <translation>Телеф. нач.отдела кадр.</translation>
    </message>
    <message>
        <source>Заклад підготовки кадрів, НДІ або орган управління</source>
        <translation>Учреждение подготовки кадров, НИИ или орган управления</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Враховувати в формі 20 таблиця 1100, 1101</source>
        <translation>Учитывать в форме 20 таблица 1100, 1101</translation>
    </message>
    <message>
        <source>Посада керівника</source>
        <translation>Должность руководителя</translation>
    </message>
    <message>
        <source>Керівник за шт. роз.</source>
        <translation>Руководитель по шт. расп.</translation>
    </message>
    <message>
        <source>Категорія закладу (СЕС)</source>
        <translation>Категория учреждения (СЭС)</translation>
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
        <source>Рівень надан. мед. допом.</source>
        <translation>Уровень оказан. мед. помощи</translation>
    </message>
    <message>
        <source>Сільський адміністрат. район</source>
        <translation>Сельский административн. район</translation>
    </message>
    <message>
        <source>Ознака нас. пункту</source>
        <translation>Признак нас. пункта</translation>
    </message>
    <message>
        <source>Тип нас. пункту</source>
        <translation>Тип нас. пункта</translation>
    </message>
    <message>
        <source>Індекс  (адр. реєстрац.)</source>
        <translation>Индекс  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Область  (адр. реєстрац.)</source>
        <translation>Область  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Район  (адр. реєстрац.)</source>
        <translation>Район  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Населений пункт  (адр. реєстрац.)</source>
        <translation>Населённый пункт  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Тип вулиці  (адр. реєстрац.)</source>
        <translation>Тип улицы  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Вулиця  (адр. реєстрац.)</source>
        <translation>Улица  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Будинок  (адр. реєстрац.)</source>
        <translation>Дом  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Квартира  (адр. реєстрац.)</source>
        <translation>Квартира  (адр. регистрац.)</translation>
    </message>
    <message>
        <source>Адреса реєстрації (повна)</source>
        <translation>Адрес регистрации (полный)</translation>
    </message>
    <message>
        <source>Індекс  (фактична адр.)</source>
        <translation>Индекс  (фактический адр.)</translation>
    </message>
    <message>
        <source>Область  (фактична адр.)</source>
        <translation>Область  (фактический адр.)</translation>
    </message>
    <message>
        <source>Район  (фактична адр.)</source>
        <translation>Район  (фактический адр.)</translation>
    </message>
    <message>
        <source>Населений пункт  (фактична адр.)</source>
        <translation>Населённый пункт  (фактический адр.)</translation>
    </message>
    <message>
        <source>Тип вулиці  (фактична адр.)</source>
        <translation>Тип улицы  (фактический адр.)</translation>
    </message>
    <message>
        <source>Вулиця  (фактична адр.)</source>
        <translation>Улица  (фактический адр.)</translation>
    </message>
    <message>
        <source>Будинок  (фактична адр.)</source>
        <translation>Дом  (фактический адр.)</translation>
    </message>
    <message>
        <source>Квартира  (фактична адр.)</source>
        <translation>Квартира  (фактический адр.)</translation>
    </message>
    <message>
        <source>Фактична адреса (повна)</source>
        <translation>Фактический адрес (полный)</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Номер рядка</source>
        <translation>Номер строки</translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада з класифікатора</source>
        <translation>Должность из классификатора</translation>
    </message>
    <message>
        <source>Посада в штатн. розписі</source>
        <translation>Должность в штатн. расписании</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>Без категорії</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>ІІ категорія</source>
        <translation>ІІ категория</translation>
    </message>
    <message>
        <source>І категорія</source>
        <translation>І категория</translation>
    </message>
    <message>
        <source>Вища категорія</source>
        <translation>Высшая категория</translation>
    </message>
    <message>
        <source>Стац/Пол/Дез</source>
        <translation>Стац/Пол/Дез</translation>
    </message>
    <message>
        <source>Бюджет/Госпрозрахунок</source>
        <translation>Бюджет/Хозрасчёт</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>у т.ч. сумісн., суміщ., тощо</source>
        <translation>в т.ч. совмест., совмещ., и т.п.</translation>
    </message>
    <message>
        <source>Вільних</source>
        <translation>Свободных</translation>
    </message>
    <message>
        <source>у т.ч. тимчасово</source>
        <translation>в т.ч. временно</translation>
    </message>
    <message>
        <source>Кількість фізичних осіб</source>
        <translation>Количество физических лиц</translation>
    </message>
    <message>
        <source>Кільк. дн. щоріч. осн. відп.</source>
        <translation>Колич. дн. ежегод. осн. отп.</translation>
    </message>
    <message>
        <source>Кількість днів додаткової 1</source>
        <translation>Количество дней дополнительного 1</translation>
    </message>
    <message>
        <source>Додаткова 1</source>
        <translation>Дополнительный 1</translation>
    </message>
    <message>
        <source>Кількість днів додаткової 2</source>
        <translation>Количество дней дополнительного 2</translation>
    </message>
    <message>
        <source>Додаткова 2</source>
        <translation>Дополнительный 2</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Категорія (для вакант. пос.)</source>
        <translation>Категория (для вакант. долж.)</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрахунок</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Код працівника в реєстрі</source>
        <translation>Код работника в реестре</translation>
    </message>
    <message>
        <source>Табельний номер</source>
        <translation>Табельный номер</translation>
    </message>
    <message>
        <source>Ідентифікаційний код</source>
        <translation>Идентификационный код</translation>
    </message>
    <message>
        <source>Дата заповн. форми П-2</source>
        <translation>Дата заполн. формы П-2</translation>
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
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>    місяць народження</source>
        <translation>    месяц рождения</translation>
    </message>
    <message>
        <source>    день народження</source>
        <translation>    день рождения</translation>
    </message>
    <message>
        <source>Місце народження</source>
        <translation>Место рождения</translation>
    </message>
    <message>
        <source>Родинний стан</source>
        <translation>Семейное положение</translation>
    </message>
    <message>
        <source>Телефон домашній</source>
        <translation>Телефон домашний</translation>
    </message>
    <message>
        <source>Телефон мобільний</source>
        <translation>Телефон мобильный</translation>
    </message>
    <message>
        <source>Телефон роб. 1</source>
        <translation>Телефон раб. 1</translation>
    </message>
    <message>
        <source>Телефон роб. 2</source>
        <translation>Телефон раб. 2</translation>
    </message>
    <message>
        <source>Серія паспорта</source>
        <translation>Серия паспорта</translation>
    </message>
    <message>
        <source>Номер паспорта</source>
        <translation>Номер паспорта</translation>
    </message>
    <message>
        <source>Дата видачі паспорта</source>
        <translation>Дата выдачи паспорта</translation>
    </message>
    <message>
        <source>Ким виданий</source>
        <translation>Кем выдан</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Область, місто респ. підп.</source>
        <translation>Область, город респ. подч.</translation>
    </message>
    <message>
        <source>Район, місто обл. підп.</source>
        <translation>Район, город обл. подч.</translation>
    </message>
    <message>
        <source>Адреса</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Індекс</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Телефон (взагалі)</source>
        <translation>Телефон (вообще)</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Спеціальність основна</source>
        <translation>Специальность основная</translation>
    </message>
    <message>
        <source>Член родини</source>
        <translation>Член семьи</translation>
    </message>
    <message>
        <source>Інвалідність члена родини</source>
        <translation>Инвалидность члена семьи</translation>
    </message>
    <message>
        <source>Місце роботи</source>
        <translation>Место работы</translation>
    </message>
    <message>
        <source>Кількість дітей (син, дочка)</source>
        <translation>Количество детей (сын, дочь)</translation>
    </message>
    <message>
        <source>Кількість дітей (син, дочка, онук, онука)</source>
        <translation>Количество детей (сын, дочь, внук, внучка)</translation>
    </message>
    <message>
        <source>Рівень освіти</source>
        <translation>Уровень образования</translation>
    </message>
    <message>
        <source>Навчальний заклад</source>
        <translation>Учебное заведение</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
    </message>
    <message>
        <source>Вид документу</source>
        <translation>Вид документа</translation>
    </message>
    <message>
        <source>Серія документу</source>
        <translation>Серия документа</translation>
    </message>
    <message>
        <source>Номер документу</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Дата видачі документу</source>
        <translation>Дата выдачи документа</translation>
    </message>
    <message>
        <source>З відзнакою</source>
        <translation>С отличием</translation>
    </message>
    <message>
        <source>Вид навчання</source>
        <translation>Вид обучения</translation>
    </message>
    <message>
        <source>Форма навчання</source>
        <translation>Форма обучения</translation>
    </message>
    <message>
        <source>Спеціальність по диплому</source>
        <translation>Специальность по диплому</translation>
    </message>
    <message>
        <source>Кваліфікація по диплому</source>
        <translation>Квалификация по диплому</translation>
    </message>
    <message>
        <source>Легалізація диплома</source>
        <translation>Легализация диплома</translation>
    </message>
    <message>
        <source>Рішення МОЗ №</source>
        <translation>Решение МЗ №</translation>
    </message>
    <message>
        <source>Рішення МОЗ дата</source>
        <translation>Решение МЗ дата</translation>
    </message>
    <message>
        <source>Освітньо-квал. рівень вищої осв.</source>
        <translation>Образовательно-квал. уровень высшего обр.</translation>
    </message>
    <message>
        <source>Науковий ступінь</source>
        <translation>Учёная степень</translation>
    </message>
    <message>
        <source>Тема наукової роботи</source>
        <translation>Тема научной работы</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Вид науки</source>
        <translation>Вид науки</translation>
    </message>
    <message>
        <source>Спеціальність (кваліф.)</source>
        <translation>Специальность (квалиф.)</translation>
    </message>
    <message>
        <source>Назва циклу</source>
        <translation>Название цикла</translation>
    </message>
    <message>
        <source>Місце підвищ. кваліфікації</source>
        <translation>Место повыш. квалификации</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Дата проходження з</source>
        <translation>Дата прохождения с</translation>
    </message>
    <message>
        <source>Дата проходження по</source>
        <translation>Дата прохождения по</translation>
    </message>
    <message>
        <source>№ свідоц. про підвищ. квл.</source>
        <translation>№ свидет. о повыш. квл.</translation>
    </message>
    <message>
        <source>Рівень підготовки</source>
        <translation>Уровень подготовки</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Бали</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Присв./Пiдтвер./Подовж.</source>
        <translation>Присв./Подтвер./Продл.</translation>
    </message>
    <message>
        <source>Спеціальність (атестація)</source>
        <translation>Специальность (аттестация)</translation>
    </message>
    <message>
        <source>Номер наказу</source>
        <translation>Номер приказа</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Видавник наказу</source>
        <translation>Издатель приказа</translation>
    </message>
    <message>
        <source>Дата атестації</source>
        <translation>Дата аттестации</translation>
    </message>
    <message>
        <source>Термін атестації по:</source>
        <translation>Срок аттестации по:</translation>
    </message>
    <message>
        <source>№ посвідчення (сертиф.)</source>
        <translation>№ удостоверения (сертиф.)</translation>
    </message>
    <message>
        <source>Ранг</source>
        <translation>Ранг</translation>
    </message>
    <message>
        <source>Ранг з</source>
        <translation>Ранг с</translation>
    </message>
    <message>
        <source>Ранг по</source>
        <translation>Ранг по</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Термін працевлаштування</source>
        <translation>Срок трудоустройства</translation>
    </message>
    <message>
        <source>На час відсутн. осн.прац.</source>
        <translation>На время отсутств. осн.раб.</translation>
    </message>
    <message>
        <source>Основна посада</source>
        <translation>Основная должность</translation>
    </message>
    <message>
        <source>Строк випробування (міс)</source>
        <translation>Срок испытания (мес)</translation>
    </message>
    <message>
        <source>Неповний роб. день/тижд.</source>
        <translation>Неполный раб. день/нед.</translation>
    </message>
    <message>
        <source>Дата прийому</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Друк. в формі П-2</source>
        <translation>Печат. в форме П-2</translation>
    </message>
    <message>
        <source>Розмір ставки</source>
        <translation>Размер ставки</translation>
    </message>
    <message>
        <source>Посада розподіл. інтерна</source>
        <translation>Должность распредел. интерна</translation>
    </message>
    <message>
        <source>Термін атестації до:</source>
        <translation>Срок аттестации до:</translation>
    </message>
    <message>
        <source>Посада в штатному розп.</source>
        <translation>Должность в штатном расп.</translation>
    </message>
    <message>
        <source>Прізвище осн. працівника</source>
        <translation>Фамилия осн. работника</translation>
    </message>
    <message>
        <source>Кінцевий термін</source>
        <translation>Конечный срок</translation>
    </message>
    <message>
        <source>Підрозділ розпод. інтерна</source>
        <translation>Подразделение распред. интерна</translation>
    </message>
    <message>
        <source>Код КП</source>
        <translation>Код КП</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Дата початку</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Дата закінчення</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Непрацездатність з:</source>
        <translation>Нетрудоспособность с:</translation>
    </message>
    <message>
        <source>Непрацездатність по:</source>
        <translation>Нетрудоспособность по:</translation>
    </message>
    <message>
        <source>Всього днів</source>
        <translation>Всего дней</translation>
    </message>
    <message>
        <source>Причина відсутності прац.</source>
        <translation>Причина отсутствия раб.</translation>
    </message>
    <message>
        <source>Робочих днів</source>
        <translation>Рабочих дней</translation>
    </message>
    <message>
        <source>Пункт призначення</source>
        <translation>Пункт назначения</translation>
    </message>
    <message>
        <source>Найменування органиізац.</source>
        <translation>Наименование организац.</translation>
    </message>
    <message>
        <source>Мета відрядження</source>
        <translation>Цель командировки</translation>
    </message>
    <message>
        <source>Серія, номер лікар.листа</source>
        <translation>Серия, номер больн.листа</translation>
    </message>
    <message>
        <source>Дата лікарняного листа</source>
        <translation>Дата больничного листа</translation>
    </message>
    <message>
        <source>Зкалад що видав лікарн.л.</source>
        <translation>Учреждение, выдавшее больн.л.</translation>
    </message>
    <message>
        <source>ЕДРПОУ зкаладу</source>
        <translation>ЕГРПОУ учреждения</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>За період з:</source>
        <translation>За период с:</translation>
    </message>
    <message>
        <source>За період по:</source>
        <translation>За период по:</translation>
    </message>
    <message>
        <source>Надати, подовжити</source>
        <translation>Предоставить, продлить</translation>
    </message>
    <message>
        <source>Залишок днів</source>
        <translation>Остаток дней</translation>
    </message>
    <message>
        <source>Дата початку відпустки</source>
        <translation>Дата начала отпуска</translation>
    </message>
    <message>
        <source>Дата закінчення відпуст.</source>
        <translation>Дата окончания отпуска</translation>
    </message>
    <message>
        <source>Компенсація за:</source>
        <translation>Компенсация за:</translation>
    </message>
    <message>
        <source>Номер наказу на відпуст.</source>
        <translation>Номер приказа на отпуск</translation>
    </message>
    <message>
        <source>Дата наказу на відпустку</source>
        <translation>Дата приказа на отпуск</translation>
    </message>
    <message>
        <source>Дата початку відклик.</source>
        <translation>Дата начала отзыва</translation>
    </message>
    <message>
        <source>Дата закінчення відклик.</source>
        <translation>Дата окончания отзыва</translation>
    </message>
    <message>
        <source>Надано мат.доп. на оздор.</source>
        <translation>Предоставлена мат.пом. на оздор.</translation>
    </message>
    <message>
        <source>Відношення до військ.сл.</source>
        <translation>Отношение к воинск.сл.</translation>
    </message>
    <message>
        <source>Військовозобов&apos;язаний</source>
        <translation>Военнообязанный</translation>
    </message>
    <message>
        <source>Група обліку</source>
        <translation>Группа учёта</translation>
    </message>
    <message>
        <source>Кат. обліку (розряд запасу)</source>
        <translation>Кат. учёта (разряд запаса)</translation>
    </message>
    <message>
        <source>Склад (профіль підготов.)</source>
        <translation>Состав (профиль подготов.)</translation>
    </message>
    <message>
        <source>Військове звання</source>
        <translation>Воинское звание</translation>
    </message>
    <message>
        <source>Військово-облікова спец.</source>
        <translation>Военно-учётная спец.</translation>
    </message>
    <message>
        <source>Розшифрування</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Придатність до військ.сл.</source>
        <translation>Годность к воинск.сл.</translation>
    </message>
    <message>
        <source>Військком. за місц. реєстр.</source>
        <translation>Военком. по месту регистр.</translation>
    </message>
    <message>
        <source>Наявність &quot;СО&quot;,&quot;МП&quot;</source>
        <translation>Наличие &quot;СО&quot;,&quot;МП&quot;</translation>
    </message>
    <message>
        <source>Серія посвідчення</source>
        <translation>Серия удостоверения</translation>
    </message>
    <message>
        <source>Номер посвідчення</source>
        <translation>Номер удостоверения</translation>
    </message>
    <message>
        <source>Підстава</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Номер переліку</source>
        <translation>Номер перечня</translation>
    </message>
    <message>
        <source>Розділ переліку</source>
        <translation>Раздел перечня</translation>
    </message>
    <message>
        <source>Пункт переліку</source>
        <translation>Пункт перечня</translation>
    </message>
    <message>
        <source>Відстрочка на термін</source>
        <translation>Отсрочка на срок</translation>
    </message>
    <message>
        <source>Дата заповнення</source>
        <translation>Дата заполнения</translation>
    </message>
    <message>
        <source>Дата зняття з обліку</source>
        <translation>Дата снятия с учёта</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Військком. за місц. прож.</source>
        <translation>Военком. по месту прож.</translation>
    </message>
    <message>
        <source>Реєстраційний номер</source>
        <translation>Регистрационный номер</translation>
    </message>
    <message>
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Ким видан</source>
        <translation>Кем выдан</translation>
    </message>
    <message>
        <source>Термін відстрочки</source>
        <translation>Срок отсрочки</translation>
    </message>
    <message>
        <source>Причина відстрочки</source>
        <translation>Причина отсрочки</translation>
    </message>
    <message>
        <source>Термін бронювання</source>
        <translation>Срок бронирования</translation>
    </message>
    <message>
        <source>Проходження служби</source>
        <translation>Прохождение службы</translation>
    </message>
    <message>
        <source>Час видачі</source>
        <translation>Время выдачи</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>З якого часу</source>
        <translation>С какого времени</translation>
    </message>
    <message>
        <source>До якого терміну</source>
        <translation>До какого срока</translation>
    </message>
    <message>
        <source>Посвідчення серія</source>
        <translation>Удостоверение серия</translation>
    </message>
    <message>
        <source>Посвідчення номер</source>
        <translation>Удостоверение номер</translation>
    </message>
    <message>
        <source>Пенсія</source>
        <translation>Пенсия</translation>
    </message>
    <message>
        <source>Почесне звання, нагорода</source>
        <translation>Почётное звание, награда</translation>
    </message>
    <message>
        <source>На підставі (наз.та № док.)</source>
        <translation>На основании (назв.и № док.)</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Виборний орган</source>
        <translation>Выборный орган</translation>
    </message>
    <message>
        <source>Місце знах. виборного орг.</source>
        <translation>Местонах. выборного орг.</translation>
    </message>
    <message>
        <source>Виборна посада</source>
        <translation>Выборная должность</translation>
    </message>
    <message>
        <source>Дата обрання</source>
        <translation>Дата избрания</translation>
    </message>
    <message>
        <source>Дата вибуття</source>
        <translation>Дата выбытия</translation>
    </message>
    <message>
        <source>Серія</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Дата прийому на роботу</source>
        <translation>Дата приёма на работу</translation>
    </message>
    <message>
        <source>років на дату прийому</source>
        <translation>лет на дату приёма</translation>
    </message>
    <message>
        <source>місяців на дату прийому</source>
        <translation>месяцев на дату приёма</translation>
    </message>
    <message>
        <source>днів на дату прийому</source>
        <translation>дней на дату приёма</translation>
    </message>
    <message>
        <source>Номер наказу на прийом</source>
        <translation>Номер приказа на приём</translation>
    </message>
    <message>
        <source>Дата наказу на прийом</source>
        <translation>Дата приказа на приём</translation>
    </message>
    <message>
        <source>Номер наказу на звільн.</source>
        <translation>Номер приказа на увольн.</translation>
    </message>
    <message>
        <source>Дата наказу на звільн.</source>
        <translation>Дата приказа на увольн.</translation>
    </message>
    <message>
        <source>Дата по</source>
        <translation>Дата по</translation>
    </message>
    <message>
        <source>Стаття КЗоТ</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Запис в трудовій книжці</source>
        <translation>Запись в трудовой книжке</translation>
    </message>
    <message>
        <source>Друкувати в формі П-2</source>
        <translation>Печатать в форме П-2</translation>
    </message>
    <message>
        <source>Дата на яку розр. стаж</source>
        <translation>Дата на которую расч. стаж</translation>
    </message>
    <message>
        <source>років на дату</source>
        <translation>лет на дату</translation>
    </message>
    <message>
        <source>місяців на дату</source>
        <translation>месяцев на дату</translation>
    </message>
    <message>
        <source>днів на дату</source>
        <translation>дней на дату</translation>
    </message>
    <message>
        <source>Попереднє прізвище</source>
        <translation>Предыдущая фамилия</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Ступінь володіння</source>
        <translation>Степень владения</translation>
    </message>
    <message>
        <source>Ліцензія - серія</source>
        <translation>Лицензия - серия</translation>
    </message>
    <message>
        <source>Ліцензія - номер</source>
        <translation>Лицензия - номер</translation>
    </message>
    <message>
        <source>Спеціальність (ліцензія)</source>
        <translation>Специальность (лицензия)</translation>
    </message>
    <message>
        <source>Дата прийняття рішення</source>
        <translation>Дата принятия решения</translation>
    </message>
    <message>
        <source>Номер рішення</source>
        <translation>Номер решения</translation>
    </message>
    <message>
        <source>Строк дії ліцензії з</source>
        <translation>Срок действия лицензии с</translation>
    </message>
    <message>
        <source>Строк дії ліцензії по</source>
        <translation>Срок действия лицензии по</translation>
    </message>
    <message>
        <source>Ким видана ліцензія</source>
        <translation>Кем выдана лицензия</translation>
    </message>
    <message>
        <source>Дата видачі сертифіката</source>
        <translation>Дата выдачи сертификата</translation>
    </message>
    <message>
        <source>Термін дії сертифіката по</source>
        <translation>Срок действия сертификата по</translation>
    </message>
    <message>
        <source>Категорія закладу</source>
        <translation>Категория учреждения</translation>
    </message>
    <message>
        <source>Акредитаційна комісія</source>
        <translation>Аккредитационная комиссия</translation>
    </message>
    <message>
        <source>Серія сертифікату (бланку)</source>
        <translation>Серия сертификата (бланка)</translation>
    </message>
    <message>
        <source>№ сертифікату (бланку)</source>
        <translation>№ сертификата (бланка)</translation>
    </message>
    <message>
        <source>Дата протоколу МОЗ</source>
        <translation>Дата протокола МЗ</translation>
    </message>
    <message>
        <source>№ протоколу МОЗ</source>
        <translation>№ протокола МЗ</translation>
    </message>
    <message>
        <source>Термін дії сертифіката з</source>
        <translation>Срок действия сертификата с</translation>
    </message>
    <message>
        <source>Громадянство України</source>
        <translation>Гражданство Украины</translation>
    </message>
    <message>
        <source>Автоматичний розрахунок</source>
        <translation>Автоматический расчёт</translation>
    </message>
    <message>
        <source>Вид на проживання</source>
        <translation>Вид на жительство</translation>
    </message>
    <message>
        <source>Номер довідки</source>
        <translation>Номер справки</translation>
    </message>
    <message>
        <source>Ким видана довідка</source>
        <translation>Кем выдана справка</translation>
    </message>
    <message>
        <source>Дата видачі довідки</source>
        <translation>Дата выдачи справки</translation>
    </message>
    <message>
        <source>До якого часу діє</source>
        <translation>До какого времени действует</translation>
    </message>
    <message>
        <source>Перебуває на обліку з </source>
        <translation>Состоит на учёте с </translation>
    </message>
    <message>
        <source>Вид житла для незабезп.</source>
        <translation>Вид жилья для необеспеч.</translation>
    </message>
    <message>
        <source>Наявність житла</source>
        <translation>Наличие жилья</translation>
    </message>
    <message>
        <source>Останнє місце роб.</source>
        <translation>Последнее место раб.</translation>
    </message>
    <message>
        <source>Остання посада</source>
        <translation>Последняя должность</translation>
    </message>
    <message>
        <source>Причина звільнення</source>
        <translation>Причина увольнения</translation>
    </message>
    <message>
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
    </message>
    <message>
        <source>Обов&apos;язкова</source>
        <translation>Обязательная</translation>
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
        <source>Дата призначення</source>
        <translation>Дата назначения</translation>
    </message>
    <message>
        <source>Дата зняття</source>
        <translation>Дата снятия</translation>
    </message>
    <message>
        <source>Вчене звання</source>
        <translation>Учёное звание</translation>
    </message>
    <message>
        <source>Вид організації</source>
        <translation>Вид организации</translation>
    </message>
    <message>
        <source>Назва організації</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Дата з</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>Звання</source>
        <translation>Звание</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Врах. в ф. 20 т. 1100, 1101</source>
        <translation>Учит. в ф. 20 т. 1100, 1101</translation>
    </message>
    <message>
        <source>Фізіотерапевтичний каб.</source>
        <translation>Физиотерапевтический каб.</translation>
    </message>
    <message>
        <source>Приймальне відділення</source>
        <translation>Приёмное отделение</translation>
    </message>
    <message>
        <source>Врах.в звітах (тар.спс.,шт.р.)</source>
        <translation>Учит.в отчётах (тар.спс.,шт.р.)</translation>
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
        <source>Врах. в звіті розпод.інтерн.</source>
        <translation>Учит. в отчёте распред.интерн.</translation>
    </message>
    <message>
        <source>Розраховувати додатк. допл.</source>
        <translation>Рассчитывать дополнит. допл.</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
    </message>
    <message>
        <source>Тип вулиці</source>
        <translation>Тип улицы</translation>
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
    <message>
        <source>Адреса (повна)</source>
        <translation>Адрес (полный)</translation>
    </message>
    <message>
        <source>Серія та номер ліцензії</source>
        <translation>Серия и номер лицензии</translation>
    </message>
    <message>
        <source>Ким видано</source>
        <translation>Кем выдано</translation>
    </message>
    <message>
        <source>Термін дії ліцензії з</source>
        <translation>Срок действия лицензии с</translation>
    </message>
    <message>
        <source>Термін дії ліцензії по</source>
        <translation>Срок действия лицензии по</translation>
    </message>
    <message>
        <source>Тип ліцензії</source>
        <translation>Тип лицензии</translation>
    </message>
    <message>
        <source>Дата видачі ліцензії</source>
        <translation>Дата выдачи лицензии</translation>
    </message>
    <message>
        <source>Адреса реєстрації закладу</source>
        <translation>Адрес регистрации учреждения</translation>
    </message>
    <message>
        <source>Фактична адреса закладу</source>
        <translation>Фактический адрес учреждения</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
    </message>
    <message>
        <source>Настройка звітів: дані для форми 20 т.1100, форми 46</source>
        <translation>Настройка отчётов: данные для формы 20 т.1100, формы 46</translation>
    </message>
    <message>
        <source>Посадовий оклад</source>
        <translation>Должностной оклад</translation>
    </message>
    <message>
        <source>Місце реєстрації (прописки)</source>
        <translation>Место регистрации (прописки)</translation>
    </message>
    <message>
        <source>Прийом на посаду</source>
        <translation>Приём на должность</translation>
    </message>
    <message>
        <source>Звільнення з посади</source>
        <translation>Увольнение с должности</translation>
    </message>
    <message>
        <source>Посада на яку розподілено інтерна</source>
        <translation>Должность, на которую распределён интерн</translation>
    </message>
    <message>
        <source>Атестація по посаді</source>
        <translation>Аттестация по должности</translation>
    </message>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>Загальний стаж роботи на дату прийому</source>
        <translation>Общий стаж работы на дату приёма</translation>
    </message>
    <message>
        <source>Загальний стаж роботи на дату</source>
        <translation>Общий стаж работы на дату</translation>
    </message>
    <message>
        <source>Дані для форми 17 т.1000</source>
        <translation>Данные для формы 17 т.1000</translation>
    </message>
    <message>
        <source>Житло</source>
        <translation>Жильё</translation>
    </message>
    <message>
        <source>Місце проживання</source>
        <translation>Место проживания</translation>
    </message>
    <message>
        <source>Свідоцтво про соціальне страхування</source>
        <translation>Свидетельство о социальном страховании</translation>
    </message>
    <message>
        <source>Дані для форми П2</source>
        <translation>Данные для формы П2</translation>
    </message>
    <message>
        <source>Параметри для розрахунку форм та звітів</source>
        <translation>Параметры для расчёта форм и отчётов</translation>
    </message>
</context>
<context>
    <name>vc::lists::DatabaseFormation</name>
    <message>
        <source>Кількість закладів у базі даних всього</source>
        <translation>Количество учреждений в базе данных всего</translation>
    </message>
    <message>
        <source>  з них: закладів охорони здоров&apos;я</source>
        <translation>  из них: учреждений здравоохранения</translation>
    </message>
    <message>
        <source>    в тому числі: </source>
        <translation>    в том числе: </translation>
    </message>
    <message>
        <source>  з них: органів управління всього</source>
        <translation>  из них: органов управления всего</translation>
    </message>
    <message>
        <source>    в тому числі: обласних</source>
        <translation>    в том числе: областных</translation>
    </message>
    <message>
        <source>міських</source>
        <translation>городских</translation>
    </message>
    <message>
        <source>районних у місті</source>
        <translation>районных в городе</translation>
    </message>
    <message>
        <source>районних</source>
        <translation>районных</translation>
    </message>
    <message>
        <source>Кількість працівників у базі даних всього</source>
        <translation>Количество работников в базе данных всего</translation>
    </message>
    <message>
        <source>  з них: лікарів</source>
        <translation>  из них: врачей</translation>
    </message>
    <message>
        <source>         фармацевтів</source>
        <translation>         провизоров</translation>
    </message>
    <message>
        <source>         середніх медичних працівників</source>
        <translation>         средних медицинских работников</translation>
    </message>
    <message>
        <source>         фармацевтів (середня освіта)</source>
        <translation>         фармацевтов (среднее образование)</translation>
    </message>
    <message>
        <source>         молодший персонал</source>
        <translation>         младший персонал</translation>
    </message>
    <message>
        <source>         інші</source>
        <translation>         другие</translation>
    </message>
    <message>
        <source>Головний лікар</source>
        <translation>Главный врач</translation>
    </message>
</context>
<context>
    <name>vc::lists::IncapacityReport</name>
    <message>
        <source>  Заклад: </source>
        <translation>  Учреждение: </translation>
    </message>
    <message>
        <source>    Підрозділ: </source>
        <translation>    Подразделение: </translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Серія,номер лік.листа</source>
        <translation>Серия,номер больн.листа</translation>
    </message>
    <message>
        <source>Дата занесення</source>
        <translation>Дата внесения</translation>
    </message>
    <message>
        <source>Причина відсутності</source>
        <translation>Причина отсутствия</translation>
    </message>
    <message>
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Дата з</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>Дата по</source>
        <translation>Дата по</translation>
    </message>
    <message>
        <source>Всього днів</source>
        <translation>Всего дней</translation>
    </message>
    <message>
        <source>Робочих днів</source>
        <translation>Рабочих дней</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Дата друку: </source>
        <translation>Дата печати: </translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>Тип мед.персоналу: </source>
        <translation>Тип мед.персонала: </translation>
    </message>
    <message>
        <source>За робочий період</source>
        <translation>За рабочий период</translation>
    </message>
</context>
<context>
    <name>vc::lists::InternalLists</name>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Посад всього</source>
        <translation>Должностей всего</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Вакантних посад</source>
        <translation>Вакантных должностей</translation>
    </message>
    <message>
        <source>Вакантних посад повних</source>
        <translation>Вакантных должностей полных</translation>
    </message>
    <message>
        <source>Фіз. осіб(з декрет.)</source>
        <translation>Физ. лиц(с декрет.)</translation>
    </message>
    <message>
        <source>Фіз. осіб(без декрет.)</source>
        <translation>Физ. лиц(без декрет.)</translation>
    </message>
    <message>
        <source>З них працюють тимч.(без декрет.)</source>
        <translation>Из них работают врем.(без декрет.)</translation>
    </message>
    <message>
        <source>Дефіцит фіз. осіб (абс.)</source>
        <translation>Дефицит физ. лиц (абс.)</translation>
    </message>
    <message>
        <source>% укомплектованості</source>
        <translation>% укомплектованности</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>чол.+ жін. фіз. осіб</source>
        <translation>муж.+ жен. физ. лиц</translation>
    </message>
    <message>
        <source>чол.</source>
        <translation>муж.</translation>
    </message>
    <message>
        <source>34 і менше</source>
        <translation>34 и меньше</translation>
    </message>
    <message>
        <source>35-44</source>
        <translation>35-44</translation>
    </message>
    <message>
        <source>45-54</source>
        <translation>45-54</translation>
    </message>
    <message>
        <source>55-59</source>
        <translation>55-59</translation>
    </message>
    <message>
        <source>60-64</source>
        <translation>60-64</translation>
    </message>
    <message>
        <source>65-69</source>
        <translation>65-69</translation>
    </message>
    <message>
        <source>70 і більше</source>
        <translation>70 и больше</translation>
    </message>
    <message>
        <source>жін.</source>
        <translation>жен.</translation>
    </message>
    <message>
        <source>29 і менше</source>
        <translation>29 и меньше</translation>
    </message>
    <message>
        <source>30-39</source>
        <translation>30-39</translation>
    </message>
    <message>
        <source>40-49</source>
        <translation>40-49</translation>
    </message>
    <message>
        <source>50-50</source>
        <translation>50-50</translation>
    </message>
    <message>
        <source>51-59</source>
        <translation>51-59</translation>
    </message>
    <message>
        <source>65 і більше</source>
        <translation>65 и больше</translation>
    </message>
    <message>
        <source>від </source>
        <translation>от </translation>
    </message>
    <message>
        <source>р.</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Дата прийняття</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Фінансування: </source>
        <translation>Финансирование: </translation>
    </message>
    <message>
        <source>Рівень медичної допомоги: </source>
        <translation>Уровень медицинской помощи: </translation>
    </message>
    <message>
        <source>Тип мед. персоналу: </source>
        <translation>Тип мед. персонала: </translation>
    </message>
    <message>
        <source>Підрозділ: </source>
        <translation>Подразделение: </translation>
    </message>
    <message>
        <source>поточна посада</source>
        <translation>текущая должность</translation>
    </message>
    <message>
        <source>остання діюча посада</source>
        <translation>последняя действующая должность</translation>
    </message>
    <message>
        <source>зовнішнє сумісництво</source>
        <translation>внешнее совместительство</translation>
    </message>
    <message>
        <source>В базі присутні картки (</source>
        <translation>В базе присутствуют карточки (</translation>
    </message>
    <message>
        <source>шт., а саме: </source>
        <translation>шт., а именно: </translation>
    </message>
    <message>
        <source>в яких не встановлена спеціальність основної посади,
задане значення: «-». Тому сформований звіт може
бути неточним. Знайти картки з некоректними даними
можливо за допомогою  «Універсального звіту»</source>
        <translation>в которых не установлена специальность основной должности,
задано значение: «-». Поэтому сформированный отчёт может
быть неточным. Найти карточки с некорректными данными
можно с помощью  «Универсального отчёта»</translation>
    </message>
    <message>
        <source>Фіз. осіб</source>
        <translation>Физ. лиц</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Всього,%</source>
        <translation>Всего,%</translation>
    </message>
    <message>
        <source>Вища</source>
        <translation>Высшая</translation>
    </message>
    <message>
        <source>Вища,%</source>
        <translation>Высшая,%</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I,%</source>
        <translation>I,%</translation>
    </message>
    <message>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <source>II,%</source>
        <translation>II,%</translation>
    </message>
    <message>
        <source>Спеціаліст</source>
        <translation>Специалист</translation>
    </message>
    <message>
        <source>Лікар-спеціаліст</source>
        <translation>Врач-специалист</translation>
    </message>
    <message>
        <source>Спеціаліст,%</source>
        <translation>Специалист,%</translation>
    </message>
    <message>
        <source>Лікар-спеціаліст,%</source>
        <translation>Врач-специалист,%</translation>
    </message>
    <message>
        <source>Атестовано</source>
        <translation>Аттестовано</translation>
    </message>
    <message>
        <source>Атестовано,%</source>
        <translation>Аттестовано,%</translation>
    </message>
    <message>
        <source>Не атестовано</source>
        <translation>Не аттестовано</translation>
    </message>
    <message>
        <source>Не атестовано,%</source>
        <translation>Не аттестовано,%</translation>
    </message>
    <message>
        <source>Сеціалізац.</source>
        <translation>Специализац.</translation>
    </message>
    <message>
        <source>ПАЦ</source>
        <translation>ПАЦ</translation>
    </message>
    <message>
        <source>ТУ</source>
        <translation>ТУ</translation>
    </message>
    <message>
        <source>Удосконалення</source>
        <translation>Усовершенствование</translation>
    </message>
    <message>
        <source>КІС</source>
        <translation>КИС</translation>
    </message>
    <message>
        <source>Місцева база</source>
        <translation>Местная база</translation>
    </message>
    <message>
        <source>Місцева база,%</source>
        <translation>Местная база,%</translation>
    </message>
    <message>
        <source>Вакантні</source>
        <translation>Вакантные</translation>
    </message>
    <message>
        <source>в т.ч. тимчасово вільні</source>
        <translation>в т.ч. временно свободные</translation>
    </message>
    <message>
        <source>Зайняті за сумісництвом</source>
        <translation>Заняты по совместительству</translation>
    </message>
    <message>
        <source>в т.ч. зовнішні сумісники</source>
        <translation>в т.ч. внешние совместители</translation>
    </message>
    <message>
        <source>і більше</source>
        <translation>и более</translation>
    </message>
    <message>
        <source>передпенс. вік</source>
        <translation>предпенс. возраст</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>всього пенсіонерів</source>
        <translation>всего пенсионеров</translation>
    </message>
    <message>
        <source>інші</source>
        <translation>другие</translation>
    </message>
    <message>
        <source>0,25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>0,50</source>
        <translation>0,50</translation>
    </message>
    <message>
        <source>0,75</source>
        <translation>0,75</translation>
    </message>
    <message>
        <source>всього</source>
        <translation>всего</translation>
    </message>
    <message>
        <source>фіз. осіб ф20</source>
        <translation>физ. лиц ф20</translation>
    </message>
    <message>
        <source>% (всього/фіз.ос.ф20 *100)</source>
        <translation>% (всего/физ.лиц ф20 *100)</translation>
    </message>
    <message>
        <source>Прізвище інтерна</source>
        <translation>Фамилия интерна</translation>
    </message>
    <message>
        <source>Назва ВНЗ, що закінчив</source>
        <translation>Название оконченного вуза</translation>
    </message>
    <message>
        <source>Рік закінчення інтернатури</source>
        <translation>Год окончания интернатуры</translation>
    </message>
</context>
<context>
    <name>vc::lists::MilitaryPersons</name>
    <message>
        <source>Лікарі (чоловіки)</source>
        <translation>Врачи (мужчины)</translation>
    </message>
    <message>
        <source>Лікарі (жінки)</source>
        <translation>Врачи (женщины)</translation>
    </message>
    <message>
        <source>Середній медперсонал</source>
        <translation>Средний медперсонал</translation>
    </message>
    <message>
        <source>Інший медперсонал</source>
        <translation>Другой медперсонал</translation>
    </message>
    <message>
        <source>Призовники</source>
        <translation>Призывники</translation>
    </message>
    <message>
        <source>ВСЬОГО</source>
        <translation>ВСЕГО</translation>
    </message>
</context>
<context>
    <name>vc::lists::StaffPostBook</name>
    <message>
        <source> (звн.суміс.)</source>
        <translation> (внешн.совм.)</translation>
    </message>
    <message>
        <source> (суміс.)</source>
        <translation> (совм.)</translation>
    </message>
    <message>
        <source> (суміщення)</source>
        <translation> (совмещение)</translation>
    </message>
    <message>
        <source> (розш.зон.)</source>
        <translation> (расш.зон.)</translation>
    </message>
    <message>
        <source> (вик.обов.)</source>
        <translation> (исп.обяз.)</translation>
    </message>
    <message>
        <source>Вакансія</source>
        <translation>Вакансия</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Ставок всього</source>
        <translation>Ставок всего</translation>
    </message>
    <message>
        <source>Вільно</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Зайнято всього</source>
        <translation>Занято всего</translation>
    </message>
    <message>
        <source>Зайнято</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>№ особ. карти</source>
        <translation>№ личн. карточки</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Спеціальність з атестації</source>
        <translation>Специальность по аттестации</translation>
    </message>
    <message>
        <source>Дата присвоєння категорії</source>
        <translation>Дата присвоения категории</translation>
    </message>
    <message>
        <source>Стаж роботи</source>
        <translation>Стаж работы</translation>
    </message>
    <message>
        <source>Відділеня</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>Відокремлений підрозділ</source>
        <translation>Обособленное подразделение</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>vc::lists::StaffScheduleReport</name>
    <message>
        <source>ФЗП за період з </source>
        <translation>ФЗП за период с </translation>
    </message>
    <message>
        <source> по </source>
        <translation> по </translation>
    </message>
</context>
<context>
    <name>vc::lists::TListOfMilitaryPersons</name>
    <message>
        <source>Довідка про склад військовозобов&apos;язаних</source>
        <translation>Справка о составе военнообязанных</translation>
    </message>
    <message>
        <source>Довідка</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Кількість</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Обмежено придатні</source>
        <translation>Ограниченно годные</translation>
    </message>
    <message>
        <source>Офіцери</source>
        <translation>Офицеры</translation>
    </message>
    <message>
        <source>Рядові</source>
        <translation>Рядовые</translation>
    </message>
</context>
<context>
    <name>vc::lists::TPhoneReportForm</name>
    <message>
        <source>Телефонний довідник</source>
        <translation>Телефонный справочник</translation>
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
        <source>Налаштування телефонного довідника</source>
        <translation>Настройки телефонного справочника</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Робочий</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <source>Домашній телефон</source>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Мобільний</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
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
</context>
<context>
    <name>vc::lists::TPhoneReportSettingsForm</name>
    <message>
        <source>Налаштування телефонного довідника</source>
        <translation>Настройки телефонного справочника</translation>
    </message>
    <message>
        <source>Враховувати налаштування штатного розпису</source>
        <translation>Учитывать настройки штатного расписания</translation>
    </message>
    <message>
        <source>Враховувати налаштування працівника</source>
        <translation>Учитывать настройки работника</translation>
    </message>
    <message>
        <source>Відображати працівників без телефону</source>
        <translation>Отображать работников без телефона</translation>
    </message>
    <message>
        <source>Формувати за медичним закладом</source>
        <translation>Формировать по медицинскому учреждению</translation>
    </message>
    <message>
        <source>Відображати інформацію по медичному закладу</source>
        <translation>Отображать информацию по медицинскому учреждению</translation>
    </message>
    <message>
        <source>Формувати за підрозділами</source>
        <translation>Формировать по подразделениям</translation>
    </message>
    <message>
        <source>Відображати інформацію по підрозділу</source>
        <translation>Отображать информацию по подразделению</translation>
    </message>
    <message>
        <source>Об`єднувати телефони працівників</source>
        <translation>Объединять телефоны работников</translation>
    </message>
    <message>
        <source>Вказувати вид номеру (роб/дом/моб)</source>
        <translation>Указывать вид номера (раб/дом/моб)</translation>
    </message>
</context>
<context>
    <name>vc::lists::TReportConditionsForm</name>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Необхідно вибрати установу!</source>
        <translation>Необходимо выбрать учреждение!</translation>
    </message>
    <message>
        <source>Необхідно вказати дату звіту!</source>
        <translation>Необходимо указать дату отчёта!</translation>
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
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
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
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>vc::lists::TReportWorkDaysForm</name>
    <message>
        <source>Звіт з непрацездатності</source>
        <translation>Отчёт о нетрудоспособности</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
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
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>основні працівники</source>
        <translation>основные работники</translation>
    </message>
    <message>
        <source>зовнішні сумісники</source>
        <translation>внешние совместители</translation>
    </message>
    <message>
        <source>тимч. відсутні працівники</source>
        <translation>врем. отсутствующие работники</translation>
    </message>
    <message>
        <source>кандидати</source>
        <translation>кандидаты</translation>
    </message>
    <message>
        <source>звільнені працівники</source>
        <translation>уволенные работники</translation>
    </message>
    <message>
        <source>всі кадри</source>
        <translation>все кадры</translation>
    </message>
    <message>
        <source>основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати</source>
        <translation>основные работники, внешние совместители, врем. отсутствующие работники, работающие декретницы, кандидаты</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Причина відсут.прац.</source>
        <translation>Причина отсут.раб.</translation>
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
        <source>Дата відс. &quot;з&quot;</source>
        <translation>Дата отс. &quot;с&quot;</translation>
    </message>
    <message>
        <source>Дата відс. &quot;по&quot;</source>
        <translation>Дата отс. &quot;по&quot;</translation>
    </message>
    <message>
        <source>Робочі дні</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Кількість днів</source>
        <translation>Количество дней</translation>
    </message>
    <message>
        <source>Групувати за підрозділами</source>
        <translation>Группировать по подразделениям</translation>
    </message>
    <message>
        <source>Нумерація за підрозділами</source>
        <translation>Нумерация по подразделениям</translation>
    </message>
    <message>
        <source>Детальне відображення непрацездатності</source>
        <translation>Детальное отображение нетрудоспособности</translation>
    </message>
    <message>
        <source>Відображати за причинами відсутності працівника</source>
        <translation>Отображать по причинам отсутствия работника</translation>
    </message>
    <message>
        <source> Непрацездатність на час лікарняного листа </source>
        <translation> Нетрудоспособность на время больничного листа </translation>
    </message>
    <message>
        <source>Дата занесеня</source>
        <translation>Дата внесения</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Друк таблиці (F11)</source>
        <translation>Печать таблицы (F11)</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Причина відсутності</source>
        <translation>Причина отсутствия</translation>
    </message>
    <message>
        <source>Дата з</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>Дата по</source>
        <translation>Дата по</translation>
    </message>
    <message>
        <source>Всього днів</source>
        <translation>Всего дней</translation>
    </message>
    <message>
        <source>Робочих днів</source>
        <translation>Рабочих дней</translation>
    </message>
    <message>
        <source>Серія,номер лік.листа</source>
        <translation>Серия,номер больн.листа</translation>
    </message>
    <message>
        <source>Дата занесення</source>
        <translation>Дата внесения</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Кількість записів: </source>
        <translation>Количество записей: </translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>Групувати за типом медперсоналу</source>
        <translation>Группировать по типу медперсонала</translation>
    </message>
    <message>
        <source>за період звіту</source>
        <translation>за период отчёта</translation>
    </message>
    <message>
        <source>за робочий період</source>
        <translation>за рабочий период</translation>
    </message>
    <message>
        <source>за два робочих періоди</source>
        <translation>за два рабочих периода</translation>
    </message>
    <message>
        <source>Відображати:</source>
        <translation>Отображать:</translation>
    </message>
</context>
<context>
    <name>vc::lists::TScopeReportForm</name>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Станом на:</source>
        <translation>По состоянию на:</translation>
    </message>
    <message>
        <source>Умови</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Необхідно вказати дату</source>
        <translation>Необходимо указать дату</translation>
    </message>
</context>
<context>
    <name>vc::lists::TZvitDatabaseFormation</name>
    <message>
        <source>Формування автоматизованої БД медичн., фармацевтичн. та науково-педагогічн. прац. </source>
        <translation>Формирование автоматизированной БД медиц., фармацевтич. и научно-педагогич. работн. </translation>
    </message>
    <message>
        <source>Формування бази даних</source>
        <translation>Формирование базы данных</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Показник</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Кількість за реєстром кадрів</source>
        <translation>Количество по реестру кадров</translation>
    </message>
    <message>
        <source>Кількість за штатним розписом</source>
        <translation>Количество по штатному расписанию</translation>
    </message>
    <message>
        <source>Друк таблиці</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>vc::lists::TZvitOplat</name>
    <message>
        <source>Звіти з оплати праці</source>
        <translation>Отчёты по оплате труда</translation>
    </message>
    <message>
        <source> Звід за тарифним розрядом </source>
        <translation> Свод по тарифному разряду </translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Фонд</source>
        <translation>Фонд</translation>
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
        <source>Розрах. оклада та підвищ.:</source>
        <translation>Расчёт оклада и повыш.:</translation>
    </message>
    <message>
        <source>значення та підсумки на повну ставку</source>
        <translation>значения и итоги на полную ставку</translation>
    </message>
    <message>
        <source>на зайняту ставку</source>
        <translation>на занятую ставку</translation>
    </message>
    <message>
        <source>на повну ставку з підсумками по зайнятим</source>
        <translation>на полную ставку с итогами по занятым</translation>
    </message>
    <message>
        <source>Розрах. доплат та надбав.:</source>
        <translation>Расчёт доплат и надбав.:</translation>
    </message>
    <message>
        <source>на повну ставку</source>
        <translation>на полную ставку</translation>
    </message>
    <message>
        <source>Сортувати за:</source>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <source>типом мед.перс., тип. перс., номером рядка</source>
        <translation>типом мед.перс., тип. перс., номером строки</translation>
    </message>
    <message>
        <source>номером рядка у штатному розписі</source>
        <translation>номером строки в штатном расписании</translation>
    </message>
    <message>
        <source>Об&apos;єднувати сумісників на одній посаді</source>
        <translation>Объединять совместителей на одной должности</translation>
    </message>
    <message>
        <source>Друкувати підсумки за видами оплат</source>
        <translation>Печатать итоги по видам оплат</translation>
    </message>
    <message>
        <source>Враховувати всі види сумісництв</source>
        <translation>Учитывать все виды совместительства</translation>
    </message>
    <message>
        <source>Формувати підсумки</source>
        <translation>Формировать итоги</translation>
    </message>
    <message>
        <source>Групувати за:</source>
        <translation>Группировать по:</translation>
    </message>
    <message>
        <source>за типом медперсоналу</source>
        <translation>по типу медперсонала</translation>
    </message>
    <message>
        <source>за типом медперс. та спеціалісти з вищою немедичною освітою</source>
        <translation>по типу медперс. и специалисты с высшим немедицинским образованием</translation>
    </message>
    <message>
        <source>за типом медперс. та професіонали, фахівці та інш.</source>
        <translation>по типу медперс. и профессионалы, специалисты и пр.</translation>
    </message>
    <message>
        <source>за типом медперс. та інші спеціалісти з вищою освітою</source>
        <translation>по типу медперс. и прочие специалисты с высшим образованием</translation>
    </message>
    <message>
        <source>Відображення значень підвищень:</source>
        <translation>Отображение значений повышений:</translation>
    </message>
    <message>
        <source>сума підвищення</source>
        <translation>сумма повышения</translation>
    </message>
    <message>
        <source>відсоток</source>
        <translation>процент</translation>
    </message>
    <message>
        <source>відсоток зі значенням</source>
        <translation>процент со значением</translation>
    </message>
    <message>
        <source>Друкувати відсоток від окладу гол.лікаря в графі з посадою</source>
        <translation>Печатать процент от оклада гл.врача в графе с должностью</translation>
    </message>
    <message>
        <source>Друкувати відсоток від окладу гол.лікаря в графі тариф.розр.</source>
        <translation>Печатать процент от оклада гл.врача в графе тариф.разр.</translation>
    </message>
    <message>
        <source>Друкувати підсумки на різних аркушах</source>
        <translation>Печатать итоги на разных листах</translation>
    </message>
    <message>
        <source>Друкувати на кожній сторінці:</source>
        <translation>Печатать на каждой странице:</translation>
    </message>
    <message>
        <source>шапку</source>
        <translation>шапку</translation>
    </message>
    <message>
        <source>номери стовпців</source>
        <translation>номера столбцов</translation>
    </message>
    <message>
        <source>Друкувати Прізвище Ім&apos;я По-батькові</source>
        <translation>Печатать Фамилию Имя Отчество</translation>
    </message>
    <message>
        <source>повне</source>
        <translation>полностью</translation>
    </message>
    <message>
        <source>скорочено</source>
        <translation>сокращённо</translation>
    </message>
    <message>
        <source>Друкувати підрозділи на різних сторінках</source>
        <translation>Печатать подразделения на разных страницах</translation>
    </message>
    <message>
        <source>Виводити назви посад для всіх рядків</source>
        <translation>Выводить названия должностей для всех строк</translation>
    </message>
    <message>
        <source>Враховувати кінцевий термін працевлаштування</source>
        <translation>Учитывать конечный срок трудоустройства</translation>
    </message>
    <message>
        <source>Враховувати додаткові доплати</source>
        <translation>Учитывать дополнительные доплаты</translation>
    </message>
    <message>
        <source>Виводити доплату до мінімальної заробітної плати</source>
        <translation>Выводить доплату до минимальной заработной платы</translation>
    </message>
    <message>
        <source>Виводити доплату до заробітної плати</source>
        <translation>Выводить доплату до заработной платы</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва структурного підрозділу, посада</source>
        <translation>Название структурного подразделения, должность</translation>
    </message>
    <message>
        <source>Катег.</source>
        <translation>Катег.</translation>
    </message>
    <message>
        <source>Прізвище, ім&apos;я, по батькові</source>
        <translation>Фамилия, имя, отчество</translation>
    </message>
    <message>
        <source>Тариф. розр.</source>
        <translation>Тариф. разр.</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Підв.за квал.</source>
        <translation>Повыш.за квал.</translation>
    </message>
    <message>
        <source>Підв.за оператив.</source>
        <translation>Повыш.за операт.</translation>
    </message>
    <message>
        <source>Підв.за дипл.</source>
        <translation>Повыш.за дипл.</translation>
    </message>
    <message>
        <source>Інші підв.</source>
        <translation>Прочие повыш.</translation>
    </message>
    <message>
        <source>Підв.за шкідл.</source>
        <translation>Повыш.за вредн.</translation>
    </message>
    <message>
        <source>Оклад з підвищ.</source>
        <translation>Оклад с повыш.</translation>
    </message>
    <message>
        <source>За осн.пос.</source>
        <translation>По осн.долж.</translation>
    </message>
    <message>
        <source>За сумісн.</source>
        <translation>По совмест.</translation>
    </message>
    <message>
        <source>Доплати...</source>
        <translation>Доплаты...</translation>
    </message>
    <message>
        <source>Допл.відс.</source>
        <translation>Допл.проц.</translation>
    </message>
    <message>
        <source>Допл.абс.</source>
        <translation>Допл.абс.</translation>
    </message>
    <message>
        <source>Надбавки...</source>
        <translation>Надбавки...</translation>
    </message>
    <message>
        <source>Надб.відс.</source>
        <translation>Надб.проц.</translation>
    </message>
    <message>
        <source>Надб.абс.</source>
        <translation>Надб.абс.</translation>
    </message>
    <message>
        <source>Доплата до МЗП</source>
        <translation>Доплата до МЗП</translation>
    </message>
    <message>
        <source>Допалата лікарям</source>
        <translation>Доплата врачам</translation>
    </message>
    <message>
        <source>Доплата середнім</source>
        <translation>Доплата средним</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Тарифікаційний список</source>
        <translation>Тарификационный список</translation>
    </message>
    <message>
        <source>Ставок</source>
        <translation>Ставок</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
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
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source> Тарифікаційний список </source>
        <translation> Тарификационный список </translation>
    </message>
    <message>
        <source>Нумерація по підрозділам</source>
        <translation>Нумерация по подразделениям</translation>
    </message>
    <message>
        <source>Використовувати довідник мінімальної заробітної плати</source>
        <translation>Использовать справочник минимальной заработной платы</translation>
    </message>
    <message>
        <source>Шапка звіту</source>
        <translation>Шапка отчёта</translation>
    </message>
    <message>
        <source>пуста</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>стандартна</source>
        <translation>стандартная</translation>
    </message>
    <message>
        <source>з файлу</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>Підпис звіту</source>
        <translation>Подпись отчёта</translation>
    </message>
    <message>
        <source>пустий</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>стандартний</source>
        <translation>стандартная</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Файли електронних таблиць (*.xls *.xlsx *.ods *.fods)</source>
        <translation>Файлы электронных таблиц (*.xls *.xlsx *.ods *.fods)</translation>
    </message>
</context>
<context>
    <name>vc::lists::TZvitShtatPodr</name>
    <message>
        <source>Звіти за штатним розписом</source>
        <translation>Отчёты по штатному расписанию</translation>
    </message>
    <message>
        <source> Штатний розпис </source>
        <translation> Штатное расписание </translation>
    </message>
    <message>
        <source>Звичайний звіт</source>
        <translation>Обычный отчёт</translation>
    </message>
    <message>
        <source>Скорочений звіт</source>
        <translation>Сокращённый отчёт</translation>
    </message>
    <message>
        <source>Розширений звіт</source>
        <translation>Расширенный отчёт</translation>
    </message>
    <message>
        <source>Розширений звіт 2</source>
        <translation>Расширенный отчёт 2</translation>
    </message>
    <message>
        <source>Виводити доплату до мінімальної заробітної плати</source>
        <translation>Выводить доплату до минимальной заработной платы</translation>
    </message>
    <message>
        <source>Формувати підсумки</source>
        <translation>Формировать итоги</translation>
    </message>
    <message>
        <source>Нумерація по підрозділам</source>
        <translation>Нумерация по подразделениям</translation>
    </message>
    <message>
        <source>Друкувати підсумки на різних аркушах</source>
        <translation>Печатать итоги на разных листах</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Дата закінчення періоду</source>
        <translation>Дата окончания периода</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Вид звіту:</source>
        <translation>Вид отчёта:</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Друк штатного розпису</source>
        <translation>Печать штатного расписания</translation>
    </message>
    <message>
        <source>за типом медперсоналу</source>
        <translation>по типу медперсонала</translation>
    </message>
    <message>
        <source>за типом медперс. та професіонали, фахівці та інш.</source>
        <translation>по типу медперс. и профессионалы, специалисты и пр.</translation>
    </message>
    <message>
        <source>за типом медперс. та інші спеціалісти з вищою освітою</source>
        <translation>по типу медперс. и прочие специалисты с высшим образованием</translation>
    </message>
    <message>
        <source>Згрупувати посади</source>
        <translation>Сгруппировать должности</translation>
    </message>
    <message>
        <source>Групувати за:</source>
        <translation>Группировать по:</translation>
    </message>
    <message>
        <source>шапку</source>
        <translation>шапку</translation>
    </message>
    <message>
        <source>номери стовпців</source>
        <translation>номера столбцов</translation>
    </message>
    <message>
        <source>Друкувати на кожній сторінці:</source>
        <translation>Печатать на каждой странице:</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Посад усього</source>
        <translation>Должностей всего</translation>
    </message>
    <message>
        <source>Лікарі та провізори</source>
        <translation>Врачи и провизоры</translation>
    </message>
    <message>
        <source>Середний медперсонал</source>
        <translation>Средний медперсонал</translation>
    </message>
    <message>
        <source>Молодший медперсонал</source>
        <translation>Младший медперсонал</translation>
    </message>
    <message>
        <source>Інші</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Штатно-посадова книга</source>
        <translation>Штатно-должностная книга</translation>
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
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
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
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source> Зведення штатного розпису по підрозділам </source>
        <translation> Свод штатного расписания по подразделениям </translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source> Штатно-посадова книга </source>
        <translation> Штатно-должностная книга </translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Стаж</source>
        <translation>Стаж</translation>
    </message>
    <message>
        <source>Назва в кожному рядку</source>
        <translation>Название в каждой строке</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Використовувати довідник мінімальної заробітної плати</source>
        <translation>Использовать справочник минимальной заработной платы</translation>
    </message>
    <message>
        <source>Виводити назви посад для всіх рядків</source>
        <translation>Выводить названия должностей для всех строк</translation>
    </message>
    <message>
        <source>Враховувати всі види сумісництв</source>
        <translation>Учитывать все виды совместительства</translation>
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
        <source>значення та підсумки на повну ставку</source>
        <translation>значения и итоги на полную ставку</translation>
    </message>
    <message>
        <source>на зайняту ставку</source>
        <translation>на занятую ставку</translation>
    </message>
    <message>
        <source>на повну ставку з підсумками по зайнятим</source>
        <translation>на полную ставку с итогами по занятым</translation>
    </message>
    <message>
        <source>Розрах. оклада та підвищ.:</source>
        <translation>Расчёт оклада и повыш.:</translation>
    </message>
    <message>
        <source>на повну ставку</source>
        <translation>на полную ставку</translation>
    </message>
    <message>
        <source>Розрахунок доплат та надбавок:</source>
        <translation>Расчёт доплат и надбавок:</translation>
    </message>
    <message>
        <source>типом мед.перс., тип. перс., номером рядка</source>
        <translation>типом мед.перс., тип. перс., номером строки</translation>
    </message>
    <message>
        <source>номером рядка у штатному розписі</source>
        <translation>номером строки в штатном расписании</translation>
    </message>
    <message>
        <source>Сортувати за:</source>
        <translation>Сортировать по:</translation>
    </message>
    <message>
        <source>Враховувати кінцевий термін працевлаштування</source>
        <translation>Учитывать конечный срок трудоустройства</translation>
    </message>
    <message>
        <source>Файли таблиць (*.xls *.xlsx *.ods *.fods)</source>
        <translation>Файлы таблиц (*.xls *.xlsx *.ods *.fods)</translation>
    </message>
    <message>
        <source>пуста</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>стандартна</source>
        <translation>стандартная</translation>
    </message>
    <message>
        <source>з файлу</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>Шапка звіту</source>
        <translation>Шапка отчёта</translation>
    </message>
    <message>
        <source>пустий</source>
        <translation>пустая</translation>
    </message>
    <message>
        <source>стандартний</source>
        <translation>стандартная</translation>
    </message>
    <message>
        <source>Підпис звіту</source>
        <translation>Подпись отчёта</translation>
    </message>
    <message>
        <source>Зведення штатного розпису по підрозділам</source>
        <translation>Свод штатного расписания по подразделениям</translation>
    </message>
    <message>
        <source>Необхідно вказати дату звіту!</source>
        <translation>Необходимо указать дату отчёта!</translation>
    </message>
    <message>
        <source>Необхідно вибрати установу!</source>
        <translation>Необходимо выбрать учреждение!</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>    Зведення штатного розпису по підрозділам.</source>
        <translation>    Свод штатного расписания по подразделениям.</translation>
    </message>
    <message>
        <source>    Відображає кількість зайнятих ставок за штатним розписом в розрізі типу мед. персоналу.</source>
        <translation>    Отображает количество занятых ставок по штатному расписанию в разрезе типа мед. персонала.</translation>
    </message>
    <message>
        <source>    1. номер підрозділу;</source>
        <translation>    1. номер подразделения;</translation>
    </message>
    <message>
        <source>    2. назва підрозділу;</source>
        <translation>    2. название подразделения;</translation>
    </message>
    <message>
        <source>    3. кількість ставок всього за штатним розписом;</source>
        <translation>    3. количество ставок всего по штатному расписанию;</translation>
    </message>
    <message>
        <source>    4. кількість зайнятих ставок по лікарям та провізорам;</source>
        <translation>    4. количество занятых ставок по врачам и провизорам;</translation>
    </message>
    <message>
        <source>    5. кількість зайнятих ставок середнім медперсоналом;</source>
        <translation>    5. количество занятых ставок средним медперсоналом;</translation>
    </message>
    <message>
        <source>    6. кількість зайнятих ставок молодшим медперсоналом;</source>
        <translation>    6. количество занятых ставок младшим медперсоналом;</translation>
    </message>
    <message>
        <source>    7. кількість зайнятих ставок іншим персоналом;</source>
        <translation>    7. количество занятых ставок прочим персоналом;</translation>
    </message>
    <message>
        <source>    8. кількість вакантних посад помножена на оклад згідно категорії (для вакантних посад) за штатним розписом.</source>
        <translation>    8. количество вакантных должностей, умноженное на оклад согласно категории (для вакантных должностей) по штатному расписанию.</translation>
    </message>
    <message>
        <source>    Цей звіт може бути сформовано як для певного лікувального закладу, так і для будь-якого рівня групування закладів.</source>
        <translation>    Этот отчёт может быть сформирован как для определённого лечебного учреждения, так и для любого уровня группировки учреждений.</translation>
    </message>
    <message>
        <source>    Штатно-посадова книга.</source>
        <translation>    Штатно-должностная книга.</translation>
    </message>
    <message>
        <source>    Відображає кількість всього, вільних і зайнятих ставок за штатним розписом, також можна сформувати звіт з працівниками, якщо включити настройку описану нижче.</source>
        <translation>    Отображает количество всего, свободных и занятых ставок по штатному расписанию, также можно сформировать отчёт с работниками, если включить настройку, описанную ниже.</translation>
    </message>
    <message>
        <source>    Настройки:</source>
        <translation>    Настройки:</translation>
    </message>
    <message>
        <source>    - &quot;П.І.Б.&quot; - відображає інформацію по працівникам, які займають посади, з відображенням сумісників та тимчасово непрацюючих (відповідна інформація відображається в дужках праворуч від прізвища), також відображається кваліфікаційна категорія, спеціальність з атестації та дата присвоєння категорії (в тому разі якщо є діюча атестація відносно дати звіту);</source>
        <translation>    - &quot;Ф.И.О.&quot; - отображает информацию по работникам, занимающим должности, с отображением совместителей и временно не работающих (соответствующая информация отображается в скобках справа от фамилии), также отображается квалификационная категория, специальность по аттестации и дата присвоения категории (в том случае, если есть действующая аттестация относительно даты отчёта);</translation>
    </message>
    <message>
        <source>    - &quot;Оклад&quot; - відображає кількість ставок, що займає працівник, помножена на оклад зі штатного розпису згідно атестаційної категорії працівника;</source>
        <translation>    - &quot;Оклад&quot; - отображает количество ставок, занимаемых работником, умноженное на оклад из штатного расписания согласно аттестационной категории работника;</translation>
    </message>
    <message>
        <source>    - &quot;Нумерація по підрозділам&quot; - &quot;№ п/п&quot; не крізний, а в межах підрозділу.</source>
        <translation>    - &quot;Нумерация по подразделениям&quot; - &quot;№ п/п&quot; не сквозной, а в пределах подразделения.</translation>
    </message>
    <message>
        <source>    Графи звіту:</source>
        <translation>    Графы отчёта:</translation>
    </message>
    <message>
        <source>    1.  порядкові номери підрозділів, посад;</source>
        <translation>    1.  порядковые номера подразделений, должностей;</translation>
    </message>
    <message>
        <source>    2.  назва посади;</source>
        <translation>    2.  название должности;</translation>
    </message>
    <message>
        <source>    3.  кількість ставок всього за штатним розписом;</source>
        <translation>    3.  количество ставок всего по штатному расписанию;</translation>
    </message>
    <message>
        <source>    4.  кількість вільних ставок за штатним розписом;</source>
        <translation>    4.  количество свободных ставок по штатному расписанию;</translation>
    </message>
    <message>
        <source>    5.  кількість зайнятих ставок за штатним розписом;</source>
        <translation>    5.  количество занятых ставок по штатному расписанию;</translation>
    </message>
    <message>
        <source>    6.  номер особової карти працівника;</source>
        <translation>    6.  номер личной карточки работника;</translation>
    </message>
    <message>
        <source>    7.  прізвище, ім&apos;я та по-батькові працівника;</source>
        <translation>    7.  фамилия, имя и отчество работника;</translation>
    </message>
    <message>
        <source>    8.  оклад працівника;</source>
        <translation>    8.  оклад работника;</translation>
    </message>
    <message>
        <source>    9.  категорія працівника;</source>
        <translation>    9.  категория работника;</translation>
    </message>
    <message>
        <source>    10. за якою спеціальністю атестувався працівник;</source>
        <translation>    10. по какой специальности аттестовался работник;</translation>
    </message>
    <message>
        <source>    11. дата присвоєння категорії.</source>
        <translation>    11. дата присвоения категории.</translation>
    </message>
    <message>
        <source>    Цей звіт може бути сформовано лише для певного лікувального закладу.</source>
        <translation>    Этот отчёт может быть сформирован только для определённого лечебного учреждения.</translation>
    </message>
    <message>
        <source>    Штатний розпис.</source>
        <translation>    Штатное расписание.</translation>
    </message>
    <message>
        <source>    Відображає категорію для вакантних посад, кількість всього ставок та оклад: кількість вакантних посад помножена на оклад згідно категорії (для вакантних посад) за штатним розписом.</source>
        <translation>    Отображает категорию для вакантных должностей, количество всего ставок и оклад: количество вакантных должностей, умноженное на оклад согласно категории (для вакантных должностей) по штатному расписанию.</translation>
    </message>
    <message>
        <source>    2.  назва закладу, підрозділу, посади;</source>
        <translation>    2.  название учреждения, подразделения, должности;</translation>
    </message>
    <message>
        <source>    3.  категорії для кожної посади (для спеціаліста якої категорії розраховується фонд заробітної плати: якщо посади зайняті - фонд з/п розраховується для категорій фактично працюючих осіб; якщо посади вакантні - фонд з/п розраховується для категорії, яка встановлена для певного рядка штатного розпису в полі Категорія (для вакантних посад));</source>
        <translation>    3.  категории для каждой должности (для специалиста какой категории рассчитывается фонд заработной платы: если должности заняты - фонд з/п рассчитывается для категорий фактически работающих лиц; если должности вакантны - фонд з/п рассчитывается для категории, установленной для определённой строки штатного расписания в поле Категория (для вакантных должностей));</translation>
    </message>
    <message>
        <source>    4.  кількість посад кожної категорії за штатним розписом;</source>
        <translation>    4.  количество должностей каждой категории по штатному расписанию;</translation>
    </message>
    <message>
        <source>    5.  посадовий оклад для кожної посади за категоріями;</source>
        <translation>    5.  должностной оклад для каждой должности по категориям;</translation>
    </message>
    <message>
        <source>    6.  надбавки за класність;</source>
        <translation>    6.  надбавки за классность;</translation>
    </message>
    <message>
        <source>    7.  надбавки за безперервний стаж роботи;</source>
        <translation>    7.  надбавки за непрерывный стаж работы;</translation>
    </message>
    <message>
        <source>    8.  доплати за ненормований робочий день;</source>
        <translation>    8.  доплаты за ненормированный рабочий день;</translation>
    </message>
    <message>
        <source>    9.  доплати за несприятливі умови роботи;</source>
        <translation>    9.  доплаты за неблагоприятные условия работы;</translation>
    </message>
    <message>
        <source>    10. розрахункова графа - фонд заробітної плати на місяць (гр.4 * гр.5 + гр.6 + гр.7 + гр.8 + гр.9);</source>
        <translation>    10. расчётная графа - фонд заработной платы на месяц (гр.4 * гр.5 + гр.6 + гр.7 + гр.8 + гр.9);</translation>
    </message>
    <message>
        <source>    11. розрахункова графа - фонд заробітної плати на рік (гр.10 * 12).</source>
        <translation>    11. расчётная графа - фонд заработной платы на год (гр.10 * 12).</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва структурного підрозділу та посада</source>
        <translation>Название структурного подразделения и должность</translation>
    </message>
    <message>
        <source>Код посади</source>
        <translation>Код должности</translation>
    </message>
    <message>
        <source>Кільк. шт. посад</source>
        <translation>Кол. шт. должностей</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Посадовий оклад</source>
        <translation>Должностной оклад</translation>
    </message>
    <message>
        <source>Надбавки</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Доплати</source>
        <translation>Доплаты</translation>
    </message>
    <message>
        <source>Підвищення</source>
        <translation>Повышения</translation>
    </message>
    <message>
        <source>ФЗП на місяць</source>
        <translation>ФЗП на месяц</translation>
    </message>
    <message>
        <source>ФЗП на рік</source>
        <translation>ФЗП на год</translation>
    </message>
    <message>
        <source>Доплата до МЗП</source>
        <translation>Доплата до МЗП</translation>
    </message>
    <message>
        <source>за тривалість безперервної роботи</source>
        <translation>за продолжительность непрерывной работы</translation>
    </message>
    <message>
        <source>за вислугу років</source>
        <translation>за выслугу лет</translation>
    </message>
    <message>
        <source>за майстерність, класність</source>
        <translation>за мастерство, классность</translation>
    </message>
    <message>
        <source>за науковий ступінь </source>
        <translation>за научную степень </translation>
    </message>
    <message>
        <source>за шкідливі умови, деззасоби</source>
        <translation>за вредные условия, дезсредства</translation>
    </message>
    <message>
        <source>за почесні звання</source>
        <translation>за почётные звания</translation>
    </message>
    <message>
        <source>за професійну майстерність</source>
        <translation>за профессиональное мастерство</translation>
    </message>
    <message>
        <source>водіям за класність</source>
        <translation>водителям за классность</translation>
    </message>
    <message>
        <source>інші надбавки</source>
        <translation>другие надбавки</translation>
    </message>
    <message>
        <source>за суміщення професій (посад)</source>
        <translation>за совмещение профессий (должностей)</translation>
    </message>
    <message>
        <source>за роботу в нічний час</source>
        <translation>за работу в ночное время</translation>
    </message>
    <message>
        <source>за науковий ступінь</source>
        <translation>за научную степень</translation>
    </message>
    <message>
        <source>за шкідливі і важкі умови праці</source>
        <translation>за вредные и тяжёлые условия труда</translation>
    </message>
    <message>
        <source>інші доплати</source>
        <translation>другие доплаты</translation>
    </message>
    <message>
        <source>за використання дезінфікувальних засобів</source>
        <translation>за использование дезинфицирующих средств</translation>
    </message>
    <message>
        <source>Доплати,надбавки,підвищення</source>
        <translation>Доплаты,надбавки,повышения</translation>
    </message>
</context>
<context>
    <name>vc::lists::TfReportOperational</name>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Дата народж.</source>
        <translation>Дата рожд.</translation>
    </message>
    <message>
        <source>Вік</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>Ювілей</source>
        <translation>Юбилей</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>Відпустка з</source>
        <translation>Отпуск с</translation>
    </message>
    <message>
        <source>Відпустка по</source>
        <translation>Отпуск по</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Розмір ставки</source>
        <translation>Размер ставки</translation>
    </message>
    <message>
        <source>Кінцевий термін</source>
        <translation>Конечный срок</translation>
    </message>
    <message>
        <source>. Дні народження за період</source>
        <translation>. Дни рождения за период</translation>
    </message>
    <message>
        <source>. Тимчасово відсутні у яких закінчується відпустка протягом заданого періоду</source>
        <translation>. Временно отсутствующие, у которых заканчивается отпуск в течение заданного периода</translation>
    </message>
    <message>
        <source>. Тимчасово працюючі у яких закінчується термін працевлаштування протягом заданого періоду</source>
        <translation>. Временно работающие, у которых заканчивается срок трудоустройства в течение заданного периода</translation>
    </message>
    <message>
        <source>Оперативна інформація</source>
        <translation>Оперативная информация</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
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
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Показувати працівників у яких відсутній запис про відпустку</source>
        <translation>Показывать работников, у которых отсутствует запись об отпуске</translation>
    </message>
    <message>
        <source>Показувати працівників у яких відсутня дата кінцевого терміну</source>
        <translation>Показывать работников, у которых отсутствует дата конечного срока</translation>
    </message>
    <message>
        <source>Нумерація за підрозділами</source>
        <translation>Нумерация по подразделениям</translation>
    </message>
    <message>
        <source>Групувати за підрозділами</source>
        <translation>Группировать по подразделениям</translation>
    </message>
    <message>
        <source>Групувати за типом медперс.</source>
        <translation>Группировать по типу медперс.</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Друк таблиці</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Дати періоду звіту заповнені не коректно</source>
        <translation>Даты периода отчёта заполнены некорректно</translation>
    </message>
    <message>
        <source>Помилка під час формування звіту: %1</source>
        <translation>Ошибка при формировании отчёта: %1</translation>
    </message>
    <message>
        <source>Кількість записів: </source>
        <translation>Количество записей: </translation>
    </message>
    <message>
        <source>Підрозділ: </source>
        <translation>Подразделение: </translation>
    </message>
    <message>
        <source>Тип мед.персоналу: </source>
        <translation>Тип мед.персонала: </translation>
    </message>
    <message>
        <source>Ступ. род. зв&apos;язку</source>
        <translation>Степ. родства</translation>
    </message>
    <message>
        <source>Дата створ.</source>
        <translation>Дата созд.</translation>
    </message>
    <message>
        <source>Дата змін.</source>
        <translation>Дата изм.</translation>
    </message>
    <message>
        <source>Ім&apos;я</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>. Списки дітей</source>
        <translation>. Списки детей</translation>
    </message>
    <message>
        <source>. Нові картки, зміни в даних (нові посади тощо)</source>
        <translation>. Новые карточки, изменения в данных (новые должности и т.п.)</translation>
    </message>
    <message>
        <source>будь-який</source>
        <translation>любая</translation>
    </message>
    <message>
        <source>незаповнений &quot;-&quot;</source>
        <translation>незаполненная &quot;-&quot;</translation>
    </message>
    <message>
        <source>син, дочка</source>
        <translation>сын, дочь</translation>
    </message>
    <message>
        <source>онук, онука</source>
        <translation>внук, внучка</translation>
    </message>
    <message>
        <source>Ступінь род. зв&apos;язку</source>
        <translation>Степень родства</translation>
    </message>
    <message>
        <source>Показувати записи з незаповненою датою народження</source>
        <translation>Показывать записи с незаполненной датой рождения</translation>
    </message>
    <message>
        <source>По даті прийому на роботу</source>
        <translation>По дате приёма на работу</translation>
    </message>
    <message>
        <source>По даті заповнення форми П2</source>
        <translation>По дате заполнения формы П2</translation>
    </message>
    <message>
        <source>По даті створення картки</source>
        <translation>По дате создания карточки</translation>
    </message>
    <message>
        <source>Показувати картки</source>
        <translation>Показывать карточки</translation>
    </message>
    <message>
        <source>По даті прийому на посаду</source>
        <translation>По дате приёма на должность</translation>
    </message>
    <message>
        <source>По даті звільнення з посади</source>
        <translation>По дате увольнения с должности</translation>
    </message>
    <message>
        <source>По даті наказу про атестацію</source>
        <translation>По дате приказа об аттестации</translation>
    </message>
    <message>
        <source>По даті внесення змін у картку</source>
        <translation>По дате внесения изменений в карточку</translation>
    </message>
    <message>
        <source>Показувати зміни</source>
        <translation>Показывать изменения</translation>
    </message>
    <message>
        <source>Не відмічений жоден з параметрів пошуку карток та змін</source>
        <translation>Не отмечен ни один из параметров поиска карточек и изменений</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>. Списки по віку: пенсійний, передпенсійний та інш.</source>
        <translation>. Списки по возрасту: пенсионный, предпенсионный и др.</translation>
    </message>
    <message>
        <source>Довідник &apos;Оперативні звіти&apos; необхідно оновити</source>
        <translation>Справочник &apos;Оперативные отчёты&apos; необходимо обновить</translation>
    </message>
    <message>
        <source>Відмітьте чоловіків або жінок</source>
        <translation>Отметьте мужчин или женщин</translation>
    </message>
    <message>
        <source>Введіть коректні параметри віку</source>
        <translation>Введите корректные параметры возраста</translation>
    </message>
    <message>
        <source>Період дати народження заданий не коректно</source>
        <translation>Период даты рождения задан некорректно</translation>
    </message>
    <message>
        <source>пенсійний</source>
        <translation>пенсионный</translation>
    </message>
    <message>
        <source>передпенсійний</source>
        <translation>предпенсионный</translation>
    </message>
    <message>
        <source>інший</source>
        <translation>другой</translation>
    </message>
    <message>
        <source>Чоловіки:</source>
        <translation>Мужчины:</translation>
    </message>
    <message>
        <source>Жінки:</source>
        <translation>Женщины:</translation>
    </message>
    <message>
        <source>вік</source>
        <translation>возраст</translation>
    </message>
    <message>
        <source>дата народження</source>
        <translation>дата рождения</translation>
    </message>
    <message>
        <source>Статус прац.</source>
        <translation>Статус раб.</translation>
    </message>
    <message>
        <source>Осн. пос.</source>
        <translation>Осн. должн.</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Проходження з</source>
        <translation>Прохождение с</translation>
    </message>
    <message>
        <source>Проходження по</source>
        <translation>Прохождение по</translation>
    </message>
    <message>
        <source>Бали</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>. Списки з атестації: атестовані, неатестовані та ін.</source>
        <translation>. Списки по аттестации: аттестованные, неаттестованные и др.</translation>
    </message>
    <message>
        <source>. Списки з кваліфікації</source>
        <translation>. Списки по квалификации</translation>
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
        <source>Показ. лік.-інтернів</source>
        <translation>Показ. врачей-интернов</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Показувати атестацію</source>
        <translation>Показывать аттестацию</translation>
    </message>
    <message>
        <source>За спеціальністю основної посади</source>
        <translation>По специальности основной должности</translation>
    </message>
    <message>
        <source>За спеціальностями всіх посад</source>
        <translation>По специальностям всех должностей</translation>
    </message>
    <message>
        <source>За всіма спеціальностями посад і атестацій</source>
        <translation>По всем специальностям должностей и аттестаций</translation>
    </message>
    <message>
        <source>За всіма спеціальн. посад і кваліфікацій</source>
        <translation>По всем специальн. должностей и квалификаций</translation>
    </message>
    <message>
        <source>Показувати для різних спеціальностей</source>
        <translation>Показывать для разных специальностей</translation>
    </message>
    <message>
        <source>Закінчується протягом періоду звіту</source>
        <translation>Заканчивается в течение периода отчёта</translation>
    </message>
    <message>
        <source>Закінчується на дату звіту</source>
        <translation>Заканчивается на дату отчёта</translation>
    </message>
    <message>
        <source>Закінч.на дату звіту, або атестація відсутня</source>
        <translation>Заканч. на дату отчёта, или аттестация отсутствует</translation>
    </message>
    <message>
        <source>Діє на дату звіту</source>
        <translation>Действует на дату отчёта</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>За 5 років до дати звіту</source>
        <translation>За 5 лет до даты отчёта</translation>
    </message>
    <message>
        <source>Менше дати звіту</source>
        <translation>Меньше даты отчёта</translation>
    </message>
    <message>
        <source>Протягом періоду звіту</source>
        <translation>В течение периода отчёта</translation>
    </message>
    <message>
        <source>Термин атестації по</source>
        <translation>Срок аттестации по</translation>
    </message>
    <message>
        <source>Дата - &quot;проходж. по&quot;</source>
        <translation>Дата - &quot;прохожд. по&quot;</translation>
    </message>
    <message>
        <source>Не основні посади для яких відсутня атестація</source>
        <translation>Не основные должности, для которых отсутствует аттестация</translation>
    </message>
    <message>
        <source>Не основні посади для яких відсутня кваліфікація</source>
        <translation>Не основные должности, для которых отсутствует квалификация</translation>
    </message>
    <message>
        <source>Показувати записи</source>
        <translation>Показывать записи</translation>
    </message>
    <message>
        <source>Останній запис по кожній спеціальності</source>
        <translation>Последняя запись по каждой специальности</translation>
    </message>
    <message>
        <source>ЛПЗ: </source>
        <translation>ЛПУ: </translation>
    </message>
</context>
<context>
    <name>vc::reports::ConfiguredReports</name>
    <message>
        <source>Звіт «%1» не налаштовано в цій базі даних.

Налаштування таких звітів зберігаються в самій базі (таблиця «Налаштування звітів»); програма, створюючи базу, їх не записує. Перенесіть цю таблицю з бази установи, де звіт налаштовано, архівом обміну: «Сервіс» → «Експорт інформації» там і «Сервіс» → «Імпорт інформації» тут.</source>
        <translation>Отчёт «%1» не настроен в этой базе данных.

Настройки таких отчётов хранятся в самой базе (таблица «Налаштування звітів»); программа, создавая базу, их не записывает. Перенесите эту таблицу из базы учреждения, где отчёт настроен, архивом обмена: «Сервіс» → «Експорт інформації» там и «Сервіс» → «Імпорт інформації» здесь.</translation>
    </message>
</context>
<context>
    <name>vc::reports::DrillDown</name>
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
        <source>бюджет</source>
        <translation>бюджет</translation>
    </message>
    <message>
        <source>госпрозрахунок</source>
        <translation>хозрасчёт</translation>
    </message>
    <message>
        <source>Рядок %1 звіту %2 не має визначень: його посади не виводяться</source>
        <translation>Строка %1 отчёта %2 не имеет определений: её должности не выводятся</translation>
    </message>
    <message>
        <source>невірні межі кодів посад</source>
        <translation>неверные границы кодов должностей</translation>
    </message>
    <message>
        <source>немає власного запиту</source>
        <translation>нет собственного запроса</translation>
    </message>
    <message>
        <source>власний запит рядка не є запитом SELECT</source>
        <translation>собственный запрос строки не является запросом SELECT</translation>
    </message>
    <message>
        <source>власний запит рядка не дає ключа посади</source>
        <translation>собственный запрос строки не даёт ключа должности</translation>
    </message>
    <message>
        <source>Рядок %1 звіту %2 (визначення %3) пропущено: %4</source>
        <translation>Строка %1 отчёта %2 (определение %3) пропущена: %4</translation>
    </message>
    <message>
        <source>Основна посада (назва в шт. розписі)</source>
        <translation>Основная должность (название в шт. расписании)</translation>
    </message>
    <message>
        <source>Основна посада (назва з класифікатора)</source>
        <translation>Основная должность (название из классификатора)</translation>
    </message>
    <message>
        <source>зайнята</source>
        <translation>занята</translation>
    </message>
    <message>
        <source>вільна</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>вільна тимч.</source>
        <translation>свободна врем.</translation>
    </message>
    <message>
        <source>без ставки</source>
        <translation>без ставки</translation>
    </message>
    <message>
        <source>Роз&apos;яснення цього звіту ще не побудоване</source>
        <translation>Расшифровка этого отчёта ещё не построена</translation>
    </message>
    <message>
        <source>власний запит рядка не дає ключа працівника</source>
        <translation>собственный запрос строки не даёт ключа работника</translation>
    </message>
    <message>
        <source>Не задана дата звіту: пенсійний вік не визначається</source>
        <translation>Не задана дата отчёта: пенсионный возраст не определяется</translation>
    </message>
    <message>
        <source>%1: посада без спеціальності, категорія атестації не визначається</source>
        <translation>%1: должность без специальности, категория аттестации не определяется</translation>
    </message>
    <message>
        <source>Код в шт.розкл.</source>
        <translation>Код в шт.расп.</translation>
    </message>
    <message>
        <source>№ рядка в шт.р.</source>
        <translation>№ строки в шт.р.</translation>
    </message>
    <message>
        <source>Назва посади в шт.розкл.</source>
        <translation>Название должности в шт.расп.</translation>
    </message>
    <message>
        <source>Штатних</source>
        <translation>Штатных</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Фіз.осіб</source>
        <translation>Физ.лиц</translation>
    </message>
    <message>
        <source>Физ.ос.ф20</source>
        <translation>Физ.лиц ф20</translation>
    </message>
    <message>
        <source>Назва установи</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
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
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Ставка*k</source>
        <translation>Ставка*k</translation>
    </message>
    <message>
        <source>Ставка (врах. в зайнятих)</source>
        <translation>Ставка (учит. в занятых)</translation>
    </message>
    <message>
        <source>З якого часу </source>
        <translation>С какого времени </translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Осн.пос.</source>
        <translation>Осн.долж.</translation>
    </message>
    <message>
        <source>Рівень освіти</source>
        <translation>Уровень образования</translation>
    </message>
    <message>
        <source>медичний/немедичний</source>
        <translation>медицинский/немедицинский</translation>
    </message>
    <message>
        <source>Неповний робочий день/тиждень</source>
        <translation>Неполный рабочий день/неделя</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Дата проходження курсів</source>
        <translation>Дата прохождения курсов</translation>
    </message>
    <message>
        <source>Атестація (термін до)</source>
        <translation>Аттестация (срок до)</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Термін працевлаштування</source>
        <translation>Срок трудоустройства</translation>
    </message>
    <message>
        <source>На час відсутності осн.прац.</source>
        <translation>На время отсутствия осн.раб.</translation>
    </message>
    <message>
        <source>Статус прац-ка</source>
        <translation>Статус раб-ка</translation>
    </message>
    <message>
        <source>Назва інституту</source>
        <translation>Название института</translation>
    </message>
    <message>
        <source>Специальность по диплому</source>
        <translation>Специальность по диплому</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Посада з класиф.</source>
        <translation>Должность из классиф.</translation>
    </message>
    <message>
        <source>Роз&apos;яснення для даного звіту відсутнє</source>
        <translation>Пояснение для данного отчёта отсутствует</translation>
    </message>
    <message>
        <source>Рядок без номера (підсумок звіту): роз&apos;яснення для нього відсутнє</source>
        <translation>Строка без номера (итог отчёта): пояснение для неё отсутствует</translation>
    </message>
    <message>
        <source>Показано осіб усіх граф рядка; виберіть графу, щоб побачити осіб лише її</source>
        <translation>Показаны лица всех граф строки; выберите графу, чтобы увидеть лиц только её</translation>
    </message>
    <message>
        <source>Рядок %1 звіту розбито на підсумки рівнів: показано посади й осіб усього рядка за умовами звіту</source>
        <translation>Строка %1 отчёта разбита на итоги уровней: показаны должности и лица всей строки по условиям отчёта</translation>
    </message>
</context>
<context>
    <name>vc::reports::FormPrint</name>
    <message>
        <source>Дата друку: </source>
        <translation>Дата печати: </translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>Період звіту: з </source>
        <translation>Период отчёта: с </translation>
    </message>
    <message>
        <source> по </source>
        <translation> по </translation>
    </message>
    <message>
        <source>Дата звіту: </source>
        <translation>Дата отчёта: </translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>станом на </source>
        <translation>по состоянию на </translation>
    </message>
</context>
<context>
    <name>vc::reports::ListPrint</name>
    <message>
        <source>Дата друку:</source>
        <translation>Дата печати:</translation>
    </message>
    <message>
        <source>чол.</source>
        <translation>муж.</translation>
    </message>
    <message>
        <source>жін.</source>
        <translation>жен.</translation>
    </message>
    <message>
        <source>і більше</source>
        <translation>и больше</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Період звіту:</source>
        <translation>Период отчёта:</translation>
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
        <source>Дата звіту:</source>
        <translation>Дата отчёта:</translation>
    </message>
</context>
<context>
    <name>vc::reports::ListQuery</name>
    <message>
        <source>Посада: </source>
        <translation>Должность: </translation>
    </message>
    <message>
        <source>Спеціальність: </source>
        <translation>Специальность: </translation>
    </message>
    <message>
        <source>Фінансування: </source>
        <translation>Финансирование: </translation>
    </message>
    <message>
        <source>Рівень медичної допомоги: </source>
        <translation>Уровень медицинской помощи: </translation>
    </message>
    <message>
        <source>всі типи</source>
        <translation>все типы</translation>
    </message>
    <message>
        <source>середній медперсонал, фармацевти</source>
        <translation>средний медперсонал, фармацевты</translation>
    </message>
    <message>
        <source>інші</source>
        <translation>другие</translation>
    </message>
    <message>
        <source>лікарі, провізори</source>
        <translation>врачи, провизоры</translation>
    </message>
</context>
<context>
    <name>vc::reports::OperationalReport</name>
    <message>
        <source>Списки по віку</source>
        <translation>Списки по возрасту</translation>
    </message>
    <message>
        <source>Дні народження</source>
        <translation>Дни рождения</translation>
    </message>
    <message>
        <source>Тимчасово відсутні</source>
        <translation>Временно отсутствующие</translation>
    </message>
    <message>
        <source>Тимчасово працюючі</source>
        <translation>Временно работающие</translation>
    </message>
    <message>
        <source>Список дітей на дату: </source>
        <translation>Список детей на дату: </translation>
    </message>
    <message>
        <source>Нові картки, зміни в даних (нові посади тощо)</source>
        <translation>Новые карточки, изменения в данных (новые должности и т. п.)</translation>
    </message>
    <message>
        <source>Списки з атестації</source>
        <translation>Списки по аттестации</translation>
    </message>
    <message>
        <source>Списки з кваліфікації</source>
        <translation>Списки по квалификации</translation>
    </message>
    <message>
        <source>Дата друку: </source>
        <translation>Дата печати: </translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
</context>
<context>
    <name>vc::reports::Procedures</name>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Термін атестації по:                                    або більше</source>
        <translation>Срок аттестации по:                                    или больше</translation>
    </message>
    <message>
        <source>Термін атестації по:                               або менше</source>
        <translation>Срок аттестации по:                               или меньше</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Необхідно вибрати установу!</source>
        <translation>Необходимо выбрать учреждение!</translation>
    </message>
    <message>
        <source>Необхідно вказати дату звіту!</source>
        <translation>Необходимо указать дату отчёта!</translation>
    </message>
    <message>
        <source>Без дати народження (не враховані у звіті): %1</source>
        <translation>Без даты рождения (не учтены в отчёте): %1</translation>
    </message>
    <message>
        <source>всіх звільнених працівників</source>
        <translation>всех уволенных работников</translation>
    </message>
    <message>
        <source>звільнених основних працівників</source>
        <translation>уволенных основных работников</translation>
    </message>
    <message>
        <source>звільнених зовнішніх працівників</source>
        <translation>уволенных внешних совместителей</translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>Треба вибрати хоча б один рядок!</source>
        <translation>Нужно выбрать хотя бы одну строку!</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Звітний період:            з</source>
        <translation>Отчётный период:            с</translation>
    </message>
</context>
<context>
    <name>vc::reports::ReportConditions</name>
    <message>
        <source>Тип підрозділу: </source>
        <translation>Тип подразделения: </translation>
    </message>
    <message>
        <source>Підрозділ: </source>
        <translation>Подразделение: </translation>
    </message>
    <message>
        <source>Невідомий оператор умови: </source>
        <translation>Неизвестный оператор условия: </translation>
    </message>
    <message>
        <source>Тип закладу (скор.): </source>
        <translation>Тип учреждения (сокр.): </translation>
    </message>
    <message>
        <source>Тип закладу (повн.): </source>
        <translation>Тип учреждения (полн.): </translation>
    </message>
    <message>
        <source>Рівень надання мед. допомоги: </source>
        <translation>Уровень оказания мед. помощи: </translation>
    </message>
    <message>
        <source>Тип мед.персоналу: </source>
        <translation>Тип мед.персонала: </translation>
    </message>
</context>
<context>
    <name>vc::reports::ReportHelp</name>
    <message>
        <source>    Форма 20. Таблиця 1101<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Умови формування звіту аналогічні пункту &quot;Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року&quot;.<byte value="xd"/>
    1-3 колонки - це кількість фізичних осіб, тип мед.персоналу: лікарі, освіта: немедична</source>
        <translation>    Форма 20. Таблица 1101</translation>
    </message>
    <message>
        <source>    Форма 20. Таблиця 1101 (змінена. додані графи 4-6)<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Умови формування звіту аналогічні пункту &quot;Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року&quot;.<byte value="xd"/>
    1-6 колонки - це кількість фізичних осіб, тип мед.персоналу: лікарі, освіта: немедична</source>
        <translation>    Форма 20. Таблица 1101 (изменённая. добавлены графы 4-6)</translation>
    </message>
    <message>
        <source>    Форма 46. Таблиця 2<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр штатного розпису&quot;.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість штатних посад всього;<byte value="xd"/>
    2) кількість зайнятих та тимчасово вільних посад;<byte value="xd"/>
    3) кількість фізичних осіб за винятком працюючих тимчасово на час відсутності основного працівника (вразі, коли включено відповідну настройку);<byte value="xd"/>
    4) кількість основних працівників (без тимчасових) з вищою немедичною освітою;<byte value="xd"/>
    5) кількість основних працівників (без тимчасових) що працюють неповний робочий день.</source>
        <translation>    Форма 46. Таблица 2</translation>
    </message>
    <message>
        <source>    Форма 40. Таблиця 7<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Тип мед.персоналу - лікарі та провізори. &quot;Дата звіту&quot; задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість фізичних осіб;<byte value="xd"/>
    2) з осіб зазначених у графі 1 - кількість таких, що пройшли курси у звітному році;<byte value="xd"/>
    3) з осіб зазначених у графі 1 - кількість таких, що пройшли курси за останні 5 років.</source>
        <translation>    Форма 40. Таблица 7</translation>
    </message>
    <message>
        <source>    Форма 40. Таблиця 7a<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Тип мед.персоналу - середній медперсонал, фармацевти. &quot;Дата звіту&quot; задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість фізичних осіб;<byte value="xd"/>
    2) з осіб зазначених у графі 1 - кількість таких, що пройшли курси у звітному році;<byte value="xd"/>
    3) з осіб зазначених у графі 1 - кількість таких, що пройшли курси за останні 5 років.</source>
        <translation>    Форма 40. Таблица 7a</translation>
    </message>
    <message>
        <source>    Форма 40. Таблиця 8<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Тип мед.персоналу - лікарі та провізори. &quot;Дата звіту&quot; задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість фізичних осіб;<byte value="xd"/>
    2) з осіб зазначених у графі 1 - кількість таких, які мають будь-яку кваліфікаційну категорію;<byte value="xd"/>
    3-5 колонки - розподіл за категоріями осіб зазначених у графі 2.</source>
        <translation>    Форма 40. Таблица 8</translation>
    </message>
    <message>
        <source>    Форма 40. Таблиця 8a<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;. Тип мед.персоналу - середній медперсонал, фармацевти. &quot;Дата звіту&quot; задається з календаря або з клавіатури і використовується при розрахунку, тому це поле обов`язково має бути заповненим.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість фізичних осіб;<byte value="xd"/>
    2) з осіб зазначених у графі 1 - кількість таких, мають будь-яку кваліфікаційну категорію;<byte value="xd"/>
    3-5 колонки - розподіл за категоріями осіб зазначених у графі 2.</source>
        <translation>    Форма 40. Таблица 8a</translation>
    </message>
    <message>
        <source>    Форма 20. Таблиця 1100<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиць &quot;Реєстр штатного розпису&quot; та &quot;Реєстр кадрів&quot; на кінець звітного року за визначеннями рядків форми (код посади, спеціальність, тип мед.персоналу); враховуються посади з джерелом фінансування &quot;бюджет&quot;.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) кількість штатних посад;<byte value="xd"/>
    2) кількість зайнятих посад;<byte value="xd"/>
    3-4) те саме в поліклінічних підрозділах;<byte value="xd"/>
    5) кількість фізичних осіб - основних працівників.<byte value="xd"/>
    Окремі рядки переносяться за правилами форми (стоматологи, лікарі приймального відділення, інтерни).</source>
        <translation>    Форма 20. Таблица 1100</translation>
    </message>
    <message>
        <source>    Форма 20. Таблиця 1100 (змінена. додано графа №6)<byte value="xd"/>
<byte value="xd"/>
    Звіт формується так само, як &quot;Форма 20. Таблиця 1100&quot;.<byte value="xd"/>
    До таблиці додано графу №6.</source>
        <translation>    Форма 20. Таблица 1100 (изменённая. добавлена графа №6)</translation>
    </message>
    <message>
        <source>    Форма 17. Таблиця 1000<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;: лікарі (тип мед.персоналу - лікарі) за атрибутами форми 17 на дату звіту (код посади, спеціальність, кваліфікаційна категорія, ознака науково-дослідного інституту), що визначаються з основної посади працівника, а коли посада не дає спеціальності - з атестації, курсів або диплома.<byte value="xd"/>
    Графи містять кількість фізичних осіб за визначеннями рядків форми.</source>
        <translation>    Форма 17. Таблица 1000</translation>
    </message>
    <message>
        <source>    Форма 17. Таблиця 1000 (змінена. додана графа №6)<byte value="xd"/>
<byte value="xd"/>
    Звіт формується так само, як &quot;Форма 17. Таблиця 1000&quot;.<byte value="xd"/>
    До таблиці додано графу №6.</source>
        <translation>    Форма 17. Таблица 1000 (изменённая. добавлена графа №6)</translation>
    </message>
    <message>
        <source>    Форма 17. Таблиця 1001<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;: середній медичний персонал за атрибутами форми 17 на дату звіту (код посади, спеціальність, кваліфікаційна категорія), що визначаються з основної посади працівника, а коли посада не дає спеціальності - з атестації, курсів або диплома.<byte value="xd"/>
    Графи містять кількість фізичних осіб за визначеннями рядків форми.</source>
        <translation>    Форма 17. Таблица 1001</translation>
    </message>
    <message>
        <source>    Форма 17. Таблиця 1001 (змінена. додана графа №5)<byte value="xd"/>
<byte value="xd"/>
    Звіт формується так само, як &quot;Форма 17. Таблиця 1001&quot;.<byte value="xd"/>
    До таблиці додано графу №5.</source>
        <translation>    Форма 17. Таблица 1001 (изменённая. добавлена графа №5)</translation>
    </message>
    <message>
        <source>    Форма 46. Таблиця 1<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр штатного розпису&quot; за визначеннями рядків форми.<byte value="xd"/>
    Вміст граф: кількість штатних посад та зайнятих посад, окремо за рахунок бюджету та госпрозрахунку, і кількість фізичних осіб на посадах.</source>
        <translation>    Форма 46. Таблица 1</translation>
    </message>
    <message>
        <source>    Журнал обліку прийняття на роботу.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;: працівники, прийняті на роботу в заданому періоді, вибраних категорій (основні та тимчасово відсутні, зовнішні сумісники, звільнені).<byte value="xd"/>
    Графи: № з/п, дата прийняття, табельний номер, П.І.Б., підрозділ, посада за штатним розписом, наказ про прийняття, примітка.</source>
        <translation>    Журнал учёта приёма на работу.</translation>
    </message>
    <message>
        <source>    Журнал обліку звільнення працівників.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot;: працівники, звільнені в заданому періоді (всі, основні або зовнішні сумісники).<byte value="xd"/>
    Графи: № з/п, дата звільнення, табельний номер, П.І.Б., підрозділ, посада за штатним розписом, наказ про звільнення, примітка.</source>
        <translation>    Журнал учёта увольнения работников.</translation>
    </message>
    <message>
        <source>    Кількість вакантних посад та зайнятих за сумісництвом.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр штатного розпису&quot; по кожній посаді.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    1) вакантні та тимчасово вільні ставки;<byte value="xd"/>
    2) ставки, зайняті на час відсутності основного працівника;<byte value="xd"/>
    3) ставки, зайняті внутрішніми сумісниками;<byte value="xd"/>
    4) ставки, зайняті зовнішніми сумісниками.<byte value="xd"/>
    Посади, у яких усі чотири графи нульові, не показуються.</source>
        <translation>    Количество вакантных должностей и занятых по совместительству.</translation>
    </message>
    <message>
        <source>    Укомплектованість.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиць &quot;Реєстр штатного розпису&quot; та &quot;Реєстр кадрів&quot; по кожній посаді.<byte value="xd"/>
    Вміст граф: штатні посади, зайняті посади, вакантні посади (з них повністю вакантні), фізичні особи з урахуванням та без урахування працюючих у відпустці по догляду за дитиною, тимчасові працівники, дефіцит кадрів та відсоток укомплектованості.</source>
        <translation>    Укомплектованность.</translation>
    </message>
    <message>
        <source>    Кількість працюючих пенсіонерів.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожній посаді на дату звіту.<byte value="xd"/>
    Вміст граф: кількість фізичних осіб, особи передпенсійного віку, пенсіонери за віком і їх розподіл за трьома віковими групами, а за відповідної настройки - інші пенсіонери (пільгові, за інвалідністю тощо). Особи без дати народження не враховуються у вікових групах і наводяться в повідомленні.</source>
        <translation>    Количество работающих пенсионеров.</translation>
    </message>
    <message>
        <source>    Розподіл по віку.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожній посаді на дату звіту: кількість осіб окремо чоловіків і жінок та їх розподіл за сімома віковими групами (повних років на дату звіту). Особи без дати народження не враховуються і наводяться в повідомленні.</source>
        <translation>    Распределение по возрасту.</translation>
    </message>
    <message>
        <source>    Атестація.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожній посаді вибраної групи персоналу: основні працівники та кількість тих, хто має чинну на дату звіту атестацію за вищою, першою, другою категорією або на звання спеціаліста, з відсотками.</source>
        <translation>    Аттестация.</translation>
    </message>
    <message>
        <source>    Не атестовані.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожній посаді вибраної групи персоналу: основні працівники та кількість тих, хто не має чинної на дату звіту атестації, з відсотком.</source>
        <translation>    Не аттестованные.</translation>
    </message>
    <message>
        <source>    Підвищення кваліфікації.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожній посаді вибраної групи персоналу: кількість осіб, що закінчили курси в заданому періоді, за видами курсів (спеціалізація, передатестаційні цикли, тематичне удосконалення, стажування, курси на місцевій базі); за настройкою &quot;По кількості лікарів&quot; кожна особа враховується один раз за останніми курсами.</source>
        <translation>    Повышение квалификации.</translation>
    </message>
    <message>
        <source>    Кількість працівників на неповних ставках.<byte value="xd"/>
<byte value="xd"/>
    Звіт формується за даними з таблиці &quot;Реєстр кадрів&quot; по кожному закладу.<byte value="xd"/>
    Вміст граф:<byte value="xd"/>
    3-5) кількість осіб, сума ставок яких за основним місцем роботи (за вибраним джерелом фінансування) дорівнює 0,25, 0,5 або 0,75, а всіх ставок за основним місцем роботи менша 1;<byte value="xd"/>
    6) разом;<byte value="xd"/>
    7) кількість фізичних осіб за формою 20;<byte value="xd"/>
    8) відсоток осіб на неповних ставках.</source>
        <translation>    Количество работников на неполных ставках.</translation>
    </message>
</context>
<context>
    <name>vc::reports::TFormSel_Font</name>
    <message>
        <source>звичайний</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>жирний</source>
        <translation>жирный</translation>
    </message>
    <message>
        <source>курсив</source>
        <translation>курсив</translation>
    </message>
    <message>
        <source>підкреслений</source>
        <translation>подчёркнутый</translation>
    </message>
    <message>
        <source>жирний курсив</source>
        <translation>жирный курсив</translation>
    </message>
    <message>
        <source>жирний підкреслений</source>
        <translation>жирный подчёркнутый</translation>
    </message>
    <message>
        <source>курсив підкреслений</source>
        <translation>курсив подчёркнутый</translation>
    </message>
    <message>
        <source>жирний курсив підкреслений</source>
        <translation>жирный курсив подчёркнутый</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>    Вибрати</source>
        <translation>    Выбрать</translation>
    </message>
</context>
<context>
    <name>vc::reports::TReportForm</name>
    <message>
        <source>Немає з&apos;єднання з базою даних.</source>
        <translation>Нет соединения с базой данных.</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Дата формування звіту</source>
        <translation>Дата формирования отчёта</translation>
    </message>
    <message>
        <source>Показувати лише ненульові рядки</source>
        <translation>Показывать только ненулевые строки</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Роз&apos;яснення звіту</source>
        <translation>Расшифровка отчёта</translation>
    </message>
    <message>
        <source>Друк таблиці</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Друк роз&apos;яснень</source>
        <translation>Печать разъяснений</translation>
    </message>
    <message>
        <source>Звіт «%1»: текст SQL роз&apos;яснення не є одним запитом SELECT, його не виконано.</source>
        <translation>Отчёт «%1»: текст SQL разъяснения не является одним запросом SELECT, он не выполнен.</translation>
    </message>
    <message>
        <source>Звіт «%1»: помилка запиту роз&apos;яснення: %2</source>
        <translation>Отчёт «%1»: ошибка запроса разъяснения: %2</translation>
    </message>
    <message>
        <source>. Підрозділ: </source>
        <translation>. Подразделение: </translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Дата прийому</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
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
        <source>Список закладів</source>
        <translation>Список учреждений</translation>
    </message>
    <message>
        <source>показати заклади для вибору зі списку</source>
        <translation>показать учреждения для выбора из списка</translation>
    </message>
    <message>
        <source>Список підрозділів</source>
        <translation>Список подразделений</translation>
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
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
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
        <source>Експорт у &quot;Терволк&quot;</source>
        <translation>Экспорт в &quot;Терволк&quot;</translation>
    </message>
    <message>
        <source>Відсутні дані для експортування</source>
        <translation>Отсутствуют данные для экспорта</translation>
    </message>
</context>
<context>
    <name>vc::reports::TTervolkExportForm</name>
    <message>
        <source>Експорт у формат терволку</source>
        <translation>Экспорт в формат терволка</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Перекодування</source>
        <translation>Перекодировка</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>Заклад:</source>
        <translation>Учреждение:</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Подразделение:</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Експортувати з рівнем підрозділу (для Терволк версії 2.0.0 і вище)</source>
        <translation>Экспортировать с уровнем подразделения (для Терволк версии 2.0.0 и выше)</translation>
    </message>
    <message>
        <source>Папка розміщення файлів експорту  </source>
        <translation>Папка размещения файлов экспорта  </translation>
    </message>
    <message>
        <source>Перезаписати файл</source>
        <translation>Перезаписать файл</translation>
    </message>
    <message>
        <source>Додати записи у файл</source>
        <translation>Добавить записи в файл</translation>
    </message>
    <message>
        <source>Папка розміщення файлів експорту</source>
        <translation>Папка размещения файлов экспорта</translation>
    </message>
    <message>
        <source>Спочатку виберіть медичний заклад</source>
        <translation>Сначала выберите медицинское учреждение</translation>
    </message>
    <message>
        <source>Ви ввели невірний рік</source>
        <translation>Вы ввели неверный год</translation>
    </message>
    <message>
        <source>Не вибраний рівень закладів</source>
        <translation>Не выбран уровень учреждений</translation>
    </message>
    <message>
        <source>Група, територія і номер закладу не вибрані<byte value="xd"/>
Продовжити?</source>
        <translation>Группа, территория и номер учреждения не выбраны</translation>
    </message>
    <message>
        <source>Коди області, групи, території, закладу та підрозділу повинні складатися лише з цифр</source>
        <translation>Коды области, группы, территории, учреждения и подразделения должны состоять только из цифр</translation>
    </message>
    <message>
        <source>Для коректного імпорту даних в програму &quot;ТерВолк&quot; код області, групи і території повинен мати не більше 2-х цифр, а номер закладу та підрозділу - не більше 6-ти.<byte value="xd"/>
Продовжити?</source>
        <translation>Для корректного импорта данных в программу &quot;ТерВолк&quot; код области, группы и территории должен иметь не более 2-х цифр, а номер учреждения и подразделения - не более 6-ти.</translation>
    </message>
    <message>
        <source>Не вказана папка розміщення файлів експорту</source>
        <translation>Не указана папка размещения файлов экспорта</translation>
    </message>
    <message>
        <source>Експорт не можливий. Цільовий файл заблокований іншим процесом</source>
        <translation>Экспорт невозможен. Целевой файл заблокирован другим процессом</translation>
    </message>
    <message>
        <source>Не можливо дописати дані в існуючий файл.<byte value="xd"/>
Версія файлу, що вже існує, не відповідає потрібній версії Терволку.<byte value="xd"/>
Перезаписати файл?</source>
        <translation>Невозможно дописать данные в существующий файл.</translation>
    </message>
    <message>
        <source>Не можливо дописати дані в існуючий файл</source>
        <translation>Невозможно дописать данные в существующий файл</translation>
    </message>
    <message>
        <source>Експорт виконаний успішно</source>
        <translation>Экспорт выполнен успешно</translation>
    </message>
    <message>
        <source>Інформація вже присутня в таблиці</source>
        <translation>Информация уже присутствует в таблице</translation>
    </message>
    <message>
        <source>Помилка під час експорту</source>
        <translation>Ошибка при экспорте</translation>
    </message>
</context>
<context>
    <name>vc::reports::TZvitTuning</name>
    <message>
        <source>формувати підсумки по області</source>
        <translation>формировать итоги по области</translation>
    </message>
    <message>
        <source>формувати підсумки по групам</source>
        <translation>формировать итоги по группам</translation>
    </message>
    <message>
        <source>формувати підсумки по територіям</source>
        <translation>формировать итоги по территориям</translation>
    </message>
    <message>
        <source>формувати підсумки по закладам</source>
        <translation>формировать итоги по учреждениям</translation>
    </message>
    <message>
        <source>формувати підсумки по підрозділам</source>
        <translation>формировать итоги по подразделениям</translation>
    </message>
    <message>
        <source>формувати підсумки за типом мед.персоналу</source>
        <translation>формировать итоги по типу мед.персонала</translation>
    </message>
    <message>
        <source>формувати підсумки за посадою</source>
        <translation>формировать итоги по должности</translation>
    </message>
    <message>
        <source>формувати підсумки за спеціальністю</source>
        <translation>формировать итоги по специальности</translation>
    </message>
    <message>
        <source>відображати в звіті нульові області</source>
        <translation>отображать в отчёте нулевые области</translation>
    </message>
    <message>
        <source>відображати в звіті нульові групи</source>
        <translation>отображать в отчёте нулевые группы</translation>
    </message>
    <message>
        <source>відображати в звіті нульові території</source>
        <translation>отображать в отчёте нулевые территории</translation>
    </message>
    <message>
        <source>відображати в звіті нульові медичні заклади</source>
        <translation>отображать в отчёте нулевые медицинские учреждения</translation>
    </message>
    <message>
        <source>відображати в звіті нульові підрозділи</source>
        <translation>отображать в отчёте нулевые подразделения</translation>
    </message>
    <message>
        <source>Настройка звіту</source>
        <translation>Настройка отчёта</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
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
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>Список закладів</source>
        <translation>Список учреждений</translation>
    </message>
    <message>
        <source>Показати заклади для вибору зі списку</source>
        <translation>Показать учреждения для выбора из списка</translation>
    </message>
    <message>
        <source>Відмітити всі</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Список підрозділів</source>
        <translation>Список подразделений</translation>
    </message>
    <message>
        <source>Показати підрозділи для вибору зі списку</source>
        <translation>Показать подразделения для выбора из списка</translation>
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
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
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
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>(умова з посади)</source>
        <translation>(условие из должности)</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Тип закладу (повн.)</source>
        <translation>Тип учреждения (полн.)</translation>
    </message>
    <message>
        <source>Тип закладу (скор.)</source>
        <translation>Тип учреждения (сокр.)</translation>
    </message>
    <message>
        <source>Рівень надання медичної допомоги</source>
        <translation>Уровень оказания медицинской помощи</translation>
    </message>
    <message>
        <source>Номер рядка</source>
        <translation>Номер строки</translation>
    </message>
    <message>
        <source>Дата                           з</source>
        <translation>Дата                           с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Дані станом на  31 грудня</source>
        <translation>Данные по состоянию на  31 декабря</translation>
    </message>
    <message>
        <source>основні та тимч.відсутні працівники</source>
        <translation>основные и врем.отсутствующие работники</translation>
    </message>
    <message>
        <source>зовнішні сумісники</source>
        <translation>внешние совместители</translation>
    </message>
    <message>
        <source>звільнені працівники</source>
        <translation>уволенные работники</translation>
    </message>
    <message>
        <source>інших пенсіонерів (пільг., за інвалід. та інш.)</source>
        <translation>других пенсионеров (льготн., по инвалид. и др.)</translation>
    </message>
    <message>
        <source>Показувати тільки вільні ставки</source>
        <translation>Показывать только свободные ставки</translation>
    </message>
    <message>
        <source>Показувати лише ненульові рядки</source>
        <translation>Показывать только ненулевые строки</translation>
    </message>
    <message>
        <source>Зробити розрахунок даних для звіту</source>
        <translation>Сделать расчёт данных для отчёта</translation>
    </message>
    <message>
        <source>Враховувати інтернів</source>
        <translation>Учитывать интернов</translation>
    </message>
    <message>
        <source>По кількості лікарів</source>
        <translation>По количеству врачей</translation>
    </message>
    <message>
        <source>Звіт з урахуванням розподілу інтернів</source>
        <translation>Отчёт с учётом распределения интернов</translation>
    </message>
    <message>
        <source>Відображення у звіті  відмічених підрозділів</source>
        <translation>Отображение в отчёте  отмеченных подразделений</translation>
    </message>
    <message>
        <source>Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах</source>
        <translation>Учитывать вид трудоустр. без отработки раб. времени в занятых должностях</translation>
    </message>
    <message>
        <source>Враховувати</source>
        <translation>Учитывать</translation>
    </message>
    <message>
        <source>підсумки:</source>
        <translation>итоги:</translation>
    </message>
    <message>
        <source>непусті</source>
        <translation>непустые</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Друк таблиці</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
    </message>
    <message>
        <source>Експорт у &quot;Терволк&quot;</source>
        <translation>Экспорт в &quot;Терволк&quot;</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Роз&apos;яснення звіту</source>
        <translation>Пояснение отчёта</translation>
    </message>
    <message>
        <source>Відсутні дані для друку</source>
        <translation>Отсутствуют данные для печати</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>Типи закладу (скорочений)</source>
        <translation>Типы учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Треба вибрати хоча б один реквізит</source>
        <translation>Нужно выбрать хотя бы один реквизит</translation>
    </message>
    <message>
        <source>Необхідно заповнити &quot;Звітний рік&quot;</source>
        <translation>Необходимо заполнить &quot;Отчётный год&quot;</translation>
    </message>
    <message>
        <source>Зробити розрахунок даних для звіту?</source>
        <translation>Сделать расчёт данных для отчёта?</translation>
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
        <source>бюджет</source>
        <translation>бюджет</translation>
    </message>
    <message>
        <source>госпрозрахунок</source>
        <translation>хозрасчёт</translation>
    </message>
    <message>
        <source>Звіт пустий. Відсутні дані для заданих умов</source>
        <translation>Отчёт пуст. Отсутствуют данные для заданных условий</translation>
    </message>
    <message>
        <source>Відсутні дані для експортування</source>
        <translation>Отсутствуют данные для экспортирования</translation>
    </message>
    <message>
        <source>Спочатку сформуйте звіт</source>
        <translation>Сначала сформируйте отчёт</translation>
    </message>
    <message>
        <source>Експортування можливе лише для вибраного рівня або однієї установи</source>
        <translation>Экспортирование возможно только для выбранного уровня или одного учреждения</translation>
    </message>
    <message>
        <source>Експортування неможливе для розроблювальних таблиць</source>
        <translation>Экспортирование невозможно для разработочных таблиц</translation>
    </message>
    <message>
        <source>початок назви підрозділів</source>
        <translation>начало названия подразделений</translation>
    </message>
</context>
<context>
    <name>vc::reports::TervolkExport</name>
    <message>
        <source>Невірний код форми: </source>
        <translation>Неверный код формы: </translation>
    </message>
    <message>
        <source>Ви ввели невірний рік</source>
        <translation>Вы ввели неверный год</translation>
    </message>
    <message>
        <source>Усі показники звіту нульові: до файлу нічого не записано</source>
        <translation>Все показатели отчёта нулевые: в файл ничего не записано</translation>
    </message>
    <message>
        <source>Не вдалося створити папку </source>
        <translation>Не удалось создать папку </translation>
    </message>
    <message>
        <source>Не можливо дописати дані в існуючий файл: він не є таблицею експорту </source>
        <translation>Невозможно дописать данные в существующий файл: он не является таблицей экспорта </translation>
    </message>
    <message>
        <source>Не можливо дописати дані в існуючий файл.<byte value="xd"/>
Версія файлу, що вже існує, не відповідає потрібній версії Терволку.</source>
        <translation>Невозможно дописать данные в существующий файл.<byte value="xd"/>
Версия существующего файла не соответствует нужной версии Терволка.</translation>
    </message>
    <message>
        <source>Не можливо дописати дані в існуючий файл: у ньому інша кількість граф</source>
        <translation>Невозможно дописать данные в существующий файл: в нём другое количество граф</translation>
    </message>
    <message>
        <source>Помилка під час копіювання файла до тимчасової папки</source>
        <translation>Ошибка при копировании файла во временную папку</translation>
    </message>
    <message>
        <source>Помилка під час експорту</source>
        <translation>Ошибка при экспорте</translation>
    </message>
    <message>
        <source>Інформація вже присутня в таблиці</source>
        <translation>Информация уже присутствует в таблице</translation>
    </message>
    <message>
        <source>Рядок звіту має більше граф, ніж таблиця експорту</source>
        <translation>Строка отчёта имеет больше граф, чем таблица экспорта</translation>
    </message>
    <message>
        <source>Невірний номер рядка: </source>
        <translation>Неверный номер строки: </translation>
    </message>
    <message>
        <source>Значення %1 не вміщується в поле %2 таблиці експорту</source>
        <translation>Значение %1 не помещается в поле %2 таблицы экспорта</translation>
    </message>
    <message>
        <source>Показник рядка %1 не є числом: %2</source>
        <translation>Показатель строки %1 не является числом: %2</translation>
    </message>
    <message>
        <source>Помилка під час копіювання файла з тимчасової папки</source>
        <translation>Ошибка при копировании файла из временной папки</translation>
    </message>
    <message>
        <source>Експорт виконаний успішно</source>
        <translation>Экспорт выполнен успешно</translation>
    </message>
</context>
<context>
    <name>vc::reports::TextDocuments</name>
    <message>
        <source>Не знайдено шаблон документа «%1»</source>
        <translation>Не найден шаблон документа «%1»</translation>
    </message>
</context>
<context>
    <name>vc::stat::TForm5PN</name>
    <message>
        <source>Не заповнена дата початку періоду звіту</source>
        <translation>Не заполнена дата начала периода отчёта</translation>
    </message>
    <message>
        <source>Не заповнена дата кінця періоду звіту</source>
        <translation>Не заполнена дата конца периода отчёта</translation>
    </message>
    <message>
        <source>Період звіту не може бути більше 10 днів</source>
        <translation>Период отчёта не может быть больше 10 дней</translation>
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
        <source>Іден. код</source>
        <translation>Идент. код</translation>
    </message>
    <message>
        <source>Паспорт с.</source>
        <translation>Паспорт с.</translation>
    </message>
    <message>
        <source>Паспорт №</source>
        <translation>Паспорт №</translation>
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
        <source>Нас. пункт</source>
        <translation>Нас. пункт</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Код посади</source>
        <translation>Код должности</translation>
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
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Звіт «Форма 5-ПН» не сформовано: не прочитано прийнятих працівників.
%1</source>
        <translation>Отчёт «Форма 5-ПН» не сформирован: не прочитаны принятые работники.
%1</translation>
    </message>
</context>
<context>
    <name>vc::stat::TForm5PNForm</name>
    <message>
        <source>Форма 5-ПН</source>
        <translation>Форма 5-ПН</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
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
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Період   з</source>
        <translation>Период   с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Усі заклади</source>
        <translation>Все учреждения</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте сформувати звіт з заданими параметрами?</source>
        <translation>Вы действительно хотите сформировать отчёт с заданными параметрами?</translation>
    </message>
</context>
<context>
    <name>vc::stat::TForm6PV</name>
    <message>
        <source>1. Облікова кількість штатних працівників на кінець року, всього</source>
        <translation>1. Учётная численность штатных работников на конец года, всего</translation>
    </message>
    <message>
        <source>1.2. Кількість працівників, які прийняті на умовах неповного робочого дня(тижня)</source>
        <translation>1.2. Численность работников, принятых на условиях неполного рабочего дня(недели)</translation>
    </message>
    <message>
        <source>1.3. Кількість працюючих у віці (років) 15-35</source>
        <translation>1.3. Численность работающих в возрасте (лет) 15-35</translation>
    </message>
    <message>
        <source>2.1. Знаходяться у відпустці у зв&apos;язку з вагітністю та пологами, всього</source>
        <translation>2.1. Находятся в отпуске по беременности и родам, всего</translation>
    </message>
    <message>
        <source>2.2. Знаходяться у відпустці по догляду за дитиною до досягнення нею віку, встановленого чинним законодавством, всього</source>
        <translation>2.2. Находятся в отпуске по уходу за ребёнком до достижения им возраста, установленного действующим законодательством, всего</translation>
    </message>
    <message>
        <source>2.3. Проживають на території інших регіонів</source>
        <translation>2.3. Проживают на территории других регионов</translation>
    </message>
    <message>
        <source>2.4. Мають науковий ступінь</source>
        <translation>2.4. Имеют учёную степень</translation>
    </message>
    <message>
        <source>6.0.1. Підвищили кваліфікацію, всього</source>
        <translation>6.0.1. Повысили квалификацию, всего</translation>
    </message>
    <message>
        <source>6.0.2. Підвищили кваліфікацію, всього (керівники)</source>
        <translation>6.0.2. Повысили квалификацию, всего (руководители)</translation>
    </message>
    <message>
        <source>6.0.3. Підвищили кваліфікацію, всього (професіонали, фахівці)</source>
        <translation>6.0.3. Повысили квалификацию, всего (профессионалы, специалисты)</translation>
    </message>
    <message>
        <source>6.0.4. Підвищили кваліфікацію, всього (технічні службовці)</source>
        <translation>6.0.4. Повысили квалификацию, всего (технические служащие)</translation>
    </message>
    <message>
        <source>6.0.5. Підвищили кваліфікацію, всього (кваліфіковані та інші робітники)</source>
        <translation>6.0.5. Повысили квалификацию, всего (квалифицированные и другие рабочие)</translation>
    </message>
    <message>
        <source>6.1.1. Підвищили кваліфікацію безпосередньо на виробництві</source>
        <translation>6.1.1. Повысили квалификацию непосредственно на производстве</translation>
    </message>
    <message>
        <source>6.1.2. Підвищили кваліфікацію безпосередньо на виробництві (керівники)</source>
        <translation>6.1.2. Повысили квалификацию непосредственно на производстве (руководители)</translation>
    </message>
    <message>
        <source>6.1.3. Підвищили кваліфікацію безпосередньо на виробництві (професіонали, фахівці)</source>
        <translation>6.1.3. Повысили квалификацию непосредственно на производстве (профессионалы, специалисты)</translation>
    </message>
    <message>
        <source>6.1.4. Підвищили кваліфікацію безпосередньо на виробництві (технічні службовці)</source>
        <translation>6.1.4. Повысили квалификацию непосредственно на производстве (технические служащие)</translation>
    </message>
    <message>
        <source>6.1.5. Підвищили кваліфікацію безпосередньо на виробництві (кваліфіковані та інші робітники)</source>
        <translation>6.1.5. Повысили квалификацию непосредственно на производстве (квалифицированные и другие рабочие)</translation>
    </message>
    <message>
        <source>6.2.1. Підвищили кваліфікацію у навчальних закладах різних типів за договорами</source>
        <translation>6.2.1. Повысили квалификацию в учебных заведениях различных типов по договорам</translation>
    </message>
    <message>
        <source>6.2.2. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (керівники)</source>
        <translation>6.2.2. Повысили квалификацию в учебных заведениях различных типов по договорам (руководители)</translation>
    </message>
    <message>
        <source>6.2.3. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (професіонали, фахівці)</source>
        <translation>6.2.3. Повысили квалификацию в учебных заведениях различных типов по договорам (профессионалы, специалисты)</translation>
    </message>
    <message>
        <source>6.2.4. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (технічні службовці)</source>
        <translation>6.2.4. Повысили квалификацию в учебных заведениях различных типов по договорам (технические служащие)</translation>
    </message>
    <message>
        <source>6.2.5. Підвищили кваліфікацію у навчальних закладах різних типів за договорами (кваліфіковані та інші робітники)</source>
        <translation>6.2.5. Повысили квалификацию в учебных заведениях различных типов по договорам (квалифицированные и другие рабочие)</translation>
    </message>
</context>
<context>
    <name>vc::stat::TMilitaryListConditions</name>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>офіцерського складу</source>
        <translation>офицерского состава</translation>
    </message>
    <message>
        <source>рядового, сержантського та старшинського складу</source>
        <translation>рядового, сержантского и старшинского состава</translation>
    </message>
    <message>
        <source>військовозобов’язаних та резервістів з числа жінок</source>
        <translation>военнообязанных и резервистов из числа женщин</translation>
    </message>
    <message>
        <source>призовників</source>
        <translation>призывников</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Група списку</source>
        <translation>Группа списка</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Наявність &quot;СО&quot;,&quot;МП&quot;</source>
        <translation>Наличие &quot;СУ&quot;,&quot;МП&quot;</translation>
    </message>
    <message>
        <source>Дата заповнення   з</source>
        <translation>Дата заполнения   с</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Дата прийому</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Вибрати ТЦК та СП</source>
        <translation>Выбрать ТЦК и СП</translation>
    </message>
    <message>
        <source>Очистити список ТЦК та СП</source>
        <translation>Очистить список ТЦК и СП</translation>
    </message>
    <message>
        <source>ТЦК та СП</source>
        <translation>ТЦК и СП</translation>
    </message>
</context>
<context>
    <name>vc::stat::TReportConditionPanel</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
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
        <source>Тип закладу (скор.)</source>
        <translation>Тип учреждения (сокр.)</translation>
    </message>
    <message>
        <source>Тип закладу (повн.)</source>
        <translation>Тип учреждения (полн.)</translation>
    </message>
    <message>
        <source>Режим довільного вибору списку закладів</source>
        <translation>Режим произвольного выбора списка учреждений</translation>
    </message>
    <message>
        <source>Позначити всі заклади списку</source>
        <translation>Отметить все учреждения списка</translation>
    </message>
    <message>
        <source>Кількість вибраних закладів: </source>
        <translation>Количество выбранных учреждений: </translation>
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
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
</context>
<context>
    <name>vc::stat::TStatReportForm</name>
    <message>
        <source>Заклад:</source>
        <translation>Учреждение:</translation>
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
        <source>Станом на:</source>
        <translation>По состоянию на:</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Роз&apos;яснення звіту</source>
        <translation>Расшифровка отчёта</translation>
    </message>
    <message>
        <source>Усі заклади</source>
        <translation>Все учреждения</translation>
    </message>
    <message>
        <source>Необхідно вказати дату</source>
        <translation>Необходимо указать дату</translation>
    </message>
    <message>
        <source>Перевірка кінця періоду атестації</source>
        <translation>Проверка конца периода аттестации</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>Дані станом на  31 грудня</source>
        <translation>Данные по состоянию на  31 декабря</translation>
    </message>
    <message>
        <source>Протокол: дані, за якими правила звіту не можуть визначити показник</source>
        <translation>Протокол: данные, по которым правила отчёта не могут определить показатель</translation>
    </message>
    <message>
        <source>Друк таблиці (F11)</source>
        <translation>Печать таблицы (F11)</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
</context>
<context>
    <name>vc::universal</name>
    <message>
        <source>Збережений звіт не перейменовано: його вже вилучив інший користувач.</source>
        <translation>Сохранённый отчёт не переименован: его уже удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Ви не маєте прав для вилучення цього запису!</source>
        <translation>У вас нет прав на удаление этой записи!</translation>
    </message>
</context>
<context>
    <name>vc::universal::TFormDic_Univers</name>
    <message>
        <source>Універсальна звітність</source>
        <translation>Универсальная отчётность</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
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
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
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
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Автопідбір ширини поточної колонки</source>
        <translation>Автоподбор ширины текущей колонки</translation>
    </message>
</context>
<context>
    <name>vc::universal::TFormSelectViewStatusPos</name>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
</context>
<context>
    <name>vc::universal::TUnivers_Sel</name>
    <message>
        <source>Універсальний звіт</source>
        <translation>Универсальный отчёт</translation>
    </message>
    <message>
        <source>вибрати останній запис</source>
        <translation>выбрать последнюю запись</translation>
    </message>
    <message>
        <source>додавати &quot;%&quot; до умов</source>
        <translation>добавлять &quot;%&quot; к условиям</translation>
    </message>
    <message>
        <source>вибирати лише ті записи по яким занесено дані в закладках</source>
        <translation>выбирать только те записи, по которым занесены данные в закладках</translation>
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
        <source>Всі відмічені поля буде скасовано?<byte value="xd"/>
Ви впевнені?</source>
        <translation>Все отмеченные поля будут отменены?<byte value="xd"/>
Вы уверены?</translation>
    </message>
    <message>
        <source>Вибрати все на закладці</source>
        <translation>Выбрать всё на закладке</translation>
    </message>
    <message>
        <source>Скасувати все на закладці</source>
        <translation>Отменить всё на закладке</translation>
    </message>
    <message>
        <source>Очистити поточне поле</source>
        <translation>Очистить текущее поле</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Завантажити</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Вибрати записи F12 </source>
        <translation>Выбрать записи F12 </translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Скинути умови F9</source>
        <translation>Сбросить условия F9</translation>
    </message>
    <message>
        <source>Роздрукувати F11</source>
        <translation>Распечатать F11</translation>
    </message>
    <message>
        <source>Універсальний звіт.</source>
        <translation>Универсальный отчёт.</translation>
    </message>
    <message>
        <source>Вибрати останній запис для поточної закладки</source>
        <translation>Выбрать последнюю запись для текущей закладки</translation>
    </message>
    <message>
        <source>Вибрати основну освіту</source>
        <translation>Выбрать основное образование</translation>
    </message>
    <message>
        <source>вибрати основну освіту</source>
        <translation>выбрать основное образование</translation>
    </message>
    <message>
        <source>Вибрати лише різні записи</source>
        <translation>Выбрать только разные записи</translation>
    </message>
    <message>
        <source>вибрати лише різні записи</source>
        <translation>выбрать только разные записи</translation>
    </message>
    <message>
        <source>підпор.</source>
        <translation>подчин.</translation>
    </message>
    <message>
        <source>вибирати підпорядковані підрозділи</source>
        <translation>выбирать подчинённые подразделения</translation>
    </message>
    <message>
        <source>Сума по ставкам</source>
        <translation>Сумма по ставкам</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Відмічено дату звільнення але статус працівника не є &quot;звільнені&quot;.<byte value="xd"/>
Для більш коректного результату бажано включити у вибірку звільнених працівників.<byte value="xd"/>
Змінити статус працівника?</source>
        <translation>Отмечена дата увольнения, но статус работника не &quot;уволенные&quot;.<byte value="xd"/>
Для более корректного результата желательно включить в выборку уволенных работников.<byte value="xd"/>
Изменить статус работника?</translation>
    </message>
    <message>
        <source>Кількість: %1</source>
        <translation>Количество: %1</translation>
    </message>
    <message>
        <source>Універсальна звітність</source>
        <translation>Универсальная отчётность</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Збережений звіт не містить умов відбору.</source>
        <translation>Сохранённый отчёт не содержит условий отбора.</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Експорт неможливий!</source>
        <translation>Экспорт невозможен!</translation>
    </message>
    <message>
        <source>Експорт не виконано:
%1</source>
        <translation>Экспорт не выполнен:
%1</translation>
    </message>
    <message>
        <source>Експорт завершено: працівників %1, файл %2</source>
        <translation>Экспорт завершён: работников %1, файл %2</translation>
    </message>
    <message>
        <source>головн.</source>
        <translation>главн.</translation>
    </message>
    <message>
        <source>вставляти в назву головні підрозділи</source>
        <translation>вставлять в название главные подразделения</translation>
    </message>
    <message>
        <source>Відсутність на робочому місті</source>
        <translation>Отсутствие на рабочем месте</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
</context>
</TS>
