#include "efd/layout_017_018/inventario_efd.hpp"

#include "efd/engine/sql_source.hpp"
#include "efd/layout_017_018/layout_018_tree.hpp"
#include "platform/db/database.hpp"
#include "platform/db/statement.hpp"
#include "platform/db/transaction.hpp"
#include "platform/db/variant.hpp"

#include <optional>
#include <string>

namespace efd {

namespace {

// The parameters that the inventory queries share, by name.
void bind(db::Params& params, const ParametrosInventario& p)
{
    for (int i = 0; i < params.count(); ++i) {
        db::Param& param = params[i];
        const std::string& name = param.name();
        if (name == "codigo_empresa")
            param.setValue(db::Variant(p.codigoEmpresa));
        else if (name == "empresa")
            param.setValue(db::Variant(std::to_string(p.codigoEmpresa)));
        else if (name == "data_inicial")
            param.setValue(db::Variant(p.dataInicial.datePart()));
        else if (name == "data_final")
            param.setValue(db::Variant(p.dataFinal.datePart()));
        else if (name == "data_base")
            param.setValue(db::Variant(p.dataBase.datePart()));
        else if (name == "custo")
            param.setValue(db::Variant(p.custo));
        else if (name == "sequencial_tabela_preco")
            param.setValue(db::Variant(p.sequencialTabelaPreco));
        else if (name == "situacao")
            param.setValue(db::Variant(p.situacao));
        else if (name == "ultimo_processamento")
            param.setValue(db::Variant("N"));
        else if (name == "leiaute")
            param.setValue(db::Variant(p.leiaute));
    }
}

}

std::string sqlInventario(const char* name)
{
    return engine::SqlSource::resources(layout018::SqlPrefix).text(name);
}

namespace {

// What a load removes first: a layout whose lookup has a delete of its own (layouts 010 to 016:
// the whole period) uses it, the others the same base date only.
std::string sqlApaga(const ParametrosInventario& parametros)
{
    if (parametros.consultas)
        if (std::optional<std::string> texto = parametros.consultas->find("Q_ApagaInventarioEFD"))
            return *texto;
    return sqlInventario("Q_ApagaInventarioEFD");
}

}

int gravaInventario(db::Database& database, const ParametrosInventario& parametros, OpcaoInclusao opcao)
{
    db::Transaction transaction(database);
    db::Statement apaga(database, sqlApaga(parametros));
    bind(apaga.params(), parametros);
    apaga.execute();
    int gravados = 0;
    if (opcao != OpcaoInclusao::Vazio) {
        db::Statement origem(database, parametros.consultas ? parametros.consultas->text("Q_Inventario")
                                                            : sqlInventario("Q_Inventario"));
        bind(origem.params(), parametros);
        origem.execute();
        db::Statement inclui(database, sqlInventario("Q_IncluiInventarioEFD"));
        for (; !origem.eof(); origem.next()) {
            bind(inclui.params(), parametros);
            for (const char* column : {"cod_item", "descricao", "unid", "qtd", "vl_unit", "vl_item", "ind_prop",
                                       "cod_part", "codigo_almoxarifado"})
                inclui.paramByName(column).setValue(origem.fieldByName(column).asVariant());
            inclui.execute();
            ++gravados;
        }
    }
    transaction.commit();
    return gravados;
}

int itensGuardados(db::Database& database, const ParametrosInventario& parametros)
{
    db::Statement conta(database, sqlInventario("Q_ContaInventarioEFD"));
    bind(conta.params(), parametros);
    conta.execute();
    return conta.field(0).asInteger();
}

}
