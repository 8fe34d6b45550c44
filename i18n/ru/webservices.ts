<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>vc::webservices</name>
    <message>
        <source>Помилка HTTP: </source>
        <translation>Ошибка HTTP: </translation>
    </message>
    <message>
        <source>Не вдалося підключитися до сервера (таймаут).</source>
        <translation>Не удалось подключиться к серверу (таймаут).</translation>
    </message>
    <message>
        <source>Сервер відхилив з&apos;єднання.</source>
        <translation>Сервер отклонил соединение.</translation>
    </message>
    <message>
        <source>Не вдалося визначити адресу сервера (DNS).</source>
        <translation>Не удалось определить адрес сервера (DNS).</translation>
    </message>
    <message>
        <source>Мережа недоступна.</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <source>Помилка GET-запиту (%1): </source>
        <translation>Ошибка GET-запроса (%1): </translation>
    </message>
    <message>
        <source>Помилка POST-запиту: </source>
        <translation>Ошибка POST-запроса: </translation>
    </message>
    <message>
        <source>Сервер MASTER відповів помилкою HTTP %1.</source>
        <translation>Сервер MASTER ответил ошибкой HTTP %1.</translation>
    </message>
    <message>
        <source>Сервер MASTER дав відповідь, яку неможливо прочитати.</source>
        <translation>Сервер MASTER дал ответ, который невозможно прочитать.</translation>
    </message>
    <message>
        <source>Не вдалося з&apos;єднатись з сервером.<byte value="xd"/>
Перевірте шлях до системи, ім&apos;я користувача та пароль.</source>
        <translation>Не удалось соединиться с сервером.<byte value="xd"/>
Проверьте путь к системе, имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Виникла помилка при зверненні до системи. Можливо у вас не встановлено функціональний додаток Master API.</source>
        <translation>Возникла ошибка при обращении к системе. Возможно, у вас не установлено функциональное дополнение Master API.</translation>
    </message>
    <message>
        <source>Не вдалося отримати працівників.</source>
        <translation>Не удалось получить работников.</translation>
    </message>
    <message>
        <source>Не вдалося отримати дані паспорту. Можливо у вас не встановлено функціональний додаток Master API Salary</source>
        <translation>Не удалось получить данные паспорта. Возможно, у вас не установлено функциональное дополнение Master API Salary</translation>
    </message>
    <message>
        <source>Не вдалося експортувати видавника паспорту.</source>
        <translation>Не удалось экспортировать издателя паспорта.</translation>
    </message>
    <message>
        <source>ІПН: </source>
        <translation>ИНН: </translation>
    </message>
    <message>
        <source>Прізвище: </source>
        <translation>Фамилия: </translation>
    </message>
    <message>
        <source>Ім&apos;я: </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>По-батькові: </source>
        <translation>Отчество: </translation>
    </message>
    <message>
        <source>Стать: </source>
        <translation>Пол: </translation>
    </message>
    <message>
        <source>Дата народження: </source>
        <translation>Дата рождения: </translation>
    </message>
    <message>
        <source>Дата прийняття: </source>
        <translation>Дата приёма: </translation>
    </message>
    <message>
        <source>Табельний номер: </source>
        <translation>Табельный номер: </translation>
    </message>
    <message>
        <source>Місце народження: </source>
        <translation>Место рождения: </translation>
    </message>
    <message>
        <source>Адреса: </source>
        <translation>Адрес: </translation>
    </message>
    <message>
        <source>Адреса реєстрації: </source>
        <translation>Адрес регистрации: </translation>
    </message>
    <message>
        <source>Моб.тел.: </source>
        <translation>Моб.тел.: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>Немає з&apos;єднання з базою даних.</source>
        <translation>Нет соединения с базой данных.</translation>
    </message>
    <message>
        <source>Працівників передано до MASTER, але не вдалося зберегти їх ідентифікатори в базі: %1<byte value="xd"/>
Ідентифікатори збережено до наступного експорту цього списку.</source>
        <translation>Работники переданы в MASTER, но не удалось сохранить их идентификаторы в базе: %1<byte value="xd"/>
Идентификаторы сохранены до следующего экспорта этого списка.</translation>
    </message>
    <message>
        <source>Помилка екпорту даних</source>
        <translation>Ошибка экспорта данных</translation>
    </message>
    <message>
        <source>Помилка екпорту даних. Сервер не відповідає.</source>
        <translation>Ошибка экспорта данных. Сервер не отвечает.</translation>
    </message>
    <message>
        <source>Не надіслано (оновлення даних вимкнено): </source>
        <translation>Не отправлено (обновление данных выключено): </translation>
    </message>
    <message>
        <source>Експортовано</source>
        <translation>Экспортировано</translation>
    </message>
    <message>
        <source>Не вдалося експортувати данні паспортів.</source>
        <translation>Не удалось экспортировать данные паспортов.</translation>
    </message>
    <message>
        <source>Сервер НСЗУ не надав класифікатор посад.</source>
        <translation>Сервер НСЗУ не предоставил классификатор должностей.</translation>
    </message>
    <message>
        <source>Сервер НСЗУ надіслав класифікатор посад, який неможливо прочитати.</source>
        <translation>Сервер НСЗУ прислал классификатор должностей, который невозможно прочитать.</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл %1: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Сервер НСЗУ відмовив (HTTP %1).</source>
        <translation>Сервер НСЗУ отказал (HTTP %1).</translation>
    </message>
    <message>
        <source>Рядок %1 довідника звітів містить не запит на вибірку.</source>
        <translation>Строка %1 справочника отчётов содержит не запрос на выборку.</translation>
    </message>
    <message>
        <source>Запит рядка %1 довідника звітів не повертає ключ і ставки штатного рядка.</source>
        <translation>Запрос строки %1 справочника отчётов не возвращает ключ и ставки штатной строки.</translation>
    </message>
    <message>
        <source>Адресу сервера не вказано або вказано невірно.</source>
        <translation>Адрес сервера не указан или указан неверно.</translation>
    </message>
    <message>
        <source>Адреса %1 не захищена (не https): дані не надіслано.</source>
        <translation>Адрес %1 не защищён (не https): данные не отправлены.</translation>
    </message>
    <message>
        <source>Сервер не відповів за %1 с.</source>
        <translation>Сервер не ответил за %1 с.</translation>
    </message>
    <message>
        <source>Не вдалося перевірити сертифікат сервера: %1</source>
        <translation>Не удалось проверить сертификат сервера: %1</translation>
    </message>
    <message>
        <source>Помилка з&apos;єднання з сервером: %1</source>
        <translation>Ошибка соединения с сервером: %1</translation>
    </message>
    <message>
        <source>Сервер eHealth дав відповідь, яку неможливо прочитати (HTTP %1).</source>
        <translation>Сервер eHealth дал ответ, который невозможно прочитать (HTTP %1).</translation>
    </message>
    <message>
        <source>Сервер eHealth відмовив (HTTP %1).</source>
        <translation>Сервер eHealth отказал (HTTP %1).</translation>
    </message>
    <message>
        <source>Сервер eHealth не відповів за %1 с.</source>
        <translation>Сервер eHealth не ответил за %1 с.</translation>
    </message>
    <message>
        <source>Не вдалося перевірити сертифікат сервера eHealth: %1</source>
        <translation>Не удалось проверить сертификат сервера eHealth: %1</translation>
    </message>
    <message>
        <source>Помилка з&apos;єднання з сервером eHealth: %1</source>
        <translation>Ошибка соединения с сервером eHealth: %1</translation>
    </message>
    <message>
        <source>У вас відсутні права на виконання даної операції</source>
        <translation>У вас отсутствуют права на выполнение данной операции</translation>
    </message>
    <message>
        <source>Потрібно додати хоча б один телефон</source>
        <translation>Нужно добавить хотя бы один телефон</translation>
    </message>
    <message>
        <source>Некоректна адреса електронної пошти</source>
        <translation>Некорректный адрес электронной почты</translation>
    </message>
    <message>
        <source>Невірний ІПН</source>
        <translation>Неверный ИНН</translation>
    </message>
    <message>
        <source>Служба даних закладів не дала облікових даних eHealth для коду ЄДРПОУ %1.</source>
        <translation>Служба данных учреждений не предоставила учётных данных eHealth для кода ЕГРПОУ %1.</translation>
    </message>
    <message>
        <source>Сервер eHealth прийняв дані, але не повернув ідентифікатор.</source>
        <translation>Сервер eHealth принял данные, но не вернул идентификатор.</translation>
    </message>
    <message>
        <source>У закладу не вказано код ЄДРПОУ.</source>
        <translation>У учреждения не указан код ЕГРПОУ.</translation>
    </message>
    <message>
        <source>Адресу сервера eHealth не вказано в налаштуваннях (%1).</source>
        <translation>Адрес сервера eHealth не указан в настройках (%1).</translation>
    </message>
    <message>
        <source>Запис не знайдено в базі даних.</source>
        <translation>Запись не найдена в базе данных.</translation>
    </message>
    <message>
        <source>Під час генерації даних виникли помилки</source>
        <translation>Во время генерации данных возникли ошибки</translation>
    </message>
    <message>
        <source>Помилка авторизації в системі eHealth</source>
        <translation>Ошибка авторизации в системе eHealth</translation>
    </message>
    <message>
        <source>Під час відправки даних виникли помилки:<byte value="xd"/>
</source>
        <translation>Во время отправки данных возникли ошибки:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Дані відправлені успішно</source>
        <translation>Данные отправлены успешно</translation>
    </message>
    <message>
        <source>Підрозділ прийнято системою eHealth (ідентифікатор %1), але зберегти ідентифікатор у базі даних не вдалося:<byte value="xd"/>
%2<byte value="xd"/>
Програма пам&apos;ятає його до кінця роботи: повторна відправка оновить цей самий підрозділ.</source>
        <translation>Подразделение принято системой eHealth (идентификатор %1), но сохранить идентификатор в базе данных не удалось:<byte value="xd"/>
%2<byte value="xd"/>
Программа помнит его до конца работы: повторная отправка обновит это же подразделение.</translation>
    </message>
    <message>
        <source>Адреса повернення після входу в eHealth має бути адресою цього комп&apos;ютера (http://127.0.0.1:порт/...), а в налаштуваннях вказано &quot;%1&quot;.</source>
        <translation>Адрес возврата после входа в eHealth должен быть адресом этого компьютера (http://127.0.0.1:порт/...), а в настройках указан &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не вдалося прийняти відповідь входу в eHealth на %1: %2</source>
        <translation>Не удалось принять ответ входа в eHealth на %1: %2</translation>
    </message>
    <message>
        <source>Невідомий запит.</source>
        <translation>Неизвестный запрос.</translation>
    </message>
    <message>
        <source>Відповідь сторінки входу не належить до цього входу (невірний параметр state). Вхід скасовано.</source>
        <translation>Ответ страницы входа не относится к этому входу (неверный параметр state). Вход отменён.</translation>
    </message>
    <message>
        <source>Сторінка входу eHealth відмовила: %1</source>
        <translation>Страница входа eHealth отказала: %1</translation>
    </message>
    <message>
        <source>Сторінка входу eHealth не повернула код авторизації.</source>
        <translation>Страница входа eHealth не вернула код авторизации.</translation>
    </message>
    <message>
        <source>Вхід у систему eHealth виконано. Поверніться до програми.</source>
        <translation>Вход в систему eHealth выполнен. Вернитесь в программу.</translation>
    </message>
    <message>
        <source>Не знайдено довідники для eHealth<byte value="xd"/>
Перевірте з&apos;єднання з мережею Internet</source>
        <translation>Не найдены справочники для eHealth<byte value="xd"/>
Проверьте соединение с сетью Internet</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TFormEHealthSettlement</name>
    <message>
        <source>Пошук населеного пункту в системі eHealth</source>
        <translation>Поиск населённого пункта в системе eHealth</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Район</source>
        <translation>Район</translation>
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
    <name>vc::webservices::TFormImport_Kadr_KvalEd</name>
    <message>
        <source>Імпорт сертифікатів</source>
        <translation>Импорт сертификатов</translation>
    </message>
    <message>
        <source>ПІП</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Номер сертифікату</source>
        <translation>Номер сертификата</translation>
    </message>
    <message>
        <source>ПІП та номер сертифікату</source>
        <translation>ФИО и номер сертификата</translation>
    </message>
    <message>
        <source>Виконувати пошук по:</source>
        <translation>Выполнять поиск по:</translation>
    </message>
    <message>
        <source>Прізвище, і&apos;мя та по батькові:</source>
        <translation>Фамилия, имя и отчество:</translation>
    </message>
    <message>
        <source>Номер сертифікату:</source>
        <translation>Номер сертификата:</translation>
    </message>
    <message>
        <source>Лише за</source>
        <translation>Только за</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Існує</source>
        <translation>Существует</translation>
    </message>
    <message>
        <source>Назва курсу</source>
        <translation>Название курса</translation>
    </message>
    <message>
        <source>Балів БПР</source>
        <translation>Баллов НПР</translation>
    </message>
    <message>
        <source>Прізвище, і&apos;мя та по батькові</source>
        <translation>Фамилия, имя и отчество</translation>
    </message>
    <message>
        <source>Дата сертифікату</source>
        <translation>Дата сертификата</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>За вказаними параметрами сертифіката не знайдено.<byte value="xd"/>
Спробуйте змінити параметри пошуку та повторити імпорт.</source>
        <translation>По указанным параметрам сертификатов не найдено.<byte value="xd"/>
Попробуйте изменить параметры поиска и повторить импорт.</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TFormReg_Podrazd_EHealth_Ed</name>
    <message>
        <source>Дані для EHealth</source>
        <translation>Данные для EHealth</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TForm_EHealth_SignIn</name>
    <message>
        <source>Вхід у систему eHealth</source>
        <translation>Вход в систему eHealth</translation>
    </message>
    <message>
        <source>Сторінку входу в систему eHealth відкрито у браузері.
Увійдіть там; після входу програма продовжить роботу сама.</source>
        <translation>Страница входа в систему eHealth открыта в браузере.
Войдите там; после входа программа продолжит работу сама.</translation>
    </message>
    <message>
        <source>Відкрити сторінку ще раз</source>
        <translation>Открыть страницу ещё раз</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Не вдалося відкрити браузер. Відкрийте в ньому адресу:
%1</source>
        <translation>Не удалось открыть браузер. Откройте в нём адрес:
%1</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TMasterImportForm</name>
    <message>
        <source>Експорт працівників у MASTER</source>
        <translation>Экспорт работников в MASTER</translation>
    </message>
    <message>
        <source>без змін</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>не знайдено працівника в базі</source>
        <translation>не найден работник в базе</translation>
    </message>
    <message>
        <source>дані працівник будуть оновлені</source>
        <translation>данные работника будут обновлены</translation>
    </message>
    <message>
        <source>буде додано нового працівника</source>
        <translation>будет добавлен новый работник</translation>
    </message>
    <message>
        <source>Шлях до серверу системи</source>
        <translation>Путь к серверу системы</translation>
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
        <source>Об&apos;ект обліку системи</source>
        <translation>Объект учёта системы</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Імпорт звільнених працівників</source>
        <translation>Импорт уволенных работников</translation>
    </message>
    <message>
        <source>Звільнені з дати</source>
        <translation>Уволенные с даты</translation>
    </message>
    <message>
        <source>Оновлювати дані про працівників</source>
        <translation>Обновлять данные о работниках</translation>
    </message>
    <message>
        <source>Табельний номер</source>
        <translation>Табельный номер</translation>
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
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>ІПН</source>
        <translation>ИНН</translation>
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
        <source>Опис змін</source>
        <translation>Описание изменений</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Далі</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Необхідно вказати медичний заклад</source>
        <translation>Необходимо указать медицинское учреждение</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TNhsuStaffReportForm</name>
    <message>
        <source>Штатний розпис до НСЗУ</source>
        <translation>Штатное расписание для НСЗУ</translation>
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
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Фактична чисельність</source>
        <translation>Фактическая численность</translation>
    </message>
    <message>
        <source>Чисельність в еквіваленті повної зайнятості</source>
        <translation>Численность в эквиваленте полной занятости</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Друк таблиці</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Зверніть увагу, на те, що дані формуються на основі інформації з класифікатора посад, тому коректність сформованого звіту залежить виключно від правильно заповнених даних по посадах працівників в програмі &quot;Веллумкер&quot;.<byte value="xd"/>
Радимо Вам детально перевіряти інформацію перед проведенням експорту!</source>
        <translation>Обратите внимание, что данные формируются на основе информации из классификатора должностей, поэтому корректность сформированного отчёта зависит исключительно от правильно заполненных данных по должностям работников в программе &quot;Веллумкер&quot;.<byte value="xd"/>
Советуем Вам детально проверять информацию перед проведением экспорта!</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>Звіт не містить даних.</source>
        <translation>Отчёт не содержит данных.</translation>
    </message>
    <message>
        <source>Звіт не містить даних: класифікатор посад НСЗУ недоступний.<byte value="xd"/>
%1</source>
        <translation>Отчёт не содержит данных: классификатор должностей НСЗУ недоступен.<byte value="xd"/>
%1</translation>
    </message>
</context>
</TS>
