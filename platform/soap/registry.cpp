/*
 * Records registrations twice: as text in one shared log, and as bindings that callers look up
 * later. Each Register method first calls record(), which stamps the entry with the current unit,
 * and then updates the bindings of its own registry. Interface calls meet in binding(), which
 * finds or creates the entry for an interface, so they may come in any order. Type registrations
 * simply append, and duplicates stay side by side.
 */
#include "platform/soap/registry.hpp"

#include <array>

namespace soap {

namespace {

struct Log {
    std::vector<RegistryEntry> entries;
    std::string unit;
};

// A function-local static is built on first use, so registrations that run during static
// initialization find the log ready whatever the order of the translation units.
Log& log()
{
    static Log instance;
    return instance;
}

void record(Operation operation, std::vector<std::string> arguments)
{
    Log& l = log();
    // Sequence numbers start at 1 and follow the position in the log, because the size is read
    // before the entry is added.
    l.entries.push_back(RegistryEntry{l.entries.size() + 1, l.unit, operation, std::move(arguments)});
}

std::string text(std::string_view s)
{
    return std::string(s);
}

std::string number(int n)
{
    return std::to_string(n);
}

}

std::string_view kindName(FieldKind kind)
{
    // Indexed by the enumerator's value, so the names must stay in the order of FieldKind; a new
    // kind needs its name at the same position.
    static constexpr std::array<std::string_view, 14> names = {
        "string", "int", "short", "unsignedByte", "long", "double", "boolean", "decimal", "dateTime", "anyType",
        "XML document", "enumeration", "complex type", "array type"};
    return names[std::size_t(kind)];
}

std::optional<std::uint8_t> TypeInfo::ordinalOf(std::string_view t) const
{
    // The position in values is the ordinal, which makes this the inverse of text(); a text that
    // is not listed gives nullopt, not an exception.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == t)
            return std::uint8_t(i);
    return std::nullopt;
}

std::string_view operationName(Operation operation)
{
    // Same order as the enumerators of Operation, which serve as the index.
    static constexpr std::array<std::string_view, 9> names = {
        "RegisterInterface", "RegisterDefaultSOAPAction", "RegisterInvokeOptions", "RegisterHeaderClass",
        "RegisterMethodInfo", "RegisterParamInfo", "RegisterXSClass", "RegisterXSInfo", "RegisterExternalPropName"};
    return names[std::size_t(operation)];
}

const std::vector<RegistryEntry>& registryLog()
{
    return log().entries;
}

RegisteringUnit::RegisteringUnit(std::string_view unit)
{
    log().unit = std::string(unit);
}

// Clears the name and restores no earlier one, which is why units must not nest: after an inner
// unit ends, further registrations would be logged with an empty unit.
RegisteringUnit::~RegisteringUnit()
{
    log().unit.clear();
}

const MethodBinding* InterfaceBinding::method(std::string_view name) const
{
    for (const MethodBinding& m : methods)
        if (m.name == name)
            return &m;
    return nullptr;
}

std::string InterfaceBinding::soapAction(std::string_view operation) const
{
    static constexpr std::string_view placeholder = "%operationName%";
    std::string out = soapActionTemplate;
    // The search resumes behind the inserted name, so a name that itself contains the placeholder
    // is not expanded again and the loop ends. With the template "urn:x#%operationName%" and the
    // operation "Send" the result is "urn:x#Send"; a template without the placeholder comes back
    // unchanged.
    for (auto at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at + operation.size()))
        out.replace(at, placeholder.size(), operation);
    return out;
}

// Finds the entry by the address of the info object, not by its name, and creates an empty one on
// first use. The returned reference holds only until another interface is added, since growing the
// vector may move its elements; callers use it at once and don't keep it.
InterfaceBinding& InvokableClassRegistry::binding(const InterfaceInfo& info)
{
    for (InterfaceBinding& b : m_interfaces)
        if (b.info == &info)
            return b;
    m_interfaces.push_back(InterfaceBinding{});
    m_interfaces.back().info = &info;
    return m_interfaces.back();
}

const InterfaceBinding* InvokableClassRegistry::find(std::string_view name) const
{
    // Compares names, unlike binding(); the first interface registered under a name is the one
    // found. The pointer is subject to the same growth of the vector.
    for (const InterfaceBinding& b : m_interfaces)
        if (b.info->name == name)
            return &b;
    return nullptr;
}

void InvokableClassRegistry::RegisterInterface(const InterfaceInfo& info, std::string_view ns, std::string_view encoding,
                                               std::string_view doc, std::string_view extName)
{
    record(Operation::RegisterInterface, {text(info.name), text(info.guid), text(ns), text(encoding), text(doc), text(extName)});
    // Registering the same interface again overwrites these two values and keeps its methods and
    // headers. The guid, doc and external name go to the log only.
    InterfaceBinding& b = binding(info);
    b.namespaceUri = ns;
    b.wsdlEncoding = encoding;
}

void InvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceInfo& info, std::string_view action)
{
    record(Operation::RegisterDefaultSOAPAction, {text(info.name), text(action)});
    binding(info).soapActionTemplate = action;
}

void InvokableClassRegistry::RegisterInvokeOptions(const InterfaceInfo& info, InvokeOption option)
{
    record(Operation::RegisterInvokeOptions, {text(info.name), "ioDocument"});
    binding(info).document = option == InvokeOption::ioDocument;
}

void InvokableClassRegistry::RegisterHeaderClass(const InterfaceInfo& info, const ClassInfo& headerClass,
                                                 std::string_view name, std::string_view ns, HeaderMethodType type,
                                                 bool required)
{
    record(Operation::RegisterHeaderClass,
           {text(info.name), text(headerClass.name), text(name), text(ns), "hmtAll", required ? "true" : "false"});
    binding(info).headers.push_back(HeaderBinding{&headerClass, text(name), text(ns), type, required});
}

void InvokableClassRegistry::RegisterMethodInfo(const InterfaceInfo& info, std::string_view internalName,
                                                std::string_view externalName, std::string_view options, int xmlOptions)
{
    // Logged before the option text is parsed, so a text that throws leaves a log entry but no
    // method binding. The external name is not kept in the binding.
    record(Operation::RegisterMethodInfo, {text(info.name), text(internalName), text(externalName), text(options), number(xmlOptions)});
    MethodBinding m;
    m.name = internalName;
    m.returnName = optionValue(parseOptionText(options), "ReturnName");
    m.options = xmlOptions;
    binding(info).methods.push_back(std::move(m));
}

void InvokableClassRegistry::RegisterParamInfo(const InterfaceInfo& info, std::string_view methodName,
                                               std::string_view internalParam, std::string_view externalParam,
                                               std::string_view options, int xmlOptions)
{
    record(Operation::RegisterParamInfo,
           {text(info.name), text(methodName), text(internalParam), text(externalParam), text(options), number(xmlOptions)});
    // Parsed before any binding is touched: a malformed text throws while the interface is still
    // as it was.
    const OptionSettings settings = parseOptionText(options);
    InterfaceBinding& b = binding(info);
    MethodBinding* m = nullptr;
    // The loop runs on after a match, so among methods of the same name the one registered last
    // receives the parameter.
    for (MethodBinding& candidate : b.methods)
        if (candidate.name == methodName)
            m = &candidate;
    // A method without an entry of its own gets one here, with an empty return name and no
    // options, so its parameters have a place to go.
    if (!m) {
        b.methods.push_back(MethodBinding{text(methodName), {}, 0, {}});
        m = &b.methods.back();
    }
    // Parameters are appended in the order of the calls. A setting absent from the option text
    // becomes an empty string.
    m->params.push_back(ParamBinding{text(internalParam), optionValue(settings, "Namespace"),
                                     optionValue(settings, "ArrayItemName"), xmlOptions});
}

void RemotableTypeRegistry::RegisterXSClass(const ClassInfo& aClass, std::string_view uri, std::string_view name,
                                            std::string_view extName, bool isScalar, MultiRefOption)
{
    record(Operation::RegisterXSClass,
           {text(aClass.name), text(uri), text(name), text(extName), isScalar ? "true" : "false", "ocDefault"});
    // Exactly one of the two info pointers is set: the class here, the type information in
    // RegisterXSInfo. The external name, when given, becomes the XML name that lookup() matches:
    // name "Item2" with external name "Item" is found as "Item", with an empty one as "Item2".
    m_types.push_back(TypeBinding{log().unit, &aClass, nullptr, text(uri), text(name),
                                  text(extName.empty() ? name : extName), isScalar});
}

void RemotableTypeRegistry::RegisterXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name,
                                           std::string_view extName)
{
    record(Operation::RegisterXSInfo, {text(info.name), text(uri), text(name), text(extName)});
    m_types.push_back(TypeBinding{log().unit, nullptr, &info, text(uri), text(name), text(extName.empty() ? name : extName), false});
}

void RemotableTypeRegistry::RegisterExternalPropName(const ClassInfo& info, std::string_view internalName,
                                                     std::string_view options)
{
    record(Operation::RegisterExternalPropName, {text(info.name), text(internalName), text(options)});
    m_propNames.push_back(PropName{&info, text(internalName), optionValue(parseOptionText(options), "ArrayItemName")});
}

std::vector<const TypeBinding*> RemotableTypeRegistry::lookup(std::string_view uri, std::string_view xmlName) const
{
    std::vector<const TypeBinding*> out;
    // Both parts must match exactly. The pointers lead into m_types, so they must not be kept
    // across a further type registration, which may move the entries.
    for (const TypeBinding& t : m_types)
        if (t.namespaceUri == uri && t.xmlName == xmlName)
            out.push_back(&t);
    return out;
}

std::string RemotableTypeRegistry::arrayItemName(const ClassInfo& info, std::string_view property) const
{
    // Matches the very class object given; a property registered for a base class is not found
    // through a derived one, so the caller has to ask for each class in turn.
    for (const PropName& p : m_propNames)
        if (p.info == &info && p.property == property)
            return p.itemName;
    return {};
}

// Built on first use, like the log, so that units can register while the program is still loading.
InvokableClassRegistry& InvRegistry()
{
    static InvokableClassRegistry instance;
    return instance;
}

RemotableTypeRegistry& RemClassRegistry()
{
    static RemotableTypeRegistry instance;
    return instance;
}

}
