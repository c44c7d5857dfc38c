// The registries the contracts fill when they load, compared whole with the tables in services/data
// they are generated from: every type with its base, its fields in order (XML name, member, kind,
// referenced type, options, array item name), every enumeration with its values in ordinal order,
// every array type with its items, every interface with its methods and parameters, and every
// method and parameter registration. The tables are read here on their own terms, not through the
// generator, so a generator or registration fault that swaps, renames, drops or reorders anything
// shows as a difference.
#include "platform/soap/registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Reads a tab-separated table from SERVICES_DATA, skipping empty lines and those that start with
// '#'. Cells are taken as they stand, without trimming or unquoting.
std::vector<Row> rows(const std::string& table)
{
    std::ifstream in(std::string(SERVICES_DATA) + "/" + table);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. An unopened file
    // is reported and then yields no rows.
    EXPECT_TRUE(in) << table;
    std::vector<Row> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        Row r;
        std::size_t from = 0;
        // Cuts before each tab; the piece after the last tab is added below, even when empty. The
        // cells a, nothing and b stay three cells, so column numbers hold when a cell is empty.
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            r.push_back(line.substr(from, tab - from));
        r.push_back(line.substr(from));
        out.push_back(std::move(r));
    }
    return out;
}

// Continues after the inserted text, so a replacement that contains the searched text is not
// replaced again. The searched text must not be empty: it would be found at every position and the
// loop would not end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The built-in types a table may name directly. A reference missing from this map is read as the
// "namespace|name" key of a type, an enumeration or an array.
const std::map<std::string, soap::FieldKind> Words = {
    {"xs:string", soap::FieldKind::String},     {"xs:int", soap::FieldKind::Int},
    {"xs:short", soap::FieldKind::Short},       {"xs:unsignedByte", soap::FieldKind::UnsignedByte},
    {"xs:long", soap::FieldKind::Long},         {"xs:double", soap::FieldKind::Double},
    {"xs:boolean", soap::FieldKind::Boolean},   {"xs:decimal", soap::FieldKind::Decimal},
    {"xs:dateTime", soap::FieldKind::DateTime}, {"xs:anyType", soap::FieldKind::AnyType},
    {"xs:XmlDocument", soap::FieldKind::XmlDocument},
};

// Descriptions keyed by "{namespace}XML name": several types may share a name, so each key holds
// the sorted descriptions of all of them.
using Model = std::map<std::string, std::vector<std::string>>;

// Used for both the tables and the registry, so a difference between two lines comes from the data
// and not from the formatting. The brackets keep an empty type or item name visible.
std::string fieldLine(std::string_view member, std::string_view xml, soap::FieldKind kind, std::string_view type,
                      int options, std::string_view item)
{
    std::ostringstream out;
    out << "\n  " << member << ' ' << xml << ' ' << soap::kindName(kind) << " [" << type << "] " << options << " ["
        << item << ']';
    return out.str();
}

// Loads the tables and turns them into the same descriptions that registered() builds from the
// registry. Rows are keyed by "namespace|name" with the namespace as written in the table; uri()
// and nameOf() expand it when a description is made.
class Tables {
public:
    Tables()
    {
        // Must come first: the enumeration values below need the @shipper_name term, and at()
        // throws if it is absent.
        for (const Row& r : rows("namespaces.tsv"))
            m_terms[r[0]] = r[1];
        for (const Row& r : rows("types.tsv"))
            m_types[r[0] + "|" + r[1]] = r;
        for (const Row& r : rows("enumerations.tsv"))
            m_enums[r[0] + "|" + r[1]].push_back(replaceAll(r[3], "${SHIPPER}", m_terms.at("@shipper_name")));
        for (const Row& r : rows("arrays.tsv"))
            m_arrays[r[0] + "|" + r[1]] = r;
        for (const Row& r : rows("fields.tsv"))
            m_fields[r[0] + "|" + r[1]].push_back(r);
    }

    std::string uri(const std::string& ns) const
    {
        // A urn: address is complete already. A namespace listed as a term takes that term's
        // value, expanded further. The rest are appended to the @datacontract base, as
        // Dominio.Enumeradores is when it is no term.
        if (ns.starts_with("urn:"))
            return ns;
        if (auto it = m_terms.find(ns); it != m_terms.end())
            return terms(it->second);
        return m_terms.at("@datacontract") + ns;
    }
    // A text with every namespace term in it replaced by its value (the longest term first).
    std::string terms(std::string text) const
    {
        std::vector<std::string> names;
        for (const auto& [term, value] : m_terms)
            names.push_back(term);
        // A shorter term can be part of a longer one, and replacing it first would break the
        // longer one apart.
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        // Runs again after a replacement because a value may itself contain terms. Values must not
        // lead back to their own term, or the loop would not end.
        for (bool again = true; again;) {
            again = false;
            for (const std::string& t : names)
                if (text.find(t) != std::string::npos) {
                    text = replaceAll(text, t, m_terms.at(t));
                    again = true;
                }
        }
        return text;
    }
    std::string xmlOf(const std::string& key) const
    {
        const Row& t = m_types.at(key);
        return t[4].empty() ? t[1] : t[4];
    }
    std::string nameOf(const std::string& key) const
    {
        const auto bar = key.find('|');
        const std::string ns = key.substr(0, bar);
        return "{" + uri(ns) + "}" + (m_types.contains(key) ? xmlOf(key) : key.substr(bar + 1));
    }
    // Kind and "{namespace}Name" of a field's or an array item's type.
    std::pair<soap::FieldKind, std::string> reference(const std::string& ref) const
    {
        if (auto it = Words.find(ref); it != Words.end())
            return {it->second, ""};
        if (m_types.contains(ref))
            return {soap::FieldKind::Object, nameOf(ref)};
        if (m_enums.contains(ref))
            return {soap::FieldKind::Enumeration, nameOf(ref)};
        // A reference found nowhere is reported here but still returned as an array, so that the
        // rest of the model can be built and compared.
        EXPECT_TRUE(m_arrays.contains(ref)) << "unknown type " << ref;
        return {soap::FieldKind::Array, nameOf(ref)};
    }

    Model model() const
    {
        Model out;
        for (const auto& [key, t] : m_types) {
            const std::string name = nameOf(key);
            const std::set<std::string> flags = flagsOf(t[3]);
            if (flags.contains("text")) {
                out[name].push_back("text " + name);
                continue;
            }
            std::string d = "class " + name + (t[2].empty() ? "" : " : " + nameOf(t[2]));
            if (auto f = m_fields.find(key); f != m_fields.end())
                for (const Row& r : f->second) {
                    const auto [kind, type] = reference(r[3]);
                    // The member name is the XML name with F in front. The options cell must hold
                    // a number, since stoi throws on an empty one.
                    d += fieldLine("F" + r[2], r[2], kind, type, std::stoi(r[5]), r[4]);
                }
            out[name].push_back(d);
            // An element type has a second class with the same XML name, whose base is the complex
            // type; both descriptions are stored under one key.
            if (flags.contains("element"))
                out[name].push_back("element " + name + " : " + name);
        }
        for (const auto& [key, values] : m_enums) {
            std::string d = "enumeration " + nameOf(key);
            for (const std::string& v : values)
                d += "\n  " + v;
            out[nameOf(key)].push_back(d);
        }
        for (const auto& [key, a] : m_arrays) {
            const auto [kind, type] = reference(a[2]);
            const std::string d = "array " + nameOf(key) + " of " + std::string(soap::kindName(kind)) + " [" + type + "]";
            out[nameOf(key)].push_back(d);
            // Such an array is expected to have two type informations with equal descriptions, so
            // the text has to appear twice.
            if (a[3] == "element")
                out[nameOf(key)].push_back(d);
        }
        // File order and registration order can differ among types that share a name, so both
        // models sort their lists before they are compared.
        for (auto& [name, ds] : out)
            std::sort(ds.begin(), ds.end());
        return out;
    }

private:
    static std::set<std::string> flagsOf(const std::string& text)
    {
        std::set<std::string> out;
        std::istringstream in(text);
        for (std::string f; std::getline(in, f, ',');)
            if (!f.empty())
                out.insert(f);
        return out;
    }

    std::map<std::string, std::string> m_terms;
    std::map<std::string, Row> m_types, m_arrays;
    std::map<std::string, std::vector<std::string>> m_enums;
    std::map<std::string, std::vector<Row>> m_fields;
};

// Must give the same "{namespace}name" form as Tables::nameOf, because these texts are the keys by
// which the two models are matched.
std::string nameOf(const soap::ClassInfo& c)
{
    return "{" + std::string(c.namespaceUri) + "}" + std::string(c.xmlName);
}

std::string describe(const soap::ClassInfo& c)
{
    // Fields are not listed for an element class, as the table side does not list them either. "?"
    // marks a missing base and cannot equal the table's text, where a name in braces stands.
    if (c.elementClass)
        return "element " + nameOf(c) + " : " + (c.base ? nameOf(*c.base) : "?");
    std::string d = "class " + nameOf(c) + (c.base ? " : " + nameOf(*c.base) : "");
    for (const soap::FieldInfo& f : c.fields)
        d += fieldLine(f.member, f.xmlName, f.kind, f.typeName, f.options, f.itemName);
    return d;
}

std::string describe(const soap::TypeInfo& t)
{
    const std::string name = "{" + std::string(t.namespaceUri) + "}" + std::string(t.xmlName);
    switch (t.kind) {
    case soap::TypeKind::Text: return "text " + name;
    case soap::TypeKind::Array:
        return "array " + name + " of " + std::string(soap::kindName(t.itemKind)) + " [" + std::string(t.itemType) + "]";
    case soap::TypeKind::Enumeration: break;
    }
    std::string d = "enumeration " + name;
    for (std::string_view v : t.values)
        d += "\n  " + std::string(v);
    return d;
}

// Every class and type information the loaded units registered, each once, with the bases of the
// classes.
Model registered()
{
    // Addresses of the class and type informations already described, since several log entries
    // can lead to the same one. Identity decides, not text, so two separate informations with
    // equal descriptions are both kept, as the doubled "element" arrays require.
    std::set<const void*> seen;
    Model out;
    std::vector<const soap::ClassInfo*> classes;
    for (const soap::RegistryEntry& e : soap::registryLog()) {
        if (e.operation != soap::Operation::RegisterXSClass && e.operation != soap::Operation::RegisterXSInfo)
            continue;
        const std::string& xml = e.arguments[3].empty() ? e.arguments[2] : e.arguments[3];
        for (const soap::TypeBinding* b : soap::RemClassRegistry().lookup(e.arguments[1], xml)) {
            if (b->classInfo)
                classes.push_back(b->classInfo);
            if (b->typeInfo && seen.insert(b->typeInfo).second)
                out["{" + std::string(b->typeInfo->namespaceUri) + "}" + std::string(b->typeInfo->xmlName)].push_back(
                    describe(*b->typeInfo));
        }
    }
    // Indexed because the body appends base classes to the vector being walked, which may
    // invalidate iterators. Appending also carries the walk up each chain of bases.
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const soap::ClassInfo* c = classes[i];
        if (!seen.insert(c).second)
            continue;
        out[nameOf(*c)].push_back(describe(*c));
        if (c->base)
            classes.push_back(c->base);
    }
    for (auto& [name, ds] : out)
        std::sort(ds.begin(), ds.end());
    return out;
}

// The first line where two descriptions part, with the lines of each from there.
void expectSameLines(const std::string& subject, const std::string& want, const std::string& got)
{
    if (want == got)
        return;
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    };
    const auto w = lines(want), g = lines(got);
    std::size_t i = 0;
    while (i < w.size() && i < g.size() && w[i] == g[i])
        ++i;
    std::ostringstream message;
    message << subject << ": differs at line " << i + 1 << "\nthe tables:";
    for (std::size_t j = i; j < std::min(w.size(), i + 3); ++j)
        message << "\n  " << w[j];
    message << "\nthe registry:";
    for (std::size_t j = i; j < std::min(g.size(), i + 3); ++j)
        message << "\n  " << g[j];
    ADD_FAILURE() << message.str();
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

TEST(ContractTables, EveryTypeEnumerationAndArrayIsRegisteredAsTheTablesDescribeIt)
{
    const Model expected = Tables().model();
    const Model actual = registered();
    // Union of both sides, so a type that exists in just one of them is compared too, against a
    // placeholder text.
    std::set<std::string> names;
    for (const auto& [name, ds] : expected)
        names.insert(name);
    for (const auto& [name, ds] : actual)
        names.insert(name);
    int differences = 0;
    for (const std::string& name : names) {
        const auto e = expected.find(name), a = actual.find(name);
        const std::string want = e == expected.end() ? "(not in the tables)\n" : joined(e->second);
        const std::string got = a == actual.end() ? "(not registered)\n" : joined(a->second);
        // The counter rises for each difference, but only the first twenty are printed.
        if (want != got && ++differences <= 20)
            expectSameLines(name, want, got);
    }
    EXPECT_EQ(differences, 0);
    // Guards against the case where both sides are nearly empty and therefore agree.
    EXPECT_GT(names.size(), 300u);
}

std::string passingName(soap::Passing p)
{
    switch (p) {
    case soap::Passing::Const: return "const";
    case soap::Passing::Var: return "var";
    case soap::Passing::Out: return "out";
    }
    return "?";
}

int optionsOf(const std::string& text)
{
    return text.empty() ? 0 : std::stoi(text);
}

TEST(ContractTables, EveryInterfaceWithItsMethodsAndRegistrationsIsAsTheTablesDescribeIt)
{
    const Tables tables;
    std::map<std::string, std::vector<Row>> operations;
    for (const Row& r : rows("operations.tsv"))
        operations[r[0]].push_back(r);
    std::map<std::string, std::vector<Row>> parameters;  // by "interface.operation", in position order
    for (const Row& r : rows("parameters.tsv"))
        parameters[r[0] + "." + r[1]].push_back(r);
    // Position 0 is the operation's result, positions from 1 on are its parameters. The cells are
    // texts, in which "10" would come before "2", so they are compared as numbers.
    for (auto& [op, ps] : parameters)
        std::stable_sort(ps.begin(), ps.end(), [](const Row& a, const Row& b) { return std::stoi(a[2]) < std::stoi(b[2]); });
    std::map<std::string, Row> types;
    for (const Row& r : rows("types.tsv"))
        types[r[0] + "|" + r[1]] = r;

    // The loop below starts from the table rows and cannot notice an interface that is registered
    // without one. Comparing the two name lists at the end does.
    std::vector<std::string> expectedNames, registeredNames;
    for (const soap::RegistryEntry& e : soap::registryLog())
        if (e.operation == soap::Operation::RegisterInterface)
            registeredNames.push_back(e.arguments[0]);
    for (const Row& i : rows("interfaces.tsv")) {
        const std::string& name = i[1];
        expectedNames.push_back(name);
        const soap::InterfaceBinding* b = soap::InvRegistry().find(name);
        if (!b) {
            ADD_FAILURE() << name << " is not registered";
            continue;
        }
        std::ostringstream want, got;
        want << i[2] << ' ' << tables.uri(i[3]) << ' ' << i[4] << " [" << tables.terms(i[5]) << "] "
             << (i[6] == "document" ? "document" : "-") << '\n';
        got << b->info->guid << ' ' << b->namespaceUri << ' ' << b->wsdlEncoding << " [" << b->soapActionTemplate << "] "
            << (b->document ? "document" : "-") << '\n';
        // The header's class is looked up in the interface's own namespace, and its XML name is
        // expected twice: as the class's name and as the header's name.
        if (!i[7].empty()) {
            const Row& header = types.at(i[3] + "|" + i[7]);
            const std::string xml = header[4].empty() ? header[1] : header[4];
            want << "header " << xml << ' ' << xml << ' ' << tables.uri(i[3]) << '\n';
        }
        for (const soap::HeaderBinding& h : b->headers)
            got << "header " << h.headerClass->xmlName << ' ' << h.name << ' ' << h.namespaceUri << '\n';
        // The interface's own description: every operation, its parameters and result.
        for (const Row& o : operations[name]) {
            want << "operation " << o[2] << " :" << o[3];
            for (const Row& p : parameters[name + "." + o[2]])
                if (std::stoi(p[2]) > 0)
                    want << ' ' << p[4] << ' ' << p[3] << ' ' << p[5];
            want << '\n';
        }
        for (const soap::MethodInfo& m : b->info->methods) {
            got << "operation " << m.name << " :" << m.resultType;
            for (const soap::ParamInfo& p : m.params)
                got << ' ' << passingName(p.passing) << ' ' << p.name << ' ' << p.typeName;
            got << '\n';
        }
        // What a caller finds bound: the registered operations, their parameters then the result part.
        for (const Row& o : operations[name]) {
            // An operation may be described by the interface without being registered; column 6
            // tells which ones are.
            if (o[6] != "yes")
                continue;
            want << "method " << o[2] << " return " << o[4] << ' ' << optionsOf(o[5]) << '\n';
            // Sorted rows begin with position 0, but the registry lists the result last. Hence two
            // passes: rows 0, 1, 2 are written as 1, 2 in the first and 0 in the second.
            for (bool result : {false, true})
                for (const Row& p : parameters[name + "." + o[2]])
                    if (p[6] == "yes" && (std::stoi(p[2]) == 0) == result)
                        want << "  " << p[3] << " [" << (p[7].empty() ? "" : tables.uri(p[7])) << "] [" << p[8] << "] "
                             << optionsOf(p[9]) << '\n';
        }
        for (const soap::MethodBinding& m : b->methods) {
            got << "method " << m.name << " return " << m.returnName << ' ' << m.options << '\n';
            for (const soap::ParamBinding& p : m.params)
                got << "  " << p.name << " [" << p.namespaceUri << "] [" << p.arrayItemName << "] " << p.options << '\n';
        }
        expectSameLines(name, want.str(), got.str());
    }
    // Sorted so that table order and load order need not agree. Duplicates are kept, so a name
    // registered twice still shows as a difference.
    std::sort(expectedNames.begin(), expectedNames.end());
    std::sort(registeredNames.begin(), registeredNames.end());
    EXPECT_EQ(expectedNames, registeredNames);
}

}
