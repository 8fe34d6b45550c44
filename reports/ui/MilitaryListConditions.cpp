#include "reports/ui/MilitaryListConditions.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vc::stat {

namespace {
constexpr int kWomenGroup = 3;

// "((a = :p0 and b = :q0) or ...)" over the offices, their numbers into `params`.
QString officeTerms(const TSelectedViyskomatList& offices, const QString& region, const QString& office,
                    const QString& prefix, QVariantMap& params)
{
    QStringList terms;
    for (int i = 0; i < offices.Count(); ++i) {
        const QString r = QStringLiteral("%1r%2").arg(prefix).arg(i), o = QStringLiteral("%1o%2").arg(prefix).arg(i);
        terms << QStringLiteral("(%1 = :%2 and %3 = :%4)").arg(region, r, office, o);
        params.insert(r, offices[i].Region);
        params.insert(o, offices[i].Id);
    }
    return QLatin1Char('(') + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
} // namespace

TMilitaryListConditions::TMilitaryListConditions(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [&](const QString& text, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
    };
    const auto date = [](const char* name) {
        auto* d = new TDateEdit;
        d->setObjectName(QLatin1String(name));
        d->setDate(QDate());
        return d;
    };
    const auto range = [&](TDateEdit* a, TDateEdit* b) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(new QLabel(tr("по")));
        h->addWidget(b);
        h->addStretch();
        return w;
    };
    m_sex = new QComboBox;
    m_sex->setObjectName(QStringLiteral("cbSex"));
    m_sex->addItems({QString(), QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
    m_group = new QComboBox;
    m_group->setObjectName(QStringLiteral("cbReportGroup"));
    m_group->addItems({QString(), tr("офіцерського складу"), tr("рядового, сержантського та старшинського складу"),
                       tr("військовозобов’язаних та резервістів з числа жінок"), tr("призовників")});
    m_special = new QComboBox;
    m_special->setObjectName(QStringLiteral("cbViyskSpec"));
    m_special->addItems({QString(), QStringLiteral("-"), QStringLiteral("Спецоблік"), QStringLiteral("Мобілізаційне предписання")});
    m_date = date("dePriyom");
    m_fillFrom = date("deBeginViysk");
    m_fillTill = date("deEndViysk");
    m_dismissedFrom = date("eDiscardDateBegin");
    m_dismissedTill = date("eDiscardDateEnd");
    m_hiredFrom = date("eHireDateBegin");
    m_hiredTill = date("eHireDateEnd");
    label(tr("Стать"), m_sex, 0, 0);
    grid->addWidget(m_sex, 0, 1);
    label(tr("Група списку"), m_group, 0, 2);
    grid->addWidget(m_group, 0, 3);
    label(tr("Дата звіту"), m_date, 1, 0);
    grid->addWidget(m_date, 1, 1);
    label(tr("Наявність \"СО\",\"МП\""), m_special, 1, 2);
    grid->addWidget(m_special, 1, 3);
    label(tr("Дата заповнення   з"), m_fillFrom, 2, 0);
    grid->addWidget(range(m_fillFrom, m_fillTill), 2, 1, 1, 3);
    label(tr("Дата звільнення"), m_dismissedFrom, 3, 0);
    grid->addWidget(range(m_dismissedFrom, m_dismissedTill), 3, 1, 1, 3);
    label(tr("Дата прийому"), m_hiredFrom, 4, 0);
    grid->addWidget(range(m_hiredFrom, m_hiredTill), 4, 1, 1, 3);
    m_officeNames = new QLineEdit;
    m_officeNames->setObjectName(QStringLiteral("eViyskomat"));
    m_officeNames->setReadOnly(true);
    auto* pickOffices = new QPushButton(QStringLiteral("..."));
    pickOffices->setObjectName(QStringLiteral("sbViyskomat"));
    pickOffices->setToolTip(tr("Вибрати ТЦК та СП"));
    auto* clearOffices = new QPushButton(QStringLiteral("X"));
    clearOffices->setObjectName(QStringLiteral("sbViyskomatClear"));
    clearOffices->setToolTip(tr("Очистити список ТЦК та СП"));
    for (QPushButton* b : {pickOffices, clearOffices})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_officeNames, 1);
        h->addWidget(pickOffices);
        h->addWidget(clearOffices);
        label(tr("ТЦК та СП"), m_officeNames, 5, 0);
        grid->addWidget(w, 5, 1, 1, 3);
    }
    connect(pickOffices, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickOffices(); }); });
    connect(clearOffices, &QPushButton::clicked, this, [this] { SetOffices({}); });
    grid->setColumnStretch(3, 1);
    // the long group and order names do not widen the window
    for (QComboBox* box : {m_group, m_special}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }
    connect(m_group, &QComboBox::currentIndexChanged, this, &TMilitaryListConditions::groupChanged);
}

QString TMilitaryListConditions::OfficeNamesText(const TSelectedViyskomatList& offices)
{
    db::Database* database = mainConnection();
    if (offices.isEmpty() || !database)
        return {};
    QString text;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        QVariantMap params;
        db::Query q(*database, tr);
        reports::RunSelect(q,
                           QStringLiteral("select nazva from dic_viyskomat where ") +
                               officeTerms(offices, QStringLiteral("dic_oblast_id"), QStringLiteral("dic_viyskomat_id"),
                                           QStringLiteral("k"), params),
                           params);
        while (q.next() && text.size() <= 512)
            text += (text.isEmpty() ? QString() : QStringLiteral(";")) + q.value(0).toString().trimmed();
        q.close();
    }, db::TransactionParams::readOnly());
    return text;
}

void TMilitaryListConditions::SetOffices(const TSelectedViyskomatList& offices)
{
    m_offices = offices;
    m_officeNames->setText(OfficeNamesText(m_offices));
    m_officeNames->setCursorPosition(0);
}

void TMilitaryListConditions::PickOffices()
{
    RegisterState& s = RegisterState::instance();
    TSelectedViyskomatList offices = m_offices;
    for (;;) {
        int region = -1;
        {
            // the region picker answers through the current institution's region: it is kept
            struct Keep {
                RegisterState& s;
                TInstitutionKey institution = s.CurrentInstitution;
                QString name = s.SelectedRecordName;
                int region = s.SelectedRegionId;
                ~Keep() {
                    s.CurrentInstitution = institution;
                    s.SelectedRecordName = name;
                    s.SelectedRegionId = region;
                }
            } keep{s};
            s.SelectedRegionId = picker::NoRestriction;
            if (!PickRegion(this))
                break;
            region = s.SelectedRegionId;
        }
        if (region <= 0)
            break;
        if (dictionaries::SelectMilitaryOffices(region, offices, this))
            break;
    }
    SetOffices(offices);
}

void TMilitaryListConditions::groupChanged(int index)
{
    // the women's group is of women only; leaving it frees the sex again
    if (index == kWomenGroup) {
        m_sex->setCurrentIndex(2);
        m_sex->setEnabled(false);
        return;
    }
    m_sex->setEnabled(true);
    if (m_sex->currentIndex() == 2)
        m_sex->setCurrentIndex(0);
}

bool TMilitaryListConditions::Condition(QString& c, QVariantMap& params) const
{
    const struct {
        TDateEdit* edit;
        const char* caption;
    } dates[] = {{m_date, QT_TR_NOOP("Дата звіту")},          {m_fillFrom, QT_TR_NOOP("Дата заповнення   з")},
                 {m_fillTill, QT_TR_NOOP("по")},              {m_dismissedFrom, QT_TR_NOOP("Дата звільнення")},
                 {m_dismissedTill, QT_TR_NOOP("по")},         {m_hiredFrom, QT_TR_NOOP("Дата прийому")},
                 {m_hiredTill, QT_TR_NOOP("по")}};
    for (const auto& d : dates)
        if (!AcceptTypedDate(d.edit, tr(d.caption)))
            return false;
    if (m_sex->currentIndex() > 0) {
        c += QStringLiteral(" and (p.sex = :mil_sex)");
        params.insert(QStringLiteral("mil_sex"), m_sex->currentText());
    }
    switch (m_group->currentIndex()) {
    case 1: c += QStringLiteral(" and (v.dic_rid_viysk_id = 1)"); break;
    case 2: c += QStringLiteral(" and (v.dic_rid_viysk_id = 2)"); break;
    case 4: c += QStringLiteral(" and (v.dic_gr_oblik_id in (100))"); break;
    default: break; // the women's group: by the sex
    }
    const auto bound = [&](TDateEdit* e, const char* text, const char* name) {
        if (!e->date().isValid())
            return;
        c += QLatin1String(text);
        params.insert(QLatin1String(name), e->date());
    };
    bound(m_date, " and (p.prin_date <= :mil_date) and ((p.zviln_data is null) or p.zviln_data >= :mil_date)", "mil_date");
    bound(m_fillFrom, " and (v.vidst_date >= :fill_from)", "fill_from");
    bound(m_fillTill, " and (v.vidst_date <= :fill_till)", "fill_till");
    bound(m_dismissedFrom, " and (p.zviln_data >= :dismissed_from)", "dismissed_from");
    bound(m_dismissedTill, " and (p.zviln_data <= :dismissed_till)", "dismissed_till");
    bound(m_hiredFrom, " and (p.prin_date >= :hired_from)", "hired_from");
    bound(m_hiredTill, " and (p.prin_date <= :hired_till)", "hired_till");
    if (m_special->currentIndex() > 0) {
        c += QStringLiteral(" and (v.mp = :mil_mp)");
        params.insert(QStringLiteral("mil_mp"), m_special->currentText());
    }
    // the office of registration or of the address
    if (!m_offices.isEmpty())
        c += QStringLiteral(" and (") +
             officeTerms(m_offices, QStringLiteral("v.viyskomat_dic_oblast_id"), QStringLiteral("v.dic_viyskomat_id"),
                         QStringLiteral("vk"), params) +
             QStringLiteral(" or ") +
             officeTerms(m_offices, QStringLiteral("v.address_viyskomat_dic_oblast_id"), QStringLiteral("v.address_dic_viyskomat_id"),
                         QStringLiteral("va"), params) +
             QStringLiteral(")");
    return true;
}

} // namespace vc::stat

#include "moc_MilitaryListConditions.cpp"
