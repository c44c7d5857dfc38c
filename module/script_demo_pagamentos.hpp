#pragma once

// What the accountant types on the settlement's road, shared by the demo and the bench: the
// payment data of every tax with an amount to pay, of a period and of a partial settlement,
// and the settlement book set to print every register.

#include <QString>

namespace settlement {
class TF_ApuracaoIcmsIPIDetalhe;
class TF_ApuracaoIcmsIPIDetalheApuracaoParcial;
class TF_Apuracao_icms_ipi;
}
namespace db {
class Query;
}
namespace ui {
class TestDialogService;
}

namespace shell::script {

// The period's own ICMS and each state row of ST, DIFAL and FCP with tax to pay: the codes of
// the company's previous settlement and book parameters (1, 2, 3 and revenue 1015 without
// them), due on the 10th of the next month.
void CompletaPagamentos(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe);
// The payment data of own ICMS and of every state row of the partial `parcial` in its window,
// as the accountant types them.
void CompletaPagamentosParcial(settlement::TF_ApuracaoIcmsIPIDetalheApuracaoParcial& janela, db::Query& parcial);
// The book window shown with every register checked from sheet 2 of book 1, its printing
// answered by `usuario` with the PDF file `pdf`; the caller clicks "Imprime".
void PreparaLivroCompleto(settlement::TF_Apuracao_icms_ipi& livro, ui::TestDialogService& usuario, const QString& pdf);

}
