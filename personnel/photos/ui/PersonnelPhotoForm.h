#pragma once
// "Операції з фотографіями": find, rescale or remove the photos of many cards at once, over one
// institution or all of them. Opened from the personnel register.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/photos/PhotoOperations.h"
#include "shell/forms/FormBases.h"

#include <functional>
#include <optional>

class QRadioButton;

namespace vc::personnel {


class TFPersonnelPhoto : public TFParentEd {
    Q_OBJECT
public:
    // `institution`: the institution of the register's current row; without one the range
    // "В поточній установі (всі картки)" is not offered.
    TFPersonnelPhoto(db::Database& database, const std::optional<TInstitutionKey>& institution, QWidget* parent = nullptr);

    void FindPhotos();
    void ScalePhotos();
    void RemovePhotos();

private:
    int range() const;
    // Asks, then runs `work` over the cards with the wait window; nothing when the user declines
    // or cancels (told).
    std::optional<TPhotoRunResult> runOverCards(const std::function<TPhotoRunResult(const TPhotoProgress&)>& work);
    void ExportFailures(const TPhotoRunResult& result);

    db::Database& m_db;
    TInstitutionKey m_institution;
    QRadioButton* m_allButDismissed;
    QRadioButton* m_institutionCards;
    QRadioButton* m_allCards;
};

// Opens the window modally over the main database.
void ShowPersonnelPhotoWindow(const std::optional<TInstitutionKey>& institution, QWidget* parent = nullptr);

} // namespace vc::personnel
