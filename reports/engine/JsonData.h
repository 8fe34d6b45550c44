#pragma once
// A small tree model of JSON documents: objects with named children, arrays with unnamed
// elements and value items holding one value. The configured reports keep their configuration
// in it, and the exchange with the accounting system builds its messages with it.
//
// Values keep the type they have in the JSON text: a string stays a QString ("007" stays "007":
// codes, priorities and tab numbers keep their leading zeros), an integer is a qint64, a
// fractional number a double (read and written with "." whatever the user's locale), true and
// false a bool, null a null value (JsonNull()). Saving writes each value back with its type, so
// loading and saving a document gives it back unchanged. Member order is kept.
//
// Names compare without regard to letter case; several children may share a name and a lookup
// takes the first. A path "a.b" reaches the child b of the child a; a path in double quotes
// ("\"a.b\"") names one child whose name holds the dot.

#include "reports/engine/TextError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vc::reports {

enum class TDataType { dtUnknown = 0, dtString = 1, dtObject = 2, dtArray = 3 };

// The JSON null as a value: valid (so it differs from "nothing found") and null.
QVariant JsonNull();
bool IsJsonNull(const QVariant& v);

class TJsonError : public TTextError {
public:
    using TTextError::TTextError;
};

class TDataItem {
public:
    explicit TDataItem(const QString& name = {}) : m_name(name) {}
    virtual ~TDataItem() = default;
    TDataItem(const TDataItem&) = delete;
    TDataItem& operator=(const TDataItem&) = delete;

    TDataType DataType() const { return m_type; }
    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    virtual int Count() const { return 0; }
    virtual const char* ClassName() const { return "TDataItem"; }

    // Copies from an item of this class (or one derived from it); another class raises
    // TJsonError "<source class> not equal <this class>" and leaves this item as it was.
    virtual void Assign(const TDataItem& source);
    // A new empty item of the same class, named `name`.
    virtual std::unique_ptr<TDataItem> CreateEmpty(const QString& name) const;
    // A deep copy under the item's own name.
    std::unique_ptr<TDataItem> Clone() const;

protected:
    virtual bool AcceptsClass(const TDataItem& source) const;
    TDataType m_type = TDataType::dtUnknown;
    QString m_name;
};

class TDataValueItem : public TDataItem {
public:
    TDataValueItem(const QString& name, const QVariant& value, TDataType type = TDataType::dtString);
    const char* ClassName() const override { return "TDataValueItem"; }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& v) { m_value = v; }
    void Assign(const TDataItem& source) override;
    std::unique_ptr<TDataItem> CreateEmpty(const QString& name) const override;

protected:
    bool AcceptsClass(const TDataItem& source) const override;

private:
    QVariant m_value;
};

class TDataCollectionItem : public TDataItem {
public:
    using TDataItem::TDataItem;
    int Count() const override { return int(m_items.size()); }
    const char* ClassName() const override { return "TDataCollectionItem"; }
    // The default item factory: an object, an array or a value item.
    virtual std::unique_ptr<TDataItem> CreateValue(TDataType type, const QString& name, const QVariant& value) const;
    TDataItem* Append(std::unique_ptr<TDataItem> item);
    void Clear() { m_items.clear(); }
    TDataItem* Item(int index) const; // nullptr outside 0..Count-1
    void Assign(const TDataItem& source) override;

protected:
    bool AcceptsClass(const TDataItem& source) const override;
    std::vector<std::unique_ptr<TDataItem>> m_items;
    friend class TDataObjectItem;
    friend class TDataArrayItem;
    friend class TJSONDataSerialize;
};

class TDataArrayItem;

class TDataObjectItem : public TDataCollectionItem {
public:
    explicit TDataObjectItem(const QString& name = {});
    const char* ClassName() const override { return "TDataObjectItem"; }
    std::unique_ptr<TDataItem> CreateEmpty(const QString& name) const override;

    // The item at the path, or nullptr.
    TDataItem* GetData(const QString& path) const;
    // Invalid (nothing) when nothing is found; the value of a value item; for an object or an
    // array the text "TDataCollectionItem".
    QVariant GetValue(const QString& path) const;
    // The value of the value item at the path; `def` when there is none or it is a collection.
    QVariant DefaultValue(const QString& path, const QVariant& def) const;
    // Writes a value at a path, making what is missing: objects along the path, at its end an
    // array for a QVariantList, otherwise a value item. A value item met inside the path gives
    // way, at its position, to an empty object of its name. An array at the end takes the list's
    // elements (anything but a list there raises TJsonError); an object at the end is left alone.
    void SetValue(const QString& path, const QVariant& value);
    // Replaces the direct child named `name` (if any) by a deep copy of `data`, appended at the
    // end under data's own name.
    void SetData(const QString& name, const TDataItem& data);
    // The element `index` of the collection at the path, or nullptr.
    TDataItem* GetArrayData(const QString& path, int index) const;
    // Name of the child at a position (TJsonError outside the list).
    QString GetNames(int index) const;
    void SetNames(int index, const QString& name);

    QString Json() const;
    // Adds the members of the JSON object text to the children present (TJsonError when the
    // text is not a JSON object; nothing is added then).
    void SetJson(const QString& json);

private:
    TDataItem* findChild(const QString& name) const;
    int childIndex(const QString& name) const;
};

class TDataArrayItem : public TDataCollectionItem {
public:
    explicit TDataArrayItem(const QString& name = {});
    const char* ClassName() const override { return "TDataArrayItem"; }
    std::unique_ptr<TDataItem> CreateEmpty(const QString& name) const override;
    TDataItem* GetData(int index) const { return Item(index); }
    // Replaces the element at `index` (Count appends) by a deep copy of `data`.
    void SetData(int index, const TDataItem& data);
    // Reading always gives null; writing a list clears the array and appends one unnamed value
    // item per element; anything but a list raises TJsonError.
    QVariant Value() const { return JsonNull(); }
    void SetValue(const QVariant& list);
};

class TDataObject : public TDataObjectItem {
public:
    TDataObject() : TDataObjectItem(QString()) {}
    const char* ClassName() const override { return "TDataObject"; }
    std::unique_ptr<TDataItem> CreateEmpty(const QString& name) const override;
    TDataArrayItem* CreateArray(const QString& path);
};

// Makes the item of a member (or element) being read; the reader uses the defaults without one.
using TOnCreateValue = std::function<std::unique_ptr<TDataItem>(TDataType, const QString&, const QVariant&)>;

class TJSONDataSerialize {
public:
    // Adds the members of the JSON object in `json` to `data`, after its children. False for an
    // empty text (nothing added); TJsonError when the text is not a JSON object.
    static bool Load(TDataObjectItem& data, const QString& json, const TOnCreateValue& create = {});
    // The compact JSON text of data's children.
    static QString Save(const TDataObjectItem& data);
    // Reads a UTF-8 file into `data` (a missing file leaves it unchanged). False when the file
    // exists and cannot be read.
    static bool LoadFromFile(TDataObjectItem& data, const QString& fileName, const TOnCreateValue& create = {});
    // Writes the text of Save as UTF-8, replacing the file only when the whole text was written.
    static bool SaveToFile(const TDataObjectItem& data, const QString& fileName);
};

} // namespace vc::reports
