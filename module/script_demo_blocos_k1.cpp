#include "module/script_demo_blocos_k1.hpp"

#include "module/script_mode.hpp"
#include "settlement/apuracao_icms_ipi_detalhe.hpp"

#include "platform/ui/db_check_box.hpp"

namespace shell::script {

void OpcoesBlocosK1Demo(settlement::TF_ApuracaoIcmsIPIDetalhe& detalhe)
{
    // Clicked, not set: the window's own handlers enable the block K options as for a user.
    for (ui::DBCheckBox* opcao : {detalhe.chkGeraBlocoK, detalhe.chkRegistro1400})
        if (!opcao->isChecked())
            opcao->click();
    Relata(std::string("demo: \"Gerar Bloco K\" ") + (detalhe.chkGeraBlocoK->isChecked() ? "ticked" : "not ticked") +
           ", \"Gera Registro 1400\" " + (detalhe.chkRegistro1400->isChecked() ? "ticked" : "not ticked"));
}

}
