// The settlement's lists that grow with the month, on more rows than one fetch: the grid
// shows the first window, walking the dataset reads every row once, and a title click sorts
// every row of the query on the server, the rows read afresh.

#include "detalhe_fixture.hpp"

#include "platform/db/field.hpp"
#include "platform/db/query.hpp"
#include "platform/ui/data_grid.hpp"
#include "platform/ui/data_set_model.hpp"
#include "settlement/apuracao_icms_cad_historico.hpp"
#include "settlement/documentos_inconsistentes.hpp"

#include <QHeaderView>

#include <cmath>

#include <functional>
#include <memory>
#include <set>

namespace detalhetest {
namespace {

constexpr int Linhas = 230;
constexpr int Busca = 40;

struct Lista {
    std::unique_ptr<QWidget> janela;
    db::Query* consulta = nullptr;
    ui::DataGrid* grade = nullptr;
};

struct Caso {
    const char* nome;
    // Rows 1 to Linhas; the field `campo` holds the row's number.
    const char* linhas;
    std::function<Lista()> abre;
    const char* campo;
    int coluna;    // the grid's column of `campo`
    int primeiro;  // `campo` of the first row in the list's own order
};

class GradesPorBusca : public DetalheTest {
protected:
    GradesPorBusca()
    {
        empresa(11, "MS");
        apuracao(100, 11, "2024-03-01", "2024-03-31");
        historico(1, 'D', 0);
    }
};

// Reads every row of the dataset from the first: the numbers in `campo`.
std::multiset<long long> numeros(db::Query& q, const char* campo)
{
    std::multiset<long long> lidos;
    for (q.first(); !q.eof(); q.next())
        lidos.insert(std::llround(q.fieldByName(campo).asFloat()));
    return lidos;
}

TEST_F(GradesPorBusca, ShowTheFirstRowsReadEveryRowOnceAndSortOnTheServer)
{
    const Caso casos[] = {
        {"inconsistent documents",
         "INSERT INTO telva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, modelo, documento,"
         " data_emissao, situacao) SELECT g, 11, 1, '55', g, DATE '2024-03-31' - (g % 31), 'D'"
         " FROM generate_series(1, 230) g",
         [] {
             auto janela = std::make_unique<settlement::TF_Documentos_Inconsistentes>();
             janela->codigoEmpresa = 11;
             janela->dataInicial = db::DateTime::fromDate(2024, 3, 1);
             janela->dataFinal = db::DateTime::fromDate(2024, 3, 31);
             EXPECT_EQ(janela->Q_DocumentosInconsistentes.fetchRows(), ui::GridFetchRows);
             janela->Q_DocumentosInconsistentes.setFetchRows(Busca);
             janela->show();
             Lista lista{nullptr, &janela->Q_DocumentosInconsistentes, janela->DBTVDocInconsistentes};
             lista.janela = std::move(janela);
             return lista;
         },
         // Their fixed order: by number first.
         "documento", 8, 1},
        {"adjustment entries",
         "INSERT INTO telva_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,"
         " valor, origem, codigo_ajuste) SELECT 1000 - g, 100, 1, g, 'M', 'X' FROM generate_series(1, 230) g",
         [] {
             auto janela = std::make_unique<settlement::TF_ApuracaoICMSCadHistorico>(
                 nullptr, "ICMS", "Outros Débitos - ICMS", 11, 100, 0);
             EXPECT_EQ(janela->MainTable.fetchRows(), ui::GridFetchRows);
             janela->MainTable.setFetchRows(Busca);
             janela->MainTable.close();
             janela->MainTable.open();
             Lista lista{nullptr, &janela->MainTable, janela->dbgrid_Pricipal};
             lista.janela = std::move(janela);
             return lista;
         },
         // By the entry key, the reverse of the values here.
         "Valor", 2, Linhas},
    };
    std::multiset<long long> todos;
    for (int n = 1; n <= Linhas; ++n)
        todos.insert(n);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(caso.linhas);
        Lista lista = caso.abre();
        db::Query& q = *lista.consulta;
        ui::DataSetModel& modelo = lista.grade->dataModel();
        EXPECT_EQ(modelo.rowCount(), Busca);
        EXPECT_TRUE(modelo.canFetchMore({}));
        q.first();
        EXPECT_EQ(q.fieldByName(caso.campo).asFloat(), caso.primeiro);
        EXPECT_EQ(numeros(q, caso.campo), todos);
        EXPECT_EQ(modelo.rowCount(), Linhas);

        // Ascending, then descending: the first row is the least, then the greatest, of every row.
        QHeaderView& titulos = *lista.grade->horizontalHeader();
        emit titulos.sectionClicked(caso.coluna);
        EXPECT_EQ(modelo.rowCount(), Busca);
        q.first();
        EXPECT_EQ(q.fieldByName(caso.campo).asFloat(), 1);
        emit titulos.sectionClicked(caso.coluna);
        EXPECT_EQ(modelo.rowCount(), Busca);
        q.first();
        EXPECT_EQ(q.fieldByName(caso.campo).asFloat(), Linhas);
        EXPECT_EQ(numeros(q, caso.campo), todos);
    }
    EXPECT_TRUE(erros().isEmpty()) << erros().join("\n").toStdString();
}

}
}
