/*
 * Collects the marked session rows as text lines and then removes them. All rows are read and
 * checked before the delete, so an error on the way leaves them in place for another attempt.
 */
#include "shell/session_parameters.hpp"

#include "platform/db/text_lines.hpp"
#include "shell/data_base.hpp"
#include "shell/module_error.hpp"
#include "shell/text_replace.hpp"

namespace shell {

namespace {

constexpr char Prefixo[] = "*BDE*";

}

std::string LeParametrosSessao()
{
    db::TextLines parametros;
    {
        // The inner block ends the reading query before the delete runs.
        ConsultaDataBase query("select * from TELVA.TELVA_session where name like '*BDE*%' order by n_value");
        query.open();
        for (; !query.eof(); query.next()) {
            // A row named "*BDE*ABC" with value "1" becomes the line "ABC=1".
            const std::string nome = SubstituiTexto(query.fieldByName("name").asString(), Prefixo, "");
            const std::string valor = query.fieldByName("c_value").asString();
            // One parameter is one line: a line break would add a parameter of its own.
            if (nome.find_first_of("\r\n") != std::string::npos || valor.find_first_of("\r\n") != std::string::npos)
                throw Erro("Parâmetro de conexão inválido (quebra de linha): " + nome.substr(0, nome.find_first_of("\r\n")));
            parametros.add(nome + "=" + valor);
        }
    }
    // The same pattern as in the select, so rows without the prefix stay.
    ConsultaDataBase apaga("delete from telva.telva_session where name like '*BDE*%'");
    apaga.execSql();
    return parametros.text();
}

}
