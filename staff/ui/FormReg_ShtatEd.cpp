#include "staff/ui/FormReg_ShtatEd.h"
#include "shell/forms/DialogButtons.h"

#include "institutions/podrazd/SubdivisionUtil.h"
#include "shell/forms/FormStorage.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "dictionaries/ui/Pickers.h"
#include "shell/declension/AlterForm.h"
#include "shell/widgets/PickerField.h"
#include "staff/Payment.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"
#include "staff/StaffUtil.h"
#include "staff/ui/DictionaryCombo.h"
#include "staff/ui/FormReg_Shtat_Opl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

// The name of post `code` in the posts' dictionary, read in the default transaction; empty when
// it is not there or cannot be read (the failure logged).
QString postName(int code)
{
    try {
        return scalarValue(transactionOrDefault(nullptr), QStringLiteral("select nazva from dic_dolgnost where k4_prof = :k"),
                           {{QStringLiteral("k"), code}})
            .value_or(QVariant())
            .toString();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return QString();
    }
}

// The rows of a dictionary select (id, name) in a combo box, an empty entry first.
void fillCombo(QComboBox* box, const QString& sql, const QVariantMap& params = {})
{
    const QVariant keep = box->currentData();
    const bool blocked = box->blockSignals(true);
    try {
        FillDictionaryCombo(box, sql, params);
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFormReg_ShtatEd: ") + QString::fromUtf8(e.what()));
    }
    const int at = isNullValue(keep) ? 0 : box->findData(keep);
    box->setCurrentIndex(at < 0 ? 0 : at);
    box->blockSignals(blocked);
}

// Shows a stored id; one the list lacks is kept as its number.
void setComboId(QComboBox* box, const QVariant& id)
{
    const bool blocked = box->blockSignals(true);
    if (isNullValue(id)) {
        box->setCurrentIndex(0);
    } else {
        int at = box->findData(intValue(id));
        if (at < 0) {
            box->addItem(QStringLiteral("(%1)").arg(intValue(id)), intValue(id));
            at = box->count() - 1;
        }
        box->setCurrentIndex(at);
    }
    box->blockSignals(blocked);
}
QVariant comboId(const QComboBox* box) { return box->currentData(); }

// Text lists stored as shown (the value in the item's data).
void setComboText(QComboBox* box, const QVariant& value)
{
    const bool blocked = box->blockSignals(true);
    const QString v = isNullValue(value) ? QString() : value.toString().trimmed();
    int at = box->findData(v);
    if (at < 0 && !v.isEmpty()) {
        box->addItem(v, v);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at); // nothing chosen for an empty value, which stays empty
    box->blockSignals(blocked);
}
QVariant comboText(const QComboBox* box)
{
    const QString v = box->currentData().toString();
    return v.isEmpty() ? QVariant() : QVariant(v);
}

QString moneyText(const QVariant& v) { return isNullValue(v) ? QString() : moneyValue(v).toString(); }
QVariant moneyFrom(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    if (t.isEmpty())
        return {};
    t.replace(u',', u'.');
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(t, &ok);
    return ok ? QVariant::fromValue(RoundDecimal(d, 2)) : QVariant();
}
QVariant intFrom(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
}
QString intText(const QVariant& v) { return isNullValue(v) ? QString() : QString::number(intValue(v)); }

QLineEdit* readOnlyBox(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xE3)); // 14936040
    e->setPalette(p);
    return e;
}

QToolButton* pickerButton(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Вибрати (Ctrl+F1)"));
    return b;
}

bool isMedicalType(int t) { return t == 1 || t == 2 || t == 4 || t == 5; }

} // namespace

TFormReg_ShtatEd::TFormReg_ShtatEd(const TStaffRowRecord& row, bool isEdit, QWidget* parent)
    : TFParentEd(parent), m_row(row), m_isEdit(isEdit)
{
    setObjectName(QStringLiteral("TFormReg_ShtatEd"));
    setWindowTitle(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Штатний розпис"));
    m_firstSubdivision = row.intOf(QStringLiteral("DIC_PODRAZD_ID"));
    m_firstNumber = row.value(QStringLiteral("PRIORITET"));
    build();
    fillLists();
    showRow(m_row);
    m_podrazd->setFocus();
}

TFormReg_ShtatEd::~TFormReg_ShtatEd() = default;

void TFormReg_ShtatEd::build()
{
    auto* outer = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcPages"));
    outer->addWidget(m_pages);
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("tsShtat"));
    m_pages->addTab(page, QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Штатний розпис"));
    auto* payPage = new QWidget(m_pages);
    payPage->setObjectName(QStringLiteral("tsOpl"));
    new QVBoxLayout(payPage);
    m_pages->addTab(payPage, QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Оплата праці"));
    connect(m_pages, &QTabWidget::currentChanged, this, &TFormReg_ShtatEd::pageChanged);

    auto* cols = new QHBoxLayout(page);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);
    int r = 0;
    const auto addLeft = [&](const QString& caption, QWidget* w, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        auto* l = new QLabel(caption, page);
        l->setBuddy(w);
        left->addWidget(l, r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        if (extra)
            h->addWidget(extra);
        if (extra2)
            h->addWidget(extra2);
        left->addLayout(h, r, 1);
        ++r;
    };
    m_podrazd = new QComboBox(page);
    m_podrazd->setObjectName(rowfield::Subdivision);
    // The subdivision register as the picker, on the row's institution and subdivision.
    m_podrazdPick = pickerFor(m_podrazd, QStringLiteral("bPodrazd"), [this] {
        TSubdivisionKey key{m_row.Institution, comboId(m_podrazd).toInt()};
        TPickResult r;
        if (TSubdivisionUtil::Select(key, this) && key.Institution == m_row.Institution && key.Subdivision > 0) {
            r.chosen = true;
            r.id = key.Subdivision;
        }
        return r;
    }, [this] { subdivisionChanged(); });
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Підрозділ"), m_podrazd, m_podrazdPick);
    m_prioritet = new QLineEdit(page);
    m_prioritet->setObjectName(rowfield::Number);
    m_prioritet->setValidator(new QIntValidator(0, MaxRowNumber, m_prioritet));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Номер рядка"), m_prioritet);
    m_post = readOnlyBox(page, rowfield::Post);
    m_post->setFocusPolicy(Qt::ClickFocus);
    m_postPick = pickerButton(page, QStringLiteral("bPost"));
    // the post is chosen from the classifier, never typed: the box hands the focus to its button
    PickerField(m_post, m_postPick);
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Посада з класифік."), m_post, m_postPick);
    m_nazva = new QLineEdit(page);
    m_nazva->setObjectName(rowfield::Name);
    m_nazva->setMaxLength(1000);
    auto* namePick = pickerButton(page, QStringLiteral("bNazva"));
    auto* declension = new QToolButton(page);
    declension->setObjectName(QStringLiteral("bAlter"));
    declension->setText(QStringLiteral("в"));
    declension->setToolTip(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Відмінки"));
    connect(declension, &QToolButton::clicked, this, [this] {
        // the forms of a stored row's name
        if (m_row.RowId > 0)
            TAlterForm::AlterWord(m_row.Institution, m_row.RowId, QStringLiteral("reg_shtat"), QStringLiteral("nazva"));
    });
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Посада в штат. роз."), m_nazva, declension, namePick);
    m_spec = new QComboBox(page);
    m_spec->setObjectName(rowfield::Speciality);
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Спеціальність"), m_spec,
            pickerFor(m_spec, QStringLiteral("bSpec"), [this] {
                return dictionaries::PickSpeciality(this, m_spec->currentText(), comboId(m_spec).isNull() ? -1 : comboId(m_spec).toInt(),
                                                    comboId(m_medPrac).isNull() ? QString() : m_medPrac->currentText());
            }, [this] { setComboId(m_specZ, comboId(m_spec)); }));
    m_medPrac = new QComboBox(page);
    m_medPrac->setObjectName(rowfield::MedType);
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Тип мед. персоналу"), m_medPrac,
            pickerFor(m_medPrac, QStringLiteral("bMedPrac"),
                      [this] { return dictionaries::PickMedStaffType(this, m_medPrac->currentText()); },
                      [this] { medTypeChanged(false); }));
    m_tipPrac = new QComboBox(page);
    m_tipPrac->setObjectName(QStringLiteral("cbTipPrac"));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Тип персоналу"), m_tipPrac,
            pickerFor(m_tipPrac, QStringLiteral("bTipPrac"),
                      [this] { return dictionaries::PickStaffType(this, m_tipPrac->currentText()); }));
    m_kSklad = new QComboBox(page);
    m_kSklad->setObjectName(QStringLiteral("cbKSklad"));
    m_kSklad->addItem(QStringLiteral("-"), QStringLiteral("-"));
    m_kSklad->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "керівник"), QStringLiteral("керівник"));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Керівний склад"), m_kSklad);
    m_shkidl = new QComboBox(page);
    m_shkidl->setObjectName(QStringLiteral("cbShkidl"));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Умови праці"), m_shkidl);
    m_education = new QLabel(page);
    m_education->setObjectName(QStringLiteral("lEducation"));
    m_riven = new QComboBox(page);
    m_riven->setObjectName(QStringLiteral("cbRiven"));
    m_riven->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "вища"), QStringLiteral("1"));
    m_riven->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "середня спеціальна"), QStringLiteral("2"));
    m_riven->addItem(QStringLiteral("-"), QStringLiteral("3"));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Освіта, вид"), m_education);
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Базовий рівень"), m_riven);
    m_kateg = new QComboBox(page);
    m_kateg->setObjectName(QStringLiteral("cbKateg"));
    addLeft(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Категорія (для\nвакантних посад)"), m_kateg,
            pickerFor(m_kateg, QStringLiteral("bKateg"), [this] {
                return dictionaries::PickCategory({QString::number(comboId(m_medPrac).toInt())}, true, this,
                                                  m_kateg->currentText());
            }, [this] { fillCategories(); }));
    m_isKateg = new QComboBox(page);
    m_isKateg->setObjectName(QStringLiteral("cbIsKateg"));
    m_isKateg->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "так"), QStringLiteral("так"));
    m_isKateg->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "ні"), QStringLiteral("ні"));
    m_isKateg->hide();
    m_phone = new QCheckBox(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Виводити у телефонний довідник"), page);
    m_phone->setObjectName(QStringLiteral("cbPhone"));
    left->addWidget(m_phone, r++, 1);
    auto* reports = new QGroupBox(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Настройка звітів, дані для форм: 17, 20, 40 та 46"), page);
    auto* rg = new QGridLayout(reports);
    m_reportPost = readOnlyBox(reports, rowfield::ReportPost);
    m_reportPost->setFocusPolicy(Qt::ClickFocus);
    m_reportPostPick = pickerButton(reports, QStringLiteral("bReportPost"));
    PickerField(m_reportPost, m_reportPostPick);
    rg->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Посада з класифік."), reports), 0, 0);
    rg->addWidget(m_reportPost, 0, 1);
    rg->addWidget(m_reportPostPick, 0, 2);
    m_specZ = new QComboBox(reports);
    m_specZ->setObjectName(rowfield::ReportSpeciality);
    rg->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Спеціальність"), reports), 1, 0);
    rg->addWidget(m_specZ, 1, 1);
    rg->addWidget(pickerFor(m_specZ, QStringLiteral("bSpecZ"), [this] {
                      return dictionaries::PickSpeciality(this, m_specZ->currentText(),
                                                          comboId(m_specZ).isNull() ? -1 : comboId(m_specZ).toInt(),
                                                          comboId(m_medPrac).isNull() ? QString() : m_medPrac->currentText());
                  }, [this] { m_row.set(QStringLiteral("NOM_STR"), QVariant()); }),
                  1, 2);
    left->addWidget(reports, r++, 0, 1, 2);
    left->setRowStretch(r, 1);

    // the salary, the rates, the financing and the vacations
    r = 0;
    m_calcType = new QComboBox(page);
    m_calcType->setObjectName(QStringLiteral("cbCalcType"));
    m_calcType->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "тарифна сітка"), scTariff);
    m_calcType->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "ручний"), scManual);
    m_calcType->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "оклад керівника"), scHeadSalary);
    m_calcType->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "відсоток від окладу гол.лікаря"), scHeadPercent);
    m_calcType->addItem(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "відсоток від окладу гол.бухгалтера"), scAccountantPercent);
    right->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Тип розрахунку"), page), r, 0);
    right->addWidget(m_calcType, r++, 1, 1, 4);
    m_percent = new QLineEdit(page);
    m_percent->setObjectName(rowfield::Percent);
    m_percent->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_percent));
    m_calc = new QPushButton(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Розрахунок"), page);
    m_calc->setObjectName(QStringLiteral("bCalc"));
    m_calc->setToolTip(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Розрахунок (F3)"));
    m_auto = new QCheckBox(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "авто"), page);
    m_auto->setObjectName(QStringLiteral("cbAuto"));
    m_auto->setChecked(true);
    // "авто" is kept with the window's layout (the editor keeps its own centred place)
    FormStorage1().SetStorePlacement(false);
    FormStorage1().AddCheckable(m_auto);
    right->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Відсоток"), page), r, 0);
    right->addWidget(m_percent, r, 1);
    right->addWidget(m_calc, r, 2);
    right->addWidget(m_auto, r++, 3);
    m_tarif = new QLineEdit(page);
    m_tarif->setObjectName(rowfield::Grade);
    m_tarif->setMaxLength(2);
    right->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Тарифний розряд"), page), r, 0);
    right->addWidget(m_tarif, r, 1);
    const char* gradeNames[3] = {"eTarif2", "eTarif1", "eTarifV"};
    const QString gradeCaptions[3] = {QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", " ІІ к."), QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", " І к."), QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", " Вища")};
    for (int i = 0; i < 3; ++i) {
        m_grades[i] = new QLineEdit(page);
        m_grades[i]->setObjectName(QLatin1String(gradeNames[i]));
        m_grades[i]->setMaxLength(2);
        m_gradeLabels[i] = new QLabel(gradeCaptions[i], page);
        auto* box = new QVBoxLayout;
        box->addWidget(m_gradeLabels[i]);
        box->addWidget(m_grades[i]);
        right->addLayout(box, r - 0, 2 + i);
        connect(m_grades[i], &QLineEdit::textEdited, this, [this, i] {
            // a range grade typed: the salary of that grade beside it
            if (m_viewMode == 3 && i < 2) {
                bool ok = false;
                const int g = m_grades[i]->text().toInt(&ok);
                m_rangeSalaries[i]->setText(ok && g > 0 ? TPaymentUtil::GetSalaryByTariff(g, PayWorkingDate()).toString()
                                                        : QStringLiteral("0.00"));
            }
        });
    }
    ++r;
    const char* salaryNames[4] = {"eOklad", "eOklad2", "eOklad1", "eOkladV"};
    right->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Оклад"), page), r, 0);
    for (int i = 0; i < 4; ++i) {
        m_salaries[i] = new QLineEdit(page);
        m_salaries[i]->setObjectName(QLatin1String(salaryNames[i]));
        right->addWidget(m_salaries[i], r, 1 + i);
    }
    for (int i = 0; i < 2; ++i) {
        m_rangeSalaries[i] = readOnlyBox(page, i == 0 ? QStringLiteral("eRangeMin") : QStringLiteral("eRangeMax"));
        right->addWidget(m_rangeSalaries[i], r, 2 + i);
        m_rangeSalaries[i]->hide();
    }
    ++r;
    auto* rates = new QGroupBox(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Кількість ставок"), page);
    auto* rl = new QGridLayout(rates);
    m_stavka = new QLineEdit(rates);
    m_stavka->setObjectName(rowfield::Rates);
    m_stavkaZan = readOnlyBox(rates, QStringLiteral("eStavkaZan"));
    m_stavkaSvob = readOnlyBox(rates, rowfield::FreeRates);
    m_stavkaFiz = readOnlyBox(rates, QStringLiteral("eStavkaFiz"));
    m_stavkaSum = readOnlyBox(rates, QStringLiteral("eStavkaSum"));
    m_stavkaDek = readOnlyBox(rates, QStringLiteral("eStavkaDek"));
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Всього"), rates), 0, 0);
    rl->addWidget(m_stavka, 0, 1);
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Зайнятих"), rates), 0, 2);
    rl->addWidget(m_stavkaZan, 0, 3);
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Вільних"), rates), 0, 4);
    rl->addWidget(m_stavkaSvob, 0, 5);
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Кільк. фізичних осіб"), rates), 1, 0);
    rl->addWidget(m_stavkaFiz, 1, 1);
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "у т.ч. сумісництво,\nсуміщення, тощо"), rates), 1, 2);
    rl->addWidget(m_stavkaSum, 1, 3);
    rl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "у т.ч. тимчасово"), rates), 1, 4);
    rl->addWidget(m_stavkaDek, 1, 5);
    right->addWidget(rates, r++, 0, 1, 5);
    m_budHoz = new QComboBox(page);
    m_budHoz->setObjectName(QStringLiteral("cbBudHoz"));
    m_budHozLabel = new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Бюджет/госпрозрах."), page);
    right->addWidget(m_budHozLabel, r, 0);
    right->addWidget(m_budHoz, r++, 1, 1, 4);
    auto* vac = new QGroupBox(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Вид щорічної відпустки"), page);
    auto* vl = new QGridLayout(vac);
    m_vidpOsn = new QLineEdit(vac);
    m_vidpOsn->setObjectName(QStringLiteral("eVidpOsn"));
    m_vidpOsn->setValidator(new QIntValidator(0, 999, m_vidpOsn));
    vl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Основна"), vac), 0, 0);
    vl->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "щорічна основна відпустка"), vac), 0, 1);
    vl->addWidget(m_vidpOsn, 0, 3);
    for (int i = 0; i < 2; ++i) {
        m_vidpKind[i] = new QComboBox(vac);
        m_vidpKind[i]->setObjectName(i == 0 ? QStringLiteral("cbVidp1") : QStringLiteral("cbVidp2"));
        m_vidpDays[i] = new QLineEdit(vac);
        m_vidpDays[i]->setObjectName(i == 0 ? QStringLiteral("eVidp1") : QStringLiteral("eVidp2"));
        m_vidpDays[i]->setValidator(new QIntValidator(0, 999, m_vidpDays[i]));
        vl->addWidget(new QLabel(i == 0 ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Додаткова 1") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Додаткова 2"), vac), 1 + i, 0);
        vl->addWidget(m_vidpKind[i], 1 + i, 1);
        vl->addWidget(pickerFor(m_vidpKind[i], i == 0 ? QStringLiteral("bVidp1") : QStringLiteral("bVidp2"),
                                [this, i] { return dictionaries::PickVacationKind(this, m_vidpKind[i]->currentText()); },
                                [this, i] {
                                    // the picked kind's days replace the typed ones
                                    if (dictionaries::LastVacationDays() > 0)
                                        m_vidpDays[i]->setText(QString::number(dictionaries::LastVacationDays()));
                                }),
                      1 + i, 2);
        vl->addWidget(m_vidpDays[i], 1 + i, 3);
        connect(m_vidpKind[i], &QComboBox::activated, this, [this, i] { vacationKindChosen(i); });
    }
    vl->setColumnStretch(1, 1);
    right->addWidget(vac, r++, 0, 1, 5);
    right->setRowStretch(r, 1);

    // long dictionary names do not widen the window
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
    }

    const TDialogButtons buttons = AddDialogButtons(outer);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_podrazd, &QComboBox::currentIndexChanged, this, [this] { subdivisionChanged(); });
    connect(m_postPick, &QToolButton::clicked, this, &TFormReg_ShtatEd::pickPost);
    connect(namePick, &QToolButton::clicked, this, &TFormReg_ShtatEd::pickPostName);
    connect(m_reportPostPick, &QToolButton::clicked, this, &TFormReg_ShtatEd::pickReportPost);
    connect(m_medPrac, &QComboBox::currentIndexChanged, this, [this] { medTypeChanged(false); });
    connect(m_calcType, &QComboBox::currentIndexChanged, this, [this] { calcTypeChanged(); });
    connect(m_tarif, &QLineEdit::textEdited, this, [this] { gradeChanged(); });
    connect(m_percent, &QLineEdit::textEdited, this, [this] { percentTyped(); });
    connect(m_calc, &QPushButton::clicked, this, &TFormReg_ShtatEd::Calculate);
    connect(m_stavka, &QLineEdit::editingFinished, this, &TFormReg_ShtatEd::ratesLeft);
    connect(m_spec, &QComboBox::activated, this, [this] {
        // after the first showing the report speciality follows the row's
        setComboId(m_specZ, comboId(m_spec));
    });
    connect(m_isKateg, &QComboBox::currentIndexChanged, this, [this] {
        const bool on = m_isKateg->currentData().toString() == QStringLiteral("так");
        m_kateg->setEnabled(on && comboId(m_medPrac).toInt() != 6);
    });
}

void TFormReg_ShtatEd::fillLists()
{
    QVariantMap inst = institutionParams(m_row.Institution);
    fillCombo(m_podrazd, QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") + institutionWhere() +
                             QStringLiteral(" order by nazva"),
              inst);
    fillCombo(m_medPrac, QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by prioritet, dic_med_prac_id"));
    fillCombo(m_tipPrac, QStringLiteral("select dic_tip_prac_id, nazva from dic_tip_prac order by prioritet, dic_tip_prac_id"));
    fillCombo(m_shkidl, QStringLiteral("select dic_shkidl_id, nazva from dic_shkidl order by nazva"));
    for (QComboBox* box : m_vidpKind)
        fillCombo(box, QStringLiteral("select dic_vidpustka_vid_id, nazva from dic_vidpustka_vid order by nazva"));
}

void TFormReg_ShtatEd::showRow(const TStaffRowRecord& row)
{
    m_loading = true;
    setComboId(m_podrazd, row.value(QStringLiteral("DIC_PODRAZD_ID")));
    m_prioritet->setText(intText(row.value(QStringLiteral("PRIORITET"))));
    m_post->setText(row.isNull(QStringLiteral("K4_PROF")) ? QString() : postName(row.intOf(QStringLiteral("K4_PROF"))));
    m_nazva->setText(row.value(QStringLiteral("NAZVA")).toString());
    setComboId(m_medPrac, row.value(QStringLiteral("DIC_MED_PRAC_ID")));
    setComboId(m_tipPrac, row.value(QStringLiteral("DIC_TIP_PRAC_ID")));
    setComboText(m_kSklad, row.value(QStringLiteral("K_SKLAD")));
    setComboId(m_shkidl, row.value(QStringLiteral("DIC_SHKIDL_ID")));
    setComboText(m_riven, row.value(QStringLiteral("RIVEN_BASE")));
    setComboText(m_isKateg, row.value(QStringLiteral("IS_KATEG")));
    fillSpecialities();
    setComboId(m_spec, row.value(QStringLiteral("DIC_SPEC_ID")));
    setComboId(m_specZ, row.value(QStringLiteral("DIC_SPEC_ID_Z")));
    fillCategories();
    setComboId(m_kateg, row.value(QStringLiteral("DIC_KATEG_ID")));
    {
        const bool blocked = m_calcType->blockSignals(true);
        // an empty type stays empty (it counts as the tariff grid)
        const int at = row.isNull(QStringLiteral("IS_PERCENT_CHIEF_SALAR1"))
                           ? -1
                           : m_calcType->findData(row.intOf(QStringLiteral("IS_PERCENT_CHIEF_SALAR1")));
        m_calcType->setCurrentIndex(at);
        m_calcType->blockSignals(blocked);
    }
    m_percent->setText(row.isNull(QStringLiteral("PERCENT_CHIEF_SALARY"))
                           ? QString()
                           : QString::number(row.doubleOf(QStringLiteral("PERCENT_CHIEF_SALARY"))));
    m_tarif->setText(intText(row.value(QStringLiteral("DIC_TARIF_ID"))));
    const char* salaryColumns[4] = {"OKLAD_SHTAT", "OKLAD_SHTAT_2", "OKLAD_SHTAT_1", "OKLAD_SHTAT_V"};
    for (int i = 0; i < 4; ++i)
        m_salaries[i]->setText(moneyText(row.value(QLatin1String(salaryColumns[i]))));
    m_stavka->setText(moneyText(row.value(QStringLiteral("STAVKA"))));
    m_stavkaZan->setText(moneyText(row.value(QStringLiteral("STAVKA_ZAN"))));
    m_stavkaSvob->setText(moneyText(row.value(QStringLiteral("STAVKA_SVOB"))));
    m_stavkaFiz->setText(intText(row.value(QStringLiteral("STAVKA_FIZ"))));
    m_stavkaSum->setText(moneyText(row.value(QStringLiteral("STAVKA_ZAN_SUM"))));
    m_stavkaDek->setText(moneyText(row.value(QStringLiteral("STAVKA_ZAN_DEK"))));
    m_vidpOsn->setText(intText(row.value(QStringLiteral("VIDP_OSN_DNI"))));
    setComboId(m_vidpKind[0], row.value(QStringLiteral("DIC_VIDPUSTKA_VID_ID1")));
    setComboId(m_vidpKind[1], row.value(QStringLiteral("DIC_VIDPUSTKA_VID_ID2")));
    m_vidpDays[0]->setText(intText(row.value(QStringLiteral("VIDP_DOD_DNI1"))));
    m_vidpDays[1]->setText(intText(row.value(QStringLiteral("VIDP_DOD_DNI2"))));
    m_phone->setChecked(row.intOf(QStringLiteral("PRINTPHONE")) == 1);
    const int reportPost = row.intOf(QStringLiteral("K4_PROF_Z"));
    m_reportPost->setText(reportPost != 0 ? postName(reportPost) : QString());
    // the financing captions of intern posts
    const int post = row.intOf(QStringLiteral("K4_PROF"));
    const bool intern = post == 1035 || post == 4006;
    m_budHoz->blockSignals(true);
    m_budHoz->clear();
    m_budHoz->addItem(QString(), QString());
    m_budHoz->addItem(intern ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "держбюджет") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "бюджет"), QStringLiteral("бюджет"));
    m_budHoz->addItem(intern ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "кошти фізичних(юридичних) осіб") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "госпрозрахунок"), QStringLiteral("госпрозрахунок"));
    m_budHoz->blockSignals(false);
    m_budHozLabel->setText(intern ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "держбюджет/\nкошти фіз.осіб") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Бюджет/госпрозрах."));
    setComboText(m_budHoz, row.value(QStringLiteral("SHTAT_BUD_HOZ")));
    medTypeChanged(true);
    calcTypeChanged();
    fillGradeBoxes();
    enableByPost();
    m_loading = false;
}

void TFormReg_ShtatEd::pull()
{
    TStaffRowRecord& r = m_row;
    r.set(QStringLiteral("DIC_PODRAZD_ID"), comboId(m_podrazd));
    r.set(QStringLiteral("PRIORITET"), intFrom(m_prioritet));
    r.set(QStringLiteral("NAZVA"), m_nazva->text());
    r.set(QStringLiteral("DIC_SPEC_ID"), comboId(m_spec));
    r.set(QStringLiteral("DIC_MED_PRAC_ID"), comboId(m_medPrac));
    r.set(QStringLiteral("DIC_TIP_PRAC_ID"), comboId(m_tipPrac));
    r.set(QStringLiteral("K_SKLAD"), comboText(m_kSklad));
    r.set(QStringLiteral("DIC_SHKIDL_ID"), comboId(m_shkidl));
    r.set(QStringLiteral("RIVEN_BASE"), comboText(m_riven));
    r.set(QStringLiteral("IS_KATEG"), comboText(m_isKateg));
    r.set(QStringLiteral("DIC_KATEG_ID"), comboId(m_kateg));
    r.set(QStringLiteral("IS_PERCENT_CHIEF_SALAR1"), m_calcType->currentData());
    if (m_percent->text().trimmed().isEmpty())
        r.set(QStringLiteral("PERCENT_CHIEF_SALARY"), QVariant());
    else
        r.set(QStringLiteral("PERCENT_CHIEF_SALARY"), m_percent->text().trimmed().toDouble());
    r.set(QStringLiteral("DIC_TARIF_ID"), intFrom(m_tarif));
    const char* salaryColumns[4] = {"OKLAD_SHTAT", "OKLAD_SHTAT_2", "OKLAD_SHTAT_1", "OKLAD_SHTAT_V"};
    for (int i = 0; i < 4; ++i)
        r.set(QLatin1String(salaryColumns[i]), moneyFrom(m_salaries[i]));
    if (m_viewMode == 3) {
        // the range grades stand in the category salary columns
        r.set(QStringLiteral("OKLAD_SHTAT_2"), m_grades[0]->text().trimmed().isEmpty()
                                                   ? QVariant()
                                                   : QVariant::fromValue(db::Decimal(qint64(m_grades[0]->text().toInt()) * 100, 2)));
        r.set(QStringLiteral("OKLAD_SHTAT_1"), m_grades[1]->text().trimmed().isEmpty()
                                                   ? QVariant()
                                                   : QVariant::fromValue(db::Decimal(qint64(m_grades[1]->text().toInt()) * 100, 2)));
    }
    // a total typed and saved by F2 without leaving the field still gives the free rates
    const QVariant total = moneyFrom(m_stavka);
    if (isNullValue(total) != r.isNull(QStringLiteral("STAVKA")) ||
        (!isNullValue(total) && moneyValue(total) != r.moneyOf(QStringLiteral("STAVKA"))))
        ratesLeft();
    r.set(QStringLiteral("STAVKA"), total);
    r.set(QStringLiteral("STAVKA_SVOB"), moneyFrom(m_stavkaSvob));
    r.set(QStringLiteral("SHTAT_BUD_HOZ"), comboText(m_budHoz));
    r.set(QStringLiteral("VIDP_OSN_DNI"), intFrom(m_vidpOsn));
    r.set(QStringLiteral("DIC_VIDPUSTKA_VID_ID1"), comboId(m_vidpKind[0]));
    r.set(QStringLiteral("DIC_VIDPUSTKA_VID_ID2"), comboId(m_vidpKind[1]));
    r.set(QStringLiteral("VIDP_DOD_DNI1"), intFrom(m_vidpDays[0]));
    r.set(QStringLiteral("VIDP_DOD_DNI2"), intFrom(m_vidpDays[1]));
    const int phone = m_phone->isChecked() ? 1 : 0;
    if (!(r.isNull(QStringLiteral("PRINTPHONE")) && phone == 0))
        r.set(QStringLiteral("PRINTPHONE"), phone);
    r.set(QStringLiteral("DIC_SPEC_ID_Z"), comboId(m_specZ));
}

const TStaffRowRecord& TFormReg_ShtatEd::Row()
{
    pull();
    return m_row;
}

void TFormReg_ShtatEd::enableByPost()
{
    const bool hasPost = !m_row.isNull(QStringLiteral("K4_PROF"));
    // "Зберегти" stays usable: without a post its check says what is missing
    const QList<QWidget*> always{m_podrazd, m_podrazdPick, m_prioritet, m_post, m_postPick, m_ok, m_cancel};
    for (QWidget* w : findChildren<QWidget*>()) {
        if (always.contains(w) || qobject_cast<QCheckBox*>(w) || w == m_calc || qobject_cast<QTabWidget*>(w) ||
            qobject_cast<QGroupBox*>(w) || w == m_pages->widget(0) || w == m_pages->widget(1))
            continue;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QToolButton*>(w) ||
            qobject_cast<QPushButton*>(w))
            w->setEnabled(hasPost);
    }
    m_pages->setTabEnabled(1, hasPost);
    if (hasPost) {
        medTypeChanged(true);
        calcTypeChanged();
    }
}

void TFormReg_ShtatEd::subdivisionChanged()
{
    if (m_loading)
        return;
    const int now = comboId(m_podrazd).toInt();
    if (now == m_firstSubdivision && !isNullValue(m_firstNumber))
        m_prioritet->setText(intText(m_firstNumber));
    else if (now > 0) {
        try {
            m_prioritet->setText(QString::number(NextRowNumber(m_row.Institution, now)));
        } catch (const std::exception& e) {
            WriteLog(QString::fromUtf8(e.what()));
        }
    }
    if (m_row.IsNew && m_row.isNull(QStringLiteral("K4_PROF")) && now > 0) {
        try {
            QVariantMap p = institutionParams(m_row.Institution);
            p.insert(QStringLiteral("podrazd"), now);
            const QString budHoz = scalarValue(transactionOrDefault(nullptr),
                                               QStringLiteral("select bud_hoz from dic_podrazd where ") + institutionWhere() +
                                                   QStringLiteral(" and dic_podrazd_id = :podrazd"),
                                               p)
                                       .value_or(QVariant())
                                       .toString()
                                       .trimmed();
            if (budHoz == QLatin1String("0"))
                setComboText(m_budHoz, QStringLiteral("бюджет"));
            else if (budHoz == QLatin1String("1"))
                setComboText(m_budHoz, QStringLiteral("госпрозрахунок"));
        } catch (const std::exception& e) {
            WriteLog(QString::fromUtf8(e.what()));
        }
    }
}

void TFormReg_ShtatEd::ChoosePost(int code)
{
    dictionaries::TPostChoice choice;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(tr.database(), tr);
        q.prepare(QStringLiteral("select k4_prof, nazva, dic_spec_id, dic_tip_prac_id, dic_med_prac_id, dic_tarif_id, "
                                 "riven_base, k_sklad from dic_dolgnost where k4_prof = :k"));
        q.setParam(QStringLiteral("k"), code);
        q.execute();
        if (!q.next())
            return;
        choice.chosen = true;
        choice.postCode = code;
        choice.postName = q.value(1).toString().trimmed();
        choice.specialityId = intValue(q.value(2));
        choice.staffTypeId = isNullValue(q.value(3)) ? -11 : intValue(q.value(3));
        choice.medStaffTypeId = isNullValue(q.value(4)) ? -11 : intValue(q.value(4));
        choice.tariffGrade = isNullValue(q.value(5)) ? -11 : intValue(q.value(5));
        choice.baseLevel = isNullValue(q.value(6)) ? QStringLiteral("-11") : q.value(6).toString().trimmed();
        choice.headStaff = q.value(7).toString().trimmed();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return;
    }
    m_choosingPost = true;
    pull();
    m_row.set(QStringLiteral("K4_PROF"), choice.postCode);
    m_row.set(QStringLiteral("NAZVA"), choice.postName);
    m_row.set(QStringLiteral("DIC_SPEC_ID"), choice.specialityId);
    if (choice.staffTypeId != -11)
        m_row.set(QStringLiteral("DIC_TIP_PRAC_ID"), choice.staffTypeId);
    m_row.set(QStringLiteral("DIC_MED_PRAC_ID"), choice.medStaffTypeId == -11 ? QVariant() : QVariant(choice.medStaffTypeId));
    m_row.set(QStringLiteral("DIC_TARIF_ID"), choice.tariffGrade == -11 ? QVariant() : QVariant(choice.tariffGrade));
    const QString level = choice.baseLevel;
    m_row.set(QStringLiteral("RIVEN_BASE"), level == QStringLiteral("вища") || level == QLatin1String("1")   ? QStringLiteral("1")
                                            : level == QStringLiteral("середня спеціальна") || level == QLatin1String("2")
                                                ? QStringLiteral("2")
                                                : QStringLiteral("3"));
    if (!choice.headStaff.isEmpty())
        m_row.set(QStringLiteral("K_SKLAD"), choice.headStaff);
    m_row.set(QStringLiteral("K4_PROF_Z"), choice.postCode);
    m_row.set(QStringLiteral("DIC_SPEC_ID_Z"), choice.specialityId);
    m_row.set(QStringLiteral("NOM_STR"), QVariant());
    const QVariant keepNumber = m_row.value(QStringLiteral("PRIORITET"));
    showRow(m_row);
    m_prioritet->setText(intText(keepNumber));
    if (!m_tarif->text().isEmpty())
        gradeChanged();
    m_choosingPost = false;
}

void TFormReg_ShtatEd::pickPost()
{
    const dictionaries::TPostChoice c =
        dictionaries::PickPost(this, m_row.isNull(QStringLiteral("K4_PROF")) ? -1 : m_row.intOf(QStringLiteral("K4_PROF")),
                               m_post->text());
    if (!c.chosen || c.postCode == -1)
        return;
    if (c.postCode != m_row.intOf(QStringLiteral("K4_PROF")) || m_row.isNull(QStringLiteral("K4_PROF")) ||
        comboId(m_spec).isNull())
        ChoosePost(c.postCode);
    focusNextChild();
}

void TFormReg_ShtatEd::pickPostName()
{
    const dictionaries::TPostChoice c = dictionaries::PickPost(this, -1, QString());
    if (!c.chosen || c.postCode == -1)
        return;
    QString text = m_nazva->text();
    if (!text.trimmed().isEmpty() && !text.endsWith(u' '))
        text += u' ';
    m_nazva->setText(text + c.postName);
}

void TFormReg_ShtatEd::pickReportPost()
{
    const dictionaries::TPostChoice c = dictionaries::PickPost(this, m_row.intOf(QStringLiteral("K4_PROF_Z")), QString());
    if (!c.chosen || c.postCode == -1)
        return;
    m_row.set(QStringLiteral("K4_PROF_Z"), c.postCode);
    m_reportPost->setText(c.postName);
    setComboId(m_specZ, c.specialityId);
    m_row.set(QStringLiteral("NOM_STR"), QVariant());
}

void TFormReg_ShtatEd::fillSpecialities()
{
    const QVariant type = comboId(m_medPrac);
    const QVariant current = isNullValue(comboId(m_spec)) ? m_row.value(QStringLiteral("DIC_SPEC_ID")) : comboId(m_spec);
    const QVariant currentZ = isNullValue(comboId(m_specZ)) ? m_row.value(QStringLiteral("DIC_SPEC_ID_Z")) : comboId(m_specZ);
    const QString sql = QStringLiteral(
        "select dic_spec_id, nazva from dic_spec where dic_med_prac_id is null or dic_med_prac_id = :t or dic_spec_id = "
        ":cur order by nazva");
    fillCombo(m_spec, sql, {{QStringLiteral("t"), isNullValue(type) ? QVariant(-1) : type},
                            {QStringLiteral("cur"), isNullValue(current) ? QVariant(-1) : current}});
    fillCombo(m_specZ, sql, {{QStringLiteral("t"), isNullValue(type) ? QVariant(-1) : type},
                             {QStringLiteral("cur"), isNullValue(currentZ) ? QVariant(-1) : currentZ}});
    setComboId(m_spec, current);
    setComboId(m_specZ, currentZ);
}

void TFormReg_ShtatEd::fillCategories()
{
    const int type = comboId(m_medPrac).toInt();
    const QVariant current = isNullValue(comboId(m_kateg)) ? m_row.value(QStringLiteral("DIC_KATEG_ID")) : comboId(m_kateg);
    fillCombo(m_kateg,
              QStringLiteral("select dic_kateg_id, nazva from dic_kateg where (1 = 1") + GetCategoryCondition(type, true) +
                  QStringLiteral(") or dic_kateg_id = :cur order by prioritet"),
              {{QStringLiteral("cur"), isNullValue(current) ? QVariant(-1) : current}});
    setComboId(m_kateg, current);
}

void TFormReg_ShtatEd::medTypeChanged(bool fromPostChoice)
{
    const int type = comboId(m_medPrac).toInt();
    m_education->setText(type == 6 ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "немедична") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "медична"));
    m_riven->setEnabled(type == 6 && !m_row.isNull(QStringLiteral("K4_PROF")));
    if (!fromPostChoice && !m_loading && !m_choosingPost)
        setComboText(m_riven, type == 1 || type == 4   ? QStringLiteral("1")
                              : type == 2 || type == 5 ? QStringLiteral("2")
                                                       : QStringLiteral("3"));
    if (!m_loading || fromPostChoice) {
        if (isMedicalType(type)) {
            if (!m_loading)
                setComboText(m_isKateg, QStringLiteral("так"));
        } else if (!m_loading) {
            setComboText(m_isKateg, QStringLiteral("ні"));
        }
    }
    if (!isMedicalType(type) && !m_loading)
        setComboId(m_kateg, DefaultPostCategory);
    if (type == 3) {
        if (!m_loading)
            setComboId(m_spec, 0);
        m_spec->setEnabled(false);
    } else {
        m_spec->setEnabled(!m_row.isNull(QStringLiteral("K4_PROF")));
    }
    if (!m_loading) {
        fillSpecialities();
        fillCategories();
    }
    const bool kateg = m_isKateg->currentData().toString() == QStringLiteral("так");
    m_kateg->setEnabled(type != 6 && kateg && !m_row.isNull(QStringLiteral("K4_PROF")));
    if (!m_loading)
        calcTypeChanged();
}

bool TFormReg_ShtatEd::gradeRangeRow() const
{
    const int type = comboId(m_medPrac).toInt();
    return (type < 1 || type > 5) && !IsDoctorLikePost(m_row.intOf(QStringLiteral("K4_PROF"))) &&
           TSettings::GetInstance()->intValue(TIniSetting::vl4OthersVacanciesCalculatingMethod) == 0;
}

void TFormReg_ShtatEd::calcTypeChanged()
{
    const int calc = m_calcType->currentData().toInt();
    const bool percent = calc == scHeadPercent || calc == scAccountantPercent;
    const bool hasPost = !m_row.isNull(QStringLiteral("K4_PROF"));
    m_percent->setEnabled(percent && hasPost);
    m_auto->setEnabled(percent && hasPost);
    m_calc->setEnabled((percent || calc == scHeadSalary) && hasPost);
    const int type = comboId(m_medPrac).toInt();
    const int post = m_row.intOf(QStringLiteral("K4_PROF"));
    int mode = 1;
    if (calc != scTariff)
        mode = 2;
    else if (gradeRangeRow())
        mode = 3;
    else if (IsFlatSalaryRow(type, post))
        mode = 2;
    else if (type == 6)
        mode = IsDoctorLikePost(post) ? 1 : 2;
    const bool entering3 = mode == 3 && m_viewMode != 3;
    if (m_viewMode == 3 && mode != 3 && !m_loading)
        // the range as typed stays in the category columns the row keeps
        for (int i = 0; i < 2; ++i)
            m_salaries[i + 1]->setText(m_grades[i]->text().trimmed().isEmpty()
                                           ? QString()
                                           : db::Decimal(qint64(m_grades[i]->text().toInt()) * 100, 2).toString());
    m_viewMode = mode;
    for (int i = 0; i < 3; ++i) {
        const bool shown = mode == 1 || (mode == 3 && i < 2);
        m_grades[i]->setVisible(shown);
        m_gradeLabels[i]->setVisible(shown);
        m_grades[i]->setReadOnly(mode != 3);
        m_grades[i]->setFocusPolicy(mode == 3 ? Qt::StrongFocus : Qt::NoFocus);
    }
    m_gradeLabels[0]->setText(mode == 3 ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "мін.") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", " ІІ к."));
    m_gradeLabels[1]->setText(mode == 3 ? QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "макс.") : QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", " І к."));
    for (int i = 1; i < 4; ++i)
        m_salaries[i]->setVisible(mode == 1);
    for (int i = 0; i < 2; ++i)
        m_rangeSalaries[i]->setVisible(mode == 3);
    if (entering3 && !m_loading) {
        // the stored range; a minimum above the grade comes down to it
        const int grade = m_tarif->text().toInt();
        const int stored[2] = {int(moneyFrom(m_salaries[1]).isNull() ? 0 : moneyValue(moneyFrom(m_salaries[1])).toDouble()),
                               int(moneyFrom(m_salaries[2]).isNull() ? 0 : moneyValue(moneyFrom(m_salaries[2])).toDouble())};
        m_grades[0]->setText(QString::number(stored[0] > grade ? grade : stored[0]));
        m_grades[1]->setText(QString::number(stored[1]));
    }
    if (mode == 3 && m_loading) {
        m_grades[0]->setText(intText(m_row.isNull(QStringLiteral("OKLAD_SHTAT_2"))
                                         ? QVariant()
                                         : QVariant(int(m_row.moneyOf(QStringLiteral("OKLAD_SHTAT_2")).toDouble()))));
        m_grades[1]->setText(intText(m_row.isNull(QStringLiteral("OKLAD_SHTAT_1"))
                                         ? QVariant()
                                         : QVariant(int(m_row.moneyOf(QStringLiteral("OKLAD_SHTAT_1")).toDouble()))));
    }
}

void TFormReg_ShtatEd::fillGradeBoxes()
{
    bool ok = false;
    const int g = m_tarif->text().trimmed().toInt(&ok);
    if (!ok) {
        for (QLineEdit* e : m_grades)
            e->clear();
        return;
    }
    if (m_viewMode == 3) {
        if (m_grades[0]->text().isEmpty() || m_grades[0]->text() == QLatin1String("0"))
            m_grades[0]->setText(QString::number(g));
        if (m_grades[1]->text().isEmpty() || m_grades[1]->text() == QLatin1String("0"))
            m_grades[1]->setText(QString::number(std::min(std::min(g, 25) + 2, 25)));
        m_grades[2]->setText(QStringLiteral("0"));
        for (int i = 0; i < 2; ++i)
            m_rangeSalaries[i]->setText(TPaymentUtil::GetSalaryByTariff(m_grades[i]->text().toInt(), PayWorkingDate()).toString());
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_grades[i]->setText(QString::number(std::min(g + i + 1, 25)));
}

void TFormReg_ShtatEd::gradeChanged()
{
    if (m_loading)
        return;
    fillGradeBoxes();
    bool ok = false;
    const int g = m_tarif->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    // the salaries of the grade and the three above from the grid
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        const auto inGrid = scalarValue(tr, QStringLiteral("select dic_tarif_id from dic_tarif where dic_tarif_id = :g"),
                                        {{QStringLiteral("g"), g}});
        if (!inGrid) {
            for (QLineEdit* e : m_salaries)
                e->clear();
            return;
        }
        m_salaries[0]->setText(TPaymentUtil::GetSalaryByTariff(g, PayWorkingDate(), &tr).toString());
        const int top = intValue(scalarValue(tr, QStringLiteral("select max(dic_tarif_id) from dic_tarif")).value_or(g));
        for (int i = 1; i < 4; ++i) {
            if (m_viewMode == 3 && i < 3)
                continue; // the range grades stand there
            m_salaries[i]->setText(TPaymentUtil::GetSalaryByTariff(std::min(g + i, top), PayWorkingDate(), &tr).toString());
        }
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

void TFormReg_ShtatEd::percentTyped()
{
    if (m_loading || !m_auto->isChecked())
        return;
    Calculate();
}

void TFormReg_ShtatEd::Calculate()
{
    const int calc = m_calcType->currentData().toInt();
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        if (calc == scHeadPercent || calc == scAccountantPercent) {
            const QVariantMap p = institutionParams(m_row.Institution);
            const QString sql =
                calc == scHeadPercent
                    ? QStringLiteral("select s.oklad_shtat from reg_ustan u join reg_shtat s on s.dic_oblast_id = "
                                     "u.nach_dic_oblast_id and s.gruppa = u.nach_gruppa and s.territoriy = u.nach_territoriy "
                                     "and s.nom_ustan = u.nach_nom_ustan and s.reg_shtat_id = u.nach_reg_shtat_id where "
                                     "u.dic_oblast_id = :dic_oblast_id and u.gruppa = :gruppa and u.territoriy = :territoriy "
                                     "and u.nom_ustan = :nom_ustan and s.dic_oblast_id = u.dic_oblast_id and s.gruppa = "
                                     "u.gruppa and s.territoriy = u.territoriy and s.nom_ustan = u.nom_ustan")
                    : QStringLiteral("select first 1 oklad_shtat from reg_shtat where ") + institutionWhere() +
                          QStringLiteral(" and k4_prof = 201 order by reg_shtat_id");
            const auto base = scalarValue(tr, sql, p);
            if (!base)
                return;
            const double percent = m_percent->text().trimmed().isEmpty() ? 0 : m_percent->text().trimmed().toDouble();
            const db::Decimal amount = RoundSalaryAmount(PercentOf(moneyValue(*base), percent, 4));
            // a row paid within a grade range keeps the range in the two category columns
            const bool range = gradeRangeRow();
            for (int i = 0; i < 4; ++i)
                if (!range || i == 0 || i == 3)
                    m_salaries[i]->setText(amount.rescaled(2).toString());
        } else if (calc == scHeadSalary) {
            QString decidedBy;
            const db::Decimal salary = TPayment::GetCalculatedHeadSalary(PayWorkingDate(), m_row.Key(), decidedBy, &tr);
            m_salaries[0]->setText(RoundDecimal(salary, 0).rescaled(2).toString());
            if (!decidedBy.isEmpty())
                ShowInfo(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Змінено оклад керівника згідно окладу ") + decidedBy);
        }
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Не вдалося розрахувати оклад:") + u'\n' + QString::fromUtf8(e.what()));
    }
}

void TFormReg_ShtatEd::ratesLeft()
{
    const QVariant all = moneyFrom(m_stavka);
    const db::Decimal zan = isNullValue(moneyFrom(m_stavkaZan)) ? db::Decimal(0, 2) : moneyValue(moneyFrom(m_stavkaZan));
    if (!isNullValue(all))
        m_stavkaSvob->setText(DecimalSub(moneyValue(all), zan).toString());
}

void TFormReg_ShtatEd::vacationKindChosen(int which)
{
    const QVariant kind = comboId(m_vidpKind[which]);
    if (isNullValue(kind))
        return;
    const int days = m_vidpDays[which]->text().toInt();
    if (days != 0)
        return;
    try {
        const auto v = scalarValue(transactionOrDefault(nullptr),
                                   QStringLiteral("select dni from dic_vidpustka_vid where dic_vidpustka_vid_id = :k"),
                                   {{QStringLiteral("k"), kind}});
        if (v && intValue(*v) != 0)
            m_vidpDays[which]->setText(QString::number(intValue(*v)));
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

QToolButton* TFormReg_ShtatEd::pickerFor(QComboBox* box, const QString& name, std::function<TPickResult()> pick,
                                         std::function<void()> chosen)
{
    QToolButton* button = pickerButton(box->parentWidget(), name);
    m_pickers.insert(box, button);
    connect(button, &QToolButton::clicked, this, [this, box, pick, chosen] {
        const TPickResult r = pick();
        if (!r.chosen || r.id == -1)
            return;
        setComboId(box, r.id);
        if (box->currentText().startsWith(u'(') && !r.name.isEmpty())
            box->setItemText(box->currentIndex(), r.name);
        if (chosen)
            chosen();
        box->setFocus();
    });
    return button;
}

void TFormReg_ShtatEd::focusField(const QString& name)
{
    if (name.isEmpty())
        return;
    m_pages->setCurrentIndex(0);
    if (auto* w = findChild<QWidget*>(name)) {
        if (name == rowfield::Post && !w->isEnabled())
            return;
        if (name == rowfield::Post || name == rowfield::ReportPost)
            w->setFocus();
        else if (w->isEnabled())
            w->setFocus();
    }
}

bool TFormReg_ShtatEd::SaveRow()
{
    // a typed number that is no number is refused, never stored as empty
    QList<QLineEdit*> numbers{m_stavka, m_percent};
    for (QLineEdit* e : m_salaries)
        numbers << e;
    for (QLineEdit* e : numbers) {
        const QString t = e ? e->text().trimmed() : QString();
        if (t.isEmpty() || e->isHidden() || e->isReadOnly())
            continue;
        bool ok = false;
        db::Decimal::fromString(QString(t).replace(u',', u'.'), &ok);
        if (!ok) {
            ShowWarning(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Невірне число: «%1»").arg(t));
            e->setFocus();
            e->selectAll();
            return false;
        }
    }
    pull();
    if (!m_row.changed())
        return true;
    const QDate date = PayWorkingDate();
    TStaffRowVerdict verdict;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        verdict = CheckStaffRow(m_row, m_isEdit || !m_row.IsNew, date, &tr);
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Рядок штатного розпису не збережено:") + u'\n' + QString::fromUtf8(e.what()));
        return false;
    }
    if (!verdict.Ok) {
        focusField(verdict.Field);
        return false;
    }
    try {
        StoreStaffRow(m_row, verdict, date);
    } catch (const db::DbError& e) {
        WriteLog(QString::fromUtf8(e.what()));
        // another workstation changed or deleted the row: its own text says so, and the list
        // behind is read again when the editor is left
        if (e.isStaleRow()) {
            m_listStale = true;
            ShowError(QString::fromUtf8(e.what()));
        } else {
            ShowError(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Рядок штатного розпису не збережено:") + u'\n' + QString::fromUtf8(e.what()));
        }
        return false;
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TFormReg_ShtatEd", "Рядок штатного розпису не збережено:") + u'\n' + QString::fromUtf8(e.what()));
        return false;
    }
    m_stored = true;
    m_isEdit = true;
    return true;
}

void TFormReg_ShtatEd::accept()
{
    if (SaveRow())
        TFParentEd::accept();
}

void TFormReg_ShtatEd::pageChanged(int index)
{
    if (index != 1)
        return;
    if (!SaveRow()) {
        const bool blocked = m_pages->blockSignals(true);
        m_pages->setCurrentIndex(0);
        m_pages->blockSignals(blocked);
        return;
    }
    delete m_payments;
    m_payments = new TFormReg_Shtat_Opl(m_row.Key(), m_pages->widget(1));
    m_pages->widget(1)->layout()->addWidget(m_payments);
    m_payments->Refresh();
    m_payments->show();
}

void TFormReg_ShtatEd::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier && m_calc->isEnabled() &&
        (m_calcType->hasFocus() || m_percent->hasFocus())) {
        Calculate();
        return;
    }
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::ControlModifier) {
        for (auto it = m_pickers.cbegin(); it != m_pickers.cend(); ++it)
            if (it.key()->hasFocus() && it.value()->isEnabled()) {
                it.value()->click();
                return;
            }
    }
    TFParentEd::keyPressEvent(e);
}

} // namespace vc::staff

#include "moc_FormReg_ShtatEd.cpp"
