#include "personnel/register/ui/PhotoMarkColours.h"

#include "core/db/DataSet.h"
#include "verification/PhotoMarks.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vc::personnel {

namespace {

class PhotoMarkDelegate : public QStyledItemDelegate {
public:
    PhotoMarkDelegate(db::DataSet* list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.isValid() || !m_list || !m_list->isOpen() || verification::TPhotoMarks::instance().Count() == 0)
            return;
        static const char* const keys[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID"};
        int values[5];
        for (int i = 0; i < 5; ++i) {
            const int field = m_list->fieldIndex(QLatin1String(keys[i]));
            if (field < 0)
                return;
            values[i] = m_list->valueAt(index.row(), field).toInt();
        }
        const QColor colour = PhotoMarkColour({{values[0], values[1], values[2], values[3]}, values[4]});
        if (colour.isValid())
            option->backgroundBrush = colour;
    }

private:
    QPointer<db::DataSet> m_list;
};

} // namespace

QColor PhotoMarkColour(const TWorkerKey& worker)
{
    switch (verification::TPhotoMarks::instance().ColorOf(worker)) {
    case 2:
        return QColor(0xFF, 0xA5, 0xFF); // the verification's warning colour
    case 4:
        return QColor(0xA5, 0xFF, 0xFF);
    default:
        return {};
    }
}

void PaintPhotoMarks(QTableView* grid, db::DataSet* list)
{
    grid->setItemDelegate(new PhotoMarkDelegate(list, grid));
}

} // namespace vc::personnel
