#include "orders/print/OrderDocument.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/log/Log.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderLinks.h"
#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/TextCursor.h"
#include "office/office/Word.h"
#include "shell/settingsui/PrgTuningData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <functional>

namespace vc::orders {

namespace {

const QString kHead = QStringLiteral("<Заголовок наказу>");
const QString kNumber = QStringLiteral("<Номер наказу>");
const QString kDate = QStringLiteral("<Дата наказу>");
const QString kNote = QStringLiteral("<Опис наказу>");
const QString kText = QStringLiteral("<Текст наказу>");
const QString kParagraphFormat = QStringLiteral("<Формат параграфу>");
const QString kItemFormat = QStringLiteral("<Формат пункту>");
const QString kBasis = QStringLiteral("<Підстава>");
const QString kAcquainted = QStringLiteral("<Ознайомлені>");
const QString kSignature = QStringLiteral("<Підпис наказу>");
const QString kSettlement = QStringLiteral("<Населений пункт>");
const QString kPrepared = QStringLiteral("<Підготував наказ>");

// Every occurrence of `token` becomes `value` (the token's own format kept).
void replaceAll(TTextCursor& c, const QString& token, const QString& value) {
    c.GotoStart();
    while (c.Search(token, true)) {
        c.TypeText(value);
        c.GotoStart();
    }
}

// The format at the first occurrence of `token`, the base format when there is none.
TTextFormat formatAt(TTextCursor& c, const QString& token, const TTextFormat& base) {
    c.GotoStart();
    if (!c.Search(token, true))
        return base;
    return c.Format();
}

// Puts the content of a head or signature file over the token; the path when it cannot be read.
void insertFile(TTextCursor& c, const QString& token, const QString& path) {
    c.GotoStart();
    if (!c.Search(token, true))
        return;
    if (!c.InsertFile(path)) {
        WriteLog(QStringLiteral("TOrderDocument: the file %1 cannot be read").arg(path));
        c.TypeText(path);
    }
}

QString institutionName(db::Database& db, const TInstitutionKey& inst) {
    try {
        QVariantMap p;
        sql::BindInstitution(p, inst);
        QString name;
        sql::ReadFirstRow(
            db, QStringLiteral("select coalesce(povna_nazva, nazva) from reg_ustan where ") + sql::InstitutionCondition(), p,
            [&](const db::Query& q) { name = q.value(0).toString(); });
        return name;
    } catch (const db::DbError&) {
        return {};
    }
}

// The workers among `workers` whose card says "жіноча".
QSet<int> womenOf(db::Database& db, const TInstitutionKey& inst, const QList<int>& workers) {
    QSet<int> women;
    const QHash<int, QVariant> sexes = sql::WorkerCardValues(db, inst, workers, QStringLiteral("sex"));
    for (auto it = sexes.cbegin(); it != sexes.cend(); ++it)
        if (it.value().toString().trimmed() == QStringLiteral("жіноча"))
            women.insert(it.key());
    return women;
}

// "З наказом ознайомлений: " for a man, "ознайомлена" for a woman, "ознайомлені" for several.
QString acquaintedHeading(const QList<bool>& women) {
    if (women.size() > 1)
        return QStringLiteral("З наказом ознайомлені: ");
    if (women.size() == 1 && women.first())
        return QStringLiteral("З наказом ознайомлена: ");
    return QStringLiteral("З наказом ознайомлений: ");
}

// The template at `path` in a new document of the suite (1 OpenOffice, named `name`; else
// Word), each token replaced by its value (an empty value by a space), the document shown. A
// failure of the office is written to the log under `caller`; false then.
bool typeTokens(const QString& path, const QList<QPair<QString, QString>>& tokens, int suite, const QString& name,
                const QString& caller) {
    auto write = [&](TTextCursor c) {
        for (const auto& [token, value] : tokens) {
            c.GotoStart();
            if (c.Search(token, true))
                c.TypeText(value.isEmpty() ? QStringLiteral(" ") : value);
        }
    };
    try {
        if (suite == 1) {
            TOpenOffice doc;
            doc.setDocumentName(name);
            if (!doc.CreateDocumentFromTemplate(path))
                return false;
            write(doc.GetCursorPointer());
            return doc.DocumentVisible();
        }
        TWord doc;
        if (!doc.CreateDocumentFromTemplate(path))
            return false;
        write(doc.Selected());
        return doc.DocumentVisible();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("%1: %2").arg(caller, QString::fromLocal8Bit(e.what())));
        return false;
    }
}

} // namespace

TOrderPrintSettings TOrderPrintSettings::Read() {
    // Where the settings window keeps them: the layout file, multi-line texts as its lines.
    const IniFile ini(settingsui::LayoutIniPath());
    const QString s = QString::fromLatin1(settingsui::kNakazSection);
    TOrderPrintSettings t;
    t.head = ini.readInteger(s, QStringLiteral("HeadContent"), 0);
    t.headText = settingsui::DecodeLines(ini.readString(s, QStringLiteral("HeadText"), QString()));
    t.headFile = ini.readString(s, QStringLiteral("HeadFile"), QString());
    t.footer = ini.readInteger(s, QStringLiteral("FooterContent"), 0);
    t.footerText = settingsui::DecodeLines(ini.readString(s, QStringLiteral("FooterText"), QString()));
    t.footerFile = ini.readString(s, QStringLiteral("FooterFile"), QString());
    t.preparedText = ini.readString(s, QStringLiteral("PreparedText"), QString());
    t.settlementText = settingsui::DecodeLines(ini.readString(s, QStringLiteral("SettlementText"), QString()));
    t.signPlace = ini.readInteger(s, QStringLiteral("SignPlace"), 0);
    t.signBox = ini.readString(s, QStringLiteral("SignBox"), QString::fromLatin1(settingsui::kSignBoxDefault)) == QStringLiteral("1");
    return t;
}

TOrderDocument::TOrderDocument(TOrder& order, TOrderPrintSettings settings) : m_order(order), m_settings(std::move(settings)) {}

QString TOrderDocument::TemplatePath() const { return output::dotTemplate(QStringLiteral("nakaz.dot")); }

bool TOrderDocument::IsVacationOrder(const QList<TOrderItemRow>& items) {
    for (const TOrderItemRow& r : items)
        if (r.Group != 2 || r.Type != 1)
            return false;
    return true;
}

bool TOrderDocument::Print(int suite) {
    db::Database* db = m_order.Database();
    if (!db || (suite != 1 && suite != 2))
        return false;
    QList<TOrderItemRow> items = m_order.LoadItems();
    for (TOrderItemRow& r : items)
        if (const auto it = m_edited.constFind({r.Paragraph, r.Item}); it != m_edited.constEnd()) {
            r.Text = it->first;
            r.Basis = it->second;
        }
    const bool vacation = IsVacationOrder(items);

    // Everything that is written, read before the office is asked.
    QString head = m_settings.head == 1 ? m_settings.headText : institutionName(*db, m_order.Institution());
    const QString date = m_order.OrderDate().isValid() ? m_order.OrderDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    struct ItemText {
        TOrderItemRow row;
        QStringList names;
        QList<bool> women;
        bool acquaint = false;
    };
    QList<ItemText> texts;
    QStringList vacationWorkers;
    QList<bool> vacationWomen;
    // The workers of every item and their names, read once for the order.
    TOrderItem::TOrderWorkers orderWorkers;
    QHash<int, QString> workerNames;
    QSet<int> workerWomen;
    bool workersRead = false;
    for (const TOrderItemRow& r : items) {
        ItemText t{r, {}, {}, false};
        t.acquaint = m_settings.signBox && r.Parameters.toLower().contains(QStringLiteral("oznayomlen"));
        if (t.acquaint || vacation) {
            if (!workersRead) {
                orderWorkers = TOrderItem::OrderWorkers(*db, m_order.Key());
                QList<int> all;
                for (const QList<int>& ids : std::as_const(orderWorkers))
                    all << ids;
                workerNames = TOrderItem::WorkerNames(*db, m_order.Institution(), all);
                workerWomen = womenOf(*db, m_order.Institution(), all);
                workersRead = true;
            }
            QStringList names;
            QList<bool> women;
            for (const int w : orderWorkers.value({r.Paragraph, r.Item}))
                if (const auto it = workerNames.constFind(w); it != workerNames.constEnd()) {
                    names << *it;
                    women << workerWomen.contains(w);
                }
            if (t.acquaint) {
                t.names = names;
                t.women = women;
            }
            for (int i = 0; i < names.size(); ++i) {
                const QString& n = names.at(i);
                // first name, a space and the surname
                const QStringList parts = n.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const QString shortName = parts.size() >= 2 ? parts.at(1) + QLatin1Char(' ') + parts.at(0) : n;
                if (!vacationWorkers.contains(shortName)) {
                    vacationWorkers << shortName;
                    vacationWomen << women.at(i);
                }
            }
        }
        texts.append(t);
    }

    auto write = [&](IOfficeTextDocumentExport& doc, TTextCursor c) {
        Q_UNUSED(doc);
        if (m_settings.head == 2)
            insertFile(c, kHead, m_settings.headFile);
        else
            replaceAll(c, kHead, head);
        replaceAll(c, kNumber, m_order.Number());
        replaceAll(c, kDate, date);
        replaceAll(c, kNote, vacation ? QString() : m_order.Note());

        c.GotoStart();
        const TTextFormat base = c.Search(kText, true) ? c.Format() : TTextFormat{};
        const TTextFormat paragraphFormat = formatAt(c, kParagraphFormat, base);
        const TTextFormat itemFormat = formatAt(c, kItemFormat, base);
        const TTextFormat basisFormat = formatAt(c, kBasis, base);
        for (const QString& token : {kParagraphFormat, kItemFormat, kBasis})
            replaceAll(c, token, QString());

        c.GotoStart();
        if (!c.Search(kText, true))
            c.GotoEnd();
        QStringList collected;
        QList<bool> collectedWomen;
        auto type = [&](const TTextFormat& f, const QString& text) {
            c.SetFormat(f);
            c.TypeText(text);
        };
        if (vacation) {
            type(paragraphFormat, QStringLiteral("Про надання відпустки\r") + vacationWorkers.join(QStringLiteral(", ")) +
                                      QStringLiteral("\r\rНАДАТИ:\r\r"));
        }
        int number = 0;
        for (const ItemText& t : std::as_const(texts)) {
            const TOrderItemRow& r = t.row;
            QString line;
            if (vacation) {
                line = QString::number(++number) + QStringLiteral(". ");
            } else {
                if (r.Item == 1 || number != r.Paragraph) {
                    number = r.Paragraph;
                    type(paragraphFormat, QString::number(r.Paragraph) + QStringLiteral(". ") + r.ParagraphText + QLatin1Char('\r'));
                }
                line = QString::number(r.Paragraph) + QLatin1Char('.') + QString::number(r.Item) + QStringLiteral(". ");
            }
            QString text = r.Text;
            text.remove(QLatin1Char('\r'));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            type(itemFormat, line + text);
            if (!r.Basis.isEmpty()) {
                c.TypeParagraph();
                const qsizetype lf = r.Basis.indexOf(QLatin1Char('\n'));
                if (lf < 0 || lf < 2)
                    type(basisFormat, QStringLiteral("Підстава: ") + QString(r.Basis).remove(QLatin1Char('\n')));
                else
                    type(basisFormat, QStringLiteral("Підстава: \r") + QString(r.Basis).replace(QLatin1Char('\n'), QLatin1Char('\r')));
            }
            if (t.acquaint) {
                if (m_settings.signPlace == 0) {
                    c.TypeParagraph();
                    if (t.names.size() == 1) {
                        type(base, acquaintedHeading(t.women) + t.names.first());
                    } else {
                        type(base, acquaintedHeading(t.women));
                        for (const QString& n : t.names)
                            type(base, QStringLiteral("\r\t") + n);
                    }
                } else {
                    for (int i = 0; i < t.names.size(); ++i) {
                        collected << QStringLiteral("\t") + t.names.at(i);
                        collectedWomen << t.women.value(i);
                    }
                }
            }
            c.TypeParagraph();
            c.SetFormat(base);
        }

        QString acquainted;
        if (vacation && (m_settings.signPlace == 0 || collected.isEmpty())) {
            const int year = m_order.OrderDate().isValid() ? m_order.OrderDate().year() : QDate::currentDate().year();
            QStringList lines;
            for (int i = 0; i < vacationWorkers.size(); ++i) {
                const QString& n = vacationWorkers.at(i);
                const qsizetype sp = n.indexOf(QLatin1Char(' '));
                const QString name = sp < 0 ? n : n.left(sp) + n.mid(sp).toUpper();
                lines << acquaintedHeading({vacationWomen.at(i)}) + QStringLiteral("_________________ ") + name +
                             QStringLiteral("    \"__\"__________") + QString::number(year) + QStringLiteral("р.");
            }
            acquainted = lines.join(QStringLiteral("\r\r"));
        } else if (m_settings.signPlace != 0 && !collected.isEmpty()) {
            acquainted = acquaintedHeading(collectedWomen) + QStringLiteral("\r\r") + collected.join(QLatin1Char('\r'));
        }
        replaceAll(c, kAcquainted, acquainted);
        if (m_settings.footer == 2)
            insertFile(c, kSignature, m_settings.footerFile);
        else
            replaceAll(c, kSignature, m_settings.footer == 1 ? m_settings.footerText : QString());
        replaceAll(c, kSettlement, m_settings.settlementText);
        replaceAll(c, kPrepared, QString(m_settings.preparedText).replace(QLatin1Char('\t'), QLatin1Char('\r')));
    };

    try {
        if (suite == 1) {
            TOpenOffice doc;
            doc.setDocumentName(QStringLiteral("Наказ ") + m_order.Number());
            if (!doc.CreateDocumentFromTemplate(TemplatePath()))
                return false;
            write(doc, doc.GetCursorPointer());
            return doc.DocumentVisible();
        }
        TWord doc;
        if (!doc.CreateDocumentFromTemplate(TemplatePath()))
            return false;
        write(doc, doc.Selected());
        return doc.DocumentVisible();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TOrderDocument.Print: %1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
}

// --- P-1 and P-4

QString TOrderTemplate::TemplatePath(const QString& name) {
    const IniFile ini(settingsui::ProgramIniPath());
    const QString own = ini.readString(QLatin1String(settingsui::kTemplatesSection), name, QString()).trimmed();
    if (!own.isEmpty() && QFileInfo(own).isFile())
        return own;
    return output::dotTemplate(name + QStringLiteral(".dot"));
}

QString TOrderTemplate::DateText(const QDate& date, bool padded) {
    static const char* const months[] = {"січня", "лютого", "березня", "квітня", "травня", "червня",
                                         "липня", "серпня", "вересня", "жовтня", "листопада", "грудня"};
    if (!date.isValid())
        return QStringLiteral("\"__\" _________ 20__");
    QString month = QString::fromUtf8(months[date.month() - 1]);
    if (padded)
        month = month.leftJustified(9, QLatin1Char(' '));
    return QStringLiteral("\"%1\" %2 %3").arg(date.day(), 2, 10, QLatin1Char('0')).arg(month).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QList<QPair<QString, QString>> TOrderTemplate::Tokens(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type) {
    const bool discard = type == TOrderTemplateType::Discard;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    QVariantMap p;
    sql::BindInstitution(p, worker.Institution);
    p.insert(QStringLiteral("w"), worker.Worker);
    sql::Run(q,
             QStringLiteral("select pd.prizvische, pd.imya, pd.pobatkovi, pd.tab_nom, pd.prin_nakaz_nom, pd.prin_nakaz_data, "
                            "pd.prin_date, pd.zviln_nakaz_nom, pd.zviln_nakaz_data, pd.zviln_data, r.nazva_podr, "
                            "r.nazva_pos_shtat, u.povna_nazva, u.nach_fio, u.kod_edrpou, r.dic_tip_sumis_id, r.viprobuv, r.za_osn, "
                            "r.temp_date, r.postiyno, sk.nazva shkidl from reg_kadr_pd pd "
                            "left join reg_kadr_rabota r on (r.dic_oblast_id = pd.dic_oblast_id and r.gruppa = pd.gruppa "
                            "and r.territoriy = pd.territoriy and r.nom_ustan = pd.nom_ustan and r.reg_kadr_pd_id = "
                            "pd.reg_kadr_pd_id and r.noviy = 'так' and ") +
                 (discard ? QStringLiteral("r.stan_zapisi = '2'") : QStringLiteral("r.stan_zapisi <> '2'")) +
                 QStringLiteral(") left join reg_ustan u on (u.dic_oblast_id = pd.dic_oblast_id and u.gruppa = pd.gruppa and "
                                "u.territoriy = pd.territoriy and u.nom_ustan = pd.nom_ustan) "
                                "left join dic_shkidl sk on sk.dic_shkidl_id = r.dic_shkidl_id where ") +
                 sql::InstitutionCondition(QStringLiteral("pd.")) + QStringLiteral(" and pd.reg_kadr_pd_id = :w"),
             p);
    QList<QPair<QString, QString>> t;
    if (!q.next()) {
        q.close();
        tr.commit();
        return t;
    }
    auto s = [&](const char* c) { return q.asString(QLatin1String(c)).trimmed(); };
    auto d = [&](const char* c) { return q.asDate(QLatin1String(c)); };
    const bool hiring = !discard;
    // Main place of work: kind 0 of DIC_TIP_SUMIS, as everywhere else (empty counts as main).
    const QVariant kind = q.value(QStringLiteral("DIC_TIP_SUMIS_ID"));
    const bool mainJob = !kind.isValid() || kind.isNull() || kind.toInt() == 0;
    const bool contract = s("POSTIYNO") == QStringLiteral("контракт");
    const QDate tempDate = d("TEMP_DATE");
    const QVariant probation = q.value(QStringLiteral("VIPROBUV"));
    auto pad = [&](const QString& v) { return hiring ? v.leftJustified(74, QLatin1Char(' ')) : v; };
    t << qMakePair(QStringLiteral("<PRIZVISCHE>"), s("PRIZVISCHE")) << qMakePair(QStringLiteral("<IMYA>"), s("IMYA"))
      << qMakePair(QStringLiteral("<POBATKOVI>"), s("POBATKOVI"))
      << qMakePair(QStringLiteral("<1>"), hiring ? s("PRIN_NAKAZ_NOM") : s("ZVILN_NAKAZ_NOM"))
      << qMakePair(QStringLiteral("<2>"), DateText(hiring ? d("PRIN_NAKAZ_DATA") : d("ZVILN_NAKAZ_DATA"), false))
      << qMakePair(QStringLiteral("<3>"), hiring ? DateText(d("PRIN_DATE"), true) : DateText(d("ZVILN_DATA"), false))
      << qMakePair(QStringLiteral("<11>"), s("TAB_NOM")) << qMakePair(QStringLiteral("<12>"), pad(s("NAZVA_PODR")))
      << qMakePair(QStringLiteral("<13>"), pad(s("NAZVA_POS_SHTAT"))) << qMakePair(QStringLiteral("<14>"), pad(s("POVNA_NAZVA")))
      << qMakePair(QStringLiteral("<15>"), mainJob ? QStringLiteral("    ") : QStringLiteral("x   "))
      << qMakePair(QStringLiteral("<16>"), mainJob ? QStringLiteral("x") : QString())
      << qMakePair(QStringLiteral("<17>"), probation.isValid() && !probation.isNull() && probation.toInt() >= 1
                                               ? probation.toString().trimmed()
                                               : QStringLiteral("__"))
      << qMakePair(QStringLiteral("<18>"), s("ZA_OSN") == QStringLiteral("так") ? QStringLiteral("x") : QString())
      << qMakePair(QStringLiteral("<19>"), QString()) << qMakePair(QStringLiteral("<4>"), DateText(tempDate, true))
      << qMakePair(QStringLiteral("<20>"), tempDate.isValid() && contract ? tempDate.toString(QStringLiteral("dd.MM.yyyy"))
                                                                          : QStringLiteral("___________"))
      << qMakePair(QStringLiteral("<21>"), contract ? QStringLiteral("x") : QString())
      << qMakePair(QStringLiteral("<22>"), QString()) << qMakePair(QStringLiteral("<23>"), QStringLiteral("__"))
      << qMakePair(QStringLiteral("<24>"), QStringLiteral("__")) << qMakePair(QStringLiteral("<25>"), QStringLiteral("_________"))
      << qMakePair(QStringLiteral("<26>"), s("SHKIDL")) << qMakePair(QStringLiteral("<27>"), s("NACH_FIO"))
      << qMakePair(QStringLiteral("<28>"), s("KOD_EDRPOU").isEmpty() ? QStringLiteral("________") : s("KOD_EDRPOU"));
    q.close();
    tr.commit();
    return t;
}

bool TOrderTemplate::Print(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type, int suite) {
    const QList<QPair<QString, QString>> tokens = Tokens(db, worker, type);
    if (tokens.isEmpty() || (suite != 1 && suite != 2))
        return false;
    const bool discard = type == TOrderTemplateType::Discard;
    return typeTokens(TemplatePath(discard ? QStringLiteral("nakaz_zviln") : QStringLiteral("nakaz_prin")), tokens, suite,
                      (discard ? QStringLiteral("П-4 ") : QStringLiteral("П-1 ")) + tokens.first().second,
                      QStringLiteral("TOrderTemplate.Print"));
}

QList<QPair<QString, QString>> TOrderTemplate::NameTokens(const QString& surname, const QString& name, const QString& patronymic) {
    const qsizetype names = surname.size() + name.size() + patronymic.size();
    const QString padding = names >= 70 ? QString() : QString(71 - names, QLatin1Char(' '));
    return {{QStringLiteral("<PRIZVISCHE>"), padding + surname},
            {QStringLiteral("<IMYA>"), name},
            {QStringLiteral("<POBATKOVI>"), patronymic}};
}

bool TOrderTemplate::TemplateOrder(db::Database& db, const TWorkerKey& worker, TOrderTemplateType type, int suite) {
    if (type != TOrderTemplateType::Accede || (suite != 1 && suite != 2))
        return false;
    QVariantMap p;
    sql::BindInstitution(p, worker.Institution);
    p.insert(QStringLiteral("w"), worker.Worker);
    QList<QPair<QString, QString>> tokens;
    sql::ReadFirstRow(
        db,
        QStringLiteral("select prizvische, imya, pobatkovi from reg_kadr_pd where ") + sql::InstitutionCondition() +
            QStringLiteral(" and reg_kadr_pd_id = :w"),
        p, [&](const db::Query& q) { tokens = NameTokens(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()); });
    if (tokens.isEmpty())
        return false;
    return typeTokens(TemplatePath(QStringLiteral("nakaz_prin")), tokens, suite,
                      QStringLiteral("П-1 ") + tokens.first().second.trimmed(), QStringLiteral("TOrderTemplate.TemplateOrder"));
}

} // namespace vc::orders

