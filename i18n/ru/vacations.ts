<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>InstitutionPane</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>н/д</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>осн. м. роб.</source>
        <translation>осн. м. раб.</translation>
    </message>
    <message>
        <source>зов. сум.</source>
        <translation>внеш. совм.</translation>
    </message>
    <message>
        <source>сумісництво</source>
        <translation>совместительство</translation>
    </message>
    <message>
        <source>Не можливо встановити Чергування. В даний період працівник звільнений з посади</source>
        <translation>Невозможно установить Дежурство. В данный период работник уволен с должности</translation>
    </message>
    <message>
        <source>Тривалість робочого дня не може бути від&apos;ємною</source>
        <translation>Продолжительность рабочего дня не может быть отрицательной</translation>
    </message>
    <message>
        <source>Некоректно заповнений час закінчення робочого дня</source>
        <translation>Некорректно заполнено время окончания рабочего дня</translation>
    </message>
    <message>
        <source>Січень</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>Лютий</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>Березень</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>Квітень</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>Травень</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Червень</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>Липень</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>Серпень</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>Вересень</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>Жовтень</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>Листопад</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Грудень</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Виділений період у працівника містить відпустку.<byte value="xd"/>
Замінити її новим значанням?</source>
        <translation>Выделенный период у работника содержит отпуск.<byte value="xd"/>
Заменить его новым значением?</translation>
    </message>
    <message>
        <source>Виділена область містить вихідні дні. Замінити їх новим значенням?</source>
        <translation>Выделенная область содержит выходные дни. Заменить их новым значением?</translation>
    </message>
    <message>
        <source>, ставка: </source>
        <translation>, ставка: </translation>
    </message>
    <message>
        <source>Без заливки</source>
        <translation>Без заливки</translation>
    </message>
    <message>
        <source>Світло-сірий</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>Сірий</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Темно-сірий</source>
        <translation>Темно-серый</translation>
    </message>
    <message>
        <source>Світло-жовтий</source>
        <translation>Светло-жёлтый</translation>
    </message>
    <message>
        <source>Світло-зелений</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>Світло-блакитний</source>
        <translation>Светло-голубой</translation>
    </message>
    <message>
        <source>Рожевий</source>
        <translation>Розовый</translation>
    </message>
</context>
<context>
    <name>ScheduleStore</name>
    <message>
        <source>Графік роботи не збережено: його вилучив інший користувач. Ваші зміни залишено у вікні.</source>
        <translation>График работы не сохранён: его удалил другой пользователь. Ваши изменения оставлены в окне.</translation>
    </message>
    <message>
        <source>Графік роботи не збережено: після того, як ви його відкрили, його змінив і зберіг інший користувач. Ваші зміни залишено у вікні; відкрийте графік знову, щоб побачити чинні дані.</source>
        <translation>График работы не сохранён: после того как вы его открыли, его изменил и сохранил другой пользователь. Ваши изменения оставлены в окне; откройте график снова, чтобы увидеть текущие данные.</translation>
    </message>
</context>
<context>
    <name>SickLeaveImport</name>
    <message>
        <source>Не вдалося відкрити файл &quot;%1&quot;</source>
        <translation>Не удалось открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>У лікарняному листі %1 (%2) невірна дата &quot;%3&quot;</source>
        <translation>В больничном листе %1 (%2) неверная дата &quot;%3&quot;</translation>
    </message>
    <message>
        <source>У лікарняному листі %1 (%2) не вказано період непрацездатності</source>
        <translation>В больничном листе %1 (%2) не указан период нетрудоспособности</translation>
    </message>
    <message>
        <source>Файл не є коректним XML-файлом (рядок %1: %2). Нічого не імпортовано.</source>
        <translation>Файл не является корректным XML-файлом (строка %1: %2). Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Файл не містить електронних лікарняних листів (немає розділу &quot;Rows&quot;). Нічого не імпортовано.</source>
        <translation>Файл не содержит электронных больничных листов (нет раздела &quot;Rows&quot;). Ничего не импортировано.</translation>
    </message>
    <message>
        <source>У працівника не співпадає ідетифікаційний номер</source>
        <translation>У работника не совпадает идентификационный номер</translation>
    </message>
    <message>
        <source>За данним ідетифікаційним номером знайдено іншого працівника</source>
        <translation>По данному идентификационному номеру найден другой работник</translation>
    </message>
    <message>
        <source>Відповідний запис вже внесено з іншим номером документу</source>
        <translation>Соответствующая запись уже внесена с другим номером документа</translation>
    </message>
    <message>
        <source>Відповідний запис вже внесено з іншою датою закінчння</source>
        <translation>Соответствующая запись уже внесена с другой датой окончания</translation>
    </message>
    <message>
        <source>Відповідний запис вже внесено</source>
        <translation>Соответствующая запись уже внесена</translation>
    </message>
    <message>
        <source>Не знайдено відповідного працівника</source>
        <translation>Не найден соответствующий работник</translation>
    </message>
    <message>
        <source>Запис не додано</source>
        <translation>Запись не добавлена</translation>
    </message>
    <message>
        <source>Запис додано</source>
        <translation>Запись добавлена</translation>
    </message>
</context>
<context>
    <name>TVacationForm</name>
    <message>
        <source>Ви впевнені, що поля <byte value="xd"/>
&quot;За період з&quot; і &quot;по&quot; коректно заповнені?<byte value="xd"/>
</source>
        <translation>Вы уверены, что поля <byte value="xd"/>
&quot;За период с&quot; и &quot;по&quot; правильно заполнены?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; не може бути пустим.</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; не может быть пустым.</translation>
    </message>
    <message>
        <source>Некоректна дата &quot;за період по&quot;</source>
        <translation>Некорректная дата &quot;за период по&quot;</translation>
    </message>
    <message>
        <source>За період з:</source>
        <translation>За период с:</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; не дорівнює року.</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; не равен году.</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; пересікається з уже існуючими відпустками.</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; пересекается с уже существующими отпусками.</translation>
    </message>
    <message>
        <source>&quot;За період з&quot; має починатися наступного дня після закінчення попереднього періоду.</source>
        <translation>&quot;За период с&quot; должен начинаться на следующий день после окончания предыдущего периода.</translation>
    </message>
    <message>
        <source>Відпустка з:</source>
        <translation>Отпуск с:</translation>
    </message>
    <message>
        <source>Відпустка не може починатися раніше, <byte value="xd"/>
ніж закінчився відклик того ж виду в тому ж робочому періоді.</source>
        <translation>Отпуск не может начинаться раньше, <byte value="xd"/>
чем закончился отзыв того же вида в том же рабочем периоде.</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; може бути пустим.</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; может быть пустым.</translation>
    </message>
    <message>
        <source>Дати &quot;За період з&quot; і &quot;по&quot; мають бути обидві або пусті або заповнені</source>
        <translation>Даты &quot;За период с&quot; и &quot;по&quot; должны быть обе или пустыми, или заполненными</translation>
    </message>
    <message>
        <source>Заповніть тривалість!</source>
        <translation>Заполните продолжительность!</translation>
    </message>
    <message>
        <source>Заповніть &quot;Надати, подовжити&quot; або &quot;Компенсація&quot;!</source>
        <translation>Заполните &quot;Предоставить, продлить&quot; или &quot;Компенсация&quot;!</translation>
    </message>
    <message>
        <source>Поле &quot;Тривалість&quot; не може бути менше нуля!</source>
        <translation>Поле &quot;Продолжительность&quot; не может быть меньше нуля!</translation>
    </message>
    <message>
        <source>Поле &quot;Надати, подовжити&quot; не може бути менше нуля!</source>
        <translation>Поле &quot;Предоставить, продлить&quot; не может быть меньше нуля!</translation>
    </message>
    <message>
        <source>Поле &quot;Компенсація&quot; не може бути менше нуля!</source>
        <translation>Поле &quot;Компенсация&quot; не может быть меньше нуля!</translation>
    </message>
    <message>
        <source>Заповніть &quot;Надати, подовжити&quot; або скорегуйте період відпустки!</source>
        <translation>Заполните &quot;Предоставить, продлить&quot; или исправьте период отпуска!</translation>
    </message>
    <message>
        <source>&quot;Надати, подовжити&quot; не може бути більша за &quot;Тривалість&quot;</source>
        <translation>&quot;Предоставить, продлить&quot; не может быть больше &quot;Продолжительность&quot;</translation>
    </message>
    <message>
        <source>Недопустимо велика компенсація або період відпустки!</source>
        <translation>Недопустимо большая компенсация или период отпуска!</translation>
    </message>
    <message>
        <source>Недопустимо малий залишок!</source>
        <translation>Недопустимо малый остаток!</translation>
    </message>
    <message>
        <source>Матеріальна допомога надається тільки до щорічної основної відпустки</source>
        <translation>Материальная помощь предоставляется только к ежегодному основному отпуску</translation>
    </message>
    <message>
        <source>Некоректна дата &quot;надати, подовжити по&quot;</source>
        <translation>Некорректная дата &quot;предоставить, продлить по&quot;</translation>
    </message>
    <message>
        <source>Дата &quot;відкликання, непрацездатність з&quot; має бути заповнена!</source>
        <translation>Дата &quot;отзыв, нетрудоспособность с&quot; должна быть заполнена!</translation>
    </message>
    <message>
        <source>Відкликання не може починатися раніше, <byte value="xd"/>
ніж почалася відпустка того ж виду в тому ж робочому періоді.</source>
        <translation>Отзыв не может начинаться раньше, <byte value="xd"/>
чем начался отпуск того же вида в том же рабочем периоде.</translation>
    </message>
    <message>
        <source>Відкликання не може починатися раніше, <byte value="xd"/>
ніж закінчаться всі попередні відкликання <byte value="xd"/>
того ж виду в тому ж робочому періоді.</source>
        <translation>Отзыв не может начинаться раньше, <byte value="xd"/>
чем закончатся все предыдущие отзывы <byte value="xd"/>
того же вида в том же рабочем периоде.</translation>
    </message>
    <message>
        <source>Період: &quot;Відпустка з&quot; - &quot;по&quot; пересікається з уже існуючими відпустками!!!</source>
        <translation>Период: &quot;Отпуск з&quot; - &quot;по&quot; пересекается с уже существующими отпусками!!!</translation>
    </message>
    <message>
        <source>Період: &quot;Відпустка з&quot; - &quot;по&quot; пересікається з уже існуючими відпустками!!!<byte value="xd"/>
Ви впевнені що вказано вірне значення? </source>
        <translation>Период: &quot;Отпуск з&quot; - &quot;по&quot; пересекается с уже существующими отпусками!!!<byte value="xd"/>
Вы уверены, что указано верное значение? </translation>
    </message>
    <message>
        <source>Тривалість відпустки обраного виду відрізняеться від значення вказаного у довіднику.<byte value="xd"/>
Ви впевнені що вказано вірне значення? </source>
        <translation>Продолжительность отпуска выбранного вида отличается от значения, указанного в справочнике.<byte value="xd"/>
Вы уверены, что указано верное значение? </translation>
    </message>
    <message>
        <source>Не заповнений номер наказу.<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнен номер приказа.<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Не заповнена дата наказу.<byte value="xd"/>
Продовжити? </source>
        <translation>Не заполнена дата приказа.<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно змінити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно изменить эту запись?</translation>
    </message>
    <message>
        <source>За період з %1 по %2 не має залишку %3 днів відпустки того ж виду.</source>
        <translation>За период с %1 по %2 нет остатка %3 дней отпуска того же вида.</translation>
    </message>
    <message>
        <source>Дата наказу більша за дату початку відпустки. <byte value="xd"/>
Продовжити?</source>
        <translation>Дата приказа больше даты начала отпуска. <byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Відпустка починається більш ніж через три місяці після дати наказу. <byte value="xd"/>
Продовжити?</source>
        <translation>Отпуск начинается более чем через три месяца после даты приказа. <byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source> дн.;</source>
        <translation> дн.;</translation>
    </message>
    <message>
        <source>Розрахунок кількості днів додаткової відпустки буде виконано за наступним алгоритмом.<byte value="xd"/>
До стажу для щорічних додаткових відпусток не враховують час, коли працівник фактично не працював,<byte value="xd"/>
але за ним згідно із законодавством зберігали місце роботи (посаду) і зарплату.<byte value="xd"/>
Для даного працівника під час розрахунку стажу для додаткової відпустки не беруться наступні дані: <byte value="xd"/>
</source>
        <translation>Расчёт количества дней дополнительного отпуска будет выполнен по следующему алгоритму.<byte value="xd"/>
В стаж для ежегодных дополнительных отпусков не засчитывается время, когда работник фактически не работал,<byte value="xd"/>
но за ним согласно законодательству сохранялись место работы (должность) и зарплата.<byte value="xd"/>
Для данного работника при расчёте стажа для дополнительного отпуска не учитываются следующие данные: <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>    - час оплаченого вимушеного прогулу </source>
        <translation>    - время оплаченного вынужденного прогула </translation>
    </message>
    <message>
        <source>    - лікарняний або період тимчасової непрацездатності </source>
        <translation>    - больничный или период временной нетрудоспособности </translation>
    </message>
    <message>
        <source>    - відпустка без збереження зарплати </source>
        <translation>    - отпуск без сохранения зарплаты </translation>
    </message>
    <message>
        <source>    - відпустка по догляду за дитиною </source>
        <translation>    - отпуск по уходу за ребёнком </translation>
    </message>
    <message>
        <source>    - навчальна відпустка </source>
        <translation>    - учебный отпуск </translation>
    </message>
    <message>
        <source>    - курси підвищення кваліфікації </source>
        <translation>    - курсы повышения квалификации </translation>
    </message>
    <message>
        <source>    - відрядження </source>
        <translation>    - командировка </translation>
    </message>
    <message>
        <source> дн.</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Кількість днів в розрахунковому періоді </source>
        <translation>Количество дней в расчётном периоде </translation>
    </message>
    <message>
        <source>Кількість свят в розрахунковому періоді </source>
        <translation>Количество праздников в расчётном периоде </translation>
    </message>
    <message>
        <source>Формула розрахунку для тривалості додаткової відпустки в </source>
        <translation>Формула расчёта продолжительности дополнительного отпуска в </translation>
    </message>
    <message>
        <source> дн. дає наступний результат:</source>
        <translation> дн. даёт следующий результат:</translation>
    </message>
    <message>
        <source>Змінити тривалість додаткової відпустки з </source>
        <translation>Изменить продолжительность дополнительного отпуска с </translation>
    </message>
    <message>
        <source> дн. на </source>
        <translation> дн. на </translation>
    </message>
    <message>
        <source> дн.?</source>
        <translation> дн.?</translation>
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
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Святкові і неробочі дні</source>
        <translation>Праздничные и нерабочие дни</translation>
    </message>
    <message>
        <source>Святкові та неробочі дні</source>
        <translation>Праздничные и нерабочие дни</translation>
    </message>
    <message>
        <source>Діє з</source>
        <translation>Действует с</translation>
    </message>
    <message>
        <source>Діє по</source>
        <translation>Действует по</translation>
    </message>
    <message>
        <source>Графік перенесення робочих днів</source>
        <translation>График переноса рабочих дней</translation>
    </message>
    <message>
        <source>Перенести з</source>
        <translation>Перенести с</translation>
    </message>
    <message>
        <source>Перенести на</source>
        <translation>Перенести на</translation>
    </message>
    <message>
        <source>Графік роботи</source>
        <translation>График работы</translation>
    </message>
    <message>
        <source>Робочі дні</source>
        <translation>Рабочие дни</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
</context>
<context>
    <name>TimeSheet</name>
    <message>
        <source>В</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Д</source>
        <translation>Д</translation>
    </message>
    <message>
        <source>Ч</source>
        <translation>Ч</translation>
    </message>
    <message>
        <source>ІВ</source>
        <translation>ІВ</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>ТВ</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>ВП</source>
        <translation>ВП</translation>
    </message>
    <message>
        <source>ДО</source>
        <translation>ДО</translation>
    </message>
    <message>
        <source>ДД</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>НА</source>
        <translation>НА</translation>
    </message>
    <message>
        <source>І</source>
        <translation>І</translation>
    </message>
    <message>
        <source>ТН</source>
        <translation>ТН</translation>
    </message>
    <message>
        <source>ІН</source>
        <translation>ІН</translation>
    </message>
    <message>
        <source>ВД</source>
        <translation>ВД</translation>
    </message>
    <message>
        <source>БЗ</source>
        <translation>БЗ</translation>
    </message>
    <message>
        <source>НД</source>
        <translation>НД</translation>
    </message>
    <message>
        <source>НП</source>
        <translation>НП</translation>
    </message>
    <message>
        <source>П</source>
        <translation>П</translation>
    </message>
    <message>
        <source>ПР</source>
        <translation>ПР</translation>
    </message>
    <message>
        <source>С</source>
        <translation>С</translation>
    </message>
    <message>
        <source>НН</source>
        <translation>НН</translation>
    </message>
    <message>
        <source>НЗ</source>
        <translation>НЗ</translation>
    </message>
    <message>
        <source>Потрібно вибрати медичний заклад</source>
        <translation>Необходимо выбрать медицинское учреждение</translation>
    </message>
    <message>
        <source>Вкажіть коректний період</source>
        <translation>Укажите корректный период</translation>
    </message>
    <message>
        <source>Період повинен починатися з 1-го числа місяця</source>
        <translation>Период должен начинаться с 1-го числа месяца</translation>
    </message>
    <message>
        <source>Велика тривалість дня</source>
        <translation>Большая продолжительность дня</translation>
    </message>
    <message>
        <source>Мала тривалість дня</source>
        <translation>Малая продолжительность дня</translation>
    </message>
    <message>
        <source>Кількість хвилин не повинна перевищувати 59</source>
        <translation>Количество минут не должно превышать 59</translation>
    </message>
    <message>
        <source>Р</source>
        <translation>Р</translation>
    </message>
    <message>
        <source>, ставка: </source>
        <translation>, ставка: </translation>
    </message>
    <message>
        <source>Разом</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати табель: офісна програма не створила документ за шаблоном %1.</source>
        <translation>Не удалось напечатать табель: офисная программа не создала документ по шаблону %1.</translation>
    </message>
</context>
<context>
    <name>VacationPlan</name>
    <message>
        <source>Січень</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>Лютий</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>Березень</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>Квітень</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>Травень</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>Червень</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>Липень</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>Серпень</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>Вересень</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>Жовтень</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>Листопад</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>Грудень</source>
        <translation>Декабрь</translation>
    </message>
    <message>
        <source>Графік відпусток не збережено: його вилучив інший користувач. Ваші зміни залишено у вікні.</source>
        <translation>График отпусков не сохранён: его удалил другой пользователь. Ваши изменения оставлены в окне.</translation>
    </message>
    <message>
        <source>Графік відпусток не збережено: після того, як ви його відкрили, його змінив і зберіг інший користувач. Ваші зміни залишено у вікні; відкрийте графік знову, щоб побачити чинні дані.</source>
        <translation>График отпусков не сохранён: после того как вы его открыли, его изменил и сохранил другой пользователь. Ваши изменения оставлены в окне; откройте график снова, чтобы увидеть текущие данные.</translation>
    </message>
</context>
<context>
    <name>WorkType</name>
    <message>
        <source>Чергування</source>
        <translation>Дежурство</translation>
    </message>
    <message>
        <source>Пн.</source>
        <translation>Пн.</translation>
    </message>
    <message>
        <source>Вт.</source>
        <translation>Вт.</translation>
    </message>
    <message>
        <source>Ср.</source>
        <translation>Ср.</translation>
    </message>
    <message>
        <source>Чт.</source>
        <translation>Чт.</translation>
    </message>
    <message>
        <source>Пт.</source>
        <translation>Пт.</translation>
    </message>
    <message>
        <source>Сб.</source>
        <translation>Сб.</translation>
    </message>
    <message>
        <source>Нд.</source>
        <translation>Вс.</translation>
    </message>
    <message>
        <source>г. </source>
        <translation>ч. </translation>
    </message>
    <message>
        <source>хв.</source>
        <translation>мин.</translation>
    </message>
</context>
<context>
    <name>vc::schedules::TFSchedule</name>
    <message>
        <source>Графік роботи працівників</source>
        <translation>График работы работников</translation>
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
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Період з</source>
        <translation>Период с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно желаете удалить эту запись?</translation>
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
    <name>vc::schedules::TFScheduleDetails</name>
    <message>
        <source>Графік роботи</source>
        <translation>График работы</translation>
    </message>
    <message>
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Графік роб. для 1 ставки</source>
        <translation>График раб. для 1 ставки</translation>
    </message>
    <message>
        <source>Графік роб. для 0.75 ст.</source>
        <translation>График раб. для 0.75 ст.</translation>
    </message>
    <message>
        <source>Графік роб. для 0.5 ст.</source>
        <translation>График раб. для 0.5 ст.</translation>
    </message>
    <message>
        <source>Графік роб. для 0.25 ст.</source>
        <translation>График раб. для 0.25 ст.</translation>
    </message>
    <message>
        <source>Чергування за змовч.</source>
        <translation>Дежурство по умолч.</translation>
    </message>
    <message>
        <source>Номером рядка у штатному розписі</source>
        <translation>Номером строки в штатном расписании</translation>
    </message>
    <message>
        <source>Табельним номером</source>
        <translation>Табельным номером</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Сортувати за</source>
        <translation>Сортировать по</translation>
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
        <source>Групувати записи що стосуються одного працівника</source>
        <translation>Группировать записи, касающиеся одного работника</translation>
    </message>
    <message>
        <source>ВХ</source>
        <translation>ВХ</translation>
    </message>
    <message>
        <source>Позначати вихідні дні при друку звіту</source>
        <translation>Отмечать выходные дни при печати отчета</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Умови</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Зберегти зміни до БД</source>
        <translation>Сохранить изменения в БД</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Встановити значення вручну</source>
        <translation>Установить значение вручную</translation>
    </message>
    <message>
        <source>Чергування</source>
        <translation>Дежурство</translation>
    </message>
    <message>
        <source>Добове чергування</source>
        <translation>Суточное дежурство</translation>
    </message>
    <message>
        <source>Вихідний</source>
        <translation>Выходной</translation>
    </message>
    <message>
        <source>Встановити вихідний день</source>
        <translation>Установить выходной день</translation>
    </message>
    <message>
        <source>Відпустка</source>
        <translation>Отпуск</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Копіювати значення комірки</source>
        <translation>Копировать значение ячейки</translation>
    </message>
    <message>
        <source>Вставити</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Вставити у виділену область</source>
        <translation>Вставить в выделенную область</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Форма П-5</source>
        <translation>Форма П-5</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Графік</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Не вибраний підрозділ. Ви дійсно бажаєте сформувати графік для всього закладу?</source>
        <translation>Не выбрано подразделение. Вы действительно желаете сформировать график для всего учреждения?</translation>
    </message>
    <message>
        <source>Графік роботи для заданого періоду вже існує. Створити новий?</source>
        <translation>График работы для заданного периода уже существует. Создать новый?</translation>
    </message>
    <message>
        <source>Помилка під час збереження</source>
        <translation>Ошибка при сохранении</translation>
    </message>
    <message>
        <source>Копіювання можливе лише для однієї комірки</source>
        <translation>Копирование возможно только для одной ячейки</translation>
    </message>
    <message>
        <source>Ви не зберегли зміни.<byte value="xd"/>
Незбережені дані не будуть брати участь у формуванні форми П-5.<byte value="xd"/>
Зберегти зміни перед переходом?</source>
        <translation>Вы не сохранили изменения.<byte value="xd"/>
Несохраненные данные не будут участвовать в формировании формы П-5.<byte value="xd"/>
Сохранить изменения перед переходом?</translation>
    </message>
    <message>
        <source>Ви не зберегли зміни. Зберегти зміни перед закриттям графіку?</source>
        <translation>Вы не сохранили изменения. Сохранить изменения перед закрытием графика?</translation>
    </message>
    <message>
        <source>Відповідальна особа</source>
        <translation>Ответственное лицо</translation>
    </message>
    <message>
        <source>Керівник підрозділу</source>
        <translation>Руководитель подразделения</translation>
    </message>
    <message>
        <source>Працівник кадр. служби</source>
        <translation>Работник отдела кадров</translation>
    </message>
    <message>
        <source>Позначати добові чергування при друку звіту</source>
        <translation>Обозначать суточные дежурства при печати отчёта</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк графіку роботи</source>
        <translation>Печать графика работы</translation>
    </message>
    <message>
        <source>Вибір відповідальної особи</source>
        <translation>Выбор ответственного лица</translation>
    </message>
    <message>
        <source>Вибір керівника підрозділу</source>
        <translation>Выбор руководителя подразделения</translation>
    </message>
    <message>
        <source>Вибір працівника кадрової служби</source>
        <translation>Выбор работника кадровой службы</translation>
    </message>
    <message>
        <source>Відсутні дані для друку форми</source>
        <translation>Отсутствуют данные для печати формы</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Встановити значення з довідника &quot;Графік роботи&quot;</source>
        <translation>Установить значение из справочника &quot;График работы&quot;</translation>
    </message>
    <message>
        <source>Картка</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Особова картка</source>
        <translation>Личная карточка</translation>
    </message>
    <message>
        <source>Виділення</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>розширене виділення</source>
        <translation>расширенное выделение</translation>
    </message>
    <message>
        <source>Рядок</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Виділити рядок</source>
        <translation>Выделить строку</translation>
    </message>
    <message>
        <source>Стовбець</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Виділити стовбець</source>
        <translation>Выделить столбец</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Під час редагування графіку можливе виділення більш ніж однієї комірки:<byte value="xd"/>
Для цього потрібно увімкнути розширений режим, натиснувши кнопку &apos;Виділення&apos; на панелі інструментів<byte value="xd"/>
Ctrl - виділення рядка<byte value="xd"/>
Shift - виділення прямокутної області<byte value="xd"/>
При виділенні комірок на рівні підрозділу - виділяються відповідні стовбці для всього підрозділу.</source>
        <translation>Во время редактирования графика возможно выделение более одной ячейки:<byte value="xd"/>
Для этого нужно включить расширенный режим, нажав кнопку &apos;Выделение&apos; на панели инструментов<byte value="xd"/>
Ctrl - выделение строки<byte value="xd"/>
Shift - выделение прямоугольной области<byte value="xd"/>
При выделении ячеек на уровне подразделения выделяются соответствующие столбцы для всего подразделения.</translation>
    </message>
    <message>
        <source>Ширина колонок</source>
        <translation>Ширина колонок</translation>
    </message>
    <message>
        <source>Дата формування</source>
        <translation>Дата формирования</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
</context>
<context>
    <name>vc::schedules::TFScheduleDetailsEd</name>
    <message>
        <source>Робочий день</source>
        <translation>Рабочий день</translation>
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
        <source>Вихідний</source>
        <translation>Выходной</translation>
    </message>
    <message>
        <source>год.</source>
        <translation>ч.</translation>
    </message>
    <message>
        <source>хв.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Початок</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Кінець</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Тривалість перерви</source>
        <translation>Продолжительность перерыва</translation>
    </message>
    <message>
        <source>Тривалість робочого дня</source>
        <translation>Продолжительность рабочего дня</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>vc::schedules::TFWorkTypeEd</name>
    <message>
        <source>Робочий тиждень</source>
        <translation>Рабочая неделя</translation>
    </message>
    <message>
        <source>Чергування</source>
        <translation>Дежурство</translation>
    </message>
    <message>
        <source>Тип графіку</source>
        <translation>Тип графика</translation>
    </message>
    <message>
        <source>Початок</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Кінець</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Понеділок</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Вівторок</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Середа</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Четвер</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>П&apos;ятниця</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Субота</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Неділя</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Передсвятковий (Пн-Чт)</source>
        <translation>Предпраздничный (Пн-Чт)</translation>
    </message>
    <message>
        <source>Передсвятковий (Пт)</source>
        <translation>Предпраздничный (Пт)</translation>
    </message>
    <message>
        <source>Тривалість перерви</source>
        <translation>Продолжительность перерыва</translation>
    </message>
    <message>
        <source>Загальна тривалість робочого тижня</source>
        <translation>Общая продолжительность рабочей недели</translation>
    </message>
    <message>
        <source>Перерва</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Перший</source>
        <translation>Первый</translation>
    </message>
    <message>
        <source>Другий</source>
        <translation>Второй</translation>
    </message>
    <message>
        <source>Кількість вихідних днів перед чергуванням</source>
        <translation>Количество выходных дней перед дежурством</translation>
    </message>
    <message>
        <source>Кількість вихідних днів після чергування</source>
        <translation>Количество выходных дней после дежурства</translation>
    </message>
    <message>
        <source>Загальна тривалість перерви</source>
        <translation>Общая продолжительность перерыва</translation>
    </message>
    <message>
        <source>Загальна тривалість чергування</source>
        <translation>Общая продолжительность дежурства</translation>
    </message>
    <message>
        <source>Тривалість робочого дня не може бути від&apos;ємною</source>
        <translation>Продолжительность рабочего дня не может быть отрицательной</translation>
    </message>
</context>
<context>
    <name>vc::schedules::TSickLeavesForm</name>
    <message>
        <source>Імпорт лікарняних листів</source>
        <translation>Импорт больничных листов</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Далі</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Ідент.номер</source>
        <translation>Идент.номер</translation>
    </message>
    <message>
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Пошук працівника виконувати</source>
        <translation>Поиск работника выполнять</translation>
    </message>
    <message>
        <source>за ідентифікаційним номером</source>
        <translation>по идентификационному номеру</translation>
    </message>
    <message>
        <source>за прізвищем, ім&apos;ям та по-батькові</source>
        <translation>по фамилии, имени и отчеству</translation>
    </message>
    <message>
        <source>За наявністю імпортуємого запису</source>
        <translation>При наличии импортируемой записи</translation>
    </message>
    <message>
        <source>оновлювати кінцеву дату лікарняного листа</source>
        <translation>обновлять конечную дату больничного листа</translation>
    </message>
    <message>
        <source>оновлювати номер лікарняного листа</source>
        <translation>обновлять номер больничного листа</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>XML files (*.xml);;All files (*.*)</source>
        <translation>Файлы XML (*.xml);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Помилка під час імпорту; жодного лікарняного листа не внесено.</source>
        <translation>Ошибка при импорте; ни один больничный лист не внесен.</translation>
    </message>
    <message>
        <source>не знайдено відповідного працівника</source>
        <translation>не найден соответствующий работник</translation>
    </message>
    <message>
        <source>працівник ідетифікований</source>
        <translation>работник идентифицирован</translation>
    </message>
    <message>
        <source>не співпадає ідетифікаційний номер</source>
        <translation>не совпадает идентификационный номер</translation>
    </message>
    <message>
        <source>не співпадає прізвище, ім&apos;я та по-батькові</source>
        <translation>не совпадает фамилия, имя и отчество</translation>
    </message>
    <message>
        <source>відповідний запис вже внесено</source>
        <translation>соответствующая запись уже внесена</translation>
    </message>
    <message>
        <source>Вибрати працівника</source>
        <translation>Выбрать работника</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Оберіть файл електронних лікарняних листів (XML) і натисніть &quot;Далі&quot;.</source>
        <translation>Выберите файл электронных больничных листов (XML) и нажмите &quot;Далее&quot;.</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Невідома помилка</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>vc::schedules::TfP5Tuning</name>
    <message>
        <source>Форма П-5</source>
        <translation>Форма П-5</translation>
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
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>год.</source>
        <translation>ч.</translation>
    </message>
    <message>
        <source>хв.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Тривалість робочого дня (пн., вт., ср., чт.):</source>
        <translation>Продолжительность рабочего дня (пн., вт., ср., чт.):</translation>
    </message>
    <message>
        <source>Тривалість скороченого робочого дня (пт.):</source>
        <translation>Продолжительность сокращенного рабочего дня (пт.):</translation>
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
        <source>Скорочений робочий день перед святами</source>
        <translation>Сокращенный рабочий день перед праздниками</translation>
    </message>
    <message>
        <source>Друкувати умовні позначиння</source>
        <translation>Печатать условные обозначения</translation>
    </message>
    <message>
        <source>Використовувати дані з графіку роботи</source>
        <translation>Использовать данные графика работы</translation>
    </message>
    <message>
        <source>ВХ</source>
        <translation>ВХ</translation>
    </message>
    <message>
        <source>Позначати вихідні дні</source>
        <translation>Отмечать выходные дни</translation>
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
        <translation>Условия отчета</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчета</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Відпрац. днів</source>
        <translation>Отраб. дней</translation>
    </message>
    <message>
        <source>Відпрац. годин</source>
        <translation>Отраб. часов</translation>
    </message>
    <message>
        <source>Неявок</source>
        <translation>Неявок</translation>
    </message>
    <message>
        <source>Осн. і дод. відпустки</source>
        <translation>Осн. и доп. отпуска</translation>
    </message>
    <message>
        <source>Відпустка у зв. з навч.</source>
        <translation>Отпуск в св. с учеб.</translation>
    </message>
    <message>
        <source>Без збер. з/п</source>
        <translation>Без сохр. з/п</translation>
    </message>
    <message>
        <source>Тимч. непр.</source>
        <translation>Врем. нетр.</translation>
    </message>
    <message>
        <source>Відрядж.</source>
        <translation>Команд.</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Не вибраний підрозділ. Ви дійсно бажаєте сформувати табель для всього закладу?</source>
        <translation>Не выбрано подразделение. Вы действительно желаете сформировать табель для всего учреждения?</translation>
    </message>
    <message>
        <source>Відсутні дані для друку форми</source>
        <translation>Отсутствуют данные для печати формы</translation>
    </message>
    <message>
        <source>Відповідальн.особа</source>
        <translation>Ответственн.лицо</translation>
    </message>
    <message>
        <source>Керівник підрозділу</source>
        <translation>Руководитель подразделения</translation>
    </message>
    <message>
        <source>Прац. кадр. служби</source>
        <translation>Раб. кадр. службы</translation>
    </message>
    <message>
        <source>посада</source>
        <translation>должность</translation>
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
        <source>Вибір відповідальної особи</source>
        <translation>Выбор ответственного лица</translation>
    </message>
    <message>
        <source>Вибір керівника підрозділу</source>
        <translation>Выбор руководителя подразделения</translation>
    </message>
    <message>
        <source>Вибір працівника кадрової служби</source>
        <translation>Выбор работника кадровой службы</translation>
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
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Сірий</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Без заливки</source>
        <translation>Без заливки</translation>
    </message>
    <message>
        <source>Ширина колонок</source>
        <translation>Ширина колонок</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Номер документа</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TChangeVacationPeriodForm</name>
    <message>
        <source>Зміна робочого періоду відпустки</source>
        <translation>Изменение рабочего периода отпуска</translation>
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
        <source>Робочий період</source>
        <translation>Рабочий период</translation>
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
        <source>Новий робочий період</source>
        <translation>Новый рабочий период</translation>
    </message>
    <message>
        <source>Некоректно вказано новий робочий період</source>
        <translation>Некорректно указан новый рабочий период</translation>
    </message>
    <message>
        <source>Вказаний період співпадає з існуючим. Зміни внесено не будуть.<byte value="xd"/>
Закрити вікно?</source>
        <translation>Указанный период совпадает с существующим. Изменения внесены не будут.<byte value="xd"/>
Закрыть окно?</translation>
    </message>
    <message>
        <source>Увага!!! Зміна періоду може вплинути на достовірність внесених даних та залишків по відпустках.<byte value="xd"/>
Ви впевнені що бажаєте змінити робочий період за посадою &quot;%1&quot; та видом відпустки &quot;%2&quot; <byte value="xd"/>
з &quot;%3 - %4&quot; на період &quot;%5 - %6&quot; ?</source>
        <translation>Внимание!!! Изменение периода может повлиять на достоверность внесённых данных и остатков по отпускам.<byte value="xd"/>
Вы уверены, что хотите изменить рабочий период по должности &quot;%1&quot; и виду отпуска &quot;%2&quot; <byte value="xd"/>
с &quot;%3 - %4&quot; на период &quot;%5 - %6&quot; ?</translation>
    </message>
    <message>
        <source>Робочий період не змінено: %1</source>
        <translation>Рабочий период не изменён: %1</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TFVacationSchedule</name>
    <message>
        <source>Графік відпусток працівників</source>
        <translation>График отпусков работников</translation>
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
        <source>Рік</source>
        <translation>Год</translation>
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
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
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
</context>
<context>
    <name>vc::vacations::TFVacationScheduleDetails</name>
    <message>
        <source>Графік відпусток</source>
        <translation>График отпусков</translation>
    </message>
    <message>
        <source>Дата формування</source>
        <translation>Дата формирования</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Відповідальна особа</source>
        <translation>Ответственное лицо</translation>
    </message>
    <message>
        <source>Керівник підрозділу</source>
        <translation>Руководитель подразделения</translation>
    </message>
    <message>
        <source>Працівник кадр. служби</source>
        <translation>Работник отдела кадров</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Номером рядка у штатному розписі</source>
        <translation>Номером строки в штатном расписании</translation>
    </message>
    <message>
        <source>Табельним номером</source>
        <translation>Табельным номером</translation>
    </message>
    <message>
        <source>Сортувати за</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Місяць</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Період надання відпуст.</source>
        <translation>Период предоставления отпуск.</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>     Умови           </source>
        <translation>     Условия           </translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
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
        <source>перенес. з</source>
        <translation>перенес. с</translation>
    </message>
    <message>
        <source>перенес. по</source>
        <translation>перенес. по</translation>
    </message>
    <message>
        <source>Місяць з</source>
        <translation>Месяц с</translation>
    </message>
    <message>
        <source>Місяць по</source>
        <translation>Месяц по</translation>
    </message>
    <message>
        <source>Перенес. з</source>
        <translation>Перенес. с</translation>
    </message>
    <message>
        <source>Перенес. по</source>
        <translation>Перенес. по</translation>
    </message>
    <message>
        <source>Підстава</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Особа, що заміщує</source>
        <translation>Замещающее лицо</translation>
    </message>
    <message>
        <source>     Графік           </source>
        <translation>     График           </translation>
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
        <source>Зберегти зміни до БД</source>
        <translation>Сохранить изменения в БД</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Розділити</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Вилучити відпустку</source>
        <translation>Удалить отпуск</translation>
    </message>
    <message>
        <source>Не вибраний підрозділ. Ви дійсно бажаєте сформувати графік для всього закладу?</source>
        <translation>Не выбрано подразделение. Вы действительно хотите сформировать график для всего учреждения?</translation>
    </message>
    <message>
        <source>Помилка під час збереження</source>
        <translation>Ошибка при сохранении</translation>
    </message>
    <message>
        <source>Відсутні дані для друку форми</source>
        <translation>Отсутствуют данные для печати формы</translation>
    </message>
    <message>
        <source>Ви не зберегли зміни. Зберегти зміни перед закриттям графіку?</source>
        <translation>Вы не сохранили изменения. Сохранить изменения перед закрытием графика?</translation>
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
        <source>Картка</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Особова картка</source>
        <translation>Личная карточка</translation>
    </message>
    <message>
        <source>Вибір відповідальної особи</source>
        <translation>Выбор ответственного лица</translation>
    </message>
    <message>
        <source>Вибір керівника підрозділу</source>
        <translation>Выбор руководителя подразделения</translation>
    </message>
    <message>
        <source>Вибір працівника кадрової служби</source>
        <translation>Выбор работника кадровой службы</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TFVacationScheduleDetailsEd</name>
    <message>
        <source>Планування відпустки</source>
        <translation>Планирование отпуска</translation>
    </message>
    <message>
        <source>Період відпустки</source>
        <translation>Период отпуска</translation>
    </message>
    <message>
        <source>Період у зв&apos;язку</source>
        <translation>Период в связи</translation>
    </message>
    <message>
        <source>Період відпустки у зв&apos;язку з перенесенням</source>
        <translation>Период отпуска в связи с переносом</translation>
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
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Підстава перенесення (наказ  №, дата:)</source>
        <translation>Основание переноса (приказ  №, дата:)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Відповідальна особа</source>
        <translation>Ответственное лицо</translation>
    </message>
    <message>
        <source>Не вказаний місяць закінчення відпустки</source>
        <translation>Не указан месяц окончания отпуска</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TFormDic_Day_Transfer</name>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Спочатку збережіть святковий день.</source>
        <translation>Сначала сохраните праздничный день.</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TFormDic_Svyata</name>
    <message>
        <source>  Графік  перенесення робочих днів</source>
        <translation>  График  переноса рабочих дней</translation>
    </message>
    <message>
        <source>Графік  перенесення робочих днів</source>
        <translation>График  переноса рабочих дней</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TFormDic_SvyataEd</name>
    <message>
        <source>  Графік  перенесення робочих днів</source>
        <translation>  График  переноса рабочих дней</translation>
    </message>
    <message>
        <source>Діє з</source>
        <translation>Действует с</translation>
    </message>
    <message>
        <source>Діє по</source>
        <translation>Действует по</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TInstitutionPane</name>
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
        <translation>Сокращенное название учреждения</translation>
    </message>
    <message>
        <source>Тип закладу (повний)</source>
        <translation>Тип учреждения (полный)</translation>
    </message>
    <message>
        <source>Тип закладу (скорочений)</source>
        <translation>Тип учреждения (сокращенный)</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
    </message>
    <message>
        <source>Медичні заклади:   дерево</source>
        <translation>Медицинские учреждения:   дерево</translation>
    </message>
    <message>
        <source>                                список</source>
        <translation>                                список</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TSubdivisionFilter</name>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TVacationDetailForm</name>
    <message>
        <source>Відпустки та лікарняні що змінили тривалість відпустки у робочому році %1-%2</source>
        <translation>Отпуска и больничные, изменившие продолжительность отпуска в рабочем году %1-%2</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>Перерахована тривалість</source>
        <translation>Пересчитанная продолжительность</translation>
    </message>
    <message>
        <source>Невраховані дні</source>
        <translation>Неучтённые дни</translation>
    </message>
    <message>
        <source>Відп. з:</source>
        <translation>Отп. с:</translation>
    </message>
    <message>
        <source>Відп. по:</source>
        <translation>Отп. по:</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Зміна тривалості</source>
        <translation>Изменение продолжительности</translation>
    </message>
    <message>
        <source>Кількість днів на яку змінено тривалість відпустки: </source>
        <translation>Количество дней, на которое изменена продолжительность отпуска: </translation>
    </message>
    <message>
        <source>Кількість днів лікарняних: </source>
        <translation>Количество дней больничных: </translation>
    </message>
    <message>
        <source>Загальна кількість днів у робочому році: %1</source>
        <translation>Общее количество дней в рабочем году: %1</translation>
    </message>
    <message>
        <source>Кількість днів не враховано у робочий рік: %1</source>
        <translation>Количество дней, не учтённых в рабочий год: %1</translation>
    </message>
    <message>
        <source>Тривалість відпустки змінено та становить %1</source>
        <translation>Продолжительность отпуска изменена и составляет %1</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TVacationForm</name>
    <message>
        <source>Відкликання з відпустки</source>
        <translation>Отзыв из отпуска</translation>
    </message>
    <message>
        <source>Відпустка</source>
        <translation>Отпуск</translation>
    </message>
    <message>
        <source> — звільнений</source>
        <translation> — уволен</translation>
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
        <source>За період з:</source>
        <translation>За период с:</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Надати, подовжити</source>
        <translation>Предоставить, продлить</translation>
    </message>
    <message>
        <source>Відпустка з:</source>
        <translation>Отпуск с:</translation>
    </message>
    <message>
        <source>Компенсація за</source>
        <translation>Компенсация за</translation>
    </message>
    <message>
        <source>Відкликання, непрацездат.</source>
        <translation>Отзыв, нетрудоспособн.</translation>
    </message>
    <message>
        <source>Наказ (№, дата):</source>
        <translation>Приказ (№, дата):</translation>
    </message>
    <message>
        <source>Надано матеріальну допомогу на оздоровлення</source>
        <translation>Предоставлена материальная помощь на оздоровление</translation>
    </message>
    <message>
        <source>Кінцевий залишок:</source>
        <translation>Конечный остаток:</translation>
    </message>
    <message>
        <source>Свята:</source>
        <translation>Праздники:</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Расчёт</translation>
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
        <source>Використано: %1</source>
        <translation>Использовано: %1</translation>
    </message>
    <message>
        <source>Тривалість: %1   Свята: %2   Всього днів: %3</source>
        <translation>Продолжительность: %1   Праздники: %2   Всего дней: %3</translation>
    </message>
    <message>
        <source>Не вдалося перевірити відпустку. Запис не збережено.</source>
        <translation>Не удалось проверить отпуск. Запись не сохранена.</translation>
    </message>
    <message>
        <source>Не вдалося зберегти відпустку.</source>
        <translation>Не удалось сохранить отпуск.</translation>
    </message>
    <message>
        <source>Кількість днів відпустки змінено</source>
        <translation>Количество дней отпуска изменено</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>За період з</source>
        <translation>За период с</translation>
    </message>
    <message>
        <source>За період по</source>
        <translation>За период по</translation>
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
        <source>Відкликання з</source>
        <translation>Отзыв с</translation>
    </message>
    <message>
        <source>Відкликання по</source>
        <translation>Отзыв по</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Змінився період відпустки.<byte value="xd"/>
Перерахувати значення полів: &quot;Надати, подовжити&quot; та &quot;Тривалість&quot;(якщо період більше)?</source>
        <translation>Изменился период отпуска.<byte value="xd"/>
Пересчитать значения полей: &quot;Предоставить, продлить&quot; и &quot;Продолжительность&quot;(если период больше)?</translation>
    </message>
    <message>
        <source>розрахунок кількісті днів додаткової відпустки</source>
        <translation>расчёт количества дней дополнительного отпуска</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; не може бути пустим.</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; не может быть пустым.</translation>
    </message>
    <message>
        <source>Період: &quot;За період з&quot; - &quot;по&quot; не дорівнює року. Продовжити?</source>
        <translation>Период: &quot;За период с&quot; - &quot;по&quot; не равен году. Продолжить?</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TVacationsForm</name>
    <message>
        <source>Надати, подовжити, комп.</source>
        <translation>Предоставить, продлить, комп.</translation>
    </message>
    <message>
        <source>Відкликати</source>
        <translation>Отозвать</translation>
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
        <source>Перерахувати залишки</source>
        <translation>Пересчитать остатки</translation>
    </message>
    <message>
        <source>  Відпустки надані</source>
        <translation>  Отпуска предоставленные</translation>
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
        <source>Відп. з:</source>
        <translation>Отп. с:</translation>
    </message>
    <message>
        <source>Відп. по:</source>
        <translation>Отп. по:</translation>
    </message>
    <message>
        <source>Надати, подовжити</source>
        <translation>Предоставить, продлить</translation>
    </message>
    <message>
        <source>Залишок</source>
        <translation>Остаток</translation>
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
        <source>Компенсація</source>
        <translation>Компенсация</translation>
    </message>
    <message>
        <source>Відкл. з:</source>
        <translation>Отозв. с:</translation>
    </message>
    <message>
        <source>Відкл. по:</source>
        <translation>Отозв. по:</translation>
    </message>
    <message>
        <source>Залишок днів</source>
        <translation>Остаток дней</translation>
    </message>
    <message>
        <source>За період</source>
        <translation>За период</translation>
    </message>
    <message>
        <source>Залишки днів</source>
        <translation>Остатки дней</translation>
    </message>
    <message>
        <source>  Відсутність</source>
        <translation>  Отсутствие</translation>
    </message>
    <message>
        <source>Відсутність з</source>
        <translation>Отсутствие с</translation>
    </message>
    <message>
        <source>Відсутність по</source>
        <translation>Отсутствие по</translation>
    </message>
    <message>
        <source>Всього днів</source>
        <translation>Всего дней</translation>
    </message>
    <message>
        <source>Причини відсутутності працівника</source>
        <translation>Причины отсутствия работника</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно желаете удалить эту запись?</translation>
    </message>
    <message>
        <source>Змінити період відпустки</source>
        <translation>Изменить период отпуска</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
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
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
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
        <source>всі відпустки</source>
        <translation>все отпуска</translation>
    </message>
    <message>
        <source>останні відпустки</source>
        <translation>последние отпуска</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>За робочий період:  з</source>
        <translation>За рабочий период:  с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Відсутні дані для друку форми П-3</source>
        <translation>Отсутствуют данные для печати формы П-3</translation>
    </message>
    <message>
        <source>Відпустка по графіку</source>
        <translation>Отпуск по графику</translation>
    </message>
    <message>
        <source>Мат.допомога</source>
        <translation>Мат.помощь</translation>
    </message>
    <message>
        <source>Стан посади</source>
        <translation>Состояние должности</translation>
    </message>
    <message>
        <source>Надано за посадою</source>
        <translation>Предоставлено по должности</translation>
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
        <source>діюча</source>
        <translation>действующая</translation>
    </message>
    <message>
        <source>не діюча</source>
        <translation>не действующая</translation>
    </message>
    <message>
        <source>не вказано</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>Не діюча посада</source>
        <translation>Не действующая должность</translation>
    </message>
    <message>
        <source>осн.місце.</source>
        <translation>осн.место.</translation>
    </message>
    <message>
        <source>зовн.сумісн.</source>
        <translation>внешн.совмест.</translation>
    </message>
    <message>
        <source>внутр.сумісн.</source>
        <translation>внутр.совмест.</translation>
    </message>
    <message>
        <source> ст. від </source>
        <translation> ст. с </translation>
    </message>
    <message>
        <source>В графіку відпусток відсутня інформація по даному працівнику за %1-%2 роки.</source>
        <translation>В графике отпусков отсутствует информация по данному работнику за %1-%2 годы.</translation>
    </message>
    <message>
        <source>Планування відпустки на %1 рік.</source>
        <translation>Планирование отпуска на %1 год.</translation>
    </message>
    <message>
        <source>Працівник не має жодного місця роботи!!!</source>
        <translation>Работник не имеет ни одного места работы!!!</translation>
    </message>
    <message>
        <source>Працівник не має жодної відпустки!!!</source>
        <translation>Работник не имеет ни одного отпуска!!!</translation>
    </message>
    <message>
        <source>Для відкликання<byte value="xd"/>
необхідно вибрати відпустку, <byte value="xd"/>
яка надавалась за відпрацьований період!!!</source>
        <translation>Для отзыва<byte value="xd"/>
необходимо выбрать отпуск, <byte value="xd"/>
который предоставлялся за отработанный период!!!</translation>
    </message>
    <message>
        <source>Для відкликання<byte value="xd"/>
необхідно вибрати останню відпустку <byte value="xd"/>
(в даному робочому періоді та даного виду).</source>
        <translation>Для отзыва<byte value="xd"/>
необходимо выбрать последний отпуск <byte value="xd"/>
(в данном рабочем периоде и данного вида).</translation>
    </message>
    <message>
        <source>Вилучати можна лише останній запис <byte value="xd"/>
(в даному робочому періоді та даного виду).</source>
        <translation>Удалять можно только последнюю запись <byte value="xd"/>
(в данном рабочем периоде и данного вида).</translation>
    </message>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно видалити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно удалить эту запись?</translation>
    </message>
    <message>
        <source> немає відпусток</source>
        <translation> не имеет отпусков</translation>
    </message>
    <message>
        <source>Використан по</source>
        <translation>Использован по</translation>
    </message>
    <message>
        <source>Надана по</source>
        <translation>Предоставлен по</translation>
    </message>
    <message>
        <source>Відпустки призначені</source>
        <translation>Отпуска назначенные</translation>
    </message>
    <message>
        <source>Відсутність</source>
        <translation>Отсутствие</translation>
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
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Форма П-&amp;3. Наказ про надання відпустки</source>
        <translation>Форма П-&amp;3. Приказ о предоставлении отпуска</translation>
    </message>
    <message>
        <source>Форма П-&amp;3</source>
        <translation>Форма П-&amp;3</translation>
    </message>
</context>
<context>
    <name>vc::vacations::TfVacationList</name>
    <message>
        <source>Заплановані відпустки: за працівниками</source>
        <translation>Запланированные отпуска: по работникам</translation>
    </message>
    <message>
        <source>Заплановані відпустки: за типом мед. персоналу</source>
        <translation>Запланированные отпуска: по типу мед. персонала</translation>
    </message>
    <message>
        <source>Невикористані відпустки</source>
        <translation>Неиспользованные отпуска</translation>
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
        <source>Дата звіту</source>
        <translation>Дата отчёта</translation>
    </message>
    <message>
        <source>Період</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Округлення</source>
        <translation>Округление</translation>
    </message>
    <message>
        <source>По місяцях</source>
        <translation>По месяцам</translation>
    </message>
    <message>
        <source>По датах</source>
        <translation>По датам</translation>
    </message>
    <message>
        <source>Кількість</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Відсоток</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Відпустка</source>
        <translation>Отпуск</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Умови звіту</source>
        <translation>Условия отчёта</translation>
    </message>
    <message>
        <source>Друк повідомлення</source>
        <translation>Печать уведомления</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Потрібно вибрати медичний заклад</source>
        <translation>Нужно выбрать медицинское учреждение</translation>
    </message>
    <message>
        <source>Вкажіть коректний період</source>
        <translation>Укажите корректный период</translation>
    </message>
    <message>
        <source>Період не може бути більше 1 року</source>
        <translation>Период не может быть больше 1 года</translation>
    </message>
    <message>
        <source>Не вибраний підрозділ. Ви дійсно бажаєте сформувати звіт для всього закладу?</source>
        <translation>Не выбрано подразделение. Вы действительно хотите сформировать отчёт для всего учреждения?</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>За період</source>
        <translation>За период</translation>
    </message>
    <message>
        <source>Залишок днів</source>
        <translation>Остаток дней</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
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
        <source>Відсутні дані для друку форми</source>
        <translation>Отсутствуют данные для печати формы</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк звіту</source>
        <translation>Печать отчета</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
</context>
</TS>
