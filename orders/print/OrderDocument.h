#pragma once
#include <QHash>
#include <QPair>
// Printing of an order: the template "nakaz" of the Dot folder gets the head, number, date and
// note of the order, then its paragraphs and items with their bases and the acquaintance lines
// of the workers, the signature block, the place and the preparer. The formats of the
// paragraph headings and item lines are those of the template's format markers. An order whose
// items are all vacation grants (group 2, type 1) gets the vacation heading and items numbered
// 1, 2, 3. The document is written as ODT (OpenOffice formats) or DOCX (Microsoft formats).

#include "orders/Order.h"

#include <QString>
#include <QStringList>

namespace vc::orders {

// The settings of section "Nakaz" of the program's settings file.
struct TOrderPrintSettings {
    int head = 0;        // 0 the institution's full name, 1 headText, 2 the content of headFile
    QString headText, headFile;
    int footer = 0;      // 0 none, 1 footerText, 2 the content of footerFile
    QString footerText, footerFile;
    QString preparedText; // a tab starts a new line
    QString settlementText;
    int signPlace = 0;    // 0 under each item, otherwise collected at "<Ознайомлені>"
    bool signBox = false; // acquaintance lines at all
    static TOrderPrintSettings Read();
};

class TOrderDocument {
public:
    explicit TOrderDocument(TOrder& order, TOrderPrintSettings settings = TOrderPrintSettings::Read());

    // Writes the order into a document made from the template: `suite` 1 ODT, 2 DOCX. The file
    // is stored in the documents folder and shown; false when the office failed or the order
    // has no database.
    bool Print(int suite);
    // The texts of items as an editor holds them (saved or not), printed instead of the stored
    // ones: (paragraph, item) -> (text, basis).
    void SetEditedTexts(const QHash<QPair<int, int>, QPair<QString, QString>>& texts) { m_edited = texts; }
    // Every item of the order belongs to the vacation grants (an order without items too).
    static bool IsVacationOrder(const QList<TOrderItemRow>& items);
    QString TemplatePath() const;

private:
    TOrder& m_order;
    TOrderPrintSettings m_settings;
    QHash<QPair<int, int>, QPair<QString, QString>> m_edited;
};

// The forms P-1 (hiring, "nakaz_prin") and P-4 (dismissal, "nakaz_zviln") of a worker.
enum class TOrderTemplateType { Accede, Discard, Vacation };

class TOrderTemplate {
public:
    // Prints the worker's form: P-4 for Discard, P-1 otherwise; `suite` 1 ODT, 2 DOCX.
    static bool Print(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type, int suite);
    // The template: the user's own (section "UserTemplates") when that file exists, else Dot's.
    static QString TemplatePath(const QString& name);
    // The values of the form's tokens, in the order they are replaced ("<PRIZVISCHE>" first).
    static QList<QPair<QString, QString>> Tokens(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type);
    // "05" березня 2024 (the month name padded to 9 characters in the padded form); the blank
    // form for an empty date.
    static QString DateText(const QDate& date, bool padded);
    // The blank hiring form P-1 with the worker's names alone (the other tokens left for the
    // hand); nothing for the other types. `suite` 1 ODT, 2 DOCX.
    static bool TemplateOrder(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type, int suite);
    // The three name tokens of that form: the surname after as many spaces as bring the three
    // names with the spaces to 71 characters (none when the names alone have 70 or more).
    static QList<QPair<QString, QString>> NameTokens(const QString& surname, const QString& name, const QString& patronymic);
};

} // namespace vc::orders
