#include "module/script_demo_bloco_e.hpp"

#include "module/script_mode.hpp"
#include "platform/db/variant.hpp"
#include "shell/data_base.hpp"

namespace shell::script {

void LancamentoDemoBlocoE(const db::Variant& idApuracao)
{
    // The demo data's routine (erpdb/demo): one special debit with its E112 and E113 sources.
    ConsultaDataBase lancamento("SELECT telva_fis.demo_ajuste_bloco_e(:id) AS feito");
    lancamento.paramByName("id").setValue(idApuracao);
    lancamento.open();
    lancamento.close();
    Relata("demo: a manual adjustment entry with its document and additional information");
}

}
