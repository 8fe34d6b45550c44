// Ukrainian name declension: surnames, first names, patronymics, phrases and month names into all
// the cases, the gender guess and the ending helpers.
#include "core/tests/support/TestMain.h"
#include "shell/declension/AlterStore.h"
#include "shell/declension/EndingLists.h"
#include "shell/declension/PersonalName.h"

#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(vc::TGender)
Q_DECLARE_METATYPE(vc::TAlterWord)

class TstDeclension : public QObject {
    Q_OBJECT

    // One row: the word, its kind and gender, and the forms genitive … vocative joined by "|".
    static void addRow(const char* tag, TAlterWord kind, TGender gender, const QString& word, const QString& forms) {
        QTest::newRow(tag) << int(kind) << int(gender) << word << forms.split(u'|');
    }

private slots:
    void allCases_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("forms");
        // Surnames.
        addRow("Шевченко ч.", awLastName, gMasculine, "Шевченко", "Шевченка|Шевченку|Шевченка|Шевченком|Шевченкові|Шевченку");
        addRow("Шевченко ж.", awLastName, gFeminine, "Шевченко", "Шевченко|Шевченко|Шевченко|Шевченко|Шевченко|Шевченко");
        addRow("Коваль", awLastName, gMasculine, "Коваль", "Коваля|Ковалю|Коваля|Ковалем|Ковалі|Ковалю");
        addRow("Ткач", awLastName, gMasculine, "Ткач", "Ткача|Ткачеві|Ткача|Ткачем|Ткачі|Ткачу");
        addRow("Бондар", awLastName, gMasculine, "Бондар", "Бондаря|Бондарю|Бондаря|Бондарем|Бондарі|Бондарю");
        addRow("Петров", awLastName, gMasculine, "Петров", "Петрова|Петрову|Петрова|Петровим|Петрові|Петрове");
        addRow("Ковальська", awLastName, gFeminine, "Ковальська",
               "Ковальської|Ковальській|Ковальську|Ковальською|Ковальській|Ковальська");
        addRow("Ковальський", awLastName, gMasculine, "Ковальський",
               "Ковальського|Ковальському|Ковальського|Ковальським|Ковальському|Ковальський");
        addRow("Гордій", awLastName, gMasculine, "Гордій", "Гордія|Гордієві|Гордія|Гордієм|Гордії|Гордію");
        addRow("Кузьмін", awLastName, gMasculine, "Кузьмін", "Кузьміна|Кузьмінові|Кузьміна|Кузьміним|Кузьміні|Кузьміне");
        addRow("Коваль ж.", awLastName, gFeminine, "Коваль", "Коваль|Коваль|Коваль|Коваль|Коваль|Коваль");
        addRow("Сковорода", awLastName, gMasculine, "Сковорода",
               "Сковороди|Сковороді|Сковороду|Сковородою|Сковороді|Сковородо");
        addRow("Мар'яна Кравчук", awLastName, gFeminine, "Кравчук", "Кравчук|Кравчук|Кравчук|Кравчук|Кравчук|Кравчук");
        addRow("Петренко Іван", awLastName, gMasculine, "Петренко Іван",
               "Петренка Іван|Петренку Іван|Петренка Іван|Петренком Іван|Петренкові Іван|Петренку Іван");
        // First names and patronymics.
        addRow("Іван", awName, gMasculine, "Іван", "Івана|Івану|Івана|Іваном|Іванові|Івану");
        addRow("Іванович", awName, gMasculine, "Іванович", "Івановича|Івановичеві|Івановича|Івановичем|Івановичі|Івановичу");
        addRow("Іванівна", awName, gFeminine, "Іванівна", "Іванівни|Іванівні|Іванівну|Іванівною|Іванівні|Іванівно");
        addRow("Олена", awName, gFeminine, "Олена", "Олени|Олені|Олену|Оленою|Олені|Олено");
        // The instrumental after a labial keeps the apostrophe.
        addRow("Любов", awName, gFeminine, "Любов", "Любові|Любові|Любов|Любов'ю|Любові|Любове");
        addRow("Нінель", awName, gFeminine, "Нінель", "Нінелі|Нінелі|Нінель|Нінеллю|Нінелі|Нінеле");
        addRow("Мар'яна", awName, gFeminine, "Мар'яна", "Мар'яни|Мар'яні|Мар'яну|Мар'яною|Мар'яні|Мар'яно");
        addRow("Микола", awName, gMasculine, "Микола", "Миколи|Миколі|Миколу|Миколою|Миколі|Миколо");
        addRow("Петро", awName, gMasculine, "Петро", "Петра|Петру|Петра|Петром|Петрові|Петру");
        addRow("Олесь", awName, gMasculine, "Олесь", "Олеся|Олесю|Олеся|Олесем|Олесі|Олесю");
        addRow("Іван без роду", awName, gUnknown, "Іван", "Іван|Іван|Іван|Іван|Іван|Іван");
        addRow("Іван сер. рід", awName, gNeuter, "Іван", "Іван|Іван|Іван|Іван|Іван|Іван");
        // Words and phrases.
        addRow("медична сестра", awUnknown, gUnknown, "медична сестра",
               "медичної сестри|медичній сестрі|медичну сестру|медичною сестрою|медичній сестрі|медична сестро");
        addRow("завідувач відділення", awUnknown, gUnknown, "завідувач хірургічного відділення",
               "завідувача хірургічного відділення|завідувачеві хірургічного відділення|"
               "завідувача хірургічного відділення|завідувачем хірургічного відділення|"
               "завідувачі хірургічного відділення|завідувачу хірургічного відділення");
        addRow("лікар-терапевт", awUnknown, gUnknown, "лікар-терапевт",
               "лікаря-терапевта|лікарю-терапевту|лікаря-терапевта|лікарем-терапевтом|лікарі-терапевтові|лікарю-терапевту");
        addRow("лікар з фізіотерапії", awUnknown, gUnknown, "лікар з фізіотерапії",
               "лікаря з фізіотерапії|лікарю з фізіотерапії|лікаря з фізіотерапії|лікарем з фізіотерапії|"
               "лікарі з фізіотерапії|лікарю з фізіотерапії");
        addRow("лікар. (крапка в кінці)", awUnknown, gUnknown, "лікар.", "лікар.|лікар.|лікар.|лікар.|лікар.|лікар.");
        addRow("ФАП", awUnknown, gUnknown, "ФАП", "ФАП|ФАП|ФАП|ФАП|ФАП|ФАП");
        // Month names.
        addRow("січень", awMonthName, gUnknown, "січень", "січня|січню|січень|січнем|січні|січню");
        addRow("Листопад", awMonthName, gUnknown, "Листопад", "Листопада|Листопаду|Листопад|Листопадом|Листопаді|Листопаде");
        addRow("не місяць", awMonthName, gUnknown, "понеділок", "понеділок|понеділок|понеділок|понеділок|понеділок|понеділок");
    }
    void allCases() {
        QFETCH(int, kind);
        QFETCH(int, gender);
        QFETCH(QString, word);
        QFETCH(QStringList, forms);
        QCOMPARE(forms.size(), 6);
        QCOMPARE(TPersonalName::Alter(word, TGender(gender), cNominative, TAlterWord(kind)), word);
        for (int c = cGenitive; c <= cVocative; ++c)
            QCOMPARE(TPersonalName::Alter(word, TGender(gender), TCase(c), TAlterWord(kind)), forms.at(c - 1));
    }

    // Forms as Ukrainian spelling writes them: soft endings after a vowel or an apostrophe, the
    // consonant alternation before -і, the fleeting vowel of men's surnames, the first names whose
    // stem changes, and women's possessive surnames declined as adjectives; beside them, words
    // that must keep the general rules' forms.
    void normativeForms_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("forms");
        // After a vowel: ї and є.
        addRow("Марія", awName, gFeminine, "Марія", "Марії|Марії|Марію|Марією|Марії|Маріє");
        addRow("Наталія", awName, gFeminine, "Наталія", "Наталії|Наталії|Наталію|Наталією|Наталії|Наталіє");
        addRow("Софія", awName, gFeminine, "Софія", "Софії|Софії|Софію|Софією|Софії|Софіє");
        addRow("Юлія", awName, gFeminine, "Юлія", "Юлії|Юлії|Юлію|Юлією|Юлії|Юліє");
        addRow("Андрій", awName, gMasculine, "Андрій", "Андрія|Андрію|Андрія|Андрієм|Андрії|Андрію");
        addRow("Сергій", awName, gMasculine, "Сергій", "Сергія|Сергію|Сергія|Сергієм|Сергії|Сергію");
        addRow("Андрійович", awName, gMasculine, "Андрійович",
               "Андрійовича|Андрійовичеві|Андрійовича|Андрійовичем|Андрійовичі|Андрійовичу");
        addRow("Андріївна", awName, gFeminine, "Андріївна", "Андріївни|Андріївні|Андріївну|Андріївною|Андріївні|Андріївно");
        // г, к, х before -і.
        addRow("Ольга", awName, gFeminine, "Ольга", "Ольги|Ользі|Ольгу|Ольгою|Ользі|Ольго");
        addRow("Палажка", awName, gFeminine, "Палажка", "Палажки|Палажці|Палажку|Палажкою|Палажці|Палажко");
        addRow("Солоха", awName, gFeminine, "Солоха", "Солохи|Солосі|Солоху|Солохою|Солосі|Солохо");
        addRow("Лука", awName, gMasculine, "Лука", "Луки|Луці|Луку|Лукою|Луці|Луко");
        addRow("Птаха (прізвище)", awLastName, gMasculine, "Птаха", "Птахи|Птасі|Птаху|Птахою|Птасі|Птахо");
        addRow("сестра-хазяйка", awUnknown, gUnknown, "сестра-хазяйка",
               "сестри-хазяйки|сестрі-хазяйці|сестру-хазяйку|сестрою-хазяйкою|сестрі-хазяйці|сестро-хазяйко");
        // First names with і → о, and a soft stem in -р.
        addRow("Федір", awName, gMasculine, "Федір", "Федора|Федору|Федора|Федором|Федорові|Федору");
        addRow("Сидір", awName, gMasculine, "Сидір", "Сидора|Сидору|Сидора|Сидором|Сидорові|Сидору");
        addRow("Антін", awName, gMasculine, "Антін", "Антона|Антону|Антона|Антоном|Антонові|Антону");
        addRow("Прокіп", awName, gMasculine, "Прокіп", "Прокопа|Прокопу|Прокопа|Прокопом|Прокопові|Прокопу");
        addRow("Тиміш", awName, gMasculine, "Тиміш", "Тимоша|Тимошеві|Тимоша|Тимошем|Тимоші|Тимошу");
        addRow("Ігор", awName, gMasculine, "Ігор", "Ігоря|Ігорю|Ігоря|Ігорем|Ігорі|Ігорю");
        // Men's surnames with a fleeting vowel.
        addRow("Кравець", awLastName, gMasculine, "Кравець", "Кравця|Кравцю|Кравця|Кравцем|Кравці|Кравцю");
        addRow("Заєць", awLastName, gMasculine, "Заєць", "Зайця|Зайцю|Зайця|Зайцем|Зайці|Зайцю");
        addRow("Стрілець", awLastName, gMasculine, "Стрілець", "Стрільця|Стрільцю|Стрільця|Стрільцем|Стрільці|Стрільцю");
        addRow("Швець", awLastName, gMasculine, "Швець", "Шевця|Шевцю|Шевця|Шевцем|Шевці|Шевцю");
        addRow("Журавель", awLastName, gMasculine, "Журавель", "Журавля|Журавлю|Журавля|Журавлем|Журавлі|Журавлю");
        addRow("Соловей", awLastName, gMasculine, "Соловей", "Солов'я|Солов'ю|Солов'я|Солов'єм|Солов'ї|Солов'ю");
        addRow("Кравець Іван", awLastName, gMasculine, "Кравець Іван",
               "Кравця Іван|Кравцю Іван|Кравця Іван|Кравцем Іван|Кравці Іван|Кравцю Іван");
        addRow("Кравець ж.", awLastName, gFeminine, "Кравець", "Кравець|Кравець|Кравець|Кравець|Кравець|Кравець");
        // Women's possessive surnames.
        addRow("Петрова", awLastName, gFeminine, "Петрова", "Петрової|Петровій|Петрову|Петровою|Петровій|Петрова");
        addRow("Іванова", awLastName, gFeminine, "Іванова", "Іванової|Івановій|Іванову|Івановою|Івановій|Іванова");
        addRow("Ковальова", awLastName, gFeminine, "Ковальова",
               "Ковальової|Ковальовій|Ковальову|Ковальовою|Ковальовій|Ковальова");
        addRow("Солов'їва", awLastName, gFeminine, "Солов'їва",
               "Солов'ївої|Солов'ївій|Солов'їву|Солов'ївою|Солов'ївій|Солов'їва");
        addRow("Бородіна", awLastName, gFeminine, "Бородіна", "Бородіної|Бородіній|Бородіну|Бородіною|Бородіній|Бородіна");
        addRow("Солов'їв", awLastName, gMasculine, "Солов'їв", "Солов'їва|Солов'їву|Солов'їва|Солов'ївим|Солов'їві|Солов'їве");
        // Unchanged by the mends.
        addRow("Кушнір", awLastName, gMasculine, "Кушнір", "Кушніра|Кушніру|Кушніра|Кушніром|Кушнірові|Кушніру");
        addRow("Мельник", awLastName, gMasculine, "Мельник", "Мельника|Мельнику|Мельника|Мельником|Мельникові|Мельнику");
        addRow("Ґалаґан", awLastName, gMasculine, "Ґалаґан", "Ґалаґана|Ґалаґану|Ґалаґана|Ґалаґаном|Ґалаґанові|Ґалаґану");
        addRow("Кам'янська", awLastName, gFeminine, "Кам'янська",
               "Кам'янської|Кам'янській|Кам'янську|Кам'янською|Кам'янській|Кам'янська");
        addRow("Мар'яна", awName, gFeminine, "Мар'яна", "Мар'яни|Мар'яні|Мар'яну|Мар'яною|Мар'яні|Мар'яно");
        addRow("Калина ж. (не присвійне)", awLastName, gFeminine, "Калина", "Калини|Калині|Калину|Калиною|Калині|Калино");
        addRow("Шевченко", awLastName, gMasculine, "Шевченко", "Шевченка|Шевченку|Шевченка|Шевченком|Шевченкові|Шевченку");
        addRow("Григорович", awName, gMasculine, "Григорович",
               "Григоровича|Григоровичеві|Григоровича|Григоровичем|Григоровичі|Григоровичу");
        // Surnames in -ій: nouns decline as nouns, adjectives keep the adjective's forms.
        addRow("Бабій", awLastName, gMasculine, "Бабій", "Бабія|Бабієві|Бабія|Бабієм|Бабії|Бабію");
        addRow("Крайній", awLastName, gMasculine, "Крайній", "Крайнього|Крайньому|Крайнього|Крайнім|Крайньому|Крайній");
        addRow("Задорожній", awLastName, gMasculine, "Задорожній",
               "Задорожнього|Задорожньому|Задорожнього|Задорожнім|Задорожньому|Задорожній");
        // Women's surnames that are adjectives decline as adjectives; a noun in -сна as a noun.
        addRow("Чорна", awLastName, gFeminine, "Чорна", "Чорної|Чорній|Чорну|Чорною|Чорній|Чорна");
        addRow("Заболотна", awLastName, gFeminine, "Заболотна", "Заболотної|Заболотній|Заболотну|Заболотною|Заболотній|Заболотна");
        addRow("Білецька", awLastName, gFeminine, "Білецька", "Білецької|Білецькій|Білецьку|Білецькою|Білецькій|Білецька");
        addRow("Сосна ж.", awLastName, gFeminine, "Сосна", "Сосни|Сосні|Сосну|Сосною|Сосні|Сосно");
        // A woman's surname that ends in a consonant does not change.
        addRow("Бабій ж.", awLastName, gFeminine, "Бабій", "Бабій|Бабій|Бабій|Бабій|Бабій|Бабій");
        addRow("Бабій Ганна", awLastName, gFeminine, "Бабій Ганна",
               "Бабій Ганна|Бабій Ганна|Бабій Ганна|Бабій Ганна|Бабій Ганна|Бабій Ганна");
        addRow("Петров ж.", awLastName, gFeminine, "Петров", "Петров|Петров|Петров|Петров|Петров|Петров");
        // The alternating vowel of surnames that are common nouns.
        addRow("Рябовіл", awLastName, gMasculine, "Рябовіл", "Рябовола|Рябоволу|Рябовола|Рябоволом|Рябоволові|Рябоволу");
        addRow("Кріт", awLastName, gMasculine, "Кріт", "Крота|Кроту|Крота|Кротом|Кротові|Кроту");
        addRow("Білокінь", awLastName, gMasculine, "Білокінь", "Білоконя|Білоконю|Білоконя|Білоконем|Білоконі|Білоконю");
        addRow("Кривоніс", awLastName, gMasculine, "Кривоніс",
               "Кривоноса|Кривоносу|Кривоноса|Кривоносом|Кривоносові|Кривоносу");
        addRow("Кріт ж.", awLastName, gFeminine, "Кріт", "Кріт|Кріт|Кріт|Кріт|Кріт|Кріт");
        // Both parts of a double surname.
        addRow("Сидоренко-Гнатюк", awLastName, gMasculine, "Сидоренко-Гнатюк",
               "Сидоренка-Гнатюка|Сидоренку-Гнатюку|Сидоренка-Гнатюка|Сидоренком-Гнатюком|Сидоренкові-Гнатюкові|"
               "Сидоренку-Гнатюку");
        addRow("Сидоренко-Гнатюк ж.", awLastName, gFeminine, "Сидоренко-Гнатюк",
               "Сидоренко-Гнатюк|Сидоренко-Гнатюк|Сидоренко-Гнатюк|Сидоренко-Гнатюк|Сидоренко-Гнатюк|Сидоренко-Гнатюк");
        addRow("Кам'янська-Бабій ж.", awLastName, gFeminine, "Кам'янська-Бабій",
               "Кам'янської-Бабій|Кам'янській-Бабій|Кам'янську-Бабій|Кам'янською-Бабій|Кам'янській-Бабій|"
               "Кам'янська-Бабій");
        // The doubled soft consonant of the instrumental.
        addRow("Ізабель", awName, gFeminine, "Ізабель", "Ізабелі|Ізабелі|Ізабель|Ізабеллю|Ізабелі|Ізабеле");
        addRow("Адель", awName, gFeminine, "Адель", "Аделі|Аделі|Адель|Аделлю|Аделі|Аделе");
        // An adjective in an oblique case keeps its ending.
        addRow("Хірургічне відділення", awUnknown, gUnknown, "Хірургічне відділення",
               "Хірургічного відділення|Хірургічному відділенню|Хірургічне відділення|Хірургічним відділенням|"
               "Хірургічному відділенні|Хірургічне відділення");
        addRow("Подільського", awUnknown, gUnknown, "Подільського",
               "Подільського|Подільського|Подільського|Подільського|Подільського|Подільського");
        addRow("відділення Подільського району", awUnknown, gUnknown, "лікар Подільського району",
               "лікаря Подільського району|лікарю Подільського району|лікаря Подільського району|"
               "лікарем Подільського району|лікарі Подільського району|лікарю Подільського району");
    }
    void normativeForms() { allCases(); }

    // Women's surnames that are adjectives decline as adjectives, hard (-а) and soft (-я); those
    // that are nouns decline as nouns. The demo's own surnames (men's beside them) and the examples
    // of the grammar: the adjectival stems by their suffixes and the short adjectives surnames are
    // made of, the nouns of the same endings.
    void adjectivalSurnames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("forms");
        // The demo's surnames.
        addRow("Біла", awLastName, gFeminine, "Біла", "Білої|Білій|Білу|Білою|Білій|Біла");
        addRow("Головата", awLastName, gFeminine, "Головата", "Головатої|Головатій|Головату|Головатою|Головатій|Головата");
        addRow("Кучерява", awLastName, gFeminine, "Кучерява", "Кучерявої|Кучерявій|Кучеряву|Кучерявою|Кучерявій|Кучерява");
        addRow("Вишневська", awLastName, gFeminine, "Вишневська",
               "Вишневської|Вишневській|Вишневську|Вишневською|Вишневській|Вишневська");
        addRow("В'язовська", awLastName, gFeminine, "В'язовська",
               "В'язовської|В'язовській|В'язовську|В'язовською|В'язовській|В'язовська");
        addRow("Соколова", awLastName, gFeminine, "Соколова", "Соколової|Соколовій|Соколову|Соколовою|Соколовій|Соколова");
        addRow("Павлова", awLastName, gFeminine, "Павлова", "Павлової|Павловій|Павлову|Павловою|Павловій|Павлова");
        addRow("Білий", awLastName, gMasculine, "Білий", "Білого|Білому|Білого|Білим|Білому|Білий");
        addRow("Головатий", awLastName, gMasculine, "Головатий", "Головатого|Головатому|Головатого|Головатим|Головатому|Головатий");
        addRow("Кучерявий", awLastName, gMasculine, "Кучерявий", "Кучерявого|Кучерявому|Кучерявого|Кучерявим|Кучерявому|Кучерявий");
        addRow("Ґонта ж.", awLastName, gFeminine, "Ґонта", "Ґонти|Ґонті|Ґонту|Ґонтою|Ґонті|Ґонто");
        addRow("Ґонта ч.", awLastName, gMasculine, "Ґонта", "Ґонти|Ґонті|Ґонту|Ґонтою|Ґонті|Ґонто");
        addRow("Заїка ж.", awLastName, gFeminine, "Заїка", "Заїки|Заїці|Заїку|Заїкою|Заїці|Заїко");
        addRow("Білик ж.", awLastName, gFeminine, "Білик", "Білик|Білик|Білик|Білик|Білик|Білик");
        addRow("Данилів ж.", awLastName, gFeminine, "Данилів", "Данилів|Данилів|Данилів|Данилів|Данилів|Данилів");
        // Hard adjectives: the short ones surnames are made of.
        addRow("Крива", awLastName, gFeminine, "Крива", "Кривої|Кривій|Криву|Кривою|Кривій|Крива");
        addRow("Лиса", awLastName, gFeminine, "Лиса", "Лисої|Лисій|Лису|Лисою|Лисій|Лиса");
        addRow("Гола", awLastName, gFeminine, "Гола", "Голої|Голій|Голу|Голою|Голій|Гола");
        addRow("Довга", awLastName, gFeminine, "Довга", "Довгої|Довгій|Довгу|Довгою|Довгій|Довга");
        addRow("Руда", awLastName, gFeminine, "Руда", "Рудої|Рудій|Руду|Рудою|Рудій|Руда");
        addRow("Сива", awLastName, gFeminine, "Сива", "Сивої|Сивій|Сиву|Сивою|Сивій|Сива");
        addRow("Мала", awLastName, gFeminine, "Мала", "Малої|Малій|Малу|Малою|Малій|Мала");
        addRow("Велика", awLastName, gFeminine, "Велика", "Великої|Великій|Велику|Великою|Великій|Велика");
        addRow("Глуха", awLastName, gFeminine, "Глуха", "Глухої|Глухій|Глуху|Глухою|Глухій|Глуха");
        addRow("Сліпа", awLastName, gFeminine, "Сліпа", "Сліпої|Сліпій|Сліпу|Сліпою|Сліпій|Сліпа");
        // Hard adjectives by their suffixes.
        addRow("Вусата", awLastName, gFeminine, "Вусата", "Вусатої|Вусатій|Вусату|Вусатою|Вусатій|Вусата");
        addRow("Зубаста", awLastName, gFeminine, "Зубаста", "Зубастої|Зубастій|Зубасту|Зубастою|Зубастій|Зубаста");
        addRow("Зелена", awLastName, gFeminine, "Зелена", "Зеленої|Зеленій|Зелену|Зеленою|Зеленій|Зелена");
        addRow("Правдива", awLastName, gFeminine, "Правдива", "Правдивої|Правдивій|Правдиву|Правдивою|Правдивій|Правдива");
        addRow("Чорнява", awLastName, gFeminine, "Чорнява", "Чорнявої|Чорнявій|Чорняву|Чорнявою|Чорнявій|Чорнява");
        addRow("Ласкава", awLastName, gFeminine, "Ласкава", "Ласкавої|Ласкавій|Ласкаву|Ласкавою|Ласкавій|Ласкава");
        addRow("Дерев'яна", awLastName, gFeminine, "Дерев'яна", "Дерев'яної|Дерев'яній|Дерев'яну|Дерев'яною|Дерев'яній|Дерев'яна");
        addRow("Гаряча", awLastName, gFeminine, "Гаряча", "Гарячої|Гарячій|Гарячу|Гарячою|Гарячій|Гаряча");
        addRow("Вільна", awLastName, gFeminine, "Вільна", "Вільної|Вільній|Вільну|Вільною|Вільній|Вільна");
        addRow("Квітчаста ж.", awLastName, gFeminine, "Квітчаста", "Квітчастої|Квітчастій|Квітчасту|Квітчастою|Квітчастій|Квітчаста");
        // Soft adjectives in -я.
        addRow("Синя", awLastName, gFeminine, "Синя", "Синьої|Синій|Синю|Синьою|Синій|Синя");
        addRow("Крайня", awLastName, gFeminine, "Крайня", "Крайньої|Крайній|Крайню|Крайньою|Крайній|Крайня");
        addRow("Задорожня", awLastName, gFeminine, "Задорожня", "Задорожньої|Задорожній|Задорожню|Задорожньою|Задорожній|Задорожня");
        addRow("Горішня", awLastName, gFeminine, "Горішня", "Горішньої|Горішній|Горішню|Горішньою|Горішній|Горішня");
        addRow("Середня", awLastName, gFeminine, "Середня", "Середньої|Середній|Середню|Середньою|Середній|Середня");
        // A double surname: each part by what it is.
        addRow("Біла-Сова", awLastName, gFeminine, "Біла-Сова", "Білої-Сови|Білій-Сові|Білу-Сову|Білою-Совою|Білій-Сові|Біла-Сово");
        // Nouns of the same endings.
        addRow("Сова", awLastName, gFeminine, "Сова", "Сови|Сові|Сову|Совою|Сові|Сово");
        addRow("Голова ж.", awLastName, gFeminine, "Голова", "Голови|Голові|Голову|Головою|Голові|Голово");
        addRow("Береза", awLastName, gFeminine, "Береза", "Берези|Березі|Березу|Березою|Березі|Березо");
        addRow("Кава", awLastName, gFeminine, "Кава", "Кави|Каві|Каву|Кавою|Каві|Каво");
        addRow("Лопата ж.", awLastName, gFeminine, "Лопата", "Лопати|Лопаті|Лопату|Лопатою|Лопаті|Лопато");
        addRow("Кропива ж.", awLastName, gFeminine, "Кропива", "Кропиви|Кропиві|Кропиву|Кропивою|Кропиві|Кропиво");
        addRow("Слива ж.", awLastName, gFeminine, "Слива", "Сливи|Сливі|Сливу|Сливою|Сливі|Сливо");
        addRow("Вишня ж.", awLastName, gFeminine, "Вишня", "Вишні|Вишні|Вишню|Вишнею|Вишні|Вишне");
        addRow("Сковорода ж.", awLastName, gFeminine, "Сковорода", "Сковороди|Сковороді|Сковороду|Сковородою|Сковороді|Сковородо");
        addRow("Гуня ч.", awLastName, gMasculine, "Гуня", "Гуні|Гуні|Гуню|Гунею|Гуні|Гуне");
    }
    void adjectivalSurnames() { allCases(); }

    // The post and subdivision names of the demo's dictionaries (and a few other common ones) in
    // the three cases the order templates use: genitive, dative, accusative. The forms are written
    // from Ukrainian grammar: the head noun and the adjectives agreeing with it decline, its
    // complement (a noun in the genitive, a prepositional phrase) stays, appositions after a
    // spaced dash decline by themselves, a place or body takes -у and keeps its accusative.
    void orderCases_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("forms");
        auto row = [](const char* word, const char* forms) {
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(forms).split(u'|');
        };
        // Posts.
        row("головний лікар", "головного лікаря|головному лікарю|головного лікаря");
        row("заступник головного лікаря з медичної роботи",
            "заступника головного лікаря з медичної роботи|заступнику головного лікаря з медичної роботи|"
            "заступника головного лікаря з медичної роботи");
        row("завідувач відділення - лікар",
            "завідувача відділення - лікаря|завідувачеві відділення - лікарю|завідувача відділення - лікаря");
        row("лікар-терапевт", "лікаря-терапевта|лікарю-терапевту|лікаря-терапевта");
        row("лікар-хірург", "лікаря-хірурга|лікарю-хірургу|лікаря-хірурга");
        row("лікар-невролог", "лікаря-невролога|лікарю-неврологу|лікаря-невролога");
        row("лікар-кардіолог", "лікаря-кардіолога|лікарю-кардіологу|лікаря-кардіолога");
        row("лікар-педіатр", "лікаря-педіатра|лікарю-педіатру|лікаря-педіатра");
        row("лікар-акушер-гінеколог", "лікаря-акушера-гінеколога|лікарю-акушеру-гінекологу|лікаря-акушера-гінеколога");
        row("лікар загальної практики - сімейний лікар",
            "лікаря загальної практики - сімейного лікаря|лікарю загальної практики - сімейному лікарю|"
            "лікаря загальної практики - сімейного лікаря");
        row("лікар-офтальмолог", "лікаря-офтальмолога|лікарю-офтальмологу|лікаря-офтальмолога");
        row("лікар-отоларинголог", "лікаря-отоларинголога|лікарю-отоларингологу|лікаря-отоларинголога");
        row("лікар-стоматолог", "лікаря-стоматолога|лікарю-стоматологу|лікаря-стоматолога");
        row("лікар-лаборант", "лікаря-лаборанта|лікарю-лаборанту|лікаря-лаборанта");
        row("лікар-рентгенолог", "лікаря-рентгенолога|лікарю-рентгенологу|лікаря-рентгенолога");
        row("лікар-анестезіолог", "лікаря-анестезіолога|лікарю-анестезіологу|лікаря-анестезіолога");
        row("лікар з медицини невідкладних станів",
            "лікаря з медицини невідкладних станів|лікарю з медицини невідкладних станів|"
            "лікаря з медицини невідкладних станів");
        row("лікар приймального відділення",
            "лікаря приймального відділення|лікарю приймального відділення|лікаря приймального відділення");
        row("лікар-інтерн", "лікаря-інтерна|лікарю-інтерну|лікаря-інтерна");
        row("головна медична сестра", "головної медичної сестри|головній медичній сестрі|головну медичну сестру");
        row("сестра медична старша", "сестри медичної старшої|сестрі медичній старшій|сестру медичну старшу");
        row("сестра медична", "сестри медичної|сестрі медичній|сестру медичну");
        row("сестра медична операційна",
            "сестри медичної операційної|сестрі медичній операційній|сестру медичну операційну");
        row("сестра медична загальної практики - сімейної медицини",
            "сестри медичної загальної практики - сімейної медицини|"
            "сестрі медичній загальної практики - сімейної медицини|"
            "сестру медичну загальної практики - сімейної медицини");
        row("акушерка", "акушерки|акушерці|акушерку");
        row("фельдшер", "фельдшера|фельдшеру|фельдшера");
        row("лаборант", "лаборанта|лаборанту|лаборанта");
        row("зубний лікар", "зубного лікаря|зубному лікарю|зубного лікаря");
        row("молодша медична сестра", "молодшої медичної сестри|молодшій медичній сестрі|молодшу медичну сестру");
        row("сестра-господиня", "сестри-господині|сестрі-господині|сестру-господиню");
        row("реєстратор медичний", "реєстратора медичного|реєстратору медичному|реєстратора медичного");
        row("провізор", "провізора|провізору|провізора");
        row("фармацевт", "фармацевта|фармацевту|фармацевта");
        row("провізор-інтерн", "провізора-інтерна|провізору-інтерну|провізора-інтерна");
        row("головний бухгалтер", "головного бухгалтера|головному бухгалтеру|головного бухгалтера");
        row("бухгалтер", "бухгалтера|бухгалтеру|бухгалтера");
        row("економіст", "економіста|економісту|економіста");
        row("юрисконсульт", "юрисконсульта|юрисконсульту|юрисконсульта");
        row("начальник відділу кадрів", "начальника відділу кадрів|начальнику відділу кадрів|начальника відділу кадрів");
        row("інспектор з кадрів", "інспектора з кадрів|інспектору з кадрів|інспектора з кадрів");
        row("інженер-програміст", "інженера-програміста|інженеру-програмісту|інженера-програміста");
        row("водій автотранспортних засобів",
            "водія автотранспортних засобів|водію автотранспортних засобів|водія автотранспортних засобів");
        row("водій санітарного автомобіля",
            "водія санітарного автомобіля|водію санітарного автомобіля|водія санітарного автомобіля");
        row("кухар", "кухаря|кухарю|кухаря");
        row("прибиральник службових приміщень",
            "прибиральника службових приміщень|прибиральнику службових приміщень|прибиральника службових приміщень");
        row("сторож", "сторожа|сторожеві|сторожа");
        // Hard stems in -ар, -ир of a noun that names a person by a foreign word.
        row("санітар", "санітара|санітару|санітара");
        row("молодший санітар", "молодшого санітара|молодшому санітару|молодшого санітара");
        row("касир", "касира|касиру|касира");
        row("лікар", "лікаря|лікарю|лікаря");
        // Subdivisions.
        row("Адміністрація", "Адміністрації|Адміністрації|Адміністрацію");
        row("Терапевтичне відділення", "Терапевтичного відділення|Терапевтичному відділенню|Терапевтичне відділення");
        row("Приймальне відділення", "Приймального відділення|Приймальному відділенню|Приймальне відділення");
        row("Поліклінічне відділення", "Поліклінічного відділення|Поліклінічному відділенню|Поліклінічне відділення");
        row("Консультативна поліклініка",
            "Консультативної поліклініки|Консультативній поліклініці|Консультативну поліклініку");
        row("Клініко-діагностична лабораторія",
            "Клініко-діагностичної лабораторії|Клініко-діагностичній лабораторії|Клініко-діагностичну лабораторію");
        row("Аптека", "Аптеки|Аптеці|Аптеку");
        row("Відділення екстреної медичної допомоги",
            "Відділення екстреної медичної допомоги|Відділенню екстреної медичної допомоги|"
            "Відділення екстреної медичної допомоги");
        row("Амбулаторія загальної практики - сімейної медицини",
            "Амбулаторії загальної практики - сімейної медицини|Амбулаторії загальної практики - сімейної медицини|"
            "Амбулаторію загальної практики - сімейної медицини");
        row("Фельдшерсько-акушерський пункт",
            "Фельдшерсько-акушерського пункту|Фельдшерсько-акушерському пункту|Фельдшерсько-акушерський пункт");
        row("Господарська служба", "Господарської служби|Господарській службі|Господарську службу");
        row("Жіноча консультація", "Жіночої консультації|Жіночій консультації|Жіночу консультацію");
        row("Дитяче відділення", "Дитячого відділення|Дитячому відділенню|Дитяче відділення");
        row("відділ кадрів", "відділу кадрів|відділу кадрів|відділ кадрів");
        // A place whose і turns into о in the oblique cases.
        row("Приймальний покій", "Приймального покою|Приймальному покою|Приймальний покій");
    }
    void orderCases() {
        QFETCH(QString, word);
        QFETCH(QStringList, forms);
        QCOMPARE(forms.size(), 3);
        const TCase cases[] = {cGenitive, cDative, cAccusative};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TPersonalName::Alter(word, gUnknown, cases[i], awUnknown), forms.at(i));
    }

    // A form stored by hand for a word wins over the automatic declension, mended or not.
    void storedFormsTakePrecedence() {
        using namespace declension;
        const AlterSource source{QStringLiteral("Ольга"), gFeminine, awName};
        const QStringList rows = FormsFromStoredText(QStringLiteral("N=Ольга;D=Ользі (за наказом)"), source);
        QCOMPARE(rows.at(cDative), QStringLiteral("Ользі (за наказом)"));
        QCOMPARE(rows.at(cLocative), QStringLiteral("Ользі"));
        QCOMPARE(rows.at(cGenitive), QStringLiteral("Ольги"));
        // A stored form equal to the old automatic one is still what the order prints.
        const AlterSource maria{QStringLiteral("Марія"), gFeminine, awName};
        QCOMPARE(FormsFromStoredText(QStringLiteral("N=Марія;G=Маріі"), maria).at(cGenitive), QStringLiteral("Маріі"));
        QCOMPARE(FormsFromStoredText(QStringLiteral("N=Марія;G=Маріі"), maria).at(cDative), QStringLiteral("Марії"));
    }

    void emptyText() {
        for (int kind = awLastName; kind <= awMonthName; ++kind)
            for (int c = cNominative; c <= cVocative; ++c)
                QCOMPARE(TPersonalName::Alter(QString(), gMasculine, TCase(c), TAlterWord(kind)), QString());
    }

    void gender_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("gender");
        QTest::newRow("Олена") << "Олена" << int(gFeminine);
        QTest::newRow("Оксана") << "Оксана" << int(gFeminine);
        QTest::newRow("Іван") << "Іван" << int(gMasculine);
        QTest::newRow("Сергій") << "Сергій" << int(gMasculine);
        QTest::newRow("відділення") << "відділення" << int(gNeuter);
        QTest::newRow("Петро") << "Петро" << int(gUnknown);
        QTest::newRow("Юрій (велика літера)") << "Юрій" << int(gUnknown);
        QTest::newRow("ФАП (список з великих)") << "ФАП" << int(gMasculine);
        QTest::newRow("порожнє") << "" << int(gUnknown);
    }
    void gender() {
        QFETCH(QString, word);
        QFETCH(int, gender);
        QCOMPARE(int(TPersonalName::GetGender(word)), gender);
    }

    void helpers() {
        using namespace declension;
        const std::vector<QString> two = {QStringLiteral("ий"), QStringLiteral("ів"), QStringLiteral("й")};
        // The first entry's length is cut, whichever entry matched.
        QCOMPARE(CutEnding(QStringLiteral("Сергій"), two), QStringLiteral("Серг"));
        QCOMPARE(CutEnding(QStringLiteral("Іван"), two), QStringLiteral("Іван"));
        // A word shorter than the entries is compared whole.
        QVERIFY(EndsWithListed(QStringLiteral("й"), {QStringLiteral("ій"), QStringLiteral("й")}));
        QVERIFY(!EndsWithListed(QStringLiteral("мир"), {QStringLiteral("ій"), QStringLiteral("й")}));
        QVERIFY(EndsWithListed(QStringLiteral("хірургічного"), kAdjective3));
        QVERIFY(!EndsWithListed(QStringLiteral("сестра"), {QString()}));
        QVERIFY(IsAdjective(QStringLiteral("медична")));
        QVERIFY(!IsAdjective(QStringLiteral("сестра")));
    }

    void listsHaveOneLengthEach() {
        using namespace declension;
        const std::vector<const std::vector<QString>*> lists = {
            &kMasculine1, &kMasculine2, &kFeminine2, &kNeuter2, &kMasculine3, &kFeminine3, &kNeuter3,
            &kMasculine4, &kFeminine4, &kNeuter4, &kAdjective1, &kAdjective2, &kAdjective3};
        const int lengths[] = {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 2, 3, 4};
        for (size_t i = 0; i < lists.size(); ++i)
            for (const QString& e : *lists[i])
                QCOMPARE(e.size(), lengths[i]);
        QCOMPARE(kNeuter3[6], QStringLiteral("в'я"));
        QCOMPARE(kMasculine4.back(), QStringLiteral("одій"));
    }
};

VC_TEST_GUILESS_MAIN(TstDeclension)
#include "tst_declension.moc"
