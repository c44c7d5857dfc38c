#include "efd/layout_005_007/layout_005_007_run.hpp"

#include "efd/layout_010_013/layout_010_013_tree.hpp"

#include <string>

namespace efd::layout005_007 {

engine::SqlSource consultas(std::string_view leiaute)
{
    const auto doLeiaute = engine::SqlSource::resources(std::string(SqlPrefix) + '/' + std::string(leiaute));
    const auto dosTres = engine::SqlSource::resources(SqlPrefix);
    const auto de010 = engine::SqlSource::resources(layout010_013::SqlPrefix);
    return engine::SqlSource([=](std::string_view nome) -> std::optional<std::string> {
        if (auto texto = doLeiaute.find(nome))
            return texto;
        if (auto texto = dosTres.find(nome))
            return texto;
        return de010.find(nome);
    });
}

}
