#include "shell/server_info.hpp"

#include "shell/data_base.hpp"

namespace shell {

std::string UsuarioBanco()
{
    ConsultaDataBase query("select upper(current_user) USUARIO from dual");
    query.open();
    return query.fieldByName("USUARIO").asString();
}

// Truncated to the second as the ERP's SYSDATE is: a timestamp(0) would round up, and a stamp
// could then lie half a second in the future.
db::DateTime DataHoraServidor()
{
    ConsultaDataBase query("select date_trunc('second', LOCALTIMESTAMP) Data from DUAL");
    query.open();
    return query.fieldByName("Data").asDateTime();
}

}
