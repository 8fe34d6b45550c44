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
    <message>
        <source>Дата видачі диплому повинна бути <byte value="xd"/>
не більша на 80 років за дату народження. </source>
        <translation>Дата выдачи диплома должна быть <byte value="xd"/>
не больше 80 лет от даты рождения. </translation>
    </message>
    <message>
        <source>Вид документу</source>
        <translation>Вид документа</translation>
    </message>
    <message>
        <source>Довідка:</source>
        <translation>Справка:</translation>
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
    <message>
        <source>Під час перекодування виникла помилка</source>
        <translation>Во время перекодировки возникла ошибка</translation>
    </message>
    <message>
        <source>Перекодування успішно завершено</source>
        <translation>Перекодировка успешно завершена</translation>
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
    <name>TCardP2</name>
    <message>
        <source>Формат фотографії не підтримується програмою</source>
        <translation>Формат фотографии не поддерживается программой</translation>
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
        <source>Мобільний</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <source>Заклад</source>
        <translation>Учреждение</translation>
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
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Тип мед.перс.</source>
        <translation>Тип мед.перс.</translation>
    </message>
    <message>
        <source>Домашній тел.</source>
        <translation>Домашний тел.</translation>
    </message>
    <message>
        <source>Термін прац.</source>
        <translation>Срок труд.</translation>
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
        <source>Посада в шт.розкл.(основна)</source>
        <translation>Должность в шт.расп.(основная)</translation>
    </message>
    <message>
        <source>Спеціальність осн.</source>
        <translation>Специальность осн.</translation>
    </message>
    <message>
        <source>Категорія до:</source>
        <translation>Категория до:</translation>
    </message>
    <message>
        <source>Освіта (баз.рівень)</source>
        <translation>Образование (баз.уровень)</translation>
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
        <source>Після звільнення повторіть відновлення </source>
        <translation>После увольнения повторите восстановление </translation>
    </message>
    <message>
        <source>Дата прийому не може бути менша або дорівнювати даті звільнення.</source>
        <translation>Дата приёма не может быть меньше или равна дате увольнения.</translation>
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
    <message>
        <source>у працівників </source>
        <translation>у работников </translation>
    </message>
    <message>
        <source>у працівника </source>
        <translation>у работника </translation>
    </message>
    <message>
        <source> буде  встановлено статус посади </source>
        <translation> будет  установлен статус должности </translation>
    </message>
    <message>
        <source>без ставки</source>
        <translation>без ставки</translation>
    </message>
    <message>
        <source>Для відновлення працівника необхідно спочатку звільнити <byte value="xd"/>
</source>
        <translation>Для восстановления работника необходимо сначала уволить <byte value="xd"/>
</translation>
    </message>
    <message>
        <source> на роботі?<byte value="xd"/>
</source>
        <translation> на работе?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Посаду, для якої зроблено запис у трудовій книжці, вже змінено.
Зробіть запис ще раз.</source>
        <translation>Должность, для которой сделана запись в трудовой книжке, уже изменена.
Сделайте запись ещё раз.</translation>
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
        <source>Тип закладу</source>
        <translation>Тип учреждения</translation>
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
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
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
        <source>Скорочена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Спеціальність</source>
        <translation>Специальность</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
    </message>
    <message>
        <source>Відомості про роботу</source>
        <translation>Сведения о работе</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Графа тарифікаційного списку</source>
        <translation>Графа тарификационного списка</translation>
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
        <source>П2</source>
        <translation>Д2</translation>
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
        <source>Склад</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Літерний код</source>
        <translation>Буквенный код</translation>
    </message>
    <message>
        <source>№ спец. обліку</source>
        <translation>№ спец. учёта</translation>
    </message>
    <message>
        <source>Дата оформлення відстрочки</source>
        <translation>Дата оформления отсрочки</translation>
    </message>
    <message>
        <source>№ переліку</source>
        <translation>№ перечня</translation>
    </message>
    <message>
        <source>Наявність &quot;МП&quot;</source>
        <translation>Наличие &quot;МП&quot;</translation>
    </message>
    <message>
        <source>Розшифрування</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>номер команди</source>
        <translation>номер команды</translation>
    </message>
    <message>
        <source>Перелік: Номер</source>
        <translation>Перечень: Номер</translation>
    </message>
    <message>
        <source>Розділ</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Пункт</source>
        <translation>Пункт</translation>
    </message>
    <message>
        <source>Відстрочка на термін</source>
        <translation>Отсрочка на срок</translation>
    </message>
    <message>
        <source>причина</source>
        <translation>причина</translation>
    </message>
    <message>
        <source>Бронювання на термін</source>
        <translation>Бронирование на срок</translation>
    </message>
    <message>
        <source>термін</source>
        <translation>срок</translation>
    </message>
    <message>
        <source>Дата та номер повідомлення надісланого до ТЦК та СП</source>
        <translation>Дата и номер уведомления, отправленного в ТЦК и СП</translation>
    </message>
    <message>
        <source>Проходження військової служби</source>
        <translation>Прохождение военной службы</translation>
    </message>
    <message>
        <source>Краіна</source>
        <translation>Страна</translation>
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
    <message>
        <source>Код %1 уже має навчальний заклад &quot;%2&quot;. Вкажіть вільний код.</source>
        <translation>Код %1 уже имеет учебное заведение &quot;%2&quot;. Укажите свободный код.</translation>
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
    <message>
        <source>Посвідчення:</source>
        <translation>Удостоверение:</translation>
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
    <message>
        <source>для тих, хто закінчив ВУЗ після 1992 р. за межами України</source>
        <translation>для окончивших ВУЗ после 1992 г. за пределами Украины</translation>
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
    <message>
        <source> немає доплат (надбавок, підвищень)</source>
        <translation> не имеет доплат (надбавок, повышений)</translation>
    </message>
    <message>
        <source>Графа тарифік. списку</source>
        <translation>Графа тарифик. списка</translation>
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
    <message>
        <source>час</source>
        <translation>время</translation>
    </message>
    <message>
        <source>Некоректний час видачі документа: %1</source>
        <translation>Некорректное время выдачи документа: %1</translation>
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
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Дата відновлення менша за дату звільнення.<byte value="xd"/>
Продовжити?</source>
        <translation>Дата восстановления меньше даты увольнения.<byte value="xd"/>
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
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Посада</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Посада в штат.розк.</source>
        <translation>Должность в штат.расп.</translation>
    </message>
    <message>
        <source>Спеціальн. основна</source>
        <translation>Специальн. основная</translation>
    </message>
    <message>
        <source>Категорія до:            з</source>
        <translation>Категория до:            с</translation>
    </message>
    <message>
        <source>Табельний №</source>
        <translation>Табельный №</translation>
    </message>
    <message>
        <source>Прізвище</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Дата народження  з</source>
        <translation>Дата рождения  с</translation>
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
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Домашній тел.</source>
        <translation>Домашний тел.</translation>
    </message>
    <message>
        <source>Статус працівника</source>
        <translation>Статус работника</translation>
    </message>
    <message>
        <source>Додаткове вікно</source>
        <translation>Дополнительное окно</translation>
    </message>
    <message>
        <source>Освіта</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Вид освіти</source>
        <translation>Вид образования</translation>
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
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Навч. заклад</source>
        <translation>Уч. заведение</translation>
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
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Тип мед. персоналу</source>
        <translation>Тип мед. персонала</translation>
    </message>
    <message>
        <source>Мед. заклад</source>
        <translation>Мед. учреждение</translation>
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
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр (F9)</source>
        <translation>Отменить фильтр (F9)</translation>
    </message>
    <message>
        <source>Фільтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Фільтр (F12)</source>
        <translation>Фильтр (F12)</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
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
    <message>
        <source>Вибір посади</source>
        <translation>Выбор должности</translation>
    </message>
    <message>
        <source>Атестація по посаді</source>
        <translation>Аттестация по должности</translation>
    </message>
    <message>
        <source>Категорія</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Термін дії до</source>
        <translation>Срок действия до</translation>
    </message>
    <message>
        <source>Посада на яку розподілено інтерна</source>
        <translation>Должность, на которую распределён интерн</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Вид наказу</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Прикріплені файли</source>
        <translation>Прикреплённые файлы</translation>
    </message>
    <message>
        <source>Посада на яку розподілено інтерна не відповідає типу медперсоналу &quot;лікарі&quot;.</source>
        <translation>Должность, на которую распределён интерн, не соответствует типу медперсонала &quot;врачи&quot;.</translation>
    </message>
    <message>
        <source>Продовжити? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Запис в трудовій книжці</source>
        <translation>Запись в трудовой книжке</translation>
    </message>
    <message>
        <source>При вводі(редагуванні) посади були зроблені записи у трудову книгу.</source>
        <translation>При вводе(редактировании) должности были сделаны записи в трудовую книжку.</translation>
    </message>
    <message>
        <source>Видалити записи із трудової по данній посаді?</source>
        <translation>Удалить записи из трудовой по данной должности?</translation>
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
        <source>дата прийому на роботу</source>
        <translation>дата приёма на работу</translation>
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
    <message>
        <source>Накази</source>
        <translation>Приказы</translation>
    </message>
    <message>
        <source>Форма П-3. Наказ про надання відпустки</source>
        <translation>Форма П-3. Приказ о предоставлении отпуска</translation>
    </message>
    <message>
        <source>Поновлювати кадри автоматично</source>
        <translation>Обновлять кадры автоматически</translation>
    </message>
    <message>
        <source>Форма П-1. Наказ про прийняття</source>
        <translation>Форма П-1. Приказ о приёме</translation>
    </message>
    <message>
        <source>Форма П-4. Наказ про звільнення</source>
        <translation>Форма П-4. Приказ об увольнении</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати форму П-4.</source>
        <translation>Не удалось напечатать форму П-4.</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати форму П-1.</source>
        <translation>Не удалось напечатать форму П-1.</translation>
    </message>
    <message>
        <source>Експорт в eHealth</source>
        <translation>Экспорт в eHealth</translation>
    </message>
    <message>
        <source>За останній рік (рік системної дати з настройок)</source>
        <translation>За последний год (год системной даты из настроек)</translation>
    </message>
    <message>
        <source>рік</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Операція виконується тільки для тимчасово відсутніх
працівників (декретна відпустка, тощо)</source>
        <translation>Операция выполняется только для временно отсутствующих
работников (декретный отпуск и т. п.)</translation>
    </message>
    <message>
        <source>Новий працівник</source>
        <translation>Новый работник</translation>
    </message>
    <message>
        <source>Показувати старі назви населених пунктів</source>
        <translation>Показывать старые названия населённых пунктов</translation>
    </message>
    <message>
        <source>Показувати в основному вікні</source>
        <translation>Показывать в основном окне</translation>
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
        <source>працюючі дикретчиці</source>
        <translation>работающие декретницы</translation>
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
        <source>Показувати в додатковому вікні</source>
        <translation>Показывать в дополнительном окне</translation>
    </message>
    <message>
        <source>Ви намагаєтесь вилучити особову картку: </source>
        <translation>Вы пытаетесь удалить личную карточку: </translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цю особову картку?</source>
        <translation>Вы действительно хотите удалить эту личную карточку?</translation>
    </message>
    <message>
        <source>Перев.</source>
        <translation>Пров.</translation>
    </message>
    <message>
        <source>закладів всього: %1</source>
        <translation>учреждений всего: %1</translation>
    </message>
    <message>
        <source>вибрати ...</source>
        <translation>выбрать ...</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте скопіювати дані в</source>
        <translation>Вы действительно хотите скопировать данные в</translation>
    </message>
    <message>
        <source>Копіювання даних успішно завершене!</source>
        <translation>Копирование данных успешно завершено!</translation>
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
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Перегляд наказу</source>
        <translation>Просмотр приказа</translation>
    </message>
    <message>
        <source>Наказ відсутній в реєстрі наказів!</source>
        <translation>Приказ отсутствует в реестре приказов!</translation>
    </message>
    <message>
        <source>Свідотство:</source>
        <translation>Свидетельство:</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>ст.</source>
        <translation>ст.</translation>
    </message>
    <message>
        <source>ставка</source>
        <translation>ставка</translation>
    </message>
    <message>
        <source>Базовий рівень</source>
        <translation>Базовый уровень</translation>
    </message>
    <message>
        <source>Термін атестац. до:</source>
        <translation>Срок аттестац. до:</translation>
    </message>
    <message>
        <source>Термін атестації до:</source>
        <translation>Срок аттестации до:</translation>
    </message>
</context>
<context>
    <name>vc::personnel::TFormReg_Kadr_Prizv</name>
    <message>
        <source>Перегляд наказу</source>
        <translation>Просмотр приказа</translation>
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
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Перегляд наказу</source>
        <translation>Просмотр приказа</translation>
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
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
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
    <message>
        <source>Підписаний</source>
        <translation>Подписан</translation>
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
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Вид працевлаштування</source>
        <translation>Вид трудоустройства</translation>
    </message>
    <message>
        <source>Тип наказу прийому на посаду</source>
        <translation>Тип приказа приёма на должность</translation>
    </message>
    <message>
        <source>Випробув.</source>
        <translation>Испытат.</translation>
    </message>
    <message>
        <source>Тип персоналу</source>
        <translation>Тип персонала</translation>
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
    <message>
        <source>Вид наказа</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
    </message>
    <message>
        <source>Запис в труд. кн.</source>
        <translation>Запись в труд. кн.</translation>
    </message>
    <message>
        <source>Запис в трудовій книжці</source>
        <translation>Запись в трудовой книжке</translation>
    </message>
    <message>
        <source>Працівник не має основної посади.</source>
        <translation>У работника нет основной должности.</translation>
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
        <source>Надати відпустку</source>
        <translation>Предоставить отпуск</translation>
    </message>
    <message>
        <source>Вказати причину відсутності</source>
        <translation>Указать причину отсутствия</translation>
    </message>
    <message>
        <source>Вид відпустки</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>Причина відсутності <byte value="xd"/>
працівника</source>
        <translation>Причина отсутствия <byte value="xd"/>
работника</translation>
    </message>
    <message>
        <source>Відсутність                            з:</source>
        <translation>Отсутствие                            с:</translation>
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
        <source>Пункт призначення</source>
        <translation>Пункт назначения</translation>
    </message>
    <message>
        <source>Найменування <byte value="xd"/>
органиізації</source>
        <translation>Наименование <byte value="xd"/>
организации</translation>
    </message>
    <message>
        <source>Відрядження з оплатою</source>
        <translation>Командировка с оплатой</translation>
    </message>
    <message>
        <source>Захворювання або травма загального характеру</source>
        <translation>Заболевание или травма общего характера</translation>
    </message>
    <message>
        <source>Захворювання або травма загального характеру із позначкою про зв’язок випадку тимчасової непрацездатності з професійною діяльністю пацієнта</source>
        <translation>Заболевание или травма общего характера с отметкой о связи случая временной нетрудоспособности с профессиональной деятельностью пациента</translation>
    </message>
    <message>
        <source>Вагітність і пологи</source>
        <translation>Беременность и роды</translation>
    </message>
    <message>
        <source>Догляд за хворою дитиною</source>
        <translation>Уход за больным ребёнком</translation>
    </message>
    <message>
        <source>Догляд за хворим членом сім’ї</source>
        <translation>Уход за больным членом семьи</translation>
    </message>
    <message>
        <source>Догляд за дитиною у разі хвороби особи, яка доглядає за дитиною</source>
        <translation>Уход за ребёнком в случае болезни лица, которое ухаживает за ребёнком</translation>
    </message>
    <message>
        <source>Карантин</source>
        <translation>Карантин</translation>
    </message>
    <message>
        <source>Ортопедичне протезування</source>
        <translation>Ортопедическое протезирование</translation>
    </message>
    <message>
        <source>Лікування в санаторно-курортному закладі</source>
        <translation>Лечение в санаторно-курортном учреждении</translation>
    </message>
    <message>
        <source>Переведення особи на легшу роботу</source>
        <translation>Перевод лица на более лёгкую работу</translation>
    </message>
    <message>
        <source>Переведення особи на легшу роботу із позначкою про зв’язок випадку тимчасової непрацездатності з професійною діяльністю пацієнта</source>
        <translation>Перевод лица на более лёгкую работу с отметкой о связи случая временной нетрудоспособности с профессиональной деятельностью пациента</translation>
    </message>
    <message>
        <source>Обсервація, самоізоляція під час дії карантину, установленого Кабінетом Міністрів України з метою запобігання поширенню гострої респіраторної хвороби COVID-19, спричиненої коронавірусом SARS-CoV-2</source>
        <translation>Обсервация, самоизоляция во время действия карантина, установленного Кабинетом Министров Украины с целью предотвращения распространения острой респираторной болезни COVID-19, вызванной коронавирусом SARS-CoV-2</translation>
    </message>
    <message>
        <source>Серія,номер лікар.листа</source>
        <translation>Серия,номер больн.листа</translation>
    </message>
    <message>
        <source>Дата занесення:</source>
        <translation>Дата внесения:</translation>
    </message>
    <message>
        <source>Категорія мед.висновку</source>
        <translation>Категория мед.заключения</translation>
    </message>
    <message>
        <source>ЕДРПОУ, Назва закладу</source>
        <translation>ЕГРПОУ, Название учреждения</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Мета відрядження</source>
        <translation>Цель командировки</translation>
    </message>
    <message>
        <source>Потрібно вказати дату звільнення!!!</source>
        <translation>Нужно указать дату увольнения!!!</translation>
    </message>
    <message>
        <source>Потрібно вказати дату початку відпустки!!!</source>
        <translation>Нужно указать дату начала отпуска!!!</translation>
    </message>
    <message>
        <source>Потрібно вказати дату закінчення відпустки!!!</source>
        <translation>Нужно указать дату окончания отпуска!!!</translation>
    </message>
    <message>
        <source>Потрібно вказати дату початку відсутності!!!</source>
        <translation>Нужно указать дату начала отсутствия!!!</translation>
    </message>
    <message>
        <source>Потрібно вказати дату закінчення відсутності!!!</source>
        <translation>Нужно указать дату окончания отсутствия!!!</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Вид наказа</source>
        <translation>Вид приказа</translation>
    </message>
    <message>
        <source>Вибрати (Ctrl+F1)</source>
        <translation>Выбрать (Ctrl+F1)</translation>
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
    <message>
        <source>невірний пароль архіву або архів пошкоджений</source>
        <translation>неверный пароль архива или архив повреждён</translation>
    </message>
    <message>
        <source>файл пошкоджений або не є архівом 7-Zip</source>
        <translation>файл повреждён или не является архивом 7-Zip</translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation>файл не найден</translation>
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
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Створити</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source> Перевести </source>
        <translation> Перевести </translation>
    </message>
    <message>
        <source> неможливо, працівника необхідно відновити на роботі.</source>
        <translation> невозможно, работника необходимо восстановить на работе.</translation>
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
</TS>
