#pragma once

// SqlSource: where the engine finds the text of a query by its name ("Q_RegistroC100"): the
// layout's .sql files compiled into the library as Qt resources (<prefix>/<name>.sql), then
// the engine's own (block 9: ":/efd/engine/"). A test may hand texts of its own.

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

    std::optional<std::string> find(std::string_view name) const { return m_lookup(name); }
    // Throws std::runtime_error naming the query when it is absent.
    std::string text(std::string_view name) const;

private:
    Lookup m_lookup;
};

// The text of ":/efd/engine/<name>.sql", or nothing.
std::optional<std::string> engineSql(std::string_view name);

}
