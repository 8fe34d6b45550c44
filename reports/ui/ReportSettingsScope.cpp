#include "reports/ui/ReportSettingsForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/SqlText.h"
#include "core/keys/KeyParams.h"
#include "core/state/RegisterState.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/rules/Dates.h"
#include "reports/lists/ui/CheckedRowsPicker.h"
#include "reports/output/ReportQuery.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>

namespace vc::reports {

namespace {

QList<int> namedCodes(const QString& sql, const QStringList& names)
{
    QList<int> out;
    db::Database* database = mainConnection();
    if (!database || names.isEmpty())
        return out;
    QHash<QString, QList<int>> byName;
    reports::ReadEachRow(*database, sql, {},
                         [&](const db::Query& q) { byName[q.value(1).toString().trimmed()] << q.value(0).toInt(); });
    for (const QString& n : names)
        out << byName.value(n.trimmed());
    return out;
}

// dic_podrazd.nazva of a subdivision; empty for none
QString subdivisionNameOf(const TSubdivisionKey& s)
{
    db::Database* database = mainConnection();
    QString name;
    if (!database)
        return name;
    reports::ReadFirstRow(*database,
                          QStringLiteral("select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                         "and nom_ustan = :u and dic_podrazd_id = :id"),
                          InstitutionKeyMap(s.Institution, {{QStringLiteral("id"), s.Subdivision}}),
                          [&](const db::Query& q) { name = q.value(0).toString(); });
    return name;
}

} // namespace

// ---- institution level and list

void TZvitTuning::chooseInstitutionLevel()
{
    const TInstitutionKey at = m_level;
    if (!RunInstitutionPicker(at.Region > 0 ? &at : nullptr))
        return;
    SetInstitutionLevel(RegisterState::instance().CurrentInstitution);
}

void TZvitTuning::ResetConditions()
{
    m_posts.clear();
    m_postCodes.clear();
    m_specialities.clear();
    m_specialityCodes.clear();
    m_postEdit->clear();
    m_specEdit->clear();
    m_subdivisions.clear();
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
    m_tipUstan.clear();
    m_tipZakladu.clear();
    m_tipUstanNames.clear();
    m_tipZakladuNames.clear();
    m_tipUstanEdit->clear();
    m_tipZakladuEdit->clear();
    for (QComboBox* box : {m_medPrac, m_tipPrac, m_tipPodrazd, m_budHoz, m_medLevel})
        box->setCurrentIndex(0);
    m_rows->clear();
    applyFilter();
}

void TZvitTuning::SetInstitutionLevel(const TInstitutionKey& picked)
{
    if (picked.Region <= 0)
        return;
    m_level = {picked.Region, -1, -1, -1};
    for (QString& n : m_levelNames)
        n.clear();
    m_levelNames[0] = GetRegionName(picked.Region);
    if (picked.Group > 0) {
        m_level.Group = picked.Group;
        m_levelNames[1] = GetGroupName(picked.Region, picked.Group);
        if (picked.Territory > 0) {
            m_level.Territory = picked.Territory;
            m_levelNames[2] = GetTerritoryName(picked.Region, picked.Group, picked.Territory);
            if (picked.Institution >= 0) {
                m_level.Institution = picked.Institution;
                m_levelNames[3] = GetInstitutionFullName(picked).trimmed();
            }
        }
    }
    for (int i = 0; i < 4; ++i)
        m_levelEdits[i]->setText(m_levelNames[i]);
    m_subdivisions.clear();
    updateSubdivisionText();
    applyFilter();
}

void TZvitTuning::clearInstitutionLevel()
{
    m_level = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        m_levelNames[i].clear();
        m_levelEdits[i]->clear();
    }
    applyFilter();
}

void TZvitTuning::applyFilter()
{
    if (m_ustanGridBox->isChecked()) {
        fillInstitutionList();
    } else if (!m_marked.empty()) {
        // without the list in view no institution stays marked: a hidden mark would narrow the
        // report unseen
        m_marked.clear();
        m_formed = false;
    }
}

void TZvitTuning::fillInstitutionList()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    QString sql = QStringLiteral(
        "select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, u.nazva_obl, u.nazva_grp, u.nazva_ter, "
        "u.povna_nazva, u.nazva_tip_ustan, u.nazva_tip_zakladu from reg_ustan u where 0=0");
    QVariantMap p;
    sql += ChosenKeyCondition(m_level, QStringLiteral("u."), p);
    auto idList = [&](const char* column, const QList<int>& ids, const char* tag) {
        if (ids.isEmpty())
            return;
        QStringList names;
        for (int i = 0; i < ids.size(); ++i) {
            const QString n = QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(i);
            names << QLatin1Char(':') + n;
            p.insert(n, ids[i]);
        }
        sql += QStringLiteral(" and u.%1 in (%2)").arg(QLatin1String(column), names.join(QStringLiteral(", ")));
    };
    // the list follows the conditions this report shows
    if (m_offered.contains(m_tipUstanEdit))
        idList("dic_tip_ustan_id", m_tipUstan, "tu");
    if (m_offered.contains(m_tipZakladuEdit))
        idList("dic_tip_zakladu_id", m_tipZakladu, "tz");
    if (m_offered.contains(m_medLevel) && !m_medLevel->currentText().isEmpty()) {
        sql += QStringLiteral(" and u.med_level = :medLevel");
        p.insert(QStringLiteral("medLevel"), m_medLevel->currentText());
    }
    sql += QStringLiteral(" order by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan");
    m_listed.clear();
    QList<QStringList> texts;
    reports::ReadEachRow(*database, sql, p, [&](const db::Query& q) {
        m_listed << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        texts << QStringList{q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), q.value(6).toString().trimmed(),
                             q.value(3).toString(),           q.value(7).toString().trimmed(), q.value(8).toString().trimmed(),
                             q.value(9).toString().trimmed()};
    });
    // marks of institutions no longer listed go
    std::set<TInstitutionKey> kept;
    for (const TInstitutionKey& k : m_listed)
        if (m_marked.count(k))
            kept.insert(k);
    m_marked = kept;
    m_ustanGrid->setRowCount(int(m_listed.size()));
    for (int r = 0; r < m_listed.size(); ++r) {
        m_ustanGrid->setItem(r, 0, new QTableWidgetItem);
        for (int c = 0; c < 7; ++c)
            m_ustanGrid->setItem(r, c + 1, new QTableWidgetItem(texts[r][c]));
        ToggleInstitution(-1 - r); // draws the row's mark
    }
    m_ustanGrid->resizeColumnsToContents();
    m_markAll->blockSignals(true);
    m_markAll->setChecked(!m_listed.isEmpty() && int(m_marked.size()) == int(m_listed.size()));
    m_markAll->blockSignals(false);
}

void TZvitTuning::ToggleInstitution(int row)
{
    // a negative row only redraws row -1 - row
    const bool redraw = row < 0;
    if (redraw)
        row = -1 - row;
    if (row < 0 || row >= m_listed.size())
        return;
    const TInstitutionKey k = m_listed[row];
    if (!redraw) {
        m_formed = false;
        if (m_marked.count(k)) {
            m_marked.erase(k);
            m_subdivisions.erase(std::remove_if(m_subdivisions.begin(), m_subdivisions.end(),
                                                [&](const TSubdivisionKey& s) { return s.Institution == k; }),
                                 m_subdivisions.end());
            m_markAll->blockSignals(true);
            m_markAll->setChecked(false);
            m_markAll->blockSignals(false);
        } else {
            m_marked.insert(k);
        }
        updateSubdivisionText();
    }
    const bool marked = m_marked.count(k) != 0;
    for (int c = 0; c < m_ustanGrid->columnCount(); ++c)
        if (QTableWidgetItem* item = m_ustanGrid->item(row, c))
            item->setForeground(marked ? QBrush(Qt::red) : QBrush());
    if (QTableWidgetItem* mark = m_ustanGrid->item(row, 0))
        mark->setText(marked ? QStringLiteral("✓") : QString());
}

void TZvitTuning::MarkAll(bool marked)
{
    m_formed = false;
    for (int r = 0; r < m_listed.size(); ++r) {
        if (marked)
            m_marked.insert(m_listed[r]);
        else
            m_marked.erase(m_listed[r]);
        ToggleInstitution(-1 - r);
    }
    if (!marked)
        m_subdivisions.clear();
    updateSubdivisionText();
    m_markAll->blockSignals(true);
    m_markAll->setChecked(marked);
    m_markAll->blockSignals(false);
}

QList<TInstitutionKey> TZvitTuning::Marked() const
{
    return QList<TInstitutionKey>(m_marked.begin(), m_marked.end());
}

// ---- subdivisions

void TZvitTuning::fillSubdivisionList()
{
    m_podrRows.clear();
    QStringList names, codes;
    db::Database* database = mainConnection();
    if (!database)
        return;
    QList<TInstitutionKey> institutions = Marked();
    if (institutions.isEmpty() && m_level.Institution >= 0 && m_level.Region > 0)
        institutions << m_level;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        for (const TInstitutionKey& k : institutions) {
            m_podrRows << TSubdivisionKey{k, -1};
            names << GetInstitutionFullName(k).trimmed();
            codes << QString();
            db::Query q(*database, tr);
            reports::RunSelect(q,
                               QStringLiteral("select dic_podrazd_id, nazva, prioritet from dic_podrazd where dic_oblast_id = :r "
                                              "and gruppa = :g and territoriy = :t and nom_ustan = :u order by prioritet"),
                               InstitutionKeyMap(k));
            while (q.next()) {
                m_podrRows << TSubdivisionKey{k, q.value(0).toInt()};
                names << q.value(1).toString().trimmed();
                codes << PriorityToDisplay(q.value(2).toString());
            }
        }
    }, db::TransactionParams::readOnly());
    m_podrGrid->setRowCount(int(m_podrRows.size()));
    for (int r = 0; r < m_podrRows.size(); ++r) {
        const bool heading = m_podrRows[r].Subdivision == -1;
        const bool picked = std::find(m_subdivisions.begin(), m_subdivisions.end(), m_podrRows[r]) != m_subdivisions.end();
        auto* mark = new QTableWidgetItem(picked ? QStringLiteral("✓") : QString());
        auto* code = new QTableWidgetItem(codes[r]);
        auto* name = new QTableWidgetItem(names[r]);
        for (QTableWidgetItem* item : {mark, code, name}) {
            if (heading) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (picked)
                item->setForeground(QBrush(Qt::red));
        }
        m_podrGrid->setItem(r, 0, mark);
        m_podrGrid->setItem(r, 1, code);
        m_podrGrid->setItem(r, 2, name);
    }
}

void TZvitTuning::ToggleSubdivision(int row)
{
    if (row < 0 || row >= m_podrRows.size() || m_podrRows[row].Subdivision == -1)
        return;
    const TSubdivisionKey k = m_podrRows[row];
    const auto it = std::find(m_subdivisions.begin(), m_subdivisions.end(), k);
    if (it != m_subdivisions.end())
        m_subdivisions.erase(it);
    else
        m_subdivisions << k;
    updateSubdivisionText();
    fillSubdivisionList();
    m_podrGrid->setCurrentCell(row, 2);
}

void TZvitTuning::pickSubdivision()
{
    // the institution to pick in: the only marked one, else the chosen institution; with neither,
    // the subdivisions of every institution are offered
    TInstitutionKey in{-1, -1, -1, -1};
    if (m_marked.size() == 1)
        in = *m_marked.begin();
    else if (m_ustanGridBox->isChecked() && m_listed.size() == 1)
        in = m_listed.first();
    else if (m_level.Institution != -1)
        in = m_level;
    // the ticked keys are the choice, whatever row the list was left on
    QList<TSubdivisionKey> chosen = m_subdivisions;
    if (!TSubdivisionUtil::SelectSeveral(in, chosen, this))
        return;
    m_subdivisions = chosen;
    m_formed = false;
    // the institution marks follow the institutions of the picked subdivisions
    if (!m_marked.empty() || m_ustanGridBox->isChecked()) {
        std::set<TInstitutionKey> marked;
        for (const TSubdivisionKey& s : m_subdivisions)
            if (m_listed.contains(s.Institution))
                marked.insert(s.Institution);
        m_marked = marked;
        for (int r = 0; r < m_listed.size(); ++r)
            ToggleInstitution(-1 - r);
        m_markAll->blockSignals(true);
        m_markAll->setChecked(!m_listed.isEmpty() && int(m_marked.size()) == int(m_listed.size()));
        m_markAll->blockSignals(false);
    }
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
}

void TZvitTuning::clearSubdivisions()
{
    m_subdivisions.clear();
    updateSubdivisionText();
    if (m_podrGridBox->isChecked())
        fillSubdivisionList();
}

void TZvitTuning::updateSubdivisionText()
{
    QStringList names;
    for (const TSubdivisionKey& s : m_subdivisions)
        names << subdivisionNameOf(s).trimmed().remove(QLatin1Char('"'));
    m_podrEdit->setText(names.join(QStringLiteral(",")));
    m_podrEdit->setToolTip(m_podrEdit->text());
}

// ---- dictionary pickers

void TZvitTuning::pickNames(bool posts)
{
    QStringList& names = posts ? m_posts : m_specialities;
    const std::optional<QStringList> picked =
        posts ? dictionaries::PickPosts(names, this) : dictionaries::PickSpecialities(names, this);
    if (!picked)
        return;
    names.clear();
    for (QString n : *picked) {
        n.remove(QLatin1Char('"'));
        if (!n.trimmed().isEmpty())
            names << n.trimmed();
    }
    (posts ? m_postEdit : m_specEdit)->setText(names.join(QStringLiteral(";")));
    (posts ? m_postEdit : m_specEdit)->setToolTip(names.join(QLatin1Char('\n')));
    (posts ? m_postCodes : m_specialityCodes) =
        namedCodes(posts ? QStringLiteral("select k4_prof, nazva from dic_dolgnost")
                         : QStringLiteral("select dic_spec_id, nazva from dic_spec"),
                   names);
}

void TZvitTuning::pickInstitutionTypes(bool full)
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    const std::optional<lists::TCheckedRows> chosen = lists::PickCheckedRows(
        this, *database,
        {full ? tr("Тип закладу (повний)") : tr("Типи закладу (скорочений)"), QString(), QStringLiteral("PickList"), QSize(520, 420)},
        full ? QStringLiteral("select dic_tip_zakladu_id, nazva from dic_tip_zakladu order by nazva")
             : QStringLiteral("select dic_tip_ustan_id, nazva from dic_tip_ustan order by nazva"),
        full ? m_tipZakladu : m_tipUstan);
    if (!chosen)
        return;
    const QStringList& names = chosen->names;
    (full ? m_tipZakladu : m_tipUstan) = chosen->ids;
    (full ? m_tipZakladuNames : m_tipUstanNames) = names;
    (full ? m_tipZakladuEdit : m_tipUstanEdit)->setText(names.join(QStringLiteral(";")));
    (full ? m_tipZakladuEdit : m_tipUstanEdit)->setToolTip(names.join(QLatin1Char('\n')));
    applyFilter();
}

void TZvitTuning::pickRows()
{
    const int report = m_proc.reportId;
    const dictionaries::TReportRowChoice c = dictionaries::PickReportRows(report, windowTitle(), this);
    if (!c.chosen)
        return;
    if (!c.rows.isEmpty())
        m_rows->setText(c.rows.join(QLatin1Char(',')));
    else if (c.rowNumber >= 0)
        m_rows->setText(QString::number(c.rowNumber));
}

// ---- levels and styles

void TZvitTuning::SetLevelStyle(TTuningLevel level, const QString& code)
{
    const int i = level >= tlPost ? 6 : int(level);
    m_styles[i]->setText(code);
    m_styles[i]->setFont(StyledFont(font(), code));
}

void TZvitTuning::pickStyle(TTuningLevel level)
{
    const QString code = TFormSel_Font::Pick(this);
    if (!code.isEmpty())
        SetLevelStyle(level, code);
}

QString TZvitTuning::LevelStyle(TTuningLevel level) const { return m_styles[level >= tlPost ? 6 : int(level)]->text(); }

std::array<int, 6> TZvitTuning::LevelFonts() const
{
    std::array<int, 6> fonts{};
    for (int i = 0; i < 6; ++i)
        fonts[i] = int(LettersToFontStyle(m_styles[i]->text()).toInt());
    return fonts;
}

void TZvitTuning::levelToggled(TTuningLevel level)
{
    QCheckBox* box = m_levels[level];
    QFont f = box->font();
    f.setBold(box->isChecked());
    box->setFont(f);
    if (level < 5 && !box->isChecked())
        m_empty[level]->setChecked(false);
    if (level < 5 && m_proc.shown.contains(QStringLiteral("pSummary")))
        m_empty[level]->setEnabled(box->isEnabled());
    if (level == tlPost || level == tlSpeciality) {
        QCheckBox* other = m_levels[level == tlPost ? tlSpeciality : tlPost];
        if (box->isChecked() && other->isChecked()) {
            other->setChecked(false);
            if (level == tlPost) {
                m_specialities.clear();
                m_specialityCodes.clear();
                m_specEdit->clear();
            } else {
                m_posts.clear();
                m_postCodes.clear();
                m_postEdit->clear();
            }
        }
        for (bool posts : {true, false}) {
            const bool on = m_levels[posts ? tlPost : tlSpeciality]->isChecked();
            (posts ? m_postEdit : m_specEdit)->setEnabled(on);
            const char* const names[2][2] = {{"sbPos", "sbPosCancel"}, {"sbSpec", "sbSpecCancel"}};
            for (const char* n : names[posts ? 0 : 1])
                if (auto* b = findChild<QToolButton*>(QString::fromLatin1(n)))
                    b->setEnabled(on);
        }
    }
}

void TZvitTuning::rowNumbersChanged()
{
    // a statutory form without row numbers has no institution or subdivision levels
    const bool form = windowTitle().startsWith(QStringLiteral("Форма "));
    const bool enabled = !form || !m_rows->text().trimmed().isEmpty();
    for (int i = 0; i < 5; ++i) {
        const bool offered = m_proc.shown.contains(m_levels[i]->objectName());
        m_levels[i]->setEnabled(enabled && offered);
        if (!enabled || !offered)
            m_levels[i]->setChecked(false);
    }
}

bool TZvitTuning::LevelTicked(TTuningLevel level) const
{
    return m_proc.shown.contains(m_levels[level]->objectName()) && m_levels[level]->isChecked();
}
bool TZvitTuning::EmptyUnitsShown(TTuningLevel level) const { return level < 5 && m_empty[level]->isChecked(); }
QDate TZvitTuning::Date1() const { return m_date1->date(); }
QDate TZvitTuning::Date2() const { return m_date2->date(); }
int TZvitTuning::Year() const { return m_year->value(); }
bool TZvitTuning::Option(const QString& name) const
{
    const QCheckBox* b = findChild<QCheckBox*>(name);
    return b && b->isChecked();
}

void TZvitTuning::SetOption(const QString& name, bool on)
{
    if (QCheckBox* b = findChild<QCheckBox*>(name))
        b->setChecked(on);
}

QString TZvitTuning::RowNumbers() const { return m_rows->text().trimmed().remove(QLatin1Char(' ')); }

// ---- the conditions

TConditionRecord TZvitTuning::Conditions() const
{
    TConditionRecord c;
    if (m_level.Region != -1)
        c.region = m_level.Region;
    if (m_level.Group != -1)
        c.group = m_level.Group;
    if (m_level.Territory != -1)
        c.territory = m_level.Territory;
    if (m_level.Institution != -1)
        c.institution = m_level.Institution;
    // a condition whose control this report does not show is another report's: it counts not
    const auto offered = [this](const QWidget* w) { return m_offered.contains(w); };
    if (offered(m_tipUstanEdit))
        c.institutionTypeNames = m_tipUstanNames.join(QLatin1Char(';'));
    if (offered(m_tipZakladuEdit))
        c.institutionKindNames = m_tipZakladuNames.join(QLatin1Char(';'));
    if (offered(m_medLevel))
        c.medLevel = m_medLevel->currentText();
    if (offered(m_budHoz))
        c.financing = m_budHoz->currentText();
    if (offered(m_tipPodrazd) && m_tipPodrazd->currentData().toInt() != -1)
        c.subdivisionType = m_tipPodrazd->currentData().toInt();
    QStringList names, list;
    for (const TSubdivisionKey& s : m_subdivisions) {
        names << subdivisionNameOf(s).trimmed();
        // with its institution: the same number in another institution is another subdivision
        list << SubdivisionListItem(s, GetSubdivisionPriority(s));
    }
    if (m_subdivisions.size() == 1)
        c.subdivision = m_subdivisions.first().Subdivision;
    c.subdivisionName = m_subdivisions.isEmpty() ? m_podrEdit->text().trimmed() : names.join(QLatin1Char(','));
    c.subdivisionList = list.join(QLatin1Char(';'));
    if (offered(m_postEdit))
        c.postNames = m_posts.join(QLatin1Char(';'));
    if (offered(m_specEdit))
        c.specialityNames = m_specialities.join(QLatin1Char(';'));
    if (offered(m_medPrac) && m_medPrac->currentData().toInt() != -1)
        c.staffType = m_medPrac->currentData().toInt();
    if (offered(m_tipPrac) && m_tipPrac->currentData().toInt() != -1)
        c.workType = m_tipPrac->currentData().toInt();
    c.onlyMarked = !m_marked.empty();
    c.marked = Marked();
    // a subdivision's number is its institution's own: subdivisions picked without marked
    // institutions count in their institutions only
    if (c.marked.isEmpty() && !m_subdivisions.isEmpty()) {
        c.marked = subdivisionInstitutions();
        c.onlyMarked = true;
    }
    return c;
}

QList<TInstitutionKey> TZvitTuning::subdivisionInstitutions() const
{
    QList<TInstitutionKey> r;
    for (const TSubdivisionKey& s : m_subdivisions)
        if (!r.contains(s.Institution))
            r << s.Institution;
    return r;
}

TListConditions TZvitTuning::ListConditions() const
{
    TListConditions c;
    c.region = m_level.Region;
    c.group = m_level.Group;
    c.territory = m_level.Territory;
    c.institution = m_level.Institution;
    c.regionName = m_levelNames[0];
    c.groupName = m_levelNames[1];
    c.territoryName = m_levelNames[2];
    c.institutionName = m_levelNames[3];
    c.marked = Marked();
    if (c.marked.isEmpty() && !m_subdivisions.isEmpty())
        c.marked = subdivisionInstitutions();
    const auto offered = [this](const QWidget* w) { return m_offered.contains(w); };
    // the institution types and the care level restrict the institutions: without marks, the
    // institutions they leave are the ones counted
    if (c.marked.isEmpty() && ((offered(m_tipUstanEdit) && !m_tipUstan.isEmpty()) ||
                               (offered(m_tipZakladuEdit) && !m_tipZakladu.isEmpty()))) {
        const_cast<TZvitTuning*>(this)->fillInstitutionList();
        c.marked = m_listed;
        if (c.marked.isEmpty())
            c.marked << TInstitutionKey{-1, -1, -1, -1}; // no institution at all
    }
    if (c.marked.size() == 1 && c.institution == -1) {
        const TInstitutionKey k = c.marked.first();
        if (k.Region > 0)
            c.institutionName = GetInstitutionFullName(k).trimmed();
    }
    if (m_subdivisions.size() == 1) {
        c.subdivision = m_subdivisions.first().Subdivision;
        c.prioritet = GetSubdivisionPriority(m_subdivisions.first());
        c.subdivisionName = subdivisionNameOf(m_subdivisions.first()).trimmed();
        c.subdivisionList = SubdivisionListItem(m_subdivisions.first(), c.prioritet);
    } else if (!m_subdivisions.isEmpty()) {
        const TConditionRecord r = Conditions();
        c.subdivisionList = r.subdivisionList;
        c.subdivisionName = r.subdivisionName;
    } else {
        c.subdivisionName = m_podrEdit->text().trimmed(); // the beginning of the names typed
    }
    // a condition whose control this list does not show is another report's: it counts not
    c.subdivisionType = offered(m_tipPodrazd) ? m_tipPodrazd->currentData().toInt() : -1;
    c.staffType = offered(m_medPrac) ? m_medPrac->currentData().toInt() : -1;
    c.staffTypeName = c.staffType == -1 ? QString() : m_medPrac->currentText();
    c.workType = offered(m_tipPrac) ? m_tipPrac->currentData().toInt() : -1;
    if (offered(m_postEdit)) {
        c.posts = m_postCodes;
        c.postNames = m_posts;
    }
    if (offered(m_specEdit)) {
        c.specialities = m_specialityCodes;
        c.specialityNames = m_specialities;
    }
    if (offered(m_budHoz))
        c.financing = m_budHoz->currentText();
    if (offered(m_medLevel))
        c.medLevel = m_medLevel->currentText();
    // the window's levels: whether each is ticked, and whether its empty units are listed
    using Flag = bool TListLevels::*;
    static const std::pair<TTuningLevel, Flag> ticked[] = {{tlRegion, &TListLevels::region},
                                                           {tlGroup, &TListLevels::group},
                                                           {tlTerritory, &TListLevels::territory},
                                                           {tlInstitution, &TListLevels::institution},
                                                           {tlSubdivision, &TListLevels::subdivision},
                                                           {tlStaffType, &TListLevels::staffType},
                                                           {tlPost, &TListLevels::post},
                                                           {tlSpeciality, &TListLevels::speciality}};
    static const std::pair<TTuningLevel, Flag> emptyShown[] = {{tlRegion, &TListLevels::emptyRegion},
                                                               {tlGroup, &TListLevels::emptyGroup},
                                                               {tlTerritory, &TListLevels::emptyTerritory},
                                                               {tlInstitution, &TListLevels::emptyInstitution},
                                                               {tlSubdivision, &TListLevels::emptySubdivision}};
    for (const auto& [level, flag] : ticked)
        c.levels.*flag = LevelTicked(level);
    for (const auto& [level, flag] : emptyShown)
        c.levels.*flag = EmptyUnitsShown(level);
    c.dateFrom = Date1();
    c.dateTo = Date2();
    return c;
}

QString TZvitTuning::headingInstitution() const
{
    if (m_marked.size() == 1)
        return GetInstitutionFullName(*m_marked.begin()).trimmed();
    if (!m_marked.empty())
        return QString();
    return m_levelNames[3];
}

} // namespace vc::reports
