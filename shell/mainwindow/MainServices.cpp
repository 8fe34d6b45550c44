#include "shell/mainwindow/MainServices.h"

#include "core/data/MemoryTable.h"
#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/startup/LogOn.h"
#include "shell/widgets/WaitForm.h"

#include <QVariantMap>
#include <QWidget>

#include <limits>

namespace vc {

namespace {
std::function<bool()>& restoreRoutine()
{
    static std::function<bool()> routine;
    return routine;
}
} // namespace

bool SelectLastInstitution()
{
    // The parts of the key in position.ini; reading stops at the first part that is not a
    // number, and it and the parts after it stay -1.
    IniFile ini(workFilePath(QStringLiteral("position.ini")));
    const char* const keys[] = {"obl_u", "grp_u", "ter_u", "nom_u"};
    const char* const columns[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    int parts[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = ini.readString(QStringLiteral("LastUstan"), QString::fromLatin1(keys[i]), QStringLiteral("-1"))
                          .trimmed()
                          .toInt(&ok);
        if (!ok)
            break;
        parts[i] = v;
    }
    QString condition;
    QVariantMap params;
    for (int i = 0; i < 4; ++i)
        if (parts[i] != -1) {
            const QString name = QStringLiteral("P%1").arg(i);
            condition += QStringLiteral(" and %1 = :%2").arg(QString::fromLatin1(columns[i]), name);
            params.insert(name, parts[i]);
        }

    try {
        const auto count = TmpQueryValue(QStringLiteral("select count(*) cnt_rec from reg_ustan where 0=0 \r\n") + condition, params);
        if (count && count->toLongLong() != 1)
            return false;
    } catch (const db::DbError&) {
        // A count that cannot be read is taken for one row: the reading below decides.
    }

    TVellData* data = VellData();
    if (!data)
        return false;
    try {
        if (!OpenTmpDataSet(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, nazva_obl, nazva_grp, "
                                           "nazva_ter, povna_nazva from reg_ustan where 0=0 \r\n")
                                + condition,
                            params))
            return false;
    } catch (const db::DbError&) {
        return false;
    }
    db::DataSet& row = data->pFIBDataSetTmp();
    TRegisterState& s = RegisterState::instance();
    SetCurrentInstitution(row);
    s.SelectedPlaceRegionName = row.value(QStringLiteral("nazva_obl")).toString();
    s.SelectedParentName = row.value(QStringLiteral("nazva_grp")).toString();
    s.SelectedTerritoryName = row.value(QStringLiteral("nazva_ter")).toString();
    s.CurrentInstitutionName = row.value(QStringLiteral("povna_nazva")).toString();
    return true;
}

void SetRestoreDatabaseRoutine(std::function<bool()> restore) { restoreRoutine() = std::move(restore); }
bool HasRestoreDatabaseRoutine() { return bool(restoreRoutine()); }

void Un_Rar(bool closeOnFailure)
{
    const bool restored = restoreRoutine() ? restoreRoutine()() : false;
    if (!restored && closeOnFailure) {
        if (QWidget* main = TCommandDispatcher::instance().OwnerWindow())
            main->close();
        return;
    }
    if (RepairRestartState() == 2)
        SetRepairRestartState(1);
}

void NewArcProgressCallback(QObject*, qint64 maximum, qint64 value)
{
    TWaitForm* wait = TWaitForm::Existing();
    if (!wait)
        return;
    // The gauge counts in int: scale large archives down to fit.
    int shift = 0;
    while ((maximum >> shift) > std::numeric_limits<int>::max())
        ++shift;
    const int max = int(maximum >> shift);
    if (wait->Maximum(1) != max)
        wait->SetProgressParams(1, 0, max);
    wait->SetProgress(1, int(value >> shift));
}

QString DescrambleString(const QString& text)
{
    const qsizetype length = text.size();
    QString result(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        result[i] = QChar(char16_t(text[i].unicode() ^ char16_t((length - i) % 65536)));
    return result;
}

const QStringList& MemoryTableNames()
{
    static const QStringList names = QStringLiteral(
        "jvMD0 jvMD1 jvMD1_1 jvMD1_2 jvMD1e jvMD1_1e jvMD1_2e jvMD2 jvMD2_1 jvMD2_2 jvMD3 jvMD3_1 jvMD3_2 "
        "jvMD4 jvMD4_1 jvMD4_2 jvMD4_3 jvMD5 jvMD5_1 jvMD5_2 jvMD6 jvMD6_1 jvMD6_2 jvMD7 jvMD7_1 jvMD7_2 "
        "jvMD8 jvMD8_1 jvMD8_2 jvMD9 jvMD9_1 jvMD9_2 jvMD9_3 jvMD9e jvMD9_1e jvMD9_2e jvMD10 jvMD10_1 "
        "jvMD10_2 jvMD10_3 jvMD17_1000d jvMD17_1000d_1 jvMD17_1000d_2 jvMD17_1001 jvMD17_1001_1 "
        "jvMD17_1001_2 jvMD17_1001e jvMD17_1001_1e jvMD17_1001_2e jvMD20_1001 jvMD20_1101 jvMD20_1101_1 "
        "jvMD20_1101_2 jvMD20_1101e jvMD20_1101_1e jvMD20_1101_2e jvMD20_1103 jvMD20_1103_1 jvMD20_1103_2 "
        "jvMD20_1104 jvMD20_1104_1 jvMD20_1104_2 jvMD20_1105 jvMD20_1105_1 jvMD20_1105_2 jvMD20_1106 "
        "jvMD20_1106_1 jvMD20_1106_2 jvMD22_0001 jvMD22_0003 jvMD22_0004 jvMD22_1100 jvMD24_2100 "
        "jvMD25_2100 jvMD44_1001 jvMD40_1 jvMD40_1_1 jvMD40_1_2 jvMD40_2 jvMD40_2_1 jvMD40_2_2 "
        "jvMD40_2013_1 jvMD40_2013_1_1 jvMD40_2013_1_2 jvMD40_2013_2 jvMD40_2013_2_1 jvMD40_2013_2_2 "
        "jvMD40_2013_LC_1 jvMD40_2013_LC_1_1 jvMD40_2013_LC_1_2 jvMD40_2013_LC_2 jvMD40_2013_LC_2_1 "
        "jvMD40_2013_LC_2_2 jvMD4_7 jvMD4_7_1 jvMD4_7_2 jvMD4_7a jvMD4_7a_1 jvMD4_7a_2 jvMD4_8 jvMD4_8_1 "
        "jvMD4_8_2 jvMD4_8a jvMD4_8a_1 jvMD4_8a_2 jvMD4_2013_7 jvMD4_2013_7_1 jvMD4_2013_7_2 jvMD4_2013_7a "
        "jvMD4_2013_7a_1 jvMD4_2013_7a_2 jvMD4_2013_8 jvMD4_2013_8_1 jvMD4_2013_8_2 jvMD4_2013_8a "
        "jvMD4_2013_8a_1 jvMD4_2013_8a_2 jvMD_Prin jvMD_Zviln jvMDProtokol jvMDInstitutionCheck "
        "RegShtatCheck ReportMemoryData").split(QLatin1Char(' '));
    return names;
}

const QStringList& ReportRowTableNames()
{
    static const QStringList names = QStringLiteral(
        "jvMD1_2 jvMD1_2e jvMD9_2 jvMD9_2e jvMD17_1000d_2 jvMD17_1001_2 jvMD17_1001_2e jvMD20_1101_2 "
        "jvMD20_1101_2e jvMD20_1103_2 jvMD20_1104_2 jvMD20_1105_2 jvMD20_1106_2 jvMD22_0001 jvMD22_0003 "
        "jvMD22_0004 jvMD22_1100 jvMD24_2100 jvMD25_2100 jvMD44_1001 jvMD40_1_2 jvMD40_2_2 jvMD40_2013_1_2 "
        "jvMD40_2013_2_2 jvMD40_2013_LC_1_2 jvMD40_2013_LC_2_2 jvMD4_7_2 jvMD4_7a_2 jvMD4_8_2 jvMD4_8a_2 "
        "jvMD4_2013_7_2 jvMD4_2013_7a_2 jvMD4_2013_8_2 jvMD4_2013_8a_2").split(QLatin1Char(' '));
    return names;
}

TReportTables::TReportTables()
{
    for (const QString& name : MemoryTableNames())
        m_tables.emplace(name, std::make_unique<TMemoryTable>());
}

TReportTables::~TReportTables() = default;

TMemoryTable* TReportTables::Table(const QString& name) const
{
    const auto it = m_tables.find(name);
    return it == m_tables.end() ? nullptr : it->second.get();
}

} // namespace vc
