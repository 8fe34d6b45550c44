#pragma once

// Private to personnel/register/ui: what the files of the personnel register window share.

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/RoleGating.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace vc::personnel::registerwindow {

using V = TWorkerRegistryView;

inline const QStringList kKeyFields{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                             QStringLiteral("NOM_USTAN"), QStringLiteral("REG_KADR_PD_ID")};

inline QVariantList keyValues(const TWorkerKey& k)
{
    return {k.Institution.Region, k.Institution.Group, k.Institution.Territory, k.Institution.Institution, k.Worker};
}

// Each column at its width, and never narrower than its title.
inline void setColumnWidths(QTableView* g, const QList<db::DataSetColumn>& cols)
{
    QHeaderView* header = g->horizontalHeader();
    for (int i = 0; i < cols.size(); ++i)
        g->setColumnWidth(i, std::max(cols[i].width, header->fontMetrics().horizontalAdvance(cols[i].caption) + 12));
}

// The view is kept in the layout file: "0" full, "1" short, "2" with pay, "3" by post.
inline constexpr const char* kLayoutFile = "VellumCare.ini";

inline bool IsAdministrator()
{
    const TFMain* main = TFMain::Instance();
    return main && main->LogonFacts().role.compare(QLatin1String(kPowerAdminRole), Qt::CaseInsensitive) == 0;
}

} // namespace vc::personnel::registerwindow
