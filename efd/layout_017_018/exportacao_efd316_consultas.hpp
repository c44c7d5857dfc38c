#pragma once

// The reads of the EFD writer windows' option panel: the settlement row, the inventory's
// accounting account and the valuation's price table. Every value is bound; the search
// texts hold constants and bound parameters only. Database errors reach the caller.

#include "platform/db/variant.hpp"

#include <QString>

#include <optional>

namespace efd {

// The settlement row still exists for its company.
bool apuracaoExiste(int idApuracaoIcms, int codigoEmpresa);

struct ContaContabil {
    QString conta;      // CONTA, as the user types it
    QString descricao;
    db::Variant codigo;  // CODIGO_CONTA_CONTABIL
};

// The account with that key, whatever its company or state.
std::optional<ContaContabil> contaPorCodigo(const db::Variant& codigoContaContabil);
// The active account numbered `conta` of the company or of a company that lists it as a
// branch.
std::optional<ContaContabil> contaDaEmpresa(int codigoEmpresa, const QString& conta);
// The same accounts for the search dialog ("Conta Contábil", "Descrição"), ordered by
// number; binds :codigo_empresa.
QString pesquisaContasDaEmpresa();

struct TabelaPreco {
    QString descricao;
    double sequencial = 0;  // SEQUENCIAL_TABELA_PRECO
};

// The price table with that number when it is not cancelled and has a description.
std::optional<TabelaPreco> tabelaPrecoAtiva(long long numeroTabela);
struct ItemInventario {
    QString descricao;
    QString unidade;
};

// The items an inventory row can name: materials of type "M" or "S" as "M" and the material
// code, with the material's name and unit; any other material by its product's code,
// description and unit. For the search dialog ("Código", "Descrição", "Unidade Medida").
QString pesquisaItensInventario();
// The item of that code in the same list.
std::optional<ItemInventario> itemInventario(const QString& codigo);

// The tables not cancelled for the search dialog ("Número Tabela", "Descrição").
QString pesquisaTabelasPreco();

}
