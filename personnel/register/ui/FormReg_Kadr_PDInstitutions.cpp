#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/register/ui/FormReg_Kadr_PDPrivate.h"

#include "personnel/photos/ui/PersonnelPhotoForm.h"
#include "personnel/register/ui/PhotoMarkColours.h"
#include "orders/OrderItem.h"
#include "orders/ui/OrderUtil.h"
#include "orders/print/OrderDocument.h"
#include "verification/ui/VerifyWindow.h"
#include "verification/ui/RegisterVerifyWindow.h"

#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "shell/mainwindow/Dispatcher.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/data/SqlText.h"
#include "core/rules/GridRules.h"
#include "core/settings/ProgramTuning.h"
#include "core/ui/GridRoutines.h"
#include "personnel/card/CardCommands.h"
#include "personnel/card/ui/CardCopyDialog.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/RegisterCommands.h"
#include "personnel/register/ui/FilterDialog.h"
#include "personnel/register/CardP2Print.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/register/ui/AttestationTuning.h"
#include "personnel/register/ui/P2Tuning.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "office/export/SuiteChoice.h"
#include "personnel/register/ui/RegisterMenu.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/Glyphs.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "core/rules/WaitWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QColor>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QActionGroup>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::personnel {

using namespace registerwindow;

namespace {

// The institution lines of the filter ("Мед. заклади" of the filter dialog).
ustan::TRegisterFilter InstitutionLines(const TWorkerListFilter& f)
{
    ustan::TRegisterFilter u;
    u.region = f.regionName;
    u.group = f.groupName;
    u.territory = f.territoryName;
    u.number = f.institutionNumber;
    u.fullType = f.fullType;
    u.fullName = f.fullName;
    u.shortType = f.shortType;
    return u;
}

bool sameLines(const ustan::TRegisterFilter& a, const ustan::TRegisterFilter& b)
{
    return a.region == b.region && a.group == b.group && a.territory == b.territory && a.number == b.number &&
           a.fullType == b.fullType && a.fullName == b.fullName && a.shortType == b.shortType && a.percent == b.percent;
}

// The institutions the register offers (the tree and the table read the same statement): those the
// user may see, region by region. The first eight columns feed the tree. The table is narrowed by
// the institution lines of the filter (the tree never is); typed texts are bound.
TSqlStatement InstitutionListStatement(const ustan::TRegisterFilter& lines = {})
{
    const ustan::TConditions user = ustan::RegisterConditions(lines, RegisterState::instance().UserInstitution);
    return {QStringLiteral("select ustan.dic_oblast_id, ustan.gruppa, ustan.territoriy, ustan.nom_ustan, "
                           "coalesce(ustan.nazva, ustan.povna_nazva) tree_name, ustan.nazva_obl, ustan.nazva_grp, "
                           "ustan.nazva_ter, ustan.kod_edrpou, ustan.nazva_rayon_ustan, ustan.povna_nazva, ustan.nazva, "
                           "ustan.nazva_tip_zakladu, ustan.nazva_tip_ustan from reg_ustan ustan where 1=1 ") +
                user.sql +
                QStringLiteral(" order by ustan.nazva_obl, ustan.dic_oblast_id, ustan.nazva_grp, ustan.gruppa, "
                               "ustan.nazva_ter, ustan.territoriy, ustan.nom_ustan"),
            user.params};
}

} // namespace

void TFormReg_Kadr_PD::fillInstitutions()
{
    m_institutions.clear();
    db::Transaction read(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, read);
    const TSqlStatement st = InstitutionListStatement();
    q.prepare(st.sql);
    BindNamed(q, st.params);
    read.start();
    q.execute();
    const QSignalBlocker b(m_tree);
    m_tree->clear();
    auto* all = new QTreeWidgetItem(m_tree, {tr("Усі заклади")});
    all->setData(0, Qt::UserRole, QVariantList{-1, -1, -1, -1});
    all->setData(0, Qt::UserRole + 1, -1);
    QHash<QString, QTreeWidgetItem*> nodes;
    auto node = [&](QTreeWidgetItem* parent, const QString& id, const QString& name, const QVariantList& key, int level) {
        QTreeWidgetItem*& n = nodes[id];
        if (!n) {
            n = new QTreeWidgetItem(parent, {name});
            n->setData(0, Qt::UserRole, key);
            n->setData(0, Qt::UserRole + 1, level);
        }
        return n;
    };
    while (q.next()) {
        const int r = q.value(0).toInt(), g = q.value(1).toInt(), t = q.value(2).toInt(), i = q.value(3).toInt();
        m_institutions.append({{r, g, t, i}, q.value(4).toString()});
        QTreeWidgetItem* region = node(all, QStringLiteral("%1").arg(r), q.value(5).toString(), {r, -1, -1, -1}, 0);
        QTreeWidgetItem* group = node(region, QStringLiteral("%1/%2").arg(r).arg(g), q.value(6).toString(), {r, g, -1, -1}, 1);
        QTreeWidgetItem* territory =
            node(group, QStringLiteral("%1/%2/%3").arg(r).arg(g).arg(t), q.value(7).toString(), {r, g, t, -1}, 2);
        node(territory, QStringLiteral("%1/%2/%3/%4").arg(r).arg(g).arg(t).arg(i), q.value(4).toString(), {r, g, t, i}, 3);
    }
    read.commit();
    m_tree->expandToDepth(1);
    // the institution the program works in; the first one when it is not among them
    QTreeWidgetItem* current = institutionNode(RegisterState::instance().CurrentInstitution);
    if (!current && !m_institutions.isEmpty())
        current = institutionNode(m_institutions.first().key);
    m_tree->setCurrentItem(current ? current : all);
    m_level = m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt();
    loadInstitutionTable();
}

void TFormReg_Kadr_PD::loadInstitutionTable()
{
    m_ustanLines = InstitutionLines(m_dialogFilter);
    const TSqlStatement st = InstitutionListStatement(m_ustanLines);
    m_ustanLoading = true;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{m_ustanLoading};
    m_ustanList->close();
    m_ustanList->setSelect(st.sql, st.params);
    m_tr.startIfNeeded();
    m_ustanList->open();
    followTreeInTable();
}

void TFormReg_Kadr_PD::followTreeInTable()
{
    if (!m_ustanList->isOpen() || m_ustanList->isEmpty())
        return;
    const QVariantList key = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole).toList() : QVariantList();
    QStringList fields;
    QVariantList values;
    for (int i = 0; i < key.size() && i < 4 && key[i].toInt() != -1; ++i) {
        fields << kKeyFields[i];
        values << key[i];
    }
    const bool was = m_ustanLoading;
    m_ustanLoading = true;
    if (fields.isEmpty() || !m_ustanList->locate(fields, values))
        m_ustanList->first();
    m_ustanLoading = was;
}

void TFormReg_Kadr_PD::institutionRowMoved()
{
    if (!m_ustanList->isOpen() || m_ustanList->currentRow() < 0)
        return;
    // the tree's node of the row: the list, the counts and the subdivisions follow it
    QTreeWidgetItem* n = institutionNode(ustan::RowKey(*m_ustanList));
    if (n && n != m_tree->currentItem())
        m_tree->setCurrentItem(n);
}

void TFormReg_Kadr_PD::SetInstitutionTableMode(bool on)
{
    m_ustanTableMode = on;
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("CheckBox4"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Action(QStringLiteral("TableUstanZ"))->setChecked(on);
    Action(QStringLiteral("TreeUstanZ"))->setChecked(!on);
    if (on) {
        // the table shows the tree's institution; a wider node gives way to its first institution
        followTreeInTable();
        m_ustanStack->setCurrentWidget(m_ustanGrid);
        if (m_shown)
            institutionRowMoved();
        if (m_ustanGrid->isVisible())
            m_ustanGrid->setFocus();
    } else {
        m_ustanStack->setCurrentWidget(m_tree);
        if (m_tree->isVisible())
            m_tree->setFocus();
    }
    updateCounts();
}

void TFormReg_Kadr_PD::ShowInstitutionPanel(bool on)
{
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("InstitutionPanel_View"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Action(QStringLiteral("UstanZ"))->setChecked(on);
    Action(QStringLiteral("N_35z"))->setVisible(on);
    m_leftPanel->setVisible(on);
}

QTreeWidgetItem* TFormReg_Kadr_PD::institutionNode(const TInstitutionKey& key) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QVariantList k = (*it)->data(0, Qt::UserRole).toList();
        if ((*it)->data(0, Qt::UserRole + 1).toInt() == 3 && k.size() == 4 &&
            TInstitutionKey{k[0].toInt(), k[1].toInt(), k[2].toInt(), k[3].toInt()} == key)
            return *it;
    }
    return nullptr;
}

void TFormReg_Kadr_PD::treeMoved()
{
    const int level = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt() : -1;
    // Climbing from an institution to a wider part of the tree in the full or posts view goes to
    // the short view, whose statement joins only what it needs.
    if ((m_view == V::wvFull || m_view == V::wvPosts) && level < 3 && level < m_level) {
        m_level = level;
        SetRegistryView(V::wvShort);
        return;
    }
    m_level = level;
    if (AutoRefresh())
        KadrFilter(); // else the list waits for "Фiльтр" (F12)
}

void TFormReg_Kadr_PD::ChooseInstitutions(int region, int group, int territory, int institution)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toList() == QVariantList{region, group, territory, institution}) {
            m_tree->setCurrentItem(*it);
            return;
        }
}

void TFormReg_Kadr_PD::ShowSubdivisions(bool on)
{
    {
        IniFile ini(workFilePath(QLatin1String(kLayoutFile)));
        ini.writeString(QStringLiteral("TFormReg_Kadr_PDEd"), QStringLiteral("SubdivisionsPanel_View"),
                        on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (QAction* a = Action(QStringLiteral("acViewSubdivisions")); a->isChecked() != on)
        a->setChecked(on);
    m_subdivisionGrid->setVisible(on);
    if (on) {
        m_subdivisionsOf = {-2, -2, -2, -2}; // read again
        loadSubdivisions();
    } else {
        m_subdivisions->close();
    }
}

void TFormReg_Kadr_PD::loadSubdivisions()
{
    if (!m_subdivisionGrid->isVisibleTo(this))
        return;
    // the tree's institution; above the institutions, the one the program works in
    const TWorkerListScope scope = CurrentScope();
    const TInstitutionKey key = scope.institution >= 0
                                    ? TInstitutionKey{scope.region, scope.group, scope.territory, scope.institution}
                                    : RegisterState::instance().CurrentInstitution;
    if (key == m_subdivisionsOf && m_subdivisions->isOpen())
        return;
    m_subdivisionsOf = key;
    podrazd::TSubdivisionConditions c;
    podrazd::AddInstitutionCondition(c, key);
    m_subdivisions->close();
    podrazd::ApplySubdivisionQuery(*m_subdivisions, c, true);
    m_tr.startIfNeeded();
    m_subdivisions->open();
    const QList<db::DataSetColumn> cols{
        {QStringLiteral("PRIORITET"), tr("№"), 50},
        {QStringLiteral("NAZVA"), tr("Назва підрозділу"), 200},
    };
    m_subdivisionModel->setColumns(cols);
    setColumnWidths(m_subdivisionGrid, cols);
    m_subdivisionSort = -1;
}

void TFormReg_Kadr_PD::InstitutionCommand(int action)
{
    // Institutions are changed only by users who may change the register's data.
    if (!MayChangeWorkers())
        return;
    const TWorkerListScope scope = CurrentScope();
    const bool onInstitution = scope.institution >= 0;
    if (action != 0 && !onInstitution) {
        ShowInfo(tr("Необхідно вибрати організацію"));
        return;
    }
    const TInstitutionKey at{scope.region, scope.group, scope.territory, scope.institution};
    TInstitutionKey now{-1, -1, -1, -1};
    if (!ustan::RunInstitutionCommand(action, at, &now))
        return;
    {
        const QSignalBlocker b(m_tree);
        fillInstitutions();
        if (QTreeWidgetItem* n = now.Region >= 0 ? institutionNode(now) : nullptr)
            m_tree->setCurrentItem(n);
        m_level = m_tree->currentItem() ? m_tree->currentItem()->data(0, Qt::UserRole + 1).toInt() : -1;
        followTreeInTable();
    }
    KadrFilter();
    m_subdivisionsOf = {-2, -2, -2, -2};
    loadSubdivisions();
}

bool TFormReg_Kadr_PD::refilterInstitutions(bool treeFollows)
{
    if (sameLines(InstitutionLines(m_dialogFilter), m_ustanLines))
        return false;
    // the institution the table stands on is found again in the narrowed list
    const TInstitutionKey before = m_ustanList->isOpen() && m_ustanList->currentRow() >= 0 ? ustan::RowKey(*m_ustanList)
                                                                                          : TInstitutionKey{-1, -1, -1, -1};
    loadInstitutionTable();
    if (treeFollows && before.Region >= 0 && m_ustanList->currentRow() >= 0) {
        const bool was = m_ustanLoading;
        m_ustanLoading = true;
        m_ustanList->locate(QStringList{kKeyFields[0], kKeyFields[1], kKeyFields[2], kKeyFields[3]},
                            QVariantList{before.Region, before.Group, before.Territory, before.Institution});
        m_ustanLoading = was;
    }
    // in the table the institution is its row's
    if (m_ustanTableMode || treeFollows) {
        const QSignalBlocker b(m_tree);
        if (m_ustanList->currentRow() >= 0)
            if (QTreeWidgetItem* n = institutionNode(ustan::RowKey(*m_ustanList))) {
                m_tree->setCurrentItem(n);
                m_tree->scrollToItem(n);
                m_level = 3;
            }
    }
    return true;
}

} // namespace vc::personnel
