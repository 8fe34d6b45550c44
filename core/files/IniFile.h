#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vc {

// The text of a settings file by the rule below: UTF-8 (with or without a byte-order mark),
// UTF-16 with its mark, else Windows-1251. Every settings file of the program is read by it.
QString DecodeIniText(const QByteArray &bytes);

// A settings file in the classic Windows INI layout, read and written the way the
// program's own files (KeyReg.ini, position.ini, the layout files) expect:
//
// - section names may hold any characters, backslashes and Cyrillic included
//   ("[TOrderForm\TOrderFormItemsGrid]"); the name is the text between "[" and the last "]";
// - section names and keys are compared without regard to case; the spelling already in
//   the file is kept when a value is rewritten;
// - a value is everything after the first "=" (so it may hold "=" and ";"), with the blanks
//   around it trimmed; there is no escaping and no quote stripping;
// - lines starting with ";" are comments; comments, blank lines and the order of sections
//   and keys survive every write;
// - the first of duplicated sections or keys is the one read and written;
// - the file is read as UTF-8 (with or without a byte-order mark), as UTF-16 when it
//   carries a UTF-16 byte-order mark, and as Windows-1251 when it is not valid UTF-8;
//   it is always written as UTF-8 without a byte-order mark, keeping its line ends.
//
// Every write goes through to the disk at once: the whole file is replaced atomically
// (WriteFileAtomically): a failed write (a full disk) leaves the old file byte for byte and
// is told to the user once.
// The file is parsed once and parsed again only when it has changed on disk since, so
// several objects (and programs) can share one file. A missing file reads as empty; the
// first write creates it together with its folder. Writes report failure by returning
// false (errorString() tells why); after a failed write the object shows what is on disk.
//
// Not thread-safe: use it from one thread.
class IniFile {
public:
    using KeyValue = QPair<QString, QString>;

    explicit IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }

    // Reads. A key present without "=" counts as existing but reads as the default.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // Decimal, "0x1F" or "$1F"; the default when missing or not a valid 32-bit integer.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // readInteger(...) != 0; "True" and other non-numbers give the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // Point or comma as the decimal separator; the default when missing or not a number.
    double readFloat(const QString &section, const QString &key, double defaultValue) const;
    // "dd.mm.yyyy" (also "yyyy-mm-dd"); the default when missing or not a valid date.
    QDate readDate(const QString &section, const QString &key,
                   const QDate &defaultValue = QDate()) const;

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSections() const;                                // in file order
    QStringList readSection(const QString &section) const;           // keys in file order
    QList<KeyValue> readSectionValues(const QString &section) const; // key and value pairs

    // Writes (each one rewrites the file). Section and key names are trimmed. A name or a
    // value that the file could not give back unchanged in meaning (a line break anywhere,
    // "=" in a key, a key beginning with ";" or "[", an empty name) is refused.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"
    bool writeFloat(const QString &section, const QString &key, double value);
    bool writeDate(const QString &section, const QString &key, const QDate &value);
    // Writes several keys of one section with a single rewrite of the file.
    bool writeSectionValues(const QString &section, const QList<KeyValue> &values);

    // Removes every section of that name (with its keys and comments) / one key.
    // Removing what is not there succeeds without touching the file.
    bool eraseSection(const QString &section);
    bool deleteKey(const QString &section, const QString &key);

private:
    struct Line {
        enum Kind : quint8 { Other, Entry };
        Kind kind = Other;
        bool hasValue = false;
        QString text; // the line as read; empty once the entry was changed
        QString key;
        QString value;
    };
    struct Section {
        QString name;   // null for the lines before the first section
        QString header; // the header line as read; empty for a new section
        QList<Line> lines;
        QHash<QString, qsizetype> keys; // folded key -> index in lines (first one)
        void reindex();
        qsizetype lastEntry() const;
    };
    struct Stamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp &) const = default;
    };

    void refresh() const;
    void load() const;
    void parse(const QString &text) const;
    const Section *findSection(const QString &section) const;
    Section *findSection(const QString &section);
    Section &sectionForWrite(const QString &name);
    bool checkSection(QString &section);
    bool checkEntry(const QString &section, QString &key, const QString &value);
    bool setValue(Section &sec, const QString &key, const QString &value);
    bool save();
    const QString *rawValue(const QString &section, const QString &key) const;
    Stamp currentStamp() const;

    QString m_fileName;
    QString m_error;
    mutable QList<Section> m_sections;
    mutable QHash<QString, qsizetype> m_sectionIndex; // folded name -> first section
    mutable bool m_crlf = false;
    mutable bool m_loaded = false;
    mutable Stamp m_stamp;
    mutable quint64 m_generation = 0;
};

} // namespace vc
