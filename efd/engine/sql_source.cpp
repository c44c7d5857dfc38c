#include "efd/engine/sql_source.hpp"

#include "shell/sql_fragments.hpp"

#include <QFile>
#include <QString>

#include <stdexcept>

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

}

std::string withFragments(std::string_view text, const SqlSource& source)
{
    return shell::comFragmentos(
        text,
        [&source](std::string_view name) {
            if (auto fragment = source.find(name))
                return fragment;
            return resource(":/efd/shared", name);
        },
        "EFD");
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
