#include "reports/universal/ui/PostStatusPicker.h"

namespace vc::universal {

TFormSelectViewStatusPos::TFormSelectViewStatusPos(QWidget* parent)
    : TFormSelectViewBase(parent, QStringLiteral("всі"),
                          {
                              {1, 2, "CheckStatus0", QT_TRANSLATE_NOOP("TFormSelectView", "зайнята"), nullptr},
                              // "вiльна" with a Latin i: never found inside "вільна тимчасово"
                              {2, 4, "CheckStatus1", QT_TRANSLATE_NOOP("TFormSelectView", "вiльна"), nullptr},
                              {3, 8, "CheckStatus4", QT_TRANSLATE_NOOP("TFormSelectView", "вільна тимчасово (декрет, навчання, тощо)"),
                               nullptr},
                              {4, 16, "CheckStatus6", QT_TRANSLATE_NOOP("TFormSelectView", "без ставки"), nullptr},
                          },
                          "CheckStatus10")
{
    setObjectName(QStringLiteral("FormSelectViewStatusPos"));
    setWindowTitle(tr("Статус посади"));
    buildBoxes();
    finishButtons();
    ReadNames();
    SetSet(2);
}

void TFormSelectViewStatusPos::ReadNames()
{
    // the names stored in the criterion's value, whatever the interface's language
    for (const Value& v : values())
        setName(v.bit, QString::fromUtf8(v.caption));
    setName(1, QStringLiteral("всі"));
}

QString TFormSelectViewStatusPos::Term(int number, bool prefixed) const
{
    const QString prefix = prefixed ? (TableName.isEmpty() ? QStringLiteral("REG_KADR_RABOTA") : TableName) + u'.' : QString();
    return prefix + QStringLiteral("STAN_ZAPISI = ") + QString::number(number);
}

QString TFormSelectViewStatusPos::Select(const QString& names, QWidget* parent)
{
    TFormSelectViewStatusPos dialog(parent);
    dialog.SetStatus(names);
    if (dialog.exec() != QDialog::Accepted)
        return names;
    return dialog.StatusText();
}

} // namespace vc::universal
