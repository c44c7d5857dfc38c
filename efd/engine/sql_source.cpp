#include "efd/engine/sql_source.hpp"

#include <QFile>
#include <QString>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace efd::engine {

namespace {

std::optional<std::string> resource(std::string_view prefix, std::string_view name)
{
    QFile file(QString::fromUtf8(prefix.data(), qsizetype(prefix.size())) + QLatin1Char('/')
               + QString::fromUtf8(name.data(), qsizetype(name.size())) + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

constexpr std::string_view Directive = "#include";

// Appends `text` to `out` with its fragments in place; `open` holds the fragments being
// expanded, from the outermost.
void expand(std::string_view text, const SqlSource& source, std::string& out, std::vector<std::string>& open)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line.substr(first, Directive.size()) != Directive) {
            out.append(line);
            continue;
        }
        std::string_view name = line.substr(first + Directive.size());
        const std::size_t nameStart = name.find_first_not_of(" \t");
        const std::size_t nameEnd = name.find_last_not_of(" \t\r\n");
        if (nameStart == std::string_view::npos || nameStart == 0)
            throw std::runtime_error("EFD: a fragment line without a name: " + std::string(line));
        name = name.substr(nameStart, nameEnd - nameStart + 1);
        if (std::find(open.begin(), open.end(), name) != open.end())
            throw std::runtime_error("EFD: fragment " + std::string(name) + " names itself");
        std::optional<std::string> fragment = source.find(name);
        if (!fragment)
            fragment = resource(":/efd/shared", name);
        if (!fragment)
            throw std::runtime_error("EFD: fragment " + std::string(name) + " not found");
        open.emplace_back(name);
        const std::size_t before = out.size();
        expand(*fragment, source, out, open);
        open.pop_back();
        // The fragment stands where its line stood, ending as the line did.
        if (out.size() > before && out.back() == '\n')
            out.pop_back();
        if (line.back() == '\n')
            out.push_back('\n');
    }
}

}

std::string withFragments(std::string_view text, const SqlSource& source)
{
    if (text.find(Directive) == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    std::vector<std::string> open;
    expand(text, source, out, open);
    return out;
}

std::optional<std::string> engineSql(std::string_view name)
{
    return resource(":/efd/engine", name);
}

SqlSource SqlSource::resources(std::string_view prefix)
{
    return SqlSource([prefix = std::string(prefix)](std::string_view name) {
        if (auto text = resource(prefix, name))
            return text;
        return engineSql(name);
    });
}

SqlSource SqlSource::texts(std::map<std::string, std::string, std::less<>> texts)
{
    return SqlSource([texts = std::move(texts)](std::string_view name) -> std::optional<std::string> {
        if (const auto it = texts.find(name); it != texts.end())
            return it->second;
        return engineSql(name);
    });
}

std::string SqlSource::text(std::string_view name) const
{
    if (auto found = find(name))
        return withFragments(*found, *this);
    throw std::runtime_error("EFD: query " + std::string(name) + " not found");
}

}
