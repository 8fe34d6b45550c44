<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>DictionaryCodes</name>
    <message>
        <source>Перевищення діапазону кодів для віддаленого підрозділу</source>
        <translation>Превышение диапазона кодов для удалённого подразделения</translation>
    </message>
    <message>
        <source>Неможливо створити запис. Відсутні параметри для створення коду!</source>
        <translation>Невозможно создать запись. Отсутствуют параметры для создания кода!</translation>
    </message>
</context>
<context>
    <name>Form17</name>
    <message>
        <source>Розрахунок атрибутів форми 17 недоступний</source>
        <translation>Расчёт атрибутов формы 17 недоступен</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Підтвердження</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Перервати</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Продовжити</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>RecordRights</name>
    <message>
        <source>Ви не маєте прав для вилучення цього запису!</source>
        <translation>У вас нет прав на удаление этой записи!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Відсутні права на додавання записів</source>
        <translation>Отсутствуют права на добавление записей</translation>
    </message>
    <message>
        <source>Ви не маєте прав для зміни цього запису!</source>
        <translation>Вы не имеете прав для изменения этой записи!</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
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
        <source>Новий запис</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>За аналогом</source>
        <translation>По аналогу</translation>
    </message>
    <message>
        <source>Редагувати</source>
        <translation>Редактировать</translation>
    </message>
</context>
<context>
    <name>RegisterNavigation</name>
    <message>
        <source>Наказ відсутній в реєстрі наказів!</source>
        <translation>Приказ отсутствует в реестре приказов!</translation>
    </message>
</context>
<context>
    <name>SpreadsheetOutput</name>
    <message>
        <source>Друк до електронної таблиці неможливий: офісний модуль програми не підключено</source>
        <translation>Печать в электронную таблицу невозможна: офисный модуль программы не подключён</translation>
    </message>
</context>
<context>
    <name>SystemDialogs</name>
    <message>
        <source>Файл не знайдено</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Файл не знайдено: &quot;%1&quot;</source>
        <translation>Файл не найден: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл &quot;%1&quot;</source>
        <translation>Не удалось открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Помилка під час відкриття папки &quot;%1&quot;</source>
        <translation>Ошибка при открытии папки &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Помилка під час відкриття папки</source>
        <translation>Ошибка при открытии папки</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>Код повинен складатися не більше як з 9 цифр</source>
        <translation>Код должен состоять не более чем из 9 цифр</translation>
    </message>
    <message>
        <source>Код повинен складатися не більше як з 4 цифр</source>
        <translation>Код должен состоять не более чем из 4 цифр</translation>
    </message>
    <message>
        <source>Коди цієї установи вводяться без її префікса %1: замість %2 введіть %3.</source>
        <translation>Коды этого учреждения вводятся без его префикса %1: вместо %2 введите %3.</translation>
    </message>
    <message>
        <source>Коди цієї установи вводяться без її префікса %1; код %2 (%3) уже має інший запис, вкажіть вільний код.</source>
        <translation>Коды этого учреждения вводятся без его префикса %1; код %2 (%3) уже занят другой записью, укажите свободный код.</translation>
    </message>
    <message>
        <source>Введені дані містять зайві пробіли або символ &apos;-&apos; на початку.</source>
        <translation>Введённые данные содержат лишние пробелы или символ &apos;-&apos; в начале.</translation>
    </message>
    <message>
        <source>Замінити:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <source>на:</source>
        <translation>на:</translation>
    </message>
    <message>
        <source>Запис із вказаною назвою вже присутній у довіднику</source>
        <translation>Запись с указанным названием уже присутствует в справочнике</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>Не вдалося відкрити веб-сторінку %1</source>
        <translation>Не удалось открыть веб-страницу %1</translation>
    </message>
</context>
<context>
    <name>vc::DictionaryCodes</name>
    <message>
        <source>%1: номер %2 вже зайнято іншим користувачем, і наступний вільний номер %3 теж зайнято. Запис не збережено; спробуйте зберегти ще раз або вкажіть інший номер.</source>
        <translation>%1: номер %2 уже занят другим пользователем, и следующий свободный номер %3 тоже занят. Запись не сохранена; попробуйте сохранить ещё раз или укажите другой номер.</translation>
    </message>
</context>
<context>
    <name>vc::IniFile</name>
    <message>
        <source>Неприпустима назва розділу &quot;%1&quot;</source>
        <translation>Недопустимое название раздела &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Неприпустимий ключ &quot;%1&quot; у розділі &quot;%2&quot;</source>
        <translation>Недопустимый ключ &quot;%1&quot; в разделе &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Значення ключа &quot;%1&quot; у розділі &quot;%2&quot; містить перехід на новий рядок</source>
        <translation>Значение ключа &quot;%1&quot; в разделе &quot;%2&quot; содержит переход на новую строку</translation>
    </message>
    <message>
        <source>Не вдалося створити папку &quot;%1&quot;</source>
        <translation>Не удалось создать папку &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Не вдалося записати файл &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>на диску немає вільного місця</source>
        <translation>на диске нет свободного места</translation>
    </message>
    <message>
        <source>вичерпано дискову квоту користувача</source>
        <translation>исчерпана дисковая квота пользователя</translation>
    </message>
    <message>
        <source>файл перевищує дозволений розмір</source>
        <translation>файл превышает допустимый размер</translation>
    </message>
    <message>
        <source>немає прав на запис у папку або файл</source>
        <translation>нет прав на запись в папку или файл</translation>
    </message>
    <message>
        <source>диск доступний лише для читання</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>помилка введення-виведення диска</source>
        <translation>ошибка ввода-вывода диска</translation>
    </message>
    <message>
        <source>помилка системи %1 (%2)</source>
        <translation>ошибка системы %1 (%2)</translation>
    </message>
    <message>
        <source>Попередній вміст файла збережено без змін; останні зміни налаштувань не записано.</source>
        <translation>Прежнее содержимое файла сохранено без изменений; последние изменения настроек не записаны.</translation>
    </message>
</context>
<context>
    <name>vc::Numbers</name>
    <message>
        <source>Некоректне число</source>
        <translation>Некорректное число</translation>
    </message>
    <message>
        <source>Помилка при вводі числа:<byte value="xd"/>
значення поля &quot;%1&quot; повинно бути не більше за &quot;%2&quot;</source>
        <translation>Ошибка при вводе числа:<byte value="xd"/>
значение поля &quot;%1&quot; должно быть не больше &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>vc::SettingsFiles</name>
    <message>
        <source>Проводиться зміна настройок програми.</source>
        <translation>Выполняется изменение настроек программы.</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; не існує, її буде замінено на &quot;%2&quot;</source>
        <translation>Папка &quot;%1&quot; не существует, она будет заменена на &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>vc::StructureCheck</name>
    <message>
        <source>кількість таблиць, </source>
        <translation>количество таблиц, </translation>
    </message>
    <message>
        <source>кількість таблиць = </source>
        <translation>количество таблиц = </translation>
    </message>
    <message>
        <source>кількість полів, </source>
        <translation>количество полей, </translation>
    </message>
    <message>
        <source>кількість полів = </source>
        <translation>количество полей = </translation>
    </message>
    <message>
        <source>розмір полів, </source>
        <translation>размер полей, </translation>
    </message>
    <message>
        <source>розмір полів = </source>
        <translation>размер полей = </translation>
    </message>
    <message>
        <source>кількість ключів, </source>
        <translation>количество ключей, </translation>
    </message>
    <message>
        <source>кількість ключів = </source>
        <translation>количество ключей = </translation>
    </message>
    <message>
        <source>кількість тригерів, </source>
        <translation>количество триггеров, </translation>
    </message>
    <message>
        <source>кількість тригерів = </source>
        <translation>количество триггеров = </translation>
    </message>
    <message>
        <source>В базі даних знайдені деякі невідповідності:</source>
        <translation>В базе данных найдены некоторые несоответствия:</translation>
    </message>
    <message>
        <source>Будь ласка зв&apos;яжіться з розробниками програми: </source>
        <translation>Пожалуйста, свяжитесь с разработчиками программы: </translation>
    </message>
</context>
<context>
    <name>vc::TVellData</name>
    <message>
        <source>Втрачення з&apos;єднання з базою даних.<byte value="xd"/>
Подальша робота не можлива.<byte value="xd"/>
Програма буде завершена.<byte value="xd"/>
Перед наступною роботою переконайтеся що сервер БД доступний</source>
        <translation>Потеряно соединение с базой данных.<byte value="xd"/>
Дальнейшая работа невозможна.<byte value="xd"/>
Программа будет завершена.<byte value="xd"/>
Перед следующей работой убедитесь, что сервер БД доступен</translation>
    </message>
</context>
<context>
    <name>vc::db::Cp1251</name>
    <message>
        <source>Текст містить символи, яких база даних не може зберегти: %1. Замініть або вилучіть їх.</source>
        <translation>Текст содержит символы, которые база данных не может сохранить: %1. Замените или удалите их.</translation>
    </message>
</context>
<context>
    <name>vc::db::DamagedFile</name>
    <message>
        <source>файл не є базою даних або його заголовок пошкоджено</source>
        <translation>файл не является базой данных или его заголовок повреждён</translation>
    </message>
    <message>
        <source>файл бази даних коротший, ніж має бути (його обрізано)</source>
        <translation>файл базы данных короче, чем должен быть (он обрезан)</translation>
    </message>
    <message>
        <source>файл бази даних має формат іншої версії сервера</source>
        <translation>файл базы данных имеет формат другой версии сервера</translation>
    </message>
    <message>
        <source>сторінки файлу бази даних пошкоджені</source>
        <translation>страницы файла базы данных повреждены</translation>
    </message>
</context>
<context>
    <name>vc::db::DataSet</name>
    <message>
        <source>Поле «%1» містить символи, яких база даних не може зберегти: %2. Замініть або вилучіть їх.</source>
        <translation>Поле «%1» содержит символы, которые база данных не может сохранить: %2. Замените или удалите их.</translation>
    </message>
    <message>
        <source>Поле «%1» може містити не більше %2 символів; введено %3.</source>
        <translation>Поле «%1» может содержать не более %2 символов; введено %3.</translation>
    </message>
    <message>
        <source>Запис%1 зараз змінює інший користувач. Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.</source>
        <translation>Запись%1 сейчас изменяет другой пользователь. Ваши изменения не сохранены: попробуйте сохранить ещё раз позже.</translation>
    </message>
</context>
<context>
    <name>vc::db::DbError</name>
    <message>
        <source>Записи зараз змінює інший користувач (інше робоче місце). Зміни не збережено: спробуйте ще раз пізніше.</source>
        <translation>Записи сейчас изменяет другой пользователь (другое рабочее место). Изменения не сохранены: попробуйте ещё раз позже.</translation>
    </message>
    <message>
        <source>Запис з таким самим ключем або унікальним значенням уже є в базі.</source>
        <translation>Запись с таким же ключом или уникальным значением уже есть в базе.</translation>
    </message>
    <message>
        <source>Запис посилається на запис іншої таблиці, якого немає в базі, або на нього посилаються інші записи.</source>
        <translation>Запись ссылается на запись другой таблицы, которой нет в базе, или на неё ссылаются другие записи.</translation>
    </message>
    <message>
        <source>Текст довший, ніж дозволяє поле.</source>
        <translation>Текст длиннее, чем допускает поле.</translation>
    </message>
    <message>
        <source>Неможлива дата: дата поза межами допустимих дат.</source>
        <translation>Невозможная дата: дата вне пределов допустимых дат.</translation>
    </message>
    <message>
        <source>Значення не відповідає типу поля (число, дата або текст іншого виду).</source>
        <translation>Значение не соответствует типу поля (число, дата или текст другого вида).</translation>
    </message>
    <message>
        <source>Число завелике для поля або неможливе арифметичне значення.</source>
        <translation>Число слишком велико для поля или невозможное арифметическое значение.</translation>
    </message>
    <message>
        <source>База даних відкрита лише для читання: зміни не збережено.</source>
        <translation>База данных открыта только для чтения: изменения не сохранены.</translation>
    </message>
    <message>
        <source>Файл бази даних пошкоджено: %1.</source>
        <translation>Файл базы данных повреждён: %1.</translation>
    </message>
    <message>
        <source>Зв&apos;язок з сервером бази даних втрачено.</source>
        <translation>Связь с сервером базы данных потеряна.</translation>
    </message>
</context>
<context>
    <name>vc::db::StoredRow</name>
    <message>
        <source> наказу №%1</source>
        <translation> приказа №%1</translation>
    </message>
    <message>
        <source> від %1</source>
        <translation> от %1</translation>
    </message>
    <message>
        <source> пункту %1.%2</source>
        <translation> пункта %1.%2</translation>
    </message>
    <message>
        <source> працівника %1</source>
        <translation> работника %1</translation>
    </message>
    <message>
        <source>Запис%1 не вилучено: його вже вилучив інший користувач.</source>
        <translation>Запись%1 не удалена: её уже удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Запис%1 не вилучено: його тим часом змінив інший користувач. Перегляньте його чинні дані й за потреби вилучіть ще раз.</source>
        <translation>Запись%1 не удалена: её тем временем изменил другой пользователь. Просмотрите её текущие данные и при необходимости удалите ещё раз.</translation>
    </message>
    <message>
        <source>Запис%1 не збережено: його тим часом вилучив інший користувач.</source>
        <translation>Запись%1 не сохранена: её тем временем удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Запис%1 не збережено: його тим часом змінив інший користувач. Ваші зміни залишено; відкрийте запис знову, щоб побачити чинні дані.</source>
        <translation>Запись%1 не сохранена: её тем временем изменил другой пользователь. Ваши изменения оставлены; откройте запись снова, чтобы увидеть текущие данные.</translation>
    </message>
</context>
<context>
    <name>vc::db::StoredSelect</name>
    <message>
        <source>Збережений запит змінює значення генератора (GEN_ID або NEXT VALUE FOR): такий запит може змінити дані, тому його не виконано.</source>
        <translation>Сохранённый запрос изменяет значение генератора (GEN_ID или NEXT VALUE FOR): такой запрос может изменить данные, поэтому он не выполнен.</translation>
    </message>
</context>
</TS>
