#include "verification/VerifyResult.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace vc {

namespace {

struct CodeText {
    int code;
    const char* text;
};

// The table texts; codes that are missing here have no table text.
const CodeText kCodeTexts[] = {
        {2, QT_TRANSLATE_NOOP("TVerifyResult", "Необхідно вибрати посаду!!!")},
        {3, QT_TRANSLATE_NOOP("TVerifyResult", "Ставка повинна бути більше нуля!!!")},
        {4, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для \"основного місця роботи\" не може бути більша за 1!")},
        {5, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для \"сумісництва зовнішнього\" не може бути більша за 0.5!")},
        {6, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для \"сумісництва\" не може бути більша за 0.5!")},
        {7, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок по \"доплатам та надбавкам\" не може бути більша за 0.5!")},
        {8, QT_TRANSLATE_NOOP("TVerifyResult", "Для основного працівника повинно бути:\nабо сума ставок для «основного місця працевлаштування» дорівнює 1,\nабо «Вид працевлаштування» тільки - «Основне місце працевлаштування»!")},
        {9, QT_TRANSLATE_NOOP("TVerifyResult", "Для нового співробітника \"вид працевлаштування\" може бути тільки \"основне місце роботи\" або \"сумісництво зовнішнє\"!")},
        {10, QT_TRANSLATE_NOOP("TVerifyResult", "Для основного працівника \"вид працевлаштування\" не може бути \"сумісництво зовнішнє\"!")},
        {11, QT_TRANSLATE_NOOP("TVerifyResult", "Для зовнішнього сумісника \"вид працевлаштування\" для всіх посад може бути тільки \"сумісництво зовнішнє\"!")},
        {12, QT_TRANSLATE_NOOP("TVerifyResult", "Для тимчасово вільних посад \"вид працевлаштування\" може бути тільки \"основне місце роботи\" або \"сумісництво зовнішнє\"!")},
        {21, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"кандидат\"")},
        {22, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"зовнішній сумісник\"")},
        {23, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"звільнений\"")},
        {24, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"основний працівник\"")},
        {25, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"тимчасово відсутній (декретна відпустка, тощо)\"")},
        {26, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"працююча декретниця\"")},
        {27, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"тимчасово відсутній без ставки\"")},
        {28, QT_TRANSLATE_NOOP("TVerifyResult", "Пусті посади")},
        {29, QT_TRANSLATE_NOOP("TVerifyResult", "Потрібно вибрати основного працівника")},
        {30, QT_TRANSLATE_NOOP("TVerifyResult", "Встановлено більше однієї основної посади")},
        {31, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для \"основного місця роботи\" більша за 1")},
        {32, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для \"сумісництва зовнішнього\" більша за 0.5")},
        {33, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для сумісництва більша за 0.5")},
        {34, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок по доплатам і надбавкам більша за 0.5")},
        {35, QT_TRANSLATE_NOOP("TVerifyResult", "Працівник має більше одного запису на посаду")},
        {36, QT_TRANSLATE_NOOP("TVerifyResult", "Не має жодної діючої посади")},
        {37, QT_TRANSLATE_NOOP("TVerifyResult", "Відсутня основна посада")},
        {38, QT_TRANSLATE_NOOP("TVerifyResult", "Посади з нульовими ставками")},
        {39, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація для фармацевтів та середнього медперсоналу категорія може бути тільки: \"I\", \"II\" і \"Вища\"")},
        {40, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація категорія не може бути \"-\"")},
        {41, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація не заповнена спеціальність")},
        {42, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація \"Присв./Пiдтвер./Подовжена\" не може бути пустим або \"-\"")},
        {43, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація не заповнене поле \"Термін по\"")},
        {44, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація некоректно заповнено поле \"Термін по\"")},
        {45, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація спеціальність не може бути \"-\"")},
        {46, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація вид підготовки не може бути \"-\"")},
        {47, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація початок і кінець проходження курсів повинні бути заповненні")},
        {55, QT_TRANSLATE_NOOP("TVerifyResult", "Посада (з групи \"настройка звітів\") не відповідає типу мед. персоналу")},
        {56, QT_TRANSLATE_NOOP("TVerifyResult", "Спеціальність (з групи \"настройка звітів\") не відповідає типу мед. персоналу")},
        {57, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнені настройки звітів")},
        {58, QT_TRANSLATE_NOOP("TVerifyResult", "\"Категорія\" не може бути \"-\"!")},
        {59, QT_TRANSLATE_NOOP("TVerifyResult", "\"Присв./Пiдтвер./Подовж.\" не може бути пустим або \"-\"!")},
        {60, QT_TRANSLATE_NOOP("TVerifyResult", "\"Спеціальність (атестація)\" не може бути \"-\"!")},
        {61, QT_TRANSLATE_NOOP("TVerifyResult", "Для середнього медперсоналу категорія може бути тільки: \"I\", \"II\" і \"Вища\"!")},
        {62, QT_TRANSLATE_NOOP("TVerifyResult", "Некоректно заповнено поле \"Термін по\"!")},
        {63, QT_TRANSLATE_NOOP("TVerifyResult", "Помилка при вводі дати:\n\"Термін по\" не може бути пустим!")},
        {66, QT_TRANSLATE_NOOP("TVerifyResult", "Помилка при вводі дати:\n\"Дата наказу\" не може бути пустою")},
        {67, QT_TRANSLATE_NOOP("TVerifyResult", "Дата звільнення не може бути пустою")},
        {68, QT_TRANSLATE_NOOP("TVerifyResult", "Дата звільнення не може бути меншою за дату прийому")},
        {69, QT_TRANSLATE_NOOP("TVerifyResult", "Заповнені не всі необхідні поля")},
        {70, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація заповнені не всі необхідні поля")},
        {71, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація заповнені не всі необхідні поля")},
        {72, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці посади заповнені не всі необхідні поля")},
        {73, QT_TRANSLATE_NOOP("TVerifyResult", "Кількість зайнятих ставок більше їх загальної кількості")},
        {74, QT_TRANSLATE_NOOP("TVerifyResult", "Кількість тимчасово вільних ставок більше загальної кількості вільних ставок")},
        {75, QT_TRANSLATE_NOOP("TVerifyResult", "Кількість тимчасово вільних ставок менша за нуль")},
        {76, QT_TRANSLATE_NOOP("TVerifyResult", "Відсутня діюча акредитація")},
        {77, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта дата отримання диплома менша за дату народження + 17 років")},
        {78, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта дата отримання диплома більша за дату народження + 50 років")},
        {79, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці посади в наказі на звільнення або на прийом відсутній номер наказу або дата")},
        {80, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці посади дата звільнення менша або рівна даті прийому")},
        {81, QT_TRANSLATE_NOOP("TVerifyResult", "Для працюючого співробітника заповнена дата звільнення з роботи")},
        {82, QT_TRANSLATE_NOOP("TVerifyResult", "Якщо поле \"На час відсутності осн.працівника\" встановлене в \"Так\", то \"Термін працевлаштування\" повинен бути - \"Тимчасово\"")},
        {83, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на посаду менша ніж дата народження + 12 років")},
        {84, QT_TRANSLATE_NOOP("TVerifyResult", "Потрібно вибрати основного працівника або \"Статус посади\" повинен бути - \"Без ставки\"")},
        {85, QT_TRANSLATE_NOOP("TVerifyResult", "Статус основного працівника повинен бути: \"Основний працівник\", \"Тимчасово відсутній\" або \"Працююча декретниця\"")},
        {86, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок для працівника що тимчасово звільнений та працює не може бути більше за 0.95!")},
        {88, QT_TRANSLATE_NOOP("TVerifyResult", "Ставки зі статусом \"без ставки\" можуть бути тільки у працівника зі статусом \"Тимчасово відсутній\", \"Тимчасово відсутній зовнішній сумісник\" або \"Працююча декретниця\"")},
        {89, QT_TRANSLATE_NOOP("TVerifyResult", "Для діючої посади заповнена дата звільнення")},
        {90, QT_TRANSLATE_NOOP("TVerifyResult", "Не введена дата звільнення з посади")},
        {91, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена дата звільнення з роботи")},
        {92, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок посад зі статусом \"зайнята\" > 0.95")},
        {93, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок посад зі статусом \"вільна тимчасово\" > 1")},
        {94, QT_TRANSLATE_NOOP("TVerifyResult", "Сума ставок посад зі статусами \"вільна тимчасово\" та \"без ставки\" > 1")},
        {95, QT_TRANSLATE_NOOP("TVerifyResult", "У працівника зі статусом \"Тимчасово відсутній\" повинні бути ставки зі статусом \"вільна тимчасово\"")},
        {96, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"звільнений\"")},
        {97, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"звільнений\".\n Не заповнена дата звільнення з роботи")},
        {98, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"працююча декретниця\"")},
        {99, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"тимчасово відсутній (декретна відпустка, тощо)\"")},
        {101, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"кандидат\"")},
        {103, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта дата отримання диплома менша за дату народження + 14 років")},
        {104, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта дата отримання диплома більша за дату народження + 70 років")},
        {105, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта дата отримання диплома менша за дату народження + 21 рік")},
        {106, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці освіта заповнені не всі необхідні поля: ")},
        {108, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на посаду значно менша за дату заповнення форми П2")},
        {109, QT_TRANSLATE_NOOP("TVerifyResult", "Неможливо встановити основну посаду, відсутні посади з необхідним статусом та видом працевлаштування.")},
        {110, QT_TRANSLATE_NOOP("TVerifyResult", "У працівника зі статусом \"Тимчасово відсутній\" або \"Працююча декретниця\" \nвид працевлаштування має бути тільки \"основне місце роботи\"!")},
        {113, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація спеціальність не може бути \"-\"")},
        {118, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація не заповнена спеціальність")},
        {125, QT_TRANSLATE_NOOP("TVerifyResult", "Формат фотографії не підтримується програмою")},
        {126, QT_TRANSLATE_NOOP("TVerifyResult", "Кількість ставок повинна бути кратна 0.25")},
        {128, QT_TRANSLATE_NOOP("TVerifyResult", "Вид освіти - \"медична\" не відповідає рівню освіти ")},
        {129, QT_TRANSLATE_NOOP("TVerifyResult", "Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади")},
        {130, QT_TRANSLATE_NOOP("TVerifyResult", "Не вказана категорія СЕС")},
        {132, QT_TRANSLATE_NOOP("TVerifyResult", "Дата кінцевого терміну тимчасового працевлаштування менша за дату прийому")},
        {133, QT_TRANSLATE_NOOP("TVerifyResult", "Дата кінцевого терміну працевлаштування за контрактом менша за дату прийому")},
        {134, QT_TRANSLATE_NOOP("TVerifyResult", "Вид працевлаштування по контракту може бути тільки \"основне місце роботи\"")},
        {135, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація \"Видавник наказу\" не може бути пустим або \"-\"")},
        {136, QT_TRANSLATE_NOOP("TVerifyResult", "Ідентифікаційний номер не відповідає даті народження. Необхідно перевірити правильність внесення ідентифікаційного номеру та дати народження працівника")},
        {137, QT_TRANSLATE_NOOP("TVerifyResult", "Ідентифікаційний номер не відповідає статі. Необхідно перевірити правильність внесення ідентифікаційного номеру та статі працівника")},
        {138, QT_TRANSLATE_NOOP("TVerifyResult", "Дублюється ідентифікаційний номер")},
        {139, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на посаду значно більша за дату заповнення форми П2")},
        {140, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на роботу відрізняється від дати заповнення форми П2 більш ніж на місяць")},
        {141, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на роботу не може бути більше за дату прийому на посаду")},
        {142, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена дата або номер наказу прийому на роботу")},
        {143, QT_TRANSLATE_NOOP("TVerifyResult", "Дата прийому на роботу відрізняється від дати наказу про прийом на роботу більш ніж на місяць")},
        {145, QT_TRANSLATE_NOOP("TVerifyResult", "Не вказана посада керівника за штатним розписом")},
        {146, QT_TRANSLATE_NOOP("TVerifyResult", "Вільна посада керівника за штатним розписом")},
        {147, QT_TRANSLATE_NOOP("TVerifyResult", "Відрізняються \"Керівник\" і \"Керівник за штатним розписом\"")},
        {149, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація для лікарів та провізорів категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"лікар-спеціаліст\"")},
        {150, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація для молодшого медперсоналу категорія може бути тільки: \"молодший мед. спеціаліст\"")},
        {151, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація для іншого медперсоналу категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"спеціаліст\"")},
        {152, QT_TRANSLATE_NOOP("TVerifyResult", "\"Видавник наказу\" не може бути пустим або \"-\"")},
        {153, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація \"Спеціальність\" не може бути \"-\"")},
        {154, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена спеціальність")},
        {157, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнений номер наказу")},
        {158, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація не заповнений номер наказу")},
        {159, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація \"Дата наказу\" не може бути пустою")},
        {160, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація значення поля \"Дата атестації\" повинно бути не більше за \"Термін атестації по\"")},
        {161, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці атестація значення поля \"Дата наказу\" повинно бути не більше за \"Термін атестації по\"")},
        {162, QT_TRANSLATE_NOOP("TVerifyResult", "Для лікарів та провізорів категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"лікар-спеціаліст\"")},
        {163, QT_TRANSLATE_NOOP("TVerifyResult", "Для молодшого медперсоналу категорія може бути тільки: \"молодший мед. спеціаліст\"")},
        {164, QT_TRANSLATE_NOOP("TVerifyResult", "Для іншого медперсоналу категорія може бути тільки: \"I\", \"II\", \"Вища\" або \"спеціаліст\"")},
        {165, QT_TRANSLATE_NOOP("TVerifyResult", "Дата атестації меньша за дату народження")},
        {166, QT_TRANSLATE_NOOP("TVerifyResult", "Дата наказу про атестацію меньша за дату народження")},
        {167, QT_TRANSLATE_NOOP("TVerifyResult", "Дата терміну дії атестації меньша за дату народження")},
        {168, QT_TRANSLATE_NOOP("TVerifyResult", "В закладці кваліфікація cпеціальність повинна відповідати виду підготовки по типу мед. персоналу")},
        {169, QT_TRANSLATE_NOOP("TVerifyResult", "Дублюється табельний номер")},
        {170, QT_TRANSLATE_NOOP("TVerifyResult", "Дублюється назва посади по штатному розпису в одному підрозділі")},
        {176, QT_TRANSLATE_NOOP("TVerifyResult", "Поле «Сума» не може бути порожнім")},
        {177, QT_TRANSLATE_NOOP("TVerifyResult", "Поле «Відсоток» не може бути порожнім")},
        {178, QT_TRANSLATE_NOOP("TVerifyResult", "Значення поля «Сума» не може бути порожнім або дорівнювати нулю")},
        {180, QT_TRANSLATE_NOOP("TVerifyResult", "Працівник вже має діючий запис по вибраному виду доплати для даної посади")},
        {182, QT_TRANSLATE_NOOP("TVerifyResult", "Стать не відповідає імені або по-батькові")},
        {186, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена закладка \"Атестація\"")},
        {187, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена закладка \"Кваліфікація\"")},
        {188, QT_TRANSLATE_NOOP("TVerifyResult", "У закладці \"Кваліфікація\" не внесено навчання в інтернатурі")},
        {193, QT_TRANSLATE_NOOP("TVerifyResult", "Значення ставки більше ніж у основного працівника")},
        {194, QT_TRANSLATE_NOOP("TVerifyResult", "Не заповнена посада на яку розподілено інтерна")},
        {195, QT_TRANSLATE_NOOP("TVerifyResult", "Інтерна розподілено на недіючу посаду")},
        {203, QT_TRANSLATE_NOOP("TVerifyResult", "У закладці \"Кваліфікація\" термін підготовки не відповідає визначеному наказами МОЗ для даного виду підготовки")},
        {204, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника повинен бути \"тимчасово відсутній зовнішній сумісник\"")},
        {205, QT_TRANSLATE_NOOP("TVerifyResult", "Статус працівника було змінено на \"тимчасово відсутній зовнішній сумісник\"")},
        {206, QT_TRANSLATE_NOOP("TVerifyResult", "У закладці \"Кваліфікація\" початкова дата проходження підготовки більша за системну (поточну дату)")},
};

const QHash<int, const char*>& codeTexts() {
    static const QHash<int, const char*> table = [] {
        QHash<int, const char*> h;
        for (const CodeText& c : kCodeTexts)
            h.insert(c.code, c.text);
        return h;
    }();
    return table;
}

} // namespace

QString GetVerifyErrorText(int code) {
    const char* text = codeTexts().value(code, nullptr);
    return text ? QCoreApplication::translate("TVerifyResult", text) : QString();
}

bool IsOwnTextCode(int code) {
    static const QList<QPair<int, int>> ranges = {
        {13, 20},   {48, 54},   {69, 72},   {87, 87},   {106, 107}, {111, 112}, {114, 117}, {119, 124},
        {127, 128}, {131, 131}, {144, 144}, {148, 148}, {155, 156}, {181, 181}, {183, 185}, {189, 192},
        {196, 202}};
    return std::any_of(ranges.begin(), ranges.end(), [code](const QPair<int, int>& r) { return code >= r.first && code <= r.second; });
}

QStringList SplitCodeList(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return text.trimmed().split(separators, Qt::SkipEmptyParts);
}

namespace {
// "[a,b,…]" of whole numbers, written at once (the keys are built for every finding and record)
QString bracketed(std::initializer_list<int> parts) {
    char text[16 * 8];
    char* at = text;
    *at++ = '[';
    for (int part : parts) {
        at = std::to_chars(at, text + sizeof(text), part).ptr;
        *at++ = ',';
    }
    at[-1] = ']';
    return QString::fromLatin1(text, at - text);
}
} // namespace

QString TVerifyResult::RecordKey(int reg, int grp, int ter, int num, int id) { return bracketed({reg, grp, ter, num, id}); }

QList<int> TVerifyResult::KeyParts(const QString& key) {
    const qsizetype end = key.indexOf(QLatin1Char(']'));
    if (!key.startsWith(QLatin1Char('[')) || end < 0)
        return {};
    QList<int> out;
    for (const QStringView part : QStringView(key).mid(1, end - 1).split(QLatin1Char(','))) {
        bool ok = false;
        out << part.toInt(&ok);
        if (!ok)
            return {};
    }
    return out;
}

QString TVerifyResult::MessageKey(int reg, int grp, int ter, int num, int id, int code) {
    return bracketed({reg, grp, ter, num, id, code});
}

namespace {
QString messageKeyOf(const QString& recordKey, int code) {
    return recordKey.left(recordKey.size() - 1) + QLatin1Char(',') + QString::number(code) + QLatin1Char(']');
}
} // namespace

void TVerifyResult::Clear() {
    m_order.clear();
    m_codes.clear();
    m_messages.clear();
}

void TVerifyResult::Add(int reg, int grp, int ter, int num, int id, int code, const QString& text) {
    const QString key = RecordKey(reg, grp, ter, num, id);
    auto it = m_codes.find(key);
    if (it == m_codes.end()) {
        m_order.append(key);
        it = m_codes.insert(key, {});
    }
    if (it->contains(code))
        return;
    it->append(code);
    if (!text.isEmpty())
        m_messages.insert(messageKeyOf(key, code), text);
}

bool TVerifyResult::Exists(int reg, int grp, int ter, int num, int id, int code) const {
    return Exists(RecordKey(reg, grp, ter, num, id), code);
}

bool TVerifyResult::Exists(int reg, int grp, int ter, int num, int id) const {
    return Exists(RecordKey(reg, grp, ter, num, id));
}

bool TVerifyResult::Exists(const QString& key, int code) const {
    return m_codes.value(key).contains(code);
}

void TVerifyResult::Delete(int reg, int grp, int ter, int num, int id) {
    const QString key = RecordKey(reg, grp, ter, num, id);
    m_codes.remove(key);
    m_order.removeAll(key);
}

QList<int> TVerifyResult::CodesError(const QString& key) const {
    return m_codes.value(key);
}

QStringList TVerifyResult::MessagesText(int reg, int grp, int ter, int num, int id, bool full) const {
    return MessagesText(RecordKey(reg, grp, ter, num, id), full);
}

QStringList TVerifyResult::MessagesText(const QString& key, bool full) const {
    QStringList lines;
    for (int code : m_codes.value(key)) {
        if (!full && (code == 70 || code == 71 || code == 72 || code == 106))
            continue;
        lines.append(MessageLine(key, code));
    }
    return lines;
}

QString TVerifyResult::MessageLine(const QString& key, int code) const {
    QString line = GetVerifyErrorText(code);
    // (the status findings 100 and 102 have no text of their own but the one built for the worker)
    if (IsOwnTextCode(code) || code == 100 || code == 102)
        line += m_messages.value(messageKeyOf(key, code)).trimmed();
    return line;
}

QString TVerifyResult::ErrorMessage(int reg, int grp, int ter, int num, int id, int code) const {
    return m_messages.value(MessageKey(reg, grp, ter, num, id, code)).trimmed();
}

bool TVerifyResult::Failed(const QString& ignoredCodes) const {
    if (m_order.isEmpty())
        return false;
    const QStringList ignored = SplitCodeList(ignoredCodes);
    if (ignored.isEmpty())
        return true;
    for (const QString& key : m_order) {
        const QList<int>& codes = m_codes[key];
        if (!(codes.size() == 1 && ignored.contains(QString::number(codes.front()))))
            return true;
    }
    return false;
}

int TVerifyResult::ErrorCount() const {
    int n = 0;
    for (const QString& key : m_order)
        n += int(m_codes[key].size());
    return n;
}

int TVerifyResult::GetErrorCode(int index) const {
    for (const QString& key : m_order) {
        const QList<int>& codes = m_codes[key];
        if (index < codes.size())
            return codes.at(index);
        index -= int(codes.size());
    }
    return 0;
}

int TVerifyResult::ErrorCodeRange(const QString& key, int from, int to) const {
    int bits = 0;
    for (int code : m_codes.value(key)) {
        if (code >= from && code <= to)
            bits |= 1;
        else if (code < from)
            bits |= 2;
        else
            bits |= 4;
    }
    return bits;
}

} // namespace vc
