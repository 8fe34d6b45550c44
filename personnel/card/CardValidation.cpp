#include "personnel/card/CardValidation.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/card/CardCommands.h"
#include "personnel/objects/WorkerSql.h"
#include "verification/VerifyPhone.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::personnel {

namespace {

QString tx(const char* text) { return QCoreApplication::translate("TFormReg_Kadr_PDEd", text); }
QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QDate dateOf(const QVariantMap& row, const char* c) {
    const QVariant v = row.value(QString::fromLatin1(c));
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QString textOf(const QVariantMap& row, const char* c) { return row.value(QString::fromLatin1(c)).toString(); }
int intOf(const QVariantMap& row, const char* c) { return row.value(QString::fromLatin1(c)).toInt(); }
bool isSet(const QVariantMap& row, const char* c) {
    const QVariant v = row.value(QString::fromLatin1(c));
    return v.isValid() && !v.isNull() && !v.toString().isEmpty();
}

TWorkerKey keyOf(const QVariantMap& row) {
    return {{intOf(row, "DIC_OBLAST_ID"), intOf(row, "GRUPPA"), intOf(row, "TERRITORIY"), intOf(row, "NOM_USTAN")},
            intOf(row, "REG_KADR_PD_ID")};
}

struct Checker {
    db::Database& database;
    TCardState& card;
    TCardCheck result;

    bool fail(const QString& field, const QString& message = {}) {
        result.ok = false;
        result.field = field;
        if (!message.isEmpty())
            result.message = message;
        return false;
    }
    bool error(const QString& field, const QString& message) {
        ShowError(message);
        return fail(field, message);
    }
    bool ask(const QString& message) {
        result.message = message;
        return AskYesNo(message);
    }
    // An unacceptable date (out of range, or not later than the birth date): true after the message.
    bool dateBeforeBirth(const char* column) {
        const QDate d = dateOf(card.row, column);
        if (!d.isValid())
            return false;
        if (d < QDate(1900, 1, 1))
            return !error(QString::fromLatin1(column),
                          QCoreApplication::translate("TFormReg_Kadr_PDEd", "Недопустимо мала дата"));
        if (d > QDate(3029, 1, 1))
            return !error(QString::fromLatin1(column),
                          QCoreApplication::translate("TFormReg_Kadr_PDEd", "Недопустимо велика дата"));
        const QDate birth = dateOf(card.row, "NARODG_DATE");
        if (birth.isValid() && birth >= d)
            return !error(
                QString::fromLatin1(column),
                QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата менша за\nдату народження (") +
                    dateText(birth) + QStringLiteral(")"));
        return false;
    }
    bool datesOrder(const QString& name1, const QString& name2, const QDate& d1, const QDate& d2, const char* focus) {
        if (d1.isValid() && d2.isValid() && d2 < d1)
            return error(
                QString::fromLatin1(focus),
                QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                            "Помилка при вводі дати:\nзначення поля \"") +
                    name1 +
                    QCoreApplication::translate("TFormReg_Kadr_PDEd", "\" повинно бути не більше за \"") +
                    name2 + QStringLiteral("\""));
        return true;
    }

    bool passport() {
        QVariantMap& r = card.row;
        if (card.openedPost > 0 && r.value("REG_KADR_RABOTA_ID") != card.oldRow.value("REG_KADR_RABOTA_ID"))
            r.insert("REG_KADR_RABOTA_ID", card.oldRow.value("REG_KADR_RABOTA_ID"));
        if (dateBeforeBirth("T2_DATE"))
            return false;
        const QDate hire = dateOf(r, "PRIN_DATE"), t2 = dateOf(r, "T2_DATE");
        if (hire.isValid() &&
            (textOf(r, "PRIN_NAKAZ_NOM").trimmed().isEmpty() || !dateOf(r, "PRIN_NAKAZ_DATA").isValid()) &&
            ask(QCoreApplication::translate(
                "TFormReg_Kadr_PDEd",
                "Не заповнена дата або номер наказу прийому на роботу.\nБажаєте виправити дату?")))
            return fail("PRIN_NAKAZ_NOM");
        const QDate accede = ReadValue(database,
                                       QStringLiteral("select first 1 PRIYIOM_DATE_ON from reg_kadr_rabota where ") +
                                           WorkerWhere() + QStringLiteral(" and stan_zapisi <> '2' order by PRIYIOM_DATE_ON"),
                                       WorkerParams(keyOf(r)))
                                 .toDate();
        if (accede.isValid()) {
            if (t2.isValid() && t2 > accede.addMonths(1)) {
                if (ask(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата прийому (") +
                        dateText(accede) +
                        QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                                    ") на одну з посад\nзначно менша за дату заповнення "
                                                    "форми П-2 \nБажаєте виправити дату?")))
                    return fail("T2_DATE");
            } else if (hire.isValid() && t2.isValid() && (t2 < hire.addMonths(-1) || t2 > hire.addMonths(1))) {
                if (ask(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата прийому (") + dateText(hire) +
                        QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                                    ") на роботу\nвідрізняється від дати заповнення форми П2 "
                                                    "більш ніж на місяць\nБажаєте виправити дату?")))
                    return fail("T2_DATE");
            }
        }
        if (t2.isValid() && card.workingDate.isValid() && t2 > card.workingDate) {
            result.message = QCoreApplication::translate(
                "TFormReg_Kadr_PDEd", "Увага!\nДата заповнення форми П-2 більша за системну.\nПродовжити?");
            if (MessageDialog(result.message, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
                return fail("T2_DATE");
        }
        if (hire.isValid() && accede.isValid() && accede < hire &&
            ask(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата прийому (") + dateText(hire) +
                QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                            ") на роботу\nне може бути більше за дату прийому (") +
                dateText(accede) +
                QCoreApplication::translate("TFormReg_Kadr_PDEd", ") на посаду\nБажаєте виправити дату?")))
            return fail("PRIN_DATE");
        if (card.status != wsDismissed &&
            (isSet(r, "ZVILN_DATA") ||
             (isSet(r, "ZVILN_NAKAZ_NOM") && textOf(r, "ZVILN_NAKAZ_NOM") != QStringLiteral("0")) ||
             isSet(r, "ZVILN_NAKAZ_DATA")) &&
            ask(QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                            "Для працюючого співробітника заповнена дата або наказ на "
                                            "звільнення з роботи.\nБажаєте виправити?")))
            return fail("ZVILN_DATA");
        const QDate birth = dateOf(r, "NARODG_DATE"), issued = dateOf(r, "PASPORT_VID_DATE");
        if (issued.isValid() && birth.isValid() && issued < birth.addYears(14) &&
            !ask(QCoreApplication::translate(
                "TFormReg_Kadr_PDEd",
                "Дата видачі паспорту повинна бути \nбільша на 14 років за дату народження. \nПродовжити? ")))
            return fail("PASPORT_VID_DATE");
        for (const char* c : {"PASPORT_VID_DATE", "PRIN_DATE", "ZVILN_DATA", "PRIN_NAKAZ_DATA", "ZVILN_NAKAZ_DATA"})
            if (dateBeforeBirth(c))
                return false;
        const QString code = textOf(r, "IDENT_KOD").trimmed();
        if (!code.isEmpty() && code != QStringLiteral("0")) {
            QVariantMap p = WorkerParams(keyOf(r));
            p.insert(QStringLiteral("code"), code);
            const bool twice =
                ReadValue(database,
                          QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where ident_kod = :code and "
                                         "dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                                         "nom_ustan = :nom_ustan and reg_kadr_pd_id <> :reg_kadr_pd_id"),
                          p)
                    .isValid();
            if (twice && !ask(QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                                          "Дублюється ідентифікаційний номер\nПродовжити? ")))
                return fail("IDENT_KOD");
        }
        const QString citizen = textOf(r, "GROMAD_UKR");
        if (citizen != Yes && citizen != No &&
            !ask(QCoreApplication::translate(
                "TFormReg_Kadr_PDEd",
                "Громадянство України повинно мати значення \"так\" або \"ні\"\nПродовжити? ")))
            return fail("GROMAD_UKR");
        if (card.idCard && !textOf(r, "PASPORT_SER").isEmpty())
            r.insert("PASPORT_SER", QString());
        if (!card.inserting && !staffTypeOfPosts())
            return false;
        if (!card.inserting) {
            db::Transaction tr(database);
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select first 1 r.NAZVA_POS from reg_kadr_rabota r where not (r.org_dic_oblast_id = "
                                     "r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy and "
                                     "r.org_nom_ustan = r.nom_ustan) and STAN_ZAPISI <> '2' and ") + WorkerWhere(QStringLiteral("r.")));
            BindWorker(q, keyOf(r));
            tr.start();
            const QVariant foreign = q.scalar();
            tr.commit();
            if (foreign.isValid()) {
                ShowError(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Посада \"") +
                          foreign.toString() +
                          QCoreApplication::translate(
                              "TFormReg_Kadr_PDEd",
                              "\" вибрана з іншої організації. \nДану посаду потрібно вилучити!"));
                result.message = foreign.toString();
            }
        }
        if (card.verifyPhone) {
            struct Phone { const char* column; const char* label; bool allowEmpty; };
            for (const Phone& p : {Phone{"TEL", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Телефон домашній: "), false}, Phone{"TEL_MOB", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Телефон мобільний: "), true},
                                   Phone{"TEL_RAB1", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Телефон робочий 1: "), false}, Phone{"TEL_RAB2", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Телефон робочий 2: "), true}}) {
                const TVerifyPhoneError e = CheckPhoneNumber(r.value(QString::fromLatin1(p.column)), 0, p.allowEmpty);
                if (e == TVerifyPhoneError::vpeNoError)
                    continue;
                const QString text = tx(p.label) + TFVerifyPhone::GetErrorMessage(e);
                if (e == TVerifyPhoneError::vpeEmpty) {
                    if (ask(text + QCoreApplication::translate("TFormReg_Kadr_PDEd", "\nБажаєте виправити?")))
                        return fail(QString::fromLatin1(p.column));
                    continue;
                }
                return error(QString::fromLatin1(p.column), text);
            }
        }
        return true;
    }

    // The card's type of medical personnel against the main posts': only a post whose type is known
    // counts (a post without one offers no null type). Yes stores the posts' type on the card in a
    // transaction of its own; Cancel stays on the card.
    bool staffTypeOfPosts() {
        QVariantMap& r = card.row;
        const QVariant postsType =
            ReadValue(database,
                      QStringLiteral("select first 1 m.dic_med_prac_id from reg_kadr_rabota r join dic_med_prac m on "
                                     "(r.nazva_med_prac = m.nazva) where ((r.noviy = 'так' and r.dic_tip_sumis_id = 0) or "
                                     "(r.dic_tip_sumis_id = 1)) and r.stan_zapisi <> '2' and m.dic_med_prac_id is not null and ") +
                          WorkerWhere(QStringLiteral("r.")) + QStringLiteral(" order by m.dic_med_prac_id"),
                      WorkerParams(keyOf(r)));
        if (!postsType.isValid() || (isSet(r, "DIC_MED_PRAC_ID2") && r.value("DIC_MED_PRAC_ID2").toInt() == postsType.toInt()))
            return true;
        result.message = QCoreApplication::translate("TFormReg_Kadr_PDEd", "Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу основної посади") +
                         QStringLiteral("\n") + QCoreApplication::translate("TFormReg_Kadr_PDEd", "Змінити тип медперсоналу у паспортній частині?");
        const int answer = MessageDialog(result.message, TMsgDlgType::mtWarning,
                                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0, TMsgDlgBtn::mbYes);
        if (answer == mrYes) {
            db::Transaction write(database);
            write.start();
            db::Query u(database, write);
            u.prepare(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = :t where ") + WorkerWhere());
            BindWorker(u, keyOf(r));
            u.setParam(QStringLiteral("t"), postsType.toInt());
            u.execute();
            write.commit();
            r.insert("DIC_MED_PRAC_ID2", postsType.toInt());
            return true;
        }
        if (answer == mrNo)
            return true;
        return fail("DIC_MED_PRAC_ID2");
    }

    bool finals() {
        QString field;
        const QString message = CheckRequiredFields(database, card, &field);
        if (!message.isEmpty())
            return error(field, message);
        const QDate birth = dateOf(card.row, "NARODG_DATE");
        switch (card.page) {
        case TCardPage::Passport:
            return datesOrder(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата народження + 12 років"),
                              QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата заповнення форми П-2"),
                              birth.isValid() ? birth.addYears(12) : QDate(), dateOf(card.row, "T2_DATE"),
                              "NARODG_DATE");
        case TCardPage::Additional:
            return datesOrder(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата народження"),
                              QCoreApplication::translate("TFormReg_Kadr_PDEd", "На обліку з:"), birth,
                              dateOf(card.row, "NA_OBLIKU_Z_DATE"), "NARODG_DATE") &&
                   datesOrder(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата народження"),
                              QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата видачі довідки"), birth,
                              dateOf(card.row, "VID_NA_PROG_DOV_DATE"), "NARODG_DATE") &&
                   datesOrder(QCoreApplication::translate("TFormReg_Kadr_PDEd", "Дата видачі довідки"),
                              QCoreApplication::translate("TFormReg_Kadr_PDEd", "Діє до:"),
                              dateOf(card.row, "VID_NA_PROG_DOV_DATE"),
                              dateOf(card.row, "VID_NA_PROG_DOV_DO_DATE"), "VID_NA_PROG_DOV_DATE");
        case TCardPage::WorkBook:
            return datesOrder(QCoreApplication::translate("TFormReg_Kadr_PDEd", "дата"),
                              QCoreApplication::translate("TFormReg_Kadr_PDEd", "дата"),
                              dateOf(card.row, "PRIN_DATE"), dateOf(card.row, "ZVILN_DATA"), "PRIN_DATE");
        case TCardPage::Other:
            return true;
        }
        return true;
    }

    void run() {
        switch (card.page) {
        case TCardPage::Passport:
            if (!passport())
                return;
            break;
        case TCardPage::Additional:
            for (const char* c : {"VID_NA_PROG_DOV_DATE", "VID_NA_PROG_DOV_DO_DATE", "NA_OBLIKU_Z_DATE"})
                if (dateBeforeBirth(c))
                    return;
            break;
        case TCardPage::WorkBook:
            for (const char* c : {"TRUD_DATE", "PRIN_DATE", "ZVILN_DATA", "ZVILN_NAKAZ_DATA"})
                if (dateBeforeBirth(c))
                    return;
            break;
        case TCardPage::Other:
            break;
        }
        finals();
    }
};

} // namespace

bool IsValidIdentCode(const QString& code) {
    static const QRegularExpression tenDigits(QStringLiteral("^\\d{10}$"));
    const QString c = code.trimmed();
    return c == QStringLiteral("0") || tenDigits.match(c).hasMatch();
}

QString CheckRequiredFields(db::Database& database, TCardState& card, QString* field) {
    const QVariantMap& r = card.row;
    auto failWith = [&](const char* column, const QString& message) {
        if (field)
            *field = QString::fromLatin1(column);
        return message;
    };
    if (card.page == TCardPage::Additional) {
        // the dates are typed values: a date that is not valid is reported here
        QString message;
        for (const auto& [column, text] : {std::pair{"NA_OBLIKU_Z_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Некоректна дата перебування на обліку\n")},
                                           std::pair{"VID_NA_PROG_DOV_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Некоректна дата видачі довідки\n")},
                                           std::pair{"VID_NA_PROG_DOV_DO_DATE", QT_TRANSLATE_NOOP("TFormReg_Kadr_PDEd", "Некоректна дата кінцевого сроку дії довідки\n")}}) {
            const QVariant v = r.value(QString::fromLatin1(column));
            if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty())
                message += tx(text);
        }
        return message;
    }
    if (card.page != TCardPage::Passport)
        return {};
    const TWorkerKey key = keyOf(r);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    if (key.Worker > 0 && IsDoubleNumber(database, tr, key.Institution, textOf(r, "TAB_NOM"), key.Worker))
        return failWith(
            "TAB_NOM", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Цей табельний номер вже зайнято!"));
    if (!IsValidIdentCode(textOf(r, "IDENT_KOD")))
        return failWith("IDENT_KOD",
                        QCoreApplication::translate(
                            "TFormReg_Kadr_PDEd",
                            "Значення поля \"Ідентифікаційний код\" повинно мати 10 цифр або дорівнювати 0"));
    if (textOf(r, "PRIZVISCHE").trimmed().isEmpty())
        return failWith("PRIZVISCHE",
                        QCoreApplication::translate("TFormReg_Kadr_PDEd", "Прізвище не може бути пустим"));
    const QDate birth = dateOf(r, "NARODG_DATE");
    if (!birth.isValid())
        return failWith("NARODG_DATE", QCoreApplication::translate(
                                           "TFormReg_Kadr_PDEd",
                                           "Значення поля \"Дата народження\" не може бути пустим!!!"));
    if (card.inserting && PersonExists(database, tr, key.Institution, textOf(r, "PRIZVISCHE"), textOf(r, "IMYA"), birth,
                                       textOf(r, "SEX"), textOf(r, "POBATKOVI")))
        return failWith("PRIZVISCHE", QCoreApplication::translate("TFormReg_Kadr_PDEd", "Ця людина вже є!"));
    const QDate issued = dateOf(r, "PASPORT_VID_DATE");
    if (issued.isValid() && issued < birth.addYears(14))
        return failWith(
            "PASPORT_VID_DATE",
            QCoreApplication::translate("TFormReg_Kadr_PDEd", "Недопустимо мала дата видачі паспорту"));
    if (!isSet(r, "PROP_DIC_OBLAST_ID") || !isSet(r, "PROP_DIC_RAYON_USTAN_ID"))
        return failWith(
            "PROP_DIC_NAS_PUNKT_ID",
            QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                        "Значення поля \"Населений пункт\" не може бути пустим!!!"));
    if (!isSet(r, "ADRES_DIC_OBLAST_ID") || !isSet(r, "ADRES_DIC_RAYON_USTAN_ID"))
        return failWith(
            "ADRES_DIC_NAS_PUNKT_ID",
            QCoreApplication::translate("TFormReg_Kadr_PDEd",
                                        "Значення поля \"Населений пункт\" не може бути пустим!!!"));
    if (!isSet(r, "DIC_MED_PRAC_ID2"))
        return failWith(
            "DIC_MED_PRAC_ID2",
            QCoreApplication::translate("TFormReg_Kadr_PDEd", "Заповніть поле \"Тип мед персоналу\"!"));
    const QDate today = card.today.isValid() ? card.today : QDate::currentDate();
    if (birth >= today)
        return failWith("NARODG_DATE", QCoreApplication::translate(
                                           "TFormReg_Kadr_PDEd", "Дата народження більша за сьогоднішню!\n"));
    tr.commit();
    return {};
}

TCardCheck ValidateCard(db::Database& database, TCardState& card) {
    Checker c{database, card, {}};
    c.run();
    return c.result;
}

} // namespace vc::personnel
