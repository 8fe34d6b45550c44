<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>MainMenu</name>
    <message>
        <source>Штатний розпис до НСЗУ</source>
        <translation>Штатное расписание для НСЗУ</translation>
    </message>
</context>
<context>
    <name>vc::webservices</name>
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
        <translation>У вас нет прав на выполнение данной операции</translation>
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
        <translation>Служба данных учреждений не дала учётных данных eHealth для кода ЕГРПОУ %1.</translation>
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
        <source>Адреса %1 не захищена (не https): дані не надіслано.</source>
        <translation>Адрес %1 не защищён (не https): данные не отправлены.</translation>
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
        <source>Підрозділ прийнято системою eHealth (ідентифікатор %1), але зберегти ідентифікатор у базі даних не вдалося (причина записана в журнал програми).<byte value="xd"/>
Програма пам&apos;ятає його до кінця роботи: повторна відправка оновить цей самий підрозділ.</source>
        <translation>Подразделение принято системой eHealth (идентификатор %1), но сохранить идентификатор в базе данных не удалось (причина записана в журнал программы).<byte value="xd"/>
Программа помнит его до конца работы: повторная отправка обновит это же подразделение.</translation>
    </message>
    <message>
        <source>Відповідно до Закону України “Про захист персональних даних” надаю згоду на обробку персональних даних, зазначених у цій заяві, з метою ведення реєстрів електронної системи охорони здоров&apos;я в період її дослідної експлуатації обраним оператором і адміністратором системи, а також на доступ до них уповноважених третіх осіб у межах, необхідних для ведення цих реєстрів. Підтверджую, що надані дані є достовірними, повними та наданими добровільно. Розумію, що подання недостовірних або неповних даних може бути підставою для відмови в реєстрації закладу в електронній системі охорони здоров&apos;я. Зобов&apos;язуюсь дотримуватися регламенту роботи електронної системи охорони здоров&apos;я та своєчасно повідомляти про зміну наданих даних.</source>
        <translation>В соответствии с Законом Украины «О защите персональных данных» даю согласие на обработку персональных данных, указанных в этом заявлении, с целью ведения реестров электронной системы здравоохранения в период её опытной эксплуатации избранным оператором и администратором системы, а также на доступ к ним уполномоченных третьих лиц в пределах, необходимых для ведения этих реестров. Подтверждаю, что предоставленные данные достоверны, полны и предоставлены добровольно. Понимаю, что подача недостоверных или неполных данных может быть основанием для отказа в регистрации учреждения в электронной системе здравоохранения. Обязуюсь соблюдать регламент работы электронной системы здравоохранения и своевременно сообщать об изменении предоставленных данных.</translation>
    </message>
    <message>
        <source>Адреса повернення після входу в eHealth має бути адресою цього комп&apos;ютера (http://127.0.0.1:порт/...), а в налаштуваннях вказано &quot;%1&quot;.</source>
        <translation>Адрес возврата после входа в eHealth должен быть адресом этого компьютера (http://127.0.0.1:порт/...), а в настройках указано &quot;%1&quot;.</translation>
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
        <source>Відсутні записи про освіту</source>
        <translation>Отсутствуют записи об образовании</translation>
    </message>
    <message>
        <source>В записах про освіту повинні бути заповнені наступні поля:<byte value="xd"/>
</source>
        <translation>В записях об образовании должны быть заполнены следующие поля:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Навчальний заклад</source>
        <translation>Учебное заведение</translation>
    </message>
    <message>
        <source>Диплом</source>
        <translation>Диплом</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Відсутні записи про підвищення кваліфікації</source>
        <translation>Отсутствуют записи о повышении квалификации</translation>
    </message>
    <message>
        <source>В записах про підвищення кваліфікації повинні бути заповнені наступні поля:<byte value="xd"/>
</source>
        <translation>В записях о повышении квалификации должны быть заполнены следующие поля:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Дата отримання</source>
        <translation>Дата получения</translation>
    </message>
    <message>
        <source>№ сертифікату</source>
        <translation>№ сертификата</translation>
    </message>
    <message>
        <source>Відсутні записи про отримання сертифікату спеціалісту та проходження атестацій</source>
        <translation>Отсутствуют записи о получении сертификата специалиста и прохождении аттестаций</translation>
    </message>
    <message>
        <source>В записах про атестації повинні бути заповнені наступні поля:<byte value="xd"/>
</source>
        <translation>В записях об аттестациях должны быть заполнены следующие поля:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Орган що видав</source>
        <translation>Орган, который выдал</translation>
    </message>
    <message>
        <source>Сертифікат</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>В записах про атестації повинен бути хоча б один запис з непорожньою </source>
        <translation>В записях об аттестациях должна быть хотя бы одна запись с непустой </translation>
    </message>
    <message>
        <source>Спеціальність eHealth</source>
        <translation>Специальность eHealth</translation>
    </message>
    <message>
        <source>Під час генерації файлу виникли помилки</source>
        <translation>Во время генерации файла возникли ошибки</translation>
    </message>
    <message>
        <source>Запит на цього працівника вже відправлено (%1), і система eHealth його ще не розглянула. Перевірте його статус у списку посад працівника.</source>
        <translation>Запрос на этого работника уже отправлен (%1), и система eHealth его ещё не рассмотрела. Проверьте его статус в списке должностей работника.</translation>
    </message>
    <message>
        <source>Запит прийнято системою eHealth (ідентифікатор %1), але зберегти ідентифікатор у базі даних не вдалося (причина записана в журнал програми).<byte value="xd"/>
Програма пам&apos;ятає його до кінця роботи: повторна відправка не створить нового працівника.</source>
        <translation>Запрос принят системой eHealth (идентификатор %1), но сохранить идентификатор в базе данных не удалось (причина записана в журнал программы).<byte value="xd"/>
Программа помнит его до конца работы: повторная отправка не создаст нового работника.</translation>
    </message>
    <message>
        <source>Не знайдено довідники для eHealth<byte value="xd"/>
Перевірте з&apos;єднання з мережею Internet</source>
        <translation>Не найдены справочники для eHealth<byte value="xd"/>
Проверьте соединение с сетью Internet</translation>
    </message>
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
        <translation>Не удалось соединиться с сервером.</translation>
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
        <translation>Работники переданы в MASTER, но не удалось сохранить их идентификаторы в базе: %1</translation>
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
        <source>Класифікатор посад НСЗУ містить повторений ідентифікатор посади &quot;%1&quot;.</source>
        <translation>Классификатор должностей НСЗУ содержит повторяющийся идентификатор должности &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>vc::webservices::NhsuStaffReport</name>
    <message>
        <source>Фактична чисельність станом на %1 року</source>
        <translation>Фактическая численность по состоянию на %1 года</translation>
    </message>
    <message>
        <source>Чисельність в еквіваленті повної зайнятості станом на %1 року</source>
        <translation>Численность в эквиваленте полной занятости по состоянию на %1 года</translation>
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
        <source>Зверніть увагу, на те, що дані формуються на основі інформації з класифікатора посад, тому коректність сформованого звіту залежить виключно від правильно заповнених даних по посадах працівників в програмі &quot;Веллумкер&quot;.<byte value="xd"/>
Радимо Вам детально перевіряти інформацію перед проведенням експорту!</source>
        <translation>Обратите внимание, что данные формируются на основе информации из классификатора должностей, поэтому корректность сформированного отчёта зависит исключительно от правильно заполненных данных по должностям работников в программе &quot;Веллумкер&quot;.<byte value="xd"/>
Советуем Вам детально проверять информацию перед проведением экспорта!</translation>
    </message>
    <message>
        <source>Класифікатор посад НСЗУ недоступний.<byte value="xd"/>
%1</source>
        <translation>Классификатор должностей НСЗУ недоступен.<byte value="xd"/>
%1</translation>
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
        <source>Ставок</source>
        <translation>Ставок</translation>
    </message>
    <message>
        <source>Джерело фінансування</source>
        <translation>Источник финансирования</translation>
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
        <source>Для цієї посади в довіднику звітів немає рядка: її показники нульові.</source>
        <translation>Для этой должности в справочнике отчётов нет строки: её показатели нулевые.</translation>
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
        <translation>Отмена</translation>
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
        <translation>По указанным параметрам сертификатов не найдено.</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TFormReg_Kadr_EHealth_Ed</name>
    <message>
        <source>Дані для EHealth</source>
        <translation>Данные для EHealth</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Назва закладу/підр.</source>
        <translation>Название учреждения/подр.</translation>
    </message>
    <message>
        <source>Посада eHealth</source>
        <translation>Должность eHealth</translation>
    </message>
    <message>
        <source>Прийом на роботу</source>
        <translation>Приём на работу</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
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
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>ІПН</source>
        <translation>ИНН</translation>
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
        <source>Телефон 1</source>
        <translation>Телефон 1</translation>
    </message>
    <message>
        <source>Телефон 2</source>
        <translation>Телефон 2</translation>
    </message>
    <message>
        <source>Паспорт</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Навчальний заклад</source>
        <translation>Учебное заведение</translation>
    </message>
    <message>
        <source>Ступінь</source>
        <translation>Степень</translation>
    </message>
    <message>
        <source>Номер диплома</source>
        <translation>Номер диплома</translation>
    </message>
    <message>
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Основні дані</source>
        <translation>Основные данные</translation>
    </message>
    <message>
        <source>Місто</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Диплом</source>
        <translation>Диплом</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Сертифікат</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>Підвищення кваліфікації</source>
        <translation>Повышение квалификации</translation>
    </message>
    <message>
        <source>Спеціальність eHealth</source>
        <translation>Специальность eHealth</translation>
    </message>
    <message>
        <source>Спеціальність за посадою</source>
        <translation>Специальность по должности</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Категорія в eHealth</source>
        <translation>Категория в eHealth</translation>
    </message>
    <message>
        <source>Орган що видав</source>
        <translation>Орган, который выдал</translation>
    </message>
    <message>
        <source>Дата отримання</source>
        <translation>Дата получения</translation>
    </message>
    <message>
        <source>Термін дії по</source>
        <translation>Срок действия по</translation>
    </message>
    <message>
        <source>Примітка: експортуються лише атестації, що мають в eHealth відповідні спеціальність та категорію</source>
        <translation>Примечание: экспортируются только аттестации, имеющие в eHealth соответствующие специальность и категорию</translation>
    </message>
    <message>
        <source>Атестації</source>
        <translation>Аттестации</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Заповніть усі необхідні поля.<byte value="xd"/>
Якщо поле не доступне для вводу даних<byte value="xd"/>
то необхідно заповненити його у відповідному реєстрі.</source>
        <translation>Заполните все необходимые поля.<byte value="xd"/>
Если поле недоступно для ввода данных,<byte value="xd"/>
то необходимо заполнить его в соответствующем реестре.</translation>
    </message>
    <message>
        <source>Невірний ІПН</source>
        <translation>Неверный ИНН</translation>
    </message>
    <message>
        <source>Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ</source>
        <translation>Номер телефона должен иметь формат +38ХХХХХХХХХХ или ХХХХХХХХХХ</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TFormReg_Podrazd_EHealth_Ed</name>
    <message>
        <source>Дані для EHealth</source>
        <translation>Данные для EHealth</translation>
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
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Філія (інший відокремлений підрозділ)</source>
        <translation>Филиал (другое обособленное подразделение)</translation>
    </message>
    <message>
        <source>Амбулаторія</source>
        <translation>Амбулатория</translation>
    </message>
    <message>
        <source>ФАП</source>
        <translation>ФАП</translation>
    </message>
    <message>
        <source>Адреса</source>
        <translation>Адрес</translation>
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
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Індекс, вулиця</source>
        <translation>Индекс, улица</translation>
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
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Координати:</source>
        <translation>Координаты:</translation>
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
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Згенерувати файл для накладання підпису</source>
        <translation>Сгенерировать файл для наложения подписи</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Заповніть усі необхідні поля</source>
        <translation>Заполните все необходимые поля</translation>
    </message>
    <message>
        <source>Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ</source>
        <translation>Номер телефона должен иметь формат +38ХХХХХХХХХХ или ХХХХХХХХХХ</translation>
    </message>
    <message>
        <source>Невірний № будинку</source>
        <translation>Неверный № дома</translation>
    </message>
</context>
<context>
    <name>vc::webservices::TFormReg_Ustan_EHealth_Ed</name>
    <message>
        <source>Дані для EHealth</source>
        <translation>Данные для EHealth</translation>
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
        <source>Форма власності</source>
        <translation>Форма собственности</translation>
    </message>
    <message>
        <source>Організаційно-правова форма</source>
        <translation>Организационно-правовая форма</translation>
    </message>
    <message>
        <source>Вид економічної діяльності (КВЕД) 1</source>
        <translation>Вид экономической деятельности (КВЭД) 1</translation>
    </message>
    <message>
        <source>Вид економічної діяльності (КВЕД) 2</source>
        <translation>Вид экономической деятельности (КВЭД) 2</translation>
    </message>
    <message>
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Адреса реєстрації: Область</source>
        <translation>Адрес регистрации: Область</translation>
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
        <source>Індекс, вулиця</source>
        <translation>Индекс, улица</translation>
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
        <source>Фактична адреса співпадає з адресою реєстрації</source>
        <translation>Фактический адрес совпадает с адресом регистрации</translation>
    </message>
    <message>
        <source>Фактична адреса: Область</source>
        <translation>Фактический адрес: Область</translation>
    </message>
    <message>
        <source>Керівник: Прізвище</source>
        <translation>Руководитель: Фамилия</translation>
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
        <source>ІПН</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Телефон 1</source>
        <translation>Телефон 1</translation>
    </message>
    <message>
        <source>Телефон 2</source>
        <translation>Телефон 2</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Паспорт</source>
        <translation>Паспорт</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Основні дані</source>
        <translation>Основные данные</translation>
    </message>
    <message>
        <source>Категорія закладу</source>
        <translation>Категория учреждения</translation>
    </message>
    <message>
        <source>Дата видачі</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Термін дії</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Дата наказу МОЗ</source>
        <translation>Дата приказа МЗ</translation>
    </message>
    <message>
        <source>№ наказу МОЗ</source>
        <translation>№ приказа МЗ</translation>
    </message>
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
        <source>Номер наказу</source>
        <translation>Номер приказа</translation>
    </message>
    <message>
        <source>Акредитація та ліцензії</source>
        <translation>Аккредитация и лицензии</translation>
    </message>
    <message>
        <source>Згенерувати</source>
        <translation>Сгенерировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Заповніть усі необхідні поля.<byte value="xd"/>
Якщо поле не доступне для вводу даних<byte value="xd"/>
то необхідно заповненити його в реєстрі медичних закладів.</source>
        <translation>Заполните все необходимые поля.<byte value="xd"/>
Если поле недоступно для ввода данных,<byte value="xd"/>
то необходимо заполнить его в реестре медицинских учреждений.</translation>
    </message>
    <message>
        <source>Номер телефону повинен мати формат +38ХХХХХХХХХХ або ХХХХХХХХХХ</source>
        <translation>Номер телефона должен иметь формат +38ХХХХХХХХХХ или ХХХХХХХХХХ</translation>
    </message>
    <message>
        <source>Невірний № будинку</source>
        <translation>Неверный № дома</translation>
    </message>
    <message>
        <source>Назва вулиці містить зайві пробіли</source>
        <translation>Название улицы содержит лишние пробелы</translation>
    </message>
    <message>
        <source>Невірний ІПН</source>
        <translation>Неверный ИНН</translation>
    </message>
    <message>
        <source>Заповніть необхідні поля акредитації</source>
        <translation>Заполните необходимые поля аккредитации</translation>
    </message>
    <message>
        <source>Відсутні ліцензії. Їх потрібно внести на вкладці </source>
        <translation>Отсутствуют лицензии. Их нужно внести на вкладке </translation>
    </message>
    <message>
        <source>Ліцензії</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source> медичного закладу.</source>
        <translation> медицинского учреждения.</translation>
    </message>
    <message>
        <source>Під час генерації файлу виникли помилки</source>
        <translation>Во время генерации файла возникли ошибки</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Файл згенеровано успішно</source>
        <translation>Файл сгенерирован успешно</translation>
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
        <translation>Отмена</translation>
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
</TS>
