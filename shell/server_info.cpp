#include "shell/server_info.hpp"

#include "shell/data_base.hpp"

namespace shell {

std::string UsuarioBanco()
{
    ConsultaDataBase query("select upper(current_user) USUARIO from dual");
    query.open();
    return query.fieldByName("USUARIO").asString();
}

db::DateTime DataHoraServidor()
{
    ConsultaDataBase query("select LOCALTIMESTAMP(0) Data from DUAL");
    query.open();
    return query.fieldByName("Data").asDateTime();
}

}
