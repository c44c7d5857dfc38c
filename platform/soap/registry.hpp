#pragma once

// The process-wide registries of the SOAP run time: the invokable-interface registry and the
// remotable-type registry. Contract units register into them at load; nothing is ever taken
// out (entries live until the process ends). Every entry is logged with the unit that made
// it (see RegisteringUnit), in the order made, in one log shared by both registries.
// Registration checks nothing and reports nothing; it throws only std::bad_alloc, and
// std::invalid_argument for an option text of the wrong shape.
// Single-threaded: registration runs on the thread that loads the module.

#include "platform/soap/option_text.hpp"
#include "platform/soap/type_info.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

enum class Operation : std::uint8_t {
    RegisterInterface, RegisterDefaultSOAPAction, RegisterInvokeOptions, RegisterHeaderClass,
    RegisterMethodInfo, RegisterParamInfo, RegisterXSClass, RegisterXSInfo, RegisterExternalPropName,
};
std::string_view operationName(Operation operation);

enum class InvokeOption : std::uint8_t { ioDocument };
enum class HeaderMethodType : std::uint8_t { hmtAll };
enum class MultiRefOption : std::uint8_t { ocDefault };

// One registration call, with its arguments as text in their order.
struct RegistryEntry {
    std::size_t sequence;
    std::string unit;
    Operation operation;
    std::vector<std::string> arguments;
};

const std::vector<RegistryEntry>& registryLog();

// Names the unit whose registrations run while it lives (units do not nest).
class RegisteringUnit {
public:
    explicit RegisteringUnit(std::string_view unit);
    ~RegisteringUnit();
    RegisteringUnit(const RegisteringUnit&) = delete;
    RegisteringUnit& operator=(const RegisteringUnit&) = delete;
};

// What a caller of an interface finds bound to it.
struct ParamBinding {
    std::string name;
    std::string namespaceUri;
    std::string arrayItemName;
    int options = 0;
};
struct MethodBinding {
    std::string name;
    std::string returnName;
    int options = 0;
    std::vector<ParamBinding> params;  // the result part is the one named like returnName
};
struct HeaderBinding {
    const ClassInfo* headerClass = nullptr;
    std::string name;
    std::string namespaceUri;
    HeaderMethodType methodType = HeaderMethodType::hmtAll;
    bool required = false;
};
struct InterfaceBinding {
    const InterfaceInfo* info = nullptr;
    std::string namespaceUri;
    std::string wsdlEncoding;
    std::string soapActionTemplate;
    bool document = false;
    std::vector<HeaderBinding> headers;
    std::vector<MethodBinding> methods;

    const MethodBinding* method(std::string_view name) const;
    // The template with "%operationName%" replaced by the operation's name.
    std::string soapAction(std::string_view operation) const;
};

class InvokableClassRegistry {
public:
    void RegisterInterface(const InterfaceInfo& info, std::string_view namespaceUri, std::string_view wsdlEncoding,
                           std::string_view doc, std::string_view extName);
    void RegisterDefaultSOAPAction(const InterfaceInfo& info, std::string_view defSoapAction);
    void RegisterInvokeOptions(const InterfaceInfo& info, InvokeOption option);
    void RegisterHeaderClass(const InterfaceInfo& info, const ClassInfo& headerClass, std::string_view headerName,
                             std::string_view headerNamespace, HeaderMethodType methodType, bool required);
    void RegisterMethodInfo(const InterfaceInfo& info, std::string_view internalName, std::string_view externalName,
                            std::string_view optionText, int xmlOptions);
    void RegisterParamInfo(const InterfaceInfo& info, std::string_view methodName, std::string_view internalParamName,
                           std::string_view externalParamName, std::string_view optionText, int xmlOptions);

    // The interface registered under that name, or null.
    const InterfaceBinding* find(std::string_view interfaceName) const;

private:
    InterfaceBinding& binding(const InterfaceInfo& info);
    std::vector<InterfaceBinding> m_interfaces;
};

// A class, enumeration, array or text type bound to its (namespace, XML name).
struct TypeBinding {
    std::string unit;
    const ClassInfo* classInfo = nullptr;  // classes
    const TypeInfo* typeInfo = nullptr;    // enumerations, arrays, text types
    std::string namespaceUri;
    std::string name;     // the in-memory name as registered
    std::string xmlName;  // the external name where given, else the name
    bool scalar = false;
};

class RemotableTypeRegistry {
public:
    void RegisterXSClass(const ClassInfo& aClass, std::string_view uri, std::string_view name, std::string_view extName,
                         bool isScalar, MultiRefOption multiRef);
    void RegisterXSInfo(const TypeInfo& info, std::string_view uri, std::string_view name, std::string_view extName);
    void RegisterExternalPropName(const ClassInfo& info, std::string_view internalName, std::string_view optionText);

    // Every entry bound to the namespace and XML name, in registration order (one per
    // registering unit and class: which one a reader uses is the caller's choice).
    std::vector<const TypeBinding*> lookup(std::string_view uri, std::string_view xmlName) const;
    // The item element name registered for an array property of a class, or empty.
    std::string arrayItemName(const ClassInfo& info, std::string_view property) const;

private:
    struct PropName {
        const ClassInfo* info;
        std::string property;
        std::string itemName;
    };
    std::vector<TypeBinding> m_types;
    std::vector<PropName> m_propNames;
};

InvokableClassRegistry& InvRegistry();
RemotableTypeRegistry& RemClassRegistry();

}
