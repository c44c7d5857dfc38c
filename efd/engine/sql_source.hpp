#pragma once

// SqlSource: where the engine finds the text of a query by its name ("Q_RegistroC100"): the
// layout's .sql files compiled into the library as Qt resources (<prefix>/<name>.sql), then
// the engine's own (block 9: ":/efd/engine/"). A test may hand texts of its own.
//
// A line of a text that reads `#include NAME` stands for the fragment NAME, which may name
// fragments in turn: first a text of that name that the lookup finds (a layout's own form of
// a rule, such as the companies of its file, so that a query shared with a newer layout takes
// the older layout's form), else the shared fragment efd/engine/sql/shared/NAME.sql
// (":/efd/shared/NAME.sql"). The selections and field forms that several layouts share are
// written there once; a layout's query names them and says only how it differs. The line is
// not SQL, so a text read past this class fails at the server instead of running without its
// fragment.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace efd::engine {

class SqlSource {
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    explicit SqlSource(Lookup lookup) : m_lookup(std::move(lookup)) {}

    // The layout's resources under `prefix` (":/efd/layout_017_018"), then the engine's.
    static SqlSource resources(std::string_view prefix);
    // Texts by name, then the engine's resources (for the tests' own trees).
    static SqlSource texts(std::map<std::string, std::string, std::less<>> texts);

    // The text as it is written, its fragment lines as they stand (for lookups that chain
    // sources, and to ask whether a text is there).
    std::optional<std::string> find(std::string_view name) const { return m_lookup(name); }
    // The text with its fragments in place, as the server is to read it. Throws
    // std::runtime_error naming the query, or a fragment, that is absent.
    std::string text(std::string_view name) const;

private:
    Lookup m_lookup;
};

// The text of ":/efd/engine/<name>.sql", or nothing.
std::optional<std::string> engineSql(std::string_view name);

// `text` with every `#include NAME` line replaced by the fragment NAME as `source` finds it
// (see above), fragments within fragments too. Throws std::runtime_error naming a fragment
// that is absent or that names itself through others.
std::string withFragments(std::string_view text, const SqlSource& source);

}
