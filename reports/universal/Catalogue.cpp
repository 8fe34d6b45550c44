#include "reports/universal/Catalogue.h"

#include "core/rules/Formatting.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace vc::universal {

namespace {

struct Index {
    QHash<int, const CriterionRow*> byPlace;
    QHash<int, QList<const JoinRow*>> joins;
    Index()
    {
        for (int i = 0; i < data::kCriteriaCount; ++i)
            byPlace.insert(data::kCriteria[i].tab * 100 + data::kCriteria[i].field, &data::kCriteria[i]);
        for (int i = 0; i < data::kJoinsCount; ++i)
            joins[data::kJoins[i].tab * 100 + data::kJoins[i].field].append(&data::kJoins[i]);
    }
};

const Index& index()
{
    static const Index i;
    return i;
}

struct TabCaption {
    int tab;
    const char* shortCaption; // nullptr: the tab keeps its caption
    const char* longCaption;
    const char* title;
    const char* table;
};

const TabCaption kTabs[] = {
    {1, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "РЕЗУЛЬТАТИ"), QT_TRANSLATE_NOOP("TUnivers_Sel", "РЕЗУЛЬТАТИ"), ""},
    {2, QT_TRANSLATE_NOOP("TUnivers_Sel", "Мед.закл."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Мед. заклад"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Медичний заклад"), ""},
    {3, QT_TRANSLATE_NOOP("TUnivers_Sel", "Шт.розкл."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Штат. розпис"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Штатний розпис"), ""},
    {4, QT_TRANSLATE_NOOP("TUnivers_Sel", "Пасп.дані"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Паспортні дані"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Паспортні дані"), ""},
    {5, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Склад сім'ї"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Склад сім'ї"),
     "REG_RODYNA"},
    {6, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Освіта"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Освіта"), "REG_KADR_OBRAZ"},
    {7, QT_TRANSLATE_NOOP("TUnivers_Sel", "Наук.ст."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Науковий ст."),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Науковий ступінь"), "REG_KADR_VCHEN3"},
    {8, QT_TRANSLATE_NOOP("TUnivers_Sel", "Кваліфік."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Кваліфікація"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Кваліфікація"), "REG_KADR_KVAL"},
    {9, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Атестація"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Атестація"),
     "REG_KADR_ATTEST"},
    {10, QT_TRANSLATE_NOOP("TUnivers_Sel", "Держсл."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Держслужба"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Держслужба"), "REG_KADR_DERG"},
    {11, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Посади"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Посади"),
     "REG_KADR_RABOTA"},
    {12, QT_TRANSLATE_NOOP("TUnivers_Sel", "Гол.спец."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Головн. спец."),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Головний спеціаліст"), "REG_KADR_GOL"},
    {13, QT_TRANSLATE_NOOP("TUnivers_Sel", "Відсутність"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Відсутність"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Відсутність"), "REG_KADR_NEPRAC"},
    {14, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Відпустки"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Відпустки"),
     "REG_KADR_VIDP"},
    {15, QT_TRANSLATE_NOOP("TUnivers_Sel", "Війс.обл."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Військ. облік"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Військовий облік"), "REG_KADR_VIYSK"},
    {16, QT_TRANSLATE_NOOP("TUnivers_Sel", "Кат.,пенсії"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Катег., пенсії"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Категорії, пенсії"), "REG_KADR_KATEG"},
    {17, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Нагороди"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Нагороди, відзнаки"),
     "REG_KADR_NAGOROD"},
    {18, QT_TRANSLATE_NOOP("TUnivers_Sel", "Виб.орг."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Вибірні органи"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Виборні органи"), "REG_KADR_VIBIR"},
    {19, QT_TRANSLATE_NOOP("TUnivers_Sel", "Труд.кн."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Труд. книжка"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Трудова книжка"), "REG_KADR_TRUD"},
    {20, QT_TRANSLATE_NOOP("TUnivers_Sel", "Зміна пріз."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Зміна прізвищ."),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Зміна прізвища"), "REG_KADR_PRIZV"},
    {21, QT_TRANSLATE_NOOP("TUnivers_Sel", "Іноз.мови"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Іноземні мови"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Іноземні мови"), "REG_KADR_MOVA"},
    {22, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Ліцензія"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Ліцензія"),
     "REG_KADR_LICENS"},
    {23, QT_TRANSLATE_NOOP("TUnivers_Sel", "Акр.серт."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Акред.сертиф."),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Акредитаційний сертифікат"), "REG_USTAN_SERT3"},
    {24, QT_TRANSLATE_NOOP("TUnivers_Sel", "Дод.відом."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Додатк. відом."),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Додаткові відомості"), ""},
    {25, QT_TRANSLATE_NOOP("TUnivers_Sel", "Опл.праці"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Оплата праці"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Оплата праці"), "REG_KADR_OPL"},
    {26, QT_TRANSLATE_NOOP("TUnivers_Sel", "Вчене зв."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Вчене звання"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Вчене звання"), "REG_KADR_VCHEN4"},
    {27, QT_TRANSLATE_NOOP("TUnivers_Sel", "Академ.н."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Академія наук"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Участь в академіях наук, наукових організаціях"), "REG_KADR_VCHEN5"},
    {28, nullptr, QT_TRANSLATE_NOOP("TUnivers_Sel", "Підрозділ"), QT_TRANSLATE_NOOP("TUnivers_Sel", "Підрозділ"), ""},
    {29, QT_TRANSLATE_NOOP("TUnivers_Sel", "Ліц.закл."), QT_TRANSLATE_NOOP("TUnivers_Sel", "Ліцен.закладу"),
     QT_TRANSLATE_NOOP("TUnivers_Sel", "Ліцензії закладу"), "REG_USTAN_LICENSE3"},
};

const TabCaption* tabCaption(int tab)
{
    for (const TabCaption& t : kTabs)
        if (t.tab == tab)
            return &t;
    return nullptr;
}

QString tr(const char* s)
{
    return s ? QCoreApplication::translate("TUnivers_Sel", s) : QString();
}

} // namespace

const CriterionRow* FindCriterion(int tab, int field)
{
    return index().byPlace.value(tab * 100 + field, nullptr);
}

QList<const CriterionRow*> CriteriaOf(int tab)
{
    QList<const CriterionRow*> r;
    for (int f = 0; f < kFields; ++f)
        if (const CriterionRow* c = FindCriterion(tab, f))
            r.append(c);
    return r;
}

QList<const JoinRow*> JoinsOf(int tab, int field)
{
    return index().joins.value(tab * 100 + field);
}

QString ColumnExpression(const CriterionRow& c)
{
    QString e = c.translated ? QCoreApplication::translate("UniversalColumns", c.expr) : QString::fromUtf8(c.expr);
    // "{district ALIAS.COLUMN}": the district's name as an address writes it, the sign added
    // only when the name does not say "район" itself
    static const QRegularExpression district(QStringLiteral("\\{district ([A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*)\\}"));
    for (QRegularExpressionMatch m = district.match(e); m.hasMatch(); m = district.match(e, m.capturedStart()))
        e.replace(m.capturedStart(), m.capturedLength(), DistrictWithSignSql(m.captured(1), QStringLiteral(" р-н")));
    return e;
}

QString ConditionExpression(const CriterionRow& c)
{
    if (*c.condOn)
        return QString::fromUtf8(c.condOn);
    QString e = ColumnExpression(c).trimmed();
    // an expression that names its own column ("case ... end NAME", "(...) NAME", "x.NAZVA NAME")
    static const QRegularExpression named(QStringLiteral("^(.*[)\\w'])\\s+([A-Za-z_][A-Za-z0-9_]*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = named.match(e);
    if (m.hasMatch()) {
        const QString head = m.captured(1).trimmed();
        // "a || b" ends with an operand, not with a name
        static const QRegularExpression op(QStringLiteral("(\\|\\||[-+*/=<>,(]|\\b(and|or|not|then|else|when)|\\bcase\\s+\\S+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
        if (!op.match(head).hasMatch() && !head.endsWith(QLatin1Char('.')))
            return head;
    }
    return e;
}

QStringList FixedItems(const CriterionRow& c)
{
    if (!*c.items)
        return {};
    return QString::fromUtf8(c.items).split(QLatin1Char('|'));
}

QString TabTable(int tab)
{
    const TabCaption* t = tabCaption(tab);
    return t ? QString::fromLatin1(t->table) : QString();
}

QString TabShortCaption(int tab)
{
    const TabCaption* t = tabCaption(tab);
    return t && t->shortCaption ? tr(t->shortCaption) : TabLongCaption(tab);
}

QString TabLongCaption(int tab)
{
    const TabCaption* t = tabCaption(tab);
    return t ? tr(t->longCaption) : QString();
}

QString TabTitle(int tab)
{
    const TabCaption* t = tabCaption(tab);
    return t ? tr(t->title) : QString();
}

QList<int> TabOrder()
{
    return {1, 2, 23, 29, 28, 3, 4, 5, 6, 8, 9, 16, 24, 11, 25, 14, 13, 12, 10, 19, 22, 15, 17, 7, 26, 27, 18, 21, 20};
}

} // namespace vc::universal
