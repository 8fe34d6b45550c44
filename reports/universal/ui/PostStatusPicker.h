#pragma once
// "Статус посади": the states of posts chosen at once for the universal report's posts tab
// (occupied, free, temporarily free, without a rate); the names text the tab's list shows.
#include "shell/widgets/SelectViewDialogs.h"

namespace vc::universal {

class TFormSelectViewStatusPos : public TFormSelectViewBase {
    Q_OBJECT
public:
    explicit TFormSelectViewStatusPos(QWidget* parent = nullptr);

    void SetStatus(const QString& status) { SetSet(ParseNames(status)); }
    QString StatusText() const { return NamesText(); }
    // The dialog on a names text; the names chosen, or the text unchanged when cancelled.
    static QString Select(const QString& names, QWidget* parent = nullptr);

protected:
    void ReadNames() override;
    QString Term(int number, bool prefixed) const override;
};

} // namespace vc::universal
