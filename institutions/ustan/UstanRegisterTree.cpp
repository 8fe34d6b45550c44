// What the institution register lends the other windows: the tree routines over any tree view
// and data set, and the record operations on the register's data set that keep the caller's
// tree in step.
#include "institutions/ustan/UstanRegister.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "institutions/ustan/UstanTree.h"
#include "shell/forms/Glyphs.h"

#include <QTreeView>

namespace vc::ustan {

namespace {
const QString kTreeKeyFields = QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan");
QVariantList treeKeyValues(const TInstitutionKey& k) { return {k.Region, k.Group, k.Territory, k.Institution}; }
} // namespace

TUstanTreeModel* TFormReg_Ustan::UstanTreeOf(QTreeView* aTreeView1, db::DataSet* pFIBDataSet) {
    if (!aTreeView1)
        return nullptr;
    if (auto* model = qobject_cast<TUstanTreeModel*>(aTreeView1->model()))
        return model;
    if (!pFIBDataSet)
        return nullptr;
    auto* model = new TUstanTreeModel(pFIBDataSet->database(), pFIBDataSet->transaction(), aTreeView1);
    aTreeView1->setModel(model);
    QObject::connect(aTreeView1, &QTreeView::expanded, model, &TUstanTreeModel::Expand);
    ShowTreePictures(aTreeView1);
    return model;
}

void TFormReg_Ustan::FillUstanTree(QTreeView* aTreeView1, db::DataSet& pFIBDataSet, const QString& str_main) {
    TUstanTreeModel* model = UstanTreeOf(aTreeView1, &pFIBDataSet);
    if (!model)
        return;
    const bool own = aTreeView1 == m_treeView;
    const bool rebuilding = m_rebuilding;
    if (own)
        m_rebuilding = true;
    model->Fill(pFIBDataSet, str_main);
    if (own)
        m_rebuilding = rebuilding;
}

void TFormReg_Ustan::ExpandLevel(const QModelIndex& Node, QTreeView* aTreeView1, db::DataSet& pFIBDataSet,
                                 const QString& str_main) {
    if (!Node.isValid()) {
        FillUstanTree(aTreeView1, pFIBDataSet, str_main);
        return;
    }
    if (TUstanTreeModel* model = UstanTreeOf(aTreeView1, &pFIBDataSet))
        model->Expand(Node);
}

void TFormReg_Ustan::TreeView_Expanding(const QModelIndex& Node, QTreeView* aTreeView1, db::DataSet& pFIBDataSet,
                                        const QString& str_main) {
    TUstanTreeModel* model = UstanTreeOf(aTreeView1, &pFIBDataSet);
    if (model && Node.isValid() && !model->IsLoaded(Node))
        ExpandLevel(Node, aTreeView1, pFIBDataSet, str_main);
}

int TFormReg_Ustan::TreeView_GetImageIndex(const QModelIndex& Node, const QTreeView* aTreeView1) {
    if (!Node.isValid() || !Node.model()->hasChildren(Node))
        return 16;
    return aTreeView1 && aTreeView1->isExpanded(Node) ? 15 : 14;
}

bool TFormReg_Ustan::FindUstanNode(QModelIndex& node, int NodeValue) {
    for (QModelIndex i = node; i.isValid(); i = i.siblingAtRow(i.row() + 1)) {
        if (i.data(TUstanTreeModel::NodeDataRole).toInt() == NodeValue + 1) {
            node = i;
            return true;
        }
    }
    node = QModelIndex();
    return false;
}

void TFormReg_Ustan::SelectUstanNode(int obl, int grp, int ter, int nom, QTreeView* aTreeView1) {
    TUstanTreeModel* model = UstanTreeOf(aTreeView1);
    if (!model)
        return;
    const QModelIndex node = model->FindInstitution({obl, grp, ter, nom});
    if (!node.isValid())
        return;
    for (QModelIndex p = node.parent(); p.isValid(); p = p.parent())
        aTreeView1->expand(p);
    if (aTreeView1->currentIndex() == node && aTreeView1 == m_treeView)
        SelectNode(node); // the same node: its handler runs all the same
    else
        aTreeView1->setCurrentIndex(node);
    if (aTreeView1 == m_treeView)
        updateEnabled();
}

void TFormReg_Ustan::AddUstanNode(QTreeView* aTreeView1, db::DataSet& pFIBDataSet) {
    TUstanTreeModel* model = UstanTreeOf(aTreeView1);
    if (!model || !pFIBDataSet.isOpen() || pFIBDataSet.isEmpty())
        return;
    model->AddInstitution(RowKey(pFIBDataSet), pFIBDataSet.asString(QStringLiteral("nazva_obl")),
                          pFIBDataSet.asString(QStringLiteral("nazva_grp")),
                          pFIBDataSet.asString(QStringLiteral("nazva_ter")),
                          pFIBDataSet.asString(QStringLiteral("povna_nazva")));
}

void TFormReg_Ustan::DeleteUstanNode(int obl_u_id, int grp_u_id, int ter_u_id, int nom_u_id, QTreeView* aTreeView1) {
    TUstanTreeModel* model = UstanTreeOf(aTreeView1);
    if (!model)
        return;
    const bool rebuilding = m_rebuilding;
    m_rebuilding = true;
    model->DeleteInstitution({obl_u_id, grp_u_id, ter_u_id, nom_u_id});
    m_rebuilding = rebuilding;
}

bool TFormReg_Ustan::new_record(QTreeView* aTreeView1) {
    const TInstitutionKey place = m_ds->isEmpty() ? TInstitutionKey{-1, -1, -1, -1} : RowKey(*m_ds);
    m_ds->append();
    PrepareNewInstitution(*m_ds, place);
    // back on the row the user stood on, when there was one
    return editNewRow(aTreeView1, place.Region != -1 ? std::optional(place) : std::nullopt);
}

bool TFormReg_Ustan::editNewRow(QTreeView* aTreeView1, const std::optional<TInstitutionKey>& back) {
    if (!(editor && editor(*m_ds))) {
        if (m_ds->state() != db::DataSetState::Browse)
            m_ds->cancel();
        if (back)
            m_ds->locate(kTreeKeyFields, treeKeyValues(*back));
        return false;
    }
    const TInstitutionKey saved = RowKey(*m_ds);
    AddUstanNode(aTreeView1, *m_ds);
    SelectUstanNode(saved.Region, saved.Group, saved.Territory, saved.Institution, aTreeView1);
    return true;
}

bool TFormReg_Ustan::copy_record(QTreeView* aTreeView1) {
    if (m_ds->isEmpty())
        return false;
    // Every value but the audit columns and the joined ones.
    static const QStringList skipped{"C_USER", "C_DATE", "P_USER", "P_DATE", "NACH_NAZVA", "TIP_ZAKLADU_DOD2", "ISSELECT"};
    const TInstitutionKey source = RowKey(*m_ds);
    QVariantList values;
    for (int i = 0; i < m_ds->fieldCount(); ++i)
        values << m_ds->value(i);
    m_ds->append();
    for (int i = 0; i < m_ds->fieldCount(); ++i)
        if (!skipped.contains(m_ds->field(i).name.toUpper()))
            m_ds->setValue(i, values[i]);
    m_ds->setValue("nom_ustan", NextInstitutionNumberInTerritory(m_db, m_tr, source));
    return editNewRow(aTreeView1, source);
}

bool TFormReg_Ustan::edit_record(QTreeView* aTreeView1, QTableView*) {
    if (m_ds->isEmpty())
        return false;
    const TInstitutionKey old = RowKey(*m_ds);
    const QString oldName = m_ds->asString(QStringLiteral("povna_nazva"));
    m_ds->edit();
    if (!(editor && editor(*m_ds))) {
        if (m_ds->state() != db::DataSetState::Browse)
            m_ds->cancel();
        return false;
    }
    // The row as stored (the database may have completed it).
    TInstitutionKey now = RowKey(*m_ds);
    if (!m_ds->updatesPending()) {
        m_ds->refresh();
        m_ds->locate(kTreeKeyFields, treeKeyValues(now));
        now = RowKey(*m_ds);
    }
    TUstanTreeModel* model = UstanTreeOf(aTreeView1);
    if (!model)
        return true;
    if (now == old) {
        const QString name = m_ds->asString(QStringLiteral("povna_nazva"));
        if (name != oldName) {
            if (!aTreeView1->isVisible())
                SelectUstanNode(old.Region, old.Group, old.Territory, old.Institution, aTreeView1);
            const QModelIndex node = aTreeView1->currentIndex();
            if (node.isValid() && TUstanTreeModel::KeyOf(node) == old)
                model->setData(node, name.trimmed(), Qt::DisplayRole);
        }
        return true;
    }
    DeleteUstanNode(old.Region, old.Group, old.Territory, old.Institution, aTreeView1);
    m_ds->first();
    m_ds->locate(kTreeKeyFields, treeKeyValues(now));
    AddUstanNode(aTreeView1, *m_ds);
    SelectUstanNode(now.Region, now.Group, now.Territory, now.Institution, aTreeView1);
    return true;
}

bool TFormReg_Ustan::delete_record(QTreeView* aTreeView1) {
    if (m_ds->isEmpty())
        return false;
    const QString text = tr("Ви намагаєтеся вилучити наступний медичний заклад: ") + QStringLiteral("\r\n\"") +
                         m_ds->asString("povna_nazva") + QStringLiteral("\"\r\n") + tr("Всі залежні від нього дані,") +
                         QStringLiteral("\r\n") + tr("наприклад: записи штатного розпису, кадри і т.і.,") +
                         QStringLiteral("\r\n") + tr("також будуть вилучені.") + QStringLiteral("\r\n") +
                         tr("Ви дійсно бажаєте здійснити вилучення?");
    if (!confirmDeletion(text))
        return false;
    WaitWindowScope wait(0);
    const TInstitutionKey key = RowKey(*m_ds);
    db::Transaction& trn = m_ds->updateTransaction();
    try {
        trn.startIfNeeded();
        m_ds->remove();
        m_ds->applyUpdates();
        trn.commit();
        m_ds->commitUpdates();
    } catch (...) {
        if (trn.isActive())
            trn.rollback();
        m_ds->cancel();
        m_ds->cancelUpdates();
        throw;
    }
    TInstitutionKey next = key;
    TUstanTreeModel* model = UstanTreeOf(aTreeView1);
    if (model && model->rowCount() > 0) {
        SelectUstanNode(key.Region, key.Group, key.Territory, key.Institution, aTreeView1);
        DeleteUstanNode(key.Region, key.Group, key.Territory, key.Institution, aTreeView1);
        if (!m_ds->isEmpty())
            next = RowKey(*m_ds);
        SelectUstanNode(next.Region, next.Group, next.Territory, next.Institution, aTreeView1);
    }
    m_ds->reopen();
    if (!m_ds->locate(kTreeKeyFields, treeKeyValues(next), db::LocateOption::PartialKey))
        m_ds->first();
    return true;
}

bool PickInstitution(TFormReg_Ustan& w, const TInstitutionKey* position) {
    w.aKey = position ? *position : TInstitutionKey{-1, -1, -1, -1};
    w.Tag = 0;
    w.SetPickMode(true);
    const int result = w.exec();
    w.SetPickMode(false);
    return result == QDialog::Accepted && w.Tag == 1;
}

} // namespace vc::ustan
