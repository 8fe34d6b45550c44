#include "scripts/demo/DemoNames.h"

#include <QHash>
#include <utility>

namespace vc::demo {

namespace {

struct SurnamePair {
    const char* male;
    const char* female;
};

// Surnames; the second form is the woman's.
const SurnamePair kSurnames[] = {
    {"Шевченко", "Шевченко"},
    {"Коваленко", "Коваленко"},
    {"Бондаренко", "Бондаренко"},
    {"Ткаченко", "Ткаченко"},
    {"Кравченко", "Кравченко"},
    {"Олійник", "Олійник"},
    {"Шевчук", "Шевчук"},
    {"Поліщук", "Поліщук"},
    {"Мельник", "Мельник"},
    {"Бойко", "Бойко"},
    {"Ковальчук", "Ковальчук"},
    {"Савченко", "Савченко"},
    {"Руденко", "Руденко"},
    {"Мороз", "Мороз"},
    {"Лисенко", "Лисенко"},
    {"Марченко", "Марченко"},
    {"Петренко", "Петренко"},
    {"Кравчук", "Кравчук"},
    {"Клименко", "Клименко"},
    {"Павленко", "Павленко"},
    {"Гончаренко", "Гончаренко"},
    {"Левченко", "Левченко"},
    {"Карпенко", "Карпенко"},
    {"Гриценко", "Гриценко"},
    {"Кузьменко", "Кузьменко"},
    {"Романюк", "Романюк"},
    {"Савчук", "Савчук"},
    {"Сидоренко", "Сидоренко"},
    {"Білик", "Білик"},
    {"Дяченко", "Дяченко"},
    {"Кириленко", "Кириленко"},
    {"Костенко", "Костенко"},
    {"Литвиненко", "Литвиненко"},
    {"Пилипенко", "Пилипенко"},
    {"Заїка", "Заїка"},
    {"Зінченко", "Зінченко"},
    {"Мазур", "Мазур"},
    {"Ярошенко", "Ярошенко"},
    {"Приходько", "Приходько"},
    {"Гнатюк", "Гнатюк"},
    {"Захарчук", "Захарчук"},
    {"Іваненко", "Іваненко"},
    {"Гордієнко", "Гордієнко"},
    {"Остапчук", "Остапчук"},
    {"Юрченко", "Юрченко"},
    {"Дем'яненко", "Дем'яненко"},
    {"Дерев'янко", "Дерев'янко"},
    {"П'ятничук", "П'ятничук"},
    {"Солов'їв", "Солов'їва"},
    {"Кам'янський", "Кам'янська"},
    {"В'язовський", "В'язовська"},
    {"Ґалаґан", "Ґалаґан"},
    {"Ґудзь", "Ґудзь"},
    {"Ґонта", "Ґонта"},
    {"Єременко", "Єременко"},
    {"Єфименко", "Єфименко"},
    {"Євтушенко", "Євтушенко"},
    {"Їжакевич", "Їжакевич"},
    {"Ковальський", "Ковальська"},
    {"Вишневський", "Вишневська"},
    {"Головатий", "Головата"},
    {"Кучерявий", "Кучерява"},
    {"Білий", "Біла"},
    {"Павлов", "Павлова"},
    {"Соколов", "Соколова"},
    {"Данилів", "Данилів"},
    {"Стельмах", "Стельмах"},
    {"Лук'яненко", "Лук'яненко"},
    {"Корнійчук", "Корнійчук"},
    {"Тимошенко", "Тимошенко"},
    {"Чорновол", "Чорновол"},
    {"Гуменюк", "Гуменюк"},
};

struct MaleName {
    const char* name;
    const char* sonOf;      // patronymic of a son
    const char* daughterOf; // patronymic of a daughter
};

const MaleName kMaleNames[] = {
    {"Олександр", "Олександрович", "Олександрівна"},
    {"Андрій", "Андрійович", "Андріївна"},
    {"Сергій", "Сергійович", "Сергіївна"},
    {"Володимир", "Володимирович", "Володимирівна"},
    {"Дмитро", "Дмитрович", "Дмитрівна"},
    {"Іван", "Іванович", "Іванівна"},
    {"Микола", "Миколайович", "Миколаївна"},
    {"Олег", "Олегович", "Олегівна"},
    {"Юрій", "Юрійович", "Юріївна"},
    {"Віктор", "Вікторович", "Вікторівна"},
    {"Василь", "Васильович", "Василівна"},
    {"Михайло", "Михайлович", "Михайлівна"},
    {"Петро", "Петрович", "Петрівна"},
    {"Ігор", "Ігорович", "Ігорівна"},
    {"Тарас", "Тарасович", "Тарасівна"},
    {"Богдан", "Богданович", "Богданівна"},
    {"Роман", "Романович", "Романівна"},
    {"Ярослав", "Ярославович", "Ярославівна"},
    {"Максим", "Максимович", "Максимівна"},
    {"Артем", "Артемович", "Артемівна"},
    {"Євген", "Євгенович", "Євгенівна"},
    {"В'ячеслав", "В'ячеславович", "В'ячеславівна"},
    {"Григорій", "Григорович", "Григорівна"},
    {"Степан", "Степанович", "Степанівна"},
    {"Павло", "Павлович", "Павлівна"},
    {"Анатолій", "Анатолійович", "Анатоліївна"},
    {"Валерій", "Валерійович", "Валеріївна"},
    {"Леонід", "Леонідович", "Леонідівна"},
    {"Федір", "Федорович", "Федорівна"},
    {"Ілля", "Ілліч", "Іллівна"},
    {"Денис", "Денисович", "Денисівна"},
    {"Назар", "Назарович", "Назарівна"},
    {"Остап", "Остапович", "Остапівна"},
    {"Святослав", "Святославович", "Святославівна"},
};

const char* const kFemaleNames[] = {
    "Олена",   "Ольга",     "Наталія", "Тетяна", "Ірина",    "Світлана", "Людмила",  "Оксана",   "Юлія",
    "Галина",  "Валентина", "Надія",   "Лариса", "Катерина", "Марія",    "Анна",     "Вікторія", "Інна",
    "Алла",    "Віра",      "Любов",   "Софія",  "Дар'я",    "Мар'яна",  "Христина", "Зоряна",   "Ярослава",
    "Євгенія", "Уляна",     "Ганна",   "Олеся",  "Ніна",     "Лілія",
};

// The first people of every demo: every letter a search must find is among them.
struct Showcase {
    Sex sex;
    const char* surname;
    const char* name;
    const char* patronymic;
};

const Showcase kShowcase[] = {
    {Sex::Female, "Солов'їва", "Мар'яна", "В'ячеславівна"},
    {Sex::Male, "Ґалаґан", "Ігор", "Євгенович"},
    {Sex::Female, "Єременко", "Дар'я", "Олександрівна"},
    {Sex::Male, "Їжакевич", "Олег", "Ярославович"},
    {Sex::Female, "Кам'янська", "Ольга", "Іллівна"},
    {Sex::Male, "Солов'їв", "Святослав", "Григорович"},
};

template <typename T, size_t N> constexpr int count(const T (&)[N]) {
    return int(N);
}

QString uName(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

QString sexText(Sex s) {
    return s == Sex::Male ? QStringLiteral("чоловіча") : QStringLiteral("жіноча");
}

QString PersonName::fio() const {
    QString out = surname;
    if (!name.isEmpty())
        out += u' ' + name.left(1) + u'.';
    if (!patronymic.isEmpty())
        out += patronymic.left(1) + u'.';
    return out;
}

QString PersonName::full() const {
    return surname + u' ' + name + u' ' + patronymic;
}

Sex NameMaker::sexFor(Sex wanted) const {
    return m_made < count(kShowcase) ? kShowcase[m_made].sex : wanted;
}

QString NameMaker::maleName() {
    return uName(kMaleNames[m_rnd.range(0, count(kMaleNames) - 1)].name);
}

QString NameMaker::femaleName() {
    return uName(kFemaleNames[m_rnd.range(0, count(kFemaleNames) - 1)]);
}

PersonName NameMaker::make(Sex sex) {
    PersonName p;
    if (m_made < count(kShowcase)) {
        const Showcase& s = kShowcase[m_made++];
        p.sex = s.sex;
        p.surname = uName(s.surname);
        p.name = uName(s.name);
        p.patronymic = uName(s.patronymic);
        return p;
    }
    ++m_made;
    return plain(sex);
}

PersonName NameMaker::plain(Sex sex) {
    PersonName p;
    p.sex = sex;
    const SurnamePair& sn = kSurnames[m_rnd.range(0, count(kSurnames) - 1)];
    p.surname = uName(sex == Sex::Male ? sn.male : sn.female);
    p.name = sex == Sex::Male ? maleName() : femaleName();
    const MaleName& father = kMaleNames[m_rnd.range(0, count(kMaleNames) - 1)];
    p.patronymic = uName(sex == Sex::Male ? father.sonOf : father.daughterOf);
    return p;
}

namespace {
// The lists by the forms looked up in them, made once.
struct NameForms {
    QHash<QString, std::pair<QString, QString>> surnames; // either form -> (man's, woman's)
    QHash<QString, std::pair<QString, QString>> sons;     // father's name -> (son's, daughter's) patronymic
    QHash<QString, QString> fathers;                      // either patronymic -> father's name
};
const NameForms& nameForms() {
    static const NameForms forms = [] {
        NameForms f;
        for (const SurnamePair& s : kSurnames) {
            const std::pair<QString, QString> both(uName(s.male), uName(s.female));
            f.surnames.insert(both.first, both);
            f.surnames.insert(both.second, both);
        }
        for (const MaleName& m : kMaleNames) {
            f.sons.insert(uName(m.name), {uName(m.sonOf), uName(m.daughterOf)});
            f.fathers.insert(uName(m.sonOf), uName(m.name));
            f.fathers.insert(uName(m.daughterOf), uName(m.name));
        }
        return f;
    }();
    return forms;
}
} // namespace

QString familySurname(const QString& surname, Sex sex) {
    const auto it = nameForms().surnames.constFind(surname);
    if (it == nameForms().surnames.constEnd())
        return surname;
    return sex == Sex::Male ? it->first : it->second;
}

QString patronymicOf(const QString& fatherName, Sex sex) {
    const auto it = nameForms().sons.constFind(fatherName);
    if (it == nameForms().sons.constEnd())
        return QString();
    return sex == Sex::Male ? it->first : it->second;
}

QString fatherOf(const QString& patronymic) {
    return nameForms().fathers.value(patronymic);
}

const std::vector<RegionPlaces>& knownRegions() {
    static const std::vector<RegionPlaces> regions = [] {
        struct Row {
            int id;
            const char *centre, *town, *townAdj, *district, *university, *postal;
        };
        const Row rows[] = {
            {1, "Вінниця", "Жмеринка", "Жмеринська", "Жмеринський район",
             "Вінницький національний медичний університет ім. М. І. Пирогова", "21"},
            {2, "Луцьк", "Ковель", "Ковельська", "Ковельський район",
             "Львівський національний медичний університет імені Данила Галицького", "43"},
            {4, "Дніпро", "Кам'янське", "Кам'янська", "Кам'янський район",
             "Дніпровський державний медичний університет", "49"},
            {5, "Краматорськ", "Слов'янськ", "Слов'янська", "Краматорський район",
             "Донецький національний медичний університет", "84"},
            {6, "Житомир", "Бердичів", "Бердичівська", "Бердичівський район",
             "Національний медичний університет імені О. О. Богомольця", "10"},
            {7, "Ужгород", "Мукачево", "Мукачівська", "Мукачівський район",
             "Ужгородський національний університет (медичний факультет)", "88"},
            {8, "Запоріжжя", "Мелітополь", "Мелітопольська", "Мелітопольський район",
             "Запорізький державний медико-фармацевтичний університет", "69"},
            {9, "Івано-Франківськ", "Коломия", "Коломийська", "Коломийський район",
             "Івано-Франківський національний медичний університет", "76"},
            {10, "Київ", "Бровари", "Броварська", "Броварський район",
             "Національний медичний університет імені О. О. Богомольця", "07"},
            {11, "Кропивницький", "Олександрія", "Олександрійська", "Олександрійський район",
             "Національний медичний університет імені О. О. Богомольця", "25"},
            {13, "Львів", "Дрогобич", "Дрогобицька", "Дрогобицький район",
             "Львівський національний медичний університет імені Данила Галицького", "79"},
            {14, "Миколаїв", "Первомайськ", "Первомайська", "Первомайський район",
             "Одеський національний медичний університет", "54"},
            {15, "Одеса", "Ізмаїл", "Ізмаїльська", "Ізмаїльський район",
             "Одеський національний медичний університет", "65"},
            {16, "Полтава", "Кременчук", "Кременчуцька", "Кременчуцький район",
             "Полтавський державний медичний університет", "36"},
            {17, "Рівне", "Дубно", "Дубенська", "Дубенський район",
             "Тернопільський національний медичний університет імені І. Я. Горбачевського", "33"},
            {18, "Суми", "Конотоп", "Конотопська", "Конотопський район",
             "Сумський державний університет (медичний інститут)", "40"},
            {19, "Тернопіль", "Чортків", "Чортківська", "Чортківський район",
             "Тернопільський національний медичний університет імені І. Я. Горбачевського", "46"},
            {20, "Харків", "Лозова", "Лозівська", "Лозівський район",
             "Харківський національний медичний університет", "61"},
            {21, "Херсон", "Берислав", "Бериславська", "Бериславський район",
             "Одеський національний медичний університет", "73"},
            {22, "Хмельницький", "Кам'янець-Подільський", "Кам'янець-Подільська",
             "Кам'янець-Подільський район", "Вінницький національний медичний університет ім. М. І. Пирогова",
             "29"},
            {23, "Черкаси", "Умань", "Уманська", "Уманський район",
             "Національний медичний університет імені О. О. Богомольця", "18"},
            {24, "Чернівці", "Хотин", "Хотинська", "Дністровський район",
             "Буковинський державний медичний університет", "58"},
            {25, "Чернігів", "Ніжин", "Ніжинська", "Ніжинський район",
             "Національний медичний університет імені О. О. Богомольця", "14"},
        };
        std::vector<RegionPlaces> out;
        for (const Row& r : rows)
            out.push_back(
                {r.id, uName(r.centre), uName(r.town), uName(r.townAdj), uName(r.district), uName(r.university), uName(r.postal)});
        return out;
    }();
    return regions;
}

const QStringList& villageNames() {
    static const QStringList names = {
        QStringLiteral("Вербівка"),   QStringLiteral("Калинівка"),  QStringLiteral("Слобідка"),
        QStringLiteral("Степанівка"), QStringLiteral("Новоселиця"), QStringLiteral("Підгірне"),
        QStringLiteral("Зарічне"),    QStringLiteral("Криниці"),    QStringLiteral("Мар'янівка"),
        QStringLiteral("Гайове"),     QStringLiteral("Ясенівка"),   QStringLiteral("Ґрунь"),
        QStringLiteral("Вільшанка"),  QStringLiteral("Дубове"),     QStringLiteral("Ївківці"),
        QStringLiteral("Соснівка"),
    };
    return names;
}

const QStringList& streetNames() {
    static const QStringList names = {
        QStringLiteral("Соборна"),
        QStringLiteral("Шевченка"),
        QStringLiteral("Грушевського"),
        QStringLiteral("Лесі Українки"),
        QStringLiteral("Івана Франка"),
        QStringLiteral("Січових Стрільців"),
        QStringLiteral("Героїв Майдану"),
        QStringLiteral("Незалежності"),
        QStringLiteral("Пирогова"),
        QStringLiteral("Київська"),
        QStringLiteral("Квітки-Основ'яненка"),
        QStringLiteral("Мазепи"),
        QStringLiteral("Зелена"),
        QStringLiteral("Садова"),
        QStringLiteral("Стуса"),
        QStringLiteral("Коцюбинського"),
        QStringLiteral("Об'їзна"),
        QStringLiteral("Європейська"),
        QStringLiteral("Довженка"),
        QStringLiteral("Залізнична"),
    };
    return names;
}

QString birthPlace(Random& rnd) {
    const auto& regions = knownRegions();
    const RegionPlaces& r = regions[size_t(rnd.range(0, int(regions.size()) - 1))];
    switch (rnd.range(0, 3)) {
    case 0:
    case 1:
        return QStringLiteral("м. ") + r.centre;
    case 2:
        return QStringLiteral("м. ") + r.town;
    default:
        return QStringLiteral("с. ") + villageNames()[rnd.range(0, int(villageNames().size()) - 1)] +
               QStringLiteral(", ") + r.district;
    }
}

QString adjectiveMasculine(const QString& feminine) {
    if (feminine.endsWith(u'а'))
        return feminine.chopped(1) + QStringLiteral("ий");
    return feminine;
}

QString adjectiveLocative(const QString& feminine) {
    if (feminine.endsWith(u'а'))
        return feminine.chopped(1) + QStringLiteral("ій");
    return feminine;
}

} // namespace vc::demo
