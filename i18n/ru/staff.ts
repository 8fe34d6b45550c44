<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="uk_UA">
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
    <message>
        <source>На вибрано місце для додавання записів про оплату.</source>
        <translation>Не выбрано место для добавления записей об оплате.</translation>
    </message>
    <message>
        <source>На вибрано місце для закривання записів про оплату.</source>
        <translation>Не выбрано место для закрытия записей об оплате.</translation>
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
    <message>
        <source> ст.,    </source>
        <translation> ст.,    </translation>
    </message>
    <message>
        <source>Разом: </source>
        <translation>Итого: </translation>
    </message>
    <message>
        <source>  у т.ч.</source>
        <translation>  в т.ч.</translation>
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
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>з</source>
        <translation>с</translation>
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
    <message>
        <source>Мінімальна зарплата</source>
        <translation>Минимальная зарплата</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Оклад керівника</source>
        <translation>Оклад руководителя</translation>
    </message>
    <message>
        <source>Попередні</source>
        <translation>Предыдущие</translation>
    </message>
    <message>
        <source>Поточні</source>
        <translation>Текущие</translation>
    </message>
    <message>
        <source>Настройки оплати праці</source>
        <translation>Настройки оплаты труда</translation>
    </message>
    <message>
        <source>Нумерація по підрозділам</source>
        <translation>Нумерация по подразделениям</translation>
    </message>
    <message>
        <source>Не вдалося прочитати мінімальну зарплату: %1</source>
        <translation>Не удалось прочитать минимальную зарплату: %1</translation>
    </message>
    <message>
        <source>Тариф.роз.</source>
        <translation>Тариф.разр.</translation>
    </message>
    <message>
        <source>Сума (стара)</source>
        <translation>Сумма (старая)</translation>
    </message>
    <message>
        <source>Сума (нова)</source>
        <translation>Сумма (новая)</translation>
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
        <source>Зайнятих</source>
        <translation>Занятых</translation>
    </message>
    <message>
        <source>Вільних</source>
        <translation>Свободных</translation>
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
    <message>
        <source>Кільк. рядків:</source>
        <translation>Колич. строк:</translation>
    </message>
    <message>
        <source>ставок:</source>
        <translation>ставок:</translation>
    </message>
    <message>
        <source>зайнятих ст.:</source>
        <translation>занятых ст.:</translation>
    </message>
    <message>
        <source>вільних ст.:</source>
        <translation>свободных ст.:</translation>
    </message>
    <message>
        <source>фіз. осіб:</source>
        <translation>физ. лиц:</translation>
    </message>
    <message>
        <source>у т.ч.сумісн.:</source>
        <translation>в т.ч.совмест.:</translation>
    </message>
    <message>
        <source>у т.ч.тимч.:</source>
        <translation>в т.ч.врем.:</translation>
    </message>
    <message>
        <source>При операціях з посадами (прийом, переведення) необхідно вибирати посаду (рядок штатного розпису), а не працівника</source>
        <translation>При операциях с должностями (приём, перевод) необходимо выбирать должность (строку штатного расписания), а не работника</translation>
    </message>
    <message>
        <source>Вже відкрита карточка працівника.</source>
        <translation>Уже открыта карточка работника.</translation>
    </message>
    <message>
        <source>В даному режимі виконання цієї команди заборонено!</source>
        <translation>В данном режиме выполнение этой команды запрещено!</translation>
    </message>
    <message>
        <source>Штатний розпис:  по підрозділам</source>
        <translation>Штатное расписание:  по подразделениям</translation>
    </message>
    <message>
        <source>                     по номеру підроздлу</source>
        <translation>                     по номеру подразделения</translation>
    </message>
    <message>
        <source>З якого часу </source>
        <translation>С какого времени </translation>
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
        <source>Термін працевл-ня</source>
        <translation>Срок трудоустр-ва</translation>
    </message>
    <message>
        <source>Основний працівник</source>
        <translation>Основной работник</translation>
    </message>
    <message>
        <source>Стать</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Осн.посада</source>
        <translation>Осн.должность</translation>
    </message>
    <message>
        <source>Тип мед.перс.</source>
        <translation>Тип мед.перс.</translation>
    </message>
    <message>
        <source>Посада в штат. роз.</source>
        <translation>Должность в штат. расп.</translation>
    </message>
    <message>
        <source>Всього</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Фіз.осіб</source>
        <translation>Физ.лиц</translation>
    </message>
    <message>
        <source>Умови праці</source>
        <translation>Условия труда</translation>
    </message>
    <message>
        <source>у т.ч.сумісн.</source>
        <translation>в т.ч.совмест.</translation>
    </message>
    <message>
        <source>у т.ч.тимч.</source>
        <translation>в т.ч.врем.</translation>
    </message>
    <message>
        <source>Тарифний розряд</source>
        <translation>Тарифный разряд</translation>
    </message>
    <message>
        <source>Автоматичне поновлення шт. розпису</source>
        <translation>Автоматическое обновление шт. расписания</translation>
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
        <source>Друк відомості замін</source>
        <translation>Печать ведомости замен</translation>
    </message>
    <message>
        <source>Друк документу  відомість замін штатного розпису</source>
        <translation>Печать документа  ведомость замен штатного расписания</translation>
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
    <message>
        <source>Штатний розпис вже відкрито.</source>
        <translation>Штатное расписание уже открыто.</translation>
    </message>
    <message>
        <source>В даному режимі виконання цієї команди заборонено!</source>
        <translation>В данном режиме выполнение этой команды запрещено!</translation>
    </message>
</context>
<context>
    <name>vc::staff::TFormReg_Shtat_Zam_N</name>
    <message>
        <source>Реєстр відомостей замін</source>
        <translation>Реестр ведомостей замен</translation>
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
</TS>
