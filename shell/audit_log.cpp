/*
 * Tests configuration, user and flag in that order and returns at the first that fails, so the
 * first two are read even while the flag is false; the row is written by selecting a server
 * function.
 */
#include "shell/audit_log.hpp"

#include "shell/data_base.hpp"
#include "shell/lookup.hpp"
#include "shell/server_info.hpp"

namespace shell {

bool LogAuditoriaHabilitado = false;

void GravaLogAuditoria(const std::string& log, const std::string& action, const std::string& form)
{
    if (!(LeConfiguracao("ativa_log_auditoria") == db::Variant(0)))
        return;
    if (UsuarioBanco() == "TELVA")
        return;
    if (!LogAuditoriaHabilitado)
        return;
    ConsultaDataBase query("select telva.grava_log_telva(:form, :action, :log)");
    query.paramByName("form").setAsString(form);
    query.paramByName("action").setAsString(action);
    query.paramByName("log").setAsString(log);
    query.open();
}

}
