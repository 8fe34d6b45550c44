<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
<context>
    <name>AbsenceRules</name>
    <message>
        <source>Відсутність з:</source>
        <translation>Отсутствие с:</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>Кількість робочих днів більша за загальну кількість днів непрацездатності.</source>
        <translation>Количество рабочих дней больше общего количества дней нетрудоспособности.</translation>
    </message>
    <message>
        <source>Період: &quot;Непрацездатність з&quot;-&quot;по&quot; пересікається з уже існуючими!!!</source>
        <translation>Период: &quot;Нетрудоспособность с&quot;-&quot;по&quot; пересекается с уже существующими!!!</translation>
    </message>
    <message>
        <source>Період: &quot;Непрацездатність з&quot;-&quot;по&quot; пересікається з існуючою відпусткою!!!<byte value="xd"/>
Продовжити?</source>
        <translation>Период: &quot;Нетрудоспособность с&quot;-&quot;по&quot; пересекается с существующим отпуском!!!<byte value="xd"/>
Продолжить?</translation>
    </message>
</context>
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
    <name>CardPickers</name>
    <message>
        <source>офіцер</source>
        <translation>офицер</translation>
    </message>
    <message>
        <source>рядовий</source>
        <translation>рядовой</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>Certificates</name>
    <message>
        <source>Номер сертифікату не відповідає формату: 202X-XXXX-XXXXXXX-XXXXXX, де X-цифра</source>
        <translation>Номер сертификата не соответствует формату: 202X-XXXX-XXXXXXX-XXXXXX, где X-цифра</translation>
    </message>
    <message>
        <source>За вказаними номером сертифіката знайдено такі дані:</source>
        <translation>По указанному номеру сертификата найдены такие данные:</translation>
    </message>
    <message>
        <source>ПІП: </source>
        <translation>ФИО: </translation>
    </message>
    <message>
        <source>Вид підготовки: </source>
        <translation>Вид подготовки: </translation>
    </message>
    <message>
        <source>Назва курсу: </source>
        <translation>Название курса: </translation>
    </message>
    <message>
        <source>Період проходження з </source>
        <translation>Период прохождения с </translation>
    </message>
    <message>
        <source> по </source>
        <translation> по </translation>
    </message>
    <message>
        <source>Балів БПР: </source>
        <translation>Баллов НПР: </translation>
    </message>
    <message>
        <source>Записати знайдені дані?</source>
        <translation>Записать найденные данные?</translation>
    </message>
    <message>
        <source>Кількість балів БПР з реєстру не є цілим числом: &quot;%1&quot;.</source>
        <translation>Количество баллов НПР из реестра не является целым числом: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Дата з реєстру не є датою: &quot;%1&quot;.</source>
        <translation>Дата из реестра не является датой: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Дата сертифіката з реєстру не є датою: &quot;%1&quot;.</source>
        <translation>Дата сертификата из реестра не является датой: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Нових сертифікатів для </source>
        <translation>Новых сертификатов для </translation>
    </message>
    <message>
        <source> при імпорті не знайдено.</source>
        <translation> при импорте не найдено.</translation>
    </message>
    <message>
        <source>Імпортовано </source>
        <translation>Импортировано </translation>
    </message>
    <message>
        <source> сертифікат (</source>
        <translation> сертификат (</translation>
    </message>
    <message>
        <source> сертифікати (</source>
        <translation> сертификата (</translation>
    </message>
    <message>
        <source>перевірте коректність заповнених даних: Спеціальність, Місце проходження, Вид підготовки, та інші.</source>
        <translation>проверьте корректность заполненных данных: Специальность, Место прохождения, Вид подготовки и другие.</translation>
    </message>
</context>
<context>
    <name>CourseRules</name>
    <message>
        <source>Не заповнене поле &quot;Початок проходження&quot;</source>
        <translation>Не заполнено поле &quot;Начало прохождения&quot;</translation>
    </message>
    <message>
        <source>Не заповнене поле &quot;Кінець проходження&quot;</source>
        <translation>Не заполнено поле &quot;Окончание прохождения&quot;</translation>
    </message>
    <message>
        <source>&quot;Спеціальність&quot; не може бути &quot;-&quot;</source>
        <translation>&quot;Специальность&quot; не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>&quot;Вид підготовки&quot; не може бути &quot;-&quot;</source>
        <translation>&quot;Вид подготовки&quot; не может быть &quot;-&quot;</translation>
    </message>
    <message>
        <source>Заповніть спеціальність (кваліфікація)!</source>
        <translation>Заполните специальность (квалификация)!</translation>
    </message>
    <message>
        <source>Спеціальність (кваліфікація) не може бути &quot;-&quot;!</source>
        <translation>Специальность (квалификация) не может быть &quot;-&quot;!</translation>
    </message>
    <message>
        <source>Спеціальність повинна відповідати<byte value="xd"/>
виду підготовки по типу мед. персоналу</source>
        <translation>Специальность должна соответствовать<byte value="xd"/>
виду подготовки по типу мед. персонала</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність (кваліфікація)&quot; не відповідає<byte value="xd"/>
типу мед. персонала працівника - &quot;</source>
        <translation>Значение поля &quot;Специальность (квалификация)&quot; не соответствует<byte value="xd"/>
типу мед. персонала работника - &quot;</translation>
    </message>
    <message>
        <source>Продовжити? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Спеціальність &quot;</source>
        <translation>Специальность &quot;</translation>
    </message>
    <message>
        <source>дозволено використовувати лише для інтернатури.</source>
        <translation>разрешено использовать только для интернатуры.</translation>
    </message>
    <message>
        <source>Дата проходження             з:</source>
        <translation>Дата прохождения             с:</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>У кваліфікації вже існує запис з інтернатури (або спеціалізації) за спеціальністю &quot;</source>
        <translation>В квалификации уже существует запись об интернатуре (или специализации) по специальности &quot;</translation>
    </message>
    <message>
        <source>Ви впевнені, що поля <byte value="xd"/>
&quot;Дата проходження з&quot; і &quot;по&quot; коректно заповнені?<byte value="xd"/>
Період: &quot;Дата проходження з&quot; - &quot;по&quot; пересікається з уже існуючими курсами.</source>
        <translation>Вы уверены, что поля <byte value="xd"/>
&quot;Дата прохождения с&quot; и &quot;по&quot; заполнены корректно?<byte value="xd"/>
Период: &quot;Дата прохождения с&quot; - &quot;по&quot; пересекается с уже существующими курсами.</translation>
    </message>
</context>
<context>
    <name>DataWords</name>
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
    <name>EducationRules</name>
    <message>
        <source>Заповніть рівень освіти!</source>
        <translation>Заполните уровень образования!</translation>
    </message>
    <message>
        <source>Вид освіти - &quot;медична&quot; не відповідає <byte value="xd"/>
рівню освіти - &quot;</source>
        <translation>Вид образования - &quot;медицинское&quot; не соответствует <byte value="xd"/>
уровню образования - &quot;</translation>
    </message>
    <message>
        <source>Значення поля &quot;Навчальний заклад&quot; для типу мед. персоналу - &quot;</source>
        <translation>Значение поля &quot;Учебное заведение&quot; для типа мед. персонала - &quot;</translation>
    </message>
    <message>
        <source>&quot; повинно вибиратись з довідника.<byte value="xd"/>
</source>
        <translation>&quot; должно выбираться из справочника.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ви впевнені, що поле &quot;Навчальний заклад&quot; коректно заповнене?</source>
        <translation>Вы уверены, что поле &quot;Учебное заведение&quot; заполнено корректно?</translation>
    </message>
    <message>
        <source>Заповніть навчальний заклад!</source>
        <translation>Заполните учебное заведение!</translation>
    </message>
    <message>
        <source>Дата видачі диплому повинна бути <byte value="xd"/>
більша на 14 років за дату народження. </source>
        <translation>Дата выдачи диплома должна быть <byte value="xd"/>
больше на 14 лет даты рождения. </translation>
    </message>
    <message>
        <source>Дата видачі диплому повинна бути <byte value="xd"/>
не більша на 70 років за дату народження.</source>
        <translation>Дата выдачи диплома должна быть <byte value="xd"/>
не больше чем на 70 лет даты рождения.</translation>
    </message>
    <message>
        <source>Заповніть спеціальність по диплому!</source>
        <translation>Заполните специальность по диплому!</translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність по диплому&quot; не відповідає <byte value="xd"/>
типу мед. персоналу працівника - &quot;</source>
        <translation>Значение поля &quot;Специальность по диплому&quot; не соответствует <byte value="xd"/>
типу мед. персонала работника - &quot;</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Продовжити?</source>
        <translation><byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Заповніть кваліфікацію по диплому!</source>
        <translation>Заполните квалификацию по диплому!</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; не відповідає <byte value="xd"/>
типу мед. персоналу працівника - &quot;</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; не соответствует <byte value="xd"/>
типу мед. персонала работника - &quot;</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; не відповідає<byte value="xd"/>
типу мед. персоналу працівника - &quot;</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; не соответствует<byte value="xd"/>
типу мед. персонала работника - &quot;</translation>
    </message>
    <message>
        <source>&quot;<byte value="xd"/>
Продовжити?</source>
        <translation>&quot;<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Базовий рівень освіти - &quot;</source>
        <translation>Базовый уровень образования - &quot;</translation>
    </message>
    <message>
        <source>&quot; не відповідає<byte value="xd"/>
</source>
        <translation>&quot; не соответствует<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>типу мед. персоналу – &quot;</source>
        <translation>типу мед. персонала – &quot;</translation>
    </message>
    <message>
        <source>Не заповнене поле &quot;Навчальний заклад&quot;<byte value="xd"/>
Продовжити?</source>
        <translation>Не заполнено поле &quot;Учебное заведение&quot;<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Не заповнене поле &quot;№ документу&quot;<byte value="xd"/>
Продовжити?</source>
        <translation>Не заполнено поле &quot;№ документа&quot;<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Не заповнене поле &quot;Дата видачі документу&quot;<byte value="xd"/>
Продовжити?</source>
        <translation>Не заполнено поле &quot;Дата выдачи документа&quot;<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Дата видачі диплому повинна бути <byte value="xd"/>
більша на 17 років за дату народження. <byte value="xd"/>
Продовжити? </source>
        <translation>Дата выдачи диплома должна быть <byte value="xd"/>
больше на 17 лет даты рождения. <byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Дата видачі диплому повинна бути <byte value="xd"/>
більша на 21 рік за дату народження. <byte value="xd"/>
Продовжити? </source>
        <translation>Дата выдачи диплома должна быть <byte value="xd"/>
больше на 21 год даты рождения. <byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Дата видачі диплому <byte value="xd"/>
 більша на 50 років за дату народження. <byte value="xd"/>
Продовжити? </source>
        <translation>Дата выдачи диплома <byte value="xd"/>
 больше на 50 лет даты рождения. <byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Значення поля &quot;Спеціальність по диплому&quot; для <byte value="xd"/>
типу мед. персоналу - &quot;</source>
        <translation>Значение поля &quot;Специальность по диплому&quot; для <byte value="xd"/>
типа мед. персонала - &quot;</translation>
    </message>
    <message>
        <source>&quot; повинно вибиратись з довідника</source>
        <translation>&quot; должно выбираться из справочника</translation>
    </message>
    <message>
        <source>Продовжити? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; для <byte value="xd"/>
типу мед. персоналу - &quot;</source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; для <byte value="xd"/>
типа мед. персонала - &quot;</translation>
    </message>
    <message>
        <source>Значення поля &quot;Кваліфікація по диплому&quot; не відповідає <byte value="xd"/>
значенню поля &quot;Спеціальність по диплому&quot;.<byte value="xd"/>
Коректні значення: </source>
        <translation>Значение поля &quot;Квалификация по диплому&quot; не соответствует <byte value="xd"/>
значению поля &quot;Специальность по диплому&quot;.<byte value="xd"/>
Корректные значения: </translation>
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
    <name>GridToExcel</name>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>шаблон «%1» не відкрито</source>
        <translation>шаблон «%1» не открыт</translation>
    </message>
    <message>
        <source>(станом на: %1р.)</source>
        <translation>(по состоянию на: %1г.)</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Помилка під час запуску Excel</source>
        <translation>Ошибка при запуске Excel</translation>
    </message>
</context>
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
    <name>Institutions</name>
    <message>
        <source>Виникла помилка. Можливо вичерпані коди для префіксів</source>
        <translation>Возникла ошибка. Возможно, исчерпаны коды для префиксов</translation>
    </message>
    <message>
        <source>Не вибрана установа, записи освіти якої слід перекодувати.</source>
        <translation>Не выбрано учреждение, записи образования которого следует перекодировать.</translation>
    </message>
    <message>
        <source>Перекодовано записів освіти: %1; додано навчальних закладів: %2.</source>
        <translation>Перекодировано записей образования: %1; добавлено учебных заведений: %2.</translation>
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
    <name>MilitaryRules</name>
    <message>
        <source>Не введене обов&apos;язкове для заповнення <byte value="xd"/>
поле - &quot;%1&quot;!</source>
        <translation>Не введено обязательное для заполнения <byte value="xd"/>
поле - &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Військовозобов&apos;язаний</source>
        <translation>Военнообязанный</translation>
    </message>
    <message>
        <source>Склад</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Військове звання</source>
        <translation>Воинское звание</translation>
    </message>
    <message>
        <source>Військкомат за місцем реєстрації</source>
        <translation>Военкомат по месту регистрации</translation>
    </message>
</context>
<context>
    <name>Office</name>
    <message>
        <source>немає дозволу на запис</source>
        <translation>нет разрешения на запись</translation>
    </message>
    <message>
        <source>тека доступна лише для читання</source>
        <translation>папка доступна только для чтения</translation>
    </message>
    <message>
        <source>на диску не вистачає місця</source>
        <translation>на диске не хватает места</translation>
    </message>
    <message>
        <source>теку не знайдено</source>
        <translation>папка не найдена</translation>
    </message>
    <message>
        <source>помилка запису (%1)</source>
        <translation>ошибка записи (%1)</translation>
    </message>
    <message>
        <source>офісний пакет не зміг записати файл</source>
        <translation>офисный пакет не смог записать файл</translation>
    </message>
    <message>
        <source>не вдалося створити теку</source>
        <translation>не удалось создать папку</translation>
    </message>
    <message>
        <source>не вдалося підібрати ім&apos;я файлу</source>
        <translation>не удалось подобрать имя файла</translation>
    </message>
    <message>
        <source>Не вдалося запустити офісний пакет: %1.</source>
        <translation>Не удалось запустить офисный пакет: %1.</translation>
    </message>
    <message>
        <source>Документ «%1» не створено: %2.</source>
        <translation>Документ «%1» не создан: %2.</translation>
    </message>
    <message>
        <source>без назви</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>не вдалося створити тимчасову теку</source>
        <translation>не удалось создать временную папку</translation>
    </message>
    <message>
        <source>Документ «%1» не збережено в теці «%2»: %3.</source>
        <translation>Документ «%1» не сохранён в папке «%2»: %3.</translation>
    </message>
    <message>
        <source>Експорт не виконано: %1.</source>
        <translation>Экспорт не выполнен: %1.</translation>
    </message>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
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
    <name>SpreadSheet</name>
    <message>
        <source>Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено</source>
        <translation>Необходимый офисный пакет (Microsoft Excel или OpenOffice.org Calc) в системе не найден</translation>
    </message>
    <message>
        <source>Microsoft Excel в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в OpenOffice.org Calc</source>
        <translation>Microsoft Excel в системе не найден.<byte value="xd"/>
 Хотите выполнить экспорт в OpenOffice.org Calc</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в Microsoft Excel </source>
        <translation>OpenOffice.org Calc в системе не найден.<byte value="xd"/>
 Хотите выполнить экспорт в Microsoft Excel </translation>
    </message>
</context>
<context>
    <name>SpreadsheetOutput</name>
    <message>
        <source>Друк до електронної таблиці неможливий: офісний модуль програми не підключено</source>
        <translation>Печать в электронную таблицу невозможна: офисный модуль программы не подключён</translation>
    </message>
    <message>
        <source>MS Excel в системі не знайдено</source>
        <translation>MS Excel в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено</source>
        <translation>OpenOffice.org Calc в системе не найден</translation>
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
</context>
<context>
    <name>SuiteChoice</name>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено</source>
        <translation>OpenOffice.org Calc в системе не найден</translation>
    </message>
    <message>
        <source>MS Word в системі не знайдено</source>
        <translation>MS Word в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте відкрити файл в MS Word?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете открыть файл в MS Word?</translation>
    </message>
    <message>
        <source>MS Excel в системі не знайдено</source>
        <translation>MS Excel в системе не найден</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте відкрити файл в MS Excel?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете открыть файл в MS Excel?</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено<byte value="xd"/>
Бажаєте зробити експорт в MS Excel?</source>
        <translation>OpenOffice.org Calc в системе не найден<byte value="xd"/>
Желаете выполнить экспорт в MS Excel?</translation>
    </message>
    <message>
        <source>Експорт у електронну таблицю</source>
        <translation>Экспорт в электронную таблицу</translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>(станом на: %1р.)</source>
        <translation>(по состоянию на: %1г.)</translation>
    </message>
</context>
<context>
    <name>TCardP2</name>
    <message>
        <source>Формат фотографії не підтримується програмою</source>
        <translation>Формат фотографии не поддерживается программой</translation>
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
</context>
<context>
    <name>TExperienceUtil</name>
    <message>
        <source>Дата розрахунку менша за дату початку відліку</source>
        <translation>Дата расчёта меньше даты начала отсчёта</translation>
    </message>
    <message>
        <source>(вираховується) </source>
        <translation>(вычитается) </translation>
    </message>
    <message>
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
    </message>
    <message>
        <source>Зміни стажу за період з </source>
        <translation>Изменения стажа за период с </translation>
    </message>
    <message>
        <source> по </source>
        <translation> по </translation>
    </message>
    <message>
        <source>Вид стажу: </source>
        <translation>Вид стажа: </translation>
    </message>
    <message>
        <source>Звіт по стажам</source>
        <translation>Отчёт по стажам</translation>
    </message>
    <message>
        <source>Звіт по стажу: </source>
        <translation>Отчёт по стажу: </translation>
    </message>
    <message>
        <source>Дата друку: </source>
        <translation>Дата печати: </translation>
    </message>
    <message>
        <source>Стаж на дату: </source>
        <translation>Стаж на дату: </translation>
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
    <name>TFormReg_Kadr_ExperienceEd</name>
    <message>
        <source>Необхідно вибрати вид стажу.</source>
        <translation>Необходимо выбрать вид стажа.</translation>
    </message>
    <message>
        <source>Працівник вже має запис з видом стажу &quot;%1&quot;</source>
        <translation>У работника уже есть запись с видом стажа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Кількість років не може мати від&apos;ємне значення.</source>
        <translation>Количество лет не может иметь отрицательное значение.</translation>
    </message>
    <message>
        <source>Кількість років не може мати значення більше 80-ти.</source>
        <translation>Количество лет не может иметь значение больше 80-ти.</translation>
    </message>
    <message>
        <source>Кількість років містить завелике значення.</source>
        <translation>Количество лет содержит слишком большое значение.</translation>
    </message>
    <message>
        <source>Кількість місяців не може мати від&apos;ємне значення.</source>
        <translation>Количество месяцев не может иметь отрицательное значение.</translation>
    </message>
    <message>
        <source>Кількість місяців повинна бути менша за 12.</source>
        <translation>Количество месяцев должно быть меньше 12.</translation>
    </message>
    <message>
        <source>Кількість днів не може мати від&apos;ємне значення.</source>
        <translation>Количество дней не может иметь отрицательное значение.</translation>
    </message>
    <message>
        <source>Кількість днів повинна бути менша за 31.</source>
        <translation>Количество дней должно быть меньше 31.</translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_Opl</name>
    <message>
        <source>Оклад: </source>
        <translation>Оклад: </translation>
    </message>
    <message>
        <source>Підвищення: </source>
        <translation>Повышение: </translation>
    </message>
    <message>
        <source>Оклад + підвищ.: </source>
        <translation>Оклад + повыш.: </translation>
    </message>
    <message>
        <source>Доплати: </source>
        <translation>Доплаты: </translation>
    </message>
    <message>
        <source>Надбавки: </source>
        <translation>Надбавки: </translation>
    </message>
    <message>
        <source>Всього: </source>
        <translation>Всего: </translation>
    </message>
    <message>
        <source>ФЗП за рік: </source>
        <translation>ФЗП за год: </translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_OplEd</name>
    <message>
        <source>Занадто велике значення в полі &quot;Відсоток&quot;!</source>
        <translation>Слишком большое значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Занадто велике значення в полі &quot;Сума на повн.ст.&quot; (%1)!<byte value="xd"/>
Продовжити?</source>
        <translation>Слишком большое значение в поле &quot;Сумма на полн.ст.&quot; (%1)!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Працівник вже має діючий запис по вибраному виду доплати для даної посади</source>
        <translation>Работник уже имеет действующую запись по выбранному виду доплаты для данной должности</translation>
    </message>
    <message>
        <source>Поле «Відсоток» не може бути порожнім</source>
        <translation>Поле «Процент» не может быть пустым</translation>
    </message>
    <message>
        <source>Поле «Сума» не може бути порожнім</source>
        <translation>Поле «Сумма» не может быть пустым</translation>
    </message>
    <message>
        <source>Значення поля «Сума» не може бути порожнім або дорівнювати нулю</source>
        <translation>Значение поля «Сумма» не может быть пустым или равным нулю</translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_PD</name>
    <message>
        <source>Не вдалося створити папку %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Резервну копію %1 не створено</source>
        <translation>Резервная копия %1 не создана</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Осн. пос.</source>
        <translation>Осн. долж.</translation>
    </message>
    <message>
        <source>Прийнятий</source>
        <translation>Принят</translation>
    </message>
    <message>
        <source>№ нак.на пр.</source>
        <translation>№ прик. о пр.</translation>
    </message>
    <message>
        <source>Термін працевлашт.</source>
        <translation>Срок трудоустр.</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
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
        <source>Основний працівник</source>
        <translation>Основной работник</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Категорія до</source>
        <translation>Категория до</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Тимч. до</source>
        <translation>Врем. до</translation>
    </message>
    <message>
        <source>Посади (діючі)</source>
        <translation>Должности (действующие)</translation>
    </message>
    <message>
        <source>Посади (всі)</source>
        <translation>Должности (все)</translation>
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
        <source>Мат.допомога</source>
        <translation>Мат.помощь</translation>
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
        <source>Навчальний заклад</source>
        <translation>Учебное заведение</translation>
    </message>
    <message>
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Основна</source>
        <translation>Основное</translation>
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
        <source>серія</source>
        <translation>серия</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>дата видачі</source>
        <translation>дата выдачи</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Присв./Подовж.</source>
        <translation>Присв./Продл.</translation>
    </message>
    <message>
        <source>Номер наказу (атестація)</source>
        <translation>Номер приказа (аттестация)</translation>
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
        <source>Термін до</source>
        <translation>Срок до</translation>
    </message>
    <message>
        <source>Місце проходження</source>
        <translation>Место прохождения</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Рівень підготовки</source>
        <translation>Уровень подготовки</translation>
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
        <source>Кількість балів</source>
        <translation>Количество баллов</translation>
    </message>
    <message>
        <source>Трудова діяльність</source>
        <translation>Трудовая деятельность</translation>
    </message>
    <message>
        <source>№ зап.</source>
        <translation>№ зап.</translation>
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
        <source>№ нак.</source>
        <translation>№ прик.</translation>
    </message>
    <message>
        <source>Дата нак.</source>
        <translation>Дата прик.</translation>
    </message>
    <message>
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source>Стаття КЗпП</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Враховувати в стаж</source>
        <translation>Учитывать в стаж</translation>
    </message>
    <message>
        <source>П2</source>
        <translation>П2</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Розм.ст.</source>
        <translation>Разм.ст.</translation>
    </message>
    <message>
        <source>Тип оплати</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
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
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Дата народж.</source>
        <translation>Дата рожд.</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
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
        <source>Телефон</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Мобільний</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Розрахунок спеціальності і категорії виконувався по атестації</source>
        <translation>Расчёт специальности и категории выполнялся по аттестации</translation>
    </message>
    <message>
        <source>Розрахунок спеціальності виконувався по кваліфікації</source>
        <translation>Расчёт специальности выполнялся по квалификации</translation>
    </message>
    <message>
        <source>Не вдалося розрахувати спеціальність, категорію та стаж роботи по основній посаді, картка врахована в 98 рядку</source>
        <translation>Не удалось рассчитать специальность, категорию и стаж работы по основной должности, карточка учтена в 98 строке</translation>
    </message>
    <message>
        <source>В основній посаді не задана спеціальність, розрахунок спеціальності і категорії виконувався по атестації</source>
        <translation>В основной должности не задана специальность, расчёт специальности и категории выполнялся по аттестации</translation>
    </message>
    <message>
        <source>В основній посаді не задана спеціальність, розрахунок спеціальності виконувався по кваліфікації</source>
        <translation>В основной должности не задана специальность, расчёт специальности выполнялся по квалификации</translation>
    </message>
    <message>
        <source>Не вдалося розрахувати спеціальність та категорію по атестації та кваліфікації, картка врахована в 98 рядку</source>
        <translation>Не удалось рассчитать специальность и категорию по аттестации и квалификации, карточка учтена в 98 строке</translation>
    </message>
    <message>
        <source>Не вдалося розрахувати спеціальність та категорію по атестації та кваліфікації, картка врахована в 12 рядку</source>
        <translation>Не удалось рассчитать специальность и категорию по аттестации и квалификации, карточка учтена в 12 строке</translation>
    </message>
    <message>
        <source>Розрахунок посади та спеціальності виконувався за кваліфікацією по диплому</source>
        <translation>Расчёт должности и специальности выполнялся по квалификации по диплому</translation>
    </message>
    <message>
        <source>Відсутній стаж та основна освіта: розрахунок виконано за основною посадою</source>
        <translation>Отсутствуют стаж и основное образование: расчёт выполнен по основной должности</translation>
    </message>
    <message>
        <source>Тар.розр.</source>
        <translation>Тар.разр.</translation>
    </message>
    <message>
        <source>ФЗП за міс.</source>
        <translation>ФЗП за мес.</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Підвищ.</source>
        <translation>Повыш.</translation>
    </message>
    <message>
        <source>Окл.+ підв.</source>
        <translation>Окл.+ повыш.</translation>
    </message>
    <message>
        <source>Доплати</source>
        <translation>Доплаты</translation>
    </message>
    <message>
        <source>Надбавки</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>ФЗП за рік</source>
        <translation>ФЗП за год</translation>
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
</context>
<context>
    <name>TFormReg_Kadr_PDEd</name>
    <message>
        <source>Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади</source>
        <translation>Тип мед.персонала, указанный в паспортной части, не соответствует типу мед.персонала основной должности</translation>
    </message>
    <message>
        <source>Змінити тип медперсоналу у паспортній частині?</source>
        <translation>Изменить тип медперсонала в паспортной части?</translation>
    </message>
    <message>
        <source>Недопустимо мала дата</source>
        <translation>Недопустимо малая дата</translation>
    </message>
    <message>
        <source>Недопустимо велика дата</source>
        <translation>Недопустимо большая дата</translation>
    </message>
    <message>
        <source>Дата менша за
дату народження (</source>
        <translation>Дата меньше
даты рождения (</translation>
    </message>
    <message>
        <source>Помилка при вводі дати:
значення поля &quot;</source>
        <translation>Ошибка при вводе даты:
значение поля &quot;</translation>
    </message>
    <message>
        <source>&quot; повинно бути не більше за &quot;</source>
        <translation>&quot; должно быть не больше &quot;</translation>
    </message>
    <message>
        <source>Не заповнена дата або номер наказу прийому на роботу.
Бажаєте виправити дату?</source>
        <translation>Не заполнена дата или номер приказа о приёме на работу.
Желаете исправить дату?</translation>
    </message>
    <message>
        <source>Дата прийому (</source>
        <translation>Дата приёма (</translation>
    </message>
    <message>
        <source>) на одну з посад
значно менша за дату заповнення форми П-2 
Бажаєте виправити дату?</source>
        <translation>) на одну из должностей
значительно меньше даты заполнения формы П-2 
Желаете исправить дату?</translation>
    </message>
    <message>
        <source>) на роботу
відрізняється від дати заповнення форми П2 більш ніж на місяць
Бажаєте виправити дату?</source>
        <translation>) на работу
отличается от даты заполнения формы П2 более чем на месяц
Желаете исправить дату?</translation>
    </message>
    <message>
        <source>Увага!
Дата заповнення форми П-2 більша за системну.
Продовжити?</source>
        <translation>Внимание!
Дата заполнения формы П-2 больше системной.
Продолжить?</translation>
    </message>
    <message>
        <source>) на роботу
не може бути більше за дату прийому (</source>
        <translation>) на работу
не может быть больше даты приёма (</translation>
    </message>
    <message>
        <source>) на посаду
Бажаєте виправити дату?</source>
        <translation>) на должность
Желаете исправить дату?</translation>
    </message>
    <message>
        <source>Для працюючого співробітника заповнена дата або наказ на звільнення з роботи.
Бажаєте виправити?</source>
        <translation>Для работающего сотрудника заполнена дата или приказ об увольнении с работы.
Желаете исправить?</translation>
    </message>
    <message>
        <source>Дата видачі паспорту повинна бути 
більша на 14 років за дату народження. 
Продовжити? </source>
        <translation>Дата выдачи паспорта должна быть 
больше даты рождения на 14 лет. 
Продолжить? </translation>
    </message>
    <message>
        <source>Дублюється ідентифікаційний номер
Продовжити? </source>
        <translation>Дублируется идентификационный номер
Продолжить? </translation>
    </message>
    <message>
        <source>Громадянство України повинно мати значення &quot;так&quot; або &quot;ні&quot;
Продовжити? </source>
        <translation>Гражданство Украины должно иметь значение &quot;так&quot; или &quot;ні&quot;
Продолжить? </translation>
    </message>
    <message>
        <source>Посада &quot;</source>
        <translation>Должность &quot;</translation>
    </message>
    <message>
        <source>&quot; вибрана з іншої організації. 
Дану посаду потрібно вилучити!</source>
        <translation>&quot; выбрана из другой организации. 
Данную должность нужно удалить!</translation>
    </message>
    <message>
        <source>
Бажаєте виправити?</source>
        <translation>
Желаете исправить?</translation>
    </message>
    <message>
        <source>Дата народження + 12 років</source>
        <translation>Дата рождения + 12 лет</translation>
    </message>
    <message>
        <source>Дата заповнення форми П-2</source>
        <translation>Дата заполнения формы П-2</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>На обліку з:</source>
        <translation>На учёте с:</translation>
    </message>
    <message>
        <source>Дата видачі довідки</source>
        <translation>Дата выдачи справки</translation>
    </message>
    <message>
        <source>Діє до:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>Цей табельний номер вже зайнято!</source>
        <translation>Этот табельный номер уже занят!</translation>
    </message>
    <message>
        <source>Значення поля &quot;Ідентифікаційний код&quot; повинно мати 10 цифр або дорівнювати 0</source>
        <translation>Значение поля &quot;Идентификационный код&quot; должно иметь 10 цифр или равняться 0</translation>
    </message>
    <message>
        <source>Прізвище не може бути пустим</source>
        <translation>Фамилия не может быть пустой</translation>
    </message>
    <message>
        <source>Значення поля &quot;Дата народження&quot; не може бути пустим!!!</source>
        <translation>Значение поля &quot;Дата рождения&quot; не может быть пустым!!!</translation>
    </message>
    <message>
        <source>Ця людина вже є!</source>
        <translation>Этот человек уже есть!</translation>
    </message>
    <message>
        <source>Недопустимо мала дата видачі паспорту</source>
        <translation>Недопустимо малая дата выдачи паспорта</translation>
    </message>
    <message>
        <source>Значення поля &quot;Населений пункт&quot; не може бути пустим!!!</source>
        <translation>Значение поля &quot;Населённый пункт&quot; не может быть пустым!!!</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Тип мед персоналу&quot;!</source>
        <translation>Заполните поле &quot;Тип мед персонала&quot;!</translation>
    </message>
    <message>
        <source>Дата народження більша за сьогоднішню!
</source>
        <translation>Дата рождения больше сегодняшней!
</translation>
    </message>
    <message>
        <source>Картку працівника не знайдено: можливо, її вилучив інший користувач.</source>
        <translation>Карточка работника не найдена: возможно, её удалил другой пользователь.</translation>
    </message>
    <message>
        <source>Картку не збережено: її змінив або вилучив інший користувач. Ваші зміни залишено; відкрийте картку знову, щоб побачити чинні дані.</source>
        <translation>Карточка не сохранена: её изменил или удалил другой пользователь. Ваши изменения оставлены; откройте карточку снова, чтобы увидеть действующие данные.</translation>
    </message>
    <message>
        <source>Прийнятий</source>
        <translation>Принят</translation>
    </message>
    <message>
        <source> на контракт</source>
        <translation> на контракт</translation>
    </message>
    <message>
        <source> тимчасово</source>
        <translation> временно</translation>
    </message>
    <message>
        <source> до </source>
        <translation> до </translation>
    </message>
    <message>
        <source> р</source>
        <translation> г</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>Заповніть тип мед.персоналу на закладці &quot;Паспортні дані&quot;</source>
        <translation>Заполните тип мед.персонала на закладке &quot;Паспортные данные&quot;</translation>
    </message>
    <message>
        <source>Файл не є зображенням JPEG, PNG або BMP.</source>
        <translation>Файл не является изображением JPEG, PNG или BMP.</translation>
    </message>
    <message>
        <source>Телефон домашній: </source>
        <translation>Телефон домашний: </translation>
    </message>
    <message>
        <source>Телефон мобільний: </source>
        <translation>Телефон мобильный: </translation>
    </message>
    <message>
        <source>Телефон робочий 1: </source>
        <translation>Телефон рабочий 1: </translation>
    </message>
    <message>
        <source>Телефон робочий 2: </source>
        <translation>Телефон рабочий 2: </translation>
    </message>
    <message>
        <source>Некоректна дата перебування на обліку
</source>
        <translation>Некорректная дата пребывания на учёте
</translation>
    </message>
    <message>
        <source>Некоректна дата видачі довідки
</source>
        <translation>Некорректная дата выдачи справки
</translation>
    </message>
    <message>
        <source>Некоректна дата кінцевого сроку дії довідки
</source>
        <translation>Некорректная дата конечного срока действия справки
</translation>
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
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Атестація, кваліфік.</source>
        <translation>Аттестация, квалифик.</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>Додаткові відомості</source>
        <translation>Дополнительные сведения</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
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
        <source>Відсутність на р.місті</source>
        <translation>Отсутствие на раб.месте</translation>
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
        <source>Трудова книжка, стаж</source>
        <translation>Трудовая книжка, стаж</translation>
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
        <source>Наук. ступ., вчене зв.</source>
        <translation>Уч. степ., учёное зв.</translation>
    </message>
    <message>
        <source>Виборні органи</source>
        <translation>Выборные органы</translation>
    </message>
    <message>
        <source>Іноземні мови</source>
        <translation>Иностранные языки</translation>
    </message>
    <message>
        <source>Зміна прізвища</source>
        <translation>Изменение фамилии</translation>
    </message>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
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
        <source>Житло</source>
        <translation>Жильё</translation>
    </message>
    <message>
        <source>Вид житла для незабезпечених</source>
        <translation>Вид жилья для необеспеченных</translation>
    </message>
    <message>
        <source>№ розпорядження</source>
        <translation>№ распоряжения</translation>
    </message>
    <message>
        <source>Дата розп. викон.</source>
        <translation>Дата расп. исполк.</translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_PrizvEd</name>
    <message>
        <source>Заповніть поле &quot;Нове прізвище&quot;.</source>
        <translation>Заполните поле &quot;Новая фамилия&quot;.</translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_Trud</name>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>форма П2</source>
        <translation>форма П2</translation>
    </message>
    <message>
        <source>трудова книжка</source>
        <translation>трудовая книжка</translation>
    </message>
    <message>
        <source>що враховуються у стаж</source>
        <translation>учитываемые в стаже</translation>
    </message>
    <message>
        <source>що вираховуються зі стажу</source>
        <translation>вычитаемые из стажа</translation>
    </message>
    <message>
        <source>Трудова діяльність</source>
        <translation>Трудовая деятельность</translation>
    </message>
    <message>
        <source>Розрахунок стажу</source>
        <translation>Расчёт стажа</translation>
    </message>
</context>
<context>
    <name>TFormReg_Kadr_TrudEd</name>
    <message>
        <source>Заповніть поле &quot;Дата з&quot;.</source>
        <translation>Заполните поле &quot;Дата с&quot;.</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Відомості про роботу&quot;.</source>
        <translation>Заполните поле &quot;Сведения о работе&quot;.</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Запис з такою датою, <byte value="xd"/>
підрозділом, посадою та спеціальність <byte value="xd"/>
вже існує в трудовій книзі!</source>
        <translation>Запись с такой датой, <byte value="xd"/>
подразделением, должностью и специальностью <byte value="xd"/>
уже существует в трудовой книжке!</translation>
    </message>
    <message>
        <source>Запис з номером %1 вже існує в трудовій книзі<byte value="xd"/>
Продовжити? </source>
        <translation>Запись с номером %1 уже существует в трудовой книжке<byte value="xd"/>
Продолжить? </translation>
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
        <source>Не заповнено поле - &quot;Стаття КЗпП&quot;.<byte value="xd"/>
Продовжити?</source>
        <translation>Не заполнено поле - &quot;Статья КЗоТ&quot;.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Дата з якої введено запис (%1), менша за дату початкового стажу (%2).<byte value="xd"/>
При необхідності змініть дату з якого розраховується стаж.</source>
        <translation>Дата, с которой введена запись (%1), меньше даты начального стажа (%2).<byte value="xd"/>
При необходимости измените дату, с которой рассчитывается стаж.</translation>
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
</context>
<context>
    <name>TFormZviln_Dek</name>
    <message>
        <source>Наказ  №, дата</source>
        <translation>Приказ  №, дата</translation>
    </message>
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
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
    <name>TPostSelectForm</name>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Осн. пос.</source>
        <translation>Осн. долж.</translation>
    </message>
    <message>
        <source>Прийнятий</source>
        <translation>Принят</translation>
    </message>
    <message>
        <source>№ нак.на пр.</source>
        <translation>№ прик. о пр.</translation>
    </message>
    <message>
        <source>Термін працевлашт.</source>
        <translation>Срок трудоустр.</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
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
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Категорія до</source>
        <translation>Категория до</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
</context>
<context>
    <name>TPostUtil</name>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Посаду не знайдено.</source>
        <translation>Должность не найдена.</translation>
    </message>
    <message>
        <source>Працівника не знайдено.</source>
        <translation>Работник не найден.</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату звільнення.</source>
        <translation>Необходимо заполнить дату увольнения.</translation>
    </message>
    <message>
        <source>Працівник </source>
        <translation>Работник </translation>
    </message>
    <message>
        <source>Продовжити? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Ставка не повинна бути більша за 1</source>
        <translation>Ставка не должна быть больше 1</translation>
    </message>
    <message>
        <source>Працівник вже має запис по вибраній посаді</source>
        <translation>Работник уже имеет запись по выбранной должности</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату прийому.</source>
        <translation>Необходимо заполнить дату приёма.</translation>
    </message>
    <message>
        <source>Дата прийому менша за дату народження (</source>
        <translation>Дата приёма меньше даты рождения (</translation>
    </message>
    <message>
        <source>Вид працевлаштування по контракту може бути тільки &quot;основне місце роботи&quot;</source>
        <translation>Вид трудоустройства по контракту может быть только &quot;основное место работы&quot;</translation>
    </message>
    <message>
        <source>Не вказаний кінцевий термін працевлаштування за контрактом.</source>
        <translation>Не указан конечный срок трудоустройства по контракту.</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну працевлаштування менша за дату народження (</source>
        <translation>Дата окончания срока трудоустройства меньше даты рождения (</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну працевлаштування за контрактом менша за</source>
        <translation>Дата окончания срока трудоустройства по контракту меньше</translation>
    </message>
    <message>
        <source>дату прийому (</source>
        <translation>дату приёма (</translation>
    </message>
    <message>
        <source>Дата кінцевого терміну тимчасового працевлаштування менша за</source>
        <translation>Дата окончания срока временного трудоустройства меньше</translation>
    </message>
    <message>
        <source>Дата прийому значно менша за</source>
        <translation>Дата приёма значительно меньше</translation>
    </message>
    <message>
        <source>дату заповнення форми П-2 (</source>
        <translation>дату заполнения формы П-2 (</translation>
    </message>
    <message>
        <source>Дата звільнення менша за дату народження (</source>
        <translation>Дата увольнения меньше даты рождения (</translation>
    </message>
    <message>
        <source>Дата звільнення менша за</source>
        <translation>Дата увольнения меньше</translation>
    </message>
    <message>
        <source>дату прийому </source>
        <translation>дату приёма </translation>
    </message>
    <message>
        <source>Необхідно вибрати основного працівника.</source>
        <translation>Необходимо выбрать основного работника.</translation>
    </message>
    <message>
        <source>Дата наказу на прийом менша за дату народження (</source>
        <translation>Дата приказа о приёме меньше даты рождения (</translation>
    </message>
    <message>
        <source>Не заповнений номер наказу (прийом на посаду).</source>
        <translation>Не заполнен номер приказа (приём на должность).</translation>
    </message>
    <message>
        <source>Дата наказу на звільнення менша за дату народження (</source>
        <translation>Дата приказа об увольнении меньше даты рождения (</translation>
    </message>
    <message>
        <source>Не заповнений номер наказу (звільнення з посади).</source>
        <translation>Не заполнен номер приказа (увольнение с должности).</translation>
    </message>
    <message>
        <source>Не заповнена дата наказу (прийом на посаду).</source>
        <translation>Не заполнена дата приказа (приём на должность).</translation>
    </message>
    <message>
        <source>Не заповнена дата наказу (звільнення з посади).</source>
        <translation>Не заполнена дата приказа (увольнение с должности).</translation>
    </message>
    <message>
        <source>Не заповнена посада на яку розподілено інтерна.</source>
        <translation>Не заполнена должность, на которую распределён интерн.</translation>
    </message>
    <message>
        <source>Змінити тип медперсоналу у паспортній частині?</source>
        <translation>Изменить тип медперсонала в паспортной части?</translation>
    </message>
    <message>
        <source>Для основного працівника повинно бути:</source>
        <translation>Для основного работника должно быть:</translation>
    </message>
    <message>
        <source>або сума ставок для «основного місця працевлаштування» дорівнює 1,</source>
        <translation>или сумма ставок для «основного места трудоустройства» равна 1,</translation>
    </message>
    <message>
        <source>або «Вид працевлаштування» тільки - «Основне місце працевлаштування»!</source>
        <translation>или «Вид трудоустройства» только - «Основное место трудоустройства»!</translation>
    </message>
    <message>
        <source>Коригування запису можливо в картці, на закладці – «Посади».</source>
        <translation>Корректировка записи возможна в карточке, на закладке – «Должности».</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source> підписанний.</source>
        <translation> подписан.</translation>
    </message>
    <message>
        <source>Зміни данних по посаді може не відповідати змісту наказу.</source>
        <translation>Изменения данных по должности могут не соответствовать содержанию приказа.</translation>
    </message>
    <message>
        <source>Зберегти зміни у посаді?</source>
        <translation>Сохранить изменения в должности?</translation>
    </message>
    <message>
        <source>Сума ставок для вида працевлаштування &quot;сумісництво зовнішнє&quot; має бути не більше за 0.5</source>
        <translation>Сумма ставок для вида трудоустройства &quot;совместительство внешнее&quot; должна быть не больше 0.5</translation>
    </message>
    <message>
        <source>Сума ставок для працівника що тимчасово звільнений та працює має бути не більше за 0.95</source>
        <translation>Сумма ставок для работника, который временно уволен и работает, должна быть не больше 0.95</translation>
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
</context>
<context>
    <name>TReportExperienciesForm</name>
    <message>
        <source>Встановлення надбавки за вислугу років (зміна її розміру) відповідно до ПКМУ №1418 (910) станом на </source>
        <translation>Установление надбавки за выслугу лет (изменение её размера) в соответствии с ПКМУ №1418 (910) по состоянию на </translation>
    </message>
    <message>
        <source>(за період з </source>
        <translation>(за период с </translation>
    </message>
    <message>
        <source> по </source>
        <translation> по </translation>
    </message>
    <message>
        <source>  Заклад: </source>
        <translation>  Учреждение: </translation>
    </message>
    <message>
        <source>    Пiдpоздiл: </source>
        <translation>    Подразделение: </translation>
    </message>
    <message>
        <source>Тип мед.персоналу: </source>
        <translation>Тип мед.персонала: </translation>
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
        <source>Відсутній діючий акредитаційний сертифікат</source>
        <translation>Отсутствует действующий аккредитационный сертификат</translation>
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
    <name>TWorkerUtil</name>
    <message>
        <source>У Вас відсутні права для виконання даної операції!</source>
        <translation>У Вас отсутствуют права для выполнения данной операции!</translation>
    </message>
    <message>
        <source>Працівника вже звільнено.</source>
        <translation>Работник уже уволен.</translation>
    </message>
    <message>
        <source>Відновити працівника </source>
        <translation>Восстановить работника </translation>
    </message>
    <message>
        <source> на роботі?</source>
        <translation> на работе?</translation>
    </message>
    <message>
        <source>Працівника </source>
        <translation>Работник </translation>
    </message>
    <message>
        <source> відновленно на роботі</source>
        <translation> восстановлен на работе</translation>
    </message>
    <message>
        <source>Дата звільнення менша за</source>
        <translation>Дата увольнения меньше</translation>
    </message>
    <message>
        <source>дату прийому </source>
        <translation>даты приёма </translation>
    </message>
    <message>
        <source>Перевищення діапазону кодів для віддаленого підрозділу</source>
        <translation>Превышение диапазона кодов для удалённого подразделения</translation>
    </message>
    <message>
        <source>Картку працівника не знайдено.</source>
        <translation>Карточка работника не найдена.</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату прийому.</source>
        <translation>Необходимо заполнить дату приёма.</translation>
    </message>
    <message>
        <source>Працівника не знайдено.</source>
        <translation>Работник не найден.</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату звільнення.</source>
        <translation>Необходимо заполнить дату увольнения.</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату відновлення.</source>
        <translation>Необходимо заполнить дату восстановления.</translation>
    </message>
    <message>
        <source>працівників </source>
        <translation>работников </translation>
    </message>
    <message>
        <source>працівника </source>
        <translation>работника </translation>
    </message>
    <message>
        <source> з посади </source>
        <translation> с должности </translation>
    </message>
    <message>
        <source>Для відновлення працівника необхідно спочатку звільнити 
</source>
        <translation>Для восстановления работника необходимо сначала уволить 
</translation>
    </message>
    <message>
        <source>Після звільнення повторіть відновлення </source>
        <translation>После увольнения повторите восстановление </translation>
    </message>
    <message>
        <source>Дата прийому не може бути менша або дорівнювати даті звільнення.</source>
        <translation>Дата приёма не может быть меньше или равна дате увольнения.</translation>
    </message>
    <message>
        <source>Посаду не знайдено.</source>
        <translation>Должность не найдена.</translation>
    </message>
    <message>
        <source>Необхідно вибрати посаду або людину</source>
        <translation>Необходимо выбрать должность или человека</translation>
    </message>
    <message>
        <source>Ротацію необхідно проводити з посадами які мають однакові ставки</source>
        <translation>Ротацию необходимо проводить с должностями, которые имеют одинаковые ставки</translation>
    </message>
    <message>
        <source>Дата відновлення не може бути меншою за дату тимчасового звільнення %1.</source>
        <translation>Дата восстановления не может быть меньше даты временного увольнения %1.</translation>
    </message>
    <message>
        <source>працівнику </source>
        <translation>работнику </translation>
    </message>
    <message>
        <source>працівникам </source>
        <translation>работникам </translation>
    </message>
    <message>
        <source> буде встановлено постійний термін працевлаштування</source>
        <translation> будет установлен постоянный срок трудоустройства</translation>
    </message>
    <message>
        <source> буде встановлено основний працівник: </source>
        <translation> будет установлен основной работник: </translation>
    </message>
    <message>
        <source>При звільнені працівника </source>
        <translation>При увольнении работника </translation>
    </message>
    <message>
        <source>
Продовжити?</source>
        <translation>
Продолжить?</translation>
    </message>
    <message>
        <source>На посаді штатного розпису немає вільних ставок: вільно </source>
        <translation>На должности штатного расписания нет свободных ставок: свободно </translation>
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
        <source>Оклад головного лікаря</source>
        <translation>Оклад главного врача</translation>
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
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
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
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Члени родини</source>
        <translation>Члены семьи</translation>
    </message>
    <message>
        <source>Вид документу про освіту</source>
        <translation>Вид документа об образовании</translation>
    </message>
    <message>
        <source>Рівень освіти</source>
        <translation>Уровень образования</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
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
        <source>Місце підвищення кваліфікації</source>
        <translation>Место повышения квалификации</translation>
    </message>
    <message>
        <source>Реєстраційний номер</source>
        <translation>Регистрационный номер</translation>
    </message>
    <message>
        <source>Вид підготовки</source>
        <translation>Вид подготовки</translation>
    </message>
    <message>
        <source>Рівень підготовки</source>
        <translation>Уровень подготовки</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Атестація. Орган</source>
        <translation>Аттестация. Орган</translation>
    </message>
    <message>
        <source>Причина відсутності працівника</source>
        <translation>Причина отсутствия работника</translation>
    </message>
    <message>
        <source>Ліцензія. Орган</source>
        <translation>Лицензия. Орган</translation>
    </message>
    <message>
        <source>Придатність</source>
        <translation>Годность</translation>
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
        <source>Розділ, пункт</source>
        <translation>Раздел, пункт</translation>
    </message>
    <message>
        <source>Почесне звання, нагороди</source>
        <translation>Почётное звание, награды</translation>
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
        <source>Вибірний орган</source>
        <translation>Выборный орган</translation>
    </message>
    <message>
        <source>Вибірна посада</source>
        <translation>Выборная должность</translation>
    </message>
    <message>
        <source>Категорії, пенсії</source>
        <translation>Категории, пенсии</translation>
    </message>
    <message>
        <source>Пенсія</source>
        <translation>Пенсия</translation>
    </message>
    <message>
        <source>Нагороди, відзнаки</source>
        <translation>Награды, отличия</translation>
    </message>
    <message>
        <source>Звання, нагорода</source>
        <translation>Звание, награда</translation>
    </message>
    <message>
        <source>Почесне звання, нагорода</source>
        <translation>Почётное звание, награда</translation>
    </message>
    <message>
        <source>На підставі (назва та № документа)</source>
        <translation>На основании (название и № документа)</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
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
        <source>Виборна посада</source>
        <translation>Выборная должность</translation>
    </message>
    <message>
        <source>Виборний орган</source>
        <translation>Выборный орган</translation>
    </message>
    <message>
        <source>Місце знаходження виборного органу</source>
        <translation>Местонахождение выборного органа</translation>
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
        <source>Іноземні мови</source>
        <translation>Иностранные языки</translation>
    </message>
    <message>
        <source>Ступінь володіння</source>
        <translation>Степень владения</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Пріоритет</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Скорочена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Код КП</source>
        <translation>Код КП</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
    </message>
    <message>
        <source>Базовий рівень освіти</source>
        <translation>Базовый уровень образования</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Територіальний центр комплектування та соціальної підтримки</source>
        <translation>Территориальный центр комплектования и социальной поддержки</translation>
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
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source>Правова база</source>
        <translation>Правовая база</translation>
    </message>
    <message>
        <source>Дата видання</source>
        <translation>Дата издания</translation>
    </message>
    <message>
        <source>Видавник</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Назва файла</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Скорчена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Родинний стан</source>
        <translation>Семейное положение</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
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
        <source>Тип оплати праці</source>
        <translation>Тип оплаты труда</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку</source>
        <translation>Графа тарификационного списка</translation>
    </message>
    <message>
        <source>Вид оплати праці</source>
        <translation>Вид оплаты труда</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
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
        <source>Ознака розрахунку</source>
        <translation>Признак расчёта</translation>
    </message>
    <message>
        <source>Скорочена назва (для тариф. списку)</source>
        <translation>Сокращённое название (для тариф. списка)</translation>
    </message>
    <message>
        <source>Графа тариф.спис.</source>
        <translation>Графа тариф.спис.</translation>
    </message>
    <message>
        <source>Обов&apos;язкова</source>
        <translation>Обязательная</translation>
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
        <source>За відпрацьований період</source>
        <translation>За отработанный период</translation>
    </message>
    <message>
        <source>Перенос на наступний рік</source>
        <translation>Перенос на следующий год</translation>
    </message>
    <message>
        <source>Тривалість</source>
        <translation>Продолжительность</translation>
    </message>
    <message>
        <source>Додавати свята</source>
        <translation>Добавлять праздники</translation>
    </message>
    <message>
        <source>Пояснення</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Назва звіту</source>
        <translation>Название отчёта</translation>
    </message>
    <message>
        <source>Звіти</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Код 1</source>
        <translation>Код 1</translation>
    </message>
    <message>
        <source>П1</source>
        <translation>Д1</translation>
    </message>
    <message>
        <source>Посада 1</source>
        <translation>Должность 1</translation>
    </message>
    <message>
        <source>Код 2</source>
        <translation>Код 2</translation>
    </message>
    <message>
        <source>П2</source>
        <translation>Д2</translation>
    </message>
    <message>
        <source>Посада 2</source>
        <translation>Должность 2</translation>
    </message>
    <message>
        <source>Сп.(код)</source>
        <translation>Сп.(код)</translation>
    </message>
    <message>
        <source>Сп.</source>
        <translation>Сп.</translation>
    </message>
    <message>
        <source>Т.м.п.(код)</source>
        <translation>Т.м.п.(код)</translation>
    </message>
    <message>
        <source>Т.м.п.</source>
        <translation>Т.м.п.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Назва у таблиці</source>
        <translation>Название в таблице</translation>
    </message>
    <message>
        <source>Назва у фільтрі</source>
        <translation>Название в фильтре</translation>
    </message>
    <message>
        <source>Текст підказки</source>
        <translation>Текст подсказки</translation>
    </message>
    <message>
        <source>Тарифна сітка</source>
        <translation>Тарифная сетка</translation>
    </message>
    <message>
        <source>Тарифний коефіцієнт</source>
        <translation>Тарифный коэффициент</translation>
    </message>
    <message>
        <source>Розмір посадового окладу</source>
        <translation>Размер должностного оклада</translation>
    </message>
    <message>
        <source>Мінімальна заробітна плата. Тарифний список</source>
        <translation>Минимальная заработная плата. Тарифный список</translation>
    </message>
    <message>
        <source>Початок дії</source>
        <translation>Начало действия</translation>
    </message>
    <message>
        <source>Мінімальна заробітна плата</source>
        <translation>Минимальная заработная плата</translation>
    </message>
    <message>
        <source>Значення для розрахунку</source>
        <translation>Значение для расчёта</translation>
    </message>
    <message>
        <source>Мінімальна заробітна пл.</source>
        <translation>Минимальная заработная пл.</translation>
    </message>
    <message>
        <source>Головний спеціаліст</source>
        <translation>Главный специалист</translation>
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
        <source>Держслужба</source>
        <translation>Госслужба</translation>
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
        <source>Ліцензія</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>Ліцензія - серія</source>
        <translation>Лицензия - серия</translation>
    </message>
    <message>
        <source>Ліцензія - №</source>
        <translation>Лицензия - №</translation>
    </message>
    <message>
        <source>Дата прийняття рішення</source>
        <translation>Дата принятия решения</translation>
    </message>
    <message>
        <source>№ рішення</source>
        <translation>№ решения</translation>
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
        <source>Видавник наказу</source>
        <translation>Издатель приказа</translation>
    </message>
    <message>
        <source>Спеціальність (ліцензія)</source>
        <translation>Специальность (лицензия)</translation>
    </message>
    <message>
        <source>Строк дії ліцензії з:</source>
        <translation>Срок действия лицензии с:</translation>
    </message>
    <message>
        <source>Ким видана</source>
        <translation>Кем выдана</translation>
    </message>
    <message>
        <source>Строк дії ліцензії по:</source>
        <translation>Срок действия лицензии по:</translation>
    </message>
    <message>
        <source>Ліцензія: серія</source>
        <translation>Лицензия: серия</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>Дата прийняття рішення про видачу ліцензії</source>
        <translation>Дата принятия решения о выдаче лицензии</translation>
    </message>
    <message>
        <source>номер рішення</source>
        <translation>номер решения</translation>
    </message>
    <message>
        <source>Склад сім&apos;ї</source>
        <translation>Состав семьи</translation>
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
        <source>Член родини</source>
        <translation>Член семьи</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Місце роботи(навчання)</source>
        <translation>Место работы(учёбы)</translation>
    </message>
    <message>
        <source>Інвалідність, категорія</source>
        <translation>Инвалидность, категория</translation>
    </message>
    <message>
        <source>По-батькові</source>
        <translation>Отчество</translation>
    </message>
    <message>
        <source>Місце роботи</source>
        <translation>Место работы</translation>
    </message>
    <message>
        <source>Інвалідність члена родини</source>
        <translation>Инвалидность члена семьи</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>з відпрацюванням робочого часу</source>
        <translation>с отработкой рабочего времени</translation>
    </message>
    <message>
        <source>без відпрацювання робочого часу</source>
        <translation>без отработки рабочего времени</translation>
    </message>
    <message>
        <source>Оклад завідуючого</source>
        <translation>Оклад заведующего</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Оклад завідувача</source>
        <translation>Оклад заведующего</translation>
    </message>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>Відомості про роб.</source>
        <translation>Сведения о раб.</translation>
    </message>
    <message>
        <source>Стаття КЗпП</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>№ зап.</source>
        <translation>№ зап.</translation>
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
        <source>№ нак.</source>
        <translation>№ прик.</translation>
    </message>
    <message>
        <source>Дата нак.</source>
        <translation>Дата прик.</translation>
    </message>
    <message>
        <source>Враховувати в стаж</source>
        <translation>Учитывать в стаже</translation>
    </message>
    <message>
        <source>Тр.кн.</source>
        <translation>Тр.кн.</translation>
    </message>
    <message>
        <source>Зміна прізвища</source>
        <translation>Смена фамилии</translation>
    </message>
    <message>
        <source>Попереднє прізвище</source>
        <translation>Предыдущая фамилия</translation>
    </message>
    <message>
        <source>№ наказа</source>
        <translation>№ приказа</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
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
    <message>
        <source>вища</source>
        <translation>высшее</translation>
    </message>
    <message>
        <source>середня спеціальна</source>
        <translation>среднее специальное</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Навчальний заклад</source>
        <translation>Учебное заведение</translation>
    </message>
    <message>
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Вид документу</source>
        <translation>Вид документа</translation>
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
        <source>дата видачі</source>
        <translation>дата выдачи</translation>
    </message>
    <message>
        <source>Основна</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Освітньо-кваліфікаційний рівень вищої освіти</source>
        <translation>Образовательно-квалификационный уровень высшего образования</translation>
    </message>
    <message>
        <source>З відзнакою</source>
        <translation>С отличием</translation>
    </message>
    <message>
        <source>Форма навчання</source>
        <translation>Форма обучения</translation>
    </message>
    <message>
        <source>Вид навчання</source>
        <translation>Вид обучения</translation>
    </message>
    <message>
        <source>Код спеціальності</source>
        <translation>Код специальности</translation>
    </message>
    <message>
        <source>Код кваліфікації</source>
        <translation>Код квалификации</translation>
    </message>
    <message>
        <source>Легалізація диплома</source>
        <translation>Легализация диплома</translation>
    </message>
    <message>
        <source>Рішення МОЗ (Міносвіти) №</source>
        <translation>Решение МЗ (Минобразования) №</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Присв./Подовж.</source>
        <translation>Присв./Продл.</translation>
    </message>
    <message>
        <source>Номер наказу (атестація)</source>
        <translation>Номер приказа (аттестация)</translation>
    </message>
    <message>
        <source>Дата атестації</source>
        <translation>Дата аттестации</translation>
    </message>
    <message>
        <source>Термін атестації по</source>
        <translation>Срок аттестации по</translation>
    </message>
    <message>
        <source>Термін по</source>
        <translation>Срок по</translation>
    </message>
    <message>
        <source>Присв./Пiдтвер./Подовж.</source>
        <translation>Присв./Подтв./Продл.</translation>
    </message>
    <message>
        <source>Спеціальність (атестація)</source>
        <translation>Специальность (аттестация)</translation>
    </message>
    <message>
        <source>Видавник наказу (не МОЗ)</source>
        <translation>Издатель приказа (не МЗ)</translation>
    </message>
    <message>
        <source>№ посвідчення (сертиф.)</source>
        <translation>№ удостоверения (сертиф.)</translation>
    </message>
    <message>
        <source>Місце проходження</source>
        <translation>Место прохождения</translation>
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
        <source>Бали</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <source>Спеціальність (кваліфікац.)</source>
        <translation>Специальность (квалификац.)</translation>
    </message>
    <message>
        <source>Назва циклу</source>
        <translation>Название цикла</translation>
    </message>
    <message>
        <source>Місце підв. кваліфікації</source>
        <translation>Место повыш. квалификации</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>№ свідоцтва про підвищення кваліфікації</source>
        <translation>№ свидетельства о повышении квалификации</translation>
    </message>
    <message>
        <source>Наказ  №:</source>
        <translation>Приказ  №:</translation>
    </message>
    <message>
        <source>дата:</source>
        <translation>дата:</translation>
    </message>
    <message>
        <source>Тимчасова непрацездатність</source>
        <translation>Временная нетрудоспособность</translation>
    </message>
    <message>
        <source>Кількість днів відсутності на робочому місці</source>
        <translation>Количество дней отсутствия на рабочем месте</translation>
    </message>
    <message>
        <source>Причина відсут.прац.</source>
        <translation>Причина отсут.раб.</translation>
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
        <source>Робочих днів</source>
        <translation>Рабочих дней</translation>
    </message>
    <message>
        <source>Причини відсутності працівника</source>
        <translation>Причины отсутствия работника</translation>
    </message>
    <message>
        <source>Відрядження з оплатою</source>
        <translation>Командировка с оплатой</translation>
    </message>
    <message>
        <source>Пункт призначення</source>
        <translation>Пункт назначения</translation>
    </message>
    <message>
        <source>Найменування організації</source>
        <translation>Наименование организации</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source>дата наказу</source>
        <translation>дата приказа</translation>
    </message>
    <message>
        <source>Серія,номер лікар.листа</source>
        <translation>Серия,номер больн.листа</translation>
    </message>
    <message>
        <source>Дата занесення</source>
        <translation>Дата внесения</translation>
    </message>
    <message>
        <source>Військовий облік</source>
        <translation>Воинский учёт</translation>
    </message>
    <message>
        <source>Відношення до військової служби</source>
        <translation>Отношение к военной службе</translation>
    </message>
    <message>
        <source>Відношення</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>ТЦК та СП за місцем реєстрації</source>
        <translation>ТЦК и СП по месту регистрации</translation>
    </message>
    <message>
        <source>Категорія обліку</source>
        <translation>Категория учёта</translation>
    </message>
    <message>
        <source>ВОС</source>
        <translation>ВУС</translation>
    </message>
    <message>
        <source>Рід військ</source>
        <translation>Род войск</translation>
    </message>
    <message>
        <source>Серія посвідчення</source>
        <translation>Серия удостоверения</translation>
    </message>
    <message>
        <source>№ посвідчення</source>
        <translation>№ удостоверения</translation>
    </message>
    <message>
        <source>Рядовий/офіцерський склад</source>
        <translation>Рядовой/офицерский состав</translation>
    </message>
    <message>
        <source>ким виданий</source>
        <translation>кем выдан</translation>
    </message>
    <message>
        <source>Підстава</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Категорія обліку (розряд запасу)</source>
        <translation>Категория учёта (разряд запаса)</translation>
    </message>
    <message>
        <source>Склад (профіль підготовки)</source>
        <translation>Состав (профиль подготовки)</translation>
    </message>
    <message>
        <source>Військово-облікова спеціальність</source>
        <translation>Военно-учётная специальность</translation>
    </message>
    <message>
        <source>Придатність до військової служби</source>
        <translation>Годность к военной службе</translation>
    </message>
    <message>
        <source>Область ТЦК та СП</source>
        <translation>Область ТЦК и СП</translation>
    </message>
    <message>
        <source>Наявність</source>
        <translation>Наличие</translation>
    </message>
    <message>
        <source>Дата заповнення</source>
        <translation>Дата заполнения</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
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
        <source>З якого часу</source>
        <translation>С какого времени</translation>
    </message>
    <message>
        <source>До якого терміну</source>
        <translation>До какого срока</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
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
        <source>Розм.ст.</source>
        <translation>Разм.ст.</translation>
    </message>
    <message>
        <source>Тип оплати</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Сума на повну ставку</source>
        <translation>Сумма на полную ставку</translation>
    </message>
    <message>
        <source>Наказ про зняття №:</source>
        <translation>Приказ о снятии №:</translation>
    </message>
    <message>
        <source>дата наказу про зняття:</source>
        <translation>дата приказа о снятии:</translation>
    </message>
    <message>
        <source>Вид науки</source>
        <translation>Вид науки</translation>
    </message>
    <message>
        <source>Науковий ступінь</source>
        <translation>Научная степень</translation>
    </message>
    <message>
        <source>Вчене звання</source>
        <translation>Учёное звание</translation>
    </message>
    <message>
        <source>Звання</source>
        <translation>Звание</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити наукову ступінь?</source>
        <translation>Вы действительно хотите удалить научную степень?</translation>
    </message>
    <message>
        <source>Серія документу</source>
        <translation>Серия документа</translation>
    </message>
    <message>
        <source>№ документу</source>
        <translation>№ документа</translation>
    </message>
    <message>
        <source>Дата видачи документу</source>
        <translation>Дата выдачи документа</translation>
    </message>
    <message>
        <source>Тема наукової роботи</source>
        <translation>Тема научной работы</translation>
    </message>
    <message>
        <source>Документ (диплом, атестат): серія</source>
        <translation>Документ (диплом, аттестат): серия</translation>
    </message>
    <message>
        <source>дата видачи</source>
        <translation>дата выдачи</translation>
    </message>
    <message>
        <source>Тема дисертації</source>
        <translation>Тема диссертации</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити вчене звання?</source>
        <translation>Вы действительно хотите удалить учёное звание?</translation>
    </message>
    <message>
        <source>Участь в академіях наук, наукових організаціях</source>
        <translation>Участие в академиях наук, научных организациях</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити <byte value="xd"/>
участь в академіях наук, наукових організація?</source>
        <translation>Вы действительно хотите удалить <byte value="xd"/>
участие в академиях наук, научных организациях?</translation>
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
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Розраховувати для всіх</source>
        <translation>Рассчитывать для всех</translation>
    </message>
    <message>
        <source>Назва вида стажу</source>
        <translation>Название вида стажа</translation>
    </message>
    <message>
        <source>немедичний</source>
        <translation>немедицинский</translation>
    </message>
    <message>
        <source>медичний</source>
        <translation>медицинский</translation>
    </message>
    <message>
        <source>академія</source>
        <translation>академия</translation>
    </message>
    <message>
        <source>університет</source>
        <translation>университет</translation>
    </message>
    <message>
        <source>інститут</source>
        <translation>институт</translation>
    </message>
    <message>
        <source>коледж</source>
        <translation>колледж</translation>
    </message>
    <message>
        <source>училище</source>
        <translation>училище</translation>
    </message>
    <message>
        <source>інше</source>
        <translation>другое</translation>
    </message>
    <message>
        <source>Навчальний заклад: інститут, училище та інш.</source>
        <translation>Учебное заведение: институт, училище и др.</translation>
    </message>
    <message>
        <source>Рівень акредитації</source>
        <translation>Уровень аккредитации</translation>
    </message>
    <message>
        <source>Вид закладу</source>
        <translation>Вид заведения</translation>
    </message>
    <message>
        <source>Знаходиться в Україні</source>
        <translation>Находится в Украине</translation>
    </message>
    <message>
        <source>Сучасна назва</source>
        <translation>Современное название</translation>
    </message>
    <message>
        <source>Дата перейменування</source>
        <translation>Дата переименования</translation>
    </message>
    <message>
        <source>Країна</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Місто</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>за місцем факт. проживання</source>
        <translation>по месту факт. проживания</translation>
    </message>
    <message>
        <source>Основний документ</source>
        <translation>Основной документ</translation>
    </message>
    <message>
        <source>Склад</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Літерний код</source>
        <translation>Буквенный код</translation>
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
        <source>Табель обліку використання робочого часу (форма П-5)</source>
        <translation>Табель учета использования рабочего времени (форма П-5)</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Дата складання</source>
        <translation>Дата составления</translation>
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
        <source>робочий день (години роботи)</source>
        <translation>рабочий день (часы работы)</translation>
    </message>
    <message>
        <source>вихідний, святковий день</source>
        <translation>выходной, праздничный день</translation>
    </message>
    <message>
        <source>щорічна основна відпустка</source>
        <translation>ежегодный основной отпуск</translation>
    </message>
    <message>
        <source>щорічна додаткова відпустка</source>
        <translation>ежегодный дополнительный отпуск</translation>
    </message>
    <message>
        <source>додаткова відпустка працівникам, які мають дітей</source>
        <translation>дополнительный отпуск работникам, имеющим детей</translation>
    </message>
    <message>
        <source>творча відпустка</source>
        <translation>творческий отпуск</translation>
    </message>
    <message>
        <source>навчальна відпустка</source>
        <translation>учебный отпуск</translation>
    </message>
    <message>
        <source>відпустка у зв&apos;язку з вагітністю та пологами, по догляду за дитиною</source>
        <translation>отпуск в связи с беременностью и родами, по уходу за ребенком</translation>
    </message>
    <message>
        <source>додаткова відпустка</source>
        <translation>дополнительный отпуск</translation>
    </message>
    <message>
        <source>відпустка без збереження заробітної плати</source>
        <translation>отпуск без сохранения заработной платы</translation>
    </message>
    <message>
        <source>відпустка по догляду за дитиною</source>
        <translation>отпуск по уходу за ребенком</translation>
    </message>
    <message>
        <source>тимчасова непрацездатність</source>
        <translation>временная нетрудоспособность</translation>
    </message>
    <message>
        <source>відрядження</source>
        <translation>командировка</translation>
    </message>
    <message>
        <source>інші причини неявок</source>
        <translation>другие причины неявок</translation>
    </message>
    <message>
        <source>інші відпустки</source>
        <translation>другие отпуска</translation>
    </message>
    <message>
        <source>не працював (звільнений, поза періодом)</source>
        <translation>не работал (уволен, вне периода)</translation>
    </message>
    <message>
        <source>Умовні позначення</source>
        <translation>Условные обозначения</translation>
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
        <source>ПІБ, посада</source>
        <translation>ФИО, должность</translation>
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
        <source>, ставка: </source>
        <translation>, ставка: </translation>
    </message>
    <message>
        <source>Разом</source>
        <translation>Итого</translation>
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
        <source>Помилка під час відкриття папки</source>
        <translation>Ошибка при открытии папки</translation>
    </message>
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
        <source>Друк</source>
        <translation>Печать</translation>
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
<context>
    <name>vc::TPrgTuning</name>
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
</context>
<context>
    <name>vc::app</name>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Восстановление базы данных</translation>
    </message>
    <message>
        <source>Функція &quot;%1&quot; ще не входить до цієї версії програми.</source>
        <translation>Функция &quot;%1&quot; ещё не входит в эту версию программы.</translation>
    </message>
    <message>
        <source>Пошук у реєстрі сертифікатів</source>
        <translation>Поиск в реестре сертификатов</translation>
    </message>
    <message>
        <source>Імпорт сертифікатів</source>
        <translation>Импорт сертификатов</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TCardRecordEditor</name>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно змінити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно изменить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TCardTabForm</name>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно видалити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно удалить эту запись?</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
    </message>
    <message>
        <source>Ctrl    F1</source>
        <translation>Ctrl    F1</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormDic_ExperienceType</name>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormDic_ExperienceTypeEd</name>
    <message>
        <source>Розраховувати для всіх</source>
        <translation>Рассчитывать для всех</translation>
    </message>
    <message>
        <source>Cкорочена назва &quot;%1&quot; вже використовується у іншому виду стажу</source>
        <translation>Сокращённое название &quot;%1&quot; уже используется в другом виде стажа</translation>
    </message>
    <message>
        <source>Скорочена назва виду стажу не може містити кому: &quot;%1&quot;</source>
        <translation>Сокращённое название вида стажа не может содержать запятую: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormDic_Institut</name>
    <message>
        <source>немедичний</source>
        <translation>немедицинский</translation>
    </message>
    <message>
        <source>медичний</source>
        <translation>медицинский</translation>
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
        <source>Історія назв</source>
        <translation>История названий</translation>
    </message>
    <message>
        <source>Акредитація</source>
        <translation>Аккредитация</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>В Україні</source>
        <translation>В Украине</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormDic_Vchen_Stup</name>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormRecodeInstitutNames</name>
    <message>
        <source>Перекодування текстових назв мед. навч. закладів</source>
        <translation>Перекодировка текстовых названий мед. уч. заведений</translation>
    </message>
    <message>
        <source>Назви медичних навчальних закладів, введені текстом у записах освіти, будуть замінені кодами довідника &quot;Навчальний заклад&quot;; відсутні назви буде додано до довідника.</source>
        <translation>Названия медицинских учебных заведений, введённые текстом в записях образования, будут заменены кодами справочника &quot;Учебное заведение&quot;; отсутствующие названия будут добавлены в справочник.</translation>
    </message>
    <message>
        <source>Установа: %1</source>
        <translation>Учреждение: %1</translation>
    </message>
    <message>
        <source>Установу не вибрано.</source>
        <translation>Учреждение не выбрано.</translation>
    </message>
    <message>
        <source>Усі установи бази</source>
        <translation>Все учреждения базы</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Attest</name>
    <message>
        <source>Продовжити? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>  Атестація</source>
        <translation>  Аттестация</translation>
    </message>
    <message>
        <source>  Кваліфікація</source>
        <translation>  Квалификация</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Derg</name>
    <message>
        <source>Ранг з</source>
        <translation>Ранг с</translation>
    </message>
    <message>
        <source>Ранг по</source>
        <translation>Ранг по</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Gol</name>
    <message>
        <source>Ви заповнили не всі необхідні поля</source>
        <translation>Вы заполнили не все необходимые поля</translation>
    </message>
    <message>
        <source>Дата початку</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Дата закінчення</source>
        <translation>Дата окончания</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Kateg</name>
    <message>
        <source>З якого часу</source>
        <translation>С какого времени</translation>
    </message>
    <message>
        <source>До якого терміну</source>
        <translation>До какого срока</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Kval</name>
    <message>
        <source>Імпорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Імпорт сертифікатів</source>
        <translation>Импорт сертификатов</translation>
    </message>
    <message>
        <source>За вказаними номером сертифіката, даних не знайдено!</source>
        <translation>По указанному номеру сертификата данных не найдено!</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Licens</name>
    <message>
        <source>Заповніть номер ліцензії.</source>
        <translation>Заполните номер лицензии.</translation>
    </message>
    <message>
        <source>Заповніть дату прийняття рішення про видачу ліцензії.</source>
        <translation>Заполните дату принятия решения о выдаче лицензии.</translation>
    </message>
    <message>
        <source>Заповніть номер рішення про видачу ліцензії.</source>
        <translation>Заполните номер решения о выдаче лицензии.</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Строк дії ліцензії з:&quot;.</source>
        <translation>Заполните поле &quot;Срок действия лицензии с:&quot;.</translation>
    </message>
    <message>
        <source>Строк дії ліцензії з:</source>
        <translation>Срок действия лицензии с:</translation>
    </message>
    <message>
        <source>Строк дії ліцензії по:</source>
        <translation>Срок действия лицензии по:</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Neprac</name>
    <message>
        <source>Відсутність &quot;з&quot;: з</source>
        <translation>Отсутствие &quot;с&quot;: с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Відсутність &quot;по&quot;: з</source>
        <translation>Отсутствие &quot;по&quot;: с</translation>
    </message>
    <message>
        <source>Всього днів:</source>
        <translation>Всего дней:</translation>
    </message>
    <message>
        <source>Друк посвідчення</source>
        <translation>Печать удостоверения</translation>
    </message>
    <message>
        <source>Робочих днів:</source>
        <translation>Рабочих дней:</translation>
    </message>
    <message>
        <source>Календар:</source>
        <translation>Календарь:</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Obraz</name>
    <message>
        <source>Зробити основною</source>
        <translation>Сделать основным</translation>
    </message>
    <message>
        <source>У працівника є освита з більш високим рівнем.<byte value="xd"/>Ви впевнені, що дану освіту зробити основною?</source>
        <translation>У работника есть образование более высокого уровня.<byte value="xd"/>Вы уверены, что это образование нужно сделать основным?</translation>
    </message>
    <message>
        <source>Основної освіти нема!<byte value="xd"/>Зробити цю освіту основною?</source>
        <translation>Основного образования нет!<byte value="xd"/>Сделать это образование основным?</translation>
    </message>
    <message>
        <source>Дана освіта не основна!<byte value="xd"/>Основна освіта має код </source>
        <translation>Данное образование не основное!<byte value="xd"/>Основное образование имеет код </translation>
    </message>
    <message>
        <source>Зробити цю освіту основною?</source>
        <translation>Сделать это образование основным?</translation>
    </message>
    <message>
        <source>Для рівня освіти &quot;%1&quot; спеціальність по диплому повинно вводитись текстом.</source>
        <translation>Для уровня образования &quot;%1&quot; специальность по диплому должна вводиться текстом.</translation>
    </message>
    <message>
        <source>Для рівня освіти &quot;%1&quot; непотрібно обирати кваліфікацію по диплому.</source>
        <translation>Для уровня образования &quot;%1&quot; не нужно выбирать квалификацию по диплому.</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Opl</name>
    <message>
        <source>Розрахунок</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Працівник не має такої посади</source>
        <translation>У работника нет такой должности</translation>
    </message>
    <message>
        <source>Дата призначення оплати</source>
        <translation>Дата назначения оплаты</translation>
    </message>
    <message>
        <source>Дата зняття оплати</source>
        <translation>Дата снятия оплаты</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Дата призначення з</source>
        <translation>Дата назначения с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, які закінчили дію</source>
        <translation>строки, закончившие действие</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Рекомендовані види оплат за штатним розписом</source>
        <translation>Рекомендуемые виды оплат по штатному расписанию</translation>
    </message>
    <message>
        <source>Тип оплати</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
    </message>
    <message>
        <source>Відсоток</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Перерахувати</source>
        <translation>Пересчитать</translation>
    </message>
    <message>
        <source>Надати всі оплати з штатного розпису</source>
        <translation>Назначить все оплаты из штатного расписания</translation>
    </message>
    <message>
        <source>Види оплат з штатного розпису</source>
        <translation>Виды оплат из штатного расписания</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Провести перерахунок оплати праці?</source>
        <translation>Провести пересчёт оплаты труда?</translation>
    </message>
    <message>
        <source>Для даного працівника, <byte value="xd"/>
</source>
        <translation>Для данного работника, <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Для посади</source>
        <translation>Для должности</translation>
    </message>
    <message>
        <source>Провести перерахунок?</source>
        <translation>Провести пересчёт?</translation>
    </message>
    <message>
        <source>Помилка під час перерахунку</source>
        <translation>Ошибка во время пересчёта</translation>
    </message>
    <message>
        <source>Перерахунок пройшов успішно</source>
        <translation>Пересчёт прошёл успешно</translation>
    </message>
    <message>
        <source>Оклад за посадою</source>
        <translation>Оклад по должности</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Оклад на повну ставку</source>
        <translation>Оклад на полную ставку</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Сума * розмір ставки</source>
        <translation>Сумма * размер ставки</translation>
    </message>
    <message>
        <source>Вибрати посаду (Ctrl+F1)</source>
        <translation>Выбрать должность (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Перегляд наказу на призначення</source>
        <translation>Просмотр приказа о назначении</translation>
    </message>
    <message>
        <source>Перегляд наказу на зняття</source>
        <translation>Просмотр приказа о снятии</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Vibir</name>
    <message>
        <source>Дата обрання</source>
        <translation>Дата избрания</translation>
    </message>
    <message>
        <source>Дата вибуття</source>
        <translation>Дата выбытия</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_Viysk</name>
    <message>
        <source>Встановити знятому з обліку статус &quot;Невійськовозобов&apos;язаний&quot;?</source>
        <translation>Установить снятому с учёта статус &quot;Невоеннообязанный&quot;?</translation>
    </message>
    <message>
        <source>Зміна облікових даних</source>
        <translation>Изменение учётных данных</translation>
    </message>
    <message>
        <source>Номер повідомлення</source>
        <translation>Номер уведомления</translation>
    </message>
    <message>
        <source>Дата повідомлення</source>
        <translation>Дата уведомления</translation>
    </message>
    <message>
        <source>Підстава для зміни</source>
        <translation>Основание для изменения</translation>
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
        <source>Друк повідомлення</source>
        <translation>Печать уведомления</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Kadr_ViyskChange</name>
    <message>
        <source>Повідомлення про зміну облікових даних</source>
        <translation>Уведомление об изменении учётных данных</translation>
    </message>
    <message>
        <source>Номер та дата повідомлення</source>
        <translation>Номер и дата уведомления</translation>
    </message>
    <message>
        <source>Зміна облікових даних</source>
        <translation>Изменение учётных данных</translation>
    </message>
    <message>
        <source>Підстава для зміни</source>
        <translation>Основание для изменения</translation>
    </message>
    <message>
        <source>Оновити номер та дату повідомлення</source>
        <translation>Обновить номер и дату уведомления</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Зберегти (F2)</source>
        <translation>Сохранить (F2)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TFormReg_Rodyna</name>
    <message>
        <source>Не заповнене поле &quot;Член родини&quot;!</source>
        <translation>Не заполнено поле &quot;Член семьи&quot;!</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
Не заповнене прізвище!<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!<byte value="xd"/>
Не заполнена фамилия!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
Не заповнене ім&apos;я!<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!<byte value="xd"/>
Не заполнено имя!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
Не заповнене по-батькові!<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!<byte value="xd"/>
Не заполнено отчество!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
Не заповнена дата народження!<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!<byte value="xd"/>
Не заполнена дата рождения!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
Дата народження більша за сьогоднішню!<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание!<byte value="xd"/>
Дата рождения больше сегодняшней!<byte value="xd"/>
Продолжить?</translation>
    </message>
</context>
<context>
    <name>vc::cardtabs::TScienceTabForm</name>
    <message>
        <source>діючий</source>
        <translation>действующий</translation>
    </message>
    <message>
        <source>недіючий</source>
        <translation>недействующий</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Не заповнено поле &quot;%1&quot;</source>
        <translation>Не заполнено поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не може бути выбране як &quot;%2&quot;</source>
        <translation>Значение &quot;%1&quot; не может быть выбрано как &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Не заповнено поле &quot;Назва організації&quot;</source>
        <translation>Не заполнено поле &quot;Название организации&quot;</translation>
    </message>
    <message>
        <source>  Науковий ступінь</source>
        <translation>  Научная степень</translation>
    </message>
    <message>
        <source>  Вчене звання</source>
        <translation>  Учёное звание</translation>
    </message>
    <message>
        <source>  Участь в академіях наук, наукових організаціях</source>
        <translation>  Участие в академиях наук, научных организациях</translation>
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
    <name>vc::db::DataSet</name>
    <message>
        <source>Запис %1 зараз змінює інший користувач. Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.</source>
        <translation>Запись %1 сейчас изменяет другой пользователь. Ваши изменения не сохранены: попробуйте сохранить ещё раз позже.</translation>
    </message>
    <message>
        <source>Запис %1 не збережено: запис змінено або видалено іншим користувачем. Ваші зміни залишено; відкрийте запис знову, щоб побачити чинні дані.</source>
        <translation>Запись %1 не сохранена: запись изменена или удалена другим пользователем. Ваши изменения оставлены; откройте запись снова, чтобы увидеть действующие данные.</translation>
    </message>
    <message>
        <source>таблиці %1</source>
        <translation>таблицы %1</translation>
    </message>
    <message>
        <source>Поле «%1» містить символи, яких база даних не може зберегти: %2. Замініть або вилучіть їх.</source>
        <translation>Поле «%1» содержит символы, которые база данных не может сохранить: %2. Замените или удалите их.</translation>
    </message>
    <message>
        <source>Поле «%1» може містити не більше %2 символів; введено %3.</source>
        <translation>Поле «%1» может содержать не более %2 символов; введено %3.</translation>
    </message>
</context>
<context>
    <name>vc::db::StoredRow</name>
    <message>
        <source>Запис %1 не вилучено: його вже вилучив інший користувач.</source>
        <translation>Запись %1 не удалена: её уже удалил другой пользователь.</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries</name>
    <message>
        <source>Ця дія дозволена лише користувачу з роллю адміністратора (POWERADMIN).</source>
        <translation>Это действие разрешено только пользователю с ролью администратора (POWERADMIN).</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Вхід адміністратора</source>
        <translation>Вход администратора</translation>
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
        <source>Залежні таблиці</source>
        <translation>Зависимые таблицы</translation>
    </message>
    <message>
        <source>Показати залежні таблиці</source>
        <translation>Показать зависимые таблицы</translation>
    </message>
    <message>
        <source>Недопустимо велика дата</source>
        <translation>Недопустимо большая дата</translation>
    </message>
    <message>
        <source>Недопустимо мала дата</source>
        <translation>Недопустимо малая дата</translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення мінімальної заробітної плати.</source>
        <translation>Необходимо внести корректное значение минимальной заработной платы.</translation>
    </message>
    <message>
        <source>Необхідно внести значення мінімальної заробітної плати.</source>
        <translation>Необходимо внести значение минимальной заработной платы.</translation>
    </message>
    <message>
        <source>Значення мінімальної заробітної плати повинно бути більше за нуль.</source>
        <translation>Значение минимальной заработной платы должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення для розрахунку заробітної плати.</source>
        <translation>Необходимо внести корректное значение для расчёта заработной платы.</translation>
    </message>
    <message>
        <source>Значення для розрахунку заробітної плати повинно бути більше за нуль.</source>
        <translation>Значение для расчёта заработной платы должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Змінено оклад керівника згідно окладу </source>
        <translation>Изменён оклад руководителя согласно окладу </translation>
    </message>
    <message>
        <source>Необхідно внести коректне значення окладу головного лікаря.</source>
        <translation>Необходимо внести корректное значение оклада главного врача.</translation>
    </message>
    <message>
        <source>Необхідно внести значення окладу головного лікаря.</source>
        <translation>Необходимо внести значение оклада главного врача.</translation>
    </message>
    <message>
        <source>Значення окладу головного лікаря повинно бути більше за нуль.</source>
        <translation>Значение оклада главного врача должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Пробіли на початку та кінці</source>
        <translation>Пробелы в начале и в конце</translation>
    </message>
    <message>
        <source>Подвійні пробіли</source>
        <translation>Двойные пробелы</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Тире</translation>
    </message>
    <message>
        <source>Записи, що не використовуються та такі, що дублюються</source>
        <translation>Неиспользуемые и дублирующиеся записи</translation>
    </message>
    <message>
        <source>Заміна регістру літер</source>
        <translation>Замена регистра букв</translation>
    </message>
    <message>
        <source>Виконані дії</source>
        <translation>Выполненные действия</translation>
    </message>
    <message>
        <source>Запис</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>помилка</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку не відповідає <byte value="xd"/>
типу оплати праці!</source>
        <translation>Графа тарификационного списка не соответствует <byte value="xd"/>
типу оплаты труда!</translation>
    </message>
    <message>
        <source>Для обов&apos;язкового виду праці <byte value="xd"/>
графа тарифікаційного списку має бути заповнена!</source>
        <translation>Для обязательного вида труда <byte value="xd"/>
графа тарификационного списка должна быть заполнена!</translation>
    </message>
    <message>
        <source>Невірний формат для поля &quot;Ознака розрахунку&quot;</source>
        <translation>Неверный формат для поля &quot;Признак расчёта&quot;</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicMarkList</name>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Space - відмітити</source>
        <translation>Space - отметить</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicRecoder</name>
    <message>
        <source>Ви не маєте прав на заміну запису з кодом </source>
        <translation>Вы не имеете прав на замену записи с кодом </translation>
    </message>
    <message>
        <source>не коректний формат строки для перекодування</source>
        <translation>некорректный формат строки для перекодировки</translation>
    </message>
    <message>
        <source>Файл не існує</source>
        <translation>Файл не существует</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TDicVersions</name>
    <message>
        <source>Приведення довідників до еталонного вигляду дозволено лише адміністратору (роль POWERADMIN)</source>
        <translation>Приведение справочников к эталонному виду разрешено только администратору (роль POWERADMIN)</translation>
    </message>
    <message>
        <source>Під час оновлення виникли помилки в наступних довідниках:<byte value="xd"/>
</source>
        <translation>Во время обновления возникли ошибки в следующих справочниках:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Помилка в залежному довіднику: </source>
        <translation>Ошибка в зависимом справочнике: </translation>
    </message>
    <message>
        <source>оновлено успішно</source>
        <translation>обновлено успешно</translation>
    </message>
    <message>
        <source>помилка під час оновлення</source>
        <translation>ошибка во время обновления</translation>
    </message>
    <message>
        <source>Довідник відсутній у DIC_TABLES</source>
        <translation>Справочник отсутствует в DIC_TABLES</translation>
    </message>
    <message>
        <source>Резервну копію %1 не створено</source>
        <translation>Резервная копия %1 не создана</translation>
    </message>
    <message>
        <source>не вдалося зробити страхову копію бази даних: </source>
        <translation>не удалось сделать страховочную копию базы данных: </translation>
    </message>
    <message>
        <source>Страхову копію бази даних не вдалося повернути: </source>
        <translation>Страховочную копию базы данных не удалось вернуть: </translation>
    </message>
    <message>
        <source>Копія збережена у файлі </source>
        <translation>Копия сохранена в файле </translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFDicCor_Tuning</name>
    <message>
        <source>Перекодування та корегування довідників</source>
        <translation>Перекодировка и корректировка справочников</translation>
    </message>
    <message>
        <source>Корегування довідників</source>
        <translation>Корректировка справочников</translation>
    </message>
    <message>
        <source>Перекодування довідників</source>
        <translation>Перекодировка справочников</translation>
    </message>
    <message>
        <source> Настройки </source>
        <translation> Настройки </translation>
    </message>
    <message>
        <source>Видаляти пробіли в кінці та на початку</source>
        <translation>Удалять пробелы в конце и в начале</translation>
    </message>
    <message>
        <source>Заміняти подвійні пробіли</source>
        <translation>Заменять двойные пробелы</translation>
    </message>
    <message>
        <source>Видаляти тире на початку</source>
        <translation>Удалять тире в начале</translation>
    </message>
    <message>
        <source>Видаляти записи з префіксами, що не використовуються</source>
        <translation>Удалять неиспользуемые записи с префиксами</translation>
    </message>
    <message>
        <source>Видаляти подвійні записи</source>
        <translation>Удалять двойные записи</translation>
    </message>
    <message>
        <source>Замінювати великі літери на маленькі</source>
        <translation>Заменять прописные буквы строчными</translation>
    </message>
    <message>
        <source>Виправляти першу заголовну літеру</source>
        <translation>Исправлять первую заглавную букву</translation>
    </message>
    <message>
        <source>Виправляти абревіатури</source>
        <translation>Исправлять аббревиатуры</translation>
    </message>
    <message>
        <source>Корегувати</source>
        <translation>Корректировать</translation>
    </message>
    <message>
        <source>Потрібно відмітити хоча б один довідник</source>
        <translation>Нужно отметить хотя бы один справочник</translation>
    </message>
    <message>
        <source>Не знайдено записiв, що потребують обробки</source>
        <translation>Не найдено записей, требующих обработки</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Старий код</source>
        <translation>Старый код</translation>
    </message>
    <message>
        <source>Новий код</source>
        <translation>Новый код</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Перекодування завершено</source>
        <translation>Перекодировка завершена</translation>
    </message>
    <message>
        <source>Перекодування з файлу</source>
        <translation>Перекодировка из файла</translation>
    </message>
    <message>
        <source>Дописувати файл</source>
        <translation>Дописывать файл</translation>
    </message>
    <message>
        <source>Зберігати протокол перекодування в файл</source>
        <translation>Сохранять протокол перекодировки в файл</translation>
    </message>
    <message>
        <source>Вкажіть старий код</source>
        <translation>Укажите старый код</translation>
    </message>
    <message>
        <source>Вкажіть новий код</source>
        <translation>Укажите новый код</translation>
    </message>
    <message>
        <source>Ви не маєте прав на заміну запису з кодом </source>
        <translation>Вы не имеете прав на замену записи с кодом </translation>
    </message>
    <message>
        <source>Під час перекодування виникла помилка</source>
        <translation>Во время перекодировки возникла ошибка</translation>
    </message>
    <message>
        <source>Файл не вказаний</source>
        <translation>Файл не указан</translation>
    </message>
    <message>
        <source>Файл не існує</source>
        <translation>Файл не существует</translation>
    </message>
    <message>
        <source>Файл для зберігання протоколу повинен відрізнятися від того, з якого відбувається перекодування</source>
        <translation>Файл для сохранения протокола должен отличаться от того, из которого выполняется перекодировка</translation>
    </message>
    <message>
        <source>Під час перекодування виникли помилки</source>
        <translation>Во время перекодировки возникли ошибки</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Версія в базі</source>
        <translation>Версия в базе</translation>
    </message>
    <message>
        <source>Еталонна версія</source>
        <translation>Эталонная версия</translation>
    </message>
    <message>
        <source>Приведення довідників до еталонного вигляду виконано успішно!</source>
        <translation>Приведение справочников к эталонному виду выполнено успешно!</translation>
    </message>
    <message>
        <source>Назва файлу</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Вкажіть файл для зберігання протоколу</source>
        <translation>Укажите файл для сохранения протокола</translation>
    </message>
    <message>
        <source>Корегувати помилкові записи</source>
        <translation>Корректировать ошибочные записи</translation>
    </message>
    <message>
        <source>Обробляти довідники, що виділені синім кольором</source>
        <translation>Обрабатывать справочники, выделенные синим цветом</translation>
    </message>
    <message>
        <source>Автоматично</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>По запиту у користувача</source>
        <translation>По запросу у пользователя</translation>
    </message>
    <message>
        <source> Список довідників, що потребують корегування </source>
        <translation> Список справочников, требующих корректировки </translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Не знайдено довідників, що потребують обробки</source>
        <translation>Не найдено справочников, требующих обработки</translation>
    </message>
    <message>
        <source>Замінити </source>
        <translation>Заменить </translation>
    </message>
    <message>
        <source> на </source>
        <translation> на </translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Приведення до еталонного вигляду</source>
        <translation>Приведение к эталонному виду</translation>
    </message>
    <message>
        <source>Привести довідники до еталонного вигляду</source>
        <translation>Привести справочники к эталонному виду</translation>
    </message>
    <message>
        <source>Вибрані</source>
        <translation>Выбранные</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Не вибрано жодного довідника</source>
        <translation>Не выбрано ни одного справочника</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFZalTables</name>
    <message>
        <source>Залежні таблиці</source>
        <translation>Зависимые таблицы</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Dolgnost</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Тип персонала</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Тарифн. розряд</source>
        <translation>Тарифн. разряд</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_HeadSalary</name>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_HeadSalaryEd</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Незнайдено керівника.<byte value="xd"/>
У штатному розписі керівнику необхідно встановити тип розрахунку &quot;оклад керівника&quot;</source>
        <translation>Не найден руководитель.<byte value="xd"/>
В штатном расписании руководителю необходимо установить тип расчёта &quot;оклад руководителя&quot;</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_MinSalary</name>
    <message>
        <source>Розрахунок окладів</source>
        <translation>Расчёт окладов</translation>
    </message>
    <message>
        <source>Перерахувати посадові оклади в тарифній сітці?<byte value="xd"/>
Мінімальна заробітна плата: </source>
        <translation>Пересчитать должностные оклады в тарифной сетке?<byte value="xd"/>
Минимальная заработная плата: </translation>
    </message>
    <message>
        <source> грн.<byte value="xd"/>
</source>
        <translation> грн.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Значення для розрахунку: </source>
        <translation>Значение для расчёта: </translation>
    </message>
    <message>
        <source>Заповніть мінімальну заробітну плату.</source>
        <translation>Заполните минимальную заработную плату.</translation>
    </message>
    <message>
        <source>Заповніть значення для розрахунку.</source>
        <translation>Заполните значение для расчёта.</translation>
    </message>
    <message>
        <source>Перерахунок виконано успішно.</source>
        <translation>Перерасчёт выполнен успешно.</translation>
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
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Тарифний коефіцієнт</source>
        <translation>Тарифный коэффициент</translation>
    </message>
    <message>
        <source>Розмір посадового окладу</source>
        <translation>Размер должностного оклада</translation>
    </message>
    <message>
        <source>Код запису</source>
        <translation>Код записи</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Rod_Stan</name>
    <message>
        <source>Відсутні права на додавання записів</source>
        <translation>Отсутствуют права на добавление записей</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Spec</name>
    <message>
        <source>Тип мед.персоналу</source>
        <translation>Тип мед.персонала</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Vid_Opl</name>
    <message>
        <source>Тип оплати праці</source>
        <translation>Тип оплаты труда</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Zakon</name>
    <message>
        <source>Відкрити файл</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; є програмою або сценарієм, тому не відкривається.</source>
        <translation>Файл &quot;%1&quot; является программой или сценарием, поэтому не открывается.</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TFormDic_Zvit</name>
    <message>
        <source>Вибрані рядки: </source>
        <translation>Выбранные строки: </translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TOtherTypeEditor</name>
    <message>
        <source>Ви можете редагувати та додавати лише записи з типом медичного персоналу &quot;інші&quot;</source>
        <translation>Вы можете редактировать и добавлять только записи с типом медицинского персонала &quot;другие&quot;</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TRecodeRecordPicker</name>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Запис не вибрано</source>
        <translation>Запись не выбрана</translation>
    </message>
</context>
<context>
    <name>vc::dictionaries::TZakonEditor</name>
    <message>
        <source>Назва файла</source>
        <translation>Имя файла</translation>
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
        <source>Дата &quot;по&quot; не може бути раніше дати &quot;з&quot;</source>
        <translation>Дата &quot;по&quot; не может быть раньше даты &quot;с&quot;</translation>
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
        <source>Звіт не надруковано: помилка офісного пакета (подробиці в журналі програми)</source>
        <translation>Отчёт не напечатан: ошибка офисного пакета (подробности в журнале программы)</translation>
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
        <source>Помилка під час експорту звіту</source>
        <translation>Ошибка при экспорте отчёта</translation>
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
    <name>vc::orders::TDicOrderItemsForm</name>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>Тип наказу</source>
        <translation>Тип приказа</translation>
    </message>
    <message>
        <source>Стаття КЗоТ</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Зразок</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Треба вибрати пункт наказу!</source>
        <translation>Нужно выбрать пункт приказа!</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormNakaz_Kadr</name>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>№ наказа</source>
        <translation>№ приказа</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>§</source>
        <translation>§</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
</context>
<context>
    <name>vc::orders::TFormReg_NakazEd</name>
    <message>
        <source>Реєстр наказів</source>
        <translation>Реестр приказов</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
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
        <source>Підпис</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Наказ, що ви редагуєте нічого не містить, тому підписати його неможливо</source>
        <translation>Приказ, который вы редактируете, ничего не содержит, поэтому подписать его невозможно</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrder</name>
    <message>
        <source>У Вас відсутні права для виконання даної операції!</source>
        <translation>У Вас отсутствуют права для выполнения данной операции!</translation>
    </message>
    <message>
        <source>Зняти підпис з наказу може лише адміністратор</source>
        <translation>Снять подпись с приказа может только администратор</translation>
    </message>
    <message>
        <source>Вилучити наказ разом із записами може лише адміністратор</source>
        <translation>Удалить приказ вместе с записями может только администратор</translation>
    </message>
    <message>
        <source>Підписаний наказ не можна вилучити</source>
        <translation>Подписанный приказ нельзя удалить</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderForm</name>
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Новий наказ</source>
        <translation>Новый приказ</translation>
    </message>
    <message>
        <source>Новий пункт наказу</source>
        <translation>Новый пункт приказа</translation>
    </message>
    <message>
        <source>Редагувати номер і дату наказу</source>
        <translation>Редактировать номер и дату приказа</translation>
    </message>
    <message>
        <source>Вилучити наказ</source>
        <translation>Удалить приказ</translation>
    </message>
    <message>
        <source>Об&apos;єднати пункти</source>
        <translation>Объединить пункты</translation>
    </message>
    <message>
        <source>Друк наказу</source>
        <translation>Печать приказа</translation>
    </message>
    <message>
        <source>Перегляд пункту</source>
        <translation>Просмотр пункта</translation>
    </message>
    <message>
        <source>Зберегти текст</source>
        <translation>Сохранить текст</translation>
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
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва реестру</source>
        <translation>Название реестра</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Підписаний</source>
        <translation>Подписанный</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>№ §</source>
        <translation>№ §</translation>
    </message>
    <message>
        <source>Параграф</source>
        <translation>Параграф</translation>
    </message>
    <message>
        <source>№ пункта</source>
        <translation>№ пункта</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>всі</source>
        <translation>все</translation>
    </message>
    <message>
        <source>підписані</source>
        <translation>подписанные</translation>
    </message>
    <message>
        <source>непідписані</source>
        <translation>неподписанные</translation>
    </message>
    <message>
        <source>Редагувати закінчення</source>
        <translation>Редактировать окончание</translation>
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
    <message>
        <source>№ наказу  з</source>
        <translation>№ приказа  с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Дата  з</source>
        <translation>Дата  с</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>підписаний</source>
        <translation>подписанный</translation>
    </message>
    <message>
        <source>непідписаний</source>
        <translation>неподписанный</translation>
    </message>
    <message>
        <source>Редагувати пункт наказу</source>
        <translation>Редактировать пункт приказа</translation>
    </message>
    <message>
        <source>Вилучити пункт наказу</source>
        <translation>Удалить пункт приказа</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source> підписаний.<byte value="xd"/>
</source>
        <translation> подписан.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Змінити або додати до нього пункти неможливо.</source>
        <translation>Изменить или добавить в него пункты невозможно.</translation>
    </message>
    <message>
        <source>Видалення пунктів що він містить неможливе.</source>
        <translation>Удаление пунктов, которые он содержит, невозможно.</translation>
    </message>
    <message>
        <source>Вилучення пункту наказу №</source>
        <translation>Удаление пункта приказа №</translation>
    </message>
    <message>
        <source>При введенні цього пункту були введенні записи у картки працівників (посади, атестація, відпустки, тощо)<byte value="xd"/>
</source>
        <translation>При вводе этого пункта были внесены записи в карточки работников (должности, аттестация, отпуска и т.п.)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Вилучити записи внесені наказом?</source>
        <translation>Удалить записи, внесенные приказом?</translation>
    </message>
    <message>
        <source>Видалення наказу неможливе.</source>
        <translation>Удаление приказа невозможно.</translation>
    </message>
    <message>
        <source>Вилучення наказу №</source>
        <translation>Удаление приказа №</translation>
    </message>
    <message>
        <source>При введенні наказу були введенні записи у картки працівників (посади, атестація, відпустки, тощо)<byte value="xd"/>
</source>
        <translation>При вводе приказа были внесены записи в карточки работников (должности, аттестация, отпуска и т.п.)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Наказ не вдалося надрукувати</source>
        <translation>Приказ не удалось напечатать</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderItem</name>
    <message>
        <source>Текст підстави довший за %1 символів: скоротіть його</source>
        <translation>Текст основания длиннее %1 символов: сократите его</translation>
    </message>
    <message>
        <source>Наказ не знайдено</source>
        <translation>Приказ не найден</translation>
    </message>
    <message>
        <source>До підписаного наказу не можна додати пункт</source>
        <translation>В подписанный приказ нельзя добавить пункт</translation>
    </message>
    <message>
        <source>Пункт підписаного наказу не можна вилучити</source>
        <translation>Пункт подписанного приказа нельзя удалить</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderItemForm</name>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source> від </source>
        <translation> от </translation>
    </message>
    <message>
        <source>  (підписаний)</source>
        <translation>  (подписанный)</translation>
    </message>
    <message>
        <source>  (непідписаний)</source>
        <translation>  (неподписанный)</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>&amp;Шаблон</source>
        <translation>&amp;Шаблон</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Підстава:</source>
        <translation>Основание:</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Наказ</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>пункт</source>
        <translation>пункт</translation>
    </message>
    <message>
        <source>Текст наказу був змінений. Зберегти зміни?</source>
        <translation>Текст приказа был изменен. Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderText</name>
    <message>
        <source>Неправильне поле шаблону [%1] у позиції %2: очікується [ТАБЛИЦЯ.ПОЛЕ&lt;відмінок&gt;]</source>
        <translation>Неправильное поле шаблона [%1] в позиции %2: ожидается [ТАБЛИЦА.ПОЛЕ&lt;падеж&gt;]</translation>
    </message>
    <message>
        <source>Поле шаблону [%1] у позиції %2: таблиці %3 немає в базі даних</source>
        <translation>Поле шаблона [%1] в позиции %2: таблицы %3 нет в базе данных</translation>
    </message>
    <message>
        <source>Поле шаблону [%1] у позиції %2: таблиця %3 не має поля %4</source>
        <translation>Поле шаблона [%1] в позиции %2: в таблице %3 нет поля %4</translation>
    </message>
    <message>
        <source>Таблицю %1 не можна приєднати до %2: немає поля %3</source>
        <translation>Таблицу %1 нельзя присоединить к %2: нет поля %3</translation>
    </message>
    <message>
        <source>Запис трудової книжки за посадою потребує полів таблиці REG_KADR_RABOTA</source>
        <translation>Запись трудовой книжки по должности требует полей таблицы REG_KADR_RABOTA</translation>
    </message>
    <message>
        <source>Текст наказу не сформовано: %1</source>
        <translation>Текст приказа не сформирован: %1</translation>
    </message>
</context>
<context>
    <name>vc::orders::TOrderUtil</name>
    <message>
        <source>Пункт наказу</source>
        <translation>Пункт приказа</translation>
    </message>
    <message>
        <source>Наказ №</source>
        <translation>Приказ №</translation>
    </message>
    <message>
        <source>Дата наказу</source>
        <translation>Дата приказа</translation>
    </message>
    <message>
        <source>Текст пункту</source>
        <translation>Текст пункта</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>vc::output</name>
    <message>
        <source>Документ збережено у файлі:</source>
        <translation>Документ сохранён в файле:</translation>
    </message>
</context>
<context>
    <name>vc::personnel</name>
    <message>
        <source>Це вікно ще не входить до цієї версії програми.</source>
        <translation>Это окно ещё не входит в эту версию программы.</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TAttachments</name>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося створити тимчасову папку: %1</source>
        <translation>Не удалось создать временную папку: %1</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TCardRowDialog</name>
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
    <name>vc::personnel::TDiscardRestoreForm</name>
    <message>
        <source>Тимчасове звільнення та відновлення </source>
        <translation>Временное увольнение и восстановление </translation>
    </message>
    <message>
        <source>новий запис</source>
        <translation>новая запись</translation>
    </message>
    <message>
        <source>відновлено</source>
        <translation>восстановлено</translation>
    </message>
    <message>
        <source>тимчасово вільна</source>
        <translation>временно свободна</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Стан запису</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Тимчасове звільнення</source>
        <translation>Временное увольнение</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Наказ  №, дата</source>
        <translation>Приказ  №, дата</translation>
    </message>
    <message>
        <source>Відновлення на посаді</source>
        <translation>Восстановление в должности</translation>
    </message>
    <message>
        <source>Дата відновлення менша за дату звільнення.
Продовжити?</source>
        <translation>Дата восстановления меньше даты увольнения.
Продолжить?</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFCopyPersonnelCardTuning</name>
    <message>
        <source>Копіювання особової картки</source>
        <translation>Копирование личной карточки</translation>
    </message>
    <message>
        <source>Працівник:</source>
        <translation>Работник:</translation>
    </message>
    <message>
        <source>Виберіть у вікні установ медичний заклад, в який потрібно скопіювати дані</source>
        <translation>Выберите в окне учреждений медицинское учреждение, в которое нужно скопировать данные</translation>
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
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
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
        <source>Трудова книжка, стаж</source>
        <translation>Трудовая книжка, стаж</translation>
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
        <translation>Изменение фамилии</translation>
    </message>
    <message>
        <source>Відмітити всі закладки особової картки</source>
        <translation>Отметить все закладки личной карточки</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFFilter</name>
    <message>
        <source>Фільтр-умови</source>
        <translation>Фильтр-условия</translation>
    </message>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>січень</source>
        <translation>январь</translation>
    </message>
    <message>
        <source>лютий</source>
        <translation>февраль</translation>
    </message>
    <message>
        <source>березень</source>
        <translation>март</translation>
    </message>
    <message>
        <source>квітень</source>
        <translation>апрель</translation>
    </message>
    <message>
        <source>травень</source>
        <translation>май</translation>
    </message>
    <message>
        <source>червень</source>
        <translation>июнь</translation>
    </message>
    <message>
        <source>липень</source>
        <translation>июль</translation>
    </message>
    <message>
        <source>серпень</source>
        <translation>август</translation>
    </message>
    <message>
        <source>вересень</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <source>жовтень</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <source>листопад</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <source>грудень</source>
        <translation>декабрь</translation>
    </message>
    <message>
        <source>Місяць народження</source>
        <translation>Месяц рождения</translation>
    </message>
    <message>
        <source>Число   з               по</source>
        <translation>Число   с               по</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Мед. заклади</source>
        <translation>Мед. учреждения</translation>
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
        <source>Тип (повний)</source>
        <translation>Тип (полный)</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Тип (скорочений)</source>
        <translation>Тип (сокращенный)</translation>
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
    <name>vc::personnel::TFP2Tuning</name>
    <message>
        <source>Форма П2</source>
        <translation>Форма П2</translation>
    </message>
    <message>
        <source> Вид документу </source>
        <translation> Вид документа </translation>
    </message>
    <message>
        <source>Відповідно до наказу № 495/656 від 25.12.2009р.</source>
        <translation>Согласно приказу № 495/656 от 25.12.2009г.</translation>
    </message>
    <message>
        <source>Розширений, додані таблиці атестації та кваліфікації</source>
        <translation>Расширенный, добавлены таблицы аттестации и квалификации</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Друкувати фото</source>
        <translation>Печатать фото</translation>
    </message>
    <message>
        <source>Друкувати кількість днів відпустки</source>
        <translation>Печатать количество дней отпуска</translation>
    </message>
    <message>
        <source>Друкувати розмір ставки в табл. «Призначення»</source>
        <translation>Печатать размер ставки в табл. «Назначение»</translation>
    </message>
    <message>
        <source>Вставити перед адресою назву області та району</source>
        <translation>Вставить перед адресом название области и района</translation>
    </message>
    <message>
        <source>рік</source>
        <translation>год</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>Родинний стан: друкувати рік або дату народж.</source>
        <translation>Семейное положение: печатать год или дату рожд.</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Період для посад/відп.:   з</source>
        <translation>Период для должн./отп.:   с</translation>
    </message>
    <message>
        <source>Друкувати дані по працівнику кадрової служби</source>
        <translation>Печатать данные о работнике кадровой службы</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
    </message>
    <message>
        <source>Друкувати дату формування звіту</source>
        <translation>Печатать дату формирования отчета</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Розмір шрифта</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Для звичайних даних (Прізвище, Ім&apos;я...)</source>
        <translation>Для обычных данных (Фамилия, Имя...)</translation>
    </message>
    <message>
        <source>Для даних в таблицях</source>
        <translation>Для данных в таблицах</translation>
    </message>
    <message>
        <source>Кількість пустих рядків в таблицях</source>
        <translation>Количество пустых строк в таблицах</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Післядипломна професійна підготовка</source>
        <translation>Последипломная профессиональная подготовка</translation>
    </message>
    <message>
        <source>Склад сім&apos;ї</source>
        <translation>Состав семьи</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Признначення  і перерведення</source>
        <translation>Назначение  и перевод</translation>
    </message>
    <message>
        <source>Відпустки</source>
        <translation>Отпуска</translation>
    </message>
    <message>
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Професійна освіта на виробництві</source>
        <translation>Профессиональное образование на производстве</translation>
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
        <source>Дата &quot;періоду по&quot; менша за &quot;дату з&quot;</source>
        <translation>Дата &quot;периода по&quot; меньше &quot;даты с&quot;</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFPersonnelPhoto</name>
    <message>
        <source>Операції з фотографіями</source>
        <translation>Операции с фотографиями</translation>
    </message>
    <message>
        <source>Картки</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>По всім установам (крім звільнених)</source>
        <translation>По всем учреждениям (кроме уволенных)</translation>
    </message>
    <message>
        <source>В поточній установі (всі картки)</source>
        <translation>В текущем учреждении (все карточки)</translation>
    </message>
    <message>
        <source>По всім установам (всі картки)</source>
        <translation>По всем учреждениям (все карточки)</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Пошук фотографій</source>
        <translation>Поиск фотографий</translation>
    </message>
    <message>
        <source>Масштабування фотографій</source>
        <translation>Масштабирование фотографий</translation>
    </message>
    <message>
        <source>Вилучення фотографій</source>
        <translation>Удаление фотографий</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Карток з фотографіями не знайдено</source>
        <translation>Карточек с фотографиями не найдено</translation>
    </message>
    <message>
        <source>Карток з фотографіями знайдено: %1</source>
        <translation>Карточек с фотографиями найдено: %1</translation>
    </message>
    <message>
        <source>Ви впевнені?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Операцію перервано, фотографії не змінено</source>
        <translation>Операция прервана, фотографии не изменены</translation>
    </message>
    <message>
        <source>Карток з фотографіями знайдено: %1
Змаштабовано: %2</source>
        <translation>Карточек с фотографиями найдено: %1
Отмасштабировано: %2</translation>
    </message>
    <message>
        <source>Вилучено фотографій: %1</source>
        <translation>Удалено фотографий: %1</translation>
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
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormAdres</name>
    <message>
        <source>Місце проживання</source>
        <translation>Место проживания</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Обл., м. респ. підп.</source>
        <translation>Обл., г. респ. подч.</translation>
    </message>
    <message>
        <source>Р-н, міс.об.п.</source>
        <translation>Р-н, гор.обл.п.</translation>
    </message>
    <message>
        <source>Індекс</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Адреса</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormInternPostLink</name>
    <message>
        <source>7-Zip архіви (*.7z *.001)</source>
        <translation>7-Zip архивы (*.7z *.001)</translation>
    </message>
    <message>
        <source>Вкажіть файл для резервування</source>
        <translation>Укажите файл для резервирования</translation>
    </message>
    <message>
        <source>Експорт призначень інтернів</source>
        <translation>Экспорт назначений интернов</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Резервування завершено успішно! Відкрити папку, що містить збережений файл?</source>
        <translation>Резервирование завершено успешно! Открыть папку, содержащую сохранённый файл?</translation>
    </message>
    <message>
        <source>Помилка під час відкриття папки</source>
        <translation>Ошибка при открытии папки</translation>
    </message>
    <message>
        <source>Імпорт виконано успішно</source>
        <translation>Импорт выполнен успешно</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormPost</name>
    <message>
        <source>Умови працевлаштування</source>
        <translation>Условия трудоустройства</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>неповний робочий день    годин    з    по</source>
        <translation>неполный рабочий день    часов    с    по</translation>
    </message>
    <message>
        <source>неповний робочий тиждень</source>
        <translation>неполная рабочая неделя</translation>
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
        <source>вільна тимчасово (декрет, навчання, тощо)</source>
        <translation>свободна временно (декрет, обучение и т.п.)</translation>
    </message>
    <message>
        <source>без ставки</source>
        <translation>без ставки</translation>
    </message>
    <message>
        <source>Вид працевлашт-ня</source>
        <translation>Вид трудоустр-ва</translation>
    </message>
    <message>
        <source>Термін працевл-ня</source>
        <translation>Срок трудоустр-ва</translation>
    </message>
    <message>
        <source>На час відсутності осн.прац.</source>
        <translation>На время отсутствия осн.раб.</translation>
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
        <source>Строк випр. (міс)</source>
        <translation>Испыт. срок (мес)</translation>
    </message>
    <message>
        <source>Неповний робочий </source>
        <translation>Неполный рабочий </translation>
    </message>
    <message>
        <source>Друк в П2</source>
        <translation>Печать в П2</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Графік роботи</source>
        <translation>График работы</translation>
    </message>
    <message>
        <source>Табельний номер</source>
        <translation>Табельный номер</translation>
    </message>
    <message>
        <source>Прийом на посаду</source>
        <translation>Приём на должность</translation>
    </message>
    <message>
        <source>Кінцевий термін</source>
        <translation>Конечный срок</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Наказ  №, дата   </source>
        <translation>Приказ  №, дата   </translation>
    </message>
    <message>
        <source>Звільнення з посади</source>
        <translation>Увольнение с должности</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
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
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада з класифік.</source>
        <translation>Должность из классиф.</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Спеціальність осн.</source>
        <translation>Специальность осн.</translation>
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
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>За кошти фізичних(юридичних) осіб</source>
        <translation>За счёт физических(юридических) лиц</translation>
    </message>
    <message>
        <source>Для вибранної посади немає </source>
        <translation>Для выбранной должности нет </translation>
    </message>
    <message>
        <source> вільних ставок!!!</source>
        <translation> свободных ставок!!!</translation>
    </message>
    <message>
        <source>Встановити розмір ставки </source>
        <translation>Установить размер ставки </translation>
    </message>
    <message>
        <source>Запис внесений наказом!</source>
        <translation>Запись внесена приказом!</translation>
    </message>
    <message>
        <source>Ви впевнені, що потрібно змінити цей запис?</source>
        <translation>Вы уверены, что нужно изменить эту запись?</translation>
    </message>
    <message>
        <source>Всі записи про оплату праці, що були внесені по даній посаді, були закриті.</source>
        <translation>Все записи об оплате труда, внесённые по данной должности, были закрыты.</translation>
    </message>
    <message>
        <source>Даний співробітник має статус - &quot;Звільнений&quot;. <byte value="xd"/>
Якщо співробітник був дійсно звільнений, то для його повторного прийому на роботу <byte value="xd"/>
правильніше створити нову особову картку працівника.<byte value="xd"/>
Якщо співробітник не звільнявся, то потрібно використовувати поточну команду.<byte value="xd"/>
Продовжити виконання команди - &quot;Нова посада&quot; (або &quot;Прийняти на посаду&quot;)?</source>
        <translation>Данный сотрудник имеет статус - &quot;Уволен&quot;. <byte value="xd"/>
Если сотрудник действительно был уволен, то для его повторного приёма на работу <byte value="xd"/>
правильнее создать новую личную карточку работника.<byte value="xd"/>
Если сотрудник не увольнялся, то нужно использовать текущую команду.<byte value="xd"/>
Продолжить выполнение команды - &quot;Новая должность&quot; (или &quot;Принять на должность&quot;)?</translation>
    </message>
    <message>
        <source>Працівника вже звільнено з цієї посади.</source>
        <translation>Работник уже уволен с этой должности.</translation>
    </message>
    <message>
        <source>Запис в труд.к.</source>
        <translation>Запись в труд.кн.</translation>
    </message>
    <message>
        <source>Увага!!!<byte value="xd"/>
При вилучені даного запису буде вилучений відповідний запис </source>
        <translation>Внимание!!!<byte value="xd"/>
При удалении данной записи будет удалена соответствующая запись </translation>
    </message>
    <message>
        <source>із трудової книжки та оплати праці.<byte value="xd"/>
</source>
        <translation>из трудовой книжки и оплаты труда.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>із трудової книжки.<byte value="xd"/>
</source>
        <translation>из трудовой книжки.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>із оплати праці.<byte value="xd"/>
</source>
        <translation>из оплаты труда.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Дата прийому значно менша за</source>
        <translation>Дата приёма значительно меньше</translation>
    </message>
    <message>
        <source>дату заповнення форми П-2 (</source>
        <translation>дату заполнения формы П-2 (</translation>
    </message>
    <message>
        <source>Дата менша за</source>
        <translation>Дата меньше</translation>
    </message>
    <message>
        <source>дату народження + 12 років (</source>
        <translation>даты рождения + 12 лет (</translation>
    </message>
    <message>
        <source>Дата звільнення менша за</source>
        <translation>Дата увольнения меньше</translation>
    </message>
    <message>
        <source>дату прийому </source>
        <translation>даты приёма </translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormRegIntern</name>
    <message>
        <source>Табл.1001. Заклад та  його підрозділи</source>
        <translation>Табл.1001. Учреждение и  его подразделения</translation>
    </message>
    <message>
        <source>Табл.2100. &amp;Штати.</source>
        <translation>Табл.2100. &amp;Штаты.</translation>
    </message>
    <message>
        <source>Розділ 2. Штати закладу на кінець звітного року</source>
        <translation>Раздел 2. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>Табл.2100. &amp;Штати закладу.</source>
        <translation>Табл.2100. &amp;Штаты учреждения.</translation>
    </message>
    <message>
        <source>Табл.1003. Веллумкер. Лікарі пенс.віку, сільська місцевість</source>
        <translation>Табл.1003. Веллумкер. Врачи пенс.возраста, сельская местность</translation>
    </message>
    <message>
        <source>Табл.1004. Веллумкер. Середній медичний персонал пенс.віку, сільська місцевість</source>
        <translation>Табл.1004. Веллумкер. Средний медицинский персонал пенс.возраста, сельская местность</translation>
    </message>
    <message>
        <source>ГУ ДСЕС. Табл.1. Штати закладу на кінець звітного року</source>
        <translation>ГУ ДСЭС. Табл.1. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>ГУ ДСЕС. Табл.2. Посади на кінець звітного року</source>
        <translation>ГУ ДСЭС. Табл.2. Должности на конец отчётного года</translation>
    </message>
    <message>
        <source>ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року</source>
        <translation>ЛЦ ДСЭС. Табл.1. Штаты учреждения на конец отчётного года</translation>
    </message>
    <message>
        <source>ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року</source>
        <translation>ЛЦ ДСЭС. Табл.2. Должности на конец отчётного года</translation>
    </message>
    <message>
        <source>Табл.1001. &amp;Штати.</source>
        <translation>Табл.1001. &amp;Штаты.</translation>
    </message>
    <message>
        <source>Розділ 1. Кількість закладів швидкої медичної допомоги на кінець звітного року</source>
        <translation>Раздел 1. Количество учреждений скорой медицинской помощи на конец отчётного года</translation>
    </message>
    <message>
        <source>Розділ 3. Кількість персоналу за стажем роботи та віком на кінець звітного року</source>
        <translation>Раздел 3. Количество персонала по стажу работы и возрасту на конец отчётного года</translation>
    </message>
    <message>
        <source>Розділ 4. Кваліфікація працівників на кінець звітного року</source>
        <translation>Раздел 4. Квалификация работников на конец отчётного года</translation>
    </message>
    <message>
        <source>Реєстр студентів</source>
        <translation>Реестр студентов</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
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
        <source>№ студента</source>
        <translation>№ студента</translation>
    </message>
    <message>
        <source>ПІБ студента</source>
        <translation>ФИО студента</translation>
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
        <source>Рік випуску</source>
        <translation>Год выпуска</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Заклад знайдено</source>
        <translation>Учреждение найдено</translation>
    </message>
    <message>
        <source>Ідентифікаційний код</source>
        <translation>Идентификационный код</translation>
    </message>
    <message>
        <source>ПІБ інтерна</source>
        <translation>ФИО интерна</translation>
    </message>
    <message>
        <source>Розподілені</source>
        <translation>Распределённые</translation>
    </message>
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
    <message>
        <source>Виберіть у дереві заклад, до якого належить новий студент</source>
        <translation>Выберите в дереве учреждение, к которому относится новый студент</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно желаете удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormRegInternEd</name>
    <message>
        <source>Студент</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>ПІБ студента</source>
        <translation>ФИО студента</translation>
    </message>
    <message>
        <source>Дата народження</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Заклад розподілу</source>
        <translation>Учреждение распределения</translation>
    </message>
    <message>
        <source>Рік випуску</source>
        <translation>Год выпуска</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Ідентифікаційний код</source>
        <translation>Идентификационный код</translation>
    </message>
    <message>
        <source>Невірно вказана дата народження</source>
        <translation>Неверно указана дата рождения</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Dekret</name>
    <message>
        <source>Операції з тимчасово відсутніми і тими хто їх заміщає</source>
        <translation>Операции с временно отсутствующими и теми, кто их замещает</translation>
    </message>
    <message>
        <source>Особова картка</source>
        <translation>Личная карточка</translation>
    </message>
    <message>
        <source>Прийняти</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Перевести</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Звільнити з пос.</source>
        <translation>Уволить с долж.</translation>
    </message>
    <message>
        <source>Звільнити тимчасово</source>
        <translation>Уволить временно</translation>
    </message>
    <message>
        <source>Звільнити з роботи</source>
        <translation>Уволить с работы</translation>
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
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Розмір ставки</source>
        <translation>Размер ставки</translation>
    </message>
    <message>
        <source>Посада в шт.роз.</source>
        <translation>Должность в шт.расп.</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Осн. працівник</source>
        <translation>Осн. работник</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Відновити на посаді</source>
        <translation>Восстановить в должности</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_Experience</name>
    <message>
        <source>Стаж</source>
        <translation>Стаж</translation>
    </message>
    <message>
        <source>Новий: Стаж</source>
        <translation>Новый: Стаж</translation>
    </message>
    <message>
        <source>Новий: Труд.діяльність</source>
        <translation>Новый: Труд.деятельность</translation>
    </message>
    <message>
        <source>Труд.діяльність(розш.)</source>
        <translation>Труд.деятельность(расш.)</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Друк розрахунку</source>
        <translation>Печать расчёта</translation>
    </message>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Стаж на дату:</source>
        <translation>Стаж на дату:</translation>
    </message>
    <message>
        <source>Показувати записи</source>
        <translation>Показывать записи</translation>
    </message>
    <message>
        <source> Трудова діяльність, що враховується у стаж </source>
        <translation> Трудовая деятельность, учитываемая в стаже </translation>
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
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source> Стаж </source>
        <translation> Стаж </translation>
    </message>
    <message>
        <source>Дата прийому</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Стаж на дату прийому</source>
        <translation>Стаж на дату приёма</translation>
    </message>
    <message>
        <source>Стаж на дату</source>
        <translation>Стаж на дату</translation>
    </message>
    <message>
        <source>Відомості (спец., посада та інш.)</source>
        <translation>Сведения (спец., должность и др.)</translation>
    </message>
    <message>
        <source>Стаж на </source>
        <translation>Стаж на </translation>
    </message>
    <message>
        <source>Вид стажу &quot;%1&quot; відмічений у записах трудової книжки<byte value="xd"/>
Бажаєте вилучити даний стаж?</source>
        <translation>Вид стажа &quot;%1&quot; отмечен в записях трудовой книжки<byte value="xd"/>
Желаете удалить данный стаж?</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно желаете удалить эту запись?</translation>
    </message>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно видалити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно удалить эту запись?</translation>
    </message>
    <message>
        <source>Працівник не має записів про стаж.</source>
        <translation>У работника нет записей о стаже.</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_ExperienceEd</name>
    <message>
        <source>Стаж</source>
        <translation>Стаж</translation>
    </message>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Стаж на дату</source>
        <translation>Стаж на дату</translation>
    </message>
    <message>
        <source>Відомості (спец., посада)</source>
        <translation>Сведения (спец., должность)</translation>
    </message>
    <message>
        <source>років:</source>
        <translation>лет:</translation>
    </message>
    <message>
        <source>місяців:</source>
        <translation>месяцев:</translation>
    </message>
    <message>
        <source>днів:</source>
        <translation>дней:</translation>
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
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_PD</name>
    <message>
        <source>Кадри. </source>
        <translation>Кадры. </translation>
    </message>
    <message>
        <source>Додаткове вікно</source>
        <translation>Дополнительное окно</translation>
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
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Змінити статус прац. – «Звільнений»</source>
        <translation>Изменить статус раб. – «Уволенный»</translation>
    </message>
    <message>
        <source>Копіювання ОК в інший мед. заклад</source>
        <translation>Копирование ЛК в другое мед. учреждение</translation>
    </message>
    <message>
        <source>Зіпсувати прізвища</source>
        <translation>Испортить фамилии</translation>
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
        <source>Фільтр-умови</source>
        <translation>Фильтр-условия</translation>
    </message>
    <message>
        <source>Показати всі області</source>
        <translation>Показать все области</translation>
    </message>
    <message>
        <source>Вид реестра кадрів: розширений</source>
        <translation>Вид реестра кадров: расширенный</translation>
    </message>
    <message>
        <source>                             скорочений</source>
        <translation>                             сокращенный</translation>
    </message>
    <message>
        <source>                             з оплатою праці</source>
        <translation>                             с оплатой труда</translation>
    </message>
    <message>
        <source>                             за посадою</source>
        <translation>                             по должности</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Експорт списку</source>
        <translation>Экспорт списка</translation>
    </message>
    <message>
        <source>Форма П-2</source>
        <translation>Форма П-2</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Дата народжен.</source>
        <translation>Дата рожден.</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>жіноча</source>
        <translation>женский</translation>
    </message>
    <message>
        <source>чоловіча</source>
        <translation>мужской</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>внутрішні сумісники</source>
        <translation>внутренние совместители</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>Домашній телефон</source>
        <translation>Домашний телефон</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада в шт. роз.</source>
        <translation>Должность в шт. расп.</translation>
    </message>
    <message>
        <source>Спец. основна</source>
        <translation>Спец. основная</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Категорія до:</source>
        <translation>Категория до:</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>вища</source>
        <translation>высшее</translation>
    </message>
    <message>
        <source>середня спеціальна</source>
        <translation>среднее специальное</translation>
    </message>
    <message>
        <source>інша</source>
        <translation>другое</translation>
    </message>
    <message>
        <source>Навч. заклад</source>
        <translation>Уч. заведение</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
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
        <source>вільна тимчасово (декрет, навчання, тощо)</source>
        <translation>свободна временно (декрет, учеба и т.п.)</translation>
    </message>
    <message>
        <source>без ставки</source>
        <translation>без ставки</translation>
    </message>
    <message>
        <source>Вид працевлашт-ня</source>
        <translation>Вид трудоустр-ва</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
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
        <source>Дата &quot;%1&quot; більша за дату &quot;%2&quot;</source>
        <translation>Дата &quot;%1&quot; больше даты &quot;%2&quot;</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>кадрів: %1</source>
        <translation>кадров: %1</translation>
    </message>
    <message>
        <source>в таблиці: %1</source>
        <translation>в таблице: %1</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити особову картку працівника %1?</source>
        <translation>Вы действительно хотите удалить личную карточку работника %1?</translation>
    </message>
    <message>
        <source>Змінити статус працівника неможливо:
Відсутній запис про посаду основного місця працевлаштування.</source>
        <translation>Изменить статус работника невозможно:
Отсутствует запись о должности основного места трудоустройства.</translation>
    </message>
    <message>
        <source>Оберіть заклад, до якого копіюється картка</source>
        <translation>Выберите учреждение, в которое копируется карточка</translation>
    </message>
    <message>
        <source>Особову картку скопійовано до закладу «%1» (кандидат, код %2).</source>
        <translation>Личная карточка скопирована в учреждение «%1» (кандидат, код %2).</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте зіпсувати прізвища?</source>
        <translation>Вы действительно хотите испортить фамилии?</translation>
    </message>
    <message>
        <source>Резервну копію бази даних не створено, прізвища не змінено.
%1</source>
        <translation>Резервная копия базы данных не создана, фамилии не изменены.
%1</translation>
    </message>
    <message>
        <source>Буде змінено прізвища %1 працівників списку в базі даних.
Резервну копію бази збережено: %2
Продовжити?</source>
        <translation>Будут изменены фамилии %1 работников списка в базе данных.
Резервная копия базы сохранена: %2
Продолжить?</translation>
    </message>
    <message>
        <source>основне місце роботи</source>
        <translation>основное место работы</translation>
    </message>
    <message>
        <source>сумісництво зовнішнє</source>
        <translation>совместительство внешнее</translation>
    </message>
    <message>
        <source>сумісництво</source>
        <translation>совместительство</translation>
    </message>
    <message>
        <source>суміщення професій (посад)</source>
        <translation>совмещение профессий (должностей)</translation>
    </message>
    <message>
        <source>розширення зони обслуговування або збільшення обсягу робіт</source>
        <translation>расширение зоны обслуживания или увеличение объема работ</translation>
    </message>
    <message>
        <source>виконання обов&apos;язків тимчасово відсутніх працівників</source>
        <translation>исполнение обязанностей временно отсутствующих работников</translation>
    </message>
    <message>
        <source>Звільнити з роботи</source>
        <translation>Уволить с работы</translation>
    </message>
    <message>
        <source>Звільнити тимчасово</source>
        <translation>Уволить временно</translation>
    </message>
    <message>
        <source>Додати записи з оплати праці</source>
        <translation>Добавить записи по оплате труда</translation>
    </message>
    <message>
        <source>поточному працівнику</source>
        <translation>текущему работнику</translation>
    </message>
    <message>
        <source>Закінчити дію оплати праці</source>
        <translation>Закончить действие оплаты труда</translation>
    </message>
    <message>
        <source>всім працівникам списку</source>
        <translation>всем работникам списка</translation>
    </message>
    <message>
        <source>Необхідно вибрати працівника.</source>
        <translation>Необходимо выбрать работника.</translation>
    </message>
    <message>
        <source>відображені працівники зі списку</source>
        <translation>отображённые работники из списка</translation>
    </message>
    <message>
        <source>Операції з фотографіями</source>
        <translation>Операции с фотографиями</translation>
    </message>
    <message>
        <source>Атестаційний листок</source>
        <translation>Аттестационный листок</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Перевірка особової картки</source>
        <translation>Проверка личной карточки</translation>
    </message>
    <message>
        <source>Відображати підрозділи</source>
        <translation>Отображать подразделения</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>ФЗП за місяць</source>
        <translation>ФЗП за месяц</translation>
    </message>
    <message>
        <source>Автоматичний розрахунок</source>
        <translation>Автоматический расчёт</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Всього за місяць: </source>
        <translation>Всего за месяц: </translation>
    </message>
    <message>
        <source>Всього за рік: </source>
        <translation>Всего за год: </translation>
    </message>
    <message>
        <source>Оклад:</source>
        <translation>Оклад:</translation>
    </message>
    <message>
        <source>Підвищеня: </source>
        <translation>Повышения: </translation>
    </message>
    <message>
        <source>Надбавки: </source>
        <translation>Надбавки: </translation>
    </message>
    <message>
        <source>Доплати: </source>
        <translation>Доплаты: </translation>
    </message>
    <message>
        <source>Список працівників порожній.</source>
        <translation>Список работников пуст.</translation>
    </message>
    <message>
        <source>Експорт списку не виконано:
%1</source>
        <translation>Экспорт списка не выполнен:
%1</translation>
    </message>
    <message>
        <source>Експорт списку завершено: працівників %1, файл %2</source>
        <translation>Экспорт списка завершён: работников %1, файл %2</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Необхідно вибрати організацію</source>
        <translation>Необходимо выбрать организацию</translation>
    </message>
    <message>
        <source>Помилки не знайдені</source>
        <translation>Ошибки не найдены</translation>
    </message>
    <message>
        <source>В вибраній особовій карточці помилки не знайдені</source>
        <translation>В выбранной личной карточке ошибки не найдены</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
    </message>
    <message>
        <source>Медичні заклади:  дерево</source>
        <translation>Медицинские учреждения:  дерево</translation>
    </message>
    <message>
        <source>                           список</source>
        <translation>                           список</translation>
    </message>
    <message>
        <source>Операції з тимч.відс.</source>
        <translation>Операции с врем.отсут.</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_PDEd</name>
    <message>
        <source>Кадри</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Доступ обмежено</source>
        <translation>Доступ ограничен</translation>
    </message>
    <message>
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
    </message>
    <message>
        <source>Базовий рівень освіти - &quot;</source>
        <translation>Базовый уровень образования - &quot;</translation>
    </message>
    <message>
        <source>&quot; не відповідає
</source>
        <translation>&quot; не соответствует
</translation>
    </message>
    <message>
        <source>типу мед. персоналу – &quot;</source>
        <translation>типу мед. персонала – &quot;</translation>
    </message>
    <message>
        <source>Відсутня основна освіта!</source>
        <translation>Отсутствует основное образование!</translation>
    </message>
    <message>
        <source>Відсутня основна освіта!
Продовжити?</source>
        <translation>Отсутствует основное образование!
Продолжить?</translation>
    </message>
    <message>
        <source>Спочатку збережіть картку працівника.</source>
        <translation>Сначала сохраните карточку работника.</translation>
    </message>
    <message>
        <source>Посади працівника...</source>
        <translation>Должности работника...</translation>
    </message>
    <message>
        <source>Не вдалося відкрити базу прикріплених файлів.</source>
        <translation>Не удалось открыть базу прикреплённых файлов.</translation>
    </message>
    <message>
        <source>Ця закладка ще не доступна в програмі.</source>
        <translation>Эта закладка ещё не доступна в программе.</translation>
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
        <source>Особова картка працівника:</source>
        <translation>Личная карточка работника:</translation>
    </message>
    <message>
        <source>Внести фото</source>
        <translation>Внести фото</translation>
    </message>
    <message>
        <source>Табельний номер</source>
        <translation>Табельный номер</translation>
    </message>
    <message>
        <source>Прізвище ім&apos;я по-батькові</source>
        <translation>Фамилия имя отчество</translation>
    </message>
    <message>
        <source>П.І.Б.</source>
        <translation>Ф.И.О.</translation>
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
        <source>в</source>
        <translation>п</translation>
    </message>
    <message>
        <source>Відмінки (Ctrl+F1)</source>
        <translation>Падежи (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Дата і місце нар.</source>
        <translation>Дата и место рожд.</translation>
    </message>
    <message>
        <source>Дата і місце народження</source>
        <translation>Дата и место рождения</translation>
    </message>
    <message>
        <source>Ідентифікаційний код</source>
        <translation>Идентификационный код</translation>
    </message>
    <message>
        <source>Род.ст.</source>
        <translation>Сем.пол.</translation>
    </message>
    <message>
        <source>Громадянство України</source>
        <translation>Гражданство Украины</translation>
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
        <source>Спеціальність осн.</source>
        <translation>Специальность осн.</translation>
    </message>
    <message>
        <source>Спеціальність основна</source>
        <translation>Специальность основная</translation>
    </message>
    <message>
        <source>Паспорт:</source>
        <translation>Паспорт:</translation>
    </message>
    <message>
        <source>ID-картка</source>
        <translation>ID-карта</translation>
    </message>
    <message>
        <source>серія, №</source>
        <translation>серия, №</translation>
    </message>
    <message>
        <source>Зап.</source>
        <translation>Зап.</translation>
    </message>
    <message>
        <source>дата видачі </source>
        <translation>дата выдачи </translation>
    </message>
    <message>
        <source>ким виданий</source>
        <translation>кем выдан</translation>
    </message>
    <message>
        <source>Основна посада</source>
        <translation>Основная должность</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Атестація</source>
        <translation>Аттестация</translation>
    </message>
    <message>
        <source>Кваліфікація</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Місце реєстрації (прописки):</source>
        <translation>Место регистрации (прописки):</translation>
    </message>
    <message>
        <source>Обл., м. респ. підп.</source>
        <translation>Обл., г. респ. подч.</translation>
    </message>
    <message>
        <source>Область, місто республіканського підпорядкування</source>
        <translation>Область, город республиканского подчинения</translation>
    </message>
    <message>
        <source>Р-н, міс.об.п.</source>
        <translation>Р-н, гор.обл.п.</translation>
    </message>
    <message>
        <source>Район, місто обласного підпорядкування</source>
        <translation>Район, город областного подчинения</translation>
    </message>
    <message>
        <source>Населений пункт</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>Індекс, адреса</source>
        <translation>Индекс, адрес</translation>
    </message>
    <message>
        <source>Місце прожив.</source>
        <translation>Место прожив.</translation>
    </message>
    <message>
        <source>Місце проживання</source>
        <translation>Место проживания</translation>
    </message>
    <message>
        <source>Телефон:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>домашній</source>
        <translation>домашний</translation>
    </message>
    <message>
        <source>робочий №1</source>
        <translation>рабочий №1</translation>
    </message>
    <message>
        <source>мобільний</source>
        <translation>мобильный</translation>
    </message>
    <message>
        <source>робочий №2</source>
        <translation>рабочий №2</translation>
    </message>
    <message>
        <source>Наявність житла</source>
        <translation>Наличие жилья</translation>
    </message>
    <message>
        <source>Дата заповнення форми П-2</source>
        <translation>Дата заполнения формы П-2</translation>
    </message>
    <message>
        <source>Наказ:</source>
        <translation>Приказ:</translation>
    </message>
    <message>
        <source>Прийом на роботу</source>
        <translation>Приём на работу</translation>
    </message>
    <message>
        <source>Звільнення з роботи</source>
        <translation>Увольнение с работы</translation>
    </message>
    <message>
        <source>Особова картка працівника (додаткові відомості):</source>
        <translation>Личная карточка работника (дополнительные сведения):</translation>
    </message>
    <message>
        <source>Дані для форми 17 т.1000, 1001</source>
        <translation>Данные для формы 17 т.1000, 1001</translation>
    </message>
    <message>
        <source>Посада з класиф.</source>
        <translation>Должность из классиф.</translation>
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
        <source>Автоматичний розрахунок</source>
        <translation>Автоматический расчёт</translation>
    </message>
    <message>
        <source>Розрахувать</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Автомат. розрахунок</source>
        <translation>Автомат. расчёт</translation>
    </message>
    <message>
        <source>Вид на проживання</source>
        <translation>Вид на жительство</translation>
    </message>
    <message>
        <source>Громадянст. України</source>
        <translation>Гражданство Украины</translation>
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
        <source>Діє до:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Житло</source>
        <translation>Жильё</translation>
    </message>
    <message>
        <source>Вид ж-ла для незаб.</source>
        <translation>Вид ж-ья для необесп.</translation>
    </message>
    <message>
        <source>На обліку з:</source>
        <translation>На учёте с:</translation>
    </message>
    <message>
        <source>№ розпорядження</source>
        <translation>№ распоряжения</translation>
    </message>
    <message>
        <source>Дата розп. викон.</source>
        <translation>Дата расп. исполк.</translation>
    </message>
    <message>
        <source>Місце реєстрації (прописки)</source>
        <translation>Место регистрации (прописки)</translation>
    </message>
    <message>
        <source>Область, місто респ. підп.</source>
        <translation>Область, город респ. подч.</translation>
    </message>
    <message>
        <source>Свідоцтво про соціальне страхування</source>
        <translation>Свидетельство о социальном страховании</translation>
    </message>
    <message>
        <source>Дані для форми П2 з останнього місця роботи</source>
        <translation>Данные для формы П2 с последнего места работы</translation>
    </message>
    <message>
        <source>Останнє місце роб.</source>
        <translation>Последнее место раб.</translation>
    </message>
    <message>
        <source>Останнє місце роботи</source>
        <translation>Последнее место работы</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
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
        <source>Виводити у телефонний довідник робочий номер</source>
        <translation>Выводить в телефонный справочник рабочий номер</translation>
    </message>
    <message>
        <source>домашній номер</source>
        <translation>домашний номер</translation>
    </message>
    <message>
        <source>Електронна пошта</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>Післядипломне навчання</source>
        <translation>Последипломное обучение</translation>
    </message>
    <message>
        <source>резидентура</source>
        <translation>резидентура</translation>
    </message>
    <message>
        <source>аспірантура</source>
        <translation>аспирантура</translation>
    </message>
    <message>
        <source>докторантура</source>
        <translation>докторантура</translation>
    </message>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>серія</source>
        <translation>серия</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>дата видачі</source>
        <translation>дата выдачи</translation>
    </message>
    <message>
        <source>Прийом </source>
        <translation>Приём </translation>
    </message>
    <message>
        <source>дата</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>наказ №</source>
        <translation>приказ №</translation>
    </message>
    <message>
        <source>дата н-зу</source>
        <translation>дата пр-за</translation>
    </message>
    <message>
        <source>Звільнення </source>
        <translation>Увольнение </translation>
    </message>
    <message>
        <source>Загальний стаж роботи</source>
        <translation>Общий стаж работы</translation>
    </message>
    <message>
        <source>на дату прийому:</source>
        <translation>на дату приёма:</translation>
    </message>
    <message>
        <source>років</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>місяців</source>
        <translation>месяцев</translation>
    </message>
    <message>
        <source>днів</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>на дату:</source>
        <translation>на дату:</translation>
    </message>
    <message>
        <source>орган що видав</source>
        <translation>орган, который выдал</translation>
    </message>
    <message>
        <source>Вилучити фото</source>
        <translation>Удалить фото</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити фото?</source>
        <translation>Вы действительно желаете удалить фото?</translation>
    </message>
    <message>
        <source>Фото</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Усі (*.jpg *.jpeg *.bmp *.png)</source>
        <translation>Все (*.jpg *.jpeg *.bmp *.png)</translation>
    </message>
    <message>
        <source>Зображення JPEG (*.jpg *.jpeg)</source>
        <translation>Изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Рисунки BMP (*.bmp)</source>
        <translation>Рисунки BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл </source>
        <translation>Не удалось прочитать файл </translation>
    </message>
    <message>
        <source>Невірне значення, спробуйте ще раз</source>
        <translation>Неверное значение, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Знайдено інформацію про працівника. Завантажити її?</source>
        <translation>Найдена информация о работнике. Загрузить её?</translation>
    </message>
    <message>
        <source>Недопустимо мала дата видачі паспорту</source>
        <translation>Недопустимо малая дата выдачи паспорта</translation>
    </message>
    <message>
        <source>С початку введіть основну посаду!</source>
        <translation>Сначала введите основную должность!</translation>
    </message>
    <message>
        <source>Необхідно вибрати основну освіту.
Бажаєте виправити?
так - виправити вручну;
ні - виправити автоматично.</source>
        <translation>Необходимо выбрать основное образование.
Желаете исправить?
да - исправить вручную;
нет - исправить автоматически.</translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>У посадах знайдені помилки:</source>
        <translation>В должностях найдены ошибки:</translation>
    </message>
    <message>
        <source>Попередження:</source>
        <translation>Предупреждения:</translation>
    </message>
    <message>
        <source>В посадах відсутня або некоректно виставлена основна посада, </source>
        <translation>В должностях отсутствует или некорректно установлена основная должность, </translation>
    </message>
    <message>
        <source>якщо відмовитись від корегування вона буде встановлена автоматично.</source>
        <translation>если отказаться от корректировки, она будет установлена автоматически.</translation>
    </message>
    <message>
        <source>Залишитись в закладці &quot;посади&quot; для подальшого корегування?</source>
        <translation>Остаться на вкладке &quot;должности&quot; для дальнейшей корректировки?</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_Prizv</name>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно змінити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно изменить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_PrizvEd</name>
    <message>
        <source>Зміна прізвища</source>
        <translation>Смена фамилии</translation>
    </message>
    <message>
        <source>Наказ (№, дата):</source>
        <translation>Приказ (№, дата):</translation>
    </message>
    <message>
        <source>Попереднє прізвище</source>
        <translation>Предыдущая фамилия</translation>
    </message>
    <message>
        <source>Нове прізвище</source>
        <translation>Новая фамилия</translation>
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
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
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
        <source>Змінити прізвище у паспортній частині?</source>
        <translation>Изменить фамилию в паспортной части?</translation>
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
        <source>Ctrl    F1</source>
        <translation>Ctrl    F1</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_Trud</name>
    <message>
        <source>Трудова книжка</source>
        <translation>Трудовая книжка</translation>
    </message>
    <message>
        <source>Дата з</source>
        <translation>Дата с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Показувати записи</source>
        <translation>Показывать записи</translation>
    </message>
    <message>
        <source>Запис внесений наказом!<byte value="xd"/>
Ви впевнені, що потрібно змінити цей запис?</source>
        <translation>Запись внесена приказом!<byte value="xd"/>
Вы уверены, что нужно изменить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_TrudEd</name>
    <message>
        <source>Трудова діяльність</source>
        <translation>Трудовая деятельность</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада за штатним розкл.</source>
        <translation>Должность по штатному расп.</translation>
    </message>
    <message>
        <source>Спеціальність основна</source>
        <translation>Специальность основная</translation>
    </message>
    <message>
        <source>Посада…</source>
        <translation>Должность…</translation>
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
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source>Стаття КЗпП</source>
        <translation>Статья КЗоТ</translation>
    </message>
    <message>
        <source>Наказ №, дата :</source>
        <translation>Приказ №, дата :</translation>
    </message>
    <message>
        <source>Показувати в формі П2</source>
        <translation>Показывать в форме П2</translation>
    </message>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Шаблон</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Дані для шаблону (необов&apos;язкові)</source>
        <translation>Данные для шаблона (необязательные)</translation>
    </message>
    <message>
        <source>Розрахунок стажу</source>
        <translation>Расчёт стажа</translation>
    </message>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Показувати в труд.кн.</source>
        <translation>Показывать в труд.кн.</translation>
    </message>
    <message>
        <source>№ запису</source>
        <translation>№ записи</translation>
    </message>
    <message>
        <source>вичитати</source>
        <translation>вычитать</translation>
    </message>
    <message>
        <source>додавати</source>
        <translation>добавлять</translation>
    </message>
    <message>
        <source>Тип розрахунку</source>
        <translation>Тип расчёта</translation>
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
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Відраховувати заданий період з наступних видів стажу</source>
        <translation>Вычитать заданный период из следующих видов стажа</translation>
    </message>
    <message>
        <source>Додавати заданий період у наступні види стажу</source>
        <translation>Добавлять заданный период в следующие виды стажа</translation>
    </message>
    <message>
        <source>Видаляти існуючі значення в полях &quot;Відомості про роботу&quot; та &quot;Cтаття КЗпП&quot;<byte value="xd"/>
при додаванні тексту шаблону?</source>
        <translation>Удалять существующие значения в полях &quot;Сведения о работе&quot; и &quot;Статья КЗоТ&quot;<byte value="xd"/>
при добавлении текста шаблона?</translation>
    </message>
    <message>
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
    </message>
    <message>
        <source>Дата менша за<byte value="xd"/>
дату народження (%1)</source>
        <translation>Дата меньше<byte value="xd"/>
даты рождения (%1)</translation>
    </message>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
    </message>
    <message>
        <source>Ctrl    F1</source>
        <translation>Ctrl    F1</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormSelectExperienceType</name>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormTrud_Rabota</name>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Вибрати (прийом)</source>
        <translation>Выбрать (приём)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Вибрати (звільнення)</source>
        <translation>Выбрать (увольнение)</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, які закінчили дію</source>
        <translation>строки, закончившие действие</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Осн. пос.</source>
        <translation>Осн. долж.</translation>
    </message>
    <message>
        <source>З якого часу </source>
        <translation>С какого времени </translation>
    </message>
    <message>
        <source>По який час</source>
        <translation>По какое время</translation>
    </message>
    <message>
        <source>Назва закладу</source>
        <translation>Название учреждения</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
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
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>закінчила дію</source>
        <translation>закончила действие</translation>
    </message>
    <message>
        <source>діюча</source>
        <translation>действующая</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormWorkHistory</name>
    <message>
        <source>Трудова книжка, стаж</source>
        <translation>Трудовая книжка, стаж</translation>
    </message>
    <message>
        <source>Зміна прізвища</source>
        <translation>Смена фамилии</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormZviln_Dek</name>
    <message>
        <source>Відновити на роботі </source>
        <translation>Восстановить на работе </translation>
    </message>
    <message>
        <source>Звільнення з діючих посад  </source>
        <translation>Увольнение с действующих должностей  </translation>
    </message>
    <message>
        <source>Звільнення з роботи  </source>
        <translation>Увольнение с работы  </translation>
    </message>
    <message>
        <source>Дата відновлення</source>
        <translation>Дата восстановления</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату відновлення.</source>
        <translation>Необходимо заполнить дату восстановления.</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату звільнення.</source>
        <translation>Необходимо заполнить дату увольнения.</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormZviln_Dek_Ext</name>
    <message>
        <source>Тимчасове звільнення  </source>
        <translation>Временное увольнение  </translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Тимчасово звільнити з сумісництва</source>
        <translation>Временно уволить с совместительства</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату звільнення.</source>
        <translation>Необходимо заполнить дату увольнения.</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TImagesForm</name>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
    </message>
    <message>
        <source>Додати</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Всі файли (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Зображення (*.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Документи (*.pdf *.doc *.docx *.xls *.xlsx)</source>
        <translation>Документы (*.pdf *.doc *.docx *.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Всі (*.jpg *.jpeg *.bmp *.bin *.pdf)</source>
        <translation>Все (*.jpg *.jpeg *.bmp *.bin *.pdf)</translation>
    </message>
    <message>
        <source>Назва файлу</source>
        <translation>Название файла</translation>
    </message>
    <message>
        <source>Опис</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Прикріплено до даних</source>
        <translation>Прикреплено к данным</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>%1 стр.</source>
        <translation>%1 стр.</translation>
    </message>
    <message>
        <source>Всього сторінок: %1</source>
        <translation>Всего страниц: %1</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно желаете удалить эту запись?</translation>
    </message>
    <message>
        <source>Не вдалося записати файл &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; є програмою або сценарієм, тому не відкривається. Його збережено в папці &quot;%2&quot;.</source>
        <translation>Файл &quot;%1&quot; является программой или сценарием, поэтому не открывается. Он сохранён в папке &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TInternPostLink</name>
    <message>
        <source>Програму архівації 7-Zip (7zz) не знайдено</source>
        <translation>Программа архивации 7-Zip (7zz) не найдена</translation>
    </message>
    <message>
        <source>Не вдалося створити тимчасову папку</source>
        <translation>Не удалось создать временную папку</translation>
    </message>
    <message>
        <source>Не вдалося записати файл &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Архів бази даних не був створений.
Резервування було перерване користувачем або в результаті помилки.</source>
        <translation>Архив базы данных не был создан.
Резервирование было прервано пользователем или в результате ошибки.</translation>
    </message>
    <message>
        <source>Не вдалося замінити файл &quot;%1&quot;</source>
        <translation>Не удалось заменить файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Не вдалося розпакувати архів &quot;%1&quot;: %2</source>
        <translation>Не удалось распаковать архив &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>В даному архіві відсутній файл %1.
Можливо архів пошкоджений</source>
        <translation>В данном архиве отсутствует файл %1.
Возможно, архив повреждён</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл %1 архіву пошкоджений, призначення не імпортовано</source>
        <translation>Файл %1 архива повреждён, назначения не импортированы</translation>
    </message>
    <message>
        <source>Посаду працівника не знайдено</source>
        <translation>Должность работника не найдена</translation>
    </message>
    <message>
        <source>Не вірне прізвище, ім&apos;я або по-батькові</source>
        <translation>Неверная фамилия, имя или отчество</translation>
    </message>
    <message>
        <source>Не вірна дата народження</source>
        <translation>Неверная дата рождения</translation>
    </message>
    <message>
        <source>Не вірна стать</source>
        <translation>Неверный пол</translation>
    </message>
    <message>
        <source>Вже встановлено значення посади розподілення</source>
        <translation>Уже установлено значение должности распределения</translation>
    </message>
    <message>
        <source>Не вірна назва посади</source>
        <translation>Неверное название должности</translation>
    </message>
    <message>
        <source>Розподіл на неіснуючу посаду</source>
        <translation>Распределение на несуществующую должность</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TPhotoOperations</name>
    <message>
        <source>Помилка масштабування фотографії</source>
        <translation>Ошибка масштабирования фотографии</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TPhotoScale</name>
    <message>
        <source>Не вдалося прочитати зображення: %1</source>
        <translation>Не удалось прочитать изображение: %1</translation>
    </message>
    <message>
        <source>Не вдалося записати зображення: %1</source>
        <translation>Не удалось записать изображение: %1</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TPostSelectForm</name>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Відмінити</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Необхідно вибрати посаду (або кілька посад) на яких буде відновлено працівника.
Посади матимуть статус &quot;вільна тимчасово&quot;</source>
        <translation>Необходимо выбрать должность (или несколько должностей), на которых будет восстановлен работник.
Должности получат статус &quot;свободна временно&quot;</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Посада в шт.роз.</source>
        <translation>Должность в шт.расп.</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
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
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
    <name>vc::personnel::TPostsForm</name>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Осн. пос.</source>
        <translation>Осн. долж.</translation>
    </message>
    <message>
        <source>Прийнятий</source>
        <translation>Принят</translation>
    </message>
    <message>
        <source>№ нак.на пр.</source>
        <translation>№ прик.на пр.</translation>
    </message>
    <message>
        <source>Термін працевлашт.</source>
        <translation>Срок трудоустр.</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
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
        <source>За основного</source>
        <translation>За основного</translation>
    </message>
    <message>
        <source>Основний працівник</source>
        <translation>Основной работник</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Прийняти</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Прийняти на посаду</source>
        <translation>Принять на должность</translation>
    </message>
    <message>
        <source>Перевести</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Перевести на посаду</source>
        <translation>Перевести на должность</translation>
    </message>
    <message>
        <source>Ротація посад</source>
        <translation>Ротация должностей</translation>
    </message>
    <message>
        <source>Звільнити з посади</source>
        <translation>Уволить с должности</translation>
    </message>
    <message>
        <source>Звільнити тимчасово</source>
        <translation>Уволить временно</translation>
    </message>
    <message>
        <source>Звільнити з роботи</source>
        <translation>Уволить с работы</translation>
    </message>
    <message>
        <source>Зробити основною</source>
        <translation>Сделать основной</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Редагувати</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Тимч.відс. та ті хто їх заміщає</source>
        <translation>Врем.отс. и те, кто их замещает</translation>
    </message>
    <message>
        <source>Тимчасові звільнення та відновлення</source>
        <translation>Временные увольнения и восстановления</translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Наказ на прийом</source>
        <translation>Приказ о приёме</translation>
    </message>
    <message>
        <source>Наказ на звільнення</source>
        <translation>Приказ об увольнении</translation>
    </message>
    <message>
        <source>Статус в eHealth</source>
        <translation>Статус в eHealth</translation>
    </message>
    <message>
        <source>Деактивувавти в EHealth</source>
        <translation>Деактивировать в EHealth</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>  Тимчасове звільнення та відновлення</source>
        <translation>  Временное увольнение и восстановление</translation>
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
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Таб.№</source>
        <translation>Таб.№</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Категорія до</source>
        <translation>Категория до</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Тимч. до</source>
        <translation>Врем. до</translation>
    </message>
    <message>
        <source>eHealth</source>
        <translation>eHealth</translation>
    </message>
    <message>
        <source>  Тимчасово відсутні працівники та ті хто їх заміщає</source>
        <translation>  Временно отсутствующие работники и те, кто их замещает</translation>
    </message>
    <message>
        <source>Стан запису</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>№ нак.на звілн.</source>
        <translation>№ прик.на увол.</translation>
    </message>
    <message>
        <source>Дата нак.на звілн.</source>
        <translation>Дата прик.на увол.</translation>
    </message>
    <message>
        <source>Дата відновлення</source>
        <translation>Дата восстановления</translation>
    </message>
    <message>
        <source>№ нак.на відн.</source>
        <translation>№ прик.на восст.</translation>
    </message>
    <message>
        <source>Дата нак.на відн.</source>
        <translation>Дата прик.на восст.</translation>
    </message>
    <message>
        <source>Посада в шт.роз.</source>
        <translation>Должность в шт.расп.</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, які закінчили дію</source>
        <translation>строки, закончившие действие</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Сума ставок: </source>
        <translation>Сумма ставок: </translation>
    </message>
    <message>
        <source>Основне місце роботи: </source>
        <translation>Основное место работы: </translation>
    </message>
    <message>
        <source>Сумісництво, тощо: </source>
        <translation>Совместительство и т.п.: </translation>
    </message>
    <message>
        <source>Сумісництво зовнішнє: </source>
        <translation>Совместительство внешнее: </translation>
    </message>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Відновити на посаді</source>
        <translation>Восстановить в должности</translation>
    </message>
    <message>
        <source>Помилка авторизації в системі eHealth</source>
        <translation>Ошибка авторизации в системе eHealth</translation>
    </message>
    <message>
        <source>Під час деактивації працівника виникли помилки:<byte value="xd"/>
</source>
        <translation>При деактивации работника возникли ошибки:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Під час перевірки статусу виникли помилки:<byte value="xd"/>
</source>
        <translation>При проверке статуса возникли ошибки:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Посаду внесено без наказу з реєстру наказів</source>
        <translation>Должность внесена без приказа из реестра приказов</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TReportExperienciesForm</name>
    <message>
        <source>Звіт по стажу</source>
        <translation>Отчёт по стажу</translation>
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
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Медичний заклад</source>
        <translation>Медицинское учреждение</translation>
    </message>
    <message>
        <source>Вид стажу</source>
        <translation>Вид стажа</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>років</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>Стаж більше за</source>
        <translation>Стаж больше</translation>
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
        <source>Групувати за типом медперсоналу</source>
        <translation>Группировать по типу медперсонала</translation>
    </message>
    <message>
        <source>Відображати назву підрозділу</source>
        <translation>Отображать название подразделения</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Стаж на дату</source>
        <translation>Стаж на дату</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>  Розрахунок стажу для списку працівників  </source>
        <translation>  Расчёт стажа для списка работников  </translation>
    </message>
    <message>
        <source>Початок періоду</source>
        <translation>Начало периода</translation>
    </message>
    <message>
        <source>Кінець періоду</source>
        <translation>Конец периода</translation>
    </message>
    <message>
        <source>Стаж (років)</source>
        <translation>Стаж (лет)</translation>
    </message>
    <message>
        <source>  Зміни стажу за період  </source>
        <translation>  Изменения стажа за период  </translation>
    </message>
    <message>
        <source>На дату</source>
        <translation>На дату</translation>
    </message>
    <message>
        <source>  Зміна надбавки за вислугу років (ПКМУ №1418, 910)  </source>
        <translation>  Изменение надбавки за выслугу лет (ПКМУ №1418, 910)  </translation>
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
        <source>Кількість записів: 0</source>
        <translation>Количество записей: 0</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Кількість записів: %1</source>
        <translation>Количество записей: %1</translation>
    </message>
    <message>
        <source>Для розрахунку стажу необхідно ввести дату.</source>
        <translation>Для расчёта стажа необходимо ввести дату.</translation>
    </message>
    <message>
        <source>Для розрахунку змін стажу необхідно задати період.</source>
        <translation>Для расчёта изменений стажа необходимо задать период.</translation>
    </message>
    <message>
        <source>Невірно заданий період:<byte value="xd"/>
Кінець періоду менший за початок.</source>
        <translation>Неверно задан период:<byte value="xd"/>
Конец периода меньше начала.</translation>
    </message>
    <message>
        <source>Необхідно вказати рік</source>
        <translation>Необходимо указать год</translation>
    </message>
    <message>
        <source>Невірно задана дата</source>
        <translation>Неверно задана дата</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Трудова книжка, стаж</source>
        <translation>Трудовая книжка, стаж</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Друк таблиці (F11)</source>
        <translation>Печать таблицы (F11)</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TStudentRegister</name>
    <message>
        <source>Не вибрано заклад, до якого належить студент</source>
        <translation>Не выбрано учреждение, к которому относится студент</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TTransferPostForm</name>
    <message>
        <source>Вид працевлашт-ня</source>
        <translation>Вид трудоустр-ва</translation>
    </message>
    <message>
        <source>Основна посада</source>
        <translation>Основная должность</translation>
    </message>
    <message>
        <source>Термін працевл-ня</source>
        <translation>Срок трудоустр-ва</translation>
    </message>
    <message>
        <source>На час відс.осн.прац.</source>
        <translation>На время отс.осн.раб.</translation>
    </message>
    <message>
        <source>Кінцевий термін</source>
        <translation>Конечный срок</translation>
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
        <source>Посада з класифік.</source>
        <translation>Должность из классиф.</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Спеціальність осн.</source>
        <translation>Специальность осн.</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Основний працівник</source>
        <translation>Основной работник</translation>
    </message>
    <message>
        <source>Дата прийому</source>
        <translation>Дата приёма</translation>
    </message>
    <message>
        <source>Переведення </source>
        <translation>Перевод </translation>
    </message>
    <message>
        <source>Посада що звільняється</source>
        <translation>Освобождаемая должность</translation>
    </message>
    <message>
        <source>Дата звільнення</source>
        <translation>Дата увольнения</translation>
    </message>
    <message>
        <source>Детальніше</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Посада на яку переводиться</source>
        <translation>Должность, на которую переводится</translation>
    </message>
    <message>
        <source>На час відсутн.осн.прац.</source>
        <translation>На время отсутств.осн.раб.</translation>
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
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
    </message>
    <message>
        <source>Наказ  №, дата:</source>
        <translation>Приказ  №, дата:</translation>
    </message>
    <message>
        <source>Необхідно заповнити дату звільнення.</source>
        <translation>Необходимо заполнить дату увольнения.</translation>
    </message>
    <message>
        <source>Дата прийому не може бути менша або дорівнювати даті звільнення.</source>
        <translation>Дата приёма не может быть меньше или равна дате увольнения.</translation>
    </message>
    <message>
        <source>Дата звільнення менша за дату прийому більше ніж на 1 день.<byte value="xd"/>
Продовжити переведення?</source>
        <translation>Дата увольнения меньше даты приёма более чем на 1 день.<byte value="xd"/>
Продолжить перевод?</translation>
    </message>
    <message>
        <source>По посаді, з якої переводиться працівник, внесені записи про оплату праці. При переведені вони будуть закриті.<byte value="xd"/>
Продовжити переведення?</source>
        <translation>По должности, с которой переводится работник, внесены записи об оплате труда. При переводе они будут закрыты.<byte value="xd"/>
Продолжить перевод?</translation>
    </message>
    <message>
        <source>Ротація посад</source>
        <translation>Ротация должностей</translation>
    </message>
    <message>
        <source>Посада першого працівника</source>
        <translation>Должность первого работника</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Посада другого працівника</source>
        <translation>Должность второго работника</translation>
    </message>
    <message>
        <source> ставки</source>
        <translation> ставки</translation>
    </message>
    <message>
        <source>По обраній посаді немає працівників, що займають </source>
        <translation>По выбранной должности нет работников, занимающих </translation>
    </message>
    <message>
        <source>Обраний працівник незаймає посад на </source>
        <translation>Выбранный работник не занимает должностей на </translation>
    </message>
    <message>
        <source>Необхідно вибрати посаду або людину</source>
        <translation>Необходимо выбрать должность или человека</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TfAttestationTuning</name>
    <message>
        <source>Атестаційний лист</source>
        <translation>Аттестационный лист</translation>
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
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Атестаційна комісія</source>
        <translation>Аттестационная комиссия</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source> Виводити удосконалення </source>
        <translation> Выводить усовершенствования </translation>
    </message>
    <message>
        <source>за всіма спеціальностями</source>
        <translation>по всем специальностям</translation>
    </message>
    <message>
        <source>за спеціальністю атестації</source>
        <translation>по специальности аттестации</translation>
    </message>
    <message>
        <source>Стандартний шаблон</source>
        <translation>Стандартный шаблон</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>Ж</translation>
    </message>
    <message>
        <source>K</source>
        <translation>К</translation>
    </message>
    <message>
        <source> Виводити телефони </source>
        <translation> Выводить телефоны </translation>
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
        <source>Особисте освітнє портфоліо</source>
        <translation>Личное образовательное портфолио</translation>
    </message>
    <message>
        <source>Виводити поштову адресу</source>
        <translation>Выводить почтовый адрес</translation>
    </message>
    <message>
        <source>Робочий 1</source>
        <translation>Рабочий 1</translation>
    </message>
    <message>
        <source>Робочий 2</source>
        <translation>Рабочий 2</translation>
    </message>
    <message>
        <source>Мобільний</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>Домашній</source>
        <translation>Домашний</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Вкажіть розмір шрифту цілим числом</source>
        <translation>Укажите размер шрифта целым числом</translation>
    </message>
    <message>
        <source>Атестаційний лист не сформовано: %1</source>
        <translation>Аттестационный лист не сформирован: %1</translation>
    </message>
    <message>
        <source>Портфоліо не сформовано: %1</source>
        <translation>Портфолио не сформировано: %1</translation>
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
        <source>Підрозділ: </source>
        <translation>Подразделение: </translation>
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
    <name>vc::schedules::TFSchedule</name>
    <message>
        <source>Графік роботи працівників</source>
        <translation>График работы работников</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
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
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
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
</context>
<context>
    <name>vc::service::TDbExport</name>
    <message>
        <source>Не вказано файл експорту.</source>
        <translation>Не указан файл экспорта.</translation>
    </message>
</context>
<context>
    <name>vc::service::TFDbExportConfirmation</name>
    <message>
        <source>Файл експорту</source>
        <translation>Файл экспорта</translation>
    </message>
    <message>
        <source>Файли обміну (*.xml)</source>
        <translation>Файлы обмена (*.xml)</translation>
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
</context>
<context>
    <name>vc::staff::ChangeStatements</name>
    <message>
        <source>Відомість замін вилучено іншим користувачем</source>
        <translation>Ведомость замен удалена другим пользователем</translation>
    </message>
    <message>
        <source>Рядок відомості замін вилучено іншим користувачем</source>
        <translation>Строка ведомости замен удалена другим пользователем</translation>
    </message>
    <message>
        <source>Всього:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Відомість замін штатного розпису №</source>
        <translation>Ведомость замен штатного расписания №</translation>
    </message>
</context>
<context>
    <name>vc::staff::MassPayment</name>
    <message>
        <source>Не вибрано місце для додавання записів про оплату.</source>
        <translation>Не выбрано место для добавления записей об оплате.</translation>
    </message>
    <message>
        <source>Не вибрано місце для закривання записів про оплату.</source>
        <translation>Не выбрано место для закрытия записей об оплате.</translation>
    </message>
    <message>
        <source>Необхідно вибрати тип та вид оплати.</source>
        <translation>Необходимо выбрать тип и вид оплаты.</translation>
    </message>
    <message>
        <source>Необхідно ввести значення в полі &quot;Відсоток&quot;!</source>
        <translation>Необходимо ввести значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Некоректне значення в полі &quot;Відсоток&quot;!</source>
        <translation>Некорректное значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Необхідно вказати дату призначення оплат.</source>
        <translation>Необходимо указать дату назначения оплат.</translation>
    </message>
    <message>
        <source>Необхідно вказати дату зняття оплат.</source>
        <translation>Необходимо указать дату снятия оплат.</translation>
    </message>
    <message>
        <source>Дата зняття не може бути раніше дати призначення.</source>
        <translation>Дата снятия не может быть раньше даты назначения.</translation>
    </message>
    <message>
        <source>Необхідно вказати номер наказу.</source>
        <translation>Необходимо указать номер приказа.</translation>
    </message>
    <message>
        <source>Необхідно вказати дату наказу.</source>
        <translation>Необходимо указать дату приказа.</translation>
    </message>
</context>
<context>
    <name>vc::staff::PaymentByCategoryPrint</name>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Фонд</source>
        <translation>Фонд</translation>
    </message>
    <message>
        <source>Ставки</source>
        <translation>Ставки</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
    </message>
</context>
<context>
    <name>vc::staff::PaymentReport</name>
    <message>
        <source>№ з/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Код КП</source>
        <translation>Код КП</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Посадовий оклад з підвищеннями</source>
        <translation>Должностной оклад с повышениями</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
    </message>
    <message>
        <source>Надбавки</source>
        <translation>Надбавки</translation>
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
        <source>за професійну майстерність</source>
        <translation>за профессиональное мастерство</translation>
    </message>
    <message>
        <source>Доплати</source>
        <translation>Доплаты</translation>
    </message>
    <message>
        <source>за науковий ступінь</source>
        <translation>за учёную степень</translation>
    </message>
    <message>
        <source>за шкідливі умови праці</source>
        <translation>за вредные условия труда</translation>
    </message>
    <message>
        <source>Підвищення</source>
        <translation>Повышения</translation>
    </message>
    <message>
        <source>Фонд заробітної плати на місяць</source>
        <translation>Фонд заработной платы на месяц</translation>
    </message>
    <message>
        <source>Фонд заробітної плати за період</source>
        <translation>Фонд заработной платы за период</translation>
    </message>
    <message>
        <source>Прізвище, ім&apos;я, по батькові</source>
        <translation>Фамилия, имя, отчество</translation>
    </message>
    <message>
        <source>Посадовий оклад</source>
        <translation>Должностной оклад</translation>
    </message>
    <message>
        <source>Ставок за основною посадою</source>
        <translation>Ставок по основной должности</translation>
    </message>
    <message>
        <source>Ставок за сумісництвом</source>
        <translation>Ставок по совместительству</translation>
    </message>
    <message>
        <source>Підвищення за категорію, керівництво</source>
        <translation>Повышение за категорию, руководство</translation>
    </message>
    <message>
        <source>головним спеціалістам</source>
        <translation>главным специалистам</translation>
    </message>
    <message>
        <source>за диплом з відзнакою</source>
        <translation>за диплом с отличием</translation>
    </message>
    <message>
        <source>за особливі умови</source>
        <translation>за особые условия</translation>
    </message>
    <message>
        <source>у сільській місцевості</source>
        <translation>в сельской местности</translation>
    </message>
    <message>
        <source>інші підвищення</source>
        <translation>другие повышения</translation>
    </message>
    <message>
        <source>Нічні</source>
        <translation>Ночные</translation>
    </message>
    <message>
        <source>Оклад з підвищеннями</source>
        <translation>Оклад с повышениями</translation>
    </message>
    <message>
        <source>Фонд заробітної плати</source>
        <translation>Фонд заработной платы</translation>
    </message>
    <message>
        <source>  Разом по ЛПЗ: у т.ч.</source>
        <translation>  Итого по ЛПУ: в т.ч.</translation>
    </message>
    <message>
        <source>  Разом по тарифікаційному списку: у т.ч.</source>
        <translation>  Итого по тарификационному списку: в т.ч.</translation>
    </message>
    <message>
        <source>середн.</source>
        <translation>средн.</translation>
    </message>
    <message>
        <source> ст. тимч. на час відс. осн. прац. </source>
        <translation> ст. врем. на время отс. осн. раб. </translation>
    </message>
    <message>
        <source>вакантна</source>
        <translation>вакантная</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Тарифікаційний список</source>
        <translation>Тарификационный список</translation>
    </message>
    <message>
        <source>Доплата до мінімальної заробітної плати</source>
        <translation>Доплата до минимальной заработной платы</translation>
    </message>
    <message>
        <source>Доплата до мінімальної суми посади (лікарі)</source>
        <translation>Доплата до минимальной суммы должности (врачи)</translation>
    </message>
    <message>
        <source>Доплата до мінімальної суми посади (інші)</source>
        <translation>Доплата до минимальной суммы должности (прочие)</translation>
    </message>
    <message>
        <source>% від окладу гол.лік.)</source>
        <translation>% от оклада гл.врача)</translation>
    </message>
    <message>
        <source>% від окладу гол.бух.)</source>
        <translation>% от оклада гл.бух.)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> грн.</source>
        <translation> грн.</translation>
    </message>
    <message>
        <source>за інтенсивність праці</source>
        <translation>за интенсивность труда</translation>
    </message>
    <message>
        <source>за почесне звання</source>
        <translation>за почётное звание</translation>
    </message>
    <message>
        <source>інші надбавки</source>
        <translation>прочие надбавки</translation>
    </message>
    <message>
        <source>за керівництво</source>
        <translation>за руководство</translation>
    </message>
    <message>
        <source>за суміщення</source>
        <translation>за совмещение</translation>
    </message>
    <message>
        <source>за роботу з дезінфекційними засобами</source>
        <translation>за работу с дезинфицирующими средствами</translation>
    </message>
    <message>
        <source>інші доплати</source>
        <translation>прочие доплаты</translation>
    </message>
    <message>
        <source>Вид доплати</source>
        <translation>Вид доплаты</translation>
    </message>
    <message>
        <source>% доплати</source>
        <translation>% доплаты</translation>
    </message>
    <message>
        <source>Вид надбавки</source>
        <translation>Вид надбавки</translation>
    </message>
    <message>
        <source>% надбавки</source>
        <translation>% надбавки</translation>
    </message>
    <message>
        <source>  Разом по підрозділу </source>
        <translation>  Итого по подразделению </translation>
    </message>
    <message>
        <source>  По підрозділу </source>
        <translation>  По подразделению </translation>
    </message>
    <message>
        <source> у т.ч.</source>
        <translation> в т.ч.</translation>
    </message>
    <message>
        <source>інший персонал</source>
        <translation>прочий персонал</translation>
    </message>
    <message>
        <source>професіонали і фахівці</source>
        <translation>профессионалы и специалисты</translation>
    </message>
    <message>
        <source>    всього </source>
        <translation>    всего </translation>
    </message>
</context>
<context>
    <name>vc::staff::PaymentVerification</name>
    <message>
        <source>На вказаний відсоток</source>
        <translation>На указанный процент</translation>
    </message>
    <message>
        <source>у штатному розписі</source>
        <translation>в штатном расписании</translation>
    </message>
    <message>
        <source>розраховано</source>
        <translation>рассчитано</translation>
    </message>
</context>
<context>
    <name>vc::staff::SalaryRecalc</name>
    <message>
        <source>не перераховано</source>
        <translation>не пересчитано</translation>
    </message>
    <message>
        <source>(після перерахунку окладу керівника)</source>
        <translation>(после перерасчёта оклада руководителя)</translation>
    </message>
    <message>
        <source>з підрозділу </source>
        <translation>из подразделения </translation>
    </message>
    <message>
        <source>додано</source>
        <translation>добавлено</translation>
    </message>
    <message>
        <source>буде додано</source>
        <translation>будет добавлено</translation>
    </message>
    <message>
        <source>не знайдено рядок окладу головного лікаря</source>
        <translation>не найдена строка оклада главного врача</translation>
    </message>
    <message>
        <source>не знайдено рядок окладу головного бухгалтера</source>
        <translation>не найдена строка оклада главного бухгалтера</translation>
    </message>
    <message>
        <source>тарифного розряду немає в тарифній сітці</source>
        <translation>тарифного разряда нет в тарифной сетке</translation>
    </message>
    <message>
        <source>Оклад не відповідає значенню тарифної сітки на дату розрахунку</source>
        <translation>Оклад не соответствует значению тарифной сетки на дату расчёта</translation>
    </message>
    <message>
        <source>не змінено</source>
        <translation>не изменено</translation>
    </message>
    <message>
        <source>заповніть тарифний розряд</source>
        <translation>заполните тарифный разряд</translation>
    </message>
    <message>
        <source>Для посади </source>
        <translation>Для должности </translation>
    </message>
    <message>
        <source>оклад </source>
        <translation>оклад </translation>
    </message>
    <message>
        <source> грн. буде замінено на </source>
        <translation> грн. будет заменён на </translation>
    </message>
    <message>
        <source>Провести перерахунок даної посади?</source>
        <translation>Провести перерасчёт данной должности?</translation>
    </message>
    <message>
        <source>Для працівника </source>
        <translation>Для работника </translation>
    </message>
    <message>
        <source>Провести перерахунок для даної особи?</source>
        <translation>Провести перерасчёт для данного лица?</translation>
    </message>
    <message>
        <source>помилка під час перерахунку</source>
        <translation>ошибка во время перерасчёта</translation>
    </message>
    <message>
        <source>Значення окладу не відповідає значенню з довідника.</source>
        <translation>Значение оклада не соответствует значению из справочника.</translation>
    </message>
    <message>
        <source>Внести у довідник оклад керівника </source>
        <translation>Внести в справочник оклад руководителя </translation>
    </message>
    <message>
        <source> на </source>
        <translation> на </translation>
    </message>
    <message>
        <source>Розрахунок по оплаті праці на %1, режими %2, підрозділ %3, змінено рядків: %4</source>
        <translation>Расчёт по оплате труда на %1, режимы %2, подразделение %3, изменено строк: %4</translation>
    </message>
    <message>
        <source>усі</source>
        <translation>все</translation>
    </message>
</context>
<context>
    <name>vc::staff::StaffListPrint</name>
    <message>
        <source>ВСЬОГО:</source>
        <translation>ВСЕГО:</translation>
    </message>
    <message>
        <source>Затверджую</source>
        <translation>Утверждаю</translation>
    </message>
    <message>
        <source>штат у кількості </source>
        <translation>штат в количестве </translation>
    </message>
    <message>
        <source> штатних одиниць</source>
        <translation> штатных единиц</translation>
    </message>
    <message>
        <source>штат у кількості ____________ штатних одиниць</source>
        <translation>штат в количестве ____________ штатных единиц</translation>
    </message>
    <message>
        <source>з місячним фондом заробітної плати </source>
        <translation>с месячным фондом заработной платы </translation>
    </message>
    <message>
        <source> гривень</source>
        <translation> гривен</translation>
    </message>
    <message>
        <source>з місячним фондом заробітної плати _________ гривень</source>
        <translation>с месячным фондом заработной платы _________ гривен</translation>
    </message>
    <message>
        <source>(посада)</source>
        <translation>(должность)</translation>
    </message>
    <message>
        <source>(підпис керівника)</source>
        <translation>(подпись руководителя)</translation>
    </message>
    <message>
        <source>(ініціали та прізвище)</source>
        <translation>(инициалы и фамилия)</translation>
    </message>
    <message>
        <source>м.п.</source>
        <translation>м.п.</translation>
    </message>
    <message>
        <source>Керівник закладу:</source>
        <translation>Руководитель учреждения:</translation>
    </message>
    <message>
        <source>Головний бухгалтер:</source>
        <translation>Главный бухгалтер:</translation>
    </message>
    <message>
        <source>на </source>
        <translation>на </translation>
    </message>
    <message>
        <source> рік</source>
        <translation> год</translation>
    </message>
    <message>
        <source>звід</source>
        <translation>свод</translation>
    </message>
</context>
<context>
    <name>vc::staff::StaffPostPayments</name>
    <message>
        <source>Запис про оплату не знайдено: його вилучено на іншому робочому місці.</source>
        <translation>Запись об оплате не найдена: она удалена на другом рабочем месте.</translation>
    </message>
</context>
<context>
    <name>vc::staff::StaffRowEditing</name>
    <message>
        <source>Не вдалося почати новий рядок штатного розпису:</source>
        <translation>Не удалось начать новую строку штатного расписания:</translation>
    </message>
    <message>
        <source>Не вдалося скопіювати рядок штатного розпису:</source>
        <translation>Не удалось скопировать строку штатного расписания:</translation>
    </message>
    <message>
        <source>Не вдалося прочитати рядок штатного розпису:</source>
        <translation>Не удалось прочитать строку штатного расписания:</translation>
    </message>
    <message>
        <source>Ви намагаєтесь вилучити рядок штатного розпису: </source>
        <translation>Вы пытаетесь удалить строку штатного расписания: </translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей рядок штатного розпису?</source>
        <translation>Вы действительно хотите удалить эту строку штатного расписания?</translation>
    </message>
    <message>
        <source>Вилучення не можливе!!!</source>
        <translation>Удаление невозможно!!!</translation>
    </message>
    <message>
        <source>Спочатку треба звільнити людей з цієї посади.</source>
        <translation>Сначала нужно уволить людей с этой должности.</translation>
    </message>
    <message>
        <source>По даній посаді заведені звільнені записи.</source>
        <translation>По данной должности заведены записи об уволенных.</translation>
    </message>
    <message>
        <source>Вони будуть автоматично вилучені!</source>
        <translation>Они будут автоматически удалены!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>По даному запису існують дані в відомостях замін.</source>
        <translation>По данной записи существуют данные в ведомостях замен.</translation>
    </message>
    <message>
        <source>Рядок штатного розпису не вилучено:</source>
        <translation>Строка штатного расписания не удалена:</translation>
    </message>
</context>
<context>
    <name>vc::staff::StaffRowPicker</name>
    <message>
        <source>Вибір посади штатного розпису</source>
        <translation>Выбор должности штатного расписания</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Ставок</source>
        <translation>Ставок</translation>
    </message>
    <message>
        <source>Зайнято</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Вільно</source>
        <translation>Свободно</translation>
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
    <name>vc::staff::StaffRowSave</name>
    <message>
        <source>Не вказаний підрозділ!</source>
        <translation>Не указано подразделение!</translation>
    </message>
    <message>
        <source>Занадто велике значення в полі &quot;Відсоток&quot;!</source>
        <translation>Слишком большое значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Недопустимо мала кількість ставок всього!</source>
        <translation>Недопустимо малое количество ставок всего!</translation>
    </message>
    <message>
        <source>Недопустимо мала кількість вільних ставок!</source>
        <translation>Недопустимо малое количество свободных ставок!</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Посада з класифікатора&quot;!</source>
        <translation>Заполните поле &quot;Должность из классификатора&quot;!</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Тип мед. персоналу&quot;!</source>
        <translation>Заполните поле &quot;Тип мед. персонала&quot;!</translation>
    </message>
    <message>
        <source>Тип мед. персоналу <byte value="xd"/>
встановдений для даної посади в довіднику посад<byte value="xd"/>
не відповідає типу мед. персоналу <byte value="xd"/>
встановленому в даному рядку штатного розпису!</source>
        <translation>Тип мед. персонала <byte value="xd"/>
установленный для данной должности в справочнике должностей<byte value="xd"/>
не соответствует типу мед. персонала <byte value="xd"/>
установленному в данной строке штатного расписания!</translation>
    </message>
    <message>
        <source>Тип мед. персоналу <byte value="xd"/>
встановдений для даної спеціальності в довіднику спеціальностей<byte value="xd"/>
не відповідає типу мед. персоналу <byte value="xd"/>
встановленому в даному рядку штатного розпису!</source>
        <translation>Тип мед. персонала <byte value="xd"/>
установленный для данной специальности в справочнике специальностей<byte value="xd"/>
не соответствует типу мед. персонала <byte value="xd"/>
установленному в данной строке штатного расписания!</translation>
    </message>
    <message>
        <source>Для даної посади спеціальність задавати не потрібно! <byte value="xd"/>
Ви впевнені?</source>
        <translation>Для данной должности специальность задавать не нужно! <byte value="xd"/>
Вы уверены?</translation>
    </message>
    <message>
        <source>Для посади не задана спеціальність! <byte value="xd"/>
Ви впевнені?</source>
        <translation>Для должности не задана специальность! <byte value="xd"/>
Вы уверены?</translation>
    </message>
    <message>
        <source>Вибрана спеціальність не відповідає спеціальності, <byte value="xd"/>
що встановлена для даної посади в довіднику посад! <byte value="xd"/>
Продовжити?</source>
        <translation>Выбранная специальность не соответствует специальности, <byte value="xd"/>
установленной для данной должности в справочнике должностей! <byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Спеціальність застаріла для даного типу мед. персоналу!</source>
        <translation>Специальность устарела для данного типа мед. персонала!</translation>
    </message>
    <message>
        <source>Посада (настройка звітів) не відповідає типу мед. персоналу!</source>
        <translation>Должность (настройка отчётов) не соответствует типу мед. персонала!</translation>
    </message>
    <message>
        <source>Спеціальність (настройка звітів) не відповідає типу мед. персоналу!</source>
        <translation>Специальность (настройка отчётов) не соответствует типу мед. персонала!</translation>
    </message>
    <message>
        <source>Заповніть настройки звітів!</source>
        <translation>Заполните настройки отчётов!</translation>
    </message>
    <message>
        <source>Записи штатного розпису, кількість ставок яких дорівнює нулю, <byte value="xd"/>
показуються як: <byte value="xd"/>
    - рядки, які закінчили дію; <byte value="xd"/>
    - рядки на які розподілено інтернів.<byte value="xd"/>
Продовжити?</source>
        <translation>Записи штатного расписания, количество ставок которых равно нулю, <byte value="xd"/>
показываются как: <byte value="xd"/>
    - строки, закончившие действие; <byte value="xd"/>
    - строки, на которые распределены интерны.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Тип розрахунку &quot;оклад керівника&quot; використовується в іншій посаді<byte value="xd"/>
Продовжити?</source>
        <translation>Тип расчёта &quot;оклад руководителя&quot; используется в другой должности<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Значення окладу не відповідаює значенню з довідника.<byte value="xd"/>
Внести у довідник оклад керівника %1 на %2?</source>
        <translation>Значение оклада не соответствует значению из справочника.<byte value="xd"/>
Внести в справочник оклад руководителя %1 на %2?</translation>
    </message>
    <message>
        <source>Значення окладу не відповідають тарифній сітці!<byte value="xd"/>
Продовжити?</source>
        <translation>Значения оклада не соответствуют тарифной сетке!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Значення тарифного розряду менше ніж мінімальне значення!</source>
        <translation>Значение тарифного разряда меньше минимального значения!</translation>
    </message>
    <message>
        <source>Значення тарифного розряду більше за максимальне значення!</source>
        <translation>Значение тарифного разряда больше максимального значения!</translation>
    </message>
    <message>
        <source>Запис з такою назвою вже занесено по даному підрозділу!</source>
        <translation>Запись с таким названием уже внесена по данному подразделению!</translation>
    </message>
    <message>
        <source>Запис з такою назвою вже занесено по даному підрозділу!<byte value="xd"/>
Продовжити?</source>
        <translation>Запись с таким названием уже внесена по данному подразделению!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага! Запис з таким номером рядка вже існує.<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание! Запись с таким номером строки уже существует.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Увага! По даній посаді були занесені дані в відомість замін.<byte value="xd"/>
Продовжити?</source>
        <translation>Внимание! По данной должности были внесены данные в ведомость замен.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Рядок штатного розпису не знайдено: його вилучено на іншому робочому місці.</source>
        <translation>Строка штатного расписания не найдена: она удалена на другом рабочем месте.</translation>
    </message>
    <message>
        <source>Вилучення не можливе!!!</source>
        <translation>Удаление невозможно!!!</translation>
    </message>
    <message>
        <source>Спочатку треба звільнити людей з цієї посади.</source>
        <translation>Сначала нужно уволить людей с этой должности.</translation>
    </message>
</context>
<context>
    <name>vc::staff::TChangeListForm</name>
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
        <source> з</source>
        <translation> с</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFFilterPodrazd</name>
    <message>
        <source>Фільтр-умови</source>
        <translation>Фильтр-условия</translation>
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
        <source> Штатний розпис </source>
        <translation> Штатное расписание </translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Назва пос. з класиф.</source>
        <translation>Назв. должн. из классиф.</translation>
    </message>
    <message>
        <source>Назва пос. в шт.розк.</source>
        <translation>Назв. должн. в шт.расп.</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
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
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, які закінчили дію</source>
        <translation>строки, закончившие действие</translation>
    </message>
    <message>
        <source>рядки, в яких були зміни</source>
        <translation>строки, в которых были изменения</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>рядки, в яких є вільні ставки</source>
        <translation>строки, в которых есть свободные ставки</translation>
    </message>
    <message>
        <source>рядки з тимчасово вільними ставками </source>
        <translation>строки с временно свободными ставками </translation>
    </message>
    <message>
        <source>рядки, на які розподілено інтернів</source>
        <translation>строки, на которые распределены интерны</translation>
    </message>
    <message>
        <source> Підрозділ </source>
        <translation> Подразделение </translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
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
        <source>Бюджет/Госпрозрах.</source>
        <translation>Бюджет/Хозрасчёт</translation>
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
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source> Мед. заклад </source>
        <translation> Мед. учреждение </translation>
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
        <source>Тип закл. (повний)</source>
        <translation>Тип учр. (полный)</translation>
    </message>
    <message>
        <source>Тип закл. (скороч.)</source>
        <translation>Тип учр. (сокращ.)</translation>
    </message>
    <message>
        <source>Скасувати фільтр (F9)</source>
        <translation>Отменить фильтр (F9)</translation>
    </message>
    <message>
        <source>Фільтр (F12)</source>
        <translation>Фильтр (F12)</translation>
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
    <name>vc::staff::TFShtatSalaryRecalc</name>
    <message>
        <source>Розрахунок по оплаті праці</source>
        <translation>Расчёт по оплате труда</translation>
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
        <source>Дата розрахунку</source>
        <translation>Дата расчёта</translation>
    </message>
    <message>
        <source>Перераховувати</source>
        <translation>Пересчитывать</translation>
    </message>
    <message>
        <source>1. Посадові оклади в штатному розписі</source>
        <translation>1. Должностные оклады в штатном расписании</translation>
    </message>
    <message>
        <source>2. Види оплат в штатному розписі</source>
        <translation>2. Виды оплат в штатном расписании</translation>
    </message>
    <message>
        <source>3. Види оплат в особових картках - відсотки</source>
        <translation>3. Виды оплат в личных карточках - проценты</translation>
    </message>
    <message>
        <source>4. Види оплат в особових картках - суми</source>
        <translation>4. Виды оплат в личных карточках - суммы</translation>
    </message>
    <message>
        <source>5. Оклад керівника</source>
        <translation>5. Оклад руководителя</translation>
    </message>
    <message>
        <source>Збереження змін</source>
        <translation>Сохранение изменений</translation>
    </message>
    <message>
        <source>Зберігати зміни в базі</source>
        <translation>Сохранять изменения в базе</translation>
    </message>
    <message>
        <source>Запитувати підтвердження для збереження</source>
        <translation>Запрашивать подтверждение для сохранения</translation>
    </message>
    <message>
        <source>Не зберігати, формувати протокол змін</source>
        <translation>Не сохранять, формировать протокол изменений</translation>
    </message>
    <message>
        <source> Опції </source>
        <translation> Опции </translation>
    </message>
    <message>
        <source>Додавати та перераховувати</source>
        <translation>Добавлять и пересчитывать</translation>
    </message>
    <message>
        <source>Тільки перераховувати</source>
        <translation>Только пересчитывать</translation>
    </message>
    <message>
        <source>Розрахунок по видам оплат</source>
        <translation>Расчёт по видам оплат</translation>
    </message>
    <message>
        <source>за кваліфікаційну категорію керівникам</source>
        <translation>за квалификационную категорию руководителям</translation>
    </message>
    <message>
        <source>за диплом з відзнакою лікарям</source>
        <translation>за диплом с отличием врачам</translation>
    </message>
    <message>
        <source>за вислугу років мед.працівникам</source>
        <translation>за выслугу лет мед.работникам</translation>
    </message>
    <message>
        <source>Перераховувати доплату за безперервну роботу водіям</source>
        <translation>Пересчитывать доплату за непрерывную работу водителям</translation>
    </message>
    <message>
        <source>Перераховувати доплату за завідування відділенням</source>
        <translation>Пересчитывать доплату за заведование отделением</translation>
    </message>
    <message>
        <source>для зав.відд. екстреної  мед.допомоги</source>
        <translation>для зав.отд. экстренной  мед.помощи</translation>
    </message>
    <message>
        <source>В протоколі показувати тільки зміни</source>
        <translation>В протоколе показывать только изменения</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Посада / працівник</source>
        <translation>Должность / работник</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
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
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Зберегти протокол</source>
        <translation>Сохранить протокол</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Не вдалося прочитати перелік установ: %1</source>
        <translation>Не удалось прочитать список учреждений: %1</translation>
    </message>
    <message>
        <source>Усі підрозділи установи</source>
        <translation>Все подразделения учреждения</translation>
    </message>
    <message>
        <source>Не вдалося прочитати підрозділи установи: %1</source>
        <translation>Не удалось прочитать подразделения учреждения: %1</translation>
    </message>
    <message>
        <source>Оберіть установу</source>
        <translation>Выберите учреждение</translation>
    </message>
    <message>
        <source>Вкажіть дату розрахунку</source>
        <translation>Укажите дату расчёта</translation>
    </message>
    <message>
        <source>Оберіть хоча б один вид перерахунку</source>
        <translation>Выберите хотя бы один вид пересчёта</translation>
    </message>
    <message>
        <source>Розрахунок не виконано, зміни не збережено: %1</source>
        <translation>Расчёт не выполнен, изменения не сохранены: %1</translation>
    </message>
    <message>
        <source>Розрахунок скасовано, зміни не збережено</source>
        <translation>Расчёт отменён, изменения не сохранены</translation>
    </message>
    <message>
        <source>Протокол сформовано, зміни не збережено (рядків: %1)</source>
        <translation>Протокол сформирован, изменения не сохранены (строк: %1)</translation>
    </message>
    <message>
        <source>Розрахунок виконано, змінено рядків: %1, додано: %2</source>
        <translation>Расчёт выполнен, изменено строк: %1, добавлено: %2</translation>
    </message>
    <message>
        <source>Посада працівника</source>
        <translation>Должность работника</translation>
    </message>
    <message>
        <source>1. Оклади в шт.розписі</source>
        <translation>1. Оклады в шт.расписании</translation>
    </message>
    <message>
        <source>2. Види опл.в шт.розписі</source>
        <translation>2. Виды опл.в шт.расписании</translation>
    </message>
    <message>
        <source>3. Кадри - відсотки</source>
        <translation>3. Кадры - проценты</translation>
    </message>
    <message>
        <source>4. Кадри - суми</source>
        <translation>4. Кадры - суммы</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Працівник</source>
        <translation>Работник</translation>
    </message>
    <message>
        <source>Показати в штатному розписі</source>
        <translation>Показать в штатном расписании</translation>
    </message>
    <message>
        <source> Перевірка оплати праці </source>
        <translation> Проверка оплаты труда </translation>
    </message>
    <message>
        <source>Види оплат працівників порівняно зі штатним розписом</source>
        <translation>Виды оплат работников в сравнении со штатным расписанием</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>ПІБ</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Сума (надана працівнику)</source>
        <translation>Сумма (предоставленная работнику)</translation>
    </message>
    <message>
        <source>Сума (за шт.розп)</source>
        <translation>Сумма (по шт.расп)</translation>
    </message>
    <message>
        <source>Перевірка оплати праці</source>
        <translation>Проверка оплаты труда</translation>
    </message>
    <message>
        <source>Перевірку не виконано: %1</source>
        <translation>Проверка не выполнена: %1</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReSorting1</name>
    <message>
        <source>Редагувати № рядка</source>
        <translation>Редактировать № строки</translation>
    </message>
    <message>
        <source>По даній команді буде виконана  зміна номера рядку <byte value="xd"/>
(крім команди &quot;Перерахувати&quot;) і відповідне перерахування номерів <byte value="xd"/>
всіх наступних рядків. Номери розраховуються по-порядку.</source>
        <translation>По данной команде будет выполнено  изменение номера строки <byte value="xd"/>
(кроме команды &quot;Пересчитать&quot;) и соответствующий пересчёт номеров <byte value="xd"/>
всех следующих строк. Номера рассчитываются по порядку.</translation>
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
        <translation>Уменьшить на1</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Номери рядків не змінено:</source>
        <translation>Номера строк не изменены:</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat</name>
    <message>
        <source>Штатний розпис.</source>
        <translation>Штатное расписание.</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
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
        <source>Назва пос. з класиф.</source>
        <translation>Назв. должн. из классиф.</translation>
    </message>
    <message>
        <source>Назва пос. в шт. роз.</source>
        <translation>Назв. должн. в шт. расп.</translation>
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
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Показувати:</source>
        <translation>Показывать:</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, в яких кільк.ставок 0 (закінчили дію або для інтернів)</source>
        <translation>строки, в которых кол.ставок 0 (закончили действие или для интернов)</translation>
    </message>
    <message>
        <source>рядки, в яких були зміни</source>
        <translation>строки, в которых были изменения</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>рядки, в яких є вільні ставки</source>
        <translation>строки, в которых есть свободные ставки</translation>
    </message>
    <message>
        <source>рядки з тимчасово вільними ставками </source>
        <translation>строки с временно свободными ставками </translation>
    </message>
    <message>
        <source>рядки, на які розподілено інтернів</source>
        <translation>строки, на которые распределены интерны</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>№ підрозділу</source>
        <translation>№ подразделения</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Стаціонар/Пол/Дез</source>
        <translation>Стационар/Пол/Дез</translation>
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
        <source>Бюджет/Госпрозрах.</source>
        <translation>Бюджет/Хозрасчёт</translation>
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
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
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
        <source>Повна назва закл.</source>
        <translation>Полное назв. учр.</translation>
    </message>
    <message>
        <source>Тип (повний)</source>
        <translation>Тип (полный)</translation>
    </message>
    <message>
        <source>Тип (скорочений)</source>
        <translation>Тип (сокращённый)</translation>
    </message>
    <message>
        <source>Мед. заклади</source>
        <translation>Мед. учреждения</translation>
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
    <message>
        <source>Фільтр-умови</source>
        <translation>Фильтр-условия</translation>
    </message>
    <message>
        <source>Кількість рядків:</source>
        <translation>Количество строк:</translation>
    </message>
    <message>
        <source>Ставок:</source>
        <translation>Ставок:</translation>
    </message>
    <message>
        <source>Зайнятих:</source>
        <translation>Занятых:</translation>
    </message>
    <message>
        <source>Вільних:</source>
        <translation>Свободных:</translation>
    </message>
    <message>
        <source>Фізичних осіб:</source>
        <translation>Физических лиц:</translation>
    </message>
    <message>
        <source>Сумісників:</source>
        <translation>Совместителей:</translation>
    </message>
    <message>
        <source>Тимчасово вільних:</source>
        <translation>Временно свободных:</translation>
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
        <source>Спочатку потрібно внести медичний заклад!</source>
        <translation>Сначала нужно внести медицинское учреждение!</translation>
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
        <source>Редагувати № рядка</source>
        <translation>Редактировать № строки</translation>
    </message>
    <message>
        <source>Показати заміни по посаді</source>
        <translation>Показать замены по должности</translation>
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
        <source>Поновити</source>
        <translation>Обновить</translation>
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
        <source>Особова картка</source>
        <translation>Личная карточка</translation>
    </message>
    <message>
        <source>Відображати: по підрозділу</source>
        <translation>Отображать: по подразделению</translation>
    </message>
    <message>
        <source>                     по номеру підрозділу</source>
        <translation>                     по номеру подразделения</translation>
    </message>
    <message>
        <source>                     по мед. закладам</source>
        <translation>                     по мед. учреждениям</translation>
    </message>
    <message>
        <source>Працівники:  по посаді</source>
        <translation>Работники:  по должности</translation>
    </message>
    <message>
        <source>                     по штатному розпису</source>
        <translation>                     по штатному расписанию</translation>
    </message>
    <message>
        <source>                     по підрозділам</source>
        <translation>                     по подразделениям</translation>
    </message>
    <message>
        <source>Працівники</source>
        <translation>Работники</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Медичні заклади</source>
        <translation>Медицинские учреждения</translation>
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
        <source>Кількість мед. закладів:</source>
        <translation>Количество мед. учреждений:</translation>
    </message>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Стац/Пол</source>
        <translation>Стац/Пол</translation>
    </message>
    <message>
        <source>Бюдж./госп.</source>
        <translation>Бюдж./хозр.</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>Кількість підрозділів:</source>
        <translation>Количество подразделений:</translation>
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
        <source>Вид працевлашт.</source>
        <translation>Вид трудоустр.</translation>
    </message>
    <message>
        <source>Стан посади</source>
        <translation>Состояние должности</translation>
    </message>
    <message>
        <source>Прийнятий</source>
        <translation>Принят</translation>
    </message>
    <message>
        <source>Замість</source>
        <translation>Вместо</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Не вдалося прочитати список працівників на посадах:</source>
        <translation>Не удалось прочитать список работников на должностях:</translation>
    </message>
    <message>
        <source>№ підр.</source>
        <translation>№ подр.</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Назва посади з класифікатора</source>
        <translation>Название должности из классификатора</translation>
    </message>
    <message>
        <source>Спец-ть шт. р.</source>
        <translation>Спец-ть шт. р.</translation>
    </message>
    <message>
        <source>Тип мед. перс.</source>
        <translation>Тип мед. перс.</translation>
    </message>
    <message>
        <source>Ставок</source>
        <translation>Ставок</translation>
    </message>
    <message>
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Вільних</source>
        <translation>Свободных</translation>
    </message>
    <message>
        <source>Фіз. осіб</source>
        <translation>Физ. лиц</translation>
    </message>
    <message>
        <source>Сумісн.</source>
        <translation>Совмест.</translation>
    </message>
    <message>
        <source>Тимч. вільн.</source>
        <translation>Врем. своб.</translation>
    </message>
    <message>
        <source>Розряд</source>
        <translation>Разряд</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Записи відсутні!</source>
        <translation>Записи отсутствуют!</translation>
    </message>
    <message>
        <source>В даному режимі зміна посади заборонена!!!</source>
        <translation>В данном режиме изменение должности запрещено!!!</translation>
    </message>
    <message>
        <source>Додати записи з оплати праці по працівнику</source>
        <translation>Добавить записи по оплате труда по работнику</translation>
    </message>
    <message>
        <source>Додати записи з оплати праці по посаді</source>
        <translation>Добавить записи по оплате труда по должности</translation>
    </message>
    <message>
        <source>Закінчити дію оплати праці по працівнику</source>
        <translation>Закончить действие оплаты труда по работнику</translation>
    </message>
    <message>
        <source>Закінчити дію оплати праці по посаді</source>
        <translation>Закончить действие оплаты труда по должности</translation>
    </message>
    <message>
        <source>Вилучити записи з оплати праці по працівнику</source>
        <translation>Удалить записи по оплате труда по работнику</translation>
    </message>
    <message>
        <source>Вилучити записи з оплати праці по посаді</source>
        <translation>Удалить записи по оплате труда по должности</translation>
    </message>
    <message>
        <source>відображені працівники зі списку</source>
        <translation>отображённые работники из списка</translation>
    </message>
    <message>
        <source>відображені посади зі списку</source>
        <translation>отображённые должности из списка</translation>
    </message>
    <message>
        <source>У Вас відсутні права для виконання даної операції!</source>
        <translation>У Вас отсутствуют права для выполнения данной операции!</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Необхідно вибрати організацію</source>
        <translation>Необходимо выбрать организацию</translation>
    </message>
    <message>
        <source>В вибраному рядку штатного розпису помилки не знайдені</source>
        <translation>В выбранной строке штатного расписания ошибки не найдены</translation>
    </message>
    <message>
        <source>Помилки не знайдені!</source>
        <translation>Ошибки не найдены!</translation>
    </message>
    <message>
        <source>№ %1 &quot;%2&quot; (%3): %4</source>
        <translation>№ %1 &quot;%2&quot; (%3): %4</translation>
    </message>
    <message>
        <source>В вибраному рядку штатного розпису знайдені помилки:</source>
        <translation>В выбранной строке штатного расписания найдены ошибки:</translation>
    </message>
    <message>
        <source>В штатному розписі знайдені помилки (рядки з помилками виділені кольором):</source>
        <translation>В штатном расписании найдены ошибки (строки с ошибками выделены цветом):</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_ShtatEd</name>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Штатний розпис</source>
        <translation>Штатное расписание</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Номер рядка</source>
        <translation>Номер строки</translation>
    </message>
    <message>
        <source>Посада з класифік.</source>
        <translation>Должность из классиф.</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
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
        <source>керівник</source>
        <translation>руководитель</translation>
    </message>
    <message>
        <source>Керівний склад</source>
        <translation>Руководящий состав</translation>
    </message>
    <message>
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>вища</source>
        <translation>высшее</translation>
    </message>
    <message>
        <source>середня спеціальна</source>
        <translation>среднее специальное</translation>
    </message>
    <message>
        <source>Освіта, вид</source>
        <translation>Образование, вид</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Категорія (для
вакантних посад)</source>
        <translation>Категория (для
вакантных должностей)</translation>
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
        <source>Виводити у телефонний довідник</source>
        <translation>Выводить в телефонный справочник</translation>
    </message>
    <message>
        <source>Настройка звітів, дані для форм: 17, 20, 40 та 46</source>
        <translation>Настройка отчётов, данные для форм: 17, 20, 40 и 46</translation>
    </message>
    <message>
        <source>тарифна сітка</source>
        <translation>тарифная сетка</translation>
    </message>
    <message>
        <source>ручний</source>
        <translation>ручной</translation>
    </message>
    <message>
        <source>оклад керівника</source>
        <translation>оклад руководителя</translation>
    </message>
    <message>
        <source>відсоток від окладу гол.лікаря</source>
        <translation>процент от оклада гл.врача</translation>
    </message>
    <message>
        <source>відсоток від окладу гол.бухгалтера</source>
        <translation>процент от оклада гл.бухгалтера</translation>
    </message>
    <message>
        <source>Тип розрахунку</source>
        <translation>Тип расчёта</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Розрахунок (F3)</source>
        <translation>Расчёт (F3)</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Відсоток</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source> ІІ к.</source>
        <translation> ІІ к.</translation>
    </message>
    <message>
        <source> І к.</source>
        <translation> І к.</translation>
    </message>
    <message>
        <source> Вища</source>
        <translation> Высшая</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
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
        <source>Вільних</source>
        <translation>Свободных</translation>
    </message>
    <message>
        <source>Кільк. фізичних осіб</source>
        <translation>Кол. физических лиц</translation>
    </message>
    <message>
        <source>у т.ч. сумісництво,
суміщення, тощо</source>
        <translation>в т.ч. совместительство,
совмещение и т.п.</translation>
    </message>
    <message>
        <source>у т.ч. тимчасово</source>
        <translation>в т.ч. временно</translation>
    </message>
    <message>
        <source>Бюджет/госпрозрах.</source>
        <translation>Бюджет/хозрасчёт</translation>
    </message>
    <message>
        <source>Вид щорічної відпустки</source>
        <translation>Вид ежегодного отпуска</translation>
    </message>
    <message>
        <source>Основна</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>щорічна основна відпустка</source>
        <translation>ежегодный основной отпуск</translation>
    </message>
    <message>
        <source>Додаткова 1</source>
        <translation>Дополнительный 1</translation>
    </message>
    <message>
        <source>Додаткова 2</source>
        <translation>Дополнительный 2</translation>
    </message>
    <message>
        <source>держбюджет</source>
        <translation>госбюджет</translation>
    </message>
    <message>
        <source>бюджет</source>
        <translation>бюджет</translation>
    </message>
    <message>
        <source>кошти фізичних(юридичних) осіб</source>
        <translation>средства физических(юридических) лиц</translation>
    </message>
    <message>
        <source>госпрозрахунок</source>
        <translation>хозрасчёт</translation>
    </message>
    <message>
        <source>держбюджет/
кошти фіз.осіб</source>
        <translation>госбюджет/
средства физ.лиц</translation>
    </message>
    <message>
        <source>немедична</source>
        <translation>немедицинское</translation>
    </message>
    <message>
        <source>медична</source>
        <translation>медицинское</translation>
    </message>
    <message>
        <source>мін.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>макс.</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>Змінено оклад керівника згідно окладу </source>
        <translation>Изменён оклад руководителя согласно окладу </translation>
    </message>
    <message>
        <source>Не вдалося розрахувати оклад:</source>
        <translation>Не удалось рассчитать оклад:</translation>
    </message>
    <message>
        <source>Рядок штатного розпису не збережено:</source>
        <translation>Строка штатного расписания не сохранена:</translation>
    </message>
    <message>
        <source>Відмінки</source>
        <translation>Падежи</translation>
    </message>
    <message>
        <source>Невірне число: «%1»</source>
        <translation>Неверное число: «%1»</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_Opl</name>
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
        <source>Сума встановленої мінімальної заробітної плати</source>
        <translation>Сумма установленной минимальной заработной платы</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Кільк.ст.</source>
        <translation>Кол.ст.</translation>
    </message>
    <message>
        <source>Тип оплати</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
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
        <source>Графа тарифікаційного списку</source>
        <translation>Графа тарификационного списка</translation>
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
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>діючі рядки</source>
        <translation>действующие строки</translation>
    </message>
    <message>
        <source>рядки, які закінчили дію</source>
        <translation>строки, закончившие действие</translation>
    </message>
    <message>
        <source>всі рядки</source>
        <translation>все строки</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Не вдалося прочитати записи про оплату:</source>
        <translation>Не удалось прочитать записи об оплате:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Запис не вилучено:</source>
        <translation>Запись не удалена:</translation>
    </message>
    <message>
        <source>Значення мінімальної заробітної плати НЕ ЗБЕРЕЖЕНО</source>
        <translation>Значение минимальной заработной платы НЕ СОХРАНЕНО</translation>
    </message>
    <message>
        <source>Значення мінімальної заробітної плати змінено</source>
        <translation>Значение минимальной заработной платы изменено</translation>
    </message>
    <message>
        <source>Оплата праці</source>
        <translation>Оплата труда</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Графа тарифік. списку</source>
        <translation>Графа тарифик. списка</translation>
    </message>
    <message>
        <source>Розрахунок (F3)</source>
        <translation>Расчёт (F3)</translation>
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
        <source>Показувати в тариф. списку</source>
        <translation>Показывать в тариф. списке</translation>
    </message>
    <message>
        <source>Не вдалося розрахувати суму:</source>
        <translation>Не удалось рассчитать сумму:</translation>
    </message>
    <message>
        <source>Некоректне значення в полі &quot;Відсоток&quot;!</source>
        <translation>Некорректное значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Некоректне значення в полі &quot;Сума&quot;!</source>
        <translation>Некорректное значение в поле &quot;Сумма&quot;!</translation>
    </message>
    <message>
        <source>Занадто велике значення в полі &quot;Відсоток&quot;!</source>
        <translation>Слишком большое значение в поле &quot;Процент&quot;!</translation>
    </message>
    <message>
        <source>Занадто велике значення в полі &quot;Сума&quot; (%1)!<byte value="xd"/>
Продовжити?</source>
        <translation>Слишком большое значение в поле &quot;Сумма&quot; (%1)!<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Необхідно вибрати тип та вид оплати.</source>
        <translation>Необходимо выбрать тип и вид оплаты.</translation>
    </message>
    <message>
        <source>Запис про оплату не збережено:</source>
        <translation>Запись об оплате не сохранена:</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_Zam</name>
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
        <source>Друк відомості замін</source>
        <translation>Печать ведомости замен</translation>
    </message>
    <message>
        <source>Друк документу  відомість замін штатного розпису</source>
        <translation>Печать документа  ведомость замен штатного расписания</translation>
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
        <source>Дата</source>
        <translation>Дата</translation>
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
        <source>Назва пос. в шт.р.</source>
        <translation>Название долж. в шт.р.</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Ставка:</source>
        <translation>Ставка:</translation>
    </message>
    <message>
        <source>Оклад:</source>
        <translation>Оклад:</translation>
    </message>
    <message>
        <source>Вилучено:</source>
        <translation>Удалено:</translation>
    </message>
    <message>
        <source>Добавлено:</source>
        <translation>Добавлено:</translation>
    </message>
    <message>
        <source>Всього:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>№ рядка в шт.р.</source>
        <translation>№ строки в шт.р.</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Кільк. ставок</source>
        <translation>Кол. ставок</translation>
    </message>
    <message>
        <source>Оклад</source>
        <translation>Оклад</translation>
    </message>
    <message>
        <source>Зміст відомості замін. №</source>
        <translation>Содержание ведомости замен. №</translation>
    </message>
    <message>
        <source>  від </source>
        <translation>  от </translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_ZamEd</name>
    <message>
        <source>Відомість замін</source>
        <translation>Ведомость замен</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Назва посади в штатному розписі</source>
        <translation>Название должности в штатном расписании</translation>
    </message>
    <message>
        <source>Кількість ставок, добавити(+)/вилучити(-)</source>
        <translation>Количество ставок, добавить(+)/удалить(-)</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Виберіть посаду штатного розпису</source>
        <translation>Выберите должность штатного расписания</translation>
    </message>
    <message>
        <source>Кількість ставок вказано невірно: число з не більше ніж двома знаками після крапки</source>
        <translation>Количество ставок указано неверно: число с не более чем двумя знаками после точки</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_Zam_N</name>
    <message>
        <source>Реєстр відомостей замін</source>
        <translation>Реестр ведомостей замен</translation>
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
        <source>Відомість замін штатного розпису</source>
        <translation>Ведомость замен штатного расписания</translation>
    </message>
    <message>
        <source>Поновити</source>
        <translation>Обновить</translation>
    </message>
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
        <source>Номер</source>
        <translation>Номер</translation>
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
        <source>Дата документа</source>
        <translation>Дата документа</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Реєстр відомостей замін.</source>
        <translation>Реестр ведомостей замен.</translation>
    </message>
    <message>
        <source>Кількість відомостей:</source>
        <translation>Количество ведомостей:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_Zam_NEd</name>
    <message>
        <source>Відомість замін</source>
        <translation>Ведомость замен</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Дата документа</source>
        <translation>Дата документа</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormShtat_Zam</name>
    <message>
        <source>Відомість замін штатного розпису.  Посада: </source>
        <translation>Ведомость замен штатного расписания.  Должность: </translation>
    </message>
    <message>
        <source>.  Підрозділ: </source>
        <translation>.  Подразделение: </translation>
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
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Дата документа</source>
        <translation>Дата документа</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Кількість ставок</source>
        <translation>Количество ставок</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormZvit_Rabota</name>
    <message>
        <source>Посади</source>
        <translation>Должности</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Друк (F11)</source>
        <translation>Печать (F11)</translation>
    </message>
    <message>
        <source>Назва посади з класифікатора</source>
        <translation>Название должности из классификатора</translation>
    </message>
    <message>
        <source>Розм. ст.</source>
        <translation>Разм. ст.</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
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
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Статус посади</source>
        <translation>Статус должности</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>vc::staff::TMinDefaultSalaryForm</name>
    <message>
        <source>Мінімальна сума заробітної плати</source>
        <translation>Минимальная сумма заработной платы</translation>
    </message>
    <message>
        <source>Назва посади</source>
        <translation>Название должности</translation>
    </message>
    <message>
        <source>Заробітна плата</source>
        <translation>Заработная плата</translation>
    </message>
    <message>
        <source>Не вдалося встановити мінімальні суми за замовчуванням:</source>
        <translation>Не удалось установить минимальные суммы по умолчанию:</translation>
    </message>
    <message>
        <source>Не вдалося прочитати мінімальні суми заробітної плати:</source>
        <translation>Не удалось прочитать минимальные суммы заработной платы:</translation>
    </message>
    <message>
        <source>Некоректне значення суми заробітної плати.</source>
        <translation>Некорректное значение суммы заработной платы.</translation>
    </message>
    <message>
        <source>Мінімальні суми не збережено:</source>
        <translation>Минимальные суммы не сохранены:</translation>
    </message>
    <message>
        <source>Спочатку виберіть заклад.</source>
        <translation>Сначала выберите учреждение.</translation>
    </message>
    <message>
        <source>Мінімальну суму заробітної плати змінено в посадах: лікарів %1, середнього медперсоналу %2.</source>
        <translation>Минимальная сумма заработной платы изменена в должностях: врачей %1, среднего медперсонала %2.</translation>
    </message>
    <message>
        <source>Мінімальні суми не змінено:</source>
        <translation>Минимальные суммы не изменены:</translation>
    </message>
</context>
<context>
    <name>vc::staff::TPayment</name>
    <message>
        <source> що займає посаду </source>
        <translation> занимающий должность </translation>
    </message>
    <message>
        <source> підрозділу </source>
        <translation> подразделения </translation>
    </message>
</context>
<context>
    <name>vc::staff::TSetPaymentForm</name>
    <message>
        <source>Призначення оплат</source>
        <translation>Назначение оплат</translation>
    </message>
    <message>
        <source>Зняття оплат</source>
        <translation>Снятие оплат</translation>
    </message>
    <message>
        <source>Вилучення оплат</source>
        <translation>Удаление оплат</translation>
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
        <source>по всіх посадах</source>
        <translation>по всем должностям</translation>
    </message>
    <message>
        <source>Тип оплати</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Вид оплати</source>
        <translation>Вид оплаты</translation>
    </message>
    <message>
        <source>тільки записи без дати закінчення</source>
        <translation>только записи без даты окончания</translation>
    </message>
    <message>
        <source>всі діючі записи на задану дату</source>
        <translation>все действующие записи на заданную дату</translation>
    </message>
    <message>
        <source>всі записи</source>
        <translation>все записи</translation>
    </message>
    <message>
        <source>Вилучення</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Відсоток</source>
        <translation>Процент</translation>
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
        <source>дата</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>Наказ  №:</source>
        <translation>Приказ  №:</translation>
    </message>
    <message>
        <source>Не вдалося прочитати типи оплати:</source>
        <translation>Не удалось прочитать типы оплаты:</translation>
    </message>
    <message>
        <source>Не вдалося прочитати види оплати:</source>
        <translation>Не удалось прочитать виды оплаты:</translation>
    </message>
    <message>
        <source>Записи з видом оплати &apos;%1&apos; будуть вилучені.<byte value="xd"/>
Продовжити? </source>
        <translation>Записи с видом оплаты &apos;%1&apos; будут удалены.<byte value="xd"/>
Продолжить? </translation>
    </message>
    <message>
        <source>Записи про оплату не змінено:</source>
        <translation>Записи об оплате не изменены:</translation>
    </message>
    <message>
        <source>Додано записів: %1; вже мали цей вид оплати: %2.</source>
        <translation>Добавлено записей: %1; уже имели этот вид оплаты: %2.</translation>
    </message>
    <message>
        <source>Змінено записів: %1.</source>
        <translation>Изменено записей: %1.</translation>
    </message>
    <message>
        <source>Необхідно вибрати працівника.</source>
        <translation>Необходимо выбрать работника.</translation>
    </message>
    <message>
        <source>в штатний розпис</source>
        <translation>в штатное расписание</translation>
    </message>
    <message>
        <source>В штатному розписі</source>
        <translation>В штатном расписании</translation>
    </message>
    <message>
        <source>в картки працівників</source>
        <translation>в карточки работников</translation>
    </message>
    <message>
        <source>В картках працівників</source>
        <translation>В карточках работников</translation>
    </message>
    <message>
        <source>Додавати:</source>
        <translation>Добавлять:</translation>
    </message>
    <message>
        <source>Зняти</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>Необхідно вибрати посаду.</source>
        <translation>Необходимо выбрать должность.</translation>
    </message>
</context>
<context>
    <name>vc::staff::TVerifyShtat</name>
    <message>
        <source>Кількість ставок повинна бути кратна 0.25</source>
        <translation>Количество ставок должно быть кратно 0.25</translation>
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
</context>
<context>
    <name>vc::staff::TariffListPrint</name>
    <message>
        <source>Підсумки</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Звіт</source>
        <translation>Отчёт</translation>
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
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
        <source>авто</source>
        <translation>авто</translation>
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
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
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
        <source>основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати</source>
        <translation>основные работники, внешние совместители, врем. отсутствующие работники, работающие декретницы, кандидаты</translation>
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
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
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
        <source>Некоректна дата</source>
        <translation>Некорректная дата</translation>
    </message>
    <message>
        <source>Не вдалося перевірити відпустку. Запис не збережено.</source>
        <translation>Не удалось проверить отпуск. Запись не сохранена.</translation>
    </message>
    <message>
        <source>Не вдалося зберегти відпустку.</source>
        <translation>Не удалось сохранить отпуск.</translation>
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
</context>
</TS>
