#include "personnel/register/CardP2Print.h"

#include "core/files/IniFile.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/photos/PhotoScale.h"
#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "shell/settingsui/PrgTuningData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace vc::personnel {

QString CardP2Template()
{
    // The user's own template (chosen in the program settings) when it names an existing file.
    const QString own = IniFile(settingsui::ProgramIniPath())
                            .readString(QLatin1String(settingsui::kTemplatesSection), QStringLiteral("FormT2"), QString())
                            .trimmed();
    if (!own.isEmpty() && QFileInfo(own).isFile())
        return own;
    return output::dotTemplate(QStringLiteral("form_t2.dot"));
}

namespace {

// The photo scaled into the printed card's box, in a file of a folder only this user can read;
// false (nothing written) when it is not a BMP or JPEG picture or cannot be read.
bool photoFile(const QByteArray& photo, const QTemporaryDir& dir, QString* file)
{
    const int format = DetectImageFormat(photo);
    if (format != ifBmp && format != ifJpegJfif)
        return false;
    const QByteArray scaled = ScalePhoto(photo, PrintPhotoBox);
    if (scaled.isEmpty() || !dir.isValid())
        return false;
    QFile f(dir.filePath(QStringLiteral("photo.jpg")));
    if (!f.open(QIODevice::WriteOnly) || f.write(scaled) != scaled.size())
        return false;
    f.close();
    *file = f.fileName();
    return true;
}

} // namespace

bool WriteCardP2(IOfficeTextDocumentExport& doc, const TCardP2& card, const TP2Options& o, const TRemoveTable& removeTable,
                 const TInsertPhoto& insertPhoto)
{
    bool ok = true;
    // The photo first: the frame's marker is its place.
    bool photoDone = false;
    if (!card.photo.isEmpty()) {
        QTemporaryDir dir; // made with the user's rights only, removed with its file afterwards
        QString file;
        if (photoFile(card.photo, dir, &file))
            photoDone = insertPhoto(file);
        else
            ShowInfo(QCoreApplication::translate("TCardP2", "Формат фотографії не підтримується програмою"));
    }
    if (!photoDone)
        doc.ReplaceText(QStringLiteral("<photo>"), QString(), o.FontSizeStd, {});
    // The tables from the last to the first, so that removing one keeps the places of the others.
    for (int i = int(card.tables.size()) - 1; i >= 0; --i) {
        const TP2TableData& t = card.tables[i];
        if (t.remove) {
            ok = removeTable(i, t.marker) && ok;
            continue;
        }
        QList<QVariantList> rows;
        for (const QStringList& r : t.rows) {
            QVariantList cells;
            for (const QString& c : r)
                cells << c;
            rows << cells;
        }
        const int columns = t.rows.isEmpty() ? 1 : int(t.rows.first().size());
        for (int e = 0; e < t.emptyRows; ++e)
            rows << QVariantList(columns, QString());
        if (rows.isEmpty()) {
            ok = doc.ReplaceText(t.marker, QString(), o.FontSizeTbl, {}) && ok;
        } else {
            QVariant values = toVariant(VariantArray2D::fromRows(rows));
            ok = doc.FillTextTable(values, i, {}, o.FontSizeTbl, {}, 1, false) && ok;
        }
        if (t.removeColumn >= 0)
            ok = doc.DeleteTableColumn(i, t.removeColumn) && ok;
    }
    for (auto it = card.markers.begin(); it != card.markers.end(); ++it) {
        const bool caption = it.key() == QLatin1String("<kval.name>") || it.key() == QLatin1String("<attest.name>");
        TOpenFS style;
        if (caption)
            style << ofsBold;
        // a marker the template lacks is no failure
        doc.ReplaceText(it.key(), it.value(), caption ? 8 : (it.value().contains(QLatin1String("___")) ? 9 : o.FontSizeStd),
                        style);
    }
    return ok;
}

bool PrintFormT2(db::Database& database, const TWorkerKey& worker, const TP2Options& options, int suite)
{
    const TCardP2 card = BuildCardP2(database, worker, options);
    if (!card.found || (suite != 1 && suite != 2))
        return false;
    const QString templ = CardP2Template();
    if (suite == 1) {
        TOpenOffice doc;
        doc.setDocumentName(QStringLiteral("П-2 ") + card.fio.trimmed());
        if (!doc.CreateDocumentFromTemplate(templ))
            return false;
        WriteCardP2(
            doc, card, options, [&doc](int index, const QString&) { return doc.DeleteWriterTable(index); },
            [&doc](const QString& file) { return doc.InsertImageToTextFrame(0, file); });
        return doc.DocumentVisible();
    }
    TWord doc;
    if (!doc.CreateDocumentFromTemplate(templ))
        return false;
    WriteCardP2(doc, card, options, [&doc](int, const QString& marker) {
        try {
            doc.HomeKey();
            if (!doc.Find(marker))
                return false;
            doc.DeleteTable();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }, [&doc](const QString& file) {
        try {
            doc.HomeKey();
            if (!doc.Find(QStringLiteral("<photo>")))
                return false;
            return doc.InlineShapesAddPicture(file);
        } catch (const std::exception&) {
            return false;
        }
    });
    return doc.DocumentVisible();
}

} // namespace vc::personnel
