#pragma once
// "Місце проживання": the worker's place of residence edited on the card's row (the card stores
// it with its own Зберегти): the settlement picked from the settlement dictionary, the postal
// index and the address line. Скасувати puts back what the window found.

#include "personnel/card/CardData.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QVariantMap>
#include <functional>

namespace vc::personnel {

class TFormAdres : public TFParentEd {
    Q_OBJECT
public:
    // `pick` runs the card's settlement picker for the residence; `names` gives the residence's
    // region, district and settlement names as the card shows them.
    TFormAdres(TCardRecord& card, std::function<void()> pick, std::function<TAddressNames()> names, QWidget* parent = nullptr);

    void Pick();
    bool Save() override;
    void reject() override;

private:
    void showNames();
    void takeTyped();

    TCardRecord& m_card;
    std::function<void()> m_pick;
    std::function<TAddressNames()> m_names;
    QVariantMap m_remembered;
    QLineEdit* m_settlement;
    QLineEdit* m_region;
    QLineEdit* m_district;
    QPushButton* m_pickButton;
    QLineEdit* m_index;
    QLineEdit* m_address;
};

} // namespace vc::personnel
