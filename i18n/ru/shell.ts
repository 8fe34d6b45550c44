<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>DataWords</name>
    <message>
        <source>жін.</source>
        <translation>жен.</translation>
    </message>
    <message>
        <source>чол.</source>
        <translation>муж.</translation>
    </message>
    <message>
        <source>присвоєна</source>
        <translation>присвоена</translation>
    </message>
    <message>
        <source>підтверджена</source>
        <translation>подтверждена</translation>
    </message>
    <message>
        <source>подовжена</source>
        <translation>продлена</translation>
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
        <source>чоловіча</source>
        <translation>мужской</translation>
    </message>
    <message>
        <source>жіноча</source>
        <translation>женский</translation>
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
        <source>місто</source>
        <translation>город</translation>
    </message>
    <message>
        <source>село</source>
        <translation>село</translation>
    </message>
    <message>
        <source>медична</source>
        <translation>медицинское</translation>
    </message>
    <message>
        <source>немедична</source>
        <translation>немедицинское</translation>
    </message>
    <message>
        <source>середня спеціальна</source>
        <translation>среднее специальное</translation>
    </message>
    <message>
        <source>вища</source>
        <translation>высшее</translation>
    </message>
    <message>
        <source>керівник</source>
        <translation>руководитель</translation>
    </message>
    <message>
        <source>науковий ступінь</source>
        <translation>учёная степень</translation>
    </message>
    <message>
        <source>вчене звання</source>
        <translation>учёное звание</translation>
    </message>
    <message>
        <source>звання в наукових організаціях</source>
        <translation>звание в научных организациях</translation>
    </message>
    <message>
        <source>базовий</source>
        <translation>базовый</translation>
    </message>
    <message>
        <source>удосконалення</source>
        <translation>усовершенствование</translation>
    </message>
    <message>
        <source>перша</source>
        <translation>первая</translation>
    </message>
    <message>
        <source>друга</source>
        <translation>вторая</translation>
    </message>
</context>
<context>
    <name>FilterCommands</name>
    <message>
        <source>Фiльтр (F12)</source>
        <translation>Фильтр (F12)</translation>
    </message>
    <message>
        <source>Скасувати фільтр (F9)</source>
        <translation>Отменить фильтр (F9)</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
</context>
<context>
    <name>LogOn</name>
    <message>
        <source>Невірний пароль або ім&apos;я користувача</source>
        <translation>Неверный пароль или имя пользователя</translation>
    </message>
    <message>
        <source>Помилка при вводі імені користувача або ролі</source>
        <translation>Ошибка при вводе имени пользователя или роли</translation>
    </message>
    <message>
        <source>Помилка при вводі імені, паролю або ролі користувача</source>
        <translation>Ошибка при вводе имени, пароля или роли пользователя</translation>
    </message>
    <message>
        <source>Не вдалося отримати доступ до бази, оскільки її використовує інший процес.<byte value="xd"/>
Напевно програма вже запущена.</source>
        <translation>Не удалось получить доступ к базе, поскольку её использует другой процесс.<byte value="xd"/>
Вероятно, программа уже запущена.</translation>
    </message>
    <message>
        <source>Не вдалося знайти файл з базою даних!</source>
        <translation>Не удалось найти файл с базой данных!</translation>
    </message>
    <message>
        <source>Помилка при спробі з`єднання з базою.</source>
        <translation>Ошибка при попытке соединения с базой.</translation>
    </message>
    <message>
        <source>Файл бази даних %1 пошкоджено (можливо, його скопійовано не повністю).<byte value="xd"/>
Зробіть копію файла і виконайте «Відновлення бази даних» або відновіть базу з резервної копії.</source>
        <translation>Файл базы данных %1 повреждён (возможно, он скопирован не полностью).<byte value="xd"/>
Сделайте копию файла и выполните «Восстановление базы данных» или восстановите базу из резервной копии.</translation>
    </message>
    <message>
        <source>Немає дозволу на запис у файл бази даних %1.<byte value="xd"/>
Файл або його папка доступні лише для читання: надайте права на запис і спробуйте ще раз.</source>
        <translation>Нет разрешения на запись в файл базы данных %1.<byte value="xd"/>
Файл или его папка доступны только для чтения: предоставьте права на запись и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Не вдалося прочитати або записати файл бази даних %1: %2</source>
        <translation>Не удалось прочитать или записать файл базы данных %1: %2</translation>
    </message>
    <message>
        <source>помилка введення-виведення</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Шифрування</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Розшифрування</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source> інформації заверешно</source>
        <translation> информации завершено</translation>
    </message>
    <message>
        <source>Якщо ви впевнені у вірності введених імені користувача та паролю але не вдається </source>
        <translation>Если вы уверены в правильности введённых имени пользователя и пароля, но не удаётся </translation>
    </message>
    <message>
        <source>виконати вхід до програми - можливо, ваша база пошкоджена.</source>
        <translation>выполнить вход в программу - возможно, ваша база повреждена.</translation>
    </message>
    <message>
        <source>Виконати процедуру аварійного відновлення?</source>
        <translation>Выполнить процедуру аварийного восстановления?</translation>
    </message>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Сервер Firebird не підтримує роботу з данною версією бази даних!</source>
        <translation>Сервер Firebird не поддерживает работу с данной версией базы данных!</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Область, район, населений пункт</source>
        <translation>Область, район, населённый пункт</translation>
    </message>
    <message>
        <source>Область, група, територія</source>
        <translation>Область, группа, территория</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Тип населеного пункту</source>
        <translation>Тип населённого пункта</translation>
    </message>
    <message>
        <source>Тип закладу, підрозділу</source>
        <translation>Тип учреждения, подразделения</translation>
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
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Тип підрозділу ф.&amp;20 т.1001</source>
        <translation>Тип подразделения ф.&amp;20 т.1001</translation>
    </message>
    <message>
        <source>Сфера управління</source>
        <translation>Сфера управления</translation>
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
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Родина</source>
        <translation>Семья</translation>
    </message>
    <message>
        <source>Родинний стан</source>
        <translation>Семейное положение</translation>
    </message>
    <message>
        <source>Члени родини</source>
        <translation>Члены семьи</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>Вид житла для незабезпечених</source>
        <translation>Вид жилья для необеспеченных</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Рівень освіти</source>
        <translation>Уровень образования</translation>
    </message>
    <message>
        <source>Вид документу про освіту</source>
        <translation>Вид документа об образовании</translation>
    </message>
    <message>
        <source>Навчальний заклад: інститут, училище та інш.</source>
        <translation>Учебное заведение: институт, училище и др.</translation>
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
        <source>Науковий ступінь, вчене звання</source>
        <translation>Учёная степень, учёное звание</translation>
    </message>
    <message>
        <source>Види наук</source>
        <translation>Виды наук</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Кваліфікація, атестація</source>
        <translation>Квалификация, аттестация</translation>
    </message>
    <message>
        <source>Місце підвищення кваліфікації</source>
        <translation>Место повышения квалификации</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Атестація. Орган</source>
        <translation>Аттестация. Орган</translation>
    </message>
    <message>
        <source>Вибірний орган, посада</source>
        <translation>Выборный орган, должность</translation>
    </message>
    <message>
        <source>Вибірний орган</source>
        <translation>Выборный орган</translation>
    </message>
    <message>
        <source>Вибірна посада</source>
        <translation>Выборная должность</translation>
    </message>
    <message>
        <source>Почесне звання, нагороди</source>
        <translation>Почётное звание, награды</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Територіальний центр комплектування</source>
        <translation>Территориальный центр комплектования</translation>
    </message>
    <message>
        <source>Група обліку</source>
        <translation>Группа учёта</translation>
    </message>
    <message>
        <source>Військовозобов&apos;язаний</source>
        <translation>Военнообязанный</translation>
    </message>
    <message>
        <source>Військове звання</source>
        <translation>Воинское звание</translation>
    </message>
    <message>
        <source>Придатність</source>
        <translation>Годность</translation>
    </message>
    <message>
        <source>Склад</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Розділ, пункт</source>
        <translation>Раздел, пункт</translation>
    </message>
    <message>
        <source>Трудова діяльність</source>
        <translation>Трудовая деятельность</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Причина відсутності працівника</source>
        <translation>Причина отсутствия работника</translation>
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
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>Святкові та неробочі дні</source>
        <translation>Праздничные и нерабочие дни</translation>
    </message>
    <message>
        <source>Посада керівника</source>
        <translation>Должность руководителя</translation>
    </message>
    <message>
        <source>Ліцензія. Орган</source>
        <translation>Лицензия. Орган</translation>
    </message>
    <message>
        <source>Акредитаційна комісія</source>
        <translation>Аккредитационная комиссия</translation>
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
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Графік роботи</source>
        <translation>График работы</translation>
    </message>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>Група наказів</source>
        <translation>Группа приказов</translation>
    </message>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Текст наказу</source>
        <translation>Текст приказа</translation>
    </message>
    <message>
        <source>Текст підстави в наказі</source>
        <translation>Текст основания в приказе</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку</source>
        <translation>Графа тарификационного списка</translation>
    </message>
    <message>
        <source>Тип оплати праці</source>
        <translation>Тип оплаты труда</translation>
    </message>
    <message>
        <source>Вид оплати праці</source>
        <translation>Вид оплаты труда</translation>
    </message>
    <message>
        <source>Мінімальна заробітна плата. Тарифний список</source>
        <translation>Минимальная заработная плата. Тарифный список</translation>
    </message>
    <message>
        <source>Оклад головного лікаря</source>
        <translation>Оклад главного врача</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Правова база</source>
        <translation>Правовая база</translation>
    </message>
    <message>
        <source>Видавник документу</source>
        <translation>Издатель документа</translation>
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
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Відомість замін штатного розпису</source>
        <translation>Ведомость замен штатного расписания</translation>
    </message>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Графік відпусток</source>
        <translation>График отпусков</translation>
    </message>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Універсальний звіт</source>
        <translation>Универсальный отчёт</translation>
    </message>
    <message>
        <source>Журнал обліку прийняття на роботу</source>
        <translation>Журнал учёта приёма на работу</translation>
    </message>
    <message>
        <source>Журнал обліку звільнення працівників</source>
        <translation>Журнал учёта увольнения работников</translation>
    </message>
    <message>
        <source>Кількість вакантних посад та зайнятих за суміс.</source>
        <translation>Количество вакантных должностей и занятых по совмест.</translation>
    </message>
    <message>
        <source>Укомплектованість</source>
        <translation>Укомплектованность</translation>
    </message>
    <message>
        <source>Кількість працюючих пенсіонерів</source>
        <translation>Количество работающих пенсионеров</translation>
    </message>
    <message>
        <source>Розподіл по віку</source>
        <translation>Распределение по возрасту</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>лікарі, провізори</source>
        <translation>врачи, провизоры</translation>
    </message>
    <message>
        <source>середні, фармацевти</source>
        <translation>средние, фармацевты</translation>
    </message>
    <message>
        <source>інші</source>
        <translation>другие</translation>
    </message>
    <message>
        <source>Діючі атестації</source>
        <translation>Действующие аттестации</translation>
    </message>
    <message>
        <source>Не атестовані</source>
        <translation>Не аттестованные</translation>
    </message>
    <message>
        <source>Підвищення кваліфікації</source>
        <translation>Повышение квалификации</translation>
    </message>
    <message>
        <source>Кількість працівників на неповних ставках</source>
        <translation>Количество работников на неполных ставках</translation>
    </message>
    <message>
        <source>Форми статистичної звітності МОЗ України</source>
        <translation>Формы статистической отчётности МЗ Украины</translation>
    </message>
    <message>
        <source>Форма 1&amp;7. Звіт про Веллумкер</source>
        <translation>Форма 1&amp;7. Отчёт о Веллумкер</translation>
    </message>
    <message>
        <source>Табл.&amp;1000. Веллумкер. Лікарі</source>
        <translation>Табл.&amp;1000. Веллумкер. Врачи</translation>
    </message>
    <message>
        <source>Табл.1&amp;001. Веллумкер. Середній медичний персонал</source>
        <translation>Табл.1&amp;001. Веллумкер. Средний медицинский персонал</translation>
    </message>
    <message>
        <source>Табл.100&amp;3. Веллумкер. Лікарі пенс.віку, сільська місцевість</source>
        <translation>Табл.100&amp;3. Веллумкер. Врачи пенс. возраста, сельская местность</translation>
    </message>
    <message>
        <source>Табл.100&amp;4. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість</source>
        <translation>Табл.100&amp;4. Веллумкер. Средний медицинский персонал пенс. возраста, сельская местность</translation>
    </message>
    <message>
        <source>Таблиця 1000. Штат працівників та кадри</source>
        <translation>Таблица 1000. Штат работников и кадры</translation>
    </message>
    <message>
        <source>Таблиця 1100. Дані щодо інтернів з розподілом за спеціальностями</source>
        <translation>Таблица 1100. Данные об интернах с распределением по специальностям</translation>
    </message>
    <message>
        <source>Таблиця &amp;2000. Дані щодо професіоналів з вищою немедичною освітою, які займають посади лікарів</source>
        <translation>Таблица &amp;2000. Данные о профессионалах с высшим немедицинским образованием, занимающих должности врачей</translation>
    </message>
    <message>
        <source>Таблиця 3000. Дані щодо лікарів-інтернів, які проходять інтернатуру за кошти фізичних</source>
        <translation>Таблица 3000. Данные о врачах-интернах, проходящих интернатуру за средства физических лиц</translation>
    </message>
    <message>
        <source>Таблиця 4000. Дані щодо лікарів, які отримують інші види післядипломної освіти, окрім інтернатури</source>
        <translation>Таблица 4000. Данные о врачах, получающих другие виды последипломного образования, кроме интернатуры</translation>
    </message>
    <message>
        <source>Таблиця &amp;5000. Розподіл за віком та статтю фактично працюючих</source>
        <translation>Таблица &amp;5000. Распределение по возрасту и полу фактически работающих</translation>
    </message>
    <message>
        <source>Форма &amp;20. Звіт лік-проф. закладу</source>
        <translation>Форма &amp;20. Отчёт леч.-проф. учреждения</translation>
    </message>
    <message>
        <source>Табл.1&amp;001. Заклад та  його підрозділи</source>
        <translation>Табл.1&amp;001. Учреждение и его подразделения</translation>
    </message>
    <message>
        <source>Табл.&amp;1100. Штати закладу на кінець звітного року</source>
        <translation>Табл.&amp;1100. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>Табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою</source>
        <translation>Табл.1101. Количество физических лиц специалистов с высшим немед. образованием</translation>
    </message>
    <message>
        <source>Табл.110&amp;3. Пункти охорони здоров&apos;я</source>
        <translation>Табл.110&amp;3. Пункты здравоохранения</translation>
    </message>
    <message>
        <source>Табл.110&amp;4. Штати відділень на госпрозрахунку та спецкоштах</source>
        <translation>Табл.110&amp;4. Штаты отделений на хозрасчёте и спецсредствах</translation>
    </message>
    <message>
        <source>Табл.1106. Діяльність пункту (від.) нев. мед. допомоги. Штати.</source>
        <translation>Табл.1106. Деятельность пункта (отд.) неотл. мед. помощи. Штаты.</translation>
    </message>
    <message>
        <source>Форма 22. Звіт станції шв. мед. доп.</source>
        <translation>Форма 22. Отчёт станции ск. мед. пом.</translation>
    </message>
    <message>
        <source>Розділ &amp;1. Кількість закладів швидкої медичної допомоги на кінець звітного року</source>
        <translation>Раздел &amp;1. Количество учреждений скорой медицинской помощи на конец отчётного года</translation>
    </message>
    <message>
        <source>Розділ &amp;2. Штати закладу на кінець звітного року</source>
        <translation>Раздел &amp;2. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>Розділ &amp;3. Кількість персоналу за стажем роботи та віком на кінець звітного року</source>
        <translation>Раздел &amp;3. Количество персонала по стажу работы и возрасту на конец отчётного года</translation>
    </message>
    <message>
        <source>Розділ &amp;4. Кваліфікація працівників на кінець звітного року</source>
        <translation>Раздел &amp;4. Квалификация работников на конец отчётного года</translation>
    </message>
    <message>
        <source>Форма 24. Звіт &amp;ФАПу</source>
        <translation>Форма 24. Отчёт &amp;ФАПа</translation>
    </message>
    <message>
        <source>Табл.2100. &amp;Штати.</source>
        <translation>Табл.2100. &amp;Штаты.</translation>
    </message>
    <message>
        <source>Форма 2&amp;5. Звіт будинку дитини</source>
        <translation>Форма 2&amp;5. Отчёт дома ребёнка</translation>
    </message>
    <message>
        <source>Табл.2100. &amp;Штати закладу.</source>
        <translation>Табл.2100. &amp;Штаты учреждения.</translation>
    </message>
    <message>
        <source>Форма 44. Звіт &amp;санаторію</source>
        <translation>Форма 44. Отчёт &amp;санатория</translation>
    </message>
    <message>
        <source>Табл.1001. &amp;Штати.</source>
        <translation>Табл.1001. &amp;Штаты.</translation>
    </message>
    <message>
        <source>Форма &amp;46. Звіт про штати СЕС</source>
        <translation>Форма &amp;46. Отчёт о штатах СЭС</translation>
    </message>
    <message>
        <source>ГУ ДСЕС. Табл.&amp;1. Штати закладу на кінець звітного року</source>
        <translation>ГУ ГСЭС. Табл.&amp;1. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>ГУ ДСЕС. Табл.&amp;2. Посади на кінець звітного року</source>
        <translation>ГУ ГСЭС. Табл.&amp;2. Должности на конец отчётного года</translation>
    </message>
    <message>
        <source>ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року</source>
        <translation>ЛЦ ГСЭС. Табл.1. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року</source>
        <translation>ЛЦ ГСЭС. Табл.2. Должности на конец отчётного года</translation>
    </message>
    <message>
        <source>Форма &amp;17. Отчёт о штатах и кадрах. Табл.1000. Штаты и кадры учреждения на конец отчетного года.</source>
        <translation>Форма &amp;17. Отчёт о штатах и кадрах. Табл.1000. Штаты и кадры учреждения на конец отчетного года.</translation>
    </message>
    <message>
        <source>Розширені форми на основі статистичної звітності МОЗ України</source>
        <translation>Расширенные формы на основе статистической отчётности МЗ Украины</translation>
    </message>
    <message>
        <source>Форма &amp;20. табл.1100. Штати закладу на кінець звітного року</source>
        <translation>Форма &amp;20. табл.1100. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>Форма 2&amp;0. табл.1101. Кількість фізичних осіб спеціалістів з вищою немед. освітою</source>
        <translation>Форма 2&amp;0. табл.1101. Количество физических лиц специалистов с высшим немед. образованием</translation>
    </message>
    <message>
        <source>Форма 20. табл.&amp;1104. Штати відділень на госпрозрахунку та спецкоштах</source>
        <translation>Форма 20. табл.&amp;1104. Штаты отделений на хозрасчёте и спецсредствах</translation>
    </message>
    <message>
        <source>Форма 1&amp;7. табл.1000. Веллумкер. Лікарі</source>
        <translation>Форма 1&amp;7. табл.1000. Веллумкер. Врачи</translation>
    </message>
    <message>
        <source>Форма 17. табл.1001. Веллумкер. Середній медичний персонал</source>
        <translation>Форма 17. табл.1001. Веллумкер. Средний медицинский персонал</translation>
    </message>
    <message>
        <source>Звіти за штатним розписом</source>
        <translation>Отчёты по штатному расписанию</translation>
    </message>
    <message>
        <source>Звіти з оплати праці</source>
        <translation>Отчёты по оплате труда</translation>
    </message>
    <message>
        <source>Звіт по стажу</source>
        <translation>Отчёт по стажу</translation>
    </message>
    <message>
        <source>Звіт з непрацездатності</source>
        <translation>Отчёт по нетрудоспособности</translation>
    </message>
    <message>
        <source>Звіти: оперативна інформація</source>
        <translation>Отчёты: оперативная информация</translation>
    </message>
    <message>
        <source>Списки з атестації: атестовані, неатестовані та ін.</source>
        <translation>Списки по аттестации: аттестованные, неаттестованные и др.</translation>
    </message>
    <message>
        <source>Списки з кваліфікації</source>
        <translation>Списки по квалификации</translation>
    </message>
    <message>
        <source>Списки по віку: пенсійний, предпенсійний та інш.</source>
        <translation>Списки по возрасту: пенсионный, предпенсионный и др.</translation>
    </message>
    <message>
        <source>Дні народження за період</source>
        <translation>Дни рождения за период</translation>
    </message>
    <message>
        <source>Списки дітей</source>
        <translation>Списки детей</translation>
    </message>
    <message>
        <source>Тимчасово відсутні у яких закінч. відпустка</source>
        <translation>Временно отсутствующие, у которых законч. отпуск</translation>
    </message>
    <message>
        <source>Тимчасово працюючі у яких закінч. термін</source>
        <translation>Временно работающие, у которых законч. срок</translation>
    </message>
    <message>
        <source>Нові картки, зміни в даних (нові посади тощо)</source>
        <translation>Новые карточки, изменения в данных (новые должности и т. п.)</translation>
    </message>
    <message>
        <source>Довідка про склад військовозобов&apos;язаних</source>
        <translation>Справка о составе военнообязанных</translation>
    </message>
    <message>
        <source>Звіт про формування бази даних</source>
        <translation>Отчёт о формировании базы данных</translation>
    </message>
    <message>
        <source>Звіти по військовозобов&apos;язаним</source>
        <translation>Отчёты по военнообязанным</translation>
    </message>
    <message>
        <source>Форма &amp;6-Б. Про чисельність працюючих та військовозобов&apos;язаних</source>
        <translation>Форма &amp;6-Б. О численности работающих и военнообязанных</translation>
    </message>
    <message>
        <source>Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників</source>
        <translation>Таблица по отдельным врачебным и военно-учётным специальностям сотрудников</translation>
    </message>
    <message>
        <source>Списки персонального військового обліку</source>
        <translation>Списки персонального воинского учёта</translation>
    </message>
    <message>
        <source>Відомість оперативного обліку військовозобов&apos;язаних</source>
        <translation>Ведомость оперативного учёта военнообязанных</translation>
    </message>
    <message>
        <source>Форма П-&amp;5. Табель обліку викорис. робочого. часу</source>
        <translation>Форма П-&amp;5. Табель учёта использ. рабочего времени</translation>
    </message>
    <message>
        <source>Заплановані відпустки</source>
        <translation>Запланированные отпуска</translation>
    </message>
    <message>
        <source>За працівниками</source>
        <translation>По работникам</translation>
    </message>
    <message>
        <source>За типом мед. персоналу</source>
        <translation>По типу мед. персонала</translation>
    </message>
    <message>
        <source>Телефонний довідник</source>
        <translation>Телефонный справочник</translation>
    </message>
    <message>
        <source>Застарілі форми</source>
        <translation>Устаревшие формы</translation>
    </message>
    <message>
        <source>Форма &amp;6-ПВ</source>
        <translation>Форма &amp;6-ПВ</translation>
    </message>
    <message>
        <source>Форма &amp;5-ПН. Звіт про прийнятих працівників</source>
        <translation>Форма &amp;5-ПН. Отчёт о принятых работниках</translation>
    </message>
    <message>
        <source>Форма 6-Б. Про чисельність працюючих та військовозобов&apos;язаних</source>
        <translation>Форма 6-Б. О численности работающих и военнообязанных</translation>
    </message>
    <message>
        <source>Форма &amp;40. Табл.7. Кількість лікарів, які підвищили кваліфікацію</source>
        <translation>Форма &amp;40. Табл.7. Количество врачей, повысивших квалификацию</translation>
    </message>
    <message>
        <source>Форма 4&amp;0. Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію</source>
        <translation>Форма 4&amp;0. Табл.7а. Количество средних медицинских работников, повысивших квалификацию</translation>
    </message>
    <message>
        <source>Форма 40. Табл.&amp;8. Атестація лікарів-спеціалістів</source>
        <translation>Форма 40. Табл.&amp;8. Аттестация врачей-специалистов</translation>
    </message>
    <message>
        <source>Форма 40. Табл.8а. Атестація середніх медичних працівників</source>
        <translation>Форма 40. Табл.8а. Аттестация средних медицинских работников</translation>
    </message>
    <message>
        <source>Форма 40. Табл.&amp;7. Кількість лікарів, які підвищили кваліфікацію (2013р.)</source>
        <translation>Форма 40. Табл.&amp;7. Количество врачей, повысивших квалификацию (2013г.)</translation>
    </message>
    <message>
        <source>Форма 40. Табл.7а. Кількість середніх мед. працівників, які підвищили квал. (&amp;2013р.)</source>
        <translation>Форма 40. Табл.7а. Количество средних мед. работников, повысивших квал. (&amp;2013г.)</translation>
    </message>
    <message>
        <source>Форма 40. Табл.8. Атестація лікарів-спеціалістів (20&amp;13р.)</source>
        <translation>Форма 40. Табл.8. Аттестация врачей-специалистов (20&amp;13г.)</translation>
    </message>
    <message>
        <source>Форма 40. Табл.8а. Атестація середніх медичних працівників (201&amp;3р.)</source>
        <translation>Форма 40. Табл.8а. Аттестация средних медицинских работников (201&amp;3г.)</translation>
    </message>
    <message>
        <source>Форма 46. Табл.1. Штати закладу на кінець звітного року (застарілий варіант, до 2013р.)</source>
        <translation>Форма 46. Табл.1. Штаты учреждения на конец отчётного года (устаревший вариант, до 2013г.)</translation>
    </message>
    <message>
        <source>Форма 46. Табл.2. Посади на кінець звітного року (застарілий варіант, до 2013р.)</source>
        <translation>Форма 46. Табл.2. Должности на конец отчётного года (устаревший вариант, до 2013г.)</translation>
    </message>
    <message>
        <source>Штатний розпис до НСЗУ</source>
        <translation>Штатное расписание для НСЗУ</translation>
    </message>
    <message>
        <source>Звіт про зайнятість і працевлаштування осіб з інвалідністю</source>
        <translation>Отчёт о занятости и трудоустройстве лиц с инвалидностью</translation>
    </message>
    <message>
        <source>Невикористані відпустки</source>
        <translation>Неиспользованные отпуска</translation>
    </message>
    <message>
        <source>Відомості про відповідність освітнім та кваліфікаційним вимогам</source>
        <translation>Сведения о соответствии образовательным и квалификационным требованиям</translation>
    </message>
    <message>
        <source>Відповідність вимогам лікарів</source>
        <translation>Соответствие требованиям врачей</translation>
    </message>
    <message>
        <source>Відповідність вимогам молодших спеціалістів</source>
        <translation>Соответствие требованиям младших специалистов</translation>
    </message>
    <message>
        <source>Перелік працівників на кінець року</source>
        <translation>Перечень работников на конец года</translation>
    </message>
    <message>
        <source>Налаштування програми</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Експорт інформації</source>
        <translation>Экспорт информации</translation>
    </message>
    <message>
        <source>Імпорт інформації</source>
        <translation>Импорт информации</translation>
    </message>
    <message>
        <source>Експорт реєстру по шаблону</source>
        <translation>Экспорт реестра по шаблону</translation>
    </message>
    <message>
        <source>Експорт інформації про працівників</source>
        <translation>Экспорт информации о работниках</translation>
    </message>
    <message>
        <source>Резервування бази даних</source>
        <translation>Резервирование базы данных</translation>
    </message>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Восстановление базы данных</translation>
    </message>
    <message>
        <source>Відкрити папку з останнім архівом бази</source>
        <translation>Открыть папку с последним архивом базы</translation>
    </message>
    <message>
        <source>Аварійне відновлення бази даних</source>
        <translation>Аварийное восстановление базы данных</translation>
    </message>
    <message>
        <source>Корегування бази</source>
        <translation>Корректировка базы</translation>
    </message>
    <message>
        <source>Повідомлення</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Пошук карток з однаковими ідент. кодами</source>
        <translation>Поиск карточек с одинаковыми идент. кодами</translation>
    </message>
    <message>
        <source>Перевірка телефонних номерів</source>
        <translation>Проверка телефонных номеров</translation>
    </message>
    <message>
        <source>Подовження атестації</source>
        <translation>Продление аттестации</translation>
    </message>
    <message>
        <source>Розрахунок по оплаті праці</source>
        <translation>Расчёт по оплате труда</translation>
    </message>
    <message>
        <source>Перекодування та корегування довідників</source>
        <translation>Перекодировка и корректировка справочников</translation>
    </message>
    <message>
        <source>Приведення довідників до еталонних</source>
        <translation>Приведение справочников к эталонным</translation>
    </message>
    <message>
        <source>Перекодування текстових назв мед. навч. закладів</source>
        <translation>Перекодировка текстовых названий мед. уч. заведений</translation>
    </message>
    <message>
        <source>Перекодування довідника населених пунктів</source>
        <translation>Перекодировка справочника населённых пунктов</translation>
    </message>
    <message>
        <source>Очистка бази</source>
        <translation>Очистка базы</translation>
    </message>
    <message>
        <source>Копіювання: ЛПЗ -&gt; Підрозділ</source>
        <translation>Копирование: ЛПУ -&gt; Подразделение</translation>
    </message>
    <message>
        <source>Копіювання: Підрозділ -&gt; ЛПЗ</source>
        <translation>Копирование: Подразделение -&gt; ЛПУ</translation>
    </message>
    <message>
        <source>Розподіл інтернів</source>
        <translation>Распределение интернов</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Права користувачів</source>
        <translation>Права пользователей</translation>
    </message>
    <message>
        <source>Поновлення програмного комплексу</source>
        <translation>Обновление программного комплекса</translation>
    </message>
    <message>
        <source>Системний лог</source>
        <translation>Системный журнал</translation>
    </message>
    <message>
        <source>Імпорт лікарняних листів</source>
        <translation>Импорт больничных листов</translation>
    </message>
    <message>
        <source>Експорт працівників у &amp;MASTER</source>
        <translation>Экспорт работников в &amp;MASTER</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Зміни в програмі</source>
        <translation>Изменения в программе</translation>
    </message>
    <message>
        <source>Посібник інсталяції та оновлення</source>
        <translation>Руководство по установке и обновлению</translation>
    </message>
    <message>
        <source>Посібник інсталяції мережевої версії</source>
        <translation>Руководство по установке сетевой версии</translation>
    </message>
    <message>
        <source>Посібник користувача (повний)</source>
        <translation>Руководство пользователя (полное)</translation>
    </message>
    <message>
        <source>Посібник найбільш поширених запитань користувачів</source>
        <translation>Руководство по наиболее частым вопросам пользователей</translation>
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
        <source>Звіти</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Назва звіту</source>
        <translation>Название отчёта</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Назва таблиць</source>
        <translation>Название таблиц</translation>
    </message>
    <message>
        <source>Назва полів</source>
        <translation>Название полей</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Реєстр</source>
        <translation>Реестр</translation>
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
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Форма П-&amp;5. Табель обліку викорис. роб. часу</source>
        <translation>Форма П-&amp;5. Табель учёта использ. раб. времени</translation>
    </message>
    <message>
        <source>Посібник: Графік роботи та форма П-&amp;5</source>
        <translation>Руководство: График работы и форма П-&amp;5</translation>
    </message>
    <message>
        <source>Студенти</source>
        <translation>Студенты</translation>
    </message>
    <message>
        <source>Тарифна сітка</source>
        <translation>Тарифная сетка</translation>
    </message>
    <message>
        <source>Табл.1105. Кількість посад лікарів у госпроз. нарко. кабінетах</source>
        <translation>Табл.1105. Количество должностей врачей в хозрасч. нарко. кабинетах</translation>
    </message>
    <message>
        <source>Відомість про відповідність освітнім та кваліфікаційним вимогам</source>
        <translation>Ведомость о соответствии образовательным и квалификационным требованиям</translation>
    </message>
    <message>
        <source>Посібник з формування звітів</source>
        <translation>Руководство по формированию отчётов</translation>
    </message>
    <message>
        <source>Посібник: Ведення стажів - Трудова книжка</source>
        <translation>Руководство: Ведение стажей - Трудовая книжка</translation>
    </message>
    <message>
        <source>Посібник: Особові документи</source>
        <translation>Руководство: Личные документы</translation>
    </message>
    <message>
        <source>Посібник: Реєстр наказів</source>
        <translation>Руководство: Реестр приказов</translation>
    </message>
    <message>
        <source>Посібник: Оплата праці. Тарифікація</source>
        <translation>Руководство: Оплата труда. Тарификация</translation>
    </message>
    <message>
        <source>Видалення сміття</source>
        <translation>Удаление мусора</translation>
    </message>
    <message>
        <source>Звіт за налаштуванням у базі даних (таблиця «Налаштування звітів»); нова база налаштувань не містить, їх переносять архівом обміну з бази, де звіт налаштовано</source>
        <translation>Отчёт по настройке в базе данных (таблица «Налаштування звітів»); новая база настроек не содержит, их переносят архивом обмена из базы, где отчёт настроен</translation>
    </message>
</context>
<context>
    <name>PrgTuning</name>
    <message>
        <source>Зміни набудуть чинності лише після перезапуску програми</source>
        <translation>Изменения вступят в силу только после перезапуска программы</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Веллумкер</source>
        <translation>Веллумкер</translation>
    </message>
    <message>
        <source>Помилка оновлення бази даних</source>
        <translation>Ошибка обновления базы данных</translation>
    </message>
    <message>
        <source>Шлях доступу до бази не повинен містити літери &quot;я&quot;!<byte value="xd"/>
</source>
        <translation>Путь доступа к базе не должен содержать буквы &quot;я&quot;!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Один або декілька файлів мають атрибут &quot;тільки для читання&quot; або відсутні</source>
        <translation>Один или несколько файлов имеют атрибут &quot;только для чтения&quot; или отсутствуют</translation>
    </message>
    <message>
        <source>Не вдалося знайти файл з базою даних!</source>
        <translation>Не удалось найти файл с базой данных!</translation>
    </message>
    <message>
        <source>Немає доступу до бази!<byte value="xd"/>
Файл має атрибут &quot;тільки для читання&quot;</source>
        <translation>Нет доступа к базе!<byte value="xd"/>
Файл имеет атрибут &quot;только для чтения&quot;</translation>
    </message>
    <message>
        <source>Значення окладів тарифної сітки не відповідають мінімальній зарплаті на</source>
        <translation>Значения окладов тарифной сетки не соответствуют минимальной зарплате на</translation>
    </message>
    <message>
        <source>Провести перерахунок окладів тарифної сітки?</source>
        <translation>Провести перерасчёт окладов тарифной сетки?</translation>
    </message>
    <message>
        <source>Перерахунок завершено</source>
        <translation>Перерасчёт завершён</translation>
    </message>
    <message>
        <source>Необхідно виконати експорт інформації про працівників.<byte value="xd"/>
Провести експорт?</source>
        <translation>Необходимо выполнить экспорт информации о работниках.<byte value="xd"/>
Провести экспорт?</translation>
    </message>
</context>
<context>
    <name>TCommandDispatcher</name>
    <message>
        <source>Відсутні права!</source>
        <translation>Отсутствуют права!</translation>
    </message>
</context>
<context>
    <name>TExceptionHandler</name>
    <message>
        <source>Ви заповнили не всі необхідні поля</source>
        <translation>Вы заполнили не все необходимые поля</translation>
    </message>
    <message>
        <source>Невірне значення</source>
        <translation>Неверное значение</translation>
    </message>
    <message>
        <source>Невірне значення в полі при створенні/редагуванні даних,
або спроба вилучення запису задіяного в інших таблицах, або з підпорядкованими даними.</source>
        <translation>Неверное значение в поле при создании/редактировании данных,
или попытка удаления записи, задействованной в других таблицах, или с подчинёнными данными.</translation>
    </message>
    <message>
        <source>Поле повинно мати унікальне значення</source>
        <translation>Поле должно иметь уникальное значение</translation>
    </message>
    <message>
        <source>Файл бази даних пошкоджено. Закрийте програму, зробіть копію файла бази даних і виконайте «Відновлення бази даних».</source>
        <translation>Файл базы данных повреждён. Закройте программу, сделайте копию файла базы данных и выполните «Восстановление базы данных».</translation>
    </message>
    <message>
        <source>Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше.</source>
        <translation>Запись сейчас изменяет другой пользователь. Изменения не сохранены: попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>Текст довший, ніж дозволяє поле. Зміни не збережено.</source>
        <translation>Текст длиннее, чем позволяет поле. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>База даних відкрита лише для читання: зміни не збережено. Перевірте права на файл бази даних.</source>
        <translation>База данных открыта только для чтения: изменения не сохранены. Проверьте права на файл базы данных.</translation>
    </message>
    <message>
        <source>При виконанні програми</source>
        <translation>При выполнении программы</translation>
    </message>
    <message>
        <source>виникла помилка</source>
        <translation>возникла ошибка</translation>
    </message>
    <message>
        <source>з повідомленням</source>
        <translation>с сообщением</translation>
    </message>
    <message>
        <source>Невідома помилка</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Текст довший, ніж дозволяє поле (не більше %1 символів). Зміни не збережено.</source>
        <translation>Текст длиннее, чем позволяет поле (не более %1 символов). Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Сервер бази даних повідомив про помилку, і дію не виконано. Текст помилки сервера — у подробицях; покажіть його адміністратору.</source>
        <translation>Сервер базы данных сообщил об ошибке, и действие не выполнено. Текст ошибки сервера — в подробностях; покажите его администратору.</translation>
    </message>
    <message>
        <source>Текст запиту містить помилку, і база даних не може його виконати (наприклад, у ньому кілька інструкцій через «;», а виконується лише одна). Виправте текст запиту.</source>
        <translation>Текст запроса содержит ошибку, и база данных не может его выполнить (например, в нём несколько инструкций через «;», а выполняется только одна). Исправьте текст запроса.</translation>
    </message>
</context>
<context>
    <name>TFormSelectView</name>
    <message>
        <source>основні працівники</source>
        <translation>основные работники</translation>
    </message>
    <message>
        <source>зовнішні сумісники</source>
        <translation>внешние совместители</translation>
    </message>
    <message>
        <source>тимчасово відсутні (декретна відпустка, тощо)</source>
        <translation>временно отсутствующие (декретный отпуск и т. п.)</translation>
    </message>
    <message>
        <source>тимчасово відсутні зовнішні сумісники</source>
        <translation>временно отсутствующие внешние совместители</translation>
    </message>
    <message>
        <source>працюючі декретниці</source>
        <translation>работающие декретницы</translation>
    </message>
    <message>
        <source>кандидати</source>
        <translation>кандидаты</translation>
    </message>
    <message>
        <source>звільнені</source>
        <translation>уволенные</translation>
    </message>
    <message>
        <source>лікарі</source>
        <translation>врачи</translation>
    </message>
    <message>
        <source>показувати лікарів</source>
        <translation>показывать врачей</translation>
    </message>
    <message>
        <source>середній медперсонал</source>
        <translation>средний медперсонал</translation>
    </message>
    <message>
        <source>показувати середній медперсонал</source>
        <translation>показывать средний медперсонал</translation>
    </message>
    <message>
        <source>молодший медперсонал</source>
        <translation>младший медперсонал</translation>
    </message>
    <message>
        <source>показувати молодший медперсонал</source>
        <translation>показывать младший медперсонал</translation>
    </message>
    <message>
        <source>фармацевти</source>
        <translation>фармацевты</translation>
    </message>
    <message>
        <source>показувати провізорів</source>
        <translation>показывать провизоров</translation>
    </message>
    <message>
        <source>фармацевти (середня освіта)</source>
        <translation>фармацевты (среднее образование)</translation>
    </message>
    <message>
        <source>показувати фармацевтів</source>
        <translation>показывать фармацевтов</translation>
    </message>
    <message>
        <source>інші</source>
        <translation>другие</translation>
    </message>
    <message>
        <source>показувати інший персонал</source>
        <translation>показывать другой персонал</translation>
    </message>
    <message>
        <source>всі кадри</source>
        <translation>все кадры</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>тимч. відсутні працівники</source>
        <translation>врем. отсутствующие работники</translation>
    </message>
    <message>
        <source>тимчасово відсутні без ставки</source>
        <translation>временно отсутствующие без ставки</translation>
    </message>
    <message>
        <source>звільнені працівники</source>
        <translation>уволенные работники</translation>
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
        <source>Вид житла для незабезпечених</source>
        <translation>Вид жилья для необеспеченных</translation>
    </message>
    <message>
        <source>Житло</source>
        <translation>Жильё</translation>
    </message>
    <message>
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>Видавник документу</source>
        <translation>Издатель документа</translation>
    </message>
</context>
<context>
    <name>vc::TAboutProg</name>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Версія %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Конфіденційність персональних даних<byte value="xd"/>
забезпечується Модулем шифрування<byte value="xd"/>
даних для СУБД Firebird виробництва<byte value="xd"/>
компанії Сайфер.<byte value="xd"/>
Модуль шифрування побудований на основі бібліотек криптографічних примітивів Шифр+, що володіє чинним позитивним експертним висновком Держспецзв&apos;язку України.</source>
        <translation>Конфиденциальность персональных данных<byte value="xd"/>
обеспечивается Модулем шифрования<byte value="xd"/>
данных для СУБД Firebird производства<byte value="xd"/>
компании Сайфер.<byte value="xd"/>
Модуль шифрования построен на основе библиотек криптографических примитивов Шифр+, имеющих действующее положительное экспертное заключение Госспецсвязи Украины.</translation>
    </message>
</context>
<context>
    <name>vc::TAlterForm</name>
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
        <source>Знахідний</source>
        <translation>Винительный</translation>
    </message>
    <message>
        <source>Орудний</source>
        <translation>Творительный</translation>
    </message>
    <message>
        <source>Місцевий</source>
        <translation>Предложный</translation>
    </message>
    <message>
        <source>Кличний</source>
        <translation>Звательный</translation>
    </message>
    <message>
        <source>Відмінювання слів</source>
        <translation>Склонение слов</translation>
    </message>
    <message>
        <source>Відмінок</source>
        <translation>Падеж</translation>
    </message>
    <message>
        <source>Написання слова</source>
        <translation>Написание слова</translation>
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
    <name>vc::TCheck_DateEdit</name>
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
    <name>vc::TCheck_RxSpinEdit</name>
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
    <name>vc::TConfigDBForm</name>
    <message>
        <source>База даних</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Папка програми</source>
        <translation>Папка программы</translation>
    </message>
    <message>
        <source>БД формату Firebird, Interbase (*.fdb, *.gdb)</source>
        <translation>БД формата Firebird, Interbase (*.fdb, *.gdb)</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ім&apos;я файлу (повне)</source>
        <translation>Имя файла (полное)</translation>
    </message>
</context>
<context>
    <name>vc::TDateEdit</name>
    <message>
        <source>Вибір дати</source>
        <translation>Выбор даты</translation>
    </message>
    <message>
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
    </message>
</context>
<context>
    <name>vc::TDialogButtons</name>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
</context>
<context>
    <name>vc::TFHelp</name>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Не показувати це вікно автоматично наступного разу</source>
        <translation>Не показывать это окно автоматически в следующий раз</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>vc::TFMain</name>
    <message>
        <source>При мережевому з&apos;єднанні корегування дозволено лише користувачу SYSDBA</source>
        <translation>При сетевом соединении корректировка разрешена только пользователю SYSDBA</translation>
    </message>
    <message>
        <source>Зараз відбудеться корегування бази. <byte value="xd"/>
Для правильного виконання корегування <byte value="xd"/>
дочекайтесь повного завершення операції і не виконуйте <byte value="xd"/>
інших операцій на комп&apos;ютері під час корегування, <byte value="xd"/>
в протилежному випадку вміст бази може бути загублено або пошкоджено. <byte value="xd"/>
Продовжити?</source>
        <translation>Сейчас будет выполнена корректировка базы. <byte value="xd"/>
Для правильного выполнения корректировки <byte value="xd"/>
дождитесь полного завершения операции и не выполняйте <byte value="xd"/>
других операций на компьютере во время корректировки, <byte value="xd"/>
в противном случае содержимое базы может быть утеряно или повреждено. <byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Нову версію програми не знайдено</source>
        <translation>Новая версия программы не найдена</translation>
    </message>
</context>
<context>
    <name>vc::TFUpdateProgress</name>
    <message>
        <source>Оновлення бази даних</source>
        <translation>Обновление базы данных</translation>
    </message>
</context>
<context>
    <name>vc::TFormHelp</name>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::TFormHelpPage</name>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
</context>
<context>
    <name>vc::TFormSelectViewBase</name>
    <message>
        <source>показувати всіх</source>
        <translation>показывать всех</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::TFormSelectViewMedPrac</name>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
</context>
<context>
    <name>vc::TFormSelectViewStatus</name>
    <message>
        <source>Статус працівників</source>
        <translation>Статус работников</translation>
    </message>
    <message>
        <source>внутрішні сумісники</source>
        <translation>внутренние совместители</translation>
    </message>
</context>
<context>
    <name>vc::TListCommands</name>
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
</context>
<context>
    <name>vc::TLogOn</name>
    <message>
        <source>Вхід до системи</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Розташування файлу бази даних</source>
        <translation>Расположение файла базы данных</translation>
    </message>
    <message>
        <source>Вхід</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::TLookupEdit</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>vc::TPrgTuning</name>
    <message>
        <source>Вмикати й вимикати системний лог і змінювати найбільшу кількість його записів може лише адміністратор (SYSDBA або роль POWERADMIN)</source>
        <translation>Включать и выключать системный лог и изменять наибольшее количество его записей может только администратор (SYSDBA или роль POWERADMIN)</translation>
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
        <source>Активізація реєстру кадрів при старті програми</source>
        <translation>Активизация реестра кадров при старте программы</translation>
    </message>
    <message>
        <source>Додавати &quot;м.&quot;, &quot;с.&quot; в назву населеного пункту</source>
        <translation>Добавлять &quot;г.&quot;, &quot;с.&quot; в название населённого пункта</translation>
    </message>
    <message>
        <source>Розраховувати &quot;Термін до&quot; в закладці &quot;атестація&quot; під час перевірки</source>
        <translation>Рассчитывать &quot;Срок до&quot; во вкладке &quot;аттестация&quot; во время проверки</translation>
    </message>
    <message>
        <source>Перевіряти відповідність ідентифікаційного коду даті народження</source>
        <translation>Проверять соответствие идентификационного кода дате рождения</translation>
    </message>
    <message>
        <source>Фільтр у штатному розписі по вільним ставкам при вході з посад</source>
        <translation>Фильтр в штатном расписании по свободным ставкам при входе из должностей</translation>
    </message>
    <message>
        <source>Фільтр у штатному розписі по типу мед.персон. при вході з посад</source>
        <translation>Фильтр в штатном расписании по типу мед.персон. при входе из должностей</translation>
    </message>
    <message>
        <source>Зняти обмеження при наданні сумісництва</source>
        <translation>Снять ограничения при предоставлении совместительства</translation>
    </message>
    <message>
        <source>Надання відпустки за окремими посадами</source>
        <translation>Предоставление отпуска по отдельным должностям</translation>
    </message>
    <message>
        <source>Друкувати назви рівнів групування (обл., група, тер., заклад)</source>
        <translation>Печатать названия уровней группировки (обл., группа, тер., учреждение)</translation>
    </message>
    <message>
        <source>Форма 20 т. 1100: розрахунок 47, 48 і 93 рядків по інструкції</source>
        <translation>Форма 20 т. 1100: расчёт 47, 48 и 93 строк по инструкции</translation>
    </message>
    <message>
        <source>Враховувати ручну настройку при формуванні 17-их форм</source>
        <translation>Учитывать ручную настройку при формировании 17-х форм</translation>
    </message>
    <message>
        <source>Враховувати кваліфікацію по диплому при розрахунку форми 17 т.1001</source>
        <translation>Учитывать квалификацию по диплому при расчёте формы 17 т.1001</translation>
    </message>
    <message>
        <source>При розрахунку атестації та кваліфікації для середніх
мед.працівників враховувати спеціальність основної посади </source>
        <translation>При расчёте аттестации и квалификации для средних
мед.работников учитывать специальность основной должности </translation>
    </message>
    <message>
        <source>Порядок сортування реєстру</source>
        <translation>Порядок сортировки реестра</translation>
    </message>
    <message>
        <source>Проводити перевірку кількості ставок</source>
        <translation>Проводить проверку количества ставок</translation>
    </message>
    <message>
        <source>Стиль меню</source>
        <translation>Стиль меню</translation>
    </message>
    <message>
        <source>Підписи на кнопках на панелі інструментів</source>
        <translation>Подписи на кнопках на панели инструментов</translation>
    </message>
    <message>
        <source>Нові підписи на кнопках на панелі інструментів</source>
        <translation>Новые подписи на кнопках на панели инструментов</translation>
    </message>
    <message>
        <source>Черезрядкове розфарбування таблиць</source>
        <translation>Чередующаяся раскраска строк таблиц</translation>
    </message>
    <message>
        <source>Проводити корегування бази перед еталонуванням довідників</source>
        <translation>Проводить корректировку базы перед эталонированием справочников</translation>
    </message>
    <message>
        <source>Проводити корегування бази після оновлення</source>
        <translation>Проводить корректировку базы после обновления</translation>
    </message>
    <message>
        <source>Запит приведення до еталонних довідників після оновлення</source>
        <translation>Запрос приведения к эталонным справочникам после обновления</translation>
    </message>
    <message>
        <source>Проводити корегування бази даних після імпорту</source>
        <translation>Проводить корректировку базы данных после импорта</translation>
    </message>
    <message>
        <source>Дозволити редагування записів внесених наказом</source>
        <translation>Разрешить редактирование записей, внесённых приказом</translation>
    </message>
    <message>
        <source>Показувати при старті програми порушення в структурі бази даних</source>
        <translation>Показывать при старте программы нарушения в структуре базы данных</translation>
    </message>
    <message>
        <source>Перевіряти телефонний номер при заповненні карток та мед.закладів</source>
        <translation>Проверять телефонный номер при заполнении карточек и мед.учреждений</translation>
    </message>
    <message>
        <source>При старті програми відображати повідомлення</source>
        <translation>При старте программы отображать сообщения</translation>
    </message>
    <message>
        <source>Склад сім&apos;ї</source>
        <translation>Состав семьи</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Відсутність</source>
        <translation>Отсутствие</translation>
    </message>
    <message>
        <source>Головний спеціаліст</source>
        <translation>Главный специалист</translation>
    </message>
    <message>
        <source>Держслужба</source>
        <translation>Госслужба</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Ліцензія</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Нагороди, відзнаки</source>
        <translation>Награды, отличия</translation>
    </message>
    <message>
        <source>Науковий ступінь, вчене звання</source>
        <translation>Учёная степень, учёное звание</translation>
    </message>
    <message>
        <source>Вибірні органи</source>
        <translation>Выборные органы</translation>
    </message>
    <message>
        <source>Іноземні мови</source>
        <translation>Иностранные языки</translation>
    </message>
    <message>
        <source>Зміна прізвища</source>
        <translation>Смена фамилии</translation>
    </message>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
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
        <source>Налаштування програми</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Значення за замовчуванням</source>
        <translation>Значения по умолчанию</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
        <source>за кодом закладу</source>
        <translation>по коду учреждения</translation>
    </message>
    <message>
        <source>за кодом &quot;типу закладу (повний)&quot;</source>
        <translation>по коду &quot;типа учреждения (полный)&quot;</translation>
    </message>
    <message>
        <source>за повною назвою закладу</source>
        <translation>по полному названию учреждения</translation>
    </message>
    <message>
        <source>класичний</source>
        <translation>классический</translation>
    </message>
    <message>
        <source>При зміненні цього параметру, необхідно зробити перевірку реєстру кадрів.</source>
        <translation>При изменении этого параметра необходимо выполнить проверку реестра кадров.</translation>
    </message>
    <message>
        <source>Загальні</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Мова інтерфейсу</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Системна дата</source>
        <translation>Системная дата</translation>
    </message>
    <message>
        <source>Офісний пакет для друку звітів</source>
        <translation>Офисный пакет для печати отчётов</translation>
    </message>
    <message>
        <source>Папка розміщ. нормат. бази</source>
        <translation>Папка размещ. нормат. базы</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Шлях доступу до нормативної бази</source>
        <translation>Путь доступа к нормативной базе</translation>
    </message>
    <message>
        <source>Період. корегування БД (днів)</source>
        <translation>Период. корректировки БД (дней)</translation>
    </message>
    <message>
        <source>Останнє корегування</source>
        <translation>Последняя корректировка</translation>
    </message>
    <message>
        <source>Версія бази даних</source>
        <translation>Версия базы данных</translation>
    </message>
    <message>
        <source>Організація власник СУБД</source>
        <translation>Организация-владелец СУБД</translation>
    </message>
    <message>
        <source>П.І.Б. відповідальної особи</source>
        <translation>Ф.И.О. ответственного лица</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Увімкнути режим віддаленого підрозділу</source>
        <translation>Включить режим удалённого подразделения</translation>
    </message>
    <message>
        <source>Номер робочого місця</source>
        <translation>Номер рабочего места</translation>
    </message>
    <message>
        <source>Код обл., установи (префікс)</source>
        <translation>Код обл., учреждения (префикс)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Папка розміщення резервних копій та файлів оновлення</source>
        <translation>Папка размещения резервных копий и файлов обновления</translation>
    </message>
    <message>
        <source>Папка для резервних копій</source>
        <translation>Папка для резервных копий</translation>
    </message>
    <message>
        <source>Папка розміщення файлів експорту</source>
        <translation>Папка размещения файлов экспорта</translation>
    </message>
    <message>
        <source>Папка для файлів експорту</source>
        <translation>Папка для файлов экспорта</translation>
    </message>
    <message>
        <source>Використовувати пароль при створенні архіву</source>
        <translation>Использовать пароль при создании архива</translation>
    </message>
    <message>
        <source>Дозволити введення та редагування в довідниках:</source>
        <translation>Разрешить ввод и редактирование в справочниках:</translation>
    </message>
    <message>
        <source>Записів з системними кодами (менше 10000) </source>
        <translation>Записей с системными кодами (меньше 10000) </translation>
    </message>
    <message>
        <source>Записів з додатковими кодами (з префіксами)</source>
        <translation>Записей с дополнительными кодами (с префиксами)</translation>
    </message>
    <message>
        <source>(в довідниках группа та територія - всіх записів)</source>
        <translation>(в справочниках группа и территория - всех записей)</translation>
    </message>
    <message>
        <source>Зберігати лог усіх операцій з реєстром</source>
        <translation>Сохранять журнал всех операций с реестром</translation>
    </message>
    <message>
        <source>Максимальна кількість записів у лозі</source>
        <translation>Максимальное количество записей в журнале</translation>
    </message>
    <message>
        <source>Шифрування бази даних</source>
        <translation>Шифрование базы данных</translation>
    </message>
    <message>
        <source>Увімкнути експорт до системи MASTER</source>
        <translation>Включить экспорт в систему MASTER</translation>
    </message>
    <message>
        <source>Системні</source>
        <translation>Системные</translation>
    </message>
    <message>
        <source>гривень</source>
        <translation>гривен</translation>
    </message>
    <message>
        <source>десятків гривень</source>
        <translation>десятков гривен</translation>
    </message>
    <message>
        <source>копійок</source>
        <translation>копеек</translation>
    </message>
    <message>
        <source>Округляти при розрахунку: оклад до</source>
        <translation>Округлять при расчёте: оклад до</translation>
    </message>
    <message>
        <source>Підвищення, доплати, надбавки до</source>
        <translation>Повышения, доплаты, надбавки до</translation>
    </message>
    <message>
        <source>Для мед. персоналу (лікарі, середній мед.перс.)</source>
        <translation>Для мед. персонала (врачи, средний мед.перс.)</translation>
    </message>
    <message>
        <source>за середнім арифметичним</source>
        <translation>по среднему арифметическому</translation>
    </message>
    <message>
        <source>за категоріями заданими на посадах</source>
        <translation>по категориям, заданным на должностях</translation>
    </message>
    <message>
        <source>інший персонал</source>
        <translation>другой персонал</translation>
    </message>
    <message>
        <source>за тарифним розрядом посади</source>
        <translation>по тарифному разряду должности</translation>
    </message>
    <message>
        <source>Для тимчасово вільних</source>
        <translation>Для временно свободных</translation>
    </message>
    <message>
        <source>за штатним розписом</source>
        <translation>по штатному расписанию</translation>
    </message>
    <message>
        <source>за тимч.відс. працівником</source>
        <translation>по врем.отс. работнику</translation>
    </message>
    <message>
        <source>Надбавка за вислугу років мед.працівникам, %</source>
        <translation>Надбавка за выслугу лет мед.работникам, %</translation>
    </message>
    <message>
        <source>Три роки і більше</source>
        <translation>Три года и более</translation>
    </message>
    <message>
        <source>10 років і більше</source>
        <translation>10 лет и более</translation>
    </message>
    <message>
        <source>20 років і більше</source>
        <translation>20 лет и более</translation>
    </message>
    <message>
        <source>Надбавка за тривалість безперервної роботи водіям, %</source>
        <translation>Надбавка за продолжительность непрерывной работы водителям, %</translation>
    </message>
    <message>
        <source>5 років і більше</source>
        <translation>5 лет и более</translation>
    </message>
    <message>
        <source>7 років і більше</source>
        <translation>7 лет и более</translation>
    </message>
    <message>
        <source>Підвищення за категорію, % (лікарів)</source>
        <translation>Повышение за категорию, % (врачей)</translation>
    </message>
    <message>
        <source>II категорія, %</source>
        <translation>II категория, %</translation>
    </message>
    <message>
        <source>I категорія, %</source>
        <translation>I категория, %</translation>
    </message>
    <message>
        <source>Вища категорія, %</source>
        <translation>Высшая категория, %</translation>
    </message>
    <message>
        <source>Підвищення за категорію, % (середн.мед.перс.)</source>
        <translation>Повышение за категорию, % (средн.мед.перс.)</translation>
    </message>
    <message>
        <source>Мінімальна сума заробітної плати</source>
        <translation>Минимальная сумма заработной платы</translation>
    </message>
    <message>
        <source>лікарі</source>
        <translation>врачи</translation>
    </message>
    <message>
        <source>середній медперсонал</source>
        <translation>средний медперсонал</translation>
    </message>
    <message>
        <source>Показувати накази          від </source>
        <translation>Показывать приказы          с </translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source> Зміст заголовку </source>
        <translation> Содержание заголовка </translation>
    </message>
    <message>
        <source>назва закладу</source>
        <translation>название учреждения</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>з файлу</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>Текст заголовку:</source>
        <translation>Текст заголовка:</translation>
    </message>
    <message>
        <source>Назва файлу:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source> Зміст підпису </source>
        <translation> Содержание подписи </translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Тескт підпису:</source>
        <translation>Текст подписи:</translation>
    </message>
    <message>
        <source>З наказом ознайомлені</source>
        <translation>С приказом ознакомлены</translation>
    </message>
    <message>
        <source>по пунктах</source>
        <translation>по пунктам</translation>
    </message>
    <message>
        <source>у кінці наказу </source>
        <translation>в конце приказа </translation>
    </message>
    <message>
        <source>Підготував наказ:</source>
        <translation>Подготовил приказ:</translation>
    </message>
    <message>
        <source>Населений пункт:</source>
        <translation>Населённый пункт:</translation>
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
        <source> Виконання обов&apos;язків </source>
        <translation> Исполнение обязанностей </translation>
    </message>
    <message>
        <source>Текст шаблону:</source>
        <translation>Текст шаблона:</translation>
    </message>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>показувати</source>
        <translation>показывать</translation>
    </message>
    <message>
        <source>Закладки</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Наказ про надання відпустки (форма П-3):</source>
        <translation>Приказ о предоставлении отпуска (форма П-3):</translation>
    </message>
    <message>
        <source>Особова картка працівника (форма П-2):</source>
        <translation>Личная карточка работника (форма П-2):</translation>
    </message>
    <message>
        <source>Наказ про приняття (форма П-1):</source>
        <translation>Приказ о приёме (форма П-1):</translation>
    </message>
    <message>
        <source>Наказ про звільнення (форма П-4):</source>
        <translation>Приказ об увольнении (форма П-4):</translation>
    </message>
    <message>
        <source>Шаблони MS Word (*.dot);;Всі файли (*.*)</source>
        <translation>Шаблоны MS Word (*.dot);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Шаблони наказів</source>
        <translation>Шаблоны приказов</translation>
    </message>
    <message>
        <source>Шифрування бази даних недоступне: бібліотеку активатора шифрування не знайдено</source>
        <translation>Шифрование базы данных недоступно: библиотека активатора шифрования не найдена</translation>
    </message>
    <message>
        <source>Шифрування бази (доступно лише при локальному підключенні)</source>
        <translation>Шифрование базы (доступно только при локальном подключении)</translation>
    </message>
    <message>
        <source>Було увімкнено шифрування бази даних.<byte value="xd"/>
На даний час база не шифрована.<byte value="xd"/>
Виконати процедуру шифрування?</source>
        <translation>Было включено шифрование базы данных.<byte value="xd"/>
В настоящее время база не зашифрована.<byte value="xd"/>
Выполнить процедуру шифрования?</translation>
    </message>
    <message>
        <source>Було вимкнено шифрування бази даних.<byte value="xd"/>
На даний час база шифрована.<byte value="xd"/>
Виконати процедуру розшифрування?</source>
        <translation>Было выключено шифрование базы данных.<byte value="xd"/>
В настоящее время база зашифрована.<byte value="xd"/>
Выполнить процедуру расшифровки?</translation>
    </message>
    <message>
        <source>Встановити нові значення мінімальної заробітної плати у посадах штатного розпису?<byte value="xd"/>
(Увага! Власноруч відкореговані значення у штатному розписі будуть змінені відповідно типу медперсоналу)</source>
        <translation>Установить новые значения минимальной заработной платы в должностях штатного расписания?<byte value="xd"/>
(Внимание! Вручную откорректированные значения в штатном расписании будут изменены в соответствии с типом медперсонала)</translation>
    </message>
    <message>
        <source>Детальніше</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Редагувати (Ctrl+F1)</source>
        <translation>Редактировать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Розрахунок по оплаті праці</source>
        <translation>Расчёт по оплате труда</translation>
    </message>
    <message>
        <source>Реєстр кадрів</source>
        <translation>Реестр кадров</translation>
    </message>
    <message>
        <source>Закладка &quot;Посади&quot;</source>
        <translation>Закладка &quot;Должности&quot;</translation>
    </message>
    <message>
        <source>Закладка &quot;Відпустки&quot;</source>
        <translation>Закладка &quot;Отпуска&quot;</translation>
    </message>
    <message>
        <source>Звіти</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Зовнішній вигляд вікон в програмі</source>
        <translation>Внешний вид окон в программе</translation>
    </message>
    <message>
        <source>Інше</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Вкажіть коректний номер віддаленого підрозділу</source>
        <translation>Укажите корректный номер удалённого подразделения</translation>
    </message>
    <message>
        <source>Перетворення БД для використання у віддаленому підрозділі виконано успішно</source>
        <translation>Преобразование БД для использования в удалённом подразделении выполнено успешно</translation>
    </message>
    <message>
        <source>Перетворення БД для використання у віддаленому підрозділі виконано з помилками</source>
        <translation>Преобразование БД для использования в удалённом подразделении выполнено с ошибками</translation>
    </message>
    <message>
        <source>Періодичність корегування</source>
        <translation>Периодичность корректировки</translation>
    </message>
    <message>
        <source>Інформація про СУБД</source>
        <translation>Информация о СУБД</translation>
    </message>
    <message>
        <source>Віддалений підрозділ:</source>
        <translation>Удалённое подразделение:</translation>
    </message>
    <message>
        <source>Перетворити БД</source>
        <translation>Преобразовать БД</translation>
    </message>
    <message>
        <source>Для адміністратора</source>
        <translation>Для администратора</translation>
    </message>
    <message>
        <source>Розміщення файлів за змовчуванням</source>
        <translation>Размещение файлов по умолчанию</translation>
    </message>
    <message>
        <source>Системний лог</source>
        <translation>Системный лог</translation>
    </message>
    <message>
        <source>Розрахунок окладів вакантних посад</source>
        <translation>Расчёт окладов вакантных должностей</translation>
    </message>
    <message>
        <source>Для керівників:</source>
        <translation>Для руководителей:</translation>
    </message>
    <message>
        <source> Реєстр наказів </source>
        <translation> Реестр приказов </translation>
    </message>
    <message>
        <source> Заголовок наказу </source>
        <translation> Заголовок приказа </translation>
    </message>
    <message>
        <source> Пiдпис наказу </source>
        <translation> Подпись приказа </translation>
    </message>
    <message>
        <source> Друкувати </source>
        <translation> Печатать </translation>
    </message>
</context>
<context>
    <name>vc::TSplashForm</name>
    <message>
        <source>Зачекайте! </source>
        <translation>Подождите! </translation>
    </message>
    <message>
        <source>Відбувається резервування бази</source>
        <translation>Выполняется резервирование базы</translation>
    </message>
</context>
<context>
    <name>vc::TTableEditForm</name>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Невірне значення</source>
        <translation>Неверное значение</translation>
    </message>
    <message>
        <source>Ви заповнили не всі необхідні поля</source>
        <translation>Вы заполнили не все необходимые поля</translation>
    </message>
    <message>
        <source>Цей запис можна лише переглянути: він має системний код або код іншої установи. Змінювати такі записи дозволяє «Сервіс» — «Налаштування програми» — «Дозволити введення та редагування в довідниках».</source>
        <translation>Эту запись можно только просмотреть: у неё системный код или код другого учреждения. Изменять такие записи позволяет «Сервис» — «Настройки программы» — «Разрешить ввод и редактирование в справочниках».</translation>
    </message>
</context>
<context>
    <name>vc::TTableListForm</name>
    <message>
        <source>Код з</source>
        <translation>Код с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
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
        <source>авто</source>
        <translation>авто</translation>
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
</context>
<context>
    <name>vc::TTitle</name>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>версія: </source>
        <translation>версия: </translation>
    </message>
    <message>
        <source>версія бази: </source>
        <translation>версия базы: </translation>
    </message>
</context>
<context>
    <name>vc::TWaitForm</name>
    <message>
        <source>Зачекайте, будь ласка</source>
        <translation>Подождите, пожалуйста</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Веллумкер</source>
        <translation>Веллумкер</translation>
    </message>
</context>
<context>
    <name>vc::TWorkerSelectForm</name>
    <message>
        <source>Вибір працівника</source>
        <translation>Выбор работника</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Особова картка</source>
        <translation>Личная карточка</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фильтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Таб. №</source>
        <translation>Таб. №</translation>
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
        <source>Статус</source>
        <translation>Статус</translation>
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
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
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
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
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
        <source>Фільтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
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
        <source>Посада в шт. роз.</source>
        <translation>Должность в шт. расп.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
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
        <source>тимчасово відсутні без ставки</source>
        <translation>временно отсутствующие без ставки</translation>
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
</context>
</TS>
