#pragma once

// Private to staff/ui: what the files of the staff schedule register window share.

#include "core/data/SqlText.h"
#include "staff/ui/FFilterPodrazd.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace vc::staff::staffregister {

inline const QStringList kRowKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                          QStringLiteral("NOM_USTAN"), QStringLiteral("REG_SHTAT_ID")};

inline const QStringList kSubdivisionKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                  QStringLiteral("NOM_USTAN"), QStringLiteral("DIC_PODRAZD_ID")};

inline QStringList names(const QString& sql, const QVariantMap& params = {}) { return DictionaryNames(sql, params); }

inline QStringList names(const SqlCondition& select) { return DictionaryNames(select.text, select.params); }

inline void fillBox(QComboBox* box, const QStringList& items)
{
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItem(QString());
    box->addItems(items);
    if (box->isEditable())
        box->setEditText(text);
    else
        box->setCurrentIndex(std::max(0, box->findText(text)));
}

} // namespace vc::staff::staffregister
