// The CAT 66 sub-pages of "Débitos" and "Créditos": the comparison opens when its page is first shown,
// the database computes the adjustments the first time a period with lines has none, and the
// adjustments of the selected line follow the comparison grid.

#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/db/query.hpp"
#include "settlement/apuracao_cat66.hpp"

#include <QApplication>
#include <QLabel>

namespace settlement {

namespace {

apuracao::NotasCat66 notasDe(const char* tipoNota)
{
    return tipoNota[0] == 'S' ? apuracao::NotasCat66::Saidas : apuracao::NotasCat66::Entradas;
}

}

void TF_ApuracaoIcmsIPIDetalhe::ligaCat66()
{
    auto segue = [this](db::Query& cat, db::Query& ajustes, apuracao::NotasCat66 notas) {
        cat.afterScroll = [this, &ajustes, notas](db::Query& q) {
            if (!q.controlsDisabled() && MainTable && MainTable->active())
                apuracao::abreAjustesCat66(ajustes, notas, q, MainTable->fieldByName("id_apuracao_icms").asInteger());
        };
        cat.afterClose = [&ajustes](db::Query&) { ajustes.close(); };
    };
    segue(*Qr_DebitoPortariaCAT, *Qr_DebitoPortariaC197D197, apuracao::NotasCat66::Saidas);
    segue(*Qr_CreditoPortariaCAT, *Qr_CreditoPortariaC197D197, apuracao::NotasCat66::Entradas);
}

void TF_ApuracaoIcmsIPIDetalhe::cat66Change(QWidget* pagina, QWidget* paginaCat, QLabel& rotulo, db::Query& cat,
                                             db::Query& c197d197, const char* tipoNota)
{
    rotulo.hide();
    // Opened once for the period loaded (closed again when the window loads a period): another
    // visit of the page neither runs the comparison nor the refresh again.
    if (pagina != paginaCat || !MainTable || !MainTable->active() || cat.active())
        return;
    db::Query& row = linha();
    const int empresa = row.fieldByName("codigo_empresa").asInteger();
    const int id = row.fieldByName("id_apuracao_icms").asInteger();
    const db::DateTime inicio = row.fieldByName("data_inicial").asDateTime();
    const db::DateTime fim = row.fieldByName("data_final").asDateTime();
    const apuracao::NotasCat66 notas = notasDe(tipoNota);
    rotulo.show();
    rotulo.repaint();
    QApplication::processEvents();
    struct Esconde {
        QLabel& r;
        ~Esconde() { r.hide(); }
    } esconde{rotulo};
    apuracao::abreComparacaoCat66(cat, notas, empresa, inicio, fim);
    if (apuracao::precisaAtualizarCat66(cat)) {
        AtualizarPortariaCAT66(empresa, id, inicio, fim, QString::fromLatin1(tipoNota));
        apuracao::abreComparacaoCat66(cat, notas, empresa, inicio, fim);
    }
    apuracao::abreAjustesCat66(c197d197, notas, cat, id);
}

void TF_ApuracaoIcmsIPIDetalhe::AtualizarPortariaCAT66(int P_CodigoEmpresa, int P_IdCodigoApuracaoICMS,
                                                       const db::DateTime& P_DataInicial,
                                                       const db::DateTime& P_DataFinal, const QString& P_TipoNota)
{
    db::Query& row = linha();
    if (row.editing())
        Grava();
    struct VoltaAEditar {
        db::Query& r;
        ~VoltaAEditar()
        {
            if (r.active() && !r.editing())
                r.edit();
        }
    } volta{row};
    apuracao::atualizaPortariaCat66(base(), P_CodigoEmpresa, P_IdCodigoApuracaoICMS, P_DataInicial, P_DataFinal,
                                    P_TipoNota == QStringLiteral("S") ? apuracao::NotasCat66::Saidas
                                                                     : apuracao::NotasCat66::Entradas);
}

}
