#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/FormReg_ShtatPrivate.h"

#include "core/data/SqlText.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/GridRules.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "staff/ui/ChangeStatementCalls.h"
#include "staff/ui/FFilterPodrazd.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "staff/ui/StaffRowEditing.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::staff {

using namespace staffregister;

namespace {

QString totalText(const QVariant& v, bool whole)
{
    if (v.isNull())
        return QStringLiteral("0");
    if (whole)
        return QString::number(v.toLongLong());
    QString s = QString::number(v.toDouble(), 'f', 2);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

} // namespace

void TFormReg_Shtat::fillDictionaryBoxes()
{
    fillBox(m_staffKind, names(QStringLiteral("select distinct nazva from dic_tip_prac order by nazva")));
    {
        // the kinds of medical staff are chosen in their own dialog; the list names each alone
        const QSignalBlocker b(m_medTypes);
        const QString text = m_medTypes->currentText();
        m_medTypes->clear();
        m_medTypes->addItem(QString());
        m_medTypes->addItems(names(QStringLiteral("select nazva from dic_med_prac order by prioritet, dic_med_prac_id")));
        if (!text.isEmpty() && m_medTypes->findText(text) < 0)
            m_medTypes->addItem(text);
        m_medTypes->setCurrentIndex(std::max(0, m_medTypes->findText(text)));
    }
    fillBox(m_subType, names(QStringLiteral("select distinct nazva from dic_tip_podrazd order by nazva")));
    fillBox(m_region, names(QStringLiteral("select distinct nazva from dic_oblast order by nazva")));
    fillBox(m_group, names(QStringLiteral("select distinct nazva from dic_gruppa order by nazva")));
    fillBox(m_territory, names(QStringLiteral("select distinct nazva from dic_territoriy order by nazva")));
    fillBox(m_fullType, names(QStringLiteral("select distinct nazva from dic_tip_zakladu order by nazva")));
    fillBox(m_shortType, names(QStringLiteral("select distinct nazva from dic_tip_ustan order by nazva")));
}

void TFormReg_Shtat::fillTree()
{
    const QSignalBlocker b(m_tree);
    m_tree->clear();
    QHash<QString, QTreeWidgetItem*> nodes;
    auto node = [&](QTreeWidgetItem* parent, const QString& id, const QString& name, const QVariantList& key, int level) {
        QTreeWidgetItem*& n = nodes[id];
        if (!n) {
            n = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(m_tree, {name});
            n->setData(0, Qt::UserRole, key);
            n->setData(0, Qt::UserRole + 1, level);
        }
        return n;
    };
    db::DataSet& ds = *m_institutions;
    for (int row = 0; ds.isOpen() && row < ds.recordCount(); ++row) {
        auto v = [&](const char* f) { return ds.valueAt(row, ds.fieldIndex(QLatin1String(f))); };
        const int r = v("DIC_OBLAST_ID").toInt(), g = v("GRUPPA").toInt(), t = v("TERRITORIY").toInt(),
                  i = v("NOM_USTAN").toInt();
        QString name = v("POVNA_NAZVA").toString().trimmed();
        if (name.isEmpty())
            name = v("NAZVA").toString().trimmed();
        QTreeWidgetItem* region = node(nullptr, QStringLiteral("%1").arg(r), v("NAZVA_OBL").toString(), {r, -1, -1, -1}, 0);
        QTreeWidgetItem* group = node(region, QStringLiteral("%1/%2").arg(r).arg(g), v("NAZVA_GRP").toString(), {r, g, -1, -1}, 1);
        QTreeWidgetItem* territory =
            node(group, QStringLiteral("%1/%2/%3").arg(r).arg(g).arg(t), v("NAZVA_TER").toString(), {r, g, t, -1}, 2);
        node(territory, QStringLiteral("%1/%2/%3/%4").arg(r).arg(g).arg(t).arg(i), name, {r, g, t, i}, 3);
    }
    m_tree->expandAll();
    m_institutionCount->setText(tr("Кількість мед. закладів:") + QLatin1Char(' ') +
                                QString::number(ds.isOpen() ? ds.recordCount() : 0));
}

QTreeWidgetItem* TFormReg_Shtat::institutionNode(const TInstitutionKey& key) const
{
    QTreeWidgetItem* best = nullptr;
    int bestLevel = -1;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QVariantList k = (*it)->data(0, Qt::UserRole).toList();
        const int level = (*it)->data(0, Qt::UserRole + 1).toInt();
        if (k.size() != 4)
            continue;
        const int parts[] = {key.Region, key.Group, key.Territory, key.Institution};
        bool match = true;
        for (int p = 0; p <= level && match; ++p)
            match = k[p].toInt() == parts[p];
        // the node of exactly the key's known parts
        const int known = parts[0] < 0 ? -1 : parts[1] < 0 ? 0 : parts[2] < 0 ? 1 : parts[3] < 0 ? 2 : 3;
        if (match && level <= known && level > bestLevel) {
            best = *it;
            bestLevel = level;
        }
    }
    return best;
}

void TFormReg_Shtat::ChooseInstitutions(int region, int group, int territory, int institution)
{
    QTreeWidgetItem* n = institutionNode({region, group, territory, institution});
    if (!n)
        return;
    m_busy = true;
    m_tree->setCurrentItem(n);
    m_busy = false;
    treeMoved();
}

void TFormReg_Shtat::FollowSubdivision(const TInstitutionKey& institution, int subdivision)
{
    if (!(RegisterState::instance().CurrentInstitution == institution))
        ChooseInstitutions(institution.Region, institution.Group, institution.Territory, institution.Institution);
    if (!m_subdivisions->isOpen())
        return;
    m_subdivisions->locate(kSubdivisionKey, {institution.Region, institution.Group, institution.Territory,
                                             institution.Institution, subdivision});
}

void TFormReg_Shtat::treeMoved()
{
    takeTreeInstitution();
    PodrFilter();
    if (m_workersMode == TStaffWorkersMode::ByInstitutions)
        SelectShtatKadrs();
}

void TFormReg_Shtat::takeTreeInstitution()
{
    TRegisterState& state = RegisterState::instance();
    TInstitutionKey key{-1, -1, -1, -1};
    if (QTreeWidgetItem* n = m_tree->currentItem()) {
        const QVariantList k = n->data(0, Qt::UserRole).toList();
        key = {k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()};
    }
    if (!state.UserInstitution.IsEmpty() && state.UserInstitution.Region >= 0)
        key = state.UserInstitution;
    state.CurrentInstitution = key;
}

TStaffScope TFormReg_Shtat::CurrentScope() const
{
    TStaffScope s;
    const TInstitutionKey& k = RegisterState::instance().CurrentInstitution;
    s.region = k.Region;
    s.group = k.Group;
    s.territory = k.Territory;
    s.institution = k.Institution;
    if (m_picking) {
        // the picker's institution only
        s.region = m_restrict.Region;
        s.group = m_restrict.Group;
        s.territory = m_restrict.Territory;
        s.institution = m_restrict.Institution;
    }
    s.noInstitutions = !m_institutions->isOpen() || m_institutions->isEmpty();
    s.mode = m_subdivisionMode;
    s.hasSubdivision = m_subdivisions->isOpen() && m_subdivisions->currentRow() >= 0;
    if (s.hasSubdivision) {
        s.subdivisionInstitution = {m_subdivisions->value(kSubdivisionKey[0]).toInt(), m_subdivisions->value(kSubdivisionKey[1]).toInt(),
                                    m_subdivisions->value(kSubdivisionKey[2]).toInt(), m_subdivisions->value(kSubdivisionKey[3]).toInt()};
        s.subdivisionId = m_subdivisions->value(kSubdivisionKey[4]).toInt();
        s.subdivisionNumber = m_subdivisions->value(QStringLiteral("PRIORITET")).toString();
    }
    return s;
}

void TFormReg_Shtat::openList(db::DataSet& ds, const TStaffStatement& st)
{
    ds.close();
    ds.clearParams();
    ds.setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    if (!m_tr->isActive())
        m_tr->start();
    ds.open();
}

void TFormReg_Shtat::runFilter()
{
    switch (m_tabs->currentIndex()) {
    case 1:
        PodrFilter();
        break;
    case 2:
        UstanFilter();
        break;
    default:
        RegShtatFilter();
        break;
    }
}

void TFormReg_Shtat::autoFilter(int tab)
{
    if (tab == 1)
        PodrFilter();
    else if (tab == 2)
        UstanFilter();
    else
        RegShtatFilter();
}

void TFormReg_Shtat::UstanFilter()
{
    if (m_busy)
        return;
    QWidget* focused = focusWidget();
    TInstitutionKey keep = RegisterState::instance().CurrentInstitution;
    {
        const QScopedValueRollback<bool> restore(m_busy, true);
        const TStaffScope scope = CurrentScope();
        openList(*m_institutions, TStaffListQuery::Institutions(CurrentInstitutionFilter(), m_picking ? &scope : nullptr).Select());
        fillTree();
        QTreeWidgetItem* n = institutionNode(keep);
        if (!n)
            for (QTreeWidgetItemIterator it(m_tree); *it && !n; ++it)
                if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3)
                    n = *it;
        if (n)
            m_tree->setCurrentItem(n);
    }
    treeMoved();
    if (focused)
        focused->setFocus();
}

void TFormReg_Shtat::PodrFilter()
{
    QWidget* focused = focusWidget();
    QVariantList keep;
    if (m_subdivisions->isOpen() && m_subdivisions->currentRow() >= 0)
        for (const QString& f : kSubdivisionKey)
            keep << m_subdivisions->value(f);
    {
        const QScopedValueRollback<bool> restore(m_busy, true);
        TStaffScope scope = CurrentScope();
        const TStaffListQuery q = TStaffListQuery::Subdivisions(CurrentSubdivisionFilter(), CurrentInstitutionFilter(), scope);
        fillSubdivisionNames(q);
        openList(*m_subdivisions, q.Select());
        QList<db::DataSetColumn> cols{{QStringLiteral("PRIORITET"), tr("№"), 50},
                                      {QStringLiteral("NAZVA"), tr("Назва підрозділу"), 200},
                                      {QStringLiteral("TIP_NAZVA"), tr("Тип"), 120},
                                      {QStringLiteral("ST_POL1"), tr("Стац/Пол"), 80},
                                      {QStringLiteral("BUD_HOZ1"), tr("Бюдж./госп."), 80}};
        if (scope.SeveralInstitutions())
            cols.append({QStringLiteral("POVNA_NAZVA_USTAN"), tr("Заклад"), 170});
        m_subdivisionModel->setColumns(cols);
        for (int i = 0; i < cols.size(); ++i)
            m_subdivisionGrid->setColumnWidth(i, cols[i].width);
        KeepColumnTitlesWhole(m_subdivisionGrid);
        if (!keep.isEmpty())
            m_subdivisions->locate(kSubdivisionKey, keep);
        m_subdivisionCount->setText(tr("Кількість підрозділів:") + QLatin1Char(' ') + QString::number(m_subdivisions->recordCount()));
        QString name;
        if (QTreeWidgetItem* n = m_tree->currentItem())
            name = n->text(0);
        setWindowTitle(tr("Штатний розпис.") + QString(11, QLatin1Char(' ')) + name + QString(20, QLatin1Char(' ')) +
                       GetAppVersion() + QLatin1Char('-') + GetAppBuild());
        if (m_subdivisionMode == TSubdivisionMode::BySubdivision && m_subdivisions->currentRow() >= 0) {
            const QSignalBlocker b(m_subdivisionBox);
            m_subdivisionBox->setCurrentText(m_subdivisions->value(QStringLiteral("NAZVA")).toString().trimmed());
        }
    }
    RegShtatFilter();
    if (m_workersMode == TStaffWorkersMode::BySubdivision)
        SelectShtatKadrs();
    if (focused && isVisible())
        focused->setFocus();
}

void TFormReg_Shtat::fillSubdivisionNames(const TStaffListQuery& subdivisions)
{
    const TStaffStatement st = subdivisions.DistinctNames();
    fillBox(m_subdivisionBox, names(st.sql, st.params));
}

void TFormReg_Shtat::RegShtatFilter()
{
    QWidget* focused = focusWidget();
    TStaffKey keep;
    const bool had = CurrentRow(&keep);
    {
        const QScopedValueRollback<bool> restore(m_busy, true);
        const TStaffListQuery q = TStaffListQuery::StaffRows(CurrentRowFilter(), CurrentSubdivisionFilter(),
                                                             CurrentInstitutionFilter(), CurrentScope());
        openList(*m_rows, q.Select());
        setStaffColumns();
        if (had)
            LocateRow(keep);
        // the totals of the same rows
        const TStaffStatement totals = q.Totals();
        db::Query t(m_db, *m_tr);
        t.prepare(totals.sql);
        for (auto it = totals.params.begin(); it != totals.params.end(); ++it)
            t.setParam(it.key(), it.value());
        t.execute();
        const bool got = t.next();
        for (int i = 0; i < 7; ++i)
            m_totals[i]->setText(got ? totalText(t.value(i), i == 0 || i == 4) : QStringLiteral("0"));
    }
    updateCommands();
    SelectShtatKadrs();
    if (focused && isVisible())
        focused->setFocus();
}

void TFormReg_Shtat::setStaffColumns()
{
    const TStaffScope scope = CurrentScope();
    QList<db::DataSetColumn> cols;
    if (scope.SeveralInstitutions())
        cols.append({QStringLiteral("POVNA_NAZVA_USTAN"), tr("Заклад"), 170});
    if (m_subdivisionMode != TSubdivisionMode::BySubdivision) {
        cols.append({QStringLiteral("PRIORITET1"), tr("№ підр."), 40});
        cols.append({QStringLiteral("NAZVA1"), tr("Підрозділ"), 150});
    }
    cols.append({{QStringLiteral("PRIORITET"), tr("№ рядка"), 40},
                 {QStringLiteral("NAZVA"), tr("Назва посади в штатному розписі"), 220},
                 {QStringLiteral("NAZVA2"), tr("Назва посади з класифікатора"), 180},
                 {QStringLiteral("NAZVA7"), tr("Спец-ть шт. р."), 130},
                 {QStringLiteral("NAZVA6"), tr("Тип персоналу"), 110},
                 {QStringLiteral("STAVKA"), tr("Всього"), 55, QStringLiteral("2")},
                 {QStringLiteral("STAVKA_ZAN"), tr("Зайнятих"), 60, QStringLiteral("2")},
                 {QStringLiteral("STAVKA_SVOB"), tr("Вільних"), 55, QStringLiteral("2")},
                 {QStringLiteral("STAVKA_FIZ"), tr("Фіз.осіб"), 55},
                 {QStringLiteral("NAZVA3"), tr("Умови праці"), 110},
                 {QStringLiteral("NAZVA8"), tr("Тип мед. персоналу"), 90},
                 {QStringLiteral("STAVKA_ZAN_SUM"), tr("у т.ч.сумісн."), 55, QStringLiteral("2")},
                 {QStringLiteral("STAVKA_ZAN_DEK"), tr("у т.ч.тимч."), 60, QStringLiteral("2")},
                 {QStringLiteral("DIC_TARIF_ID"), tr("Тарифний розряд"), 45},
                 {QStringLiteral("K_SKLAD"), tr("Керівний склад"), 70},
                 {QStringLiteral("OKLAD_SHTAT"), tr("Оклад"), 70, QStringLiteral("2")},
                 {QStringLiteral("SHTAT_BUD_HOZ"), tr("Бюджет/госпрозрах."), 90}});
    m_rowModel->setColumns(cols);
    for (int i = 0; i < cols.size(); ++i)
        m_rowGrid->setColumnWidth(i, cols[i].width);
    KeepColumnTitlesWhole(m_rowGrid);
}

void TFormReg_Shtat::CancelRegShtatFilter()
{
    {
        const QScopedValueRollback<bool> restore(m_clearing, true);
        m_kind->setCurrentIndex(0);
        m_rowFrom->setValue(0);
        m_rowTo->setValue(99999999);
        m_gradeFrom->setValue(1);
        m_gradeTo->setValue(25);
        for (QLineEdit* e : {m_post, m_staffPost, m_speciality})
            e->clear();
        m_staffKind->setCurrentIndex(-1);
        m_staffKind->setEditText(QString());
        m_medTypes->setCurrentIndex(0);
        m_managing->setCurrentIndex(0);
        m_financing->setCurrentIndex(0);
        if (m_subdivisionMode != TSubdivisionMode::BySubdivision) {
            m_subdivisionBox->setCurrentIndex(-1);
            m_subdivisionBox->setEditText(QString());
        }
    }
    RegShtatFilter();
}

void TFormReg_Shtat::CancelPodrFilter()
{
    {
        const QScopedValueRollback<bool> restore(m_clearing, true);
        m_subNumber->clear();
        m_subName->clear();
        m_stPol->setCurrentIndex(0);
        m_budHoz->setCurrentIndex(0);
        m_subType->setCurrentIndex(-1);
        m_subType->setEditText(QString());
    }
    PodrFilter();
}

void TFormReg_Shtat::CancelUstanFilter()
{
    {
        const QScopedValueRollback<bool> restore(m_clearing, true);
        for (QComboBox* c : {m_region, m_group, m_territory, m_fullType, m_shortType}) {
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_number->clear();
        m_fullName->clear();
    }
    UstanFilter();
}

void TFormReg_Shtat::SetSubdivisionMode(TSubdivisionMode mode)
{
    m_subdivisionMode = mode;
    const char* name = mode == TSubdivisionMode::BySubdivision ? "PodrZ" : mode == TSubdivisionMode::ByNumber ? "PodrNumZ" : "SpisZ";
    Action(QLatin1String(name))->setChecked(true);
    if (mode != TSubdivisionMode::BySubdivision) {
        const QSignalBlocker b(m_subdivisionBox);
        m_subdivisionBox->setCurrentIndex(-1);
        m_subdivisionBox->setEditText(QString());
    } else if (!Action(QStringLiteral("N_27z"))->isChecked()) {
        Action(QStringLiteral("N_27z"))->setChecked(true);
        m_subdivisionGrid->setVisible(true);
    }
    if (m_shown)
        PodrFilter();
}

void TFormReg_Shtat::SetWorkersMode(TStaffWorkersMode mode)
{
    m_workersMode = mode;
    const char* names[] = {"KadrShtatZ", "KadrShtatAllZ", "KadrPodrZ", "KadrUstanZ"};
    Action(QLatin1String(names[int(mode)]))->setChecked(true);
    if (m_shown)
        SelectShtatKadrs();
}

TStaffFilterValues TFormReg_Shtat::Values() const
{
    return TStaffFilterControls{m_rowFrom,   m_rowTo,    m_gradeFrom, m_gradeTo, m_post,      m_staffPost, m_speciality,
                                m_staffKind, m_medTypes, m_managing,  m_financing, m_kind,   m_subNumber, m_subName,
                                m_subType,   m_stPol,    m_budHoz,    m_region,  m_group,     m_territory, m_number,
                                m_fullName,  m_fullType, m_shortType}
        .Values();
}

void TFormReg_Shtat::SetValues(const TStaffFilterValues& v)
{
    const QScopedValueRollback<bool> restore(m_clearing, true);
    m_rowFrom->setValue(v.rowFrom);
    m_rowTo->setValue(v.rowTo);
    m_post->setText(v.post);
    m_staffPost->setText(v.staffPost);
    m_speciality->setText(v.speciality);
    m_staffKind->setEditText(v.staffKind);
    if (m_medTypes->findText(v.medTypes) < 0)
        m_medTypes->addItem(v.medTypes);
    m_medTypes->setCurrentIndex(m_medTypes->findText(v.medTypes));
    m_managing->setCurrentIndex(std::max(0, m_managing->findText(v.managing)));
    m_financing->setCurrentIndex(std::max(0, m_financing->findText(v.financing)));
    m_gradeFrom->setValue(v.gradeFrom);
    m_gradeTo->setValue(v.gradeTo);
    m_kind->setCurrentIndex(std::clamp(v.kind, 0, m_kind->count() - 1));
    m_subNumber->setText(v.subdivisionNumber);
    m_subName->setText(v.subdivisionName);
    m_subType->setEditText(v.subdivisionType);
    m_stPol->setCurrentIndex(std::clamp(v.stPol, 0, m_stPol->count() - 1));
    m_budHoz->setCurrentIndex(std::clamp(v.budHoz, 0, m_budHoz->count() - 1));
    m_region->setEditText(v.region);
    m_group->setEditText(v.group);
    m_territory->setEditText(v.territory);
    m_number->setText(v.number);
    m_fullName->setText(v.fullName);
    m_fullType->setEditText(v.fullType);
    m_shortType->setEditText(v.shortType);
}

TStaffRowFilter TFormReg_Shtat::CurrentRowFilter() const
{
    TStaffRowFilter f;
    f.rowFrom = m_rowFrom->value();
    f.rowTo = m_rowTo->value();
    f.post = m_post->text();
    f.staffPost = m_staffPost->text();
    f.speciality = m_speciality->text();
    f.staffKind = m_staffKind->currentText();
    if (!m_medTypes->currentText().trimmed().isEmpty())
        f.medTypes = TFormSelectViewMedPrac::Codes(m_medTypes->currentText());
    if (m_subdivisionMode != TSubdivisionMode::BySubdivision)
        f.subdivisionName = m_subdivisionBox->currentText();
    f.managing = m_managing->currentText();
    f.financing = m_financing->currentText();
    f.gradeFrom = m_gradeFrom->value();
    f.gradeTo = m_gradeTo->value();
    f.kind = TStaffRowKind(std::max(0, m_kind->currentIndex()));
    return f;
}

TSubdivisionFilter TFormReg_Shtat::CurrentSubdivisionFilter() const
{
    TSubdivisionFilter f;
    f.number = m_subNumber->text();
    f.name = m_subName->text();
    f.stPol = std::max(0, m_stPol->currentIndex());
    f.budHoz = std::max(0, m_budHoz->currentIndex());
    f.type = m_subType->currentText();
    return f;
}

TInstitutionFilter TFormReg_Shtat::CurrentInstitutionFilter() const
{
    TInstitutionFilter f;
    f.region = m_region->currentText();
    f.group = m_group->currentText();
    f.territory = m_territory->currentText();
    f.number = m_number->text();
    f.fullName = m_fullName->text();
    f.fullType = m_fullType->currentText();
    f.shortType = m_shortType->currentText();
    return f;
}

QStringList TFormReg_Shtat::Totals() const
{
    QStringList out;
    for (QLabel* l : m_totals)
        out << l->text();
    return out;
}

} // namespace vc::staff
