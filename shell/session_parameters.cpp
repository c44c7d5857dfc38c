#include "shell/session_parameters.hpp"

#include "platform/db/text_lines.hpp"
#include "shell/data_base.hpp"
#include "shell/text_replace.hpp"

namespace shell {

namespace {

constexpr char Prefixo[] = "*BDE*";

}

std::string LeParametrosSessao()
{
    db::TextLines parametros;
    {
        ConsultaDataBase query("select * from TELVA.TELVA_session where name like '*BDE*%' order by n_value");
        query.open();
        for (; !query.eof(); query.next())
            parametros.add(SubstituiTexto(query.fieldByName("name").asString(), Prefixo, "") + "="
                           + query.fieldByName("c_value").asString());
    }
    ConsultaDataBase apaga("delete from telva.telva_session where name like '*BDE*%'");
    apaga.execSql();
    return parametros.text();
}

}
