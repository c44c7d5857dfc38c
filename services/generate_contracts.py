#!/usr/bin/env python3
"""Generates the C++ of the web-service contracts from the tables in services/data.

Reads the tables (one row per type, field, enumeration value, array type, interface,
operation, parameter, ordered registration and boleto entry), checks every reference
(no unknown type, no duplicate field or value, the declared counts of counts.tsv) and
writes, into the output folder:
  contracts.hpp           every enumeration, array type and contract class
  <family>_types*.cpp     destructors, setters and the type information of the classes
                          of the small, tracking, risk and transport contracts
  type_lists.cpp          the type information of the enumerations and array types
  unit_<unit>.cpp         a unit's interfaces and its load-time registration procedure
  contract_units.cpp      the list of the units with their init counters
  boleto_entries.cpp      the boleto key lists' entries
A failed check prints every problem and exits with status 1, so the build stops.
"""

import collections
import os
import sys

DATA, OUT = sys.argv[1], sys.argv[2]
# The generated sources; services/CMakeLists.txt lists the same files.
TRANSPORT_SOURCES = 8
TYPE_FILES = ['small_types.cpp', 'tracking_types.cpp', 'risk_types.cpp', 'type_lists.cpp'] + [
    'transport_types_%d.cpp' % (n + 1) for n in range(TRANSPORT_SOURCES)]
problems = []


def fail(message):
    problems.append(message)


def stop_if_problems():
    if problems:
        for p in problems:
            print('generate_contracts: ' + p, file=sys.stderr)
        sys.exit(1)


def rows(name):
    with open(os.path.join(DATA, name), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line and not line.startswith('#'):
                yield line.split('\t')


# --- namespaces -------------------------------------------------------------------------
TERMS = {r[0]: r[1] for r in rows('namespaces.tsv')}
SHIPPER = TERMS['@shipper_name']


def uri(ns):
    if ns.startswith('urn:'):
        return ns
    if ns in TERMS:
        value = TERMS[ns]
        for term in ('@datacontract', '@shipper_name'):
            value = value.replace(term, TERMS[term])
        return value
    return TERMS['@datacontract'] + ns


def cpp_ns(ns):
    if ns.startswith('urn:'):
        return ns[4:].replace('-', '_')
    if ns.startswith('@'):
        return ns[1:] + '_ns'
    for prefix in ('Dominio.ObjetosDeValor.', 'Dominio.'):
        if ns.startswith(prefix):
            return ns[len(prefix):].replace('.', '_')
    return ns.replace('.', '_')


KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await co_return
co_yield decltype default delete do double dynamic_cast else enum explicit export extern false float for
friend goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private
protected public register reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef typeid typename union unsigned
using virtual void volatile wchar_t while xor xor_eq'''.split())


def ident(name):
    out = name.replace('ç', 'c').replace('Ç', 'C').replace('ã', 'a')
    if not all(c.isalnum() or c == '_' for c in out) or not out.isascii():
        fail('no C++ name for %r' % name)
    return out + '_' if out in KEYWORDS else out


# --- tables -------------------------------------------------------------------------------
Type = collections.namedtuple('Type', 'ns id xml base flags fields')
types = collections.OrderedDict()
for ns, tid, base, flags, xml in rows('types.tsv'):
    key = (ns, tid)
    if key in types:
        fail('type %s twice in %s' % (tid, ns))
    types[key] = Type(ns, tid, xml or tid, base, set(f for f in flags.split(',') if f), [])

Field = collections.namedtuple('Field', 'name type item options')
for ns, tid, name, ftype, item, options in rows('fields.tsv'):
    t = types.get((ns, tid))
    if t is None:
        fail('field %s of unknown type %s|%s' % (name, ns, tid))
        continue
    if any(f.name == name for f in t.fields):
        fail('field %s twice in %s|%s' % (name, ns, tid))
    t.fields.append(Field(name, ftype, item, int(options)))

enums = collections.OrderedDict()
for ns, name, ordinal, value in rows('enumerations.tsv'):
    values = enums.setdefault((ns, name), [])
    if int(ordinal) != len(values):
        fail('enumeration %s: ordinal %s out of order' % (name, ordinal))
    value = value.replace('${SHIPPER}', SHIPPER)
    if value in values:
        fail('enumeration %s: value %s twice' % (name, value))
    values.append(value)

Array = collections.namedtuple('Array', 'ns name item twin')
arrays = collections.OrderedDict()
for ns, name, item, twin in rows('arrays.tsv'):
    if (ns, name) in arrays:
        fail('array type %s twice in %s' % (name, ns))
    arrays[(ns, name)] = Array(ns, name, item, twin == 'element')

WORDS = {'xs:string': 'String', 'xs:int': 'Int', 'xs:short': 'Short', 'xs:unsignedByte': 'UnsignedByte',
         'xs:long': 'Long', 'xs:double': 'Double', 'xs:boolean': 'Boolean', 'xs:decimal': 'Decimal',
         'xs:dateTime': 'DateTime', 'xs:anyType': 'AnyType', 'xs:XmlDocument': 'XmlDocument'}
CPP_VALUE = {'String': 'std::string', 'Int': 'std::int32_t', 'Short': 'std::int16_t',
             'UnsignedByte': 'std::uint8_t', 'Long': 'std::int64_t', 'Double': 'double', 'Boolean': 'bool',
             'AnyType': '::soap::AnyValue'}


def kind_of(ref):
    """Kind and key of a referenced type: ('Int', None), ('Object', key), ..."""
    if ref in WORDS:
        return WORDS[ref], None
    if '|' not in ref:
        fail('unknown type reference %r' % ref)
        return 'String', None
    key = tuple(ref.split('|', 1))
    if key in types:
        return 'Object', key
    if key in enums:
        return 'Enumeration', key
    if key in arrays:
        return 'Array', key
    fail('unknown type %s' % ref)
    return 'String', None


for t in types.values():
    if t.base and tuple(t.base.split('|')) not in types:
        fail('unknown base %s of %s' % (t.base, t.id))
    for f in t.fields:
        kind_of(f.type)
for a in arrays.values():
    kind_of(a.item)
stop_if_problems()

# --- C++ names per namespace: element classes plain, then suffixes (see the model's rule) ---
cpp_complex, cpp_element, cpp_enum, cpp_array, cpp_array_twin = {}, {}, {}, {}, {}


def assign_names():
    groups = collections.defaultdict(list)
    for key, t in types.items():
        groups[(t.ns, t.xml)].append(('type', key))
    for key in enums:
        groups[key].append(('enum', key))
    for key in arrays:
        groups[key].append(('array', key))
    for (ns, xml), members in groups.items():
        names = []
        def take():
            n = xml if not names else '%s%d' % (xml, len(names) + 1)
            names.append(n)
            return ident(n)
        for kind, key in members:
            if kind == 'type' and 'element' in types[key].flags:
                cpp_element[key] = take()
            if kind == 'array' and arrays[key].twin:
                cpp_array_twin[key] = take()
        for kind, key in members:
            if kind == 'type':
                cpp_complex[key] = take()
            elif kind == 'enum':
                cpp_enum[key] = take()
            elif kind == 'array':
                cpp_array[key] = take()


assign_names()


def qualified(ns, name):
    return '::services::contracts::%s::%s' % (cpp_ns(ns), name)


def cpp_type(ref):
    kind, key = kind_of(ref)
    if kind in CPP_VALUE:
        return CPP_VALUE[kind]
    if kind == 'Decimal':
        return 'std::unique_ptr<::soap::XsDecimal>'
    if kind == 'DateTime':
        return 'std::unique_ptr<::soap::XsDateTime>'
    if kind == 'XmlDocument':
        return '::soap::XmlDocumentRef'
    if kind == 'Object':
        return 'std::unique_ptr<%s>' % qualified(key[0], cpp_complex[key])
    if kind == 'Enumeration':
        return qualified(key[0], cpp_enum[key])
    return qualified(key[0], cpp_array[key])


def array_item_is_object(key):
    return kind_of(arrays[key].item)[0] == 'Object'


def owned(field):
    kind, key = kind_of(field.type)
    if kind in ('Decimal', 'DateTime', 'Object', 'XmlDocument'):
        return True
    return kind == 'Array' and array_item_is_object(key)


def ordered_types():
    """Classes with every base before the classes that extend it."""
    done, out = set(), []
    def visit(key):
        if key in done:
            return
        base = types[key].base
        if base:
            visit(tuple(base.split('|')))
        done.add(key)
        out.append(key)
    for key in types:
        visit(key)
    return out


# --- the header -----------------------------------------------------------------------------
def c_str(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def write(name, text):
    path = os.path.join(OUT, name)
    old = None
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            old = f.read()
    if old != text:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


def header():
    out = ['// Generated from services/data by services/generate_contracts.py: do not edit.',
           '#pragma once', '',
           '#include "platform/soap/remotable.hpp"', '#include "platform/soap/type_info.hpp"',
           '#include "platform/soap/xs_values.hpp"', '',
           '#include <cstdint>', '#include <memory>', '#include <string>', '#include <vector>', '']
    by_ns = collections.defaultdict(list)
    for key in enums:
        by_ns[key[0]].append(key)
    out.append('// Enumerations: the ordinal is the position; xmlText() gives the text on the wire.')
    for ns, keys in by_ns.items():
        out.append('namespace services::contracts::%s {' % cpp_ns(ns))
        for key in keys:
            name = cpp_enum[key]
            out.append('enum class %s : std::uint8_t { %s };' % (name, ', '.join(ident(v) for v in enums[key])))
            out.append('extern const ::soap::TypeInfo %s_info;' % name)
            out.append('inline std::string_view xmlText(%s v) { return %s_info.text(std::uint8_t(v)); }' % (name, name))
        out.append('}')
    out.append('')
    out.append('// Every class, declared ahead: the types of the contracts refer to one another in rings.')
    by_ns = collections.defaultdict(list)
    for key in types:
        by_ns[key[0]].append(key)
    for ns, keys in by_ns.items():
        decl = []
        for key in keys:
            decl.append('class %s;' % cpp_complex[key])
            if key in cpp_element:
                decl.append('class %s;' % cpp_element[key])
        out.append('namespace services::contracts::%s { %s }' % (cpp_ns(ns), ' '.join(decl)))
    out.append('')
    out.append('// Array types: arrays of objects own their elements through the instance that holds them.')
    by_ns = collections.defaultdict(list)
    for key in arrays:
        by_ns[key[0]].append(key)
    for ns, keys in by_ns.items():
        out.append('namespace services::contracts::%s {' % cpp_ns(ns))
        for key in keys:
            a = arrays[key]
            kind, ikey = kind_of(a.item)
            if kind == 'Object':
                item = 'std::unique_ptr<%s>' % qualified(ikey[0], cpp_complex[ikey])
            elif kind == 'UnsignedByte':
                item = 'std::uint8_t'
            else:
                item = cpp_type(a.item)
            out.append('using %s = std::vector<%s>;' % (cpp_array[key], item))
            out.append('extern const ::soap::TypeInfo %s_info;' % cpp_array[key])
            if key in cpp_array_twin:
                out.append('using %s = %s;' % (cpp_array_twin[key], cpp_array[key]))
                out.append('extern const ::soap::TypeInfo %s_info;' % cpp_array_twin[key])
        out.append('}')
    out.append('')
    for key in ordered_types():
        t = types[key]
        name = cpp_complex[key]
        base = qualified(t.base.split('|')[0], cpp_complex[tuple(t.base.split('|'))]) if t.base else (
            '::soap::SoapHeader' if 'header' in t.flags else '::soap::Remotable')
        out.append('namespace services::contracts::%s {' % cpp_ns(t.ns))
        if 'text' in t.flags:
            out.append('// A named text type: the content of the response element as one string.')
            out.append('struct %s { std::string text; };' % name)
            out.append('extern const ::soap::TypeInfo %s_info;' % name)
            out.append('}')
            continue
        out.append('class %s : public %s {' % (name, base))
        out.append('public:')
        out.append('    static const ::soap::ClassInfo classInfo;')
        if any(owned(f) for f in t.fields):
            out.append('    ~%s() override;' % name)
        members = []
        for f in t.fields:
            prop = ident(f.name)
            if prop == name:
                prop += '_'
            ct = cpp_type(f.type)
            kind, _ = kind_of(f.type)
            optional = bool(f.options & 1)
            flag = '    bool F%s_Specified = false;' % f.name if optional else None
            if kind in ('Decimal', 'DateTime', 'Object'):
                out.append('    %s %s() const { return F%s.get(); }' % (ct[len('std::unique_ptr<'):-1] + '*', prop, f.name))
                out.append('    // Takes the object; hands back the one held before, which the instance no longer owns.')
                out.append('    [[nodiscard]] %s set%s(%s value);' % (ct, f.name, ct))
            elif kind == 'Array':
                out.append('    const %s& %s() const { return F%s; }' % (ct, prop, f.name))
                out.append('    %s& %s() { return F%s; }' % (ct, prop, f.name))
                out.append('    // Takes the array; hands back the one held before.')
                out.append('    %s set%s(%s value);' % (ct, f.name, ct))
            elif kind in ('String', 'AnyType', 'XmlDocument'):
                out.append('    const %s& %s() const { return F%s; }' % (ct, prop, f.name))
                out.append('    void set%s(%s value) { F%s = std::move(value);%s }' % (
                    f.name, ct, f.name, ' F%s_Specified = true;' % f.name if optional else ''))
            else:
                out.append('    %s %s() const { return F%s; }' % (ct, prop, f.name))
                out.append('    void set%s(%s value) { F%s = value;%s }' % (
                    f.name, ct, f.name, ' F%s_Specified = true;' % f.name if optional else ''))
            if optional:
                out.append('    bool %s_Specified() const { return F%s_Specified; }' % (f.name, f.name))
            default = '' if kind in ('Decimal', 'DateTime', 'Object', 'Array', 'String', 'AnyType', 'XmlDocument') else '{}'
            members.append('    %s F%s%s;' % (ct, f.name, default))
            if flag:
                members.append(flag)
        if members:
            out.append('private:')
            out += members
        out.append('};')
        if key in cpp_element:
            out.append('class %s : public %s {' % (cpp_element[key], name))
            out.append('public:')
            out.append('    static const ::soap::ClassInfo classInfo;')
            out.append('};')
        out.append('}')
    write('contracts.hpp', '\n'.join(out) + '\n')


def field_info(f):
    kind, key = kind_of(f.type)
    tname = ''
    if key:
        tname = '{%s}%s' % (uri(key[0]), (types[key].xml if kind == 'Object' else key[1]))
    return '{%s, %s, ::soap::FieldKind::%s, %s, %d, %s}' % (
        c_str('F' + f.name), c_str(f.name), kind, c_str(tname), f.options, c_str(f.item))


def family(ns):
    """The contract family of a namespace: its generated types go to that family's sources."""
    if ns == '@tracking':
        return 'tracking'
    if ns.startswith('ApisulLog'):
        return 'risk'
    if ns in ('@pamcard', '@default') or ns.startswith('urn:'):
        return 'small'
    return 'transport'


def type_sources():
    keys = ordered_types()
    files = collections.OrderedDict((name, []) for name in TYPE_FILES)
    transport = [k for k in keys if family(k[0]) == 'transport']
    size = (len(transport) + TRANSPORT_SOURCES - 1) // TRANSPORT_SOURCES
    for n in range(TRANSPORT_SOURCES):
        files['transport_types_%d.cpp' % (n + 1)] = transport[n * size:(n + 1) * size]
    for k in keys:
        if family(k[0]) != 'transport':
            files['%s_types.cpp' % family(k[0])].append(k)
    for filename, chunk in files.items():
        out = ['// Generated from services/data by services/generate_contracts.py: do not edit.',
               '#include "services/generated/contracts.hpp"', '', '#include <utility>', '']
        for key in chunk:
            out += class_definitions(key)
        if filename == 'type_lists.cpp':
            out += enum_and_array_info()
        write(filename, '\n'.join(out) + '\n')


def class_definitions(key):
    out = []
    t = types[key]
    name = cpp_complex[key]
    out.append('namespace services::contracts::%s {' % cpp_ns(t.ns))
    if 'text' in t.flags:
        out.append('const ::soap::TypeInfo %s_info{::soap::TypeKind::Text, %s, %s, %s, {}};' % (
            name, c_str(name), c_str(t.xml), c_str(uri(t.ns))))
        out.append('}')
        return out
    if t.fields:
        out.append('static const ::soap::FieldInfo %s_fields[] = {' % name)
        out += ['    %s,' % field_info(f) for f in t.fields]
        out.append('};')
    fields = '%s_fields' % name if t.fields else '{}'
    base = '&%s::classInfo' % qualified(t.base.split('|')[0], cpp_complex[tuple(t.base.split('|'))]) if t.base else 'nullptr'
    out.append('const ::soap::ClassInfo %s::classInfo{%s, %s, %s, %s, %s, false};' % (
        name, c_str(name), c_str(t.xml), c_str(uri(t.ns)), base, fields))
    if key in cpp_element:
        out.append('const ::soap::ClassInfo %s::classInfo{%s, %s, %s, &%s::classInfo, {}, true};' % (
            cpp_element[key], c_str(cpp_element[key]), c_str(t.xml), c_str(uri(t.ns)), name))
    for f in t.fields:
        kind, _ = kind_of(f.type)
        ct = cpp_type(f.type)
        flag = ' F%s_Specified = true;' % f.name if f.options & 1 else ''
        if kind in ('Decimal', 'DateTime', 'Object', 'Array'):
            out.append('%s %s::set%s(%s value) {%s return std::exchange(F%s, std::move(value)); }' % (
                ct, name, f.name, ct, flag, f.name))
    owners = [f for f in t.fields if owned(f)]
    if owners:
        # Arrays of objects first, each element out of its slot and then destroyed; then
        # the single objects, each field emptied before its object goes; the base last.
        out.append('%s::~%s() {' % (name, name))
        for f in owners:
            if kind_of(f.type)[0] == 'Array':
                out.append('    for (auto& slot : F%s) { auto item = std::move(slot); item.reset(); }' % f.name)
                out.append('    %s().swap(F%s);' % (cpp_type(f.type), f.name))
        for f in owners:
            kind = kind_of(f.type)[0]
            if kind == 'XmlDocument':
                out.append('    F%s.reset();' % f.name)
            elif kind != 'Array':
                out.append('    { auto object = std::move(F%s); object.reset(); }' % f.name)
        out.append('}')
    out.append('}')
    return out


def enum_and_array_info():
    out = []
    for key, values in enums.items():
        name = cpp_enum[key]
        out.append('namespace services::contracts::%s {' % cpp_ns(key[0]))
        out.append('static const std::string_view %s_values[] = {%s};' % (name, ', '.join(c_str(v) for v in values)))
        out.append('const ::soap::TypeInfo %s_info{::soap::TypeKind::Enumeration, %s, %s, %s, %s_values};' % (
            name, c_str(name), c_str(key[1]), c_str(uri(key[0])), name))
        out.append('}')
    for key, a in arrays.items():
        kind, ikey = kind_of(a.item)
        item = '{%s}%s' % (uri(ikey[0]), types[ikey].xml if kind == 'Object' else ikey[1]) if ikey else ''
        out.append('namespace services::contracts::%s {' % cpp_ns(key[0]))
        for name in [cpp_array[key]] + ([cpp_array_twin[key]] if key in cpp_array_twin else []):
            out.append('const ::soap::TypeInfo %s_info{::soap::TypeKind::Array, %s, %s, %s, {}, ::soap::FieldKind::%s, %s};' % (
                name, c_str(name), c_str(key[1]), c_str(uri(key[0])), kind, c_str(item)))
        out.append('}')
    return out


# --- interfaces, operations, parameters --------------------------------------------------
Iface = collections.namedtuple('Iface', 'unit name guid ns encoding action style header')
ifaces = collections.OrderedDict()
for r in rows('interfaces.tsv'):
    ifaces[r[1]] = Iface(*r)
ops = collections.defaultdict(list)
for iface, pos, op, result, retname, options, registered in rows('operations.tsv'):
    if iface not in ifaces:
        fail('operation %s of unknown interface %s' % (op, iface))
    if any(o[1] == op for o in ops[iface]):
        fail('operation %s twice in %s' % (op, iface))
    if int(pos) != len(ops[iface]) + 1:
        fail('operation %s of %s out of order' % (op, iface))
    ops[iface].append((int(pos), op, result, retname, options, registered == 'yes'))
    if result:
        kind_of(result)
params = collections.defaultdict(list)
for iface, op, pos, name, passing, ptype, registered, ns, item, options in rows('parameters.tsv'):
    if not any(o[1] == op for o in ops[iface]):
        fail('parameter %s of unknown operation %s.%s' % (name, iface, op))
    kind_of(ptype)
    params[(iface, op)].append((int(pos), name, passing, ptype, registered == 'yes', ns, item, options))

UNITS = ['WS_CEP', 'WSIntegracaoRavex', 'WSIntegracaoSafeTrace', 'WSCargas', 'WSNFe', 'WSCTe', 'WSMDFe',
         'InvoiceCareServices1', 'WS_MDE', 'U_RoterizacaoVisilogWS', 'ApisulLog', 'WS_PamCard',
         'U_AverbacaoSeguroATM', 'U_WSIntegracaoCTF']
TYPE_PROCEDURES = {'WSCargas': 7, 'WSNFe': 3, 'WSCTe': 4}

# Declared type orders (units whose order the tables give) and per-unit enumeration and array lists.
declared = collections.defaultdict(list)
for unit, reg, ns, name in rows('type_order.tsv'):
    declared[unit].append((reg, (ns, name)))
listed = collections.defaultdict(set)
for unit, kind, ns, name in rows('unit_types.tsv'):
    listed[unit].add((kind, (ns, name)))


def reachable(unit):
    """The types a unit declares: every type its operations reach, through fields, items and bases."""
    seen = collections.OrderedDict()
    def visit(ref):
        kind, key = kind_of(ref)
        if key is None or (kind, key) in seen:
            return
        seen[(kind, key)] = True
        if kind == 'Object':
            t = types[key]
            if t.base:
                visit(t.base)
            for f in t.fields:
                visit(f.type)
        elif kind == 'Array':
            visit(arrays[key].item)
    for iface in [i for i in ifaces.values() if i.unit == unit]:
        if iface.header:
            visit('%s|%s' % (iface.ns, iface.header))
        for pos, op, result, *_ in ops[iface.name]:
            for p in params[(iface.name, op)]:
                if p[0] > 0:
                    visit(p[3])
            if result:
                visit(result)
    return seen


def derived_order(unit):
    """For the units whose tables give no order: in the order the operations reach the types,
    a base before its extensions, the enumerations and arrays of a class's fields before the
    class (so an array goes before the first class that uses it), the complex-type class, then
    its element class, then the classes its fields hold."""
    order, done = [], set()
    seen = reachable(unit)
    def visit(kind, key):
        if (kind, key) in done:
            return
        done.add((kind, key))
        if kind == 'Object':
            t = types[key]
            if t.base:
                visit('Object', tuple(t.base.split('|')))
            for f in t.fields:
                k2, key2 = kind_of(f.type)
                if key2 and k2 in ('Array', 'Enumeration'):
                    visit(k2, key2)
            order.append(('complex' if 'element' in t.flags else 'class', key))
            if 'element' in t.flags:
                order.append(('element', key))
            for f in t.fields:
                k2, key2 = kind_of(f.type)
                if key2 and k2 == 'Object':
                    visit(k2, key2)
        elif kind == 'Array':
            order.append(('array', key))
            k2, key2 = kind_of(arrays[key].item)
            if key2:
                visit(k2, key2)
        else:
            order.append(('enum', key))
    for kind, key in seen:
        visit(kind, key)
    return order


def unit_types(unit):
    if unit in declared:
        got = {('Object' if r in ('class', 'complex', 'element', 'text') else 'Enumeration' if r == 'enum' else 'Array', k)
               for r, k in declared[unit] if r != 'element'}
        want = {x for x in reachable(unit)}
        texts = {('Object', k) for r, k in declared[unit] if r == 'text'}
        if unit != 'InvoiceCareServices1' and got - texts != want:
            fail('%s: declared types differ from the types its operations reach: %s' % (
                unit, sorted(str(x) for x in (got - texts) ^ want)[:8]))
        return declared[unit]
    return derived_order(unit)


# --- each unit's registrations --------------------------------------------------------------
def option_text(settings):
    if not settings:
        return ''
    return '[' + ', '.join('%s="%s"' % kv for kv in settings) + ']'


def unit_names(unit, seq):
    """Class names within the unit: element classes plain then suffixed, then complex-type
    classes, then enumerations and arrays, per XML name in registration order."""
    groups = collections.OrderedDict()
    for reg, key in seq:
        xml = types[key].xml if reg in ('class', 'complex', 'element', 'text') else key[1]
        groups.setdefault(xml, [])
        if (reg, key) not in groups[xml]:
            groups[xml].append((reg, key))
    names = {}
    for xml, members in groups.items():
        taken = []
        def take(m):
            names[m] = xml if not taken else '%s%d' % (xml, len(taken) + 1)
            taken.append(m)
        for m in members:
            if m[0] == 'element':
                take(m)
            elif m[0] == 'array' and m[1] in cpp_array_twin:
                take(('twin', m[1]))  # the element twin of an array type
        for m in members:
            if m[0] in ('class', 'complex', 'text'):
                take(m)
        for m in members:
            if m[0] in ('enum', 'array'):
                take(m)
    return names


def registration_steps(unit):
    """The unit's registrations in order, as C++ statements."""
    inv, rem = '::soap::InvRegistry()', '::soap::RemClassRegistry()'
    steps = []
    mine = [i for i in ifaces.values() if i.unit == unit]
    for i in mine:
        steps.append('%s.RegisterInterface(%s_info, %s, %s, "", "");' % (inv, i.name, c_str(uri(i.ns)), c_str(i.encoding)))
        action = i.action
        for term in ('@default', '@tracking'):
            action = action.replace(term, uri(term))
        steps.append('%s.RegisterDefaultSOAPAction(%s_info, %s);' % (inv, i.name, c_str(action)))
        if i.style == 'document':
            steps.append('%s.RegisterInvokeOptions(%s_info, ::soap::InvokeOption::ioDocument);' % (inv, i.name))
    for i in mine:
        if i.header:
            key = (i.ns, i.header)
            steps.append('%s.RegisterHeaderClass(%s_info, %s::classInfo, %s, %s, ::soap::HeaderMethodType::hmtAll, false);' % (
                inv, i.name, qualified(i.ns, cpp_element.get(key, cpp_complex[key])), c_str(types[key].xml), c_str(uri(i.ns))))
    counts = collections.Counter()
    for i in mine:
        for pos, op, result, retname, options, registered in ops[i.name]:
            if not registered:
                continue
            steps.append('%s.RegisterMethodInfo(%s_info, %s, "", %s, %s);' % (
                inv, i.name, c_str(op), c_str(option_text([('ReturnName', retname)])), options))
            for p in sorted(params[(i.name, op)], key=lambda p: (p[0] == 0, p[0])):
                pos2, name, passing, ptype, reg, ns, item, popts = p
                if not reg:
                    continue
                settings = ([('Namespace', uri(ns))] if ns else []) + ([('ArrayItemName', item)] if item else [])
                steps.append('%s.RegisterParamInfo(%s_info, %s, %s, "", %s, %s);' % (
                    inv, i.name, c_str(op), c_str(name), c_str(option_text(settings)), popts))
                if pos2 > 0:
                    counts['parameter-registrations', i.name] += 1
    seq = unit_types(unit)
    names = unit_names(unit, seq)
    type_steps = []
    for reg, key in seq:
        if reg in ('enum', 'array'):
            cppname = cpp_enum[key] if reg == 'enum' else cpp_array[key]
            regname = names[(reg, key)]
            counts['enumeration-registrations' if reg == 'enum' else 'array-registrations', unit] += 1
            type_steps.append('%s.RegisterXSInfo(%s_info, %s, %s, %s);' % (
                rem, qualified(key[0], cppname), c_str(uri(key[0])), c_str(regname),
                c_str(key[1] if regname != key[1] else '')))
            if reg == 'array' and key in cpp_array_twin:
                twin = names[('twin', key)]
                counts['array-registrations', unit] += 1
                type_steps.append('%s.RegisterXSInfo(%s_info, %s, %s, %s);' % (
                    rem, qualified(key[0], cpp_array_twin[key]), c_str(uri(key[0])), c_str(twin),
                    c_str(key[1] if twin != key[1] else '')))
            continue
        t = types[key]
        if reg == 'text':
            type_steps.append('%s.RegisterXSInfo(%s_info, %s, %s, "");' % (
                rem, qualified(t.ns, cpp_complex[key]), c_str(uri(t.ns)), c_str(names[(reg, key)])))
            continue
        cppname = cpp_element[key] if reg == 'element' else cpp_complex[key]
        regname = names[(reg, key)]
        counts['class-registrations', unit] += 1
        type_steps.append('%s.RegisterXSClass(%s::classInfo, %s, %s, %s, false, ::soap::MultiRefOption::ocDefault);' % (
            rem, qualified(t.ns, cppname), c_str(uri(t.ns)), c_str(regname), c_str(t.xml if regname != t.xml else '')))
        if reg in ('class', 'complex'):
            for f in t.fields:
                if kind_of(f.type)[0] == 'Array' and f.item:
                    counts['item-name-registrations', unit] += 1
                    type_steps.append('%s.RegisterExternalPropName(%s::classInfo, %s, %s);' % (
                        rem, qualified(t.ns, cpp_complex[key]), c_str(f.name),
                        c_str(option_text([('ArrayItemName', f.item)]))))
    counts['type-registrations', unit] = len(type_steps)
    return steps, type_steps, counts


def interface_info(i):
    out = []
    for pos, op, result, *_ in ops[i.name]:
        ps = [p for p in sorted(params[(i.name, op)]) if p[0] > 0]
        if ps:
            out.append('static const ::soap::ParamInfo %s_%s_params[] = {%s};' % (i.name, op, ', '.join(
                '{%s, ::soap::Passing::%s, %s}' % (c_str(p[1]), p[2].capitalize(), c_str(p[3])) for p in ps)))
    out.append('static const ::soap::MethodInfo %s_methods[] = {' % i.name)
    for pos, op, result, *_ in ops[i.name]:
        ps = [p for p in params[(i.name, op)] if p[0] > 0]
        out.append('    {%s, %s, %s},' % (c_str(op), '%s_%s_params' % (i.name, op) if ps else '{}', c_str(result)))
    out.append('};')
    out.append('static const ::soap::InterfaceInfo %s_info{%s, %s, %s_methods};' % (i.name, c_str(i.name), c_str(i.guid), i.name))
    return out


def units_source():
    all_counts = collections.Counter()
    for unit in UNITS:
        out = ['// Generated from services/data by services/generate_contracts.py: do not edit.',
               '// The load-time registration of the contract unit %s.' % unit,
               '#include "services/generated/contracts.hpp"', '', '#include "platform/soap/registry.hpp"', '',
               'namespace services::generated {', '', 'namespace {', '']
        for i in ifaces.values():
            if i.unit == unit:
                out += interface_info(i)
        steps, type_steps, counts = registration_steps(unit)
        all_counts.update(counts)
        n = TYPE_PROCEDURES.get(unit, 0)
        if n:
            size = (len(type_steps) + n - 1) // n
            for k in range(n):
                out.append('void %s_RegisterTypes%d()' % (unit, k + 1))
                out.append('{')
                out += ['    ' + s for s in type_steps[k * size:(k + 1) * size]]
                out.append('}')
        out.append('')
        out.append('}')
        out.append('')
        out.append('int %s_initCount = 0;' % unit)
        out.append('')
        out.append('void %s_Initialization()' % unit)
        out.append('{')
        out.append('    if (%s_initCount-- != 0)' % unit)
        out.append('        return;')
        out.append('    ::soap::RegisteringUnit registering("%s");' % unit)
        out += ['    ' + s for s in steps]
        if n:
            out += ['    %s_RegisterTypes%d();' % (unit, k + 1) for k in range(n)]
        else:
            out += ['    ' + s for s in type_steps]
        out.append('}')
        out.append('')
        out.append('}')
        write('unit_%s.cpp' % unit, '\n'.join(out) + '\n')
    out = ['// Generated from services/data by services/generate_contracts.py: do not edit.',
           '#include "services/contract/units.hpp"', '', 'namespace services {', '', 'namespace generated {']
    for unit in UNITS:
        out.append('extern int %s_initCount;' % unit)
        out.append('void %s_Initialization();' % unit)
    out += ['}', '', 'const std::vector<ContractUnit>& contractUnits()', '{',
            '    static const std::vector<ContractUnit> units = {']
    for unit in UNITS:
        out.append('        {"%s", &generated::%s_Initialization, &generated::%s_initCount},' % (unit, unit, unit))
    out += ['    };', '    return units;', '}', '', '}']
    write('contract_units.cpp', '\n'.join(out) + '\n')
    return all_counts


def boleto_source():
    out = ['// Generated from services/data by services/generate_contracts.py: do not edit.',
           '#include "services/boleto/campos_entries.hpp"', '', 'namespace services::boleto {', '']
    lists = collections.OrderedDict()
    for lst, pos, key, column, jsonkey, kind in rows('boleto.tsv'):
        lists.setdefault(lst, []).append((int(pos), key, column, jsonkey, kind))
    for lst, entries in lists.items():
        for k, e in enumerate(entries):
            if e[0] != k + 1:
                fail('boleto list %s: entry %d out of order' % (lst, e[0]))
        out.append('const std::span<const EntradaCampo> %sEntradas = [] {' % lst)
        out.append('    static const EntradaCampo entries[] = {')
        out += ['        {%s, %s, %s, TJSONTipoCampo::%s},' % (c_str(e[1]), c_str(e[2]), c_str(e[3]), e[4]) for e in entries]
        out.append('    };')
        out.append('    return std::span<const EntradaCampo>(entries);')
        out.append('}();')
    out.append('')
    out.append('}')
    write('boleto_entries.cpp', '\n'.join(out) + '\n')
    return {('boleto', k): len(v) for k, v in lists.items()}


stop_if_problems()
os.makedirs(OUT, exist_ok=True)
header()
type_sources()
counts = units_source()
counts.update(boleto_source())
for i in ifaces:
    counts['operations', i] = len(ops[i])
counts['enumerations', 'all'] = len(enums)
counts['array-types', 'all'] = len(arrays)
counts['interfaces', 'all'] = len(ifaces)
counts['complex-types', 'all'] = sum(1 for t in types.values() if 'text' not in t.flags)
counts['fields', 'all'] = sum(len(t.fields) for t in types.values())
for unit in UNITS:
    if unit in listed:
        got = {(k, key) for k, key in [(('enum' if kk == 'Enumeration' else 'array'), key)
                                       for kk, key in reachable(unit) if kk in ('Enumeration', 'Array')]}
        if got != listed[unit]:
            fail('%s: the enumerations and arrays its operations reach differ from its list: %s' % (
                unit, sorted(str(x) for x in got ^ listed[unit])[:10]))
for what, subject, count in rows('counts.tsv'):
    if counts[what, subject] != int(count):
        fail('%s of %s: %d, declared %s' % (what, subject, counts[what, subject], count))
stop_if_problems()
