#include "shell/declension/PersonalName.h"

#include "shell/declension/EndingLists.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vc {
namespace declension {
namespace {

// Endings of the six oblique cases: genitive, dative, accusative, instrumental, locative, vocative.
using Endings = std::array<const char16_t*, 6>;

enum class StemKindValue { Hard, Soft, Mixed };

bool IsConsonant(QChar c) {
    static const QString letters = u"ґбвгджзйклмнпрстфхцчшщь"_s;
    return !c.isNull() && letters.contains(c);
}
bool IsSibilant(QChar c) {
    static const QString letters = u"жчшщ"_s;
    return !c.isNull() && letters.contains(c);
}
bool IsSoftenable(QChar c) {
    static const QString letters = u"дзйлнстць"_s;
    return !c.isNull() && letters.contains(c);
}
QChar Last(const QString& w) { return w.isEmpty() ? QChar() : w.back(); }
QChar BeforeLast(const QString& w) { return w.size() < 2 ? QChar() : w.at(w.size() - 2); }
bool IsMF(TGender g) { return g == gMasculine || g == gFeminine; }

std::vector<QString> L(std::initializer_list<const char16_t*> items) {
    std::vector<QString> v;
    v.reserve(items.size());
    for (const char16_t* s : items)
        v.push_back(QString::fromUtf16(s));
    return v;
}

bool IsVowelOrApostrophe(QChar c) {
    static const QString letters = u"аеєиіїоуюя'\u2019\u02BC"_s;
    return !c.isNull() && letters.contains(c);
}

// Joins a stem and an ending the way Ukrainian spelling writes them: after a vowel or an apostrophe
// the soft endings begin with ї and є (Марії, Марією, Андрієм, Солов'ї), not і and е.
QString Join(const QString& stem, const QString& ending) {
    if (!ending.isEmpty() && IsVowelOrApostrophe(Last(stem))) {
        if (ending.front() == u'і')
            return stem + u'ї' + ending.mid(1);
        if (ending.front() == u'е')
            return stem + u'є' + ending.mid(1);
    }
    return stem + ending;
}

QString Apply(const QString& stem, const Endings& endings, TCase acase) {
    return Join(stem, QString::fromUtf16(endings[int(acase) - 1]));
}

// Before -і of the dative and locative г, к, х of a hard stem in -а turn into з, ц, с
// (Ольга → Ользі, Палажка → Палажці, Солоха → Солосі).
QString AlternateBeforeI(const QString& stem) {
    if (stem.isEmpty())
        return stem;
    static const QString from = u"гкх"_s;
    static const QString to = u"зцс"_s;
    const qsizetype at = from.indexOf(stem.back());
    if (at < 0)
        return stem;
    QString result = stem;
    result.back() = to.at(at);
    return result;
}

int DeclensionGroup(const QString& w, TGender g) {
    if (w.isEmpty())
        return 0;
    const QChar c = Last(w);
    if (IsMF(g) && (c == u'а' || c == u'я'))
        return 1;
    if (g == gMasculine && (IsConsonant(c) || c == u'о'))
        return 2;
    if (g == gNeuter && (c == u'е' || c == u'о' || c == u'я'))
        return 2;
    if (IsMF(g) && EndsWithAny(w, L({u"щ", u"ще"})))
        return 2;
    if (g == gFeminine && IsConsonant(c))
        return 3;
    return g == gNeuter ? 4 : 0;
}

// Nouns in -ар, -ир whose stem is hard although most such names of persons are soft (лікар →
// лікаря, but санітар → санітара, касир → касира).
bool IsHardArNoun(const QString& w) {
    static const QStringList nouns = {u"санітар"_s, u"комісар"_s,  u"гусар"_s,  u"базар"_s,    u"самовар"_s,
                                      u"гектар"_s,  u"нектар"_s,   u"радар"_s,  u"тротуар"_s,  u"семінар"_s,
                                      u"кошмар"_s,  u"касир"_s,    u"командир"_s, u"бригадир"_s, u"пасажир"_s};
    return nouns.contains(w.toLower());
}

StemKindValue StemKind(const QString& w, TGender g, int group) {
    const QChar c = Last(w);
    const QChar p = BeforeLast(w);
    if (group == 1)
        return c == u'я' ? StemKindValue::Soft : StemKindValue::Hard;
    if (group != 2)
        return StemKindValue::Hard;
    const bool masc = g == gMasculine;
    if (masc && IsHardArNoun(w))
        return StemKindValue::Hard;
    if (masc && EndsWithAny(w, L({u"ар", u"ир"})))
        return StemKindValue::Soft;
    if (masc && (c == u'о' || (IsConsonant(c) && !IsSibilant(c) && c != u'й' && c != u'ь')))
        return StemKindValue::Hard;
    if (EndsWithAny(w, L({u"ер", u"ір", u"ор", u"ур", u"юр", u"ар", u"яр", u"ир"})))
        return StemKindValue::Hard;
    if (c == u'р')
        return StemKindValue::Hard;
    if (g == gNeuter && c == u'о')
        return StemKindValue::Hard;
    if (masc && IsSoftenable(c))
        return StemKindValue::Soft;
    if (g == gNeuter && (c == u'е' || c == u'я') && !EndsWithAny(w, L({u"ене", u"яте", u"еня", u"ятя"}))
        && !IsSibilant(p))
        return StemKindValue::Soft;
    if (masc && IsSibilant(c))
        return StemKindValue::Mixed;
    if (g == gNeuter && c == u'е' && IsSibilant(p))
        return StemKindValue::Mixed;
    return StemKindValue::Hard;
}

const Endings kGroup1Hard = {u"и", u"і", u"у", u"ою", u"і", u"о"};
const Endings kGroup1Soft = {u"і", u"і", u"ю", u"ею", u"і", u"е"};
const Endings kGroup2Soft = {u"я", u"ю", u"я", u"ем", u"і", u"ю"};
const Endings kGroup2Mixed = {u"а", u"еві", u"а", u"ем", u"і", u"у"};
const Endings kGroup2Hard = {u"а", u"у", u"а", u"ом", u"ові", u"у"};

const Endings& Group1(StemKindValue kind) { return kind == StemKindValue::Soft ? kGroup1Soft : kGroup1Hard; }

// Words in -а/-я: the hard stems alternate their last consonant before -і.
QString ApplyGroup1(const QString& stem, StemKindValue kind, TCase acase) {
    if (kind == StemKindValue::Hard && (acase == cDative || acase == cLocative))
        return Apply(AlternateBeforeI(stem), kGroup1Hard, acase);
    return Apply(stem, Group1(kind), acase);
}
const Endings& Group2(StemKindValue kind) {
    switch (kind) {
    case StemKindValue::Soft: return kGroup2Soft;
    case StemKindValue::Mixed: return kGroup2Mixed;
    default: return kGroup2Hard;
    }
}

// Men's surnames whose vowel drops out of the oblique cases: -ець (Кравець → Кравця, after a vowel
// Заєць → Зайця, after л Стрілець → Стрільця), -вель (Журавель → Журавля), -овей/-обей (Соловей →
// Солов'я). A one-syllable word keeps its vowel unless listed (Швець → Шевця). Gives the oblique
// stem, declined with the soft endings; empty when the word fits none of these.
QString FleetingVowelStem(const QString& w) {
    static const QHash<QString, QString> listed = {{u"Швець"_s, u"Шевц"_s}, {u"Жнець"_s, u"Женц"_s}};
    if (const auto it = listed.constFind(w); it != listed.constEnd())
        return it.value();
    auto hasVowel = [](QStringView part) {
        for (QChar ch : part)
            if (QStringView(u"аеєиіїоуюяАЕЄИІЇОУЮЯ").contains(ch))
                return true;
        return false;
    };
    const qsizetype n = w.size();
    if (w.endsWith(u"єць") && n > 3)
        return w.left(n - 3) + u"йц"_s;
    if (w.endsWith(u"ець") && hasVowel(QStringView(w).left(n - 3)))
        return w.left(n - 3) + (w.at(n - 4) == u'л' ? u"ьц"_s : u"ц"_s);
    if (w.endsWith(u"вель") && hasVowel(QStringView(w).left(n - 4)))
        return w.left(n - 4) + u"вл"_s;
    if ((w.endsWith(u"овей") || w.endsWith(u"обей")) && n > 4)
        return w.left(n - 2) + u"'"_s;
    return {};
}

// Men's surnames made of a common noun whose і turns into о in the oblique cases (Рябовіл →
// Рябовола, Кріт → Крота, Білокінь → Білоконя, Кривоніс → Кривоноса). Gives the oblique stem and
// whether it is soft; an empty stem when the word ends in none of these nouns.
struct AlternatingStem {
    QString stem;
    bool soft = false;
};
AlternatingStem AlternatingNounStem(const QString& w) {
    struct Noun {
        const char16_t* nominative;
        const char16_t* stem;
        bool soft;
    };
    static const Noun nouns[] = {
        {u"віл", u"вол", false}, {u"кріт", u"крот", false}, {u"кінь", u"кон", true}, {u"кіт", u"кот", false},
        {u"сокіл", u"сокол", false}, {u"ніс", u"нос", false}, {u"ріг", u"рог", false},
    };
    const QString lower = w.toLower();
    for (const Noun& n : nouns) {
        const QString nom = QString::fromUtf16(n.nominative);
        if (!lower.endsWith(nom))
            continue;
        QString stem = QString::fromUtf16(n.stem);
        const qsizetype at = w.size() - nom.size();
        // A capital at the start of the surname stays a capital (Кріт → Крот-).
        if (at == 0 && !w.isEmpty() && w.at(0).isUpper())
            stem[0] = stem.at(0).toUpper();
        return {w.left(at) + stem, n.soft};
    }
    return {};
}

// Surnames in -ій that are adjectives (Крайній, Задорожній, Горішній): the soft adjective endings
// -ній, -жній, -шній, -їй. Every other -ій surname is a noun (Бабій, Гордій, Корній).
bool IsAdjectivalIySurname(const QString& w) {
    static const QStringList nounsInNiy = {u"Корній"_s, u"Антоній"_s, u"Андроній"_s};
    if (nounsInNiy.contains(w))
        return false;
    return w.endsWith(u"ній") || w.endsWith(u"їй");
}

// A word in an oblique case of an adjective (Подільського, Київському, Львівської, службових):
// no noun rule may change its ending.
bool IsObliqueAdjectiveForm(const QString& w) {
    return w.size() > 4 && (w.endsWith(u"ого") || w.endsWith(u"ому") || w.endsWith(u"ої") || w.endsWith(u"их"));
}

// The stem of a hard adjective in -а or -е (головна, медична, операційна, Приймальне, Міська,
// жіноча, Дитяче, старша, молодша): a consonant before н, the suffixes -ськ-, -цьк-, -зьк-, the
// -оч-, -яч-, -уч- of participles and the comparative -ш-, -щ-, -жч-. Nouns of this shape are rare
// in post and subdivision names; a noun after a vowel and н (Олена, сторона) is not taken.
bool HasAdjectiveStem(const QString& stem) {
    if (stem.size() < 3)
        return false;
    const QChar last = stem.back();
    const QChar before = stem.at(stem.size() - 2);
    if (last == u'н')
        return IsConsonant(before);
    return EndsWithAny(stem, {u"ськ"_s, u"цьк"_s, u"зьк"_s, u"оч"_s, u"яч"_s, u"уч"_s, u"рш"_s, u"дш"_s, u"ьш"_s,
                              u"ищ"_s, u"жч"_s});
}

// A word of a post or subdivision name that is an adjective in the nominative: the adjective lists,
// every word in -ий, and the hard feminine and neuter forms in -а, -е.
bool IsNominativeAdjective(const QString& w) {
    if (IsAdjective(w))
        return true;
    if (w.size() > 3 && w.endsWith(u"ий"))
        return true;
    if (w.endsWith(u'а') || w.endsWith(u'е'))
        return HasAdjectiveStem(w.left(w.size() - 1));
    return false;
}

// Masculine nouns that name a place or a body rather than a person: their genitive and dative end
// in -у and their accusative is the nominative (відділ кадрів → відділу кадрів, в відділ кадрів).
bool IsInanimateMasculine(const QString& w) {
    static const QStringList nouns = {
        u"відділ"_s,  u"пункт"_s,   u"кабінет"_s,    u"центр"_s,    u"сектор"_s,   u"штаб"_s,      u"склад"_s,
        u"цех"_s,     u"блок"_s,    u"корпус"_s,     u"підрозділ"_s, u"апарат"_s,  u"архів"_s,     u"комплекс"_s,
        u"заклад"_s,  u"пост"_s,    u"стаціонар"_s,  u"диспансер"_s, u"морг"_s,    u"департамент"_s, u"інститут"_s,
        u"хоспіс"_s,
    };
    const QString lower = w.toLower();
    for (const QString& n : nouns)
        if (lower.endsWith(n))
            return true;
    return false;
}

// Masculine nouns naming a place whose і turns into о in the oblique cases (Приймальний покій →
// Приймального покою): the oblique stem, empty for any other word. The capital of the first
// letter is kept.
QString AlternatingPlaceStem(const QString& w) {
    static const std::pair<const char16_t*, const char16_t*> nouns[] = {{u"покій", u"поко"}};
    const QString lower = w.toLower();
    for (const auto& [nominative, oblique] : nouns) {
        const QString nom = QString::fromUtf16(nominative);
        if (lower != nom)
            continue;
        QString stem = QString::fromUtf16(oblique);
        if (w.at(0).isUpper())
            stem[0] = stem.at(0).toUpper();
        return stem;
    }
    return {};
}

// The gender of a word of a phrase: the ending lists, else the ending itself (-а, -я feminine, -о,
// -е neuter, a consonant masculine: Адміністрація, консультація, сторож).
TGender PhraseWordGender(const QString& w) {
    const TGender g = TPersonalName::GetGender(w);
    if (g != gUnknown || w.isEmpty())
        return g;
    const QChar c = w.back();
    if (c == u'а' || c == u'я')
        return gFeminine;
    if (c == u'о' || c == u'е')
        return gNeuter;
    if (IsConsonant(c))
        return gMasculine;
    return gUnknown;
}

// The instrumental of a word of the third declension: a soft or sibilant consonant after a vowel
// is doubled before -ю (Ізабель → Ізабеллю, сіль → сіллю, ніч → ніччю); after a labial or р the
// ending takes an apostrophe (Любов → Любов'ю); otherwise -ю follows (радість → радістю).
QString ThirdDeclensionAblative(const QString& w) {
    QString base = w.endsWith(u'ь') ? w.left(w.size() - 1) : w;
    if (base.isEmpty())
        return w;
    const QChar last = base.back();
    if (base == w && QStringView(u"бпвмфр").contains(last))
        return w + u"'ю"_s;
    const QChar before = base.size() >= 2 ? base.at(base.size() - 2) : QChar();
    if (QStringView(u"дтзсцлнжчш").contains(last) && IsVowelOrApostrophe(before))
        return base + last + u"ю"_s;
    return base + u"ю"_s;
}

// Men's first names whose stem changes in the oblique cases (і → о: Федір → Федора, Яків → Якова) or
// whose stem is soft though the general rule calls it hard (Ігор → Ігоря).
struct NameStem {
    QString stem;
    StemKindValue kind;
};
const QHash<QString, NameStem>& AlternatingFirstNames() {
    static const QHash<QString, NameStem> names = {
        {u"Федір"_s, {u"Федор"_s, StemKindValue::Hard}},     {u"Сидір"_s, {u"Сидор"_s, StemKindValue::Hard}},
        {u"Нестір"_s, {u"Нестор"_s, StemKindValue::Hard}},   {u"Никифір"_s, {u"Никифор"_s, StemKindValue::Hard}},
        {u"Антін"_s, {u"Антон"_s, StemKindValue::Hard}},     {u"Тихін"_s, {u"Тихон"_s, StemKindValue::Hard}},
        {u"Харитін"_s, {u"Харитон"_s, StemKindValue::Hard}}, {u"Прокіп"_s, {u"Прокоп"_s, StemKindValue::Hard}},
        {u"Яків"_s, {u"Яков"_s, StemKindValue::Hard}},       {u"Тиміш"_s, {u"Тимош"_s, StemKindValue::Mixed}},
        {u"Ігор"_s, {u"Ігор"_s, StemKindValue::Soft}},
    };
    return names;
}

// The oblique forms of a feminine soft adjective in -я (Синя, Крайня, Горішня, середня): the soft
// sign stays before -ої and -ою (Синьої, Синьою) and drops before -ій and -ю (Синій, Синю).
QString SoftFeminineAdjective(const QString& w, TCase acase) {
    const QString stem = w.left(w.size() - 1);
    const bool consonant = IsConsonant(Last(stem)) && Last(stem) != u'й';
    const QString soft = consonant ? stem + u'ь' : stem;
    switch (acase) {
    case cGenitive: return soft + u"ої"_s;
    case cDative:
    case cLocative: return Join(stem, u"ій"_s);
    case cAccusative: return stem + u"ю"_s;
    case cAblative: return soft + u"ою"_s;
    default: return w;
    }
}

enum class FeminineSurnameKind { Noun, HardAdjective, SoftAdjective };

// Women's surnames that are nouns although their ending is one an adjective also has: the
// common nouns and names that surnames are made of (Сова, Голова, Лопата, Кропива, Вишня).
bool IsListedFeminineNoun(const QString& lower) {
    static const QStringList nouns = {
        u"сова"_s,    u"голова"_s,   u"корова"_s,   u"підкова"_s,  u"діброва"_s,  u"основа"_s,   u"обнова"_s,
        u"полова"_s,  u"вдова"_s,    u"удова"_s,    u"мова"_s,     u"брова"_s,    u"стіна"_s,    u"зміна"_s,
        u"ціна"_s,    u"піна"_s,     u"тіна"_s,     u"лопата"_s,   u"палата"_s,   u"плата"_s,    u"зарплата"_s,
        u"оплата"_s,  u"доплата"_s,  u"граната"_s,  u"соната"_s,   u"кімната"_s,  u"цитата"_s,   u"регата"_s,
        u"кропива"_s, u"халява"_s,   u"сирена"_s,   u"мурена"_s,   u"антена"_s,   u"вишня"_s,    u"черешня"_s,
        u"кухня"_s,   u"сотня"_s,    u"бійня"_s,    u"стайня"_s,   u"лазня"_s,    u"сосна"_s,    u"весна"_s,
        u"війна"_s,   u"копна"_s,
    };
    return nouns.contains(lower);
}

// A woman's surname that is an adjective, told by its stem (the surname without -а or -я): the
// possessive suffixes -ов-, -ев-, -єв-, -ів-, -їв-, -ін-, -їн- (Петрова, Бородіна), the relative
// -ськ-, -цьк-, -зьк- (Ковальська, Білецька), -н- after a consonant (Чорна, Заболотна), the
// qualitative -ат-, -аст-, -яст-, -ист-, -ен-, -ив-, -яв-, -ян-, -яч-, -юч-, -уч- on a stem long
// enough not to be a noun's root (Головата, Зелена, Кучерява, Дерев'яна), the -ав- of a few
// adjectives (Ласкава, Кривава), and the short adjectives surnames are made of (Біла, Крива, Лиса,
// Гола, Довга, Руда, Сива). Soft: -ня after a consonant or и, і, ї (Синя, Крайня, Горішня). A
// noun of these shapes is listed (Сова, Лопата, Вишня); any other word is a noun (Сковорода, Калина,
// Ґонта, Заїка, Береза, Кава).
FeminineSurnameKind FeminineSurnameKindOf(const QString& w) {
    if (w.size() < 4)
        return FeminineSurnameKind::Noun;
    // the rules read lower-case letters: a capital first letter is read as small, a word in
    // capitals (an abbreviation) matches nothing
    const QString lower = w.front().toLower() + w.mid(1);
    if (IsListedFeminineNoun(lower))
        return FeminineSurnameKind::Noun;
    const QString stem = lower.left(lower.size() - 1);
    if (lower.endsWith(u'я')) {
        if (!stem.endsWith(u'н') || stem.size() < 3)
            return FeminineSurnameKind::Noun;
        // the letter before н: a vowel other than и, і, ї, or с, л, р, begins a noun (Ганя, Яблуня,
        // Пісня, Спальня, Пекарня)
        static const QString nounBefore = u"аеєоуюясмлрьпбфгкґ'"_s;
        return nounBefore.contains(stem.at(stem.size() - 2)) ? FeminineSurnameKind::Noun
                                                              : FeminineSurnameKind::SoftAdjective;
    }
    if (!lower.endsWith(u'а'))
        return FeminineSurnameKind::Noun;
    static const QStringList roots = {
        u"біл"_s,  u"крив"_s, u"лис"_s,   u"гол"_s,  u"довг"_s,  u"руд"_s,   u"сив"_s,  u"чорн"_s,  u"мал"_s,
        u"велик"_s, u"глух"_s, u"сліп"_s, u"сух"_s,  u"сір"_s,   u"тих"_s,   u"лих"_s,  u"дик"_s,   u"жовт"_s,
        u"рус"_s,  u"кругл"_s, u"весел"_s, u"горд"_s, u"добр"_s, u"молод"_s, u"стар"_s, u"нов"_s,   u"ряб"_s,
        u"куц"_s,  u"мудр"_s, u"товст"_s, u"тонк"_s, u"прям"_s,  u"бур"_s,  u"лют"_s,   u"смирн"_s,
    };
    if (roots.contains(stem))
        return FeminineSurnameKind::HardAdjective;
    const auto ends = [&stem](std::initializer_list<const char16_t*> suffixes, qsizetype minStem) {
        if (stem.size() < minStem)
            return false;
        for (const char16_t* s : suffixes)
            if (stem.endsWith(QStringView(s)))
                return true;
        return false;
    };
    if (ends({u"ськ", u"цьк", u"зьк"}, 4) || ends({u"ов", u"ев", u"єв", u"ів", u"їв", u"ін", u"їн"}, 3) ||
        ends({u"ат"}, 5) || ends({u"аст", u"яст", u"ист"}, 5) || ends({u"ен"}, 5) || ends({u"ив"}, 5) ||
        ends({u"яв"}, 5) || ends({u"ян"}, 6) || ends({u"яч", u"юч", u"уч"}, 5))
        return FeminineSurnameKind::HardAdjective;
    static const QStringList avAdjectives = {u"ласкав"_s, u"лукав"_s, u"кривав"_s, u"моложав"_s,
                                             u"цікав"_s,  u"яскрав"_s, u"величав"_s, u"жвав"_s};
    if (avAdjectives.contains(stem))
        return FeminineSurnameKind::HardAdjective;
    // a consonant before -на, other than the с and н of nouns (Сосна, Весна, Ганна)
    if (stem.size() >= 4 && stem.endsWith(u'н')) {
        const QChar before = stem.at(stem.size() - 2);
        if (IsConsonant(before) && before != u'с' && before != u'н')
            return FeminineSurnameKind::HardAdjective;
    }
    return FeminineSurnameKind::Noun;
}

// Adjectival and possessive surnames (Ковальський, Ковальська, Петров, Кузьмін).
QString AlterAdjectivalSurname(const QString& w, TGender g, TCase acase) {
    if (EndsWithAny(w, L({u"ий", u"а"}))) {
        if (acase == cVocative)
            return w;
        // The accusative of a man's surname is the genitive form (Ковальського), as for any
        // animate masculine noun.
        if (g == gMasculine)
            return Apply(CutEnding(w, L({u"ий"})), {u"ого", u"ому", u"ого", u"им", u"ому", u""}, acase);
        if (g == gFeminine)
            return Apply(CutEnding(w, L({u"а"})), {u"ої", u"ій", u"у", u"ою", u"ій", u""}, acase);
        return w;
    }
    if (EndsWithAny(w, L({u"ій", u"я"}))) {
        if (acase == cVocative)
            return w;
        // The soft adjectives in -ній keep the soft sign (Крайній → Крайнього).
        if (g == gMasculine && w.endsWith(u"ній"))
            return Apply(CutEnding(w, L({u"ій"})), {u"ього", u"ьому", u"ього", u"ім", u"ьому", u""}, acase);
        if (g == gMasculine)
            return Apply(CutEnding(w, L({u"ій"})), {u"ого", u"ому", u"ого", u"ім", u"ому", u""}, acase);
        if (g == gFeminine)
            return SoftFeminineAdjective(w, acase);
        return w;
    }
    if (EndsWithAny(w, L({u"ов", u"ев", u"єв", u"ів", u"їв"}))) {
        if (g == gFeminine && acase == cDative)
            return w;
        return Apply(w, {u"а", u"у", u"а", u"им", u"і", u"е"}, acase);
    }
    if (EndsWithAny(w, L({u"ин", u"ін", u"їн"})))
        return Apply(w, {u"а", u"ові", u"а", u"им", u"і", u"е"}, acase);
    return w;
}

} // namespace

bool EndsWithAny(const QString& w, const std::vector<QString>& endings) {
    for (const QString& e : endings)
        if (w.endsWith(e))
            return true;
    return false;
}

QString CutEnding(const QString& w, const std::vector<QString>& endings) {
    if (endings.empty() || !EndsWithAny(w, endings))
        return w;
    return w.left(w.size() - endings.front().size());
}

bool EndsWithListed(const QString& w, const std::vector<QString>& list) {
    if (list.empty() || list.front().isEmpty())
        return false;
    const QString tail = w.right(list.front().size());
    for (const QString& e : list)
        if (tail == e)
            return true;
    return false;
}

QString AlterLastName(const QString& text, TGender gender, TCase acase) {
    if (text.isEmpty() || acase == cNominative)
        return text;
    const qsizetype space = text.indexOf(u' ');
    const QString w = space < 0 ? text : text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space);
    if (w.isEmpty())
        return text;
    // A double surname declines in both parts (Сидоренко-Гнатюк → Сидоренка-Гнатюка).
    if (const qsizetype dash = w.indexOf(u'-'); dash > 0 && dash + 1 < w.size()) {
        QStringList parts = w.split(u'-');
        for (QString& part : parts)
            part = AlterLastName(part, gender, acase);
        return parts.join(u'-') + rest;
    }
    const QChar c = Last(w);
    // A woman's surname that ends in a consonant stays as it is (Бабій, Коваль, Кравчук).
    if (gender == gFeminine && (IsConsonant(c) || c == u'й'))
        return text;
    // Men's surnames in -ій that are nouns decline as nouns (Бабій → Бабія, Бабієві).
    if (gender == gMasculine && w.endsWith(u"ій") && !IsAdjectivalIySurname(w))
        return Apply(w.left(w.size() - 1), {u"я", u"єві", u"я", u"єм", u"ї", u"ю"}, acase) + rest;
    if (gender == gMasculine) {
        if (const AlternatingStem alt = AlternatingNounStem(w); !alt.stem.isEmpty()) {
            if (alt.soft)
                return Apply(alt.stem, kGroup2Soft, acase) + rest;
            return Apply(alt.stem, kGroup2Hard, acase) + rest;
        }
    }

    // A woman's surname that is an adjective declines as one (Біла → Білої, Синя → Синьої); the
    // vocative is the nominative.
    if (gender == gFeminine) {
        switch (FeminineSurnameKindOf(w)) {
        case FeminineSurnameKind::HardAdjective:
            if (acase == cVocative)
                return text;
            return Apply(CutEnding(w, L({u"а"})), {u"ої", u"ій", u"у", u"ою", u"ій", u""}, acase) + rest;
        case FeminineSurnameKind::SoftAdjective:
            return SoftFeminineAdjective(w, acase) + rest;
        case FeminineSurnameKind::Noun: break;
        }
    }

    int group;
    if (EndsWithAny(w, L({u"ій", u"ий", u"ська", u"ов", u"ев", u"єв", u"ів", u"їв", u"ин", u"ін", u"їн"})))
        group = 0;
    else if (gender == gFeminine && (IsConsonant(c) || w.endsWith(u'о')))
        group = 0;
    else
        group = DeclensionGroup(w, gender);

    const QString stem = CutEnding(w, L({u"а", u"о", u"е", u"я", u"ь", u"й"}));
    if (gender == gMasculine && group == 2) {
        if (const QString fleeting = FleetingVowelStem(w); !fleeting.isEmpty())
            return Apply(fleeting, kGroup2Soft, acase) + rest;
    }
    QString result;
    switch (group) {
    case 0: result = AlterAdjectivalSurname(w, gender, acase); break;
    case 1: result = ApplyGroup1(stem, StemKind(w, gender, 1), acase); break;
    case 2: {
        const StemKindValue kind = StemKind(w, gender, 2);
        if (kind == StemKindValue::Hard && acase == cDative) {
            if (gender == gFeminine)
                result = w;
            else if (gender == gMasculine && w.endsWith(u'а'))
                result = CutEnding(w, L({u"а"})) + u"і"_s;
            else
                result = stem + u"у"_s;
        } else {
            result = Apply(stem, Group2(kind), acase);
        }
        break;
    }
    default: result = w; break;
    }
    return result + rest;
}

QString AlterName(const QString& w, TGender gender, TCase acase) {
    if (w.isEmpty() || acase == cNominative)
        return w;
    const QChar c = Last(w);
    if (gender == gMasculine) {
        const auto& names = AlternatingFirstNames();
        if (const auto it = names.constFind(w); it != names.constEnd())
            return Apply(it->stem, Group2(it->kind), acase);
    }
    if (IsMF(gender) && (c == u'а' || c == u'я'))
        return ApplyGroup1(CutEnding(w, L({u"а", u"я"})), StemKind(w, gender, 1), acase);
    if (gender == gMasculine && (c == u'о' || c == u'с' || c == u'ч'))
        return Apply(CutEnding(w, L({u"о"})), Group2(StemKind(w, gender, 2)), acase);
    if (gender == gFeminine && IsConsonant(c)) {
        if (acase == cAccusative)
            return w;
        if (acase == cAblative)
            return ThirdDeclensionAblative(w);
        return Apply(CutEnding(w, L({u"ь"})), {u"і", u"і", u"", u"ю", u"і", u"е"}, acase);
    }
    if (gender == gMasculine && IsConsonant(c))
        return Apply(CutEnding(w, L({u"а", u"о", u"е", u"я", u"ь", u"й"})), Group2(StemKind(w, gender, 2)),
                     acase);
    return w;
}

QString AlterNoun(const QString& w, TGender gender, TCase acase) {
    if (w.isEmpty() || acase == cNominative)
        return w;
    switch (DeclensionGroup(w, gender)) {
    case 1: return ApplyGroup1(CutEnding(w, L({u"а", u"я"})), StemKind(w, gender, 1), acase);
    case 2: {
        const StemKindValue kind = StemKind(w, gender, 2);
        // Neuter nouns in -я (відділення, завдання): -ям in the instrumental, the nominative's
        // form in the accusative and vocative.
        if (gender == gNeuter && Last(w) == u'я' && kind == StemKindValue::Soft)
            return Apply(CutEnding(w, L({u"я"})), {u"я", u"ю", u"я", u"ям", u"і", u"я"}, acase);
        if (kind == StemKindValue::Hard)
            return Apply(CutEnding(w, L({u"о", u"е", u"я"})), kGroup2Hard, acase);
        return Apply(CutEnding(w, L({u"о", u"е", u"я", u"й"})), Group2(kind), acase);
    }
    case 3: {
        const QString stem = CutEnding(w, L({u"ь"}));
        if (acase == cAblative)
            return ThirdDeclensionAblative(w);
        return Apply(stem, {u"і", u"і", u"", u"ю", u"і", u"е"}, acase);
    }
    case 4:
        // Plain joins: the -ен- of ім'я, плем'я follows the apostrophe as written (імені).
        if (Last(w) == u'а')
            return CutEnding(w, L({u"а"})) + QString::fromUtf16(std::array<const char16_t*, 6>{
                u"ати", u"аті", u"а", u"ам", u"аті", u"а"}[int(acase) - 1]);
        return CutEnding(w, L({u"я"})) + QString::fromUtf16(std::array<const char16_t*, 6>{
            u"ені", u"ені", u"я", u"енем", u"ені", u"я"}[int(acase) - 1]);
    default: return w;
    }
}

QString AlterAdjective(const QString& w, TCase acase) {
    if (w.isEmpty() || acase == cNominative)
        return w;
    TGender g = gNeuter;
    if (EndsWithAny(w, L({u"ий", u"ів", u"їв", u"ин", u"їн", u"ій", u"їй", u"жній", u"шній", u"й"})))
        g = gMasculine;
    else if (EndsWithAny(w, L({u"а", u"я"})))
        g = gFeminine;
    if (acase == cVocative)
        return w;

    if (EndsWithAny(w, L({u"ий", u"ів", u"їв", u"ин", u"їн", u"е", u"а"}))) {
        switch (g) {
        case gMasculine:
            return Apply(CutEnding(w, L({u"ий", u"ів", u"їв", u"ин", u"їн"})),
                         {u"ого", u"ому", u"ого", u"им", u"ому", u""}, acase);
        case gFeminine: return Apply(CutEnding(w, L({u"а"})), {u"ої", u"ій", u"у", u"ою", u"ій", u""}, acase);
        default: return Apply(CutEnding(w, L({u"е"})), {u"ого", u"ому", u"е", u"им", u"ому", u""}, acase);
        }
    }
    if (EndsWithAny(w, L({u"ій", u"їй", u"жній", u"шній", u"й", u"є", u"я"}))) {
        switch (g) {
        case gMasculine:
            return Apply(CutEnding(w, L({u"ій", u"їй", u"жній", u"шній", u"й"})),
                         {u"ого", u"ому", u"ого", u"ім", u"ому", u""}, acase);
        case gFeminine: return SoftFeminineAdjective(w, acase);
        default: return Apply(CutEnding(w, L({u"є"})), {u"ого", u"ому", u"є", u"ім", u"ому", u""}, acase);
        }
    }
    return w;
}

bool IsAdjective(const QString& w) {
    return EndsWithListed(w, kAdjective1) || EndsWithListed(w, kAdjective2) || EndsWithListed(w, kAdjective3);
}

namespace {

// One word of a phrase declined as what it is: an adjective, a masculine noun naming a place or a
// body, or any other noun by its gender.
QString DeclinePhraseWord(const QString& w, TCase acase) {
    if (IsNominativeAdjective(w))
        return AlterAdjective(w, acase);
    if (const QString oblique = AlternatingPlaceStem(w); !oblique.isEmpty()) {
        if (acase == cAccusative)
            return w;
        return Apply(oblique, {u"ю", u"ю", u"", u"єм", u"ї", u"ю"}, acase);
    }
    const TGender g = PhraseWordGender(w);
    if (g == gMasculine && IsInanimateMasculine(w) && IsConsonant(Last(w))) {
        if (acase == cAccusative)
            return w;
        return Apply(w, {u"у", u"у", u"", u"ом", u"і", u"е"}, acase);
    }
    return AlterNoun(w, g, acase);
}

// A hyphenated word: an adjective compound declines its last part only (Клініко-діагностична,
// Фельдшерсько-акушерський), a compound of nouns every part (лікар-акушер-гінеколог,
// сестра-господиня).
QString DeclineHyphenated(const QString& w, TCase acase, bool* adjective) {
    QStringList parts = w.split(u'-');
    *adjective = IsNominativeAdjective(parts.back());
    if (*adjective) {
        parts.back() = AlterAdjective(parts.back(), acase);
        return parts.join(u'-');
    }
    for (QString& part : parts)
        if (!part.isEmpty())
            part = DeclinePhraseWord(part, acase);
    return parts.join(u'-');
}

bool IsWordDelimiter(QChar c) {
    return c == u' ' || c == u'.' || c == u',' || c == u';';
}

// One part of a name between spaced dashes: the head noun and the adjectives that agree with it
// decline; from the first word that cannot be in the nominative (a preposition, a number sign, an
// oblique adjective, a second noun, which is the head's complement: завідувач відділення, відділ
// кадрів) the rest is copied as written.
QString DeclineNounPhrase(const QString& text, TCase acase) {
    bool inside = false;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (IsWordDelimiter(text.at(i)) || text.at(i) == u'-') {
            inside = true;
            break;
        }
    if (!inside)
        return IsObliqueAdjectiveForm(text) ? text : DeclinePhraseWord(text, acase);

    // The accusative of a place or body named by a masculine noun is its nominative, the
    // adjectives before it included (в Фельдшерсько-акушерський пункт).
    if (acase == cAccusative) {
        for (const QString& w : text.split(QRegularExpression(u"[ .,;]+"_s), Qt::SkipEmptyParts)) {
            const QString last = w.split(u'-').back();
            if (IsNominativeAdjective(last))
                continue;
            if ((PhraseWordGender(last) == gMasculine && IsInanimateMasculine(last) && IsConsonant(Last(last))) ||
                !AlternatingPlaceStem(last).isEmpty())
                return text;
            break;
        }
    }

    QString result;
    bool headSeen = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        qsizetype j = i;
        while (j < text.size() && !IsWordDelimiter(text.at(j)))
            ++j;
        const QString w = text.mid(i, j - i);
        qsizetype k = j;
        while (k < text.size() && IsWordDelimiter(text.at(k)))
            ++k;
        const QString separator = text.mid(j, k - j);
        i = k;
        if (w.isEmpty()) {
            result += separator;
            continue;
        }
        if (w.size() < 3 || IsObliqueAdjectiveForm(w) || (IsAdjective(w) && EndsWithAny(w, L({u"ого", u"них", u"очої"})))) {
            result += text.mid(start);
            return result;
        }
        bool adjective = false;
        QString form;
        if (w.contains(u'-')) {
            form = DeclineHyphenated(w, acase, &adjective);
        } else {
            adjective = IsNominativeAdjective(w);
            if (!adjective && headSeen) {
                result += text.mid(start);
                return result;
            }
            form = DeclinePhraseWord(w, acase);
        }
        if (!adjective) {
            if (headSeen) {
                result += text.mid(start);
                return result;
            }
            headSeen = true;
        }
        result += form;
        result += separator;
    }
    return result;
}

} // namespace

QString AlterPhrase(const QString& text, TCase acase) {
    if (text.isEmpty() || acase == cNominative)
        return text;
    // Parts joined by a spaced dash are appositions, each declined by itself (лікар загальної
    // практики - сімейний лікар → лікаря загальної практики - сімейного лікаря).
    static const QRegularExpression dash(u"\\s+[-\u2013\u2014]\\s+"_s);
    QString result;
    qsizetype at = 0;
    for (auto it = dash.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += DeclineNounPhrase(text.mid(at, m.capturedStart() - at), acase);
        result += m.captured();
        at = m.capturedEnd();
    }
    result += DeclineNounPhrase(text.mid(at), acase);
    return result;
}

QString AlterMonthName(const QString& w, TCase acase) {
    struct Month {
        const char16_t* forms[7];
    };
    static const Month months[] = {
        {{u"січень", u"січня", u"січню", u"січень", u"січнем", u"січні", u"січню"}},
        {{u"лютий", u"лютого", u"лютому", u"лютий", u"лютим", u"лютому", u"лютий"}},
        {{u"березень", u"березня", u"березню", u"березень", u"березнем", u"березні", u"березню"}},
        {{u"квітень", u"квітня", u"квітню", u"квітень", u"квітнем", u"квітні", u"квітню"}},
        {{u"травень", u"травня", u"травню", u"травень", u"травнем", u"травні", u"травню"}},
        {{u"червень", u"червня", u"червню", u"червень", u"червнем", u"червні", u"червню"}},
        {{u"липень", u"липня", u"липню", u"липень", u"липнем", u"липні", u"липню"}},
        {{u"серпень", u"серпня", u"серпню", u"серпень", u"серпнем", u"серпні", u"серпню"}},
        {{u"вересень", u"вересня", u"вересню", u"вересень", u"вереснем", u"вересні", u"вересню"}},
        {{u"жовтень", u"жовтня", u"жовтню", u"жовтень", u"жовтнем", u"жовтні", u"жовтню"}},
        {{u"листопад", u"листопада", u"листопаду", u"листопад", u"листопадом", u"листопаді", u"листопаде"}},
        {{u"грудень", u"грудня", u"грудню", u"грудень", u"груднем", u"грудні", u"грудню"}},
    };
    if (w.isEmpty() || acase == cNominative)
        return w;
    const QString lower = w.toLower();
    for (const Month& m : months) {
        if (lower != QString::fromUtf16(m.forms[0]))
            continue;
        QString form = QString::fromUtf16(m.forms[int(acase)]);
        // Keep the writing of the given word: all capitals, a capital first letter, or lower case.
        if (w == w.toUpper() && w != lower)
            return form.toUpper();
        if (w.at(0).isUpper())
            form[0] = form.at(0).toUpper();
        return form;
    }
    return w;
}

} // namespace declension

QString TPersonalName::Alter(const QString& aword, TGender agender, TCase acase, TAlterWord aalter) {
    if (acase == cNominative || aword.isEmpty())
        return aword;
    switch (aalter) {
    case awLastName: return declension::AlterLastName(aword, agender, acase);
    case awName: return declension::AlterName(aword, agender, acase);
    case awUnknown: return declension::AlterPhrase(aword, acase);
    case awMonthName: return declension::AlterMonthName(aword, acase);
    }
    return aword;
}

TGender TPersonalName::GetGender(const QString& aword) {
    using namespace declension;
    struct Step {
        const std::vector<QString>* list;
        TGender gender;
    };
    const Step steps[] = {
        {&kMasculine1, gMasculine}, {&kMasculine2, gMasculine}, {&kFeminine2, gFeminine},
        {&kNeuter2, gNeuter},       {&kMasculine3, gMasculine}, {&kFeminine3, gFeminine},
        {&kNeuter3, gNeuter},       {&kMasculine4, gMasculine}, {&kFeminine4, gFeminine},
        {&kNeuter4, gNeuter},
    };
    for (const Step& s : steps)
        if (EndsWithListed(aword, *s.list))
            return s.gender;
    return gUnknown;
}

} // namespace vc
