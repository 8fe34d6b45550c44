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
        <source> р-н, </source>
        <translation> р-н, </translation>
    </message>
    <message>
        <source> обл., </source>
        <translation> обл., </translation>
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
    <name>vc::lists::TListReportForm</name>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Звіт пустий. Відсутні дані для заданих умов</source>
        <translation>Отчёт пуст. Отсутствуют данные для заданных условий</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Установа:</source>
        <translation>Учреждение:</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>початок назви підрозділів</source>
        <translation>начало названия подразделений</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Фінансування</source>
        <translation>Финансирование</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Дата з</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Групування</source>
        <translation>Группировка</translation>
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
        <source>Заклад</source>
        <translation>Учреждение</translation>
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
        <source>Враховувати</source>
        <translation>Учитывать</translation>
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
        <source>Враховувати інтернів</source>
        <translation>Учитывать интернов</translation>
    </message>
    <message>
        <source>Враховувати вид працевлашт. без відпрацюван. роб. часу в зайнятих посадах</source>
        <translation>Учитывать вид трудоустр. без отработки раб. времени в занятых должностях</translation>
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
        <source>Відсутні дані для друку</source>
        <translation>Отсутствуют данные для печати</translation>
    </message>
    <message>
        <source>або більше</source>
        <translation>или больше</translation>
    </message>
    <message>
        <source>або менше</source>
        <translation>или меньше</translation>
    </message>
    <message>
        <source>Термін атестації по:</source>
        <translation>Срок аттестации по:</translation>
    </message>
    <message>
        <source>Звітний період: з</source>
        <translation>Отчётный период: с</translation>
    </message>
    <message>
        <source>По кількості лікарів</source>
        <translation>По количеству врачей</translation>
    </message>
    <message>
        <source>інших пенсіонерів (пільг., за інвалід. та інш.)</source>
        <translation>других пенсионеров (льгот., по инвалид. и др.)</translation>
    </message>
    <message>
        <source>Роз&apos;яснення звіту</source>
        <translation>Расшифровка отчёта</translation>
    </message>
    <message>
        <source>Роз&apos;яснення звіту (Ctrl+D)</source>
        <translation>Расшифровка отчёта (Ctrl+D)</translation>
    </message>
    <message>
        <source>Прізвище, ім&apos;я, по батькові</source>
        <translation>Фамилия, имя, отчество</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Вибрати посади</source>
        <translation>Выбрать должности</translation>
    </message>
    <message>
        <source>Вибрати спеціальності</source>
        <translation>Выбрать специальности</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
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
        <source>всі</source>
        <translation>все</translation>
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
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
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
</context>
<context>
    <name>vc::lists::TScopeReportForm</name>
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
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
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
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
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
    <name>vc::reports::TReportForm</name>
    <message>
        <source>Немає з&apos;єднання з базою даних.</source>
        <translation>Нет соединения с базой данных.</translation>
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
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
</context>
</TS>
