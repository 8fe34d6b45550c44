#include "personnel/cardtabs/CourseRules.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/rules/Dates.h"
#include "core/ui/DateBoxChecks.h"

#include <QCoreApplication>

namespace vc::cardtabs {

namespace {
const QString kFrom = QStringLiteral("PROHOD_DATE_FROM");
const QString kTo = QStringLiteral("PROHOD_DATE_TO");
const QString kSpec = QStringLiteral("DIC_SPEC_ID");
const QString kSpecText = QStringLiteral("NAZVA_SPEC");
const QString kKind = QStringLiteral("DIC_VID_PIDG_ID");
} // namespace

QList<TCheckFinding> CheckCourseRow(const TCourseCheckInput& in) {
    using K = TCheckKind;
    QList<TCheckFinding> out;
    auto error = [&](const QString& field, const QString& message) {
        out.append({K::Error, field, message});
        return out;
    };
    const int w = in.workerType;
    const int s = in.specialityType;
    const bool specialityZero = !isNone(in.speciality) && in.speciality.toInt() == 0;

    if (in.birthDate.isValid() && in.dateFrom.isValid() && in.dateFrom < in.birthDate)
        return error(kFrom, DateBeforeBirthMessage(in.birthDate));
    if (in.birthDate.isValid() && in.dateTo.isValid() && in.dateTo < in.birthDate)
        return error(kTo, DateBeforeBirthMessage(in.birthDate));
    if (!in.dateFrom.isValid())
        return error(kFrom, QCoreApplication::translate("CourseRules", "Не заповнене поле \"Початок проходження\""));
    if (!in.dateTo.isValid())
        return error(kTo, QCoreApplication::translate("CourseRules", "Не заповнене поле \"Кінець проходження\""));
    if (specialityZero && in.kind != 2)
        return error(kSpec, QCoreApplication::translate("CourseRules", "\"Спеціальність\" не може бути \"-\""));
    if (!in.kindSet || in.kind == 0)
        return error(kKind, QCoreApplication::translate("CourseRules", "\"Вид підготовки\" не може бути \"-\""));

    // The speciality as text (junior and other staff, or the kind 17 of doctors and pharmacists
    // without a dictionary speciality), else as the dictionary names it.
    const bool textOnly = (w == 3 || w == 6 || ((w == 1 || w == 4) && in.kind == 17)) && isNone(in.speciality);
    const QString shown = (textOnly ? in.specialityText : in.specialityName).trimmed();
    const QString field = textOnly ? kSpecText : kSpec;
    if (shown.isEmpty())
        return error(field, QCoreApplication::translate("CourseRules", "Заповніть спеціальність (кваліфікація)!"));
    if (shown == QLatin1String("-"))
        return error(field, QCoreApplication::translate("CourseRules", "Спеціальність (кваліфікація) не може бути \"-\"!"));

    if ((s == 1 || s == 4) && in.kindType != 1 && in.kindType != 4)
        return error(kKind, QCoreApplication::translate("CourseRules", "Спеціальність повинна відповідати\r\nвиду підготовки по типу мед. персоналу"));
    if ((s == 2 || s == 5) && in.kindType != 2 && in.kindType != 5)
        return error(kKind, QCoreApplication::translate("CourseRules", "Спеціальність повинна відповідати\r\nвиду підготовки по типу мед. персоналу"));
    if (s > 0 && s != w && in.institutionType != 208 && in.institutionType != 209)
        out.append({K::ConfirmAsk, kSpec,
                    QCoreApplication::translate("CourseRules", "Значення поля \"Спеціальність (кваліфікація)\" не відповідає\r\nтипу мед. персонала працівника - \"") +
                        in.workerTypeName + QStringLiteral("\".") + QStringLiteral("\r\n") +
                        QCoreApplication::translate("CourseRules", "Продовжити? ")});
    if (in.kind != 2 && in.internshipSpeciality)
        return error(kSpec, QCoreApplication::translate("CourseRules", "Спеціальність \"") + in.specialityName + QStringLiteral("\"") +
                                QStringLiteral("\r\n") + QCoreApplication::translate("CourseRules", "дозволено використовувати лише для інтернатури."));
    if (in.dateTo < in.dateFrom)
        return error(kFrom, DatesOrderMessage(QCoreApplication::translate("CourseRules", "Дата проходження             з:"),
                                              QCoreApplication::translate("CourseRules", "по:")));
    if ((in.kind == 1 || in.kind == 2) && in.sameKindCourse)
        out.append({K::ConfirmAsk, kKind,
                    QCoreApplication::translate("CourseRules", "У кваліфікації вже існує запис з інтернатури (або спеціалізації) за спеціальністю \"") +
                        in.specialityText.trimmed() + QStringLiteral("\"") + QStringLiteral("\r\n") +
                        QCoreApplication::translate("CourseRules", "Продовжити? ")});
    if (in.overlap)
        out.append({K::WarnAsk, kFrom,
                    QCoreApplication::translate("CourseRules", "Ви впевнені, що поля \r\n\"Дата проходження з\" і \"по\" коректно заповнені?\r\nПеріод: \"Дата проходження з\" - \"по\" пересікається з уже існуючими курсами.")});
    return out;
}

} // namespace vc::cardtabs
