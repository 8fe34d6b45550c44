<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>vc::care</name>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Ідентифікаційний код</source>
        <translation>Идентификационный код</translation>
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
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Не відмічена жодна таблиця</source>
        <translation>Не отмечена ни одна таблица</translation>
    </message>
    <message>
        <source>Резервну копію бази не створено, очистку не виконано.</source>
        <translation>Резервная копия базы не создана, очистка не выполнена.</translation>
    </message>
    <message>
        <source>Корегування реєстру кадрів</source>
        <translation>Корректировка реестра кадров</translation>
    </message>
    <message>
        <source>Корегування штатного розпису</source>
        <translation>Корректировка штатного расписания</translation>
    </message>
    <message>
        <source>Жодного запису не вилучено.</source>
        <translation>Ни одна запись не удалена.</translation>
    </message>
    <message>
        <source>Під час видалення звільнених працівників виникли помилки</source>
        <translation>При удалении уволенных работников возникли ошибки</translation>
    </message>
    <message>
        <source>Під час видалення недіючих посад виникли помилки</source>
        <translation>При удалении недействующих должностей возникли ошибки</translation>
    </message>
    <message>
        <source>Під час видалення застарілих записів з відомості замін виникли помилки</source>
        <translation>При удалении устаревших записей из ведомости замен возникли ошибки</translation>
    </message>
    <message>
        <source>Під час видалення наказів виникли помилки</source>
        <translation>При удалении приказов возникли ошибки</translation>
    </message>
</context>
<context>
    <name>vc::care::TContinueAttestationForm</name>
    <message>
        <source>Подовження дати атестації</source>
        <translation>Продление даты аттестации</translation>
    </message>
    <message>
        <source>Подовжити дату атестації до:</source>
        <translation>Продлить дату аттестации до:</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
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
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Дата атестації</source>
        <translation>Дата аттестации</translation>
    </message>
    <message>
        <source>Термін дії атестації</source>
        <translation>Срок действия аттестации</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Виникла помилка при подовженні атестації!</source>
        <translation>Возникла ошибка при продлении аттестации!</translation>
    </message>
    <message>
        <source>Жодну атестацію не подовжено.</source>
        <translation>Ни одна аттестация не продлена.</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Знайдені записи з аттестації будуть подовжені до %1.<byte value="xd"/>
Виконати процедуру подовження?</source>
        <translation>Найденные записи аттестации будут продлены до %1.<byte value="xd"/>
Выполнить процедуру продления?</translation>
    </message>
    <message>
        <source>Необхідно вибрати установу!</source>
        <translation>Необходимо выбрать учреждение!</translation>
    </message>
</context>
<context>
    <name>vc::care::TFDuplicateIDCode</name>
    <message>
        <source>Пошук карток з однаковими ідент. кодами</source>
        <translation>Поиск карточек с одинаковыми идент. кодами</translation>
    </message>
    <message>
        <source>Пошук карток з однаковими ідентифікаційними кодами</source>
        <translation>Поиск карточек с одинаковыми идентификационными кодами</translation>
    </message>
    <message>
        <source>(пошук виконується по всім медичним закладам)</source>
        <translation>(поиск выполняется по всем медицинским учреждениям)</translation>
    </message>
    <message>
        <source>Перевіряти зовнішніх сумісників</source>
        <translation>Проверять внешних совместителей</translation>
    </message>
    <message>
        <source>Перевіряти звільнених працівників</source>
        <translation>Проверять уволенных работников</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Карток з однаковими ідентифікаційними кодами не знайдено!</source>
        <translation>Карточек с одинаковыми идентификационными кодами не найдено!</translation>
    </message>
    <message>
        <source>Картки з однаковими ідентифікаційними кодами знайдені!</source>
        <translation>Карточки с одинаковыми идентификационными кодами найдены!</translation>
    </message>
    <message>
        <source>Ідентифікаційні коди</source>
        <translation>Идентификационные коды</translation>
    </message>
    <message>
        <source>Відбувається пошук</source>
        <translation>Выполняется поиск</translation>
    </message>
</context>
<context>
    <name>vc::care::TFormGarbageCollector</name>
    <message>
        <source>Очистка бази</source>
        <translation>Очистка базы</translation>
    </message>
    <message>
        <source>Де вилучати</source>
        <translation>Где удалять</translation>
    </message>
    <message>
        <source>Поточний заклад: %1</source>
        <translation>Текущее учреждение: %1</translation>
    </message>
    <message>
        <source>Всі заклади</source>
        <translation>Все учреждения</translation>
    </message>
    <message>
        <source>Звільнені працівники</source>
        <translation>Уволенные работники</translation>
    </message>
    <message>
        <source>Записи в особовій картці працівника
про посади з яких його було звільнено</source>
        <translation>Записи в личной карточке работника
о должностях, с которых он был уволен</translation>
    </message>
    <message>
        <source>Відомість замін</source>
        <translation>Ведомость замен</translation>
    </message>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>Вилучати за період</source>
        <translation>Удалять за период</translation>
    </message>
    <message>
        <source>Вилучати за статусом</source>
        <translation>Удалять по статусу</translation>
    </message>
    <message>
        <source>Видаляти за період:</source>
        <translation>Удалять за период:</translation>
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
        <source>Резервувати базу перед чисткою</source>
        <translation>Резервировать базу перед очисткой</translation>
    </message>
    <message>
        <source>Проводити корегування після чистки</source>
        <translation>Проводить корректировку после очистки</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Не відмічена жодна таблиця</source>
        <translation>Не отмечена ни одна таблица</translation>
    </message>
    <message>
        <source>Буде вилучено (%1):</source>
        <translation>Будет удалено (%1):</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Видалення застарілих записів виконано успішно</source>
        <translation>Удаление устаревших записей выполнено успешно</translation>
    </message>
    <message>
        <source>Жодного запису не вилучено.</source>
        <translation>Ни одна запись не удалена.</translation>
    </message>
    <message>
        <source>Видалення застарілих записів</source>
        <translation>Удаление устаревших записей</translation>
    </message>
</context>
<context>
    <name>vc::care::TRecodeSettlementsForm</name>
    <message>
        <source>Перекодування населеного пункту у картках працівників</source>
        <translation>Перекодировка населённого пункта в карточках работников</translation>
    </message>
    <message>
        <source>Відповідно до наказу Мінрегіону №3 від 12.01.2021 року</source>
        <translation>В соответствии с приказом Минрегиона №3 от 12.01.2021 года</translation>
    </message>
    <message>
        <source>Попередній довідник населених пунктів</source>
        <translation>Предыдущий справочник населённых пунктов</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Перекодувати населені пункти в картках працівників усіх закладів?</source>
        <translation>Перекодировать населённые пункты в карточках работников всех учреждений?</translation>
    </message>
    <message>
        <source>Перекодовано карток: %1</source>
        <translation>Перекодировано карточек: %1</translation>
    </message>
    <message>
        <source>Перекодування не виконано, зміни не збережено.</source>
        <translation>Перекодировка не выполнена, изменения не сохранены.</translation>
    </message>
</context>
<context>
    <name>vc::care::TfRegLog</name>
    <message>
        <source>Системний лог</source>
        <translation>Системный журнал</translation>
    </message>
    <message>
        <source>Фільтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Вилучити усі відфільтровані записи</source>
        <translation>Удалить все отфильтрованные записи</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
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
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Операція</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>додавання</source>
        <translation>добавление</translation>
    </message>
    <message>
        <source>редагування</source>
        <translation>редактирование</translation>
    </message>
    <message>
        <source>вилучення</source>
        <translation>удаление</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Код 1</source>
        <translation>Код 1</translation>
    </message>
    <message>
        <source>Код 2</source>
        <translation>Код 2</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Дата, час</source>
        <translation>Дата, время</translation>
    </message>
    <message>
        <source>Доступ дозволено лише користувачу SYSDBA</source>
        <translation>Доступ разрешён только пользователю SYSDBA</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Вилучити всі відфільтровані записи журналу (%1)?</source>
        <translation>Удалить все отфильтрованные записи журнала (%1)?</translation>
    </message>
</context>
<context>
    <name>vc::security</name>
    <message>
        <source>Відсутні права!</source>
        <translation>Отсутствуют права!</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача повинно складатися лише з латинських літер, цифр або символу &apos;_&apos; та починатися з латинської літери!</source>
        <translation>Имя пользователя должно состоять только из латинских букв, цифр или символа &apos;_&apos; и начинаться с латинской буквы!</translation>
    </message>
    <message>
        <source>Не можливо створити користувача з таким ім&apos;ям як вже існуюча роль</source>
        <translation>Невозможно создать пользователя с таким именем, как уже существующая роль</translation>
    </message>
    <message>
        <source>Такий користувач вже існує!</source>
        <translation>Такой пользователь уже существует!</translation>
    </message>
    <message>
        <source>Невідома роль: %1</source>
        <translation>Неизвестная роль: %1</translation>
    </message>
    <message>
        <source>Пароль не може бути порожнім!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Користувача SYSDBA вилучити не можна!</source>
        <translation>Пользователя SYSDBA удалить нельзя!</translation>
    </message>
    <message>
        <source>Не можна вилучити самого себе!</source>
        <translation>Нельзя удалить самого себя!</translation>
    </message>
    <message>
        <source>Назва ролі повинна складатися лише з латинських літер, цифр або символу &apos;_&apos; та починатися з латинської літери!</source>
        <translation>Название роли должно состоять только из латинских букв, цифр или символа &apos;_&apos; и начинаться с латинской буквы!</translation>
    </message>
    <message>
        <source>Роль з таким ім&apos;ям вже існує</source>
        <translation>Роль с таким именем уже существует</translation>
    </message>
    <message>
        <source>Не можливо створити роль з ім&apos;ям як у існуючого користувача</source>
        <translation>Невозможно создать роль с именем существующего пользователя</translation>
    </message>
    <message>
        <source>Ви не маєте прав для вилучення цього запису!</source>
        <translation>У вас нет прав для удаления этой записи!</translation>
    </message>
    <message>
        <source>Перегляд реєстру працівників</source>
        <translation>Просмотр реестра работников</translation>
    </message>
    <message>
        <source>Обмежений перегляд реєстру працівників</source>
        <translation>Ограниченный просмотр реестра работников</translation>
    </message>
    <message>
        <source>Перегляд штатного розпису</source>
        <translation>Просмотр штатного расписания</translation>
    </message>
    <message>
        <source>Перегляд наказів</source>
        <translation>Просмотр приказов</translation>
    </message>
    <message>
        <source>Перегляд графіку роботи</source>
        <translation>Просмотр графика работы</translation>
    </message>
    <message>
        <source>Перегляд графіку відпусток</source>
        <translation>Просмотр графика отпусков</translation>
    </message>
    <message>
        <source>Права користувача %1 тим часом змінив інший адміністратор. Ваші зміни не збережено; відкрийте користувача знову, щоб побачити чинні права.</source>
        <translation>Права пользователя %1 тем временем изменил другой администратор. Ваши изменения не сохранены; откройте пользователя снова, чтобы увидеть действующие права.</translation>
    </message>
    <message>
        <source>Права ролі %1 тим часом змінив інший адміністратор. Ваші зміни не збережено; відкрийте роль знову, щоб побачити чинні права.</source>
        <translation>Права роли %1 тем временем изменил другой администратор. Ваши изменения не сохранены; откройте роль снова, чтобы увидеть действующие права.</translation>
    </message>
    <message>
        <source>Не вдалося прочитати список користувачів.</source>
        <translation>Не удалось прочитать список пользователей.</translation>
    </message>
</context>
<context>
    <name>vc::security::TFRole</name>
    <message>
        <source>Ролі користувачів</source>
        <translation>Роли пользователей</translation>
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
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Ви не маєте прав для вилучення цього запису!</source>
        <translation>У вас нет прав для удаления этой записи!</translation>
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
        <source>авто</source>
        <translation>авто</translation>
    </message>
</context>
<context>
    <name>vc::security::TFRoleEd</name>
    <message>
        <source>Ролі користувачів</source>
        <translation>Роли пользователей</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Лише латинські літери, цифри та символ &apos;_&apos;</source>
        <translation>Только латинские буквы, цифры и символ &apos;_&apos;</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Права</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Додавання</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Редагування</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Вилучення</source>
        <translation>Удаление</translation>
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
    <name>vc::security::TFSecurity</name>
    <message>
        <source>Настройка прав користувачів</source>
        <translation>Настройка прав пользователей</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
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
        <source>Ролі користувачів</source>
        <translation>Роли пользователей</translation>
    </message>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Надавач прав</source>
        <translation>Предоставивший права</translation>
    </message>
    <message>
        <source>Має права</source>
        <translation>Имеет права</translation>
    </message>
    <message>
        <source>Відсутні права!</source>
        <translation>Отсутствуют права!</translation>
    </message>
    <message>
        <source>Помилка під час створення користувача</source>
        <translation>Ошибка при создании пользователя</translation>
    </message>
    <message>
        <source>Помилка під час редагування користувача!</source>
        <translation>Ошибка при редактировании пользователя!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Помилка під час видалення користувача!</source>
        <translation>Ошибка при удалении пользователя!</translation>
    </message>
    <message>
        <source>Оновити користувачів</source>
        <translation>Обновить пользователей</translation>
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
</context>
<context>
    <name>vc::security::TFSecurityEd</name>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Підтвердження</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Ролі</source>
        <translation>Роли</translation>
    </message>
    <message>
        <source>Доступ</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Обмежений доступ за медичним закладом</source>
        <translation>Ограниченный доступ по медицинскому учреждению</translation>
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
        <source>Ім&apos;я користувача повинно складатися лише з латинських літер, цифр або символу &apos;_&apos;</source>
        <translation>Имя пользователя должно состоять только из латинских букв, цифр или символа &apos;_&apos;</translation>
    </message>
    <message>
        <source>та починатися з латинської літери!</source>
        <translation>и начинаться с латинской буквы!</translation>
    </message>
    <message>
        <source>Паролі не співпадають!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Пароль не може бути порожнім!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Не можливо створити користувача з таким ім&apos;ям як вже існуюча роль</source>
        <translation>Невозможно создать пользователя с таким именем, как уже существующая роль</translation>
    </message>
    <message>
        <source>Настроїти доступ до підрозділів</source>
        <translation>Настроить доступ к подразделениям</translation>
    </message>
    <message>
        <source>Доступ до підрозділів</source>
        <translation>Доступ к подразделениям</translation>
    </message>
    <message>
        <source>Користувач заведений на сервері, але не має прав в поточній базі даних!</source>
        <translation>Пользователь заведен на сервере, но не имеет прав в текущей базе данных!</translation>
    </message>
</context>
<context>
    <name>vc::service::BackupRestore</name>
    <message>
        <source>Ви можете зробити резервування тільки локальної бази даних!</source>
        <translation>Вы можете выполнить резервирование только локальной базы данных!</translation>
    </message>
    <message>
        <source>Тільки користувач SYSDBA має права для виконання резервування</source>
        <translation>Только пользователь SYSDBA имеет права для выполнения резервирования</translation>
    </message>
    <message>
        <source>Вкажіть файл для резервування</source>
        <translation>Укажите файл для резервирования</translation>
    </message>
    <message>
        <source>7-Zip архіви (*.7z *.001)</source>
        <translation>7-Zip архивы (*.7z *.001)</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте зробити резервування поточної бази даних?</source>
        <translation>Вы действительно хотите выполнить резервирование текущей базы данных?</translation>
    </message>
    <message>
        <source>Архів бази даних не був створений.<byte value="xd"/>
Резервування було перерване користувачем або в результаті помилки.</source>
        <translation>Архив базы данных не был создан.<byte value="xd"/>
Резервирование было прервано пользователем или в результате ошибки.</translation>
    </message>
    <message>
        <source>Резервування завершено успішно! Відкрити папку, що містить збережений файл?</source>
        <translation>Резервирование завершено успешно! Открыть папку, содержащую сохранённый файл?</translation>
    </message>
    <message>
        <source>Ви можете зробити відновлення тільки для локальної бази даних!</source>
        <translation>Вы можете выполнить восстановление только для локальной базы данных!</translation>
    </message>
    <message>
        <source>Тільки користувач SYSDBA має права для виконання відновлення</source>
        <translation>Только пользователь SYSDBA имеет права для выполнения восстановления</translation>
    </message>
    <message>
        <source>При відновленні поточна база буде вилучена і замінена базою з вибраного архіву.<byte value="xd"/>
Продовжити відновлення?</source>
        <translation>При восстановлении текущая база будет удалена и заменена базой из выбранного архива.<byte value="xd"/>
Продолжить восстановление?</translation>
    </message>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Восстановление базы данных</translation>
    </message>
</context>
<context>
    <name>vc::service::LocalBackup</name>
    <message>
        <source>Ви можете зробити резервування тільки локальної бази даних!</source>
        <translation>Вы можете выполнить резервирование только локальной базы данных!</translation>
    </message>
    <message>
        <source>Ви можете зробити відновлення тільки для локальної бази даних!</source>
        <translation>Вы можете выполнить восстановление только для локальной базы данных!</translation>
    </message>
    <message>
        <source>файл бази даних в архіві пошкоджений: %1</source>
        <translation>файл базы данных в архиве повреждён: %1</translation>
    </message>
    <message>
        <source>База даних і попередній файл з цим ім&apos;ям (якщо був) залишились без змін.</source>
        <translation>База данных и предыдущий файл с этим именем (если был) остались без изменений.</translation>
    </message>
</context>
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
    <message>
        <source>Відновлення бази даних не виконано: у папці файлу бази даних вже виконується відновлення. %1</source>
        <translation>Восстановление базы данных не выполнено: в папке файла базы данных уже выполняется восстановление. %1</translation>
    </message>
    <message>
        <source>В даному архіві відсутній файл VELLUMCARE.GDB, відновлення бази даних неможливе.
Можливо архів пошкоджений</source>
        <translation>В данном архиве отсутствует файл VELLUMCARE.GDB, восстановление базы данных невозможно.
Возможно, архив повреждён</translation>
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
    <message>
        <source>%1 КБ</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 ГБ</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>Для розпакування архіву потрібно %1 вільного місця на диску папки %2, а можна зайняти %3</source>
        <translation>Для распаковки архива требуется %1 свободного места на диске папки %2, а можно занять %3</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; архіву розпаковується більшим, ніж указано в архіві (%2): архів пошкоджений</source>
        <translation>Файл &quot;%1&quot; архива распаковывается большим, чем указано в архиве (%2): архив повреждён</translation>
    </message>
    <message>
        <source>Розпаковане з архіву перевищило %1, які можна зайняти на диску папки %2</source>
        <translation>Распакованное из архива превысило %1, которые можно занять на диске папки %2</translation>
    </message>
    <message>
        <source>На диску папки %1 залишилось лише %2 вільного місця</source>
        <translation>На диске папки %1 осталось лишь %2 свободного места</translation>
    </message>
    <message>
        <source>Недостатньо вільного місця на диску для розпакування архіву</source>
        <translation>Недостаточно свободного места на диске для распаковки архива</translation>
    </message>
    <message>
        <source>Файл архіву розпаковується більшим, ніж указано в архіві: архів пошкоджений</source>
        <translation>Файл архива распаковывается большим, чем указано в архиве: архив повреждён</translation>
    </message>
</context>
<context>
    <name>vc::service::TBatchFile</name>
    <message>
        <source>текст довший за поле %1 (%2 &gt; %3)</source>
        <translation>текст длиннее поля %1 (%2 &gt; %3)</translation>
    </message>
    <message>
        <source>значення поля %1 не відповідає його типу</source>
        <translation>значение поля %1 не соответствует его типу</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Не вдалося створити файл %1: %2</source>
        <translation>Не удалось создать файл %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 пошкоджений: %2</source>
        <translation>Файл %1 повреждён: %2</translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл %1: %2</source>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>це не файл рядків таблиці</source>
        <translation>это не файл строк таблицы</translation>
    </message>
    <message>
        <source>невідома версія формату</source>
        <translation>неизвестная версия формата</translation>
    </message>
    <message>
        <source>файл обірвано</source>
        <translation>файл оборван</translation>
    </message>
    <message>
        <source>неприпустима кількість полів %1</source>
        <translation>недопустимое количество полей %1</translation>
    </message>
    <message>
        <source>неприпустима довжина назви поля %1</source>
        <translation>недопустимая длина названия поля %1</translation>
    </message>
    <message>
        <source>неприпустимий опис поля № %1 з %2</source>
        <translation>недопустимое описание поля № %1 из %2</translation>
    </message>
    <message>
        <source>неприпустима назва кодування</source>
        <translation>недопустимое название кодировки</translation>
    </message>
    <message>
        <source>кодування %1 замість %2</source>
        <translation>кодировка %1 вместо %2</translation>
    </message>
    <message>
        <source>файл обірвано посеред рядка %1</source>
        <translation>файл оборван посреди строки %1</translation>
    </message>
    <message>
        <source>неприпустима ознака значення в рядку %1</source>
        <translation>недопустимый признак значения в строке %1</translation>
    </message>
    <message>
        <source>довжина тексту поля %1 більша за поле (рядок %2)</source>
        <translation>длина текста поля %1 больше поля (строка %2)</translation>
    </message>
    <message>
        <source>неприпустиме значення поля %1 (рядок %2)</source>
        <translation>недопустимое значение поля %1 (строка %2)</translation>
    </message>
</context>
<context>
    <name>vc::service::TDbExport</name>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Відпустки і тимчасова непрацездатність</source>
        <translation>Отпуска и временная нетрудоспособность</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Довідники: «Відомості про роб.в тр.кн.», «Статті КЗпП»</source>
        <translation>Справочники: «Сведения о раб. в тр.кн.», «Статьи КЗоТ»</translation>
    </message>
    <message>
        <source>Графік роботи і відпусток</source>
        <translation>График работы и отпусков</translation>
    </message>
    <message>
        <source>Для експорту таблиці відмітьте пункт &quot;%1&quot;</source>
        <translation>Для экспорта таблицы отметьте пункт &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Оберіть таблиці для експорту</source>
        <translation>Выберите таблицы для экспорта</translation>
    </message>
    <message>
        <source>Вкажіть файл для експорту</source>
        <translation>Укажите файл для экспорта</translation>
    </message>
    <message>
        <source>Файл експорту має бути архівом 7-Zip (.7z)</source>
        <translation>Файл экспорта должен быть архивом 7-Zip (.7z)</translation>
    </message>
    <message>
        <source>таблиці немає в базі</source>
        <translation>таблицы нет в базе</translation>
    </message>
    <message>
        <source>Помилка під час експорту даних</source>
        <translation>Ошибка при экспорте данных</translation>
    </message>
    <message>
        <source>Експорт не виконано: не вдалося записати таблиці:
%1</source>
        <translation>Экспорт не выполнен: не удалось записать таблицы:
%1</translation>
    </message>
    <message>
        <source>Відбувається експорт інформації</source>
        <translation>Выполняется экспорт информации</translation>
    </message>
    <message>
        <source>Відбувається експорт інформації: </source>
        <translation>Выполняется экспорт информации: </translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Відбувається резервування</source>
        <translation>Подождите, пожалуйста. Выполняется резервирование</translation>
    </message>
    <message>
        <source>Помилка вводу/виводу<byte value="xd"/>
Будь ласка вийдіть з програми і спробуйте ще раз</source>
        <translation>Ошибка ввода/вывода<byte value="xd"/>
Пожалуйста, выйдите из программы и попробуйте еще раз</translation>
    </message>
    <message>
        <source>Експорт не виконано: не вдалося записати архів експорту, %1.</source>
        <translation>Экспорт не выполнен: не удалось записать архив экспорта, %1.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot;, що був раніше, залишився без змін.</source>
        <translation>Файл &quot;%1&quot;, который был ранее, остался без изменений.</translation>
    </message>
</context>
<context>
    <name>vc::service::TDbImport</name>
    <message>
        <source>Не вказане ім&apos;я файлу</source>
        <translation>Не указано имя файла</translation>
    </message>
    <message>
        <source>Пакет імпорту занадто старий, імпортування можливе лише з версій не нижче 2.12</source>
        <translation>Пакет импорта слишком старый, импорт возможен только из версий не ниже 2.12</translation>
    </message>
    <message>
        <source>Версія бази в пакеті імпорту новіша за поточну версію бази</source>
        <translation>Версия базы в пакете импорта новее текущей версии базы</translation>
    </message>
    <message>
        <source>Помилка під час отримання інформації про таблиці</source>
        <translation>Ошибка при получении информации о таблицах</translation>
    </message>
    <message>
        <source>Таблиця відсутня в базі</source>
        <translation>Таблица отсутствует в базе</translation>
    </message>
    <message>
        <source>у файлі немає поля ключа %1</source>
        <translation>в файле нет поля ключа %1</translation>
    </message>
    <message>
        <source>у файлі немає полів таблиці</source>
        <translation>в файле нет полей таблицы</translation>
    </message>
    <message>
        <source>текст поля %1 довший за поле (%2 символів замість %3)</source>
        <translation>текст поля %1 длиннее поля (%2 символов вместо %3)</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Реєстр</source>
        <translation>Реестр</translation>
    </message>
    <message>
        <source>Не додано: %1, не оновлено: %2</source>
        <translation>Не добавлено: %1, не обновлено: %2</translation>
    </message>
    <message>
        <source>Не імпортовано</source>
        <translation>Не импортировано</translation>
    </message>
    <message>
        <source>Імпорт не виконано, база даних залишилась без змін. Причини:</source>
        <translation>Импорт не выполнен, база данных осталась без изменений. Причины:</translation>
    </message>
    <message>
        <source>Порівняння</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Розбіжності відсутні</source>
        <translation>Расхождения отсутствуют</translation>
    </message>
    <message>
        <source>Поля, що мають різні значення у файлі імпорту та базі</source>
        <translation>Поля, имеющие разные значения в файле импорта и базе</translation>
    </message>
    <message>
        <source>Записи, відсутні в базі</source>
        <translation>Записи, отсутствующие в базе</translation>
    </message>
    <message>
        <source>Записи, відсутні у файлі імпорту</source>
        <translation>Записи, отсутствующие в файле импорта</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>В базі</source>
        <translation>В базе</translation>
    </message>
    <message>
        <source>В файлі</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>запис посилається на запис, якого немає ні в базі, ні в архіві: таблиця %1 (%2), значення %3</source>
        <translation>запись ссылается на запись, которой нет ни в базе, ни в архиве: таблица %1 (%2), значения %3</translation>
    </message>
    <message>
        <source>після імпорту в таблиці %1 записів закладу %2 лишилось %3, а в архіві їх %4</source>
        <translation>после импорта в таблице %1 записей учреждения %2 осталось %3, а в архиве их %4</translation>
    </message>
    <message>
        <source>%1: у файлі архіву рядків %2, а в переліку архіву %3</source>
        <translation>%1: в файле архива строк %2, а в перечне архива %3</translation>
    </message>
</context>
<context>
    <name>vc::service::TExchangeArchive</name>
    <message>
        <source>Файл rc.ini пошкоджений (рядок %1): %2</source>
        <translation>Файл rc.ini повреждён (строка %1): %2</translation>
    </message>
    <message>
        <source>невідомий розділ</source>
        <translation>неизвестный раздел</translation>
    </message>
    <message>
        <source>рядок поза розділом</source>
        <translation>строка вне раздела</translation>
    </message>
    <message>
        <source>неприпустима назва таблиці</source>
        <translation>недопустимое название таблицы</translation>
    </message>
    <message>
        <source>неприпустиме число</source>
        <translation>недопустимое число</translation>
    </message>
    <message>
        <source>таблицю названо двічі</source>
        <translation>таблица названа дважды</translation>
    </message>
    <message>
        <source>Файл version.xml пошкоджений</source>
        <translation>Файл version.xml повреждён</translation>
    </message>
    <message>
        <source>Не вказане ім&apos;я файлу</source>
        <translation>Не указано имя файла</translation>
    </message>
    <message>
        <source>Невірний формат файлу</source>
        <translation>Неверный формат файла</translation>
    </message>
    <message>
        <source>Архів пошкоджений або захищений паролем: вкажіть пароль архіву</source>
        <translation>Архив повреждён или защищён паролем: укажите пароль архива</translation>
    </message>
    <message>
        <source>Невірний пароль архіву або архів пошкоджений</source>
        <translation>Неверный пароль архива или архив повреждён</translation>
    </message>
    <message>
        <source>Архів містить недопустимий файл &quot;%1&quot;: це не архів обміну</source>
        <translation>Архив содержит недопустимый файл &quot;%1&quot;: это не архив обмена</translation>
    </message>
    <message>
        <source>Архів містить файл &quot;%1&quot; двічі</source>
        <translation>Архив содержит файл &quot;%1&quot; дважды</translation>
    </message>
    <message>
        <source>Архів не вказує розмір файлу &quot;%1&quot;: це не архів обміну</source>
        <translation>Архив не указывает размер файла &quot;%1&quot;: это не архив обмена</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; архіву завеликий для архіву обміну: %2, найбільше %3</source>
        <translation>Файл &quot;%1&quot; архива слишком велик для архива обмена: %2, наибольший допустимый %3</translation>
    </message>
    <message>
        <source>Архів містить посилання &quot;%1&quot; замість файлу: це не архів обміну</source>
        <translation>Архив содержит ссылку &quot;%1&quot; вместо файла: это не архив обмена</translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл %1: %2</source>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Архів пошкоджений або це не архів обміну: %1</source>
        <translation>Архив повреждён или это не архив обмена: %1</translation>
    </message>
    <message>
        <source>Архів пошкоджений: його дані не вдається прочитати</source>
        <translation>Архив повреждён: его данные не удаётся прочитать</translation>
    </message>
</context>
<context>
    <name>vc::service::TFCopyPrg</name>
    <message>
        <source>Поновлення програмного комплексу</source>
        <translation>Обновление программного комплекса</translation>
    </message>
    <message>
        <source>Оновлення за допомогою мережі Інтернет</source>
        <translation>Обновление с помощью сети Интернет</translation>
    </message>
    <message>
        <source>Перевіряється наявність нової версії на сайті програми -</source>
        <translation>Проверяется наличие новой версии на сайте программы -</translation>
    </message>
    <message>
        <source>Нову версію встановлюють засобами керування пакетами системи.</source>
        <translation>Новую версию устанавливают средствами управления пакетами системы.</translation>
    </message>
    <message>
        <source>Необхідне підключення до мережі Інтернет.</source>
        <translation>Необходимо подключение к сети Интернет.</translation>
    </message>
    <message>
        <source>Пошук нової версії на сайті програми</source>
        <translation>Поиск новой версии на сайте программы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::service::TFDbExport</name>
    <message>
        <source>Файл експорту</source>
        <translation>Файл экспорта</translation>
    </message>
    <message>
        <source>7-Zip архіви (*.7z)</source>
        <translation>7-Zip архивы (*.7z)</translation>
    </message>
    <message>
        <source>Експорт інформації</source>
        <translation>Экспорт информации</translation>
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
        <source>Список таблиць</source>
        <translation>Список таблиц</translation>
    </message>
    <message>
        <source>Експортувати назви усіх медичних закладів, що присутні в базі</source>
        <translation>Экспортировать названия всех медицинских учреждений, присутствующих в базе</translation>
    </message>
    <message>
        <source>Організації</source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Пароль архіву</source>
        <translation>Пароль архива</translation>
    </message>
    <message>
        <source> Експорт додаткових таблиць та даних (необов&apos;язкові для реєстру) </source>
        <translation> Экспорт дополнительных таблиц и данных (необязательные для реестра) </translation>
    </message>
    <message>
        <source>Відпустки і тимчасова непрацездатність</source>
        <translation>Отпуска и временная нетрудоспособность</translation>
    </message>
    <message>
        <source>Фотографії працівників</source>
        <translation>Фотографии работников</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Довідники: «Відомості про роб.в тр.кн.», «Статті КЗпП»</source>
        <translation>Справочники: «Сведения о раб. в тр.кн.», «Статьи КЗоТ»</translation>
    </message>
    <message>
        <source>Графік роботи і відпусток</source>
        <translation>График работы и отпусков</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте зробити експорт інформації?</source>
        <translation>Вы действительно хотите выполнить экспорт информации?</translation>
    </message>
    <message>
        <source>Оберіть таблиці для експорту</source>
        <translation>Выберите таблицы для экспорта</translation>
    </message>
    <message>
        <source>Вкажіть файл для експорту</source>
        <translation>Укажите файл для экспорта</translation>
    </message>
    <message>
        <source>Вказаний файл вже існує. Перезаписати його?</source>
        <translation>Указанный файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Персональні дані працівників (паспорти, адреси, ідентифікаційні коди) буде збережено в архіві без пароля, і їх зможе прочитати кожен, хто отримає файл. Продовжити без пароля?</source>
        <translation>Персональные данные работников (паспорта, адреса, идентификационные коды) будут сохранены в архиве без пароля, и их сможет прочитать каждый, кто получит файл. Продолжить без пароля?</translation>
    </message>
    <message>
        <source>Експорт інформації виконаний успішно! Відкрити папку, що містить збережений файл?</source>
        <translation>Экспорт информации выполнен успешно! Открыть папку, содержащую сохранённый файл?</translation>
    </message>
    <message>
        <source>Режим довільного вибору списку закладів</source>
        <translation>Режим произвольного выбора списка учреждений</translation>
    </message>
    <message>
        <source>Кількість вибраних закладів: </source>
        <translation>Количество выбранных учреждений: </translation>
    </message>
    <message>
        <source>Персональні дані працівника</source>
        <translation>Персональные данные работника</translation>
    </message>
    <message>
        <source>Не відмічено жодної установи!</source>
        <translation>Не отмечено ни одного учреждения!</translation>
    </message>
    <message>
        <source>В даному режимі Ви можете відмітити не більше 50 установ!</source>
        <translation>В данном режиме Вы можете отметить не более 50 учреждений!</translation>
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
        <source>Вибрати...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>vc::service::TFDbExportConfirmation</name>
    <message>
        <source>Файл експорту</source>
        <translation>Файл экспорта</translation>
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
    <message>
        <source>Архіви обміну (*.7z)</source>
        <translation>Архивы обмена (*.7z)</translation>
    </message>
    <message>
        <source>Експортувати персональні дані працівників</source>
        <translation>Экспортировать персональные данные работников</translation>
    </message>
    <message>
        <source>Пароль архіву</source>
        <translation>Пароль архива</translation>
    </message>
    <message>
        <source>Персональні дані працівників (паспорти, адреси, ідентифікаційні коди) буде збережено в архіві без пароля, і їх зможе прочитати кожен, хто отримає файл. Продовжити без пароля?</source>
        <translation>Персональные данные работников (паспорта, адреса, идентификационные коды) будут сохранены в архиве без пароля, и их сможет прочитать каждый, кто получит файл. Продолжить без пароля?</translation>
    </message>
</context>
<context>
    <name>vc::service::TFEmergencyRepair</name>
    <message>
        <source>Аварійне відновлення</source>
        <translation>Аварийное восстановление</translation>
    </message>
    <message>
        <source> Параметри відновлення </source>
        <translation> Параметры восстановления </translation>
    </message>
    <message>
        <source>Відновити з архіву gdb_old.7z. Створений: </source>
        <translation>Восстановить из архива gdb_old.7z. Создан: </translation>
    </message>
    <message>
        <source>Відновити з архіву gdb_old.rar. Створений: </source>
        <translation>Восстановить из архива gdb_old.rar. Создан: </translation>
    </message>
    <message>
        <source>Відновити з файлу корегування %1. Створений: %2</source>
        <translation>Восстановить из файла корректировки %1. Создан: %2</translation>
    </message>
    <message>
        <source>Відновити з вказаного архіву</source>
        <translation>Восстановить из указанного архива</translation>
    </message>
    <message>
        <source>Резервувати  поточну базу</source>
        <translation>Резервировать  текущую базу</translation>
    </message>
    <message>
        <source>Відновити</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Пункт &quot;Резервувати поточну базу&quot; не відмічений!<byte value="xd"/>
Якщо ви продовжите, не зарезервувавши існуючі дані, подальше відновлення може стати неможливим.<byte value="xd"/>
Продовжити?</source>
        <translation>Пункт &quot;Резервировать текущую базу&quot; не отмечен!<byte value="xd"/>
Если вы продолжите, не зарезервировав существующие данные, дальнейшее восстановление может стать невозможным.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Під час відновлення виникла помилка</source>
        <translation>При восстановлении возникла ошибка</translation>
    </message>
    <message>
        <source>Відновлення виконано успішно</source>
        <translation>Восстановление выполнено успешно</translation>
    </message>
</context>
<context>
    <name>vc::service::TFUpgrade</name>
    <message>
        <source>Несумісна версія бази даних</source>
        <translation>Несовместимая версия базы данных</translation>
    </message>
    <message>
        <source>підтримує бази даних версії %1</source>
        <translation>поддерживает базы данных версии %1</translation>
    </message>
    <message>
        <source>Версія вашої бази даних: %1</source>
        <translation>Версия вашей базы данных: %1</translation>
    </message>
    <message>
        <source>Для подальшої роботи необхідно оновити<byte value="xd"/>
програмний   комплекс  або   відновити  з<byte value="xd"/>
архіву базу даних сумісної версії.</source>
        <translation>Для дальнейшей работы необходимо обновить<byte value="xd"/>
программный   комплекс  или   восстановить  из<byte value="xd"/>
архива базу данных совместимой версии.</translation>
    </message>
    <message>
        <source>Поновлення програмного комплексу</source>
        <translation>Обновление программного комплекса</translation>
    </message>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Восстановление базы данных</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>vc::service::TFormRegExport</name>
    <message>
        <source>Настройка експорту реєстру</source>
        <translation>Настройка экспорта реестра</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте зберегти шаблон?</source>
        <translation>Вы действительно хотите сохранить шаблон?</translation>
    </message>
    <message>
        <source>В процесі перевірки знайдені помилки.<byte value="xd"/>
Ви дійсно бажаєте продовжити?</source>
        <translation>В процессе проверки найдены ошибки.<byte value="xd"/>
Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>Шаблон експорту збережений успішно</source>
        <translation>Шаблон экспорта сохранён успешно</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Очистка шаблону</source>
        <translation>Очистка шаблона</translation>
    </message>
    <message>
        <source>Відмітити всі поля в відмічених таблицях</source>
        <translation>Отметить все поля в отмеченных таблицах</translation>
    </message>
    <message>
        <source>Відмитити всі обов&apos;язкові поля в відмічених таблицях</source>
        <translation>Отметить все обязательные поля в отмеченных таблицах</translation>
    </message>
    <message>
        <source>Відмітити всі обов&apos;язкові поля в поточній таблиці</source>
        <translation>Отметить все обязательные поля в текущей таблице</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>В процесі перевірки помилки не знайдені</source>
        <translation>В процессе проверки ошибки не найдены</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source> Файл шаблону </source>
        <translation> Файл шаблона </translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Все таблицы</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Всі поля таблиці</source>
        <translation>Все поля таблицы</translation>
    </message>
    <message>
        <source>Назва поля</source>
        <translation>Название поля</translation>
    </message>
    <message>
        <source>Значення</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Невідмічене жодне поле</source>
        <translation>Не отмечено ни одно поле</translation>
    </message>
    <message>
        <source>Обов&apos;язкове поле </source>
        <translation>Обязательное поле </translation>
    </message>
    <message>
        <source> не відмічене</source>
        <translation> не отмечено</translation>
    </message>
    <message>
        <source>Результати перевірки</source>
        <translation>Результаты проверки</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1</source>
        <translation>Не удалось записать файл %1</translation>
    </message>
    <message>
        <source>Не вдалося прочитати шаблон %1</source>
        <translation>Не удалось прочитать шаблон %1</translation>
    </message>
    <message>
        <source>Настройки експорту містять помилки.<byte value="xd"/>
Ви не можете продовжити експортування реєстру</source>
        <translation>Настройки экспорта содержат ошибки.<byte value="xd"/>
Вы не можете продолжить экспортирование реестра</translation>
    </message>
    <message>
        <source>Не знайдений шаблон</source>
        <translation>Не найден шаблон</translation>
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
        <source>Повідомлення сервера бази даних: %1</source>
        <translation>Сообщение сервера базы данных: %1</translation>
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
    <message>
        <source>Корегування бази даних...</source>
        <translation>Корректировка базы данных...</translation>
    </message>
    <message>
        <source>Під час корегування БД виникли помилки</source>
        <translation>Во время корректировки БД возникли ошибки</translation>
    </message>
    <message>
        <source>Переведення БД у монопольний режим...</source>
        <translation>Перевод БД в монопольный режим...</translation>
    </message>
    <message>
        <source>Переведення БД у монопольний режим виконано успішно.</source>
        <translation>Перевод БД в монопольный режим выполнен успешно.</translation>
    </message>
    <message>
        <source>Переведення БД у монопольний режим не виконано!</source>
        <translation>Перевод БД в монопольный режим не выполнен!</translation>
    </message>
    <message>
        <source>Виведення БД з монопольного режиму...</source>
        <translation>Вывод БД из монопольного режима...</translation>
    </message>
    <message>
        <source>БД успішно переведена з монопольного режиму!</source>
        <translation>БД успешно выведена из монопольного режима!</translation>
    </message>
    <message>
        <source>Невдала спроба виведення БД з монопольного режиму!</source>
        <translation>Неудачная попытка вывода БД из монопольного режима!</translation>
    </message>
    <message>
        <source>Відбувається корегування бази.</source>
        <translation>Выполняется корректировка базы.</translation>
    </message>
</context>
<context>
    <name>vc::service::TGdbExport</name>
    <message>
        <source>Неприпустима назва таблиці в шаблоні: %1</source>
        <translation>Недопустимое название таблицы в шаблоне: %1</translation>
    </message>
    <message>
        <source>Неприпустима назва поля в шаблоні: %1</source>
        <translation>Недопустимое название поля в шаблоне: %1</translation>
    </message>
    <message>
        <source>Файл шаблону пошкоджений: %1</source>
        <translation>Файл шаблона повреждён: %1</translation>
    </message>
    <message>
        <source>Файл експорту має бути архівом 7-Zip (.7z)</source>
        <translation>Файл экспорта должен быть архивом 7-Zip (.7z)</translation>
    </message>
    <message>
        <source>таблиці немає в базі</source>
        <translation>таблицы нет в базе</translation>
    </message>
    <message>
        <source>значення за замовчуванням &quot;%1&quot; поля %2 не відповідає його типу</source>
        <translation>значение по умолчанию &quot;%1&quot; поля %2 не соответствует его типу</translation>
    </message>
    <message>
        <source>Помилка під час експорту даних</source>
        <translation>Ошибка при экспорте данных</translation>
    </message>
    <message>
        <source>Експорт не виконано: не вдалося записати таблиці:
%1</source>
        <translation>Экспорт не выполнен: не удалось записать таблицы:
%1</translation>
    </message>
    <message>
        <source>Експорт неможливий!<byte value="xd"/>
Не відмічена жодна таблиця!</source>
        <translation>Экспорт невозможен!<byte value="xd"/>
Не отмечена ни одна таблица!</translation>
    </message>
    <message>
        <source>Помилка вводу/виводу<byte value="xd"/>
Будь ласка вийдіть з програми і спробуйте ще раз</source>
        <translation>Ошибка ввода/вывода<byte value="xd"/>
Пожалуйста, выйдите из программы и попробуйте еще раз</translation>
    </message>
    <message>
        <source>Відбувається експорт інформації</source>
        <translation>Происходит экспорт информации</translation>
    </message>
</context>
<context>
    <name>vc::service::TGdbExportForm</name>
    <message>
        <source>Вкажіть файл для експорту</source>
        <translation>Укажите файл для экспорта</translation>
    </message>
    <message>
        <source>Експорт інформації</source>
        <translation>Экспорт информации</translation>
    </message>
    <message>
        <source>Загальні</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Кваліфікація, атестація</source>
        <translation>Квалификация, аттестация</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Трудова діяльність</source>
        <translation>Трудовая деятельность</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Настройки програми</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Експортувати фотографії</source>
        <translation>Экспортировать фотографии</translation>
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
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Експортувати назви усіх медичних закладів, що присутні в базі</source>
        <translation>Экспортировать названия всех медицинских учреждений, присутствующих в базе</translation>
    </message>
    <message>
        <source>Експортувати записи в довідниках з несистемними кодами</source>
        <translation>Экспортировать записи в справочниках с несистемными кодами</translation>
    </message>
    <message>
        <source>Не експортувати записи в довідниках з несистемними кодами</source>
        <translation>Не экспортировать записи в справочниках с несистемными кодами</translation>
    </message>
    <message>
        <source>Організації</source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Експорт неможливий!<byte value="xd"/>
Не відмічена жодна таблиця!</source>
        <translation>Экспорт невозможен!<byte value="xd"/>
Не отмечена ни одна таблица!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте зробити експорт інформації?</source>
        <translation>Вы действительно хотите выполнить экспорт информации?</translation>
    </message>
    <message>
        <source>Експорт інформації виконаний успішно</source>
        <translation>Экспорт информации выполнен успешно</translation>
    </message>
</context>
<context>
    <name>vc::service::TGdbImport</name>
    <message>
        <source>Виберіть файл</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>7-Zip архіви (*.7z)</source>
        <translation>7-Zip архивы (*.7z)</translation>
    </message>
    <message>
        <source>Імпорт інформації</source>
        <translation>Импорт информации</translation>
    </message>
    <message>
        <source>Файл імпорту:</source>
        <translation>Файл импорта:</translation>
    </message>
    <message>
        <source>Пароль архіву:</source>
        <translation>Пароль архива:</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source> Показувати в протоколі порівняння </source>
        <translation> Показывать в протоколе сравнения </translation>
    </message>
    <message>
        <source>Записи відсутні в базі</source>
        <translation>Записи отсутствуют в базе</translation>
    </message>
    <message>
        <source>Записи відсутні в файлі імпорту</source>
        <translation>Записи отсутствуют в файле импорта</translation>
    </message>
    <message>
        <source>Відмінності </source>
        <translation>Отличия </translation>
    </message>
    <message>
        <source>Порiвняння чутливе до регiстру</source>
        <translation>Сравнение чувствительно к регистру</translation>
    </message>
    <message>
        <source> Режим імпорту </source>
        <translation> Режим импорта </translation>
    </message>
    <message>
        <source>Дописати</source>
        <translation>Дописать</translation>
    </message>
    <message>
        <source>Поновити та дописати</source>
        <translation>Обновить и дописать</translation>
    </message>
    <message>
        <source>Порівняти</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source> Показувати </source>
        <translation> Показывать </translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Реєстри</source>
        <translation>Реестры</translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Все таблицы</translation>
    </message>
    <message>
        <source>Перед імпортом вилучити з бази медичні заклади, що присутні в файлі імпорту</source>
        <translation>Перед импортом удалить из базы медицинские учреждения, присутствующие в файле импорта</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Вид таблиці</source>
        <translation>Вид таблицы</translation>
    </message>
    <message>
        <source>Вибрати всі</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Параметри імпорту</source>
        <translation>Параметры импорта</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Тип таблиці</source>
        <translation>Тип таблицы</translation>
    </message>
    <message>
        <source>Записів додано</source>
        <translation>Записей добавлено</translation>
    </message>
    <message>
        <source>Записів оновлено</source>
        <translation>Записей обновлено</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Запис</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Причина</translation>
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
        <source>Протокол імпорту</source>
        <translation>Протокол импорта</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Реєстр</source>
        <translation>Реестр</translation>
    </message>
    <message>
        <source>Оберіть таблиці для імпорту</source>
        <translation>Выберите таблицы для импорта</translation>
    </message>
    <message>
        <source>Не вдалося записати протокол порівняння: %1</source>
        <translation>Не удалось записать протокол сравнения: %1</translation>
    </message>
    <message>
        <source>Імпортувати вибрані таблиці в базу даних?</source>
        <translation>Импортировать выбранные таблицы в базу данных?</translation>
    </message>
    <message>
        <source>Порівняння завершено<byte value="xd"/>
Розбіжності відсутні</source>
        <translation>Сравнение завершено<byte value="xd"/>
Расхождения отсутствуют</translation>
    </message>
    <message>
        <source>Необхідно вибрати медичний заклад в яку імпортується перелік студентів. Продовжити?</source>
        <translation>Необходимо выбрать медицинское учреждение, в которое импортируется список студентов. Продолжить?</translation>
    </message>
    <message>
        <source>Імпортувати недіючі записи довідників </source>
        <translation>Импортировать недействующие записи справочников </translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source> та </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Перекодування значень в довідниках</source>
        <translation>Перекодировка значений в справочниках</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Імпорт виконано успішно</source>
        <translation>Импорт выполнен успешно</translation>
    </message>
    <message>
        <source>Вилучено інформацію про посади на які планувалось розподілення інтернів після закінчення інтернатури, <byte value="xd"/>
лише про ті посади по яким відсутній заклад в файлі експорту.</source>
        <translation>Удалена информация о должностях, на которые планировалось распределение интернов после окончания интернатуры, <byte value="xd"/>
только о тех должностях, по которым отсутствует учреждение в файле экспорта.</translation>
    </message>
    <message>
        <source>Імпорт виконано з помилками.<byte value="xd"/>
Таблиці, в яких виникли помилки, відмічені в протоколі червоним кольором</source>
        <translation>Импорт выполнен с ошибками.<byte value="xd"/>
Таблицы, в которых возникли ошибки, отмечены в протоколе красным цветом</translation>
    </message>
    <message>
        <source>Відсутні дані для друку</source>
        <translation>Отсутствуют данные для печати</translation>
    </message>
    <message>
        <source>Імпорт:</source>
        <translation>Импорт:</translation>
    </message>
    <message>
        <source>Формування протоколу не можливе!<byte value="xd"/>
В системі не знайдено MS Excel або OpenOffice.org Calc</source>
        <translation>Формирование протокола невозможно!<byte value="xd"/>
В системе не найден MS Excel или OpenOffice.org Calc</translation>
    </message>
    <message>
        <source>Імпорт виконано, але в архіві файли деяких таблиць містять іншу кількість рядків, ніж указано в його переліку: архів, можливо, записано не повністю. Перевірте імпортовані дані або візьміть архів ще раз.</source>
        <translation>Импорт выполнен, но в архиве файлы некоторых таблиц содержат иное количество строк, чем указано в его перечне: архив, возможно, записан не полностью. Проверьте импортированные данные или возьмите архив ещё раз.</translation>
    </message>
</context>
<context>
    <name>vc::service::TSevenZipWriter</name>
    <message>
        <source>Не вдалося записати файл у папку архіву: %1</source>
        <translation>Не удалось записать файл в папку архива: %1</translation>
    </message>
    <message>
        <source>Архів не відкрито</source>
        <translation>Архив не открыт</translation>
    </message>
    <message>
        <source>Файл не знайдено: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Неприпустиме ім&apos;я файлу в архіві: %1</source>
        <translation>Недопустимое имя файла в архиве: %1</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>Помилка шифрування архіву</source>
        <translation>Ошибка шифрования архива</translation>
    </message>
    <message>
        <source>Архівацію перервано</source>
        <translation>Архивация прервана</translation>
    </message>
    <message>
        <source>Не вдалося записати архів: %1</source>
        <translation>Не удалось записать архив: %1</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті для архівації</source>
        <translation>Недостаточно памяти для архивации</translation>
    </message>
    <message>
        <source>Помилка архівації (код %1)</source>
        <translation>Ошибка архивации (код %1)</translation>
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
    <message>
        <source>Версії еталонних довідників були оновлені. <byte value="xd"/>
Виконати приведення довідників бази даних до еталонного вигляду?</source>
        <translation>Версии эталонных справочников были обновлены. <byte value="xd"/>
Выполнить приведение справочников базы данных к эталонному виду?</translation>
    </message>
    <message>
        <source>Приведення довідників до еталонного вигляду виконано успішно!</source>
        <translation>Приведение справочников к эталонному виду выполнено успешно!</translation>
    </message>
    <message>
        <source>Для зменшення розміру і перевірки коректності даних потрібно виконати корегування бази.<byte value="xd"/>
Бажаєте виконати корегування зараз?</source>
        <translation>Для уменьшения размера и проверки корректности данных нужно выполнить корректировку базы.<byte value="xd"/>
Желаете выполнить корректировку сейчас?</translation>
    </message>
    <message>
        <source>Базу даних не вдалося відновити з архіву &quot;%1&quot;.</source>
        <translation>Базу данных не удалось восстановить из архива &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>В довіднику областей виявлено помилкові записи (дублюючі записи з кодами  більше 10000). <byte value="xd"/>
Базу даних необхідно відкорегувати. Зв&apos;яжіться з розробниками програми: </source>
        <translation>В справочнике областей обнаружены ошибочные записи (дублирующие записи с кодами  больше 10000). <byte value="xd"/>
Базу данных необходимо откорректировать. Свяжитесь с разработчиками программы: </translation>
    </message>
    <message>
        <source>Приведення довідників до еталонного вигляду не виконано.</source>
        <translation>Приведение справочников к эталонному виду не выполнено.</translation>
    </message>
    <message>
        <source>Знайдено нову версію програми. Встановити оновлення?</source>
        <translation>Найдена новая версия программы. Установить обновление?</translation>
    </message>
    <message>
        <source>Оновлення бази даних з файлу </source>
        <translation>Обновление базы данных из файла </translation>
    </message>
    <message>
        <source>Встановлений сервер Firebird повинен бути версії 3.0!<byte value="xd"/>
Версія вашого сервера - %1.</source>
        <translation>Установленный сервер Firebird должен быть версии 3.0!<byte value="xd"/>
Версия вашего сервера - %1.</translation>
    </message>
    <message>
        <source>Потрібно оновити базу даних для роботи з новою версією сервера.<byte value="xd"/>
Якщо у вас мережева версія програми, також потрібно буде встановити сервер Firebird версії 3.0.<byte value="xd"/>
Інструкцію з встановлення Firebird можна переглянути в меню &quot;Допомога&quot; або на сайті програми</source>
        <translation>Необходимо обновить базу данных для работы с новой версией сервера.<byte value="xd"/>
Если у вас сетевая версия программы, также нужно будет установить сервер Firebird версии 3.0.<byte value="xd"/>
Инструкцию по установке Firebird можно посмотреть в меню &quot;Помощь&quot; или на сайте программы</translation>
    </message>
    <message>
        <source>Для оновлення, база даних має знаходитись на тому ж комп’ютері, що і програма!</source>
        <translation>Для обновления база данных должна находиться на том же компьютере, что и программа!</translation>
    </message>
    <message>
        <source>Оновлення бази даних для Firebird 3.0.</source>
        <translation>Обновление базы данных для Firebird 3.0.</translation>
    </message>
    <message>
        <source>Створення архіву бази даних...</source>
        <translation>Создание архива базы данных...</translation>
    </message>
    <message>
        <source>Архів бази даних створено успішно.</source>
        <translation>Архив базы данных создан успешно.</translation>
    </message>
    <message>
        <source>Архів бази даних до оновлення: %1</source>
        <translation>Архив базы данных до обновления: %1</translation>
    </message>
    <message>
        <source>Резервування бази даних...</source>
        <translation>Резервирование базы данных...</translation>
    </message>
    <message>
        <source>Резервування виконано успішно.</source>
        <translation>Резервирование выполнено успешно.</translation>
    </message>
    <message>
        <source>Відновлення бази даних...</source>
        <translation>Восстановление базы данных...</translation>
    </message>
    <message>
        <source>Відновлення бази даних виконано успішно.</source>
        <translation>Восстановление базы данных выполнено успешно.</translation>
    </message>
    <message>
        <source>Оновлення бази даних виконано.</source>
        <translation>Обновление базы данных выполнено.</translation>
    </message>
    <message>
        <source>Базу даних на сервері не вдалося повернути до стану перед оновленням.<byte value="xd"/>
Її копія перед оновленням зберігається на сервері у файлі %1.<byte value="xd"/>
Відновіть з неї базу даних засобами сервера Firebird від імені SYSDBA (відновлення із заміною бази, коли до неї ніхто не під&apos;єднаний), а тоді запустіть програму знову.</source>
        <translation>Базу данных на сервере не удалось вернуть к состоянию перед обновлением.<byte value="xd"/>
Её копия перед обновлением хранится на сервере в файле %1.<byte value="xd"/>
Восстановите из неё базу данных средствами сервера Firebird от имени SYSDBA (восстановление с заменой базы, когда к ней никто не подключён), а затем запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>vc::service::TUpgrade</name>
    <message>
        <source>Сайт програми не відповів за %1 с (%2).</source>
        <translation>Сайт программы не ответил за %1 с (%2).</translation>
    </message>
    <message>
        <source>Помилка з&apos;єднання з сайтом програми: %1 (%2).</source>
        <translation>Ошибка соединения с сайтом программы: %1 (%2).</translation>
    </message>
    <message>
        <source>Сайт програми не містить опису нової версії.</source>
        <translation>Сайт программы не содержит описания новой версии.</translation>
    </message>
    <message>
        <source>Скачування файлу поновлення.</source>
        <translation>Скачивание файла обновления.</translation>
    </message>
    <message>
        <source>Не вдалося загрузити файл: </source>
        <translation>Не удалось загрузить файл: </translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>vc::service::TWorkerDataExport</name>
    <message>
        <source>Відсутне з&apos;єднання з базою. Перевірте параметри та спробуйте ще раз.</source>
        <translation>Отсутствует соединение с базой. Проверьте параметры и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Експорт інформації про працівників не виконано (таблиця %1): %2</source>
        <translation>Экспорт информации о работниках не выполнен (таблица %1): %2</translation>
    </message>
</context>
<context>
    <name>vc::service::TWorkerDataExportForm</name>
    <message>
        <source>Експорт інформації про працівників</source>
        <translation>Экспорт информации о работниках</translation>
    </message>
    <message>
        <source>База даних:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>Налаштування</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Не вдалося зберегти налаштування: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Експорт інформації завершено</source>
        <translation>Экспорт информации завершён</translation>
    </message>
</context>
<context>
    <name>vc::service::TWorkerDataExportSettingsForm</name>
    <message>
        <source>Налаштування експорту інформації</source>
        <translation>Настройки экспорта информации</translation>
    </message>
    <message>
        <source>База даних:</source>
        <translation>База данных:</translation>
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
        <source>Періодичність</source>
        <translation>Периодичность</translation>
    </message>
    <message>
        <source>один раз на день</source>
        <translation>один раз в день</translation>
    </message>
    <message>
        <source>один раз на тиждень</source>
        <translation>один раз в неделю</translation>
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
        <source>Тест з&apos;єднання</source>
        <translation>Тест соединения</translation>
    </message>
    <message>
        <source>З&apos;єднання пройшло успішно.</source>
        <translation>Соединение прошло успешно.</translation>
    </message>
    <message>
        <source>Не вдалося з&apos;єднатись з базою данних.<byte value="xd"/>
</source>
        <translation>Не удалось соединиться с базой данных.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>кожні                          днів</source>
        <translation>каждые                          дней</translation>
    </message>
</context>
<context>
    <name>vc::service::UpdateNotice</name>
    <message>
        <source>Оберіть папку для файлу нової версії</source>
        <translation>Выберите папку для файла новой версии</translation>
    </message>
    <message>
        <source>Файл нової версії збережено: %1<byte value="xd"/>
Встановіть його засобами керування пакетами системи.</source>
        <translation>Файл новой версии сохранён: %1<byte value="xd"/>
Установите его средствами управления пакетами системы.</translation>
    </message>
    <message>
        <source>Не вдається з&apos;єднатися з web-сайтом програми</source>
        <translation>Не удаётся соединиться с web-сайтом программы</translation>
    </message>
    <message>
        <source>Знайдено нову версію %1 <byte value="xd"/>
Зберегти файл нової версії в папку, щоб встановити його?</source>
        <translation>Найдена новая версия %1 <byte value="xd"/>
Сохранить файл новой версии в папку, чтобы установить его?</translation>
    </message>
    <message>
        <source>Ви використовуєте найновішу версію.<byte value="xd"/>
Все одно зберегти файл програми в папку?</source>
        <translation>Вы используете самую новую версию.<byte value="xd"/>
Всё равно сохранить файл программы в папку?</translation>
    </message>
    <message>
        <source>Нову версію програми не знайдено</source>
        <translation>Новая версия программы не найдена</translation>
    </message>
</context>
</TS>
