#include "institutions/podrazd/SubdivisionRegister.h"

#include "core/data/SqlText.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/PriorityCodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vc {

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("Subdivisions", text); }

const QString kCodeInputError = QStringLiteral(
    "Помилка при вводі!!!\r\nЗначеня поля повинно мати інший вигляд,\r\nнаприклад: \"1.1.2\"");
const QString kDuplicateCode = QStringLiteral("Увага! Підрозділ з таким номером вже існує.\r\nПродовжити?");

void bindInstitution(db::Query& q, const TInstitutionKey& k) {
    q.setParam(QStringLiteral("r"), k.Region);
    q.setParam(QStringLiteral("g"), k.Group);
    q.setParam(QStringLiteral("t"), k.Territory);
    q.setParam(QStringLiteral("u"), k.Institution);
}

const QString kWhere = QStringLiteral(
    " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ");

std::unique_ptr<TTableDef> defFor(const TInstitutionKey& k) {
    auto d = std::make_unique<TTableDef>(FormDic_Podrazd());
    d->baseSql = QStringLiteral(
                     "select case podr.BUD_HOZ when '0' then 'бюджет' when '1' then 'госпрозрахунок' else '' end BUD_HOZ1, "
                     "case podr.ST_POL when '0' then 'стаціонар' when '1' then 'поліклініка' when '2' then '-' "
                     "when '3' then 'відділ проф.дезинфекції (для СЕС)' else '' end ST_POL1, "
                     "podr.*, tip.nazva as tip_nazva from dic_podrazd podr "
                     "left join dic_tip_podrazd tip on podr.dic_tip_podrazd_id = tip.dic_tip_podrazd_id "
                     "where podr.dic_oblast_id = %1 and podr.gruppa = %2 and podr.territoriy = %3 and podr.nom_ustan = %4 ")
                     .arg(k.Region)
                     .arg(k.Group)
                     .arg(k.Territory)
                     .arg(k.Institution);
    return d;
}

} // namespace

const TTableDef& FormDic_Podrazd() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_Podrazd");
        d.editorName = QStringLiteral("TFormDic_PodrazdEd");
        d.caption = QStringLiteral("Підрозділи");
        d.table = QStringLiteral("DIC_PODRAZD");
        d.codeField = QStringLiteral("DIC_PODRAZD_ID");
        d.keyFields = {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")};
        d.addRight = TAddRight::Always;
        d.dictionaryCodes = false;
        d.rangeFormat = QString();
        d.nameFormat = QStringLiteral("  and (upper(podr.nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
        d.orderBy = QStringLiteral("podr.prioritet, podr.dic_podrazd_id");
        d.columns = {{QStringLiteral("PRIORITET"), QStringLiteral("№ підрозділу"), 90},
                     {QStringLiteral("NAZVA"), QStringLiteral("Назва підрозділу"), 300},
                     {QStringLiteral("ST_POL1"), QStringLiteral("Стац/Пол/Дез"), 90},
                     {QStringLiteral("BUD_HOZ1"), QStringLiteral("Бюдж/Госпрозр"), 90},
                     {QStringLiteral("TIP_NAZVA"), QStringLiteral("Тип підрозділу"), 150},
                     {QStringLiteral("F20"), QStringLiteral("Врах.в ф.20 т.1100"), 60},
                     {QStringLiteral("FIZ_KAB"), QStringLiteral("Фізіотер.каб."), 60},
                     {QStringLiteral("PRIYOM"), QStringLiteral("Прийм.від."), 60},
                     {QStringLiteral("TERVOLK_PODRAZD_ID"), QStringLiteral("№ підрозділу в Терволкі"), 80}};
        TFieldDef code = TFieldDef::text(QStringLiteral("PRIORITET"), QStringLiteral("№ підрозділу"), 60);
        code.widgetName = QStringLiteral("ePrioritet");
        TFieldDef yes20 = TFieldDef::of(TFieldKind::List, QStringLiteral("F20"), QStringLiteral("Врах. в ф.20 т.1100"));
        yes20.items = {QStringLiteral("так"), QStringLiteral("ні")};
        TFieldDef fiz = TFieldDef::of(TFieldKind::List, QStringLiteral("FIZ_KAB"), QStringLiteral("Фізіотерапевтичний кабінет"));
        fiz.items = yes20.items;
        TFieldDef priyom = TFieldDef::of(TFieldKind::List, QStringLiteral("PRIYOM"), QStringLiteral("Приймальне відділення"));
        priyom.items = yes20.items;
        d.fields = {code,
                    TFieldDef::of(TFieldKind::Memo, QStringLiteral("NAZVA"), QStringLiteral("Назва"), true),
                    TFieldDef::text(QStringLiteral("TERVOLK_PODRAZD_ID"), QStringLiteral("№ в Терволкі"), 21),
                    yes20,
                    fiz,
                    priyom,
                    TFieldDef::text(QStringLiteral("SEATPHONE"), QStringLiteral("Телефон"), 21),
                    TFieldDef::text(QStringLiteral("EMAIL"), QStringLiteral("E-mail"), 100),
                    TFieldDef::text(QStringLiteral("LATITUDE"), QStringLiteral("Широта"), 16),
                    TFieldDef::text(QStringLiteral("LONGITUDE"), QStringLiteral("Довгота"), 16)};
        return d;
    }();
    return def;
}

// --- the list

TFormDic_Podrazd::TFormDic_Podrazd(QWidget* parent)
    : TFormDic_Podrazd(RegisterState::instance().CurrentInstitution, parent) {}

TFormDic_Podrazd::TFormDic_Podrazd(const TInstitutionKey& institution, QWidget* parent)
    : TFormDic_Podrazd(defFor(institution), institution, parent) {}

TFormDic_Podrazd::TFormDic_Podrazd(std::unique_ptr<TTableDef> def, const TInstitutionKey& institution, QWidget* parent)
    : TTableListForm(*def, parent), m_institution(institution), m_ownDef(std::move(def)) {
    // Deleting a subdivision has rules of its own.
    if (QAction* del = Action(QStringLiteral("DeleteZ"))) {
        QObject::disconnect(del, nullptr, this, nullptr);
        connect(del, &QAction::triggered, this, [this] { DeleteSubdivision(); });
    }
    // Copying a subdivision needs no code switch: subdivisions are numbered within their institution.
    if (QAction* copy = Action(QStringLiteral("CopyZ"))) {
        QObject::disconnect(copy, nullptr, this, nullptr);
        connect(copy, &QAction::triggered, this, [this] { CopySubdivision(); });
    }
    auto* renumber = new QAction(tr_("Редагувати № підрозділу"), this);
    renumber->setObjectName(QStringLiteral("ReSortingZ"));
    connect(renumber, &QAction::triggered, this, [this] { RenumberCurrent(); });
    addAction(renumber);
    if (auto* bar = findChild<QMenuBar*>()) {
        QMenu* service = bar->addMenu(tr_("Сервіс"));
        service->setObjectName(QStringLiteral("ServiceMenu"));
        service->addAction(renumber);
    }
}

TFormDic_Podrazd::~TFormDic_Podrazd() = default;

QVariantList TFormDic_Podrazd::ParentKeyValues() const {
    return {m_institution.Region, m_institution.Group, m_institution.Territory, m_institution.Institution};
}

QString TFormDic_Podrazd::NextPrioritet(const QString& prioritet) const {
    db::Transaction tr(*Context().database, db::TransactionParams::readOnly());
    const QString code = vc::NextPrioritet(*Context().database, tr, m_institution, prioritet);
    tr.commit();
    return code;
}

TTableEditForm* TFormDic_Podrazd::CreateEditor() {
    return new TFormDic_PodrazdEd(Def(), d_s(), m_institution, this);
}

bool TFormDic_Podrazd::ShowEditor() {
    db::DataSet& ds = d_s();
    if (ds.state() == db::DataSetState::Insert) {
        const QVariantList key = ParentKeyValues();
        const QStringList columns = Def().keyColumns();
        for (int i = 0; i < key.size(); ++i)
            ds.setValue(columns.at(i), key.at(i));
        // A copy is numbered next to its source; a new row next to the top level (after the
        // greatest code of the institution); the first subdivision gets 001.
        const QString code = NextPrioritet(ds.asString(QStringLiteral("PRIORITET")));
        ds.setValue(QStringLiteral("PRIORITET"), code.isEmpty() ? QStringLiteral("001") : code);
        if (ds.isNull(QStringLiteral("ST_POL")))
            ds.setValue(QStringLiteral("ST_POL"), QStringLiteral("0"));
        if (ds.isNull(QStringLiteral("BUD_HOZ")))
            ds.setValue(QStringLiteral("BUD_HOZ"), QStringLiteral("0"));
        if (ds.isNull(QStringLiteral("SEPARATE")))
            ds.setValue(QStringLiteral("SEPARATE"), 0);
    }
    return TTableListForm::ShowEditor();
}

bool TFormDic_Podrazd::DeleteSubdivision() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.recordCount() == 0)
        return false;
    const int id = ds.asInt(QStringLiteral("DIC_PODRAZD_ID"));
    if (MessageDialog(tr_("Ви дійсно бажаєте вилучити підрозділ") + QStringLiteral(" \"") +
                          ds.asString(QStringLiteral("NAZVA")) + QStringLiteral("\"?"),
                      TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    db::Database& database = *Context().database;
    bool hasStaff = false;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select first 1 reg_shtat_id from reg_shtat") + kWhere +
                  QStringLiteral(" and dic_podrazd_id = :id"));
        bindInstitution(q, m_institution);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
        hasStaff = q.next();
        q.close();
        tr.commit();
    }
    if (hasStaff) {
        if (MessageDialog(tr_("Увага!!!\r\n1. По даному підрозділу існують записи в штатному розписі і вони теж будуть "
                              "вилучені.\r\n2. В реєстрі кадрів існують працівники, які працюють на посадах в даному "
                              "підрозділі.\r\nВ разі вилучення підрозділу та відповідних посад з штатного розкладу, для "
                              "працівників\r\nпотрібно змінити статус на звільнений та виконати корегування закладки "
                              "посада.\r\nПродовжити?"),
                          TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
            return false;
        bool ok = false;
        const QString typed = QInputDialog::getText(this, tr_("Пароль!"), tr_("Будь ласка, введіть пароль"),
                                                    QLineEdit::Password, QString(), &ok);
        if (!ok || typed != TSettings::GetInstance()->stringValue(TIniSetting::vlDeleteCode))
            return false;
    }
    db::Transaction& tr = *Context().transaction;
    try {
        tr.startIfNeeded();
        ds.remove();
        ds.applyUpdates();
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        ds.cancelUpdates();
        throw;
    }
    return true;
}

void TFormDic_Podrazd::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    if (QAction* copy = Action(QStringLiteral("CopyZ")))
        copy->setEnabled(!IsPickerMode());
}

bool TFormDic_Podrazd::CopySubdivision() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.recordCount() == 0)
        return false;
    static const QStringList copied{QStringLiteral("NAZVA"),  QStringLiteral("BUD_HOZ"), QStringLiteral("ST_POL"),
                                    QStringLiteral("F20"),    QStringLiteral("FIZ_KAB"), QStringLiteral("PRIYOM"),
                                    QStringLiteral("PAYMENT"), QStringLiteral("PRIORITET")};
    QVariantMap values;
    for (const QString& c : copied)
        values.insert(c, ds.value(c));
    ds.insert();
    for (auto it = values.begin(); it != values.end(); ++it)
        ds.setValue(it.key(), it.value());
    ds.setValue(QStringLiteral("DIC_PODRAZD_ID"), 0); // numbered when saved
    const bool saved = ShowEditor();
    ApplyFilter();
    return saved;
}

void TFormDic_Podrazd::RenumberCurrent() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.recordCount() == 0)
        return;
    TFormReSorting dialog(*Context().database, m_institution, ds.asInt(QStringLiteral("DIC_PODRAZD_ID")),
                          ds.asString(QStringLiteral("PRIORITET")), this);
    if (dialog.exec() == QDialog::Accepted)
        ApplyFilter();
}

// --- the editor

TFormDic_PodrazdEd::TFormDic_PodrazdEd(const TTableDef& def, db::DataSet& dataSet, const TInstitutionKey& institution,
                                       QWidget* parent)
    : TTableEditForm(def, dataSet, {}, parent), m_institution(institution) {
    setWindowTitle(QStringLiteral("Підрозділи"));
    if (QLineEdit* code = CodeEdit())
        code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), code));
}

QLineEdit* TFormDic_PodrazdEd::CodeEdit() const { return qobject_cast<QLineEdit*>(Editor(QStringLiteral("PRIORITET"))); }

void TFormDic_PodrazdEd::PrepareEditor() {
    if (QLineEdit* code = CodeEdit())
        code->setText(PriorityToDisplay(DataSet().asString(QStringLiteral("PRIORITET"))));
}

bool TFormDic_PodrazdEd::CheckRecord() {
    db::DataSet& ds = DataSet();
    QLineEdit* box = CodeEdit();
    const QString typed = box ? box->text() : QString();
    // The code: typed in display form, stored in storage form.
    if (!IsValidPriorityInput(typed)) {
        box->setFocus();
        ShowError(kCodeInputError);
        return false;
    }
    const QString code = PriorityInputToStorage(typed);
    if (box && typed.endsWith(QLatin1Char('.')))
        box->setText(typed.left(typed.size() - 1));
    ds.setValue(QStringLiteral("PRIORITET"), code.isEmpty() ? QVariant() : QVariant(code));

    if (ds.asString(QStringLiteral("F20")) == QLatin1String("так") &&
        ds.asString(QStringLiteral("BUD_HOZ")) == QLatin1String("1") &&
        !AskYesNo(tr_("Згідно інструкції \r\nданні про посади працівників госпрозрахункових відділень\r\nне "
                      "включаються в таблицю 1100 форми 20.\r\nДля збереження заданих значень виберіть - \"так\",\r\n"
                      "для повернення до редагування виберіть - \"ні\".\r\nЗберегти?")))
        return false;
    if (ds.asString(QStringLiteral("FIZ_KAB")) == QLatin1String("так") &&
        ds.asString(QStringLiteral("PRIYOM")) == QLatin1String("так") &&
        !AskYesNo(tr_("Ви впевнені, що цей підрозділ може одночасно бути\r\nфізіотерапевтичним кабінетом і "
                      "приймальним відділенням?")))
        return false;

    // The same code at another subdivision of the institution is allowed after confirmation.
    if (!code.isEmpty()) {
        db::Database& database = ds.database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd") + kWhere +
                  QStringLiteral(" and prioritet = :code and dic_podrazd_id <> :id"));
        bindInstitution(q, m_institution);
        q.setParam(QStringLiteral("code"), code);
        q.setParam(QStringLiteral("id"), ds.value(QStringLiteral("DIC_PODRAZD_ID")));
        q.execute();
        const bool duplicate = q.next();
        q.close();
        tr.commit();
        if (duplicate) {
            box->setFocus();
            if (!AskYesNo(kDuplicateCode))
                return false;
        }
    }

    // A new subdivision is numbered after the greatest identifier of its institution (within
    // the workstation's block in remote-subdivision mode).
    if (ds.state() == db::DataSetState::Insert) {
        db::Database& database = ds.database();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        QString sql = QStringLiteral("select max(dic_podrazd_id) from dic_podrazd") + kWhere;
        const bool remote = TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment);
        const int block = GetWorkstationRangeIndex();
        if (remote)
            sql += QStringLiteral(" and dic_podrazd_id > :low and dic_podrazd_id < :high");
        q.prepare(sql);
        bindInstitution(q, m_institution);
        if (remote) {
            q.setParam(QStringLiteral("low"), block * 100000);
            q.setParam(QStringLiteral("high"), (block + 1) * 100000);
        }
        const QVariant max = q.scalar();
        tr.commit();
        ds.setValue(QStringLiteral("DIC_PODRAZD_ID"), max.isValid() ? max.toInt() + 1 : (remote ? block : 0) * 100000 + 1);
    }

    const bool latitude = !ds.asString(QStringLiteral("LATITUDE")).trimmed().isEmpty();
    const bool longitude = !ds.asString(QStringLiteral("LONGITUDE")).trimmed().isEmpty();
    if (!latitude && longitude) {
        if (QWidget* w = Editor(QStringLiteral("LATITUDE")))
            w->setFocus();
        ShowWarning(tr_("Якщо заповнена довгота, то повинна бути заповнена широта!"));
        return false;
    }
    if (latitude && !longitude) {
        if (QWidget* w = Editor(QStringLiteral("LONGITUDE")))
            w->setFocus();
        ShowWarning(tr_("Якщо заповнена широта, то повинна бути заповнена довгота!"));
        return false;
    }
    return true;
}

// --- renumbering

TFormReSorting::TFormReSorting(db::Database& database, const TInstitutionKey& institution, int subdivisionId,
                               const QString& prioritet, QWidget* parent)
    : QDialog(parent), m_db(database), m_institution(institution), m_id(subdivisionId), m_code(prioritet) {
    setObjectName(QStringLiteral("FormReSorting"));
    setWindowTitle(tr_("Редагувати № підрозділу"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr_("По даній команді буде виконана  зміна номера поточного підрозділу \r\n(крім команди "
                                "\"Перерахувати\") і відповідне перерахування номерів \r\nвсіх наступних підрозділів. "
                                "Номери розраховуються по-порядку. \r\nПерераховуються тільки номери поточного рівня "
                                "вкладеності підрозділів."),
                            this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    auto add = [&](const QString& caption, const QString& name, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* recount = add(tr_("Перерахувати"), QStringLiteral("bRecount"), QStringLiteral("F2"));
    QPushButton* up = add(tr_("Збільшити на 1"), QStringLiteral("bIncrease"), QStringLiteral("F2"));
    QPushButton* down = add(tr_("Зменшити на1"), QStringLiteral("bDecrease"), QStringLiteral("F2"));
    QPushButton* cancel = add(tr_("Скасувати"), QStringLiteral("bCancel"), QStringLiteral("Esc"));
    layout->addLayout(buttons);
    connect(recount, &QPushButton::clicked, this, [this] { Renumber(1); });
    connect(up, &QPushButton::clicked, this, [this] { Renumber(0); });
    connect(down, &QPushButton::clicked, this, [this] { Renumber(2); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* f2 = new QAction(this);
    f2->setShortcut(Qt::Key_F2);
    connect(f2, &QAction::triggered, this, [this] { Renumber(1); });
    addAction(f2);
}

bool TFormReSorting::Renumber(int shift) {
    const auto s = static_cast<TRenumberShift>(shift);
    db::Database& database = m_db;
    const QString target = RenumberTargetCode(m_code, s);
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd") + kWhere +
                  QStringLiteral(" and prioritet = :code"));
        bindInstitution(q, m_institution);
        q.setParam(QStringLiteral("code"), target);
        q.execute();
        const bool exists = q.next();
        q.close();
        tr.commit();
        if (exists && MessageDialog(kDuplicateCode, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                                    TMsgDlgBtn::mbYes) != mrYes)
            return false;
    }
    db::Transaction tr(database);
    tr.start();
    const TRenumberResult r = RenumberSubdivisions(database, tr, m_institution, m_id, s);
    if (!r.changed) {
        tr.rollback();
        return false;
    }
    tr.commit(); // an error rolls back with the transaction object and reaches the handler
    accept();
    return true;
}

} // namespace vc
