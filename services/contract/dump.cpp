/*
 * Prints the SOAP registry as tab-separated text in three parts: the log as registered, then class
 * fields, then enumeration values. The second pass over the log only collects the types, so that
 * the parts are not mixed.
 */
#include "services/contract/dump.hpp"

#include "platform/soap/registry.hpp"

#include <set>

namespace services {

void EscreveRegistro(std::ostream& out)
{
    // One set of addresses serves classes and enumerations. The vectors keep the order of first
    // sight, because the set sorts by address, which may differ between runs.
    std::set<const void*> written;
    std::vector<const soap::ClassInfo*> classes;
    std::vector<const soap::TypeInfo*> enumerations;
    for (const soap::RegistryEntry& e : soap::registryLog()) {
        out << e.unit << '\t' << soap::operationName(e.operation);
        for (const std::string& a : e.arguments)
            out << '\t' << a;
        out << '\n';
    }
    for (const soap::RegistryEntry& e : soap::registryLog()) {
        if (e.operation != soap::Operation::RegisterXSClass && e.operation != soap::Operation::RegisterXSInfo)
            continue;
        // Looks up by argument 1 together with argument 3, or argument 2 when 3 is empty, so these
        // two operations must log at least four arguments.
        for (const soap::TypeBinding* t : soap::RemClassRegistry().lookup(e.arguments[1], e.arguments[3].empty() ? e.arguments[2] : e.arguments[3])) {
            // insert().second is true only the first time, so a type registered twice is listed
            // once.
            if (t->classInfo && written.insert(t->classInfo).second)
                classes.push_back(t->classInfo);
            if (t->typeInfo && t->typeInfo->kind == soap::TypeKind::Enumeration && written.insert(t->typeInfo).second)
                enumerations.push_back(t->typeInfo);
        }
    }
    for (const soap::ClassInfo* c : classes) {
        const std::string type = "{" + std::string(c->namespaceUri) + "}" + std::string(c->xmlName) + "\t" + std::string(c->name);
        // A class without fields gets no line here.
        for (const soap::FieldInfo& f : c->fields)
            out << "type\t" << type << '\t' << f.member << '\t' << f.xmlName << '\t' << soap::kindName(f.kind) << '\t'
                << f.typeName << '\t' << f.options << '\t' << f.itemName << '\n';
    }
    for (const soap::TypeInfo* t : enumerations)
        for (std::size_t i = 0; i < t->values.size(); ++i)
            out << "enumeration\t{" << t->namespaceUri << '}' << t->xmlName << '\t' << i << '\t' << t->values[i] << '\n';
}

}
