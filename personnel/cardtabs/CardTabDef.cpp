#include "personnel/cardtabs/CardTabDef.h"

namespace vc::cardtabs {

QStringList WorkerKeyFields() {
    return {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
            QStringLiteral("NOM_USTAN"), QStringLiteral("REG_KADR_PD_ID")};
}

QStringList TCardTabDef::keyFields() const { return WorkerKeyFields() << ownIdField(); }

TCardTabDef CardTabOf(const QString& name, const QString& caption, const QString& table, const QString& alias) {
    TCardTabDef d;
    d.name = name;
    d.editorName = name + QStringLiteral("Ed");
    d.caption = caption;
    d.table = table;
    d.alias = alias;
    return d;
}

QString OrderLinkFields() {
    return QStringLiteral("DIC_GR_NAKAZ_ID;REG_NAKAZ_ID;REG_NAKAZ_TXT_ID;REG_NAKAZ_TXT_P_ID");
}

TCardTabStatement BuildCardTabStatement(const TCardTabDef& def, const TWorkerKey& worker,
                                        const QStringList& filterTexts, bool withOrder, int rangeFrom, int rangeTo) {
    TCardTabStatement st;
    const QString a = def.alias.isEmpty() ? def.table.toLower() : def.alias;
    st.sql = def.select + QStringLiteral(" where ") + a + QStringLiteral(".dic_oblast_id = :W_REGION and ") + a +
             QStringLiteral(".gruppa = :W_GROUP and ") + a + QStringLiteral(".territoriy = :W_TERRITORY and ") + a +
             QStringLiteral(".nom_ustan = :W_INSTITUTION and ") + a + QStringLiteral(".reg_kadr_pd_id = :W_WORKER");
    st.params.insert(QStringLiteral("W_REGION"), worker.Institution.Region);
    st.params.insert(QStringLiteral("W_GROUP"), worker.Institution.Group);
    st.params.insert(QStringLiteral("W_TERRITORY"), worker.Institution.Territory);
    st.params.insert(QStringLiteral("W_INSTITUTION"), worker.Institution.Institution);
    st.params.insert(QStringLiteral("W_WORKER"), worker.Worker);
    st.sql += def.condition;
    for (int i = 0; i < def.filters.size(); ++i) {
        const QString text = filterTexts.value(i);
        if (text.trimmed().isEmpty() || def.filters.at(i).column.isEmpty())
            continue;
        // A prefix match without regard to case; "%" and "_" typed by the user act as wildcards.
        const QString param = QStringLiteral("FILTER_%1").arg(i + 1);
        st.sql += QStringLiteral(" and (upper(") + def.filters.at(i).column +
                  QStringLiteral(" collate WIN1251_UA) like upper(cast(:") + param +
                  QStringLiteral(" as varchar(8191) character set WIN1251) collate WIN1251_UA))");
        st.params.insert(param, text + QLatin1Char('%'));
    }
    if (!def.rangeColumn.isEmpty()) {
        st.sql += QStringLiteral(" and (") + def.rangeColumn + QStringLiteral(" >= :RANGE_FROM and ") + def.rangeColumn +
                  QStringLiteral(" <= :RANGE_TO)");
        st.params.insert(QStringLiteral("RANGE_FROM"), rangeFrom);
        st.params.insert(QStringLiteral("RANGE_TO"), rangeTo);
    }
    if (withOrder && !def.orderBy.isEmpty())
        st.sql += QStringLiteral(" order by ") + def.orderBy;
    return st;
}

const TTableDef* RegisteredDictionary(const QString& name) { return FindTableDef(name); }

TFieldDef DictionaryField(const QString& field, const QString& label, const QString& dictionary) {
    if (const TTableDef* d = RegisteredDictionary(dictionary))
        return TFieldDef::lookupOf(field, label, d);
    return TFieldDef::of(TFieldKind::Integer, field, label);
}

TTableDef EditorTableDef(const TCardTabDef& def) {
    TTableDef t;
    t.name = def.name;
    t.editorName = def.editorName;
    t.caption = def.caption;
    t.editorCaption = def.editorCaption;
    t.table = def.table;
    t.codeField = def.ownIdField();
    t.keyFields = def.keyFields();
    t.nameField.clear();
    t.addRight = TAddRight::Always;
    t.dictionaryCodes = false;
    t.columns = def.columns;
    t.fields = def.fields;
    t.sortTail = def.sortTail;
    return t;
}

} // namespace vc::cardtabs
