#include "core/files/IniFile.h"

#include "core/files/AtomicWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace vc {

namespace {

QString fold(const QString &name) { return name.trimmed().toCaseFolded(); }

// Every write by an IniFile object of this process bumps the counter of its file, so that
// the other objects on the same file re-read it even when the change falls within the
// file system's time-stamp granularity.
QHash<QString, quint64> &writeGenerations() {
    static QHash<QString, quint64> generations;
    return generations;
}

} // namespace

QString DecodeIniText(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.isValid() ? QString(cp1251(bytes)) : QString::fromLatin1(bytes);
}

namespace {

// Delphi's ReadInteger: optional sign, decimal or hexadecimal ("0x" or "$"); hexadecimal
// values take the full 32 bits ("$FFFFFFFF" is -1).
std::optional<int> parseInteger(QStringView s) {
    s = s.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    int base = 10;
    if (s.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        s = s.mid(2);
    } else if (s.startsWith(u'$')) {
        base = 16;
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    for (QChar c : s) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !(base == 16 && hex))
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = s.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto value = static_cast<qint32>(static_cast<quint32>(magnitude));
        return negative ? static_cast<int>(0u - static_cast<quint32>(value)) : value;
    }
    const qlonglong value = negative ? -static_cast<qlonglong>(magnitude) : static_cast<qlonglong>(magnitude);
    if (magnitude > 0x80000000ull || value > std::numeric_limits<int>::max()
        || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_fileName(QDir::cleanPath(QFileInfo(fileName).absoluteFilePath())) {
    load();
}

// ---- sections -----------------------------------------------------------------------

void IniFile::Section::reindex() {
    keys.clear();
    // insert() replaces, so walking backwards leaves the first of duplicated keys
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].kind == Line::Entry)
            keys.insert(fold(lines[i].key), i);
}

qsizetype IniFile::Section::lastEntry() const {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].kind == Line::Entry)
            return i;
    return -1;
}

const IniFile::Section *IniFile::findSection(const QString &section) const {
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

IniFile::Section *IniFile::findSection(const QString &section) {
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

// ---- reading the file ---------------------------------------------------------------

IniFile::Stamp IniFile::currentStamp() const {
    Stamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(m_fileName).constData(), &st) == 0) {
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.seconds = st.st_mtim.tv_sec;
        stamp.nanoseconds = st.st_mtim.tv_nsec;
    }
    return stamp;
}

void IniFile::refresh() const {
    if (!m_loaded || m_generation != writeGenerations().value(m_fileName) || currentStamp() != m_stamp)
        load();
}

void IniFile::load() const {
    // Take the stamp first: a change made while reading shows up at the next refresh.
    m_stamp = currentStamp();
    m_generation = writeGenerations().value(m_fileName);
    QByteArray bytes;
    if (m_stamp.exists) {
        QFile file(m_fileName);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    parse(DecodeIniText(bytes));
    m_loaded = true;
}

void IniFile::parse(const QString &text) const {
    m_sections.clear();
    m_sectionIndex.clear();
    m_sections.append(Section{}); // lines before the first section
    m_crlf = text.contains(u"\r\n");

    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line end
    for (QString &raw : lines) {
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.lastIndexOf(u']');
            if (close > 0) {
                Section section;
                section.name = trimmed.mid(1, close - 1).trimmed();
                section.header = raw;
                m_sections.append(std::move(section));
                continue;
            }
        }
        Line line;
        line.text = raw;
        if (!trimmed.isEmpty() && !trimmed.startsWith(u';')) {
            line.kind = Line::Entry;
            const qsizetype eq = raw.indexOf(u'=');
            line.hasValue = eq >= 0;
            line.key = line.hasValue ? raw.left(eq).trimmed() : trimmed;
            line.value = line.hasValue ? raw.mid(eq + 1).trimmed() : QString();
        }
        m_sections.last().lines.append(std::move(line));
    }
    // The first of duplicated sections wins.
    m_sectionIndex.clear();
    for (qsizetype i = m_sections.size() - 1; i >= 1; --i)
        m_sectionIndex.insert(fold(m_sections[i].name), i);
    for (Section &section : m_sections)
        section.reindex();
}

const QString *IniFile::rawValue(const QString &section, const QString &key) const {
    refresh();
    const Section *sec = findSection(section);
    if (!sec)
        return nullptr;
    const auto it = sec->keys.constFind(fold(key));
    if (it == sec->keys.cend() || !sec->lines[*it].hasValue)
        return nullptr;
    return &sec->lines[*it].value;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const {
    const QString *value = rawValue(section, key);
    return value ? *value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const {
    const QString *value = rawValue(section, key);
    return value ? parseInteger(*value).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double defaultValue) const {
    const QString *value = rawValue(section, key);
    if (!value)
        return defaultValue;
    QString text = value->trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : defaultValue;
}

QDate IniFile::readDate(const QString &section, const QString &key, const QDate &defaultValue) const {
    const QString *value = rawValue(section, key);
    if (!value)
        return defaultValue;
    const QString text = value->trimmed();
    for (const QString &format : {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    return defaultValue;
}

bool IniFile::sectionExists(const QString &section) const {
    refresh();
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const {
    refresh();
    const Section *sec = findSection(section);
    return sec && sec->keys.contains(fold(key));
}

QStringList IniFile::readSections() const {
    refresh();
    QStringList names;
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        if (m_sectionIndex.value(fold(m_sections[i].name)) == i)
            names.append(m_sections[i].name);
    return names;
}

QStringList IniFile::readSection(const QString &section) const {
    QStringList keys;
    for (const KeyValue &pair : readSectionValues(section))
        keys.append(pair.first);
    return keys;
}

QList<IniFile::KeyValue> IniFile::readSectionValues(const QString &section) const {
    refresh();
    QList<KeyValue> values;
    const Section *sec = findSection(section);
    if (!sec)
        return values;
    for (qsizetype i = 0; i < sec->lines.size(); ++i) {
        const Line &line = sec->lines[i];
        if (line.kind == Line::Entry && sec->keys.value(fold(line.key)) == i)
            values.append({line.key, line.value});
    }
    return values;
}

// ---- writing ------------------------------------------------------------------------

namespace {
bool hasLineBreak(const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); }
} // namespace

bool IniFile::checkSection(QString &section) {
    section = section.trimmed();
    if (section.isEmpty() || hasLineBreak(section)) {
        m_error =
            QCoreApplication::translate("vc::IniFile", "Неприпустима назва розділу \"%1\"").arg(section);
        return false;
    }
    return true;
}

bool IniFile::checkEntry(const QString &section, QString &key, const QString &value) {
    key = key.trimmed();
    if (key.isEmpty() || hasLineBreak(key) || key.contains(u'=') || key.startsWith(u';')
        || key.startsWith(u'[')) {
        m_error = QCoreApplication::translate("vc::IniFile", "Неприпустимий ключ \"%1\" у розділі \"%2\"")
                      .arg(key, section);
        return false;
    }
    if (hasLineBreak(value)) {
        m_error = QCoreApplication::translate(
                      "vc::IniFile", "Значення ключа \"%1\" у розділі \"%2\" містить перехід на новий рядок")
                      .arg(key, section);
        return false;
    }
    return true;
}

IniFile::Section &IniFile::sectionForWrite(const QString &name) {
    if (Section *existing = findSection(name))
        return *existing;
    // Keep a blank line between the previous section and the new one.
    Section &last = m_sections.last();
    const bool fileEmpty = m_sections.size() == 1 && last.lines.isEmpty();
    if (!fileEmpty) {
        const bool endsBlank = !last.lines.isEmpty() && last.lines.last().kind == Line::Other
                               && last.lines.last().text.trimmed().isEmpty();
        if (!endsBlank)
            last.lines.append(Line{});
    }
    Section section;
    section.name = name;
    m_sectionIndex.insert(fold(name), m_sections.size());
    m_sections.append(std::move(section));
    return m_sections.last();
}

bool IniFile::setValue(Section &sec, const QString &key, const QString &value) {
    const auto it = sec.keys.constFind(fold(key));
    if (it != sec.keys.cend()) {
        Line &line = sec.lines[*it];
        if (line.hasValue && line.value == value)
            return false;
        line.value = value;
        line.hasValue = true;
        line.text.clear();
        return true;
    }
    Line line;
    line.kind = Line::Entry;
    line.hasValue = true;
    line.key = key;
    line.value = value;
    sec.lines.insert(sec.lastEntry() + 1, std::move(line));
    sec.reindex();
    return true;
}

bool IniFile::save() {
    QString text;
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    for (const Section &section : std::as_const(m_sections)) {
        if (!section.name.isNull())
            text += (section.header.isEmpty() ? QLatin1Char('[') + section.name + QLatin1Char(']')
                                               : section.header)
                    + eol;
        for (const Line &line : section.lines) {
            if (line.kind == Line::Entry && line.text.isEmpty())
                text += line.hasValue ? line.key + QLatin1Char('=') + line.value : line.key;
            else
                text += line.text;
            text += eol;
        }
    }

    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QCoreApplication::translate("vc::IniFile", "Не вдалося створити папку \"%1\"").arg(folder);
        m_loaded = false; // show what is on disk, not the change that was not saved
        return false;
    }
    if (!WriteFileAtomically(m_fileName, text.toUtf8(), &m_error)) {
        m_loaded = false; // the old file is still there, unchanged: show it
        ReportFileWriteFailure(m_fileName, m_error);
        return false;
    }
    ForgetFileWriteFailure(m_fileName);
    m_error.clear();
    m_generation = ++writeGenerations()[m_fileName];
    m_stamp = currentStamp();
    return true;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value) {
    return writeSectionValues(section, {{key, value}});
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString &section, const QString &key, double value) {
    return writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::writeDate(const QString &section, const QString &key, const QDate &value) {
    return writeString(section, key, value.toString(QStringLiteral("dd.MM.yyyy")));
}

bool IniFile::writeSectionValues(const QString &section, const QList<KeyValue> &values) {
    QString name = section;
    if (!checkSection(name))
        return false;
    QList<KeyValue> checked;
    checked.reserve(values.size());
    for (const KeyValue &pair : values) {
        QString key = pair.first;
        if (!checkEntry(name, key, pair.second))
            return false;
        checked.append({key, pair.second.trimmed()}); // as a later read would see it
    }
    refresh();
    bool changed = findSection(name) == nullptr;
    Section &sec = sectionForWrite(name);
    for (const KeyValue &pair : std::as_const(checked))
        changed |= setValue(sec, pair.first, pair.second);
    if (!changed && m_stamp.exists) {
        m_error.clear();
        return true; // the file already holds these values
    }
    return save();
}

bool IniFile::eraseSection(const QString &section) {
    refresh();
    const QString folded = fold(section);
    const qsizetype before = m_sections.size();
    for (qsizetype i = m_sections.size() - 1; i >= 1; --i)
        if (fold(m_sections[i].name) == folded)
            m_sections.removeAt(i);
    if (m_sections.size() == before)
        return true;
    m_sectionIndex.clear();
    for (qsizetype i = m_sections.size() - 1; i >= 1; --i)
        m_sectionIndex.insert(fold(m_sections[i].name), i);
    return save();
}

bool IniFile::deleteKey(const QString &section, const QString &key) {
    refresh();
    Section *sec = findSection(section);
    const QString folded = fold(key);
    if (!sec || !sec->keys.contains(folded))
        return true;
    sec->lines.removeIf([&](const Line &line) {
        return line.kind == Line::Entry && fold(line.key) == folded;
    });
    sec->reindex();
    return save();
}

} // namespace vc
