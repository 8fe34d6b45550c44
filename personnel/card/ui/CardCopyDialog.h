#pragma once
// "Копіювання особової картки": which tabs of a personnel card a copy takes.

#include "personnel/card/CardCommands.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QMap>

namespace vc::personnel {

class TFCopyPersonnelCardTuning : public TFLanguage {
    Q_OBJECT
public:
    TFCopyPersonnelCardTuning(const QString& worker, bool isExtraInstitution, QWidget* parent = nullptr);
    // The ticked tabs (posts and pay never for a copy into another institution).
    TPersonnelCardTabs tabs() const;

    // Shows the dialog modally; on OK `tabs` takes the choice and the result is true.
    static bool ShowCopyPersonnelCardTuningForm(const QString& worker, TPersonnelCardTabs& tabs, bool isExtraInstitution,
                                                QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QMap<TPersonnelCardTab, QCheckBox*> m_boxes;
};

} // namespace vc::personnel
