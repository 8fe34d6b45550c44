<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>AttestationVerifier</name>
    <message>
        <source>&quot;Видавник наказу&quot; не може бути пустим або &quot;-&quot;</source>
        <translation>&quot;Издатель приказа&quot; не может быть пустым или &quot;-&quot;</translation>
    </message>
    <message>
        <source>&quot;Категорія&quot; не може бути &quot;-&quot;!</source>
        <translation>&quot;Категория&quot; не может быть &quot;-&quot;!</translation>
    </message>
    <message>
        <source>&quot;Присв./Пiдтвер./Подовж.&quot; не може бути пустим або &quot;-&quot;!</source>
        <translation>&quot;Присв./Подтв./Продл.&quot; не может быть пустым или &quot;-&quot;!</translation>
    </message>
    <message>
        <source>&quot;Спеціальність (атестація)&quot; не може бути &quot;-&quot;!</source>
        <translation>&quot;Специальность (аттестация)&quot; не может быть &quot;-&quot;!</translation>
    </message>
    <message>
        <source>Не заповнена спеціальність</source>
        <translation>Не заполнена специальность</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
&quot;Дата наказу&quot; не може бути пустою</source>
        <translation>Ошибка при вводе даты:
&quot;Дата приказа&quot; не может быть пустой</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
&quot;Термін по&quot; не може бути пустим!</source>
        <translation>Ошибка при вводе даты:
&quot;Срок по&quot; не может быть пустым!</translation>
    </message>
    <message>
        <source>Дата атестації меньша за дату народження</source>
        <translation>Дата аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>Дата наказу про атестацію меньша за дату народження</source>
        <translation>Дата приказа об аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>Дата терміну дії атестації меньша за дату народження</source>
        <translation>Дата срока действия аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
значення поля &quot;Дата атестації&quot; повинно бути не більше за &quot;Термін атестації по&quot;</source>
        <translation>Ошибка при вводе даты:
значение поля &quot;Дата аттестации&quot; должно быть не больше &quot;Срок аттестации по&quot;</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
значення поля &quot;Дата наказу&quot; повинно бути не більше за &quot;Термін атестації по&quot;</source>
        <translation>Ошибка при вводе даты:
значение поля &quot;Дата приказа&quot; должно быть не больше &quot;Срок аттестации по&quot;</translation>
    </message>
    <message>
        <source>Для лікарів та провізорів категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;лікар-спеціаліст&quot;</source>
        <translation>Для врачей и провизоров категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>Для середнього медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot; і &quot;Вища&quot;!</source>
        <translation>Для среднего медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot; и &quot;Высшая&quot;!</translation>
    </message>
    <message>
        <source>Для молодшого медперсоналу категорія може бути тільки: &quot;молодший мед. спеціаліст&quot;</source>
        <translation>Для младшего медперсонала категория может быть только: &quot;младший мед. специалист&quot;</translation>
    </message>
    <message>
        <source>Для іншого медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;спеціаліст&quot;</source>
        <translation>Для прочего медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;специалист&quot;</translation>
    </message>
    <message>
        <source>Некоректно заповнено поле &quot;Термін по&quot;!</source>
        <translation>Некорректно заполнено поле &quot;Срок по&quot;!</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність (атестація)&quot; не відповідає<byte value="xd"/>
типу мед. персонала працівника - &quot;</source>
        <translation>Значение поля &quot;Специальность (аттестация)&quot; не соответствует<byte value="xd"/>
типу мед. персонала работника - &quot;</translation>
    </message>
    <message>
        <source>Спеціальність &quot;</source>
        <translation>Специальность &quot;</translation>
    </message>
    <message>
        <source>&quot; дозволено використовувати лише для категорії &quot;лікар-спеціаліст&quot;</source>
        <translation>&quot; разрешено использовать только для категории &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>Не заповнений номер наказу</source>
        <translation>Не заполнен номер приказа</translation>
    </message>
</context>
<context>
    <name>TCheckFields</name>
    <message>
        <source>умова не закінчується знаком &quot;;&quot;</source>
        <translation>условие не заканчивается знаком &quot;;&quot;</translation>
    </message>
    <message>
        <source>незрозумілий елемент умови &quot;%1;&quot;</source>
        <translation>непонятный элемент условия &quot;%1;&quot;</translation>
    </message>
    <message>
        <source>некоректна назва поля</source>
        <translation>некорректное имя поля</translation>
    </message>
    <message>
        <source>Некоректне правило перевірки поля &quot;%1&quot; (%2): %3</source>
        <translation>Некорректное правило проверки поля &quot;%1&quot; (%2): %3</translation>
    </message>
</context>
<context>
    <name>TFVerifyPhone</name>
    <message>
        <source>Некоректний формат</source>
        <translation>Некорректный формат</translation>
    </message>
    <message>
        <source>Номер відсутній</source>
        <translation>Номер отсутствует</translation>
    </message>
    <message>
        <source>Некоректний код області або моб. оператору</source>
        <translation>Некорректный код области или моб. оператора</translation>
    </message>
    <message>
        <source>Некоректний формат.<byte value="xd"/>
<byte value="xd"/>
Номер повинен складатися із 10 цифр, перша – 0.<byte value="xd"/>
Допускається введення символів: «(», «)» та «-».<byte value="xd"/>
Наприклад: 0123456789, (012)3456789, (0123)45-67-89.</source>
        <translation>Некорректный формат.<byte value="xd"/>
<byte value="xd"/>
Номер должен состоять из 10 цифр, первая – 0.<byte value="xd"/>
Допускается ввод символов: «(», «)» и «-».<byte value="xd"/>
Например: 0123456789, (012)3456789, (0123)45-67-89.</translation>
    </message>
    <message>
        <source>керівник</source>
        <translation>руководитель</translation>
    </message>
    <message>
        <source>секретар</source>
        <translation>секретарь</translation>
    </message>
    <message>
        <source>факс</source>
        <translation>факс</translation>
    </message>
    <message>
        <source>нач. від.кадрів</source>
        <translation>нач. отд.кадров</translation>
    </message>
    <message>
        <source>домашній</source>
        <translation>домашний</translation>
    </message>
    <message>
        <source>мобільний</source>
        <translation>мобильный</translation>
    </message>
    <message>
        <source>робочий 1</source>
        <translation>рабочий 1</translation>
    </message>
    <message>
        <source>робочий 2</source>
        <translation>рабочий 2</translation>
    </message>
    <message>
        <source>Перевірку перервано, жодних змін до бази даних не внесено.</source>
        <translation>Проверка прервана, никаких изменений в базу данных не внесено.</translation>
    </message>
    <message>
        <source>Помилок не знайдено!</source>
        <translation>Ошибок не найдено!</translation>
    </message>
    <message>
        <source>Знайдені помилки!. <byte value="xd"/>
Помилок дуже багато, тому буде показано лише перші 10000.</source>
        <translation>Найдены ошибки!. <byte value="xd"/>
Ошибок очень много, поэтому будут показаны только первые 10000.</translation>
    </message>
    <message>
        <source>Знайдені помилки!</source>
        <translation>Найдены ошибки!</translation>
    </message>
</context>
<context>
    <name>TFVerifyRegisters</name>
    <message>
        <source>Перевірку перервано, жодних змін до бази даних не внесено.</source>
        <translation>Проверка прервана, никаких изменений в базу данных не внесено.</translation>
    </message>
    <message>
        <source>Під час перевірки були знайдені помилки</source>
        <translation>Во время проверки были найдены ошибки</translation>
    </message>
    <message>
        <source>Під час перевірки помилки не були знайдені</source>
        <translation>Во время проверки ошибки не были найдены</translation>
    </message>
</context>
<context>
    <name>TMessageForm</name>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Повідомлень немає.</source>
        <translation>Сообщений нет.</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TNVerifyWorker</name>
    <message>
        <source>Статус працівника повинен бути &quot;основний працівник&quot;</source>
        <translation>Статус работника должен быть &quot;основной работник&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;зовнішній сумісник&quot;</source>
        <translation>Статус работника должен быть &quot;внешний совместитель&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;тимчасово відсутній (декретна відпустка, тощо)&quot;</source>
        <translation>Статус работника должен быть &quot;временно отсутствующий (декретный отпуск и т.п.)&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;працююча декретниця&quot;</source>
        <translation>Статус работника должен быть &quot;работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;кандидат&quot;</source>
        <translation>Статус работника должен быть &quot;кандидат&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;звільнений&quot;</source>
        <translation>Статус работника должен быть &quot;уволен&quot;</translation>
    </message>
    <message>
        <source>Існують посади з невідомий статусом</source>
        <translation>Существуют должности с неизвестным статусом</translation>
    </message>
    <message>
        <source>Відсутня основна посада</source>
        <translation>Отсутствует основная должность</translation>
    </message>
    <message>
        <source>Встановлено більше однієї основної посади</source>
        <translation>Установлено больше одной основной должности</translation>
    </message>
    <message>
        <source>Встановлена основна посада не &quot;основне місце роботи&quot;</source>
        <translation>Установленная основная должность не &quot;основное место работы&quot;</translation>
    </message>
    <message>
        <source>Відсутні посади &quot;основного місця працевлаштування&quot;</source>
        <translation>Отсутствуют должности &quot;основного места трудоустройства&quot;</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;основного місця роботи&quot; більша за 1</source>
        <translation>Сумма ставок для &quot;основного места работы&quot; больше 1</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;сумісництва зовнішнього&quot; більша за 1.5</source>
        <translation>Сумма ставок для &quot;внешнего совместительства&quot; больше 1.5</translation>
    </message>
    <message>
        <source>Сума ставок для сумісництва більша за 0.5</source>
        <translation>Сумма ставок для совместительства больше 0.5</translation>
    </message>
    <message>
        <source>Сума ставок по доплатам і надбавкам більша за 0.5</source>
        <translation>Сумма ставок по доплатам и надбавкам больше 0.5</translation>
    </message>
    <message>
        <source>Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади</source>
        <translation>Тип мед.персонала, указанный в паспортной части, не соответствует типу мед.персонала основной должности</translation>
    </message>
    <message>
        <source>Тип медичного персоналу &quot;%s&quot; не відповідає посаді &quot;%s&quot;</source>
        <translation>Тип медицинского персонала &quot;%s&quot; не соответствует должности &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Спеціальність &quot;%s&quot; не відповідає посаді &quot;%s&quot;</source>
        <translation>Специальность &quot;%s&quot; не соответствует должности &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Тип медичного персоналу &quot;%s&quot; не відповідає спеціальності по посаді &quot;%s&quot;</source>
        <translation>Тип медицинского персонала &quot;%s&quot; не соответствует специальности по должности &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Для діючої посади заповнена дата звільнення</source>
        <translation>Для действующей должности заполнена дата увольнения</translation>
    </message>
    <message>
        <source>Не введена дата звільнення з посади</source>
        <translation>Не введена дата увольнения с должности</translation>
    </message>
    <message>
        <source>Посади з нульовими ставками</source>
        <translation>Должности с нулевыми ставками</translation>
    </message>
    <message>
        <source>Якщо поле &quot;На час відсутності осн.працівника&quot; встановлене в &quot;Так&quot;, то &quot;Термін працевлаштування&quot; повинен бути - &quot;Тимчасово&quot;</source>
        <translation>Если поле &quot;На время отсутствия осн.работника&quot; установлено в &quot;Да&quot;, то &quot;Срок трудоустройства&quot; должен быть - &quot;Временно&quot;</translation>
    </message>
    <message>
        <source>Потрібно вибрати основного працівника</source>
        <translation>Нужно выбрать основного работника</translation>
    </message>
    <message>
        <source>Потрібно вибрати основного працівника або &quot;Статус посади&quot; повинен бути - &quot;Без ставки&quot;</source>
        <translation>Нужно выбрать основного работника или &quot;Статус должности&quot; должен быть - &quot;Без ставки&quot;</translation>
    </message>
    <message>
        <source>Для тимчасово вільних посад &quot;вид працевлаштування&quot; може бути тільки &quot;основне місце роботи&quot;!</source>
        <translation>Для временно свободных должностей &quot;вид трудоустройства&quot; может быть только &quot;основное место работы&quot;!</translation>
    </message>
    <message>
        <source>Статус основного працівника повинен бути: &quot;Основний працівник&quot;, &quot;Тимчасово відсутній&quot; або &quot;Працююча декретниця&quot;</source>
        <translation>Статус основного работника должен быть: &quot;Основной работник&quot;, &quot;Временно отсутствующий&quot; или &quot;Работающая декретница&quot;</translation>
    </message>
    <message>
        <source>В закладці посади заповнені не всі необхідні поля: %s</source>
        <translation>На вкладке должности заполнены не все необходимые поля: %s</translation>
    </message>
    <message>
        <source>В закладці посади в наказі на звільнення або на прийом відсутній номер наказу або дата</source>
        <translation>На вкладке должности в приказе об увольнении или о приёме отсутствует номер приказа или дата</translation>
    </message>
    <message>
        <source>В закладці посади дата звільнення (%s) менша або рівна даті прийому (%s) на посаду &quot;%s&quot; <byte value="xd"/>(для того, щоб переглянути записи про звільнені посади, необхідно у фільтрі вказати показувати всі рядки)</source>
        <translation>На вкладке должности дата увольнения (%s) меньше или равна дате приёма (%s) на должность &quot;%s&quot; <byte value="xd"/>(чтобы просмотреть записи об уволенных должностях, необходимо в фильтре указать показывать все строки)</translation>
    </message>
    <message>
        <source>Дата прийому на посаду менша ніж дата народження + 12 років</source>
        <translation>Дата приёма на должность меньше, чем дата рождения + 12 лет</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну тимчасового працевлаштування менша за дату прийому</source>
        <translation>Дата окончания срока временного трудоустройства меньше даты приёма</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну працевлаштування за контрактом менша за дату прийому</source>
        <translation>Дата окончания срока трудоустройства по контракту меньше даты приёма</translation>
    </message>
    <message>
        <source>Вид працевлаштування по контракту може бути тільки &quot;основне місце роботи&quot;</source>
        <translation>Вид трудоустройства по контракту может быть только &quot;основное место работы&quot;</translation>
    </message>
    <message>
        <source>Дата прийому на посаду значно менша за дату заповнення форми П2</source>
        <translation>Дата приёма на должность значительно меньше даты заполнения формы П2</translation>
    </message>
    <message>
        <source>Для посади &quot;%s&quot; необхідна %s освіта</source>
        <translation>Для должности &quot;%s&quot; необходимо %s образование</translation>
    </message>
    <message>
        <source>Для посади &quot;%s&quot; необхідний рівень освіти &quot;%s&quot;</source>
        <translation>Для должности &quot;%s&quot; необходим уровень образования &quot;%s&quot;</translation>
    </message>
    <message>
        <source>У працівника зі статусом &quot;Тимчасово відсутній&quot; або &quot;Працююча декретниця&quot; <byte value="xd"/>
вид працевлаштування має бути тільки &quot;основне місце роботи&quot;!</source>
        <translation>У работника со статусом &quot;Временно отсутствующий&quot; или &quot;Работающая декретница&quot; <byte value="xd"/>
вид трудоустройства должен быть только &quot;основное место работы&quot;!</translation>
    </message>
    <message>
        <source>Ставки зі статусом &quot;без ставки&quot; можуть бути тільки у працівника зі статусом &quot;Тимчасово відсутній&quot; або &quot;Працююча декретниця&quot;</source>
        <translation>Ставки со статусом &quot;без ставки&quot; могут быть только у работника со статусом &quot;Временно отсутствующий&quot; или &quot;Работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;основного місця роботи&quot; менша за 1</source>
        <translation>Сумма ставок для &quot;основного места работы&quot; меньше 1</translation>
    </message>
    <message>
        <source>Працівник має більше одного запису на посаду</source>
        <translation>У работника больше одной записи на должность</translation>
    </message>
    <message>
        <source>Не заповнена посада на яку розподілено інтерна</source>
        <translation>Не заполнена должность, на которую распределён интерн</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;тимчасово відсутній зовнішній сумісник&quot;</source>
        <translation>Статус работника должен быть &quot;временно отсутствующий внешний совместитель&quot;</translation>
    </message>
</context>
<context>
    <name>TRegisterVerification</name>
    <message>
        <source>вилучено</source>
        <translation>удалено</translation>
    </message>
    <message>
        <source>Відсутня атестація за спеціальністю посади</source>
        <translation>Отсутствует аттестация по специальности должности</translation>
    </message>
    <message>
        <source>Відсутня атестація за спеціальністю основної посади</source>
        <translation>Отсутствует аттестация по специальности основной должности</translation>
    </message>
    <message>
        <source>Відсутня діюча атестація за спеціальністю посади</source>
        <translation>Отсутствует действующая аттестация по специальности должности</translation>
    </message>
    <message>
        <source>Відсутня діюча атестація за спеціальністю основної посади</source>
        <translation>Отсутствует действующая аттестация по специальности основной должности</translation>
    </message>
    <message>
        <source>установа %1.%2.%3.%4</source>
        <translation>учреждение %1.%2.%3.%4</translation>
    </message>
    <message>
        <source>всі установи</source>
        <translation>все учреждения</translation>
    </message>
    <message>
        <source>кадри</source>
        <translation>кадры</translation>
    </message>
    <message>
        <source>штатний розпис</source>
        <translation>штатное расписание</translation>
    </message>
    <message>
        <source>Перевірка реєстрів (%1; %2): змінено значень: %3</source>
        <translation>Проверка реестров (%1; %2): изменено значений: %3</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Текст помилки</source>
        <translation>Текст ошибки</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Спец-ть шт. р.</source>
        <translation>Спец-ть шт. р.</translation>
    </message>
    <message>
        <source>Вид помилки</source>
        <translation>Вид ошибки</translation>
    </message>
    <message>
        <source>Тип мед. персоналу &quot;%1&quot; встановлений для даної спеціальності в довіднику спеціальностей не відповідає типу мед. персоналу встановленому в даному рядку штатного розпису</source>
        <translation>Тип мед. персонала &quot;%1&quot;, установленный для данной специальности в справочнике специальностей, не соответствует типу мед. персонала, установленному в данной строке штатного расписания</translation>
    </message>
    <message>
        <source>Cпеціальність &quot;%1&quot; дозволено використовувати лише в кваліфікації для інтернатури або в атестації для категорії &quot;лікар-спеціаліст&quot;</source>
        <translation>Специальность &quot;%1&quot; разрешено использовать только в квалификации для интернатуры или в аттестации для категории &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>Для посади &quot;%1&quot; спеціальність задавати не потрібно</source>
        <translation>Для должности &quot;%1&quot; специальность задавать не нужно</translation>
    </message>
    <message>
        <source>Для посади &quot;%1&quot;, тип медичного персоналу &quot;%2&quot; не задана спеціальність</source>
        <translation>Для должности &quot;%1&quot;, тип медицинского персонала &quot;%2&quot; не задана специальность</translation>
    </message>
    <message>
        <source>Спеціальність не відповідає посаді, вибраній з Класифікатора </source>
        <translation>Специальность не соответствует должности, выбранной из Классификатора </translation>
    </message>
    <message>
        <source>Для типу медичного персоналу &quot;%1&quot; задана застаріла спеціальність</source>
        <translation>Для типа медицинского персонала &quot;%1&quot; задана устаревшая специальность</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність по диплому&quot; - &quot;%1&quot; не відповідає типу мед. персоналу працівника - &quot;%2&quot;.</source>
        <translation>Значение поля &quot;Специальность по диплому&quot; - &quot;%1&quot; не соответствует типу мед. персонала работника - &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність по диплому&quot; - &quot;%1&quot; для типу мед. персоналу - &quot;%2&quot; повинно вибиратись з довідника.</source>
        <translation>Значение поля &quot;Специальность по диплому&quot; - &quot;%1&quot; для типа мед. персонала - &quot;%2&quot; должно выбираться из справочника.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність по диплому&quot; - &quot;%1&quot; для типу мед. персоналу - &quot;%2&quot; повинно вводитись текстом.</source>
        <translation>Значение поля &quot;Специальность по диплому&quot; - &quot;%1&quot; для типа мед. персонала - &quot;%2&quot; должно вводиться текстом.</translation>
    </message>
    <message>
        <source>Некоректне значення поля &quot;Спеціальність по диплому&quot; - &quot;%1&quot;. З довідника повинні вибиратись лише значення з системними (менше 10000) кодами.</source>
        <translation>Некорректное значение поля &quot;Специальность по диплому&quot; - &quot;%1&quot;. Из справочника должны выбираться только значения с системными (меньше 10000) кодами.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; - &quot;%1&quot; не відповідає типу мед. персоналу працівника - &quot;%2&quot;.</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; - &quot;%1&quot; не соответствует типу мед. персонала работника - &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; - &quot;%1&quot; для типу мед. персоналу - &quot;%2&quot; повинно вибиратись з довідника.</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; - &quot;%1&quot; для типа мед. персонала - &quot;%2&quot; должно выбираться из справочника.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; - &quot;%1&quot; для типу мед. персоналу - &quot;%2&quot; повинно вводитись текстом.</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; - &quot;%1&quot; для типа мед. персонала - &quot;%2&quot; должно вводиться текстом.</translation>
    </message>
    <message>
        <source>Некоректне значення поля &quot;Кваліфікація по диплому&quot; - &quot;%1&quot;. З довідника повинні вибиратись лише значення з системними (менше 10000) кодами.</source>
        <translation>Некорректное значение поля &quot;Квалификация по диплому&quot; - &quot;%1&quot;. Из справочника должны выбираться только значения с системными (меньше 10000) кодами.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Навчальний заклад&quot; для типу мед. персоналу - &quot;%1&quot; повинно вибиратись з довідника.</source>
        <translation>Значение поля &quot;Учебное заведение&quot; для типа мед. персонала - &quot;%1&quot; должно выбираться из справочника.</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; - &quot;%1&quot; не відповідає значенню поля &quot;Спеціальність по диплому&quot; - &quot;%2&quot;. Коректні значення: </source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; - &quot;%1&quot; не соответствует значению поля &quot;Специальность по диплому&quot; - &quot;%2&quot;. Корректные значения: </translation>
    </message>
    <message>
        <source>В закладці кваліфікація cпеціальність &quot;%1&quot;дозволено використовувати лише для інтернатури.</source>
        <translation>На закладке квалификация cпециальность &quot;%1&quot;разрешено использовать только для интернатуры.</translation>
    </message>
    <message>
        <source>У закладці &quot;Кваліфікація&quot; внесено два або більше записів з видом підготовки: інтернатура, магістратура або спеціалізація за спеціальністю &quot;%1&quot;</source>
        <translation>На закладке &quot;Квалификация&quot; внесено две или более записей с видом подготовки: интернатура, магистратура или специализация по специальности &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність (кваліфікація)&quot; не відповідає типу мед. персоналу працівника - &quot;%1&quot;.</source>
        <translation>Значение поля &quot;Специальность (квалификация)&quot; не соответствует типу мед. персонала работника - &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>У закладці &quot;Атестація&quot; не внесено запис про присвоєння звання &quot;%1-спеціаліст&quot; по спеціальності &quot;%2&quot; після закінчення інтернатури або спеціалізації, або дата атестації відрізняється більш ніж на 90 днів від дати закінчення кваліфікації</source>
        <translation>На закладке &quot;Аттестация&quot; не внесена запись о присвоении звания &quot;%1-специалист&quot; по специальности &quot;%2&quot; после окончания интернатуры или специализации, или дата аттестации отличается более чем на 90 дней от даты окончания квалификации</translation>
    </message>
    <message>
        <source>провізор</source>
        <translation>провизор</translation>
    </message>
    <message>
        <source>лікар</source>
        <translation>врач</translation>
    </message>
    <message>
        <source>У закладці &quot;Атестація&quot; не внесено запис про присвоєння категорії за спеціальністю &quot;%1&quot; на протязі одного року після закінчення ПАЦ</source>
        <translation>На закладке &quot;Аттестация&quot; не внесена запись о присвоении категории по специальности &quot;%1&quot; в течение одного года после окончания ПАЦ</translation>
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
        <source>молодший медперсонал</source>
        <translation>младший медперсонал</translation>
    </message>
    <message>
        <source>провізори</source>
        <translation>провизоры</translation>
    </message>
    <message>
        <source>фармацевти</source>
        <translation>фармацевты</translation>
    </message>
    <message>
        <source>інші</source>
        <translation>прочие</translation>
    </message>
    <message>
        <source>Загальна кількість ставок закладу (%1) не відповідає кількості ставок у штатному розписі (%2)</source>
        <translation>Общее количество ставок учреждения (%1) не соответствует количеству ставок в штатном расписании (%2)</translation>
    </message>
    <message>
        <source>Кількість ставок за типом медперсоналу &quot;%1&quot; (%2) не відповідає кількості ставок у штатному розписі (%3)</source>
        <translation>Количество ставок по типу медперсонала &quot;%1&quot; (%2) не соответствует количеству ставок в штатном расписании (%3)</translation>
    </message>
    <message>
        <source>В закладці атестація значення поля &quot;Спеціальність (атестація)&quot; не відповідає типу мед. персоналу працівника - &quot;%1&quot;.</source>
        <translation>Во вкладке аттестация значение поля &quot;Специальность (аттестация)&quot; не соответствует типу мед. персонала работника - &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>В закладці атестація спеціальність &quot;%1&quot; дозволено використовувати лише для категорії &quot;лікар-спеціаліст&quot;</source>
        <translation>Во вкладке аттестация специальность &quot;%1&quot; разрешено использовать только для категории &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>У закладці &quot;Кваліфікація&quot; не внесено запис що відповідає атестації на звання </source>
        <translation>Во вкладке &quot;Квалификация&quot; не внесена запись, соответствующая аттестации на звание </translation>
    </message>
    <message>
        <source>-спеціаліст</source>
        <translation>-специалист</translation>
    </message>
    <message>
        <source> за спеціальністю </source>
        <translation> по специальности </translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>Посада &quot;%1&quot; вибрана з іншої організації. Дану посаду потрібно вилучити</source>
        <translation>Должность &quot;%1&quot; выбрана из другой организации. Данную должность нужно удалить</translation>
    </message>
    <message>
        <source>Тип медичного персоналу &quot;%1&quot; не відповідає посаді &quot;%2&quot;</source>
        <translation>Тип медицинского персонала &quot;%1&quot; не соответствует должности &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Спеціальність &quot;%1&quot; не відповідає посаді &quot;%2&quot;</source>
        <translation>Специальность &quot;%1&quot; не соответствует должности &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Тип медичного персоналу &quot;%1&quot; не відповідає спеціальності по посаді &quot;%2&quot;</source>
        <translation>Тип медицинского персонала &quot;%1&quot; не соответствует специальности по должности &quot;%2&quot;</translation>
    </message>
    <message>
        <source>В карточці працівника </source>
        <translation>В карточке работника </translation>
    </message>
    <message>
        <source>&quot; присутні посади з невірним статусом.</source>
        <translation>&quot; присутствуют должности с неверным статусом.</translation>
    </message>
    <message>
        <source>Невірний статус працівника - &quot;%1&quot;.</source>
        <translation>Неверный статус работника - &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Вид освіти &quot;%1&quot; не відповідає посаді &quot;%2&quot;</source>
        <translation>Вид образования &quot;%1&quot; не соответствует должности &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Базовий рівень освіти &quot;%1&quot; не відповідає посаді &quot;%2&quot;</source>
        <translation>Базовый уровень образования &quot;%1&quot; не соответствует должности &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>TVerify</name>
    <message>
        <source>Не вказано прізвище</source>
        <translation>Не указана фамилия</translation>
    </message>
    <message>
        <source>Не вказано ім&apos;я</source>
        <translation>Не указано имя</translation>
    </message>
    <message>
        <source>Не вказано дату народження</source>
        <translation>Не указана дата рождения</translation>
    </message>
    <message>
        <source>Дата народження пізніша за дату перевірки</source>
        <translation>Дата рождения позже даты проверки</translation>
    </message>
    <message>
        <source>Не вказано стать</source>
        <translation>Не указан пол</translation>
    </message>
    <message>
        <source>Не вказано табельний номер</source>
        <translation>Не указан табельный номер</translation>
    </message>
    <message>
        <source>Ідентифікаційний код має складатися з 10 цифр</source>
        <translation>Идентификационный код должен состоять из 10 цифр</translation>
    </message>
    <message>
        <source>Домашній телефон</source>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Мобільний телефон</source>
        <translation>Мобильный телефон</translation>
    </message>
    <message>
        <source>Робочий телефон 1</source>
        <translation>Рабочий телефон 1</translation>
    </message>
    <message>
        <source>Робочий телефон 2</source>
        <translation>Рабочий телефон 2</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Текст помилки</source>
        <translation>Текст ошибки</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>TVerifyChangeNames</name>
    <message>
        <source>таб. № %1</source>
        <translation>таб. № %1</translation>
    </message>
    <message>
        <source>посада, якої вже немає</source>
        <translation>должность, которой уже нет</translation>
    </message>
    <message>
        <source>відпустка, якої вже немає</source>
        <translation>отпуск, которого уже нет</translation>
    </message>
    <message>
        <source>відпустка з %1 по %2</source>
        <translation>отпуск с %1 по %2</translation>
    </message>
    <message>
        <source>атестація, якої вже немає</source>
        <translation>аттестация, которой уже нет</translation>
    </message>
    <message>
        <source>атестація від %1</source>
        <translation>аттестация от %1</translation>
    </message>
    <message>
        <source>штатна посада, якої вже немає</source>
        <translation>штатная должность, которой уже нет</translation>
    </message>
    <message>
        <source>зміна, якої вже немає</source>
        <translation>изменение, которого уже нет</translation>
    </message>
    <message>
        <source>зміна від %1</source>
        <translation>изменение от %1</translation>
    </message>
    <message>
        <source>робочий рік %1</source>
        <translation>рабочий год %1</translation>
    </message>
</context>
<context>
    <name>TVerifyInstitution</name>
    <message>
        <source>Не вказано повну назву закладу</source>
        <translation>Не указано полное название учреждения</translation>
    </message>
    <message>
        <source>Не вказано скорочену назву закладу</source>
        <translation>Не указано сокращённое название учреждения</translation>
    </message>
    <message>
        <source>Не вказано ознаку закладу (місто, село)</source>
        <translation>Не указан признак учреждения (город, село)</translation>
    </message>
    <message>
        <source>Не вказано тип закладу (повний)</source>
        <translation>Не указан тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Не вказано тип закладу (скорочений)</source>
        <translation>Не указан тип учреждения (сокращённый)</translation>
    </message>
    <message>
        <source>Не вказано населений пункт адреси реєстрації</source>
        <translation>Не указан населённый пункт адреса регистрации</translation>
    </message>
    <message>
        <source>Не вказано код ЄДРПОУ</source>
        <translation>Не указан код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ повинен складатися з 8 цифр</source>
        <translation>Код ЕГРПОУ должен состоять из 8 цифр</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ не може бути 00000000</source>
        <translation>Код ЕГРПОУ не может быть 00000000</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ не відповідає контрольному розряду</source>
        <translation>Код ЕГРПОУ не соответствует контрольному разряду</translation>
    </message>
    <message>
        <source>Класи видів економічної діяльності (КВЕД) повинні мати формат ХХ.ХХ</source>
        <translation>Классы видов экономической деятельности (КВЭД) должны иметь формат ХХ.ХХ</translation>
    </message>
    <message>
        <source>Невірна адреса електронної пошти закладу</source>
        <translation>Неверный адрес электронной почты учреждения</translation>
    </message>
    <message>
        <source>Не вказано категорію закладу (СЕС)</source>
        <translation>Не указана категория учреждения (СЭС)</translation>
    </message>
    <message>
        <source>Не вказано керівника закладу</source>
        <translation>Не указан руководитель учреждения</translation>
    </message>
    <message>
        <source>Не вказано посаду керівника</source>
        <translation>Не указана должность руководителя</translation>
    </message>
    <message>
        <source>Не вказано кількість ставок у медичному закладі</source>
        <translation>Не указано количество ставок в медицинском учреждении</translation>
    </message>
    <message>
        <source>Сума ставок за категоріями персоналу перевищує загальну кількість ставок</source>
        <translation>Сумма ставок по категориям персонала превышает общее количество ставок</translation>
    </message>
    <message>
        <source>Тел. керівника: </source>
        <translation>Тел. руководителя: </translation>
    </message>
    <message>
        <source>Тел. секретаря: </source>
        <translation>Тел. секретаря: </translation>
    </message>
    <message>
        <source>Факс: </source>
        <translation>Факс: </translation>
    </message>
    <message>
        <source>Тел. нач. від. кадрів: </source>
        <translation>Тел. нач. отд. кадров: </translation>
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
        <source>Повна назва закладу</source>
        <translation>Полное название учреждения</translation>
    </message>
    <message>
        <source>Текст помилки</source>
        <translation>Текст ошибки</translation>
    </message>
    <message>
        <source>Вид помилки</source>
        <translation>Вид ошибки</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>TVerifyPayment</name>
    <message>
        <source>Не заповнена дата або номер наказу (зняття).<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнена дата или номер приказа (снятие).<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Не заповнений номер наказу (призначення).<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнен номер приказа (назначение).<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Не заповнена дата наказу (призначення).<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнена дата приказа (назначение).<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Не заповнений номер наказу (зняття).<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнен номер приказа (снятие).<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Не заповнена дата наказу (зняття).<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнена дата приказа (снятие).<byte value="xd"/>
Продолжить? </translation>
    </message>
</context>
<context>
    <name>TVerifyPost</name>
    <message>
        <source>Не вибрано посаду штатного розпису.</source>
        <translation>Не выбрана должность штатного расписания.</translation>
    </message>
    <message>
        <source>Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади</source>
        <translation>Тип мед.персонала, указанный в паспортной части, не соответствует типу мед.персонала основной должности</translation>
    </message>
    <message>
        <source>Немає вільних %1 ставки для працевлаштування!</source>
        <translation>Нет свободных %1 ставки для трудоустройства!</translation>
    </message>
    <message>
        <source>Немає вільних %1 ставки для постійного працевлаштування!</source>
        <translation>Нет свободных %1 ставки для постоянного трудоустройства!</translation>
    </message>
    <message>
        <source>Немає вільних %1 ставки для тимчасового працевлаштування!</source>
        <translation>Нет свободных %1 ставки для временного трудоустройства!</translation>
    </message>
</context>
<context>
    <name>TVerifyResult</name>
    <message>
        <source>Необхідно вибрати посаду!!!</source>
        <translation>Необходимо выбрать должность!!!</translation>
    </message>
    <message>
        <source>Ставка повинна бути більше нуля!!!</source>
        <translation>Ставка должна быть больше нуля!!!</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;основного місця роботи&quot; не може бути більша за 1!</source>
        <translation>Сумма ставок для &quot;основного места работы&quot; не может быть больше 1!</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;сумісництва зовнішнього&quot; не може бути більша за 0.5!</source>
        <translation>Сумма ставок для &quot;совместительства внешнего&quot; не может быть больше 0.5!</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;сумісництва&quot; не може бути більша за 0.5!</source>
        <translation>Сумма ставок для &quot;совместительства&quot; не может быть больше 0.5!</translation>
    </message>
    <message>
        <source>Сума ставок по &quot;доплатам та надбавкам&quot; не може бути більша за 0.5!</source>
        <translation>Сумма ставок по &quot;доплатам и надбавкам&quot; не может быть больше 0.5!</translation>
    </message>
    <message>
        <source>Для основного працівника повинно бути:
або сума ставок для «основного місця працевлаштування» дорівнює 1,
або «Вид працевлаштування» тільки - «Основне місце працевлаштування»!</source>
        <translation>Для основного работника должно быть:
или сумма ставок для «основного места трудоустройства» равна 1,
или «Вид трудоустройства» только - «Основное место трудоустройства»!</translation>
    </message>
    <message>
        <source>Для нового співробітника &quot;вид працевлаштування&quot; може бути тільки &quot;основне місце роботи&quot; або &quot;сумісництво зовнішнє&quot;!</source>
        <translation>Для нового сотрудника &quot;вид трудоустройства&quot; может быть только &quot;основное место работы&quot; или &quot;совместительство внешнее&quot;!</translation>
    </message>
    <message>
        <source>Для основного працівника &quot;вид працевлаштування&quot; не може бути &quot;сумісництво зовнішнє&quot;!</source>
        <translation>Для основного работника &quot;вид трудоустройства&quot; не может быть &quot;совместительство внешнее&quot;!</translation>
    </message>
    <message>
        <source>Для зовнішнього сумісника &quot;вид працевлаштування&quot; для всіх посад може бути тільки &quot;сумісництво зовнішнє&quot;!</source>
        <translation>Для внешнего совместителя &quot;вид трудоустройства&quot; для всех должностей может быть только &quot;совместительство внешнее&quot;!</translation>
    </message>
    <message>
        <source>Для тимчасово вільних посад &quot;вид працевлаштування&quot; може бути тільки &quot;основне місце роботи&quot; або &quot;сумісництво зовнішнє&quot;!</source>
        <translation>Для временно свободных должностей &quot;вид трудоустройства&quot; может быть только &quot;основное место работы&quot; или &quot;совместительство внешнее&quot;!</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;кандидат&quot;</source>
        <translation>Статус работника должен быть &quot;кандидат&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;зовнішній сумісник&quot;</source>
        <translation>Статус работника должен быть &quot;внешний совместитель&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;звільнений&quot;</source>
        <translation>Статус работника должен быть &quot;уволен&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;основний працівник&quot;</source>
        <translation>Статус работника должен быть &quot;основной работник&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;тимчасово відсутній (декретна відпустка, тощо)&quot;</source>
        <translation>Статус работника должен быть &quot;временно отсутствующий (декретный отпуск и т.п.)&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;працююча декретниця&quot;</source>
        <translation>Статус работника должен быть &quot;работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;тимчасово відсутній без ставки&quot;</source>
        <translation>Статус работника должен быть &quot;временно отсутствующий без ставки&quot;</translation>
    </message>
    <message>
        <source>Пусті посади</source>
        <translation>Пустые должности</translation>
    </message>
    <message>
        <source>Потрібно вибрати основного працівника</source>
        <translation>Нужно выбрать основного работника</translation>
    </message>
    <message>
        <source>Встановлено більше однієї основної посади</source>
        <translation>Установлено больше одной основной должности</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;основного місця роботи&quot; більша за 1</source>
        <translation>Сумма ставок для &quot;основного места работы&quot; больше 1</translation>
    </message>
    <message>
        <source>Сума ставок для &quot;сумісництва зовнішнього&quot; більша за 0.5</source>
        <translation>Сумма ставок для &quot;совместительства внешнего&quot; больше 0.5</translation>
    </message>
    <message>
        <source>Сума ставок для сумісництва більша за 0.5</source>
        <translation>Сумма ставок для совместительства больше 0.5</translation>
    </message>
    <message>
        <source>Сума ставок по доплатам і надбавкам більша за 0.5</source>
        <translation>Сумма ставок по доплатам и надбавкам больше 0.5</translation>
    </message>
    <message>
        <source>Працівник має більше одного запису на посаду</source>
        <translation>У работника больше одной записи на должность</translation>
    </message>
    <message>
        <source>Не має жодної діючої посади</source>
        <translation>Нет ни одной действующей должности</translation>
    </message>
    <message>
        <source>Відсутня основна посада</source>
        <translation>Отсутствует основная должность</translation>
    </message>
    <message>
        <source>Посади з нульовими ставками</source>
        <translation>Должности с нулевыми ставками</translation>
    </message>
    <message>
        <source>В закладці атестація для фармацевтів та середнього медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot; і &quot;Вища&quot;</source>
        <translation>На закладке аттестация для фармацевтов и среднего медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot; и &quot;Высшая&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація категорія не може бути &quot;-&quot;</source>
        <translation>На закладке аттестация категория не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація не заповнена спеціальність</source>
        <translation>На закладке аттестация не заполнена специальность</translation>
    </message>
    <message>
        <source>В закладці атестація &quot;Присв./Пiдтвер./Подовжена&quot; не може бути пустим або &quot;-&quot;</source>
        <translation>На закладке аттестация &quot;Присв./Подтв./Продлена&quot; не может быть пустым или &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація не заповнене поле &quot;Термін по&quot;</source>
        <translation>На закладке аттестация не заполнено поле &quot;Срок по&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація некоректно заповнено поле &quot;Термін по&quot;</source>
        <translation>На закладке аттестация некорректно заполнено поле &quot;Срок по&quot;</translation>
    </message>
    <message>
        <source>В закладці кваліфікація спеціальність не може бути &quot;-&quot;</source>
        <translation>На закладке квалификация специальность не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці кваліфікація вид підготовки не може бути &quot;-&quot;</source>
        <translation>На закладке квалификация вид подготовки не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці кваліфікація початок і кінець проходження курсів повинні бути заповненні</source>
        <translation>На закладке квалификация начало и конец прохождения курсов должны быть заполнены</translation>
    </message>
    <message>
        <source>Посада (з групи &quot;настройка звітів&quot;) не відповідає типу мед. персоналу</source>
        <translation>Должность (из группы &quot;настройка отчетов&quot;) не соответствует типу мед. персонала</translation>
    </message>
    <message>
        <source>Спеціальність (з групи &quot;настройка звітів&quot;) не відповідає типу мед. персоналу</source>
        <translation>Специальность (из группы &quot;настройка отчетов&quot;) не соответствует типу мед. персонала</translation>
    </message>
    <message>
        <source>Не заповнені настройки звітів</source>
        <translation>Не заполнены настройки отчетов</translation>
    </message>
    <message>
        <source>&quot;Категорія&quot; не може бути &quot;-&quot;!</source>
        <translation>&quot;Категория&quot; не может быть &quot;-&quot;!</translation>
    </message>
    <message>
        <source>&quot;Присв./Пiдтвер./Подовж.&quot; не може бути пустим або &quot;-&quot;!</source>
        <translation>&quot;Присв./Подтв./Продл.&quot; не может быть пустым или &quot;-&quot;!</translation>
    </message>
    <message>
        <source>&quot;Спеціальність (атестація)&quot; не може бути &quot;-&quot;!</source>
        <translation>&quot;Специальность (аттестация)&quot; не может быть &quot;-&quot;!</translation>
    </message>
    <message>
        <source>Для середнього медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot; і &quot;Вища&quot;!</source>
        <translation>Для среднего медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot; и &quot;Высшая&quot;!</translation>
    </message>
    <message>
        <source>Некоректно заповнено поле &quot;Термін по&quot;!</source>
        <translation>Некорректно заполнено поле &quot;Срок по&quot;!</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
&quot;Термін по&quot; не може бути пустим!</source>
        <translation>Ошибка при вводе даты:
&quot;Срок по&quot; не может быть пустым!</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
&quot;Дата наказу&quot; не може бути пустою</source>
        <translation>Ошибка при вводе даты:
&quot;Дата приказа&quot; не может быть пустой</translation>
    </message>
    <message>
        <source>Дата звільнення не може бути пустою</source>
        <translation>Дата увольнения не может быть пустой</translation>
    </message>
    <message>
        <source>Дата звільнення не може бути меншою за дату прийому</source>
        <translation>Дата увольнения не может быть меньше даты приема</translation>
    </message>
    <message>
        <source>Заповнені не всі необхідні поля</source>
        <translation>Заполнены не все необходимые поля</translation>
    </message>
    <message>
        <source>В закладці атестація заповнені не всі необхідні поля</source>
        <translation>На закладке аттестация заполнены не все необходимые поля</translation>
    </message>
    <message>
        <source>В закладці кваліфікація заповнені не всі необхідні поля</source>
        <translation>На закладке квалификация заполнены не все необходимые поля</translation>
    </message>
    <message>
        <source>В закладці посади заповнені не всі необхідні поля</source>
        <translation>На закладке должности заполнены не все необходимые поля</translation>
    </message>
    <message>
        <source>Кількість зайнятих ставок більше їх загальної кількості</source>
        <translation>Количество занятых ставок больше их общего количества</translation>
    </message>
    <message>
        <source>Кількість тимчасово вільних ставок більше загальної кількості вільних ставок</source>
        <translation>Количество временно свободных ставок больше общего количества свободных ставок</translation>
    </message>
    <message>
        <source>Кількість тимчасово вільних ставок менша за нуль</source>
        <translation>Количество временно свободных ставок меньше нуля</translation>
    </message>
    <message>
        <source>Відсутня діюча акредитація</source>
        <translation>Отсутствует действующая аккредитация</translation>
    </message>
    <message>
        <source>В закладці освіта дата отримання диплома менша за дату народження + 17 років</source>
        <translation>На закладке образование дата получения диплома меньше даты рождения + 17 лет</translation>
    </message>
    <message>
        <source>В закладці освіта дата отримання диплома більша за дату народження + 50 років</source>
        <translation>На закладке образование дата получения диплома больше даты рождения + 50 лет</translation>
    </message>
    <message>
        <source>В закладці посади в наказі на звільнення або на прийом відсутній номер наказу або дата</source>
        <translation>На вкладке должности в приказе об увольнении или о приёме отсутствует номер приказа или дата</translation>
    </message>
    <message>
        <source>В закладці посади дата звільнення менша або рівна даті прийому</source>
        <translation>На закладке должности дата увольнения меньше или равна дате приема</translation>
    </message>
    <message>
        <source>Для працюючого співробітника заповнена дата звільнення з роботи</source>
        <translation>Для работающего сотрудника заполнена дата увольнения с работы</translation>
    </message>
    <message>
        <source>Якщо поле &quot;На час відсутності осн.працівника&quot; встановлене в &quot;Так&quot;, то &quot;Термін працевлаштування&quot; повинен бути - &quot;Тимчасово&quot;</source>
        <translation>Если поле &quot;На время отсутствия осн.работника&quot; установлено в &quot;Да&quot;, то &quot;Срок трудоустройства&quot; должен быть - &quot;Временно&quot;</translation>
    </message>
    <message>
        <source>Дата прийому на посаду менша ніж дата народження + 12 років</source>
        <translation>Дата приёма на должность меньше, чем дата рождения + 12 лет</translation>
    </message>
    <message>
        <source>Потрібно вибрати основного працівника або &quot;Статус посади&quot; повинен бути - &quot;Без ставки&quot;</source>
        <translation>Нужно выбрать основного работника или &quot;Статус должности&quot; должен быть - &quot;Без ставки&quot;</translation>
    </message>
    <message>
        <source>Статус основного працівника повинен бути: &quot;Основний працівник&quot;, &quot;Тимчасово відсутній&quot; або &quot;Працююча декретниця&quot;</source>
        <translation>Статус основного работника должен быть: &quot;Основной работник&quot;, &quot;Временно отсутствующий&quot; или &quot;Работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Сума ставок для працівника що тимчасово звільнений та працює не може бути більше за 0.95!</source>
        <translation>Сумма ставок для работника, который временно уволен и работает, не может быть больше 0.95!</translation>
    </message>
    <message>
        <source>Ставки зі статусом &quot;без ставки&quot; можуть бути тільки у працівника зі статусом &quot;Тимчасово відсутній&quot;, &quot;Тимчасово відсутній зовнішній сумісник&quot; або &quot;Працююча декретниця&quot;</source>
        <translation>Ставки со статусом &quot;без ставки&quot; могут быть только у работника со статусом &quot;Временно отсутствующий&quot;, &quot;Временно отсутствующий внешний совместитель&quot; или &quot;Работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Для діючої посади заповнена дата звільнення</source>
        <translation>Для действующей должности заполнена дата увольнения</translation>
    </message>
    <message>
        <source>Не введена дата звільнення з посади</source>
        <translation>Не введена дата увольнения с должности</translation>
    </message>
    <message>
        <source>Не заповнена дата звільнення з роботи</source>
        <translation>Не заполнена дата увольнения с работы</translation>
    </message>
    <message>
        <source>Сума ставок посад зі статусом &quot;зайнята&quot; &gt; 0.95</source>
        <translation>Сумма ставок должностей со статусом &quot;занята&quot; &gt; 0.95</translation>
    </message>
    <message>
        <source>Сума ставок посад зі статусом &quot;вільна тимчасово&quot; &gt; 1</source>
        <translation>Сумма ставок должностей со статусом &quot;свободна временно&quot; &gt; 1</translation>
    </message>
    <message>
        <source>Сума ставок посад зі статусами &quot;вільна тимчасово&quot; та &quot;без ставки&quot; &gt; 1</source>
        <translation>Сумма ставок должностей со статусами &quot;свободна временно&quot; и &quot;без ставки&quot; &gt; 1</translation>
    </message>
    <message>
        <source>У працівника зі статусом &quot;Тимчасово відсутній&quot; повинні бути ставки зі статусом &quot;вільна тимчасово&quot;</source>
        <translation>У работника со статусом &quot;Временно отсутствующий&quot; должны быть ставки со статусом &quot;свободна временно&quot;</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;звільнений&quot;</source>
        <translation>Статус работника был изменен на &quot;уволенный&quot;</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;звільнений&quot;.
 Не заповнена дата звільнення з роботи</source>
        <translation>Статус работника был изменен на &quot;уволенный&quot;.
 Не заполнена дата увольнения с работы</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;працююча декретниця&quot;</source>
        <translation>Статус работника был изменен на &quot;работающая декретница&quot;</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;тимчасово відсутній (декретна відпустка, тощо)&quot;</source>
        <translation>Статус работника был изменен на &quot;временно отсутствующий (декретный отпуск и т.п.)&quot;</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;кандидат&quot;</source>
        <translation>Статус работника был изменен на &quot;кандидат&quot;</translation>
    </message>
    <message>
        <source>В закладці освіта дата отримання диплома менша за дату народження + 14 років</source>
        <translation>На закладке образование дата получения диплома меньше даты рождения + 14 лет</translation>
    </message>
    <message>
        <source>В закладці освіта дата отримання диплома більша за дату народження + 70 років</source>
        <translation>На закладке образование дата получения диплома больше даты рождения + 70 лет</translation>
    </message>
    <message>
        <source>В закладці освіта дата отримання диплома менша за дату народження + 21 рік</source>
        <translation>На закладке образование дата получения диплома меньше даты рождения + 21 год</translation>
    </message>
    <message>
        <source>В закладці освіта заповнені не всі необхідні поля: </source>
        <translation>На закладке образование заполнены не все необходимые поля: </translation>
    </message>
    <message>
        <source>Дата прийому на посаду значно менша за дату заповнення форми П2</source>
        <translation>Дата приёма на должность значительно меньше даты заполнения формы П2</translation>
    </message>
    <message>
        <source>Неможливо встановити основну посаду, відсутні посади з необхідним статусом та видом працевлаштування.</source>
        <translation>Невозможно установить основную должность, отсутствуют должности с необходимым статусом и видом трудоустройства.</translation>
    </message>
    <message>
        <source>У працівника зі статусом &quot;Тимчасово відсутній&quot; або &quot;Працююча декретниця&quot; 
вид працевлаштування має бути тільки &quot;основне місце роботи&quot;!</source>
        <translation>У работника со статусом &quot;Временно отсутствующий&quot; или &quot;Работающая декретница&quot; 
вид трудоустройства должен быть только &quot;основное место работы&quot;!</translation>
    </message>
    <message>
        <source>В закладці атестація спеціальність не може бути &quot;-&quot;</source>
        <translation>На закладке аттестация специальность не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці кваліфікація не заповнена спеціальність</source>
        <translation>На закладке квалификация не заполнена специальность</translation>
    </message>
    <message>
        <source>Формат фотографії не підтримується програмою</source>
        <translation>Формат фотографии не поддерживается программой</translation>
    </message>
    <message>
        <source>Кількість ставок повинна бути кратна 0.25</source>
        <translation>Количество ставок должно быть кратно 0.25</translation>
    </message>
    <message>
        <source>Вид освіти - &quot;медична&quot; не відповідає рівню освіти </source>
        <translation>Вид образования - &quot;медицинское&quot; не соответствует уровню образования </translation>
    </message>
    <message>
        <source>Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади</source>
        <translation>Тип мед.персонала, указанный в паспортной части, не соответствует типу мед.персонала основной должности</translation>
    </message>
    <message>
        <source>Не вказана категорія СЕС</source>
        <translation>Не указана категория СЭС</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну тимчасового працевлаштування менша за дату прийому</source>
        <translation>Дата окончания срока временного трудоустройства меньше даты приёма</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну працевлаштування за контрактом менша за дату прийому</source>
        <translation>Дата окончания срока трудоустройства по контракту меньше даты приёма</translation>
    </message>
    <message>
        <source>Вид працевлаштування по контракту може бути тільки &quot;основне місце роботи&quot;</source>
        <translation>Вид трудоустройства по контракту может быть только &quot;основное место работы&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація &quot;Видавник наказу&quot; не може бути пустим або &quot;-&quot;</source>
        <translation>На закладке аттестация &quot;Издатель приказа&quot; не может быть пустым или &quot;-&quot;</translation>
    </message>
    <message>
        <source>Ідентифікаційний номер не відповідає даті народження. Необхідно перевірити правильність внесення ідентифікаційного номеру та дати народження працівника</source>
        <translation>Идентификационный номер не соответствует дате рождения. Необходимо проверить правильность внесения идентификационного номера и даты рождения работника</translation>
    </message>
    <message>
        <source>Ідентифікаційний номер не відповідає статі. Необхідно перевірити правильність внесення ідентифікаційного номеру та статі працівника</source>
        <translation>Идентификационный номер не соответствует полу. Необходимо проверить правильность внесения идентификационного номера и пола работника</translation>
    </message>
    <message>
        <source>Дублюється ідентифікаційний номер</source>
        <translation>Дублируется идентификационный номер</translation>
    </message>
    <message>
        <source>Дата прийому на посаду значно більша за дату заповнення форми П2</source>
        <translation>Дата приема на должность значительно больше даты заполнения формы П2</translation>
    </message>
    <message>
        <source>Дата прийому на роботу відрізняється від дати заповнення форми П2 більш ніж на місяць</source>
        <translation>Дата приема на работу отличается от даты заполнения формы П2 более чем на месяц</translation>
    </message>
    <message>
        <source>Дата прийому на роботу не може бути більше за дату прийому на посаду</source>
        <translation>Дата приема на работу не может быть больше даты приема на должность</translation>
    </message>
    <message>
        <source>Не заповнена дата або номер наказу прийому на роботу</source>
        <translation>Не заполнена дата или номер приказа о приеме на работу</translation>
    </message>
    <message>
        <source>Дата прийому на роботу відрізняється від дати наказу про прийом на роботу більш ніж на місяць</source>
        <translation>Дата приема на работу отличается от даты приказа о приеме на работу более чем на месяц</translation>
    </message>
    <message>
        <source>Не вказана посада керівника за штатним розписом</source>
        <translation>Не указана должность руководителя по штатному расписанию</translation>
    </message>
    <message>
        <source>Вільна посада керівника за штатним розписом</source>
        <translation>Свободная должность руководителя по штатному расписанию</translation>
    </message>
    <message>
        <source>Відрізняються &quot;Керівник&quot; і &quot;Керівник за штатним розписом&quot;</source>
        <translation>Отличаются &quot;Руководитель&quot; и &quot;Руководитель по штатному расписанию&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація для лікарів та провізорів категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;лікар-спеціаліст&quot;</source>
        <translation>На закладке аттестация для врачей и провизоров категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація для молодшого медперсоналу категорія може бути тільки: &quot;молодший мед. спеціаліст&quot;</source>
        <translation>На закладке аттестация для младшего медперсонала категория может быть только: &quot;младший мед. специалист&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація для іншого медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;спеціаліст&quot;</source>
        <translation>На закладке аттестация для другого медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;специалист&quot;</translation>
    </message>
    <message>
        <source>&quot;Видавник наказу&quot; не може бути пустим або &quot;-&quot;</source>
        <translation>&quot;Издатель приказа&quot; не может быть пустым или &quot;-&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація &quot;Спеціальність&quot; не може бути &quot;-&quot;</source>
        <translation>На закладке аттестация &quot;Специальность&quot; не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>Не заповнена спеціальність</source>
        <translation>Не заполнена специальность</translation>
    </message>
    <message>
        <source>Не заповнений номер наказу</source>
        <translation>Не заполнен номер приказа</translation>
    </message>
    <message>
        <source>В закладці атестація не заповнений номер наказу</source>
        <translation>На закладке аттестация не заполнен номер приказа</translation>
    </message>
    <message>
        <source>В закладці атестація &quot;Дата наказу&quot; не може бути пустою</source>
        <translation>На закладке аттестация &quot;Дата приказа&quot; не может быть пустой</translation>
    </message>
    <message>
        <source>В закладці атестація значення поля &quot;Дата атестації&quot; повинно бути не більше за &quot;Термін атестації по&quot;</source>
        <translation>На закладке аттестация значение поля &quot;Дата аттестации&quot; должно быть не больше &quot;Срок аттестации по&quot;</translation>
    </message>
    <message>
        <source>В закладці атестація значення поля &quot;Дата наказу&quot; повинно бути не більше за &quot;Термін атестації по&quot;</source>
        <translation>На закладке аттестация значение поля &quot;Дата приказа&quot; должно быть не больше &quot;Срок аттестации по&quot;</translation>
    </message>
    <message>
        <source>Для лікарів та провізорів категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;лікар-спеціаліст&quot;</source>
        <translation>Для врачей и провизоров категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;врач-специалист&quot;</translation>
    </message>
    <message>
        <source>Для молодшого медперсоналу категорія може бути тільки: &quot;молодший мед. спеціаліст&quot;</source>
        <translation>Для младшего медперсонала категория может быть только: &quot;младший мед. специалист&quot;</translation>
    </message>
    <message>
        <source>Для іншого медперсоналу категорія може бути тільки: &quot;I&quot;, &quot;II&quot;, &quot;Вища&quot; або &quot;спеціаліст&quot;</source>
        <translation>Для прочего медперсонала категория может быть только: &quot;I&quot;, &quot;II&quot;, &quot;Высшая&quot; или &quot;специалист&quot;</translation>
    </message>
    <message>
        <source>Дата атестації меньша за дату народження</source>
        <translation>Дата аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>Дата наказу про атестацію меньша за дату народження</source>
        <translation>Дата приказа об аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>Дата терміну дії атестації меньша за дату народження</source>
        <translation>Дата срока действия аттестации меньше даты рождения</translation>
    </message>
    <message>
        <source>В закладці кваліфікація cпеціальність повинна відповідати виду підготовки по типу мед. персоналу</source>
        <translation>На закладке квалификация специальность должна соответствовать виду подготовки по типу мед. персонала</translation>
    </message>
    <message>
        <source>Дублюється табельний номер</source>
        <translation>Дублируется табельный номер</translation>
    </message>
    <message>
        <source>Дублюється назва посади по штатному розпису в одному підрозділі</source>
        <translation>Дублируется название должности по штатному расписанию в одном подразделении</translation>
    </message>
    <message>
        <source>Поле «Сума» не може бути порожнім</source>
        <translation>Поле «Сумма» не может быть пустым</translation>
    </message>
    <message>
        <source>Поле «Відсоток» не може бути порожнім</source>
        <translation>Поле «Процент» не может быть пустым</translation>
    </message>
    <message>
        <source>Значення поля «Сума» не може бути порожнім або дорівнювати нулю</source>
        <translation>Значение поля «Сумма» не может быть пустым или равным нулю</translation>
    </message>
    <message>
        <source>Працівник вже має діючий запис по вибраному виду доплати для даної посади</source>
        <translation>Работник уже имеет действующую запись по выбранному виду доплаты для данной должности</translation>
    </message>
    <message>
        <source>Стать не відповідає імені або по-батькові</source>
        <translation>Пол не соответствует имени или отчеству</translation>
    </message>
    <message>
        <source>Не заповнена закладка &quot;Атестація&quot;</source>
        <translation>Не заполнена закладка &quot;Аттестация&quot;</translation>
    </message>
    <message>
        <source>Не заповнена закладка &quot;Кваліфікація&quot;</source>
        <translation>Не заполнена закладка &quot;Квалификация&quot;</translation>
    </message>
    <message>
        <source>У закладці &quot;Кваліфікація&quot; не внесено навчання в інтернатурі</source>
        <translation>На закладке &quot;Квалификация&quot; не внесено обучение в интернатуре</translation>
    </message>
    <message>
        <source>Значення ставки більше ніж у основного працівника</source>
        <translation>Значение ставки больше чем у основного работника</translation>
    </message>
    <message>
        <source>Не заповнена посада на яку розподілено інтерна</source>
        <translation>Не заполнена должность, на которую распределён интерн</translation>
    </message>
    <message>
        <source>Інтерна розподілено на недіючу посаду</source>
        <translation>Интерн распределен на недействующую должность</translation>
    </message>
    <message>
        <source>У закладці &quot;Кваліфікація&quot; термін підготовки не відповідає визначеному наказами МОЗ для даного виду підготовки</source>
        <translation>На закладке &quot;Квалификация&quot; срок подготовки не соответствует определенному приказами МЗ для данного вида подготовки</translation>
    </message>
    <message>
        <source>Статус працівника повинен бути &quot;тимчасово відсутній зовнішній сумісник&quot;</source>
        <translation>Статус работника должен быть &quot;временно отсутствующий внешний совместитель&quot;</translation>
    </message>
    <message>
        <source>Статус працівника було змінено на &quot;тимчасово відсутній зовнішній сумісник&quot;</source>
        <translation>Статус работника был изменен на &quot;временно отсутствующий внешний совместитель&quot;</translation>
    </message>
    <message>
        <source>У закладці &quot;Кваліфікація&quot; початкова дата проходження підготовки більша за системну (поточну дату)</source>
        <translation>На закладке &quot;Квалификация&quot; начальная дата прохождения подготовки больше системной (текущей даты)</translation>
    </message>
</context>
<context>
    <name>vc::TFVerify</name>
    <message>
        <source>Перевірка реєстрів</source>
        <translation>Проверка реестров</translation>
    </message>
    <message>
        <source>Особові картки</source>
        <translation>Личные карточки</translation>
    </message>
    <message>
        <source>Включати звільнених працівників</source>
        <translation>Включать уволенных работников</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
    </message>
    <message>
        <source>Поточний медичний заклад</source>
        <translation>Текущее медицинское учреждение</translation>
    </message>
    <message>
        <source>Всі заклади списку</source>
        <translation>Все учреждения списка</translation>
    </message>
    <message>
        <source>Перевірити</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Не вибрано, що перевіряти.</source>
        <translation>Не выбрано, что проверять.</translation>
    </message>
</context>
<context>
    <name>vc::TFVerifyPhoneForm</name>
    <message>
        <source>Перевірка телефонних номерів</source>
        <translation>Проверка телефонных номеров</translation>
    </message>
    <message>
        <source>Перевіряти формат номеру</source>
        <translation>Проверять формат номера</translation>
    </message>
    <message>
        <source>Мед. заклад</source>
        <translation>Мед. учреждение</translation>
    </message>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Перевіряти наявність номеру</source>
        <translation>Проверять наличие номера</translation>
    </message>
    <message>
        <source>Перевіряти код області</source>
        <translation>Проверять код области</translation>
    </message>
    <message>
        <source>Правильний формат номеру:
Номер повинен складатися з 10 цифр, перша – 0.
Допускається введення символів: «(», «)» та «-».
Наприклад: 0123456789, (012)3456789, (0123)45-67-89.
Попередження: Перші 8-ки будуть видалені.</source>
        <translation>Правильный формат номера:
Номер должен состоять из 10 цифр, первая – 0.
Допускается ввод символов: «(», «)» и «-».
Например: 0123456789, (012)3456789, (0123)45-67-89.
Предупреждение: Первые 8-ки будут удалены.</translation>
    </message>
    <message>
        <source>Тільки перевірити (нічого не виправляти)</source>
        <translation>Только проверить (ничего не исправлять)</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::TFVerifyPhoneResult</name>
    <message>
        <source>Телефони</source>
        <translation>Телефоны</translation>
    </message>
    <message>
        <source>№пп</source>
        <translation>№пп</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Номерів, з яких було б видалено першу 8: %1</source>
        <translation>Номеров, из которых была бы удалена первая 8: %1</translation>
    </message>
    <message>
        <source>Номерів, з яких видалено першу 8: %1</source>
        <translation>Номеров, из которых удалена первая 8: %1</translation>
    </message>
    <message>
        <source>Експорт у таблицю</source>
        <translation>Экспорт в таблицу</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>vc::TFVerifyProtocol</name>
    <message>
        <source>Протокол перевірки</source>
        <translation>Протокол проверки</translation>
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
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>vc::TFVerifyRegisters</name>
    <message>
        <source>Перевірка реєстрів</source>
        <translation>Проверка реестров</translation>
    </message>
    <message>
        <source>Реєстр кадрів</source>
        <translation>Реестр кадров</translation>
    </message>
    <message>
        <source>Додаткові параметри перевірки</source>
        <translation>Дополнительные параметры проверки</translation>
    </message>
    <message>
        <source>Перевіряти дату заповнення форми П-2</source>
        <translation>Проверять дату заполнения формы П-2</translation>
    </message>
    <message>
        <source>Виводити в протокол помилки для звільнених</source>
        <translation>Выводить в протокол ошибки для уволенных</translation>
    </message>
    <message>
        <source>Реєстр штатний розпис</source>
        <translation>Реестр штатное расписание</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
    </message>
    <message>
        <source>Перевіряти тільки поточну установу</source>
        <translation>Проверять только текущее учреждение</translation>
    </message>
    <message>
        <source>Перевіряти всі медичні заклади</source>
        <translation>Проверять все медицинские учреждения</translation>
    </message>
    <message>
        <source>Виводити в протокол попередження</source>
        <translation>Выводить в протокол предупреждения</translation>
    </message>
    <message>
        <source>Тільки перевірити (нічого не виправляти)</source>
        <translation>Только проверить (ничего не исправлять)</translation>
    </message>
    <message>
        <source>Виправлення, які зробила б перевірка, буде показано в протоколі, але не збережено</source>
        <translation>Исправления, которые сделала бы проверка, будут показаны в протоколе, но не сохранены</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Не вибрано, що перевіряти.</source>
        <translation>Не выбрано, что проверять.</translation>
    </message>
    <message>
        <source>Реєстр медичний заклад</source>
        <translation>Реестр медицинских учреждений</translation>
    </message>
    <message>
        <source>Перевіряти повний реєстр</source>
        <translation>Проверять полный реестр</translation>
    </message>
    <message>
        <source>Перевірити відфільтрований (виведений на екрані) реєстр</source>
        <translation>Проверить отфильтрованный (выведенный на экран) реестр</translation>
    </message>
    <message>
        <source>Перевіряти дату атестації</source>
        <translation>Проверять дату аттестации</translation>
    </message>
    <message>
        <source>Перевіряти повний штатний розпис</source>
        <translation>Проверять полное штатное расписание</translation>
    </message>
    <message>
        <source>Перевіряти відфільтрований (виведений на екрані), список посад</source>
        <translation>Проверять отфильтрованный (выведенный на экран) список должностей</translation>
    </message>
</context>
<context>
    <name>vc::TFVerifyReport</name>
    <message>
        <source>Протокол перевірки (без виправлень)</source>
        <translation>Протокол проверки (без исправлений)</translation>
    </message>
    <message>
        <source>Протокол перевірки</source>
        <translation>Протокол проверки</translation>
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
        <source>Поле</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Було</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>Стало</source>
        <translation>Стало</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Кадри (%1)</source>
        <translation>Кадры (%1)</translation>
    </message>
    <message>
        <source>Шт. розпис (%1)</source>
        <translation>Шт. расписание (%1)</translation>
    </message>
    <message>
        <source>Було б виправлено (%1)</source>
        <translation>Было бы исправлено (%1)</translation>
    </message>
    <message>
        <source>Виправлено (%1)</source>
        <translation>Исправлено (%1)</translation>
    </message>
    <message>
        <source>Експорт у таблицю</source>
        <translation>Экспорт в таблицу</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Шт. розпис</source>
        <translation>Шт. расписание</translation>
    </message>
    <message>
        <source>Заклади (%1)</source>
        <translation>Учреждения (%1)</translation>
    </message>
    <message>
        <source>Заклади</source>
        <translation>Учреждения</translation>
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
        <source>Тип мед. перс. (за формами)</source>
        <translation>Тип мед. перс. (по формам)</translation>
    </message>
    <message>
        <source>Спеціальність основна</source>
        <translation>Специальность основная</translation>
    </message>
    <message>
        <source>Основна посада</source>
        <translation>Основная должность</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Позначка вилучення</source>
        <translation>Отметка удаления</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Замість основного працівника</source>
        <translation>Вместо основного работника</translation>
    </message>
    <message>
        <source>Відсутній основний працівник</source>
        <translation>Отсутствующий основной работник</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Термін тимчасової роботи</source>
        <translation>Срок временной работы</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Основне місце роботи</source>
        <translation>Основное место работы</translation>
    </message>
    <message>
        <source>Переведення посад</source>
        <translation>Перевод должностей</translation>
    </message>
    <message>
        <source>Посада, з якої переведено</source>
        <translation>Должность, с которой переведён</translation>
    </message>
    <message>
        <source>Дата переведення</source>
        <translation>Дата перевода</translation>
    </message>
    <message>
        <source>Підрозділ попередньої посади</source>
        <translation>Подразделение предыдущей должности</translation>
    </message>
    <message>
        <source>Назва попередньої посади</source>
        <translation>Название предыдущей должности</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Кількість днів</source>
        <translation>Количество дней</translation>
    </message>
    <message>
        <source>Залишок днів</source>
        <translation>Остаток дней</translation>
    </message>
    <message>
        <source>Додано днів</source>
        <translation>Добавлено дней</translation>
    </message>
    <message>
        <source>Віднято днів</source>
        <translation>Отнято дней</translation>
    </message>
    <message>
        <source>Залишки відпусток</source>
        <translation>Остатки отпусков</translation>
    </message>
    <message>
        <source>Термін до</source>
        <translation>Срок до</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Зайнято ставок</source>
        <translation>Занято ставок</translation>
    </message>
    <message>
        <source>Вільно ставок</source>
        <translation>Свободно ставок</translation>
    </message>
    <message>
        <source>Зайнято на час відсутності основного працівника</source>
        <translation>Занято на время отсутствия основного работника</translation>
    </message>
    <message>
        <source>Зайнято сумісниками</source>
        <translation>Занято совместителями</translation>
    </message>
    <message>
        <source>Фізичних осіб</source>
        <translation>Физических лиц</translation>
    </message>
    <message>
        <source>Фізичних осіб (форма 20)</source>
        <translation>Физических лиц (форма 20)</translation>
    </message>
    <message>
        <source>Оклад від</source>
        <translation>Оклад от</translation>
    </message>
    <message>
        <source>Оклад до</source>
        <translation>Оклад до</translation>
    </message>
    <message>
        <source>Оклад вакантної посади</source>
        <translation>Оклад вакантной должности</translation>
    </message>
    <message>
        <source>Базовий рівень освіти</source>
        <translation>Базовый уровень образования</translation>
    </message>
    <message>
        <source>Зміни до штатного розпису</source>
        <translation>Изменения штатного расписания</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
</context>
<context>
    <name>vc::TMessageForm</name>
    <message>
        <source>Повідомлення</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>Більше не відображати</source>
        <translation>Больше не отображать</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Помилки</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Информация</translation>
    </message>
</context>
</TS>
